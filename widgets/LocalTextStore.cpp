/*
 * Keeps grid texts in memory and changes its storage before emitting each signal, so listeners
 * that react can already read the new shape and texts.
 */
#include "widgets/LocalTextStore.h"

namespace rq {

int LocalTextStore::count(Qt::Orientation lines) const {
    return lines == Qt::Horizontal ? m_cols : m_rows;
}

QString LocalTextStore::text(int col, int row) const {
    return m_texts[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void LocalTextStore::setText(int col, int row, const QString& text) {
    QString& cell = m_texts[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // Equal text returns early, so no textsChanged fires for an edit that changes nothing.
    if (cell == text)
        return;
    cell = text;
    emit textsChanged(col, row, col, row);
}

void LocalTextStore::resizeTexts() {
    m_texts.resize(static_cast<size_t>(m_rows));
    for (auto& row : m_texts)
        row.resize(static_cast<size_t>(m_cols));
}

void LocalTextStore::setCount(Qt::Orientation lines, int n) {
    int& now = lines == Qt::Horizontal ? m_cols : m_rows;
    // Negative counts clamp to zero, and resizing keeps cells in place, so 5 columns set to 3
    // drops columns 3 and 4 and emits removed(Horizontal, 3, 2).
    n = qMax(0, n);
    if (n == now)
        return;
    const int old = now;
    now = n;
    resizeTexts();
    if (n > old)
        emit inserted(lines, old, n - old);
    else
        emit removed(lines, n, old - n);
}

bool LocalTextStore::insert(Qt::Orientation lines, int index) {
    if (lines == Qt::Horizontal) {
        // Out-of-range positions clamp, so index 9 on 5 columns appends at 5.
        index = qBound(0, index, m_cols);
        for (auto& row : m_texts)
            row.insert(row.begin() + index, QString());
        ++m_cols;
    } else {
        index = qBound(0, index, m_rows);
        m_texts.insert(m_texts.begin() + index, std::vector<QString>(static_cast<size_t>(m_cols)));
        ++m_rows;
    }
    emit inserted(lines, index, 1);
    return true;
}

} // namespace rq

// Clipboard, and the structural operations of the aligned string grid: inserting, exchanging,
// moving and sorting columns and rows.

#include "widgets/AlignedStringGrid.h"

#include "widgets/GridInplaceEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace rq {

// ---------------------------------------------------------------------------------------------
// clipboard

QString AlignedStringGrid::selectionText(const QRect& cells) const {
    int left = qMax(0, cells.left());
    int top = qMax(0, cells.top());
    int right = cells.right() < 0 || cells.right() < left ? columnCount() - 1 : cells.right();
    int bottom = cells.bottom() < 0 || cells.bottom() < top ? rowCount() - 1 : cells.bottom();
    right = qMin(right, columnCount() - 1);
    bottom = qMin(bottom, rowCount() - 1);
    QString out;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            out += text(c, r);
            out += QLatin1Char('\t');
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

void AlignedStringGrid::pasteText(const QString& clip, int left, int top, int right, int bottom) {
    left = qMax(0, left);
    top = qMax(0, top);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = clip.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line starts no new line
    for (int k = 0; k < lines.size(); ++k) {
        const int row = top + k;
        if (bottom >= top && row > bottom)
            break;
        if (row >= rowCount() && !growRows(row - rowCount() + 1))
            break;
        QStringList fields = lines.at(k).split(QLatin1Char('\t'));
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        for (int j = 0; j < fields.size(); ++j) {
            const int col = left + j;
            if (right >= left && col > right)
                break;
            if (col >= columnCount() && !growColumns(col - columnCount() + 1))
                break;
            setText(col, row, fields.at(j));
        }
    }
}

void AlignedStringGrid::copy() {
    QGuiApplication::clipboard()->setText(selectionText(selection()));
}

void AlignedStringGrid::cut() {
    const QRect sel = selection();
    QGuiApplication::clipboard()->setText(selectionText(sel));
    if (m_cutHandler) {
        m_cutHandler(sel);
        return;
    }
    for (int r = sel.top(); r <= sel.bottom(); ++r)
        for (int c = sel.left(); c <= sel.right(); ++c)
            setText(c, r, QString());
}

void AlignedStringGrid::paste() {
    const QRect sel = selection();
    if (m_pasteHandler) {
        m_pasteHandler(QGuiApplication::clipboard()->text(), sel);
        return;
    }
    pasteText(QGuiApplication::clipboard()->text(), sel.left(), sel.top(), sel.right(),
              sel.bottom());
}

// ---------------------------------------------------------------------------------------------
// structural operations

bool AlignedStringGrid::insertColumn(int index) {
    index = qBound(m_cols.fixedCount(), index, columnCount());
    if (m_maxCols >= 0 && columnCount() >= m_maxCols)
        return false;
    const bool reopen = isEditing() && m_editor->editCell().x() >= index;
    if (reopen)
        closeEditor();
    if (!m_store->insert(Qt::Horizontal, index))
        return false;
    m_tables.insertColumn(index);
    if (m_curCol >= index && m_curCol + 1 < columnCount())
        ++m_curCol;
    if (m_anchorCol >= index && m_anchorCol + 1 < columnCount())
        ++m_anchorCol;
    if (reopen)
        showEditor();
    repaintAll();
    return true;
}

bool AlignedStringGrid::insertRow(int index) {
    index = qBound(m_rows.fixedCount(), index, rowCount());
    if (m_maxRows >= 0 && rowCount() >= m_maxRows)
        return false;
    const bool reopen = isEditing() && m_editor->editCell().y() >= index;
    if (reopen)
        closeEditor();
    if (!m_store->insert(Qt::Vertical, index))
        return false;
    m_tables.insertRow(index);
    if (m_curRow >= index && m_curRow + 1 < rowCount())
        ++m_curRow;
    if (m_anchorRow >= index && m_anchorRow + 1 < rowCount())
        ++m_anchorRow;
    if (reopen)
        showEditor();
    repaintAll();
    return true;
}

void AlignedStringGrid::exchangeRows(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= rowCount() || b >= rowCount())
        return;
    const bool reopen =
        isEditing() && (m_editor->editCell().y() == a || m_editor->editCell().y() == b);
    if (reopen)
        closeEditor();
    m_tables.exchangeRows(a, b);
    m_rows.exchange(a, b);
    for (int c = 0; c < columnCount(); ++c) {
        const QString first = text(c, a);
        setText(c, a, text(c, b));
        setText(c, b, first);
    }
    if (m_curRow == a)
        m_curRow = b;
    else if (m_curRow == b)
        m_curRow = a;
    if (reopen)
        showEditor();
    repaintAll();
}

void AlignedStringGrid::exchangeColumns(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= columnCount() || b >= columnCount())
        return;
    const bool reopen =
        isEditing() && (m_editor->editCell().x() == a || m_editor->editCell().x() == b);
    if (reopen)
        closeEditor();
    m_tables.exchangeColumns(a, b);
    m_cols.exchange(a, b);
    for (int r = 0; r < rowCount(); ++r) {
        const QString first = text(a, r);
        setText(a, r, text(b, r));
        setText(b, r, first);
    }
    if (m_curCol == a)
        m_curCol = b;
    else if (m_curCol == b)
        m_curCol = a;
    if (reopen)
        showEditor();
    repaintAll();
}

void AlignedStringGrid::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    const bool follows = isEditing() && m_editor->editCell().y() == from;
    if (follows)
        closeEditor();
    m_tables.moveRow(from, to);
    const int step = from < to ? 1 : -1;
    for (int c = 0; c < columnCount(); ++c) {
        const QString moving = text(c, from);
        for (int r = from; r != to; r += step)
            setText(c, r, text(c, r + step));
        setText(c, to, moving);
    }
    m_rows.move(from, to);
    if (m_curRow == from)
        m_curRow = to;
    if (follows)
        showEditor();
    updateScrollBars();
    repaintAll();
}

void AlignedStringGrid::moveColumn(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= columnCount() || to >= columnCount())
        return;
    const bool follows = isEditing() && m_editor->editCell().x() == from;
    if (follows)
        closeEditor();
    m_tables.moveColumn(from, to);
    const int step = from < to ? 1 : -1;
    for (int r = 0; r < rowCount(); ++r) {
        const QString moving = text(from, r);
        for (int c = from; c != to; c += step)
            setText(c, r, text(c + step, r));
        setText(to, r, moving);
    }
    m_cols.move(from, to);
    if (m_curCol == from)
        m_curCol = to;
    if (follows)
        showEditor();
    updateScrollBars();
    repaintAll();
}

namespace {

// Quicksort whose every move is an exchange, so that whatever travels with an exchange
// (properties, hints) stays with its row or column.
void sortRange(int lo, int hi, Relation wanted, const std::function<Relation(int, int)>& compare,
               const std::function<void(int, int)>& exchange) {
    if (lo >= hi)
        return;
    const int p = hi;
    int i = lo;
    int j = hi - 1;
    for (;;) {
        while (i < p && compare(i, p) == wanted)
            ++i;
        while (compare(p, j) == wanted && j != lo)
            --j;
        if (j <= i)
            break;
        exchange(i, j);
        ++i;
        --j;
    }
    if (i != p)
        exchange(i, p);
    sortRange(lo, i - 1, wanted, compare, exchange);
    sortRange(i + 1, hi, wanted, compare, exchange);
}

Relation compareTexts(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? Relation::Less : c > 0 ? Relation::Greater : Relation::Equal;
}

} // namespace

void AlignedStringGrid::sortRows(int keyCol, int lo, int hi, bool ascending) {
    lo = qMax(0, lo);
    hi = qMin(hi, rowCount() - 1);
    auto compare = [this, keyCol](int x, int y) {
        return m_compareCol ? m_compareCol(keyCol, x, y)
                            : compareTexts(text(keyCol, x), text(keyCol, y));
    };
    sortRange(lo, hi, ascending ? Relation::Less : Relation::Greater, compare,
              [this](int a, int b) { exchangeRows(a, b); });
}

void AlignedStringGrid::sortColumns(int keyRow, int lo, int hi, bool ascending) {
    lo = qMax(0, lo);
    hi = qMin(hi, columnCount() - 1);
    auto compare = [this, keyRow](int x, int y) {
        return m_compareRow ? m_compareRow(keyRow, x, y)
                            : compareTexts(text(x, keyRow), text(y, keyRow));
    };
    sortRange(lo, hi, ascending ? Relation::Less : Relation::Greater, compare,
              [this](int a, int b) { exchangeColumns(a, b); });
}

} // namespace rq

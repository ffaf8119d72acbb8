/*
 * Adapts a table model to the grid store: reads, writes and shape edits go to the model, and the
 * constructor relays the model's change signals as the store's own. Shape edits made here
 * therefore reach listeners only through those relayed model signals.
 */
#include "widgets/ModelTextStore.h"

namespace rq {

ModelTextStore::ModelTextStore(QAbstractTableModel* model, QObject* parent)
    : GridTextStore(parent), m_model(model) {
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                emit textsChanged(topLeft.column(), topLeft.row(), bottomRight.column(),
                                  bottomRight.row());
            });
    auto lines = [this](Qt::Orientation o, bool insertion) {
        // Model ranges are inclusive, so first 2 and last 4 give a count of 3.
        return [this, o, insertion](const QModelIndex&, int first, int last) {
            if (insertion)
                emit inserted(o, first, last - first + 1);
            else
                emit removed(o, first, last - first + 1);
        };
    };
    connect(model, &QAbstractItemModel::columnsInserted, this, lines(Qt::Horizontal, true));
    connect(model, &QAbstractItemModel::columnsRemoved, this, lines(Qt::Horizontal, false));
    connect(model, &QAbstractItemModel::rowsInserted, this, lines(Qt::Vertical, true));
    connect(model, &QAbstractItemModel::rowsRemoved, this, lines(Qt::Vertical, false));
    // Resets, layout changes and destruction carry no range, so listeners get reshaped and must
    // rebuild from count and text.
    connect(model, &QAbstractItemModel::modelReset, this, &GridTextStore::reshaped);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridTextStore::reshaped);
    connect(model, &QObject::destroyed, this, &GridTextStore::reshaped);
}

int ModelTextStore::count(Qt::Orientation lines) const {
    if (!m_model)
        return 0;
    return lines == Qt::Horizontal ? m_model->columnCount() : m_model->rowCount();
}

QString ModelTextStore::text(int col, int row) const {
    if (!m_model)
        return {};
    return m_model->data(m_model->index(row, col), Qt::DisplayRole).toString();
}

void ModelTextStore::setText(int col, int row, const QString& text) {
    if (m_model)
        m_model->setData(m_model->index(row, col), text, Qt::EditRole);
}

void ModelTextStore::setCount(Qt::Orientation lines, int n) {
    const int now = count(lines);
    if (!m_model || n == now)
        return;
    const bool columns = lines == Qt::Horizontal;
    // Growth appends after the last line and shrinking cuts the tail, so 5 rows set to 3 removes
    // rows 3 and 4.
    if (n > now)
        columns ? m_model->insertColumns(now, n - now) : m_model->insertRows(now, n - now);
    else
        columns ? m_model->removeColumns(n, now - n) : m_model->removeRows(n, now - n);
}

bool ModelTextStore::insert(Qt::Orientation lines, int index) {
    if (!m_model)
        return false;
    // The index goes to the model unclamped, and the result is whatever the model's insert
    // returns.
    return lines == Qt::Horizontal ? m_model->insertColumns(index, 1)
                                   : m_model->insertRows(index, 1);
}

} // namespace rq

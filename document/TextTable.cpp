/*
 * Holds a fixed grid of texts in one row-major vector, where a cell's place is row times columns
 * plus column. Every write goes through setText, which ignores cells outside the grid and signals
 * dataChanged only when a text really changes. The model overrides show a flat table to Qt views.
 */
#include "document/TextTable.h"

namespace rq {

// The size is computed as qsizetype so that rows times columns does not overflow int.
TextTable::TextTable(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(columns),
      m_cells(static_cast<qsizetype>(rows) * columns) {}

QString TextTable::text(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return {};
    // With 5 columns, row 2 and column 3 are stored at 2 × 5 + 3 = 13.
    return m_cells.at(static_cast<qsizetype>(row) * m_columns + column);
}

void TextTable::setText(int row, int column, const QString& text) {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return;
    QString& cell = m_cells[static_cast<qsizetype>(row) * m_columns + column];
    // An unchanged text returns early, so views get no signal for it.
    if (cell == text)
        return;
    cell = text;
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void TextTable::restoreCells(const QVector<QString>& cells) {
    // A vector of the wrong size is ignored as a whole, and no cell changes.
    if (cells.size() != m_cells.size())
        return;
    // Writing through setText sends one dataChanged for each cell that actually differs.
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            setText(row, column, cells[static_cast<qsizetype>(row) * m_columns + column]);
    }
}

int TextTable::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a child level, which a flat table does not have.
    return parent.isValid() ? 0 : m_rows;
}

int TextTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant TextTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

bool TextTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TextTable::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEditable, views open no editor, but setData still accepts EditRole writes from
    // code.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace rq

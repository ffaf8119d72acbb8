/*
 * Keeps property records and hints in vectors indexed by column, and by row inside a column for
 * the cell and hint tables. find and hint never grow anything and return null or empty past the
 * stored size. at and setHint grow tables with empty entries up to the requested index. A column
 * change shifts m_col, m_cell and m_hint together. A row change shifts m_row and every column
 * vector of m_cell and m_hint, so records follow their lines while the fixed tables are left
 * alone.
 */
#include "widgets/GridPropertyTables.h"

#include <utility>

namespace rq {

namespace {

template <typename T> void growTo(QVector<T>& v, int size) {
    if (v.size() < size)
        v.resize(size);
}

// Inserts a copy of one empty entry: moving a fresh temporary in makes GCC 12 warn that the
// empty optionals inside may be read uninitialized.
template <typename T> void insertAt(QVector<T>& v, int index) {
    static const T empty{};
    // An index at or past the end inserts nothing: the entries there are already missing and read
    // as empty, so shifting them would change nothing.
    if (index >= 0 && index < v.size())
        v.insert(index, 1, empty);
}

template <typename T> void exchange(QVector<T>& v, int a, int b) {
    // When both indexes lie past the end, both entries read empty and there is nothing to swap.
    // Otherwise the table grows first. Example: size 3, exchange(1, 5) grows it to 6, then entry 1
    // goes to 5 and an empty entry takes its place.
    if (a < 0 || b < 0 || a == b || (a >= v.size() && b >= v.size()))
        return;
    growTo(v, qMax(a, b) + 1);
    std::swap(v[a], v[b]);
}

// Removes the entry at `from` and inserts it at `to`, filling with empty entries as needed.
template <typename T> void moveEntry(QVector<T>& v, int from, int to) {
    // Example: size 2, move from 0 to 4 grows the table to 5, removes entry 0 (leaving 4) and
    // inserts the record at 4, which is the new last entry.
    if (from < 0 || to < 0 || from == to || (from >= v.size() && to >= v.size()))
        return;
    growTo(v, qMax(from, to) + 1);
    T entry = std::move(v[from]);
    v.remove(from);
    v.insert(to, std::move(entry));
}

} // namespace

QVector<CellProperties>* GridPropertyTables::line(PropertyLevel level) {
    // Shares the switch with the const overload; the cast only removes the const that overload
    // adds.
    return const_cast<QVector<CellProperties>*>(std::as_const(*this).line(level));
}

const QVector<CellProperties>* GridPropertyTables::line(PropertyLevel level) const {
    switch (level) {
    case PropertyLevel::Column:
        return &m_col;
    case PropertyLevel::Row:
        return &m_row;
    case PropertyLevel::FixedColumn:
        return &m_fixedCol;
    case PropertyLevel::FixedRow:
        return &m_fixedRow;
    case PropertyLevel::Cell:
        break;
    }
    // The cell table has no single line vector; every caller here deals with PropertyLevel::Cell
    // before asking for a line.
    return nullptr;
}

const CellProperties* GridPropertyTables::find(const GridPlace& place) const {
    if (place.index < 0)
        return nullptr;
    if (place.level == PropertyLevel::Cell) {
        // For cells, `index` is the column into m_cell and `row` indexes inside that column.
        if (place.row < 0 || place.index >= m_cell.size())
            return nullptr;
        const QVector<CellProperties>& column = m_cell.at(place.index);
        return place.row < column.size() ? &column.at(place.row) : nullptr;
    }
    const QVector<CellProperties>* table = line(place.level);
    return place.index < table->size() ? &table->at(place.index) : nullptr;
}

CellProperties& GridPropertyTables::at(const GridPlace& place) {
    // Negative indexes are clamped to 0 rather than rejected, so a negative place reaches entry 0.
    const int index = qMax(0, place.index);
    if (place.level == PropertyLevel::Cell) {
        const int row = qMax(0, place.row);
        growTo(m_cell, index + 1);
        growTo(m_cell[index], row + 1);
        return m_cell[index][row];
    }
    QVector<CellProperties>* table = line(place.level);
    growTo(*table, index + 1);
    return (*table)[index];
}

QString GridPropertyTables::hint(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_hint.size() || row >= m_hint.at(col).size())
        return {};
    return m_hint.at(col).at(row);
}

void GridPropertyTables::setHint(int col, int row, const QString& text) {
    if (col < 0 || row < 0)
        return;
    // Clearing a hint that was never set leaves the table at its size instead of growing it.
    if (text.isEmpty() && hint(col, row).isEmpty())
        return;
    growTo(m_hint, col + 1);
    growTo(m_hint[col], row + 1);
    m_hint[col][row] = text;
}

int GridPropertyTables::size(PropertyLevel level) const {
    if (level == PropertyLevel::Cell)
        return static_cast<int>(m_cell.size());
    return static_cast<int>(line(level)->size());
}

int GridPropertyTables::cellRows(int col) const {
    return col >= 0 && col < m_cell.size() ? static_cast<int>(m_cell.at(col).size()) : 0;
}

int GridPropertyTables::hintRows(int col) const {
    return col >= 0 && col < m_hint.size() ? static_cast<int>(m_hint.at(col).size()) : 0;
}

void GridPropertyTables::insertColumn(int index) {
    insertAt(m_col, index);
    insertAt(m_cell, index);
    insertAt(m_hint, index);
}

void GridPropertyTables::insertRow(int index) {
    insertAt(m_row, index);
    // A column vector shorter than the index is left as it is, since its missing rows already read
    // as empty.
    for (auto& column : m_cell)
        insertAt(column, index);
    for (auto& column : m_hint)
        insertAt(column, index);
}

void GridPropertyTables::exchangeColumns(int a, int b) {
    exchange(m_col, a, b);
    exchange(m_cell, a, b);
    exchange(m_hint, a, b);
}

void GridPropertyTables::exchangeRows(int a, int b) {
    exchange(m_row, a, b);
    for (auto& column : m_cell)
        exchange(column, a, b);
    for (auto& column : m_hint)
        exchange(column, a, b);
}

void GridPropertyTables::moveColumn(int from, int to) {
    moveEntry(m_col, from, to);
    moveEntry(m_cell, from, to);
    moveEntry(m_hint, from, to);
}

void GridPropertyTables::moveRow(int from, int to) {
    moveEntry(m_row, from, to);
    for (auto& column : m_cell)
        moveEntry(column, from, to);
    for (auto& column : m_hint)
        moveEntry(column, from, to);
}

// Every table, fixed ones included, goes back to empty, so every place reads as an empty record
// and every hint as empty text.
void GridPropertyTables::clear() {
    m_col.clear();
    m_row.clear();
    m_fixedCol.clear();
    m_fixedRow.clear();
    m_cell.clear();
    m_hint.clear();
}

} // namespace rq

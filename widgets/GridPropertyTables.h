#pragma once

#include "widgets/GridTypes.h"

#include <QVector>

namespace rq {

// The five sparse property tables of a grid and its cell hint table. Each table grows on
// demand; a missing entry reads as an empty record (or an empty hint). Structural changes
// (insert, exchange, move) keep records and hints with their rows and columns; the fixed
// tables belong to the fixed area and never take part in them.
class GridPropertyTables {
public:
    // The record at a place, or nullptr when none was ever created there (negative or
    // out-of-range indexes included).
    const CellProperties* find(const GridPlace& place) const;
    // The record at a place, created empty if needed. Negative indexes are not valid here.
    CellProperties& at(const GridPlace& place);

    QString hint(int col, int row) const;
    void setHint(int col, int row, const QString& text);

    // Number of entries a table holds (indexes 0 .. n-1 may have records). For the cell and
    // hint tables: the number of columns, and the number of rows inside one column.
    int size(PropertyLevel level) const;
    int cellRows(int col) const;
    int hintColumns() const { return static_cast<int>(m_hint.size()); }
    int hintRows(int col) const;

    void insertColumn(int index);
    void insertRow(int index);
    void exchangeColumns(int a, int b);
    void exchangeRows(int a, int b);
    void moveColumn(int from, int to);
    void moveRow(int from, int to);

    void clear();

private:
    QVector<CellProperties>* line(PropertyLevel level);
    const QVector<CellProperties>* line(PropertyLevel level) const;

    QVector<CellProperties> m_col;
    QVector<CellProperties> m_row;
    QVector<CellProperties> m_fixedCol;
    QVector<CellProperties> m_fixedRow;
    QVector<QVector<CellProperties>> m_cell; // [column][row]
    QVector<QVector<QString>> m_hint;        // [column][row]
};

} // namespace rq

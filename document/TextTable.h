#pragma once

#include "document/Cell.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace rq {

// A fixed-size table of texts with change notifications; row 0 holds the column headers.
class TextTable : public QAbstractTableModel {
    Q_OBJECT
public:
    TextTable(int rows, int columns, QObject* parent = nullptr);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // Out-of-range cells read as empty and ignore writes.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QString text(Cell cell) const { return text(cell.row, cell.column); }
    void setText(Cell cell, const QString& value) { setText(cell.row, cell.column, value); }

    // Every cell, row by row; restoring announces each cell that changes.
    const QVector<QString>& cells() const { return m_cells; }
    void restoreCells(const QVector<QString>& cells);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int m_rows;
    int m_columns;
    QVector<QString> m_cells;
};

} // namespace rq

#pragma once

#include "widgets/GridTextStore.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace rq {

// Texts of a table model: read in the display role, written with setData in the edit role.
// Without its model (destroyed) the store is empty.
class ModelTextStore : public GridTextStore {
    Q_OBJECT
public:
    explicit ModelTextStore(QAbstractTableModel* model, QObject* parent = nullptr);

    QAbstractTableModel* model() const { return m_model; }

    int count(Qt::Orientation lines) const override;
    QString text(int col, int row) const override;
    void setText(int col, int row, const QString& text) override;
    void setCount(Qt::Orientation lines, int count) override;
    bool insert(Qt::Orientation lines, int index) override;

private:
    QPointer<QAbstractTableModel> m_model;
};

} // namespace rq

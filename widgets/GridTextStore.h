#pragma once

#include <QObject>
#include <QString>

namespace rq {

// Where the texts of a grid live: in the grid itself, or in a model. Lines are columns
// (Qt::Horizontal) or rows (Qt::Vertical). Every change, whoever made it, is announced by a
// signal, so that the grid follows a model changed behind its back the same way as its own
// texts.
class GridTextStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int count(Qt::Orientation lines) const = 0;
    // Callers keep (col, row) inside the counts.
    virtual QString text(int col, int row) const = 0;
    virtual void setText(int col, int row, const QString& text) = 0;
    // Lines are added or removed at the end; a store may refuse.
    virtual void setCount(Qt::Orientation lines, int count) = 0;
    // False when the store refused.
    virtual bool insert(Qt::Orientation lines, int index) = 0;

signals:
    // Texts of columns left..right in rows top..bottom changed.
    void textsChanged(int left, int top, int right, int bottom);
    void inserted(Qt::Orientation lines, int first, int count);
    void removed(Qt::Orientation lines, int first, int count);
    // The counts changed without telling where (a reset, or the model is gone).
    void reshaped();
};

} // namespace rq

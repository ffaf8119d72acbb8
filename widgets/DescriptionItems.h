#pragma once

#include "widgets/GridDescription.h"
#include "widgets/GridTypes.h"

#include <QVector>

namespace rq {

// Tags of the items of a stored property record, which a 0 ends.
namespace recordtag {
enum : int {
    End = 0,
    Alignment = 1,
    Wrap = 2,
    Edit = 3,
    Brush = 4,
    SelBrush = 5,
    Font = 6,
    SelFont = 7
};
} // namespace recordtag

// Reads the values of a description list one by one, remembering the first fault.
class DescriptionItems {
public:
    explicit DescriptionItems(const QVector<DescriptionValue>& items) : m_items(items) {}

    bool atEnd() const { return m_pos >= m_items.size(); }
    const QString& error() const { return m_error; }

    bool integer(qint64* out);
    bool integer(qint64* out, qint64 low, qint64 high);
    // Indexes keep their low 16 bits.
    bool index(int* out);
    bool text(QString* out);
    bool brush(GridBrush* out);
    bool font(GridFont* out);
    // Tagged items up to the ending 0.
    bool record(CellProperties* out);

private:
    bool fail(const QString& message);

    const QVector<DescriptionValue>& m_items;
    int m_pos = 0;
    QString m_error;
};

} // namespace rq

/*
 * Reads the values of a description list in order through a cursor, m_pos, which moves on only
 * after a read succeeds. The brush, font and record readers are built from integer and text, so a
 * failed read at any depth makes every caller return false at once. fail keeps only the first
 * message, and messages number items from 1.
 */
#include "widgets/DescriptionItems.h"

namespace rq {

bool DescriptionItems::integer(qint64* out) {
    if (atEnd())
        return fail(QStringLiteral("the list ends too early"));
    const DescriptionValue& v = m_items.at(m_pos);
    // A wrong kind fails without moving the cursor.
    if (v.kind != DescriptionValue::Kind::Integer)
        return fail(QStringLiteral("item %1 should be an integer").arg(m_pos + 1));
    *out = v.integer;
    ++m_pos;
    return true;
}

bool DescriptionItems::integer(qint64* out, qint64 low, qint64 high) {
    if (!integer(out))
        return false;
    // m_pos has already been advanced, so %1 is the 1-based number of the item just read.
    if (*out < low || *out > high)
        return fail(
            QStringLiteral("item %1 should lie between %2 and %3").arg(m_pos).arg(low).arg(high));
    return true;
}

bool DescriptionItems::index(int* out) { // indexes keep their low 16 bits
    qint64 v = 0;
    if (!integer(&v))
        return false;
    *out = static_cast<quint16>(v);
    return true;
}

bool DescriptionItems::text(QString* out) {
    if (atEnd())
        return fail(QStringLiteral("the list ends too early"));
    const DescriptionValue& v = m_items.at(m_pos);
    if (v.kind != DescriptionValue::Kind::String)
        return fail(QStringLiteral("item %1 should be a string").arg(m_pos + 1));
    *out = v.string;
    ++m_pos;
    return true;
}

bool DescriptionItems::brush(GridBrush* out) {
    qint64 color = 0;
    qint64 style = 0;
    // The color is not range-checked; the style must lie in 0..7.
    if (!integer(&color) || !integer(&style, 0, 7))
        return false;
    *out = {static_cast<GridColor>(color), static_cast<int>(style)};
    return true;
}

bool DescriptionItems::font(GridFont* out) {
    qint64 color = 0;
    qint64 height = 0;
    qint64 pitch = 0;
    qint64 style = 0;
    // The item order is color, height, name, pitch and style. The name is written into out before
    // the later items are checked.
    if (!integer(&color) || !integer(&height) || !text(&out->name) || !integer(&pitch, 0, 2) ||
        !integer(&style))
        return false;
    out->color = static_cast<GridColor>(color);
    out->height = static_cast<int>(height);
    out->pitch = static_cast<int>(pitch);
    // Only the low 8 bits are kept, so 0x1FF gives 0xFF.
    out->style = static_cast<quint8>(style & 0xFF);
    return true;
}

bool DescriptionItems::record(CellProperties* out) {
    using namespace recordtag;
    // Reads a tag and then its value until the End tag. A repeated tag overwrites the earlier
    // value, and fields with no tag keep what out already held.
    for (;;) {
        qint64 tag = 0;
        if (!integer(&tag))
            return false;
        qint64 v = 0;
        switch (tag) {
        case End:
            return true;
        case Alignment:
            if (!integer(&v, 0, 3))
                return false;
            out->alignment = static_cast<CellAlign>(v);
            break;
        case Wrap:
            if (!integer(&v, 0, 3))
                return false;
            out->wordWrap = static_cast<WordWrap>(v);
            break;
        case Edit:
            if (!integer(&v, 0, 2))
                return false;
            out->editable = static_cast<Editability>(v);
            break;
        case Brush:
        case SelBrush: {
            GridBrush b;
            if (!brush(&b))
                return false;
            (tag == Brush ? out->brush : out->selectedBrush) = b;
            break;
        }
        case Font:
        case SelFont: {
            GridFont f;
            if (!font(&f))
                return false;
            (tag == Font ? out->font : out->selectedFont) = f;
            break;
        }
        default:
            // The tag has been consumed, so m_pos is its 1-based number.
            return fail(QStringLiteral("item %1: %2 is not a record tag").arg(m_pos).arg(tag));
        }
    }
}

bool DescriptionItems::fail(const QString& message) {
    // Only the first fault is kept, so error() reports where reading first went wrong.
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

} // namespace rq

/*
 * Paints the grid's viewport cell by cell, reading everything from the grid's public interface and
 * keeping no state of its own. paint walks the visible column and row spans of the grid's axes and
 * skips cells whose rectangle, lines included, misses the dirty rectangle. For each remaining cell
 * it works out the fixed, selected and focused state and passes the cell to the grid's paintCell,
 * then draws header edges, the focus rectangle and grid lines itself. paintCell resolves the
 * effective brush, font, alignment and wrap of one cell and draws its background and text.
 */
#include "widgets/GridPainter.h"

#include "widgets/AlignedStringGrid.h"
#include "widgets/GridInplaceEdit.h"

#include <QPainter>

namespace rq {

namespace {
constexpr int kTextInset = 2; // text keeps this distance from every cell edge
const QColor kLineColor(192, 192, 192);
} // namespace

void GridPainter::paintCell(QPainter* painter, int col, int row, const QRect& rect,
                            GridDrawState state) const {
    const AlignedStringGrid& g = m_grid;
    const QPalette& pal = g.palette();
    const GridFont font = g.effectiveFont(col, row);
    const GridBrush brush = g.effectiveBrush(col, row);
    QColor background = gridcolor::toQColor(brush.color, pal);
    QColor foreground = gridcolor::toQColor(font.color, pal);
    // With either option on, a focused cell keeps the selection colours; without them, a focused
    // selected cell is drawn in its normal colours.
    const bool focusDrawnSelected =
        g.options() & (GridOption::DrawFocusSelected | GridOption::RowSelect);
    if (g.drawSelection() && state.testFlag(GridDrawFlag::Selected) &&
        (!state.testFlag(GridDrawFlag::Focused) || focusDrawnSelected)) {
        background = gridcolor::toQColor(g.effectiveSelectedColor(col, row), pal);
        foreground = gridcolor::toQColor(g.effectiveSelectedFontColor(col, row), pal);
    }

    // The font, pen and clip set for the text are undone by the restore below, so they do not
    // reach the next cell or the lines paint draws afterwards.
    painter->save();
    if (g.defaultDrawing()) {
        QBrush fill = brush.toQBrush(pal);
        fill.setColor(background);
        // A pattern brush only draws its strokes, so the grid's colour is laid under it first; a
        // clear brush (NoBrush) fills nothing at all.
        if (fill.style() != Qt::SolidPattern && fill.style() != Qt::NoBrush)
            painter->fillRect(rect, gridcolor::toQColor(g.color(), pal));
        if (fill.style() != Qt::NoBrush)
            painter->fillRect(rect, fill);
    }
    const QString content = g.text(col, row);
    if (!content.isEmpty()) {
        const QFont qfont = font.toQFont(g.font());
        painter->setFont(qfont);
        painter->setPen(foreground);
        // TextDontClip below lets drawText run past its area, so this clip is what keeps text
        // inside the cell.
        painter->setClipRect(rect, Qt::IntersectClip);
        // Example: a 64x20 cell at (0,0) gives a text area of 60x16 starting at (2,2).
        const QRect area = rect.adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
        int flags = Qt::AlignTop | Qt::TextDontClip;
        // Left and Default alignment both fall to the default branch and draw left-aligned.
        switch (g.effectiveAlignment(col, row)) {
        case CellAlign::Right:
            flags |= Qt::AlignRight;
            break;
        case CellAlign::Center:
            flags |= Qt::AlignHCenter;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
        }
        switch (g.effectiveWordWrap(col, row)) {
        case WordWrap::Wrap:
            painter->drawText(area, flags | Qt::TextWordWrap, content);
            break;
        case WordWrap::Ellipsis: {
            const QFontMetrics metrics(qfont);
            // Each line is elided on its own to the area width and nothing wraps, so a line wider
            // than 60 px in the example above ends in an ellipsis.
            QStringList lines = content.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = metrics.elidedText(line, Qt::ElideRight, area.width());
            painter->drawText(area, flags, lines.join(QLatin1Char('\n')));
            break;
        }
        default:
            painter->drawText(area, flags, content);
            break;
        }
    }
    painter->restore();
}

void GridPainter::paint(QPainter* painter, const QRect& dirty) {
    AlignedStringGrid& g = m_grid;
    const QPalette& pal = g.palette();
    const int width = g.viewport()->width();
    const int height = g.viewport()->height();
    const QColor fixedLine = pal.color(QPalette::Shadow);

    using Span = GridAxis::Span;
    const QVector<Span> cols = g.columns().spans(width);
    const QVector<Span> rows = g.rows().spans(height);

    const QRect sel = g.selection();
    // Focus inside the in-place editor counts too, so the current cell stays marked as focused
    // while it is being edited.
    const bool focused =
        g.hasFocus() || (g.inplaceEditor() && g.inplaceEditor()->isAncestorOf(g.focusWidget()));
    for (const Span& r : rows) {
        for (const Span& c : cols) {
            const QRect rect(c.start, r.start, c.size, r.size);
            // The outer rectangle adds the line to the right and below, so a dirty region that
            // covers only a grid line still repaints the cell that owns it.
            const QRect outer(c.start, r.start, c.size + c.line, r.size + r.line);
            if (!outer.intersects(dirty))
                continue;
            GridDrawState state;
            const bool fixed = g.isFixed(c.index, r.index);
            // Fixed cells never get the Selected flag, even inside the selection rectangle.
            if (fixed)
                state |= GridDrawFlag::Fixed;
            else if (sel.contains(c.index, r.index))
                state |= GridDrawFlag::Selected;
            const bool current = c.index == g.currentColumn() && r.index == g.currentRow();
            if (current && focused)
                state |= GridDrawFlag::Focused;
            g.paintCell(painter, c.index, r.index, rect, state);
            if (g.defaultDrawing() && fixed) { // raised edge of a header cell
                painter->setPen(pal.color(QPalette::Light));
                painter->drawLine(rect.topLeft(), rect.topRight());
                painter->drawLine(rect.topLeft(), rect.bottomLeft());
                painter->setPen(pal.color(QPalette::Dark));
                painter->drawLine(rect.bottomLeft(), rect.bottomRight());
                painter->drawLine(rect.topRight(), rect.bottomRight());
            }
            // The dotted rectangle is shrunk by one pixel on the right and bottom so that the 1-px
            // pen stays inside the cell.
            if (g.defaultDrawing() && state.testFlag(GridDrawFlag::Focused) && !g.isEditing() &&
                !g.options().testFlag(GridOption::RowSelect)) {
                painter->setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(rect.adjusted(0, 0, -1, -1));
            }
            // The vertical line is r.size + r.line tall so that it also fills the crossing with
            // the horizontal line below; fixed columns and fixed cells use the palette's shadow
            // colour.
            if (c.line > 0)
                painter->fillRect(QRect(rect.right() + 1, r.start, c.line, r.size + r.line),
                                  c.index < g.fixedColumnCount() || fixed ? fixedLine : kLineColor);
            if (r.line > 0)
                painter->fillRect(QRect(c.start, rect.bottom() + 1, c.size, r.line),
                                  r.index < g.fixedRowCount() || fixed ? fixedLine : kLineColor);
        }
    }
    // Space beyond the last column and row shows the grid's colour.
    const QColor empty = gridcolor::toQColor(g.color(), pal);
    // The strip right of the columns takes the full height; the strip below the rows stops at
    // `right` so the corner is not filled twice. Example: width 300 with columns ending at 250
    // fills x 250..299.
    const int right = cols.isEmpty() ? 0 : cols.last().end();
    const int bottom = rows.isEmpty() ? 0 : rows.last().end();
    if (right < width)
        painter->fillRect(QRect(right, 0, width - right, height), empty);
    if (bottom < height)
        painter->fillRect(QRect(0, bottom, right, height - bottom), empty);
}

} // namespace rq

#pragma once

#include "widgets/GridTypes.h"

#include <QRect>

class QPainter;

namespace rq {

class AlignedStringGrid;

// Draws a grid from what the grid tells through its public interface: the cells of a dirty
// rectangle with their lines and header edges, and one cell at a time.
class GridPainter {
public:
    explicit GridPainter(AlignedStringGrid& grid) : m_grid(grid) {}

    // Every cell that meets `dirty`, each through the grid's paintCell, then the lines and
    // the empty space beyond the last column and row.
    void paint(QPainter* painter, const QRect& dirty);
    // Background, selection colours and text of one cell.
    void paintCell(QPainter* painter, int col, int row, const QRect& rect,
                   GridDrawState state) const;

private:
    AlignedStringGrid& m_grid;
};

} // namespace rq

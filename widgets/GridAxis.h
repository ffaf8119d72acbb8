#pragma once

#include <QObject>
#include <QVector>

namespace rq {

// One direction of a grid: its columns, or its rows. The grid keeps one of each, so that
// whatever is true of columns is true of rows in the same way.
//
// Lines 0 .. fixedCount()-1 stay in place; the others scroll by whole lines, the first shown
// being first(). Positions are pixels along the axis from the start of the viewport. Every
// line is followed by a grid line whose width is that of the fixed or the scrolling part.
class GridAxis : public QObject {
    Q_OBJECT
public:
    // A line as it lies in the viewport: its index, start, size and the grid line after it.
    struct Span {
        int index = 0;
        int start = 0;
        int size = 0;
        int line = 0;
        int end() const { return start + size + line; }
    };

    explicit GridAxis(int count, int fixedCount, int defaultSize, QObject* parent = nullptr);

    int count() const { return static_cast<int>(m_sizes.size()); }
    // New lines are added (removed) at the end.
    void setCount(int count);
    // Always leaves at least one scrolling line.
    int fixedCount() const { return m_fixed; }
    void setFixedCount(int count);
    bool isFixed(int index) const { return index < m_fixed; }

    int defaultSize() const { return m_defaultSize; }
    // Resets every line to the new default size.
    void setDefaultSize(int size);
    // Out of range: the default size.
    int size(int index) const;
    void setSize(int index, int size);
    QVector<int> sizes() const { return m_sizes; }

    // Widths of the grid lines after a fixed and after a scrolling line.
    void setLineWidths(int afterFixed, int afterScrolling);
    int lineAfter(int index) const { return isFixed(index) ? m_fixedLine : m_line; }
    // The length of the fixed part, grid lines included.
    int fixedExtent() const;

    int first() const { return m_first; }
    // Kept between the first scrolling line and maxFirst(length); true when it moved.
    bool setFirst(int index, int length);
    // The largest first line that still shows the last line whole in `length` pixels.
    int maxFirst(int length) const;
    // Scrolling lines shown whole from first().
    int visibleCount(int length) const;
    // The first line that shows `index` whole, moving as little as possible from first().
    int firstShowing(int index, int length) const;

    // The start of a line, or -1 when it is scrolled out of view or beyond `length`.
    int position(int index, int length) const;
    // The line at a position, grid line included; -1 on none.
    int indexAt(int pos) const;
    // The fixed lines, then the scrolling ones from first(), while they start before `length`.
    QVector<Span> spans(int length) const;

    // Structure: each line keeps its size, and lines after an inserted or removed one move
    // on. Each raises sizesChanged() when a size ends up at another index.
    void insert(int index, int count = 1);
    void remove(int index, int count = 1);
    void move(int from, int to);
    void exchange(int a, int b);

signals:
    // A size changed, or lines were added, removed or reordered with different sizes.
    void sizesChanged();

private:
    void keepInside();

    QVector<int> m_sizes;
    int m_defaultSize;
    int m_fixed;
    int m_first;
    int m_fixedLine = 1;
    int m_line = 1;
};

} // namespace rq

/*
 * Keeps the pixel size of every line along one axis of a grid, with a leading block of fixed lines
 * and a scrolling part whose first shown line is m_first, and answers layout questions from those
 * sizes. Each geometry query walks the sizes, adding each line's size and the grid line after it:
 * fixed lines are counted from 0 and scrolling ones from m_first. fixedExtent() therefore
 * underlies maxFirst(), visibleCount(), firstShowing() and position(). Calls that change the count
 * run keepInside() to pull m_fixed and m_first back into range, and changes that leave a different
 * size at some index raise sizesChanged().
 */
#include "widgets/GridAxis.h"

#include <utility>

namespace rq {

// Negative arguments are clamped to zero; m_first starts at the fixed count, and keepInside() then
// trims both when fixedCount is too large for count.
GridAxis::GridAxis(int count, int fixedCount, int defaultSize, QObject* parent)
    : QObject(parent), m_sizes(qMax(0, count), qMax(0, defaultSize)),
      m_defaultSize(qMax(0, defaultSize)), m_fixed(qMax(0, fixedCount)), m_first(m_fixed) {
    keepInside();
}

void GridAxis::keepInside() {
    // Leaves at least one scrolling line: with count 5 and m_fixed 9, m_fixed becomes 4; with
    // count 0 or 1 it becomes 0.
    m_fixed = qBound(0, m_fixed, qMax(0, count() - 1));
    // m_first stays between the first scrolling line and the last line; with count 5 and m_fixed 4
    // it is forced to 4.
    m_first = qBound(m_fixed, m_first, qMax(m_fixed, count() - 1));
}

void GridAxis::setCount(int n) {
    n = qMax(0, n);
    if (n == count())
        return;
    // New lines take the default size, and shrinking drops lines from the end.
    m_sizes.resize(n, m_defaultSize);
    keepInside();
    emit sizesChanged();
}

void GridAxis::setFixedCount(int n) {
    m_fixed = qMax(0, n);
    keepInside();
}

void GridAxis::setDefaultSize(int size) {
    m_defaultSize = qMax(0, size);
    // Every existing size is overwritten, including sizes set one by one.
    m_sizes.fill(m_defaultSize);
    emit sizesChanged();
}

int GridAxis::size(int index) const {
    return index >= 0 && index < count() ? m_sizes.at(index) : m_defaultSize;
}

void GridAxis::setSize(int index, int size) {
    if (index < 0 || index >= count() || m_sizes.at(index) == size)
        return;
    // Negative sizes are stored as zero.
    m_sizes[index] = qMax(0, size);
    emit sizesChanged();
}

void GridAxis::setLineWidths(int afterFixed, int afterScrolling) {
    m_fixedLine = qMax(0, afterFixed);
    m_line = qMax(0, afterScrolling);
}

int GridAxis::fixedExtent() const {
    int extent = 0;
    for (int i = 0; i < m_fixed; ++i)
        extent += size(i) + lineAfter(i);
    return extent;
}

bool GridAxis::setFirst(int index, int length) {
    // The upper bound stops scrolling past the point where the last line sits at the viewport's
    // end.
    index = qBound(m_fixed, index, maxFirst(length));
    if (index == m_first)
        return false;
    m_first = index;
    return true;
}

int GridAxis::maxFirst(int length) const {
    const int room = length - fixedExtent();
    int used = 0;
    for (int i = count() - 1; i >= m_fixed; --i) {
        used += size(i) + lineAfter(i);
        if (used > room)
            return qMin(i + 1, count() - 1);
    }
    // Every scrolling line fits, so no scrolling is needed.
    return m_fixed;
}

int GridAxis::visibleCount(int length) const {
    const int room = length - fixedExtent();
    int used = 0;
    int n = 0;
    for (int i = m_first; i < count(); ++i) {
        used += size(i) + lineAfter(i);
        // The counted line's own trailing grid line may fall outside: with room 41 and lines of 20
        // plus 1, the second line gives 42, which is not above 42, so it counts.
        if (used > room + lineAfter(i))
            break;
        ++n;
    }
    return n;
}

int GridAxis::firstShowing(int index, int length) const {
    if (index < m_fixed || index >= count())
        return m_first;
    if (index < m_first)
        return index;
    // A line longer than the room still starts the view.
    const int room = length - fixedExtent();
    int used = 0;
    int first = index;
    // Finds the smallest start from which index still fits. qMax with m_first keeps the view still
    // when index is already visible, and otherwise moves it forward only that far.
    for (int i = index; i >= m_fixed; --i) {
        used += size(i) + lineAfter(i);
        // i != index lets the target itself be taken even when it is larger than the room.
        if (used > room + lineAfter(i) && i != index)
            break;
        first = i;
    }
    return qMax(first, m_first);
}

int GridAxis::position(int index, int length) const {
    if (index < 0 || index >= count() || (!isFixed(index) && index < m_first))
        return -1;
    int pos = isFixed(index) ? 0 : fixedExtent();
    for (int i = isFixed(index) ? 0 : m_first; i < index; ++i)
        pos += size(i) + lineAfter(i);
    return pos < length ? pos : -1;
}

int GridAxis::indexAt(int pos) const {
    int edge = 0;
    for (int i = 0; i < count(); ++i) {
        // Jumping from the end of the fixed lines to first() skips scrolled-out lines, so edge
        // follows screen positions; ++i then continues after first().
        if (i == m_fixed)
            i = m_first;
        if (i >= count())
            break;
        const int end = edge + size(i) + lineAfter(i);
        if (pos >= edge && pos < end)
            return i;
        edge = end;
    }
    return -1;
}

QVector<GridAxis::Span> GridAxis::spans(int length) const {
    QVector<Span> out;
    int edge = 0;
    // Stops at the first line starting at or past length; the last span may reach beyond length.
    for (int i = 0; i < count() && edge < length; ++i) {
        if (i == m_fixed)
            i = m_first;
        if (i >= count())
            break;
        out.append({i, edge, size(i), lineAfter(i)});
        edge += size(i) + lineAfter(i);
    }
    return out;
}

void GridAxis::insert(int index, int n) {
    if (n <= 0)
        return;
    // index equal to count() appends; other out-of-range indices are clamped, not rejected.
    index = qBound(0, index, count());
    m_sizes.insert(index, n, m_defaultSize);
    keepInside();
    emit sizesChanged();
}

void GridAxis::remove(int index, int n) {
    if (index < 0 || index >= count() || n <= 0)
        return;
    // n is cut to the lines that exist from index on.
    m_sizes.remove(index, qMin(n, count() - index));
    keepInside();
    emit sizesChanged();
}

void GridAxis::move(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= count() || to >= count())
        return;
    // The copy lets the signal be skipped when the move only reorders equal sizes.
    const QVector<int> before = m_sizes;
    m_sizes.move(from, to);
    if (m_sizes != before)
        emit sizesChanged();
}

void GridAxis::exchange(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= count() || b >= count())
        return;
    // Exchanging equal sizes leaves the vector unchanged, so no signal is raised.
    if (m_sizes.at(a) == m_sizes.at(b))
        return;
    std::swap(m_sizes[a], m_sizes[b]);
    emit sizesChanged();
}

} // namespace rq

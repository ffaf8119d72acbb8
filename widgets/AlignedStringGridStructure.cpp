// Clipboard, and the structural operations of the aligned string grid: inserting, exchanging,
// moving and sorting columns and rows.

#include "widgets/AlignedStringGrid.h"

#include "widgets/GridInplaceEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <utility>

namespace rq {

// ---------------------------------------------------------------------------------------------
// clipboard

QString AlignedStringGrid::selectionText(const QRect& cells) const {
    // A negative or reversed right or bottom means "to the last column or row", so a QRect with
    // right -1 takes in every column from left.
    int left = qMax(0, cells.left());
    int top = qMax(0, cells.top());
    int right = cells.right() < 0 || cells.right() < left ? columnCount() - 1 : cells.right();
    int bottom = cells.bottom() < 0 || cells.bottom() < top ? rowCount() - 1 : cells.bottom();
    right = qMin(right, columnCount() - 1);
    bottom = qMin(bottom, rowCount() - 1);
    QString out;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            out += text(c, r);
            // Every cell gets a trailing tab, the last cell of a row included, and every row ends
            // in CRLF. pasteText drops one empty last field, so this text pastes back into the
            // same cells.
            out += QLatin1Char('\t');
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

void AlignedStringGrid::pasteText(const QString& clip, int left, int top, int right, int bottom) {
    left = qMax(0, left);
    top = qMax(0, top);
    // Static, so the pattern is built once. CRLF comes first in the alternation, so a CRLF pair
    // counts as one break and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = clip.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line starts no new line
    for (int k = 0; k < lines.size(); ++k) {
        const int row = top + k;
        // A bottom above top sets no row limit, so the paste may run past the selection.
        // Otherwise, lines past bottom are ignored.
        if (bottom >= top && row > bottom)
            break;
        // Grows the grid by exactly the missing number of rows. If growLines refuses, the rest of
        // the clip is dropped.
        if (row >= rowCount() && !growLines(Qt::Vertical, row - rowCount() + 1))
            break;
        QStringList fields = lines.at(k).split(QLatin1Char('\t'));
        // Only when there is more than one field: a line that holds just one empty field still
        // writes an empty text into its cell.
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        for (int j = 0; j < fields.size(); ++j) {
            const int col = left + j;
            if (right >= left && col > right)
                break;
            // As with rows, a refused growth ends this line, and the next line is still tried.
            if (col >= columnCount() && !growLines(Qt::Horizontal, col - columnCount() + 1))
                break;
            setText(col, row, fields.at(j));
        }
    }
}

void AlignedStringGrid::copy() {
    QGuiApplication::clipboard()->setText(selectionText(selection()));
}

void AlignedStringGrid::cut() {
    const QRect sel = selection();
    QGuiApplication::clipboard()->setText(selectionText(sel));
    // The clipboard is already set at this point. The handler then takes over the clearing from
    // the loop below.
    if (m_cutHandler) {
        m_cutHandler(sel);
        return;
    }
    for (int r = sel.top(); r <= sel.bottom(); ++r)
        for (int c = sel.left(); c <= sel.right(); ++c)
            setText(c, r, QString());
}

void AlignedStringGrid::paste() {
    const QRect sel = selection();
    if (m_pasteHandler) {
        // The handler gets the raw clipboard text and the selection, and pasteText is not called.
        m_pasteHandler(QGuiApplication::clipboard()->text(), sel);
        return;
    }
    pasteText(QGuiApplication::clipboard()->text(), sel.left(), sel.top(), sel.right(),
              sel.bottom());
}

// ---------------------------------------------------------------------------------------------
// structural operations

namespace {
// Where a cell lies along lines of the given direction (columns: Qt::Horizontal).
int along(Qt::Orientation lines, const QPoint& cell) {
    return lines == Qt::Horizontal ? cell.x() : cell.y();
}

Qt::Orientation across(Qt::Orientation lines) {
    return lines == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}
} // namespace

QString AlignedStringGrid::lineText(Qt::Orientation lines, int line, int at) const {
    return lines == Qt::Horizontal ? text(line, at) : text(at, line);
}

void AlignedStringGrid::setLineText(Qt::Orientation lines, int line, int at, const QString& t) {
    lines == Qt::Horizontal ? setText(line, at, t) : setText(at, line, t);
}

bool AlignedStringGrid::insertLine(Qt::Orientation lines, int index) {
    const int count = m_store->count(lines);
    const int maximum = maximumCount(lines);
    // Clamped so nothing is inserted among the fixed lines. With fixedCount 1, index 0 becomes 1;
    // with count 5, index 99 becomes 5, which appends.
    index = qBound(axis(lines).fixedCount(), index, count);
    // A negative maximum means no limit.
    if (maximum >= 0 && count >= maximum)
        return false;
    // The edited cell's index shifts when a line is inserted at or before it, so the editor is
    // closed and reopened around the change.
    const bool reopen = isEditing() && along(lines, m_editor->editCell()) >= index;
    if (reopen)
        closeEditor();
    if (!m_store->insert(lines, index))
        return false;
    lines == Qt::Horizontal ? m_tables.insertColumn(index) : m_tables.insertRow(index);
    // Tab stops are kept only for columns that have an entry. A column inserted past them adds
    // none; otherwise the new column is a tab stop.
    if (lines == Qt::Horizontal && index < m_tabStops.size())
        m_tabStops.insert(index, true);
    // The current and anchor lines keep to their line, but neither is moved past the last line.
    for (int* at : {&current(lines), &anchor(lines)})
        if (*at >= index && *at + 1 < m_store->count(lines))
            ++*at;
    if (reopen)
        showEditor();
    repaintAll();
    return true;
}

void AlignedStringGrid::exchangeLines(Qt::Orientation lines, int a, int b) {
    const int count = m_store->count(lines);
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    const int edited = isEditing() ? along(lines, m_editor->editCell()) : -1;
    const bool reopen = edited == a || edited == b;
    if (reopen)
        closeEditor();
    lines == Qt::Horizontal ? m_tables.exchangeColumns(a, b) : m_tables.exchangeRows(a, b);
    if (lines == Qt::Horizontal) {
        // The size passed is one past the larger index, so stops[a] and stops[b] both fall within
        // it.
        QVector<bool>& stops = tabStopsFor(qMax(a, b) + 1);
        std::swap(stops[a], stops[b]);
    }
    axis(lines).exchange(a, b);
    // Swaps the texts cell by cell along the other direction, while the tables, tab stops and axis
    // have already exchanged their own data.
    for (int k = 0; k < m_store->count(across(lines)); ++k) {
        const QString first = lineText(lines, a, k);
        setLineText(lines, a, k, lineText(lines, b, k));
        setLineText(lines, b, k, first);
    }
    int& cur = current(lines);
    if (cur == a)
        cur = b;
    else if (cur == b)
        cur = a;
    if (reopen)
        showEditor();
    repaintAll();
}

void AlignedStringGrid::moveLine(Qt::Orientation lines, int from, int to) {
    const int count = m_store->count(lines);
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    const bool follows = isEditing() && along(lines, m_editor->editCell()) == from;
    if (follows)
        closeEditor();
    lines == Qt::Horizontal ? m_tables.moveColumn(from, to) : m_tables.moveRow(from, to);
    if (lines == Qt::Horizontal)
        tabStopsFor(qMax(from, to) + 1).move(from, to);
    // Rotates the texts. For from 1 and to 3: the text of 1 is saved, 1 takes 2, 2 takes 3, and 3
    // takes the saved text. The lines in between shift one step toward from.
    const int step = from < to ? 1 : -1;
    for (int k = 0; k < m_store->count(across(lines)); ++k) {
        const QString moving = lineText(lines, from, k);
        for (int i = from; i != to; i += step)
            setLineText(lines, i, k, lineText(lines, i + step, k));
        setLineText(lines, to, k, moving);
    }
    axis(lines).move(from, to);
    if (current(lines) == from)
        current(lines) = to;
    if (follows)
        showEditor();
    repaintAll();
}

bool AlignedStringGrid::insertColumn(int index) {
    return insertLine(Qt::Horizontal, index);
}

bool AlignedStringGrid::insertRow(int index) {
    return insertLine(Qt::Vertical, index);
}

void AlignedStringGrid::exchangeColumns(int a, int b) {
    exchangeLines(Qt::Horizontal, a, b);
}

void AlignedStringGrid::exchangeRows(int a, int b) {
    exchangeLines(Qt::Vertical, a, b);
}

void AlignedStringGrid::moveColumn(int from, int to) {
    moveLine(Qt::Horizontal, from, to);
}

void AlignedStringGrid::moveRow(int from, int to) {
    moveLine(Qt::Vertical, from, to);
}

namespace {

// Quicksort whose every move is an exchange, so that whatever travels with an exchange
// (properties, hints) stays with its row or column.
void sortRange(int lo, int hi, Relation wanted, const std::function<Relation(int, int)>& compare,
               const std::function<void(int, int)>& exchange) {
    // A compare(x, y) result equal to wanted means x must come before y. The pivot is the last
    // index, hi.
    if (lo >= hi)
        return;
    const int p = hi;
    int i = lo;
    int j = hi - 1;
    // i stays below p and j stays at most hi-1, so the pivot is never exchanged inside this loop.
    // compare reads live cell contents by index, so that matters. Equal keys stop both scans.
    for (;;) {
        while (i < p && compare(i, p) == wanted)
            ++i;
        while (compare(p, j) == wanted && j != lo)
            --j;
        if (j <= i)
            break;
        exchange(i, j);
        ++i;
        --j;
    }
    // Puts the pivot at its place i. For keys 3,1,2 ascending: the scan swaps 0 and 1, giving
    // 1,3,2, and breaks with i 1. Exchanging 1 and 2 then gives 1,2,3.
    if (i != p)
        exchange(i, p);
    sortRange(lo, i - 1, wanted, compare, exchange);
    sortRange(i + 1, hi, wanted, compare, exchange);
}

Relation compareTexts(const QString& a, const QString& b) {
    // Case-sensitive comparison of UTF-16 code units, not locale-aware.
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? Relation::Less : c > 0 ? Relation::Greater : Relation::Equal;
}

} // namespace

void AlignedStringGrid::sortRows(int keyCol, int lo, int hi, bool ascending) {
    lo = qMax(0, lo);
    // If hi ends up below lo, for example in an empty grid, sortRange returns at once.
    hi = qMin(hi, rowCount() - 1);
    auto compare = [this, keyCol](int x, int y) {
        // A column comparer, if set, replaces the text comparison. It gets the key column and two
        // row indexes.
        return m_compareCol ? m_compareCol(keyCol, x, y)
                            : compareTexts(text(keyCol, x), text(keyCol, y));
    };
    sortRange(lo, hi, ascending ? Relation::Less : Relation::Greater, compare,
              [this](int a, int b) { exchangeRows(a, b); });
}

void AlignedStringGrid::sortColumns(int keyRow, int lo, int hi, bool ascending) {
    lo = qMax(0, lo);
    hi = qMin(hi, columnCount() - 1);
    auto compare = [this, keyRow](int x, int y) {
        // Like m_compareCol, but it gets the key row and two column indexes.
        return m_compareRow ? m_compareRow(keyRow, x, y)
                            : compareTexts(text(x, keyRow), text(y, keyRow));
    };
    sortRange(lo, hi, ascending ? Relation::Less : Relation::Greater, compare,
              [this](int a, int b) { exchangeColumns(a, b); });
}

} // namespace rq

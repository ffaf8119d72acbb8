/*
 * Implements the grid widget's core: texts, sizes, scrolling, the current cell and the grid-wide
 * look. Texts come from a GridTextStore, either the grid's own LocalTextStore or a ModelTextStore
 * that wraps a table model. The store's signals lead into sizesChanged, which copies the counts
 * into the two GridAxis objects, clamps the current cell and anchor, and refreshes the scroll
 * bars. GridAxis keeps the sizes and the first visible line, and the scroll bars count only
 * non-fixed lines. Painting goes to a temporary GridPainter and input to the m_input member.
 */
#include "widgets/AlignedStringGrid.h"

#include "widgets/GridInplaceEdit.h"
#include "widgets/GridPainter.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

namespace rq {

AlignedStringGrid::AlignedStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    m_options = GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                GridOption::HorzLine | GridOption::RangeSelect;
    // Non-fixed texts start with the widget's font; fixed cells start with the application font.
    m_font = GridFont::fromQFont(font());
    m_fixedFont = GridFont::fromQFont(QApplication::font());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Tracking is off by default, so dragging a scroll bar scrolls only when it is released.
    verticalScrollBar()->setTracking(m_redrawWhileScroll);
    horizontalScrollBar()->setTracking(m_redrawWhileScroll);
    // The axes signal their own size changes; the flag picks which width or height signal is
    // emitted.
    connect(&m_cols, &GridAxis::sizesChanged, this, [this] { axisSizesChanged(true); });
    connect(&m_rows, &GridAxis::sizesChanged, this, [this] { axisSizesChanged(false); });
    updateLineWidths();
    // The local store is connected once, here. A model store is connected in setModel, because
    // each model gets a new store object.
    connectStore(&m_localTexts);
    sizesChanged();
    // The connection is kept so that the destructor can drop it.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                &AlignedStringGrid::applicationFocusChanged);
}

AlignedStringGrid::~AlignedStringGrid() {
    // The base destructor moves the focus away; this part of the grid is gone by then.
    disconnect(m_focusConnection);
}

// ---------------------------------------------------------------------------------------------
// texts and size

void AlignedStringGrid::setModel(QAbstractTableModel* model) {
    if (this->model() == model)
        return;
    // Resetting first destroys the old model store, which also ends its connections. The grid
    // falls back to local texts unless a new model is given.
    m_modelTexts.reset();
    m_store = &m_localTexts;
    if (model) {
        m_modelTexts = std::make_unique<ModelTextStore>(model);
        m_store = m_modelTexts.get();
        connectStore(m_store);
    }
    // Re-reads the counts from whichever store is now in use.
    storeReshaped();
}

QAbstractTableModel* AlignedStringGrid::model() const {
    return m_modelTexts ? m_modelTexts->model() : nullptr;
}

void AlignedStringGrid::connectStore(GridTextStore* store) {
    connect(store, &GridTextStore::textsChanged, this, &AlignedStringGrid::storeTextsChanged);
    connect(store, &GridTextStore::inserted, this,
            [this](Qt::Orientation lines, int first, int count) {
                axis(lines).insert(first, count);
                sizesChanged();
            });
    connect(store, &GridTextStore::removed, this,
            [this](Qt::Orientation lines, int first, int count) {
                axis(lines).remove(first, count);
                sizesChanged();
            });
    connect(store, &GridTextStore::reshaped, this, &AlignedStringGrid::storeReshaped);
}

void AlignedStringGrid::storeReshaped() {
    // The model store can outlive its model; once it reports none, the grid's own texts are used
    // again.
    if (m_store != &m_localTexts && !model()) // the model is gone: the grid's own texts again
        m_store = &m_localTexts;
    sizesChanged();
}

int AlignedStringGrid::columnCount() const {
    return m_store->count(Qt::Horizontal);
}

int AlignedStringGrid::rowCount() const {
    return m_store->count(Qt::Vertical);
}

void AlignedStringGrid::setColumnCount(int count) {
    // A count below 1 is raised to 1; for example, setColumnCount(0) leaves one column.
    m_store->setCount(Qt::Horizontal, qMax(count, 1));
}

void AlignedStringGrid::setRowCount(int count) {
    m_store->setCount(Qt::Vertical, qMax(count, 1));
}

void AlignedStringGrid::setFixedColumnCount(int count) {
    m_cols.setFixedCount(count);
    sizesChanged();
}

void AlignedStringGrid::setFixedRowCount(int count) {
    m_rows.setFixedCount(count);
    sizesChanged();
}

QString AlignedStringGrid::text(int col, int row) const {
    // Out-of-range cells read as empty, and setText ignores them.
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return {};
    return m_store->text(col, row);
}

void AlignedStringGrid::setText(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    m_store->setText(col, row, text);
}

void AlignedStringGrid::storeTextsChanged(int left, int top, int right, int bottom) {
    // A single-cell change repaints only that cell; a range repaints the whole viewport.
    if (left == right && top == bottom)
        invalidateCell(left, top);
    else
        viewport()->update();
    // When the editor itself is writing its text into the cell, it is not reloaded with its own
    // text.
    if (!m_editor || m_editorWriting)
        return;
    const QPoint at = m_editor->editCell();
    if (at.x() >= left && at.x() <= right && at.y() >= top && at.y() <= bottom)
        m_editor->reloadText(text(at.x(), at.y()));
}

// Keeps sizes, fixed counts, the current cell and the scroll position inside the grid.
void AlignedStringGrid::sizesChanged() {
    const int cols = columnCount();
    const int rows = rowCount();
    // The counts are compared before setCount so that only a direction that really changed raises
    // its signal.
    const bool colsChanged = m_cols.count() != cols;
    const bool rowsChanged = m_rows.count() != rows;
    {
        // Blocked so that setCount does not also fire axisSizesChanged; the signals are raised
        // once below.
        const QSignalBlocker blockColumns(&m_cols);
        const QSignalBlocker blockRows(&m_rows);
        m_cols.setCount(cols);
        m_rows.setCount(rows);
    }
    // Keeps the cell between the first non-fixed line and the last line. For example, with 1 fixed
    // row, 5 rows and m_curRow 9, it becomes 4.
    m_curCol = qBound(m_cols.fixedCount(), m_curCol, cols - 1);
    m_curRow = qBound(m_rows.fixedCount(), m_curRow, rows - 1);
    m_anchorCol = qBound(m_cols.fixedCount(), m_anchorCol, cols - 1);
    m_anchorRow = qBound(m_rows.fixedCount(), m_anchorRow, rows - 1);
    if (colsChanged)
        emit colWidthsChanged();
    if (rowsChanged)
        emit rowHeightsChanged();
    updateScrollBars();
    viewport()->update();
}

bool AlignedStringGrid::growLines(Qt::Orientation lines, int count) {
    const int now = m_store->count(lines);
    const int maximum = maximumCount(lines);
    // A maximum of -1 means no cap. With now 10, count 3 and maximum 12, nothing is added and the
    // result is false.
    if (maximum >= 0 && now + count > maximum)
        return false;
    m_store->setCount(lines, now + count);
    // A model store may refuse to grow, so the new count is checked instead of assumed.
    return m_store->count(lines) == now + count;
}

// ---------------------------------------------------------------------------------------------
// geometry

void AlignedStringGrid::axisSizesChanged(bool columns) {
    // The scroll ranges depend on the line sizes, so they are recomputed before the repaint.
    updateScrollBars();
    viewport()->update();
    if (columns)
        emit colWidthsChanged();
    else
        emit rowHeightsChanged();
}

void AlignedStringGrid::setDefaultColumnWidth(int width) {
    m_cols.setDefaultSize(width);
}

void AlignedStringGrid::setDefaultRowHeight(int height) {
    m_rows.setDefaultSize(height);
}

void AlignedStringGrid::setColumnWidth(int col, int width) {
    m_cols.setSize(col, width);
}

void AlignedStringGrid::setRowHeight(int row, int height) {
    m_rows.setSize(row, height);
}

void AlignedStringGrid::setGridLineWidth(int width) {
    // Negative widths are taken as 0. Line widths go to the axes first, because the scroll range
    // and the last column depend on them.
    m_lineWidth = qMax(0, width);
    updateLineWidths();
    updateScrollBars();
    adjustLastColumn();
    viewport()->update();
}

void AlignedStringGrid::updateLineWidths() {
    // A line kind whose option is off counts as width 0, so the axes leave no room for it.
    auto width = [this](GridOption line) { return m_options.testFlag(line) ? m_lineWidth : 0; };
    m_cols.setLineWidths(width(GridOption::FixedVertLine), width(GridOption::VertLine));
    m_rows.setLineWidths(width(GridOption::FixedHorzLine), width(GridOption::HorzLine));
}

void AlignedStringGrid::updateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const int height = viewport()->height();
    const int width = viewport()->width();
    // Re-clamps the first visible line against the current viewport size.
    m_rows.setFirst(m_rows.first(), height);
    m_cols.setFirst(m_cols.first(), width);
    {
        // Blocked so that setting the range and value does not come back through scrollContentsBy.
        const QSignalBlocker bv(v);
        const QSignalBlocker bh(h);
        // Scroll values count from the first non-fixed line. For example, with 1 fixed row and
        // first row 4, the value is 3.
        v->setRange(0, m_rows.maxFirst(height) - m_rows.fixedCount());
        v->setPageStep(qMax(1, visibleRowCount()));
        v->setValue(m_rows.first() - m_rows.fixedCount());
        h->setRange(0, m_cols.maxFirst(width) - m_cols.fixedCount());
        h->setPageStep(qMax(1, visibleColumnCount()));
        h->setValue(m_cols.first() - m_cols.fixedCount());
    }
    if (m_editor)
        m_editor->placeOver(cellRect(m_editor->editCell().x(), m_editor->editCell().y()));
}

// The pixel deltas are ignored: the scroll bar values are turned back into line indexes, because
// scrolling goes by whole cells.
void AlignedStringGrid::scrollContentsBy(int, int) {
    const bool rowsMoved =
        m_rows.setFirst(m_rows.fixedCount() + verticalScrollBar()->value(), viewport()->height());
    const bool colsMoved =
        m_cols.setFirst(m_cols.fixedCount() + horizontalScrollBar()->value(), viewport()->width());
    // If neither axis moved, there is no repaint and no topLeftChanged.
    if (!rowsMoved && !colsMoved)
        return;
    viewport()->update();
    if (m_editor)
        m_editor->placeOver(cellRect(m_editor->editCell().x(), m_editor->editCell().y()));
    emit topLeftChanged();
}

void AlignedStringGrid::setTopRow(int row) {
    // setFirst returns false when the clamped first line is unchanged, so nothing is redrawn or
    // signalled.
    if (!m_rows.setFirst(row, viewport()->height()))
        return;
    updateScrollBars();
    viewport()->update();
    emit topLeftChanged();
}

void AlignedStringGrid::setLeftColumn(int col) {
    if (!m_cols.setFirst(col, viewport()->width()))
        return;
    updateScrollBars();
    viewport()->update();
    emit topLeftChanged();
}

int AlignedStringGrid::visibleRowCount() const {
    return m_rows.visibleCount(viewport()->height());
}

int AlignedStringGrid::visibleColumnCount() const {
    return m_cols.visibleCount(viewport()->width());
}

QRect AlignedStringGrid::cellRect(int col, int row) const {
    const int x = m_cols.position(col, viewport()->width());
    const int y = m_rows.position(row, viewport()->height());
    // A negative position means the cell is scrolled out of view.
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, columnWidth(col), rowHeight(row));
}

bool AlignedStringGrid::cellAt(const QPoint& pos, int* col, int* row) const {
    const int c = m_cols.indexAt(pos.x());
    const int r = m_rows.indexAt(pos.y());
    // The indexes are written even when they are -1, so callers can see which direction missed.
    if (col)
        *col = c;
    if (row)
        *row = r;
    return c >= 0 && r >= 0;
}

void AlignedStringGrid::clampInView(int col, int row) {
    // Only non-fixed lines inside the grid are scrolled to; firstShowing gives a first line that
    // keeps the given line in view.
    if (row >= m_rows.fixedCount() && row < m_rows.count())
        setTopRow(m_rows.firstShowing(row, viewport()->height()));
    if (col >= m_cols.fixedCount() && col < m_cols.count())
        setLeftColumn(m_cols.firstShowing(col, viewport()->width()));
}

void AlignedStringGrid::setAutoAdjustLastColumn(bool on) {
    m_autoAdjustLastCol = on;
    adjustLastColumn();
}

void AlignedStringGrid::adjustLastColumn() {
    if (!m_autoAdjustLastCol)
        return;
    const int last = columnCount() - 1;
    // Sums the widths of all columns before the last one and gives what remains of the viewport to
    // the last one. For example, with a viewport of 300, three 64-wide columns and 4 columns with
    // line width 1: 300 - 192 - 4 = 104.
    int w = 0;
    for (int c = 0; c < last; ++c)
        w += columnWidth(c);
    // Either kind of vertical line counts one line width per column.
    const bool vertical = m_options & (GridOption::VertLine | GridOption::FixedVertLine);
    const int g = vertical ? columnCount() * m_lineWidth : 0;
    const int client = viewport()->width();
    // When the other columns already fill the viewport, the last width is left as it is.
    if (w < client)
        setColumnWidth(last, client - w - g);
}

void AlignedStringGrid::setRedrawWhileScroll(bool on) {
    m_redrawWhileScroll = on;
    verticalScrollBar()->setTracking(on);
    horizontalScrollBar()->setTracking(on);
}

void AlignedStringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    adjustLastColumn();
}

// ---------------------------------------------------------------------------------------------
// current cell and selection

QRect AlignedStringGrid::selection() const {
    // The rectangle spanned by the current cell and the anchor, in either order.
    QRect r(QPoint(qMin(m_curCol, m_anchorCol), qMin(m_curRow, m_anchorRow)),
            QPoint(qMax(m_curCol, m_anchorCol), qMax(m_curRow, m_anchorRow)));
    // Row selection spans every non-fixed column, whatever the current column is.
    if (m_options.testFlag(GridOption::RowSelect)) {
        r.setLeft(m_cols.fixedCount());
        r.setRight(columnCount() - 1);
    }
    return r;
}

void AlignedStringGrid::setSelection(const QRect& cells) {
    const QRect n = cells.normalized();
    // The current cell goes to the top-left corner. If selectCell refuses, the selection is left
    // unchanged; otherwise the anchor goes to the bottom-right corner.
    if (!moveCurrent(n.left(), n.top(), true))
        return;
    moveAnchor(n.right(), n.bottom());
}

void AlignedStringGrid::setCurrentColumn(int col) {
    if (col != m_curCol)
        focusCell(col, m_curRow, true);
}

void AlignedStringGrid::setCurrentRow(int row) {
    if (row != m_curRow)
        focusCell(m_curCol, row, true);
}

void AlignedStringGrid::setCurrentCell(int col, int row) {
    if (col != m_curCol || row != m_curRow)
        focusCell(col, row, true);
}

void AlignedStringGrid::focusCell(int col, int row, bool moveAnchorToo) {
    // clicked is emitted whether or not moveCurrent accepted the cell.
    moveCurrent(col, row, moveAnchorToo);
    emit clicked();
}

bool AlignedStringGrid::moveCurrent(int col, int row, bool moveAnchorToo) {
    // Fixed and out-of-range cells are refused without asking selectCell.
    if (col < m_cols.fixedCount() || row < m_rows.fixedCount() || col >= columnCount() ||
        row >= rowCount())
        return false;
    bool allow = true;
    emit selectCell(col, row, &allow);
    // allow is read right after emit, so the receiver must run synchronously.
    if (!allow)
        return false;
    m_curCol = col;
    m_curRow = row;
    // With range selection, the anchor stays put unless asked to move, which extends the
    // selection; without it, the selection is always one cell.
    if (moveAnchorToo || !m_options.testFlag(GridOption::RangeSelect)) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    clampInView(col, row);
    viewport()->update();
    // An editor left open on another cell closes; its validation follows.
    if (m_editor && m_editor->hasEditCell() && m_editor->editCell() != QPoint(col, row)) {
        // The left cell is taken before the editor closes, so the queued leave handling refers to
        // the cell being left.
        const QPoint left = m_editor->editCell();
        m_editor->setStarted(false);
        closeEditor();
        queueEditLeft(left.x(), left.y());
        // With AlwaysShowEditor, the editor reopens on the new cell.
        if (m_options.testFlag(GridOption::AlwaysShowEditor))
            showEditor();
    }
    return true;
}

void AlignedStringGrid::moveAnchor(int col, int row) {
    col = qBound(m_cols.fixedCount(), col, columnCount() - 1);
    row = qBound(m_rows.fixedCount(), row, rowCount() - 1);
    // Without range selection, or while editing, moving the anchor moves the current cell instead,
    // so the selection stays one cell.
    if (!m_options.testFlag(GridOption::RangeSelect) || m_options.testFlag(GridOption::Editing)) {
        moveCurrent(col, row, true);
        return;
    }
    if (col == m_anchorCol && row == m_anchorRow)
        return;
    m_anchorCol = col;
    m_anchorRow = row;
    clampInView(col, row);
    viewport()->update();
}

void AlignedStringGrid::invalidateCell(int col, int row) {
    const QRect r = cellRect(col, row);
    if (!r.isEmpty())
        viewport()->update(r);
}

void AlignedStringGrid::setOptions(GridOptions options) {
    m_options = options;
    if (m_editor)
        m_editor->setTabNavigation(m_options.testFlag(GridOption::Tabs));
    // Turning Editing off closes an open editor. The line widths follow the line options, so the
    // widths and scroll ranges are recomputed.
    if (!m_options.testFlag(GridOption::Editing))
        hideEditor();
    updateLineWidths();
    updateScrollBars();
    viewport()->update();
}

void AlignedStringGrid::setOption(GridOption option, bool on) {
    // For example, setOption(GridOption::Tabs, false) clears only that flag and keeps the others.
    setOptions(on ? (m_options | option) : (m_options & ~GridOptions(option)));
}

bool AlignedStringGrid::columnTabStop(int col) const {
    // Columns beyond the stored flags, and negative ones, count as stops.
    return col < 0 || col >= m_tabStops.size() || m_tabStops.at(col);
}

void AlignedStringGrid::setColumnTabStop(int col, bool stop) {
    // For example, on an empty vector, setColumnTabStop(3, false) gives [true, true, true, false].
    if (col >= 0)
        tabStopsFor(col + 1)[col] = stop;
}

QVector<bool>& AlignedStringGrid::tabStopsFor(int columns) {
    // New entries are filled with true, so columns that were never set keep stopping.
    if (m_tabStops.size() < columns)
        m_tabStops.resize(columns, true);
    return m_tabStops;
}

// ---------------------------------------------------------------------------------------------
// grid-level look

void AlignedStringGrid::repaintAll() {
    viewport()->update();
}

void AlignedStringGrid::setColor(GridColor color) {
    m_color = color;
    repaintAll();
}

void AlignedStringGrid::setGridFont(const GridFont& font) {
    m_font = font;
    // An open editor is reloaded so that it takes the new font.
    if (isEditing())
        loadEditor();
    repaintAll();
}

void AlignedStringGrid::setFixedFont(const GridFont& font) {
    m_fixedFont = font;
    repaintAll();
}

void AlignedStringGrid::setFixedColor(GridColor color) {
    m_fixedColor = color;
    repaintAll();
}

void AlignedStringGrid::setAlignment(CellAlign alignment) {
    m_alignment = alignment;
    repaintAll();
}

void AlignedStringGrid::setWordWrap(WordWrap wrap) {
    m_wordWrap = wrap;
    repaintAll();
}

void AlignedStringGrid::setEditable(bool editable) {
    m_editable = editable;
}

void AlignedStringGrid::setSelectedCellColor(GridColor color) {
    m_selectedCellColor = color;
    repaintAll();
}

void AlignedStringGrid::setSelectedFontColor(GridColor color) {
    m_selectedFontColor = color;
    repaintAll();
}

void AlignedStringGrid::setDrawSelection(bool on) {
    m_drawSelection = on;
    repaintAll();
}

void AlignedStringGrid::setDefaultDrawing(bool on) {
    m_defaultDrawing = on;
    repaintAll();
}

// ---------------------------------------------------------------------------------------------
// drawing and input, each in its own class

void AlignedStringGrid::paintCell(QPainter* painter, int col, int row, const QRect& rect,
                                  GridDrawState state) {
    // The drawCell receivers paint after the grid's own drawing, so their drawing lies on top.
    GridPainter(*this).paintCell(painter, col, row, rect, state);
    emit drawCell(painter, col, row, rect, state);
}

void AlignedStringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    GridPainter(*this).paint(&painter, event->rect());
}

void AlignedStringGrid::mousePressEvent(QMouseEvent* event) {
    // Presses that the input object does not use go to the base class.
    if (!m_input.mousePress(event))
        QAbstractScrollArea::mousePressEvent(event);
}

void AlignedStringGrid::mouseMoveEvent(QMouseEvent* event) {
    m_input.mouseMove(event);
}

void AlignedStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    m_input.mouseRelease(event);
}

void AlignedStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    m_input.mouseDoubleClick(event);
}

void AlignedStringGrid::wheelEvent(QWheelEvent* event) {
    m_input.wheel(event);
}

bool AlignedStringGrid::event(QEvent* event) {
    // Tab would normally move the focus to another widget before keyPressEvent sees it; a Tab key
    // that the input object claims is routed to keyPressEvent instead.
    if (!m_input.takesTabKey(event))
        return QAbstractScrollArea::event(event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

void AlignedStringGrid::keyPressEvent(QKeyEvent* event) {
    m_input.keyPress(event);
}

void AlignedStringGrid::keyReleaseEvent(QKeyEvent* event) {
    m_input.keyRelease(event);
}

bool AlignedStringGrid::viewportEvent(QEvent* event) {
    // Tooltips are answered by the input object only while cell hints are on; otherwise the base
    // class handles them.
    if (event->type() == QEvent::ToolTip && m_showCellHints)
        return m_input.toolTip(static_cast<QHelpEvent*>(event));
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace rq

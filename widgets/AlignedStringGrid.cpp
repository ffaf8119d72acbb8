#include "widgets/AlignedStringGrid.h"

#include "widgets/GridInplaceEdit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

namespace rq {

namespace {
constexpr int kTextInset = 2;   // text keeps this distance from every cell edge
constexpr int kHintOffset = 6;  // the hint sits this far below the cell
constexpr int kSizingSlack = 3; // pixels around a border where sizing starts
const QColor kLineColor(192, 192, 192);
} // namespace

AlignedStringGrid::AlignedStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    m_options = GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                GridOption::HorzLine | GridOption::RangeSelect;
    m_font = GridFont::fromQFont(font());
    m_fixedFont = GridFont::fromQFont(QApplication::font());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setTracking(m_redrawWhileScroll);
    horizontalScrollBar()->setTracking(m_redrawWhileScroll);
    connect(&m_cols, &GridAxis::sizesChanged, this, [this] { axisSizesChanged(true); });
    connect(&m_rows, &GridAxis::sizesChanged, this, [this] { axisSizesChanged(false); });
    updateLineWidths();
    connectStore(&m_localTexts);
    sizesChanged();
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
    m_modelTexts.reset();
    m_store = &m_localTexts;
    if (model) {
        m_modelTexts = std::make_unique<ModelTextStore>(model);
        m_store = m_modelTexts.get();
        connectStore(m_store);
    }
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
    if (left == right && top == bottom)
        invalidateCell(left, top);
    else
        viewport()->update();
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
    const bool colsChanged = m_cols.count() != cols;
    const bool rowsChanged = m_rows.count() != rows;
    {
        const QSignalBlocker blockColumns(&m_cols);
        const QSignalBlocker blockRows(&m_rows);
        m_cols.setCount(cols);
        m_rows.setCount(rows);
    }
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

bool AlignedStringGrid::growRows(int count) {
    const int now = rowCount();
    if (m_maxRows >= 0 && now + count > m_maxRows)
        return false;
    setRowCount(now + count);
    return rowCount() == now + count;
}

bool AlignedStringGrid::growColumns(int count) {
    const int now = columnCount();
    if (m_maxCols >= 0 && now + count > m_maxCols)
        return false;
    setColumnCount(now + count);
    return columnCount() == now + count;
}

// ---------------------------------------------------------------------------------------------
// geometry

void AlignedStringGrid::axisSizesChanged(bool columns) {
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
    m_lineWidth = qMax(0, width);
    updateLineWidths();
    updateScrollBars();
    adjustLastColumn();
    viewport()->update();
}

void AlignedStringGrid::updateLineWidths() {
    auto width = [this](GridOption line) { return m_options.testFlag(line) ? m_lineWidth : 0; };
    m_cols.setLineWidths(width(GridOption::FixedVertLine), width(GridOption::VertLine));
    m_rows.setLineWidths(width(GridOption::FixedHorzLine), width(GridOption::HorzLine));
}

void AlignedStringGrid::updateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const int height = viewport()->height();
    const int width = viewport()->width();
    m_rows.setFirst(m_rows.first(), height);
    m_cols.setFirst(m_cols.first(), width);
    {
        const QSignalBlocker bv(v);
        const QSignalBlocker bh(h);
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

void AlignedStringGrid::scrollContentsBy(int, int) {
    const bool rowsMoved =
        m_rows.setFirst(m_rows.fixedCount() + verticalScrollBar()->value(), viewport()->height());
    const bool colsMoved =
        m_cols.setFirst(m_cols.fixedCount() + horizontalScrollBar()->value(), viewport()->width());
    if (!rowsMoved && !colsMoved)
        return;
    viewport()->update();
    if (m_editor)
        m_editor->placeOver(cellRect(m_editor->editCell().x(), m_editor->editCell().y()));
    emit topLeftChanged();
}

void AlignedStringGrid::setTopRow(int row) {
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
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, columnWidth(col), rowHeight(row));
}

bool AlignedStringGrid::cellAt(const QPoint& pos, int* col, int* row) const {
    const int c = m_cols.indexAt(pos.x());
    const int r = m_rows.indexAt(pos.y());
    if (col)
        *col = c;
    if (row)
        *row = r;
    return c >= 0 && r >= 0;
}

void AlignedStringGrid::clampInView(int col, int row) {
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
    int w = 0;
    for (int c = 0; c < last; ++c)
        w += columnWidth(c);
    const bool vertical = m_options & (GridOption::VertLine | GridOption::FixedVertLine);
    const int g = vertical ? columnCount() * m_lineWidth : 0;
    const int client = viewport()->width();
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
    QRect r(QPoint(qMin(m_curCol, m_anchorCol), qMin(m_curRow, m_anchorRow)),
            QPoint(qMax(m_curCol, m_anchorCol), qMax(m_curRow, m_anchorRow)));
    if (m_options.testFlag(GridOption::RowSelect)) {
        r.setLeft(m_cols.fixedCount());
        r.setRight(columnCount() - 1);
    }
    return r;
}

void AlignedStringGrid::setSelection(const QRect& cells) {
    const QRect n = cells.normalized();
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
    moveCurrent(col, row, moveAnchorToo);
    emit clicked();
}

bool AlignedStringGrid::moveCurrent(int col, int row, bool moveAnchorToo) {
    if (col < m_cols.fixedCount() || row < m_rows.fixedCount() || col >= columnCount() ||
        row >= rowCount())
        return false;
    bool allow = true;
    emit selectCell(col, row, &allow);
    if (!allow)
        return false;
    m_curCol = col;
    m_curRow = row;
    if (moveAnchorToo || !m_options.testFlag(GridOption::RangeSelect)) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    clampInView(col, row);
    viewport()->update();
    // An editor left open on another cell closes; its validation follows.
    if (m_editor && m_editor->hasEditCell() && m_editor->editCell() != QPoint(col, row)) {
        const QPoint left = m_editor->editCell();
        m_editor->setStarted(false);
        closeEditor();
        queueEditLeft(left.x(), left.y());
        if (m_options.testFlag(GridOption::AlwaysShowEditor))
            showEditor();
    }
    return true;
}

void AlignedStringGrid::moveAnchor(int col, int row) {
    col = qBound(m_cols.fixedCount(), col, columnCount() - 1);
    row = qBound(m_rows.fixedCount(), row, rowCount() - 1);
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
    if (!m_options.testFlag(GridOption::Editing))
        hideEditor();
    updateLineWidths();
    updateScrollBars();
    viewport()->update();
}

void AlignedStringGrid::setOption(GridOption option, bool on) {
    setOptions(on ? (m_options | option) : (m_options & ~GridOptions(option)));
}

bool AlignedStringGrid::columnTabStop(int col) const {
    return col < 0 || col >= m_tabStops.size() || m_tabStops.at(col);
}

void AlignedStringGrid::setColumnTabStop(int col, bool stop) {
    if (col < 0)
        return;
    if (m_tabStops.size() <= col)
        m_tabStops.resize(col + 1, true);
    m_tabStops[col] = stop;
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
// property tables

const CellProperties* AlignedStringGrid::properties(const GridPlace& place) const {
    return m_tables.find(place);
}

CellProperties* AlignedStringGrid::record(const GridPlace& place) {
    if (place.index < 0 || (place.level == PropertyLevel::Cell && place.row < 0))
        return nullptr;
    repaintAll();
    return &m_tables.at(place);
}

void AlignedStringGrid::setProperties(const GridPlace& place, const CellProperties& rec) {
    if (CellProperties* p = record(place))
        *p = rec;
}

void AlignedStringGrid::setAlignment(const GridPlace& place, CellAlign alignment) {
    if (CellProperties* p = record(place))
        p->alignment = alignment;
    if (isEditing())
        loadEditor();
}

void AlignedStringGrid::setWordWrap(const GridPlace& place, WordWrap wrap) {
    if (CellProperties* p = record(place))
        p->wordWrap = wrap;
}

void AlignedStringGrid::setEditable(const GridPlace& place, Editability editable) {
    if (CellProperties* p = record(place))
        p->editable = editable;
}

void AlignedStringGrid::setBrush(const GridPlace& place, const GridBrush& brush) {
    if (CellProperties* p = record(place))
        p->brush = brush;
}

void AlignedStringGrid::setColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    if (!p->brush)
        p->brush = ownBrush();
    p->brush->color = color;
}

void AlignedStringGrid::setFont(const GridPlace& place, const GridFont& font) {
    if (CellProperties* p = record(place))
        p->font = font;
}

void AlignedStringGrid::setSelectedColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    if (!p->selectedBrush)
        p->selectedBrush = ownBrush();
    p->selectedBrush->color = color;
}

void AlignedStringGrid::setSelectedFontColor(const GridPlace& place, GridColor color) {
    CellProperties* p = record(place);
    if (!p)
        return;
    if (!p->selectedFont)
        p->selectedFont = m_font;
    p->selectedFont->color = color;
}

// Level 0 is the cell, 1 the column (or fixed column), 2 the row (or fixed row).
const CellProperties* AlignedStringGrid::lookup(int col, int row, int level) const {
    const bool fixed = isFixed(col, row);
    switch (level) {
    case 0:
        return m_tables.find(GridPlace::cell(col, row));
    case 1:
        return m_tables.find(fixed ? GridPlace::fixedColumn(col) : GridPlace::column(col));
    default:
        return m_tables.find(fixed ? GridPlace::fixedRow(row) : GridPlace::rowAt(row));
    }
}

CellAlign AlignedStringGrid::effectiveAlignment(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->alignment != CellAlign::Default)
            return p->alignment;
    return m_alignment == CellAlign::Default ? CellAlign::Left : m_alignment;
}

WordWrap AlignedStringGrid::effectiveWordWrap(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->wordWrap != WordWrap::Default)
            return p->wordWrap;
    return m_wordWrap == WordWrap::Default ? WordWrap::None : m_wordWrap;
}

bool AlignedStringGrid::effectiveEditable(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level);
            p && p->editable != Editability::NotSet)
            return p->editable == Editability::Yes;
    return m_editable;
}

GridBrush AlignedStringGrid::effectiveBrush(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level); p && p->brush)
            return *p->brush;
    return isFixed(col, row) ? GridBrush{m_fixedColor, 0} : ownBrush();
}

GridFont AlignedStringGrid::effectiveFont(int col, int row) const {
    for (int level = 0; level < 3; ++level)
        if (const CellProperties* p = lookup(col, row, level); p && p->font)
            return *p->font;
    return isFixed(col, row) ? m_fixedFont : m_font;
}

GridColor AlignedStringGrid::effectiveSelectedColor(int col, int row) const {
    for (const GridPlace& place :
         {GridPlace::cell(col, row), GridPlace::column(col), GridPlace::rowAt(row)})
        if (const CellProperties* p = m_tables.find(place); p && p->selectedBrush)
            return p->selectedBrush->color;
    return m_selectedCellColor;
}

GridColor AlignedStringGrid::effectiveSelectedFontColor(int col, int row) const {
    for (const GridPlace& place :
         {GridPlace::cell(col, row), GridPlace::column(col), GridPlace::rowAt(row)})
        if (const CellProperties* p = m_tables.find(place); p && p->selectedFont)
            return p->selectedFont->color;
    return m_selectedFontColor;
}

// ---------------------------------------------------------------------------------------------
// drawing

void AlignedStringGrid::paintCell(QPainter* painter, int col, int row, const QRect& rect,
                                  GridDrawState state) {
    const QPalette& pal = palette();
    const GridFont font = effectiveFont(col, row);
    const GridBrush brush = effectiveBrush(col, row);
    QColor background = gridcolor::toQColor(brush.color, pal);
    QColor foreground = gridcolor::toQColor(font.color, pal);
    const bool focusDrawnSelected =
        m_options & (GridOption::DrawFocusSelected | GridOption::RowSelect);
    if (m_drawSelection && state.testFlag(GridDrawFlag::Selected) &&
        (!state.testFlag(GridDrawFlag::Focused) || focusDrawnSelected)) {
        background = gridcolor::toQColor(effectiveSelectedColor(col, row), pal);
        foreground = gridcolor::toQColor(effectiveSelectedFontColor(col, row), pal);
    }

    painter->save();
    if (m_defaultDrawing) {
        QBrush fill = brush.toQBrush(pal);
        fill.setColor(background);
        if (fill.style() != Qt::SolidPattern && fill.style() != Qt::NoBrush)
            painter->fillRect(rect, gridcolor::toQColor(m_color, pal));
        if (fill.style() != Qt::NoBrush)
            painter->fillRect(rect, fill);
    }
    const QString content = text(col, row);
    if (!content.isEmpty()) {
        const QFont qfont = font.toQFont(this->font());
        painter->setFont(qfont);
        painter->setPen(foreground);
        painter->setClipRect(rect, Qt::IntersectClip);
        const QRect area = rect.adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
        int flags = Qt::AlignTop | Qt::TextDontClip;
        switch (effectiveAlignment(col, row)) {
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
        switch (effectiveWordWrap(col, row)) {
        case WordWrap::Wrap:
            painter->drawText(area, flags | Qt::TextWordWrap, content);
            break;
        case WordWrap::Ellipsis: {
            const QFontMetrics metrics(qfont);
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
    emit drawCell(painter, col, row, rect, state);
}

void AlignedStringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const QRect dirty = event->rect();
    const int width = viewport()->width();
    const int height = viewport()->height();
    const QColor fixedLine = pal.color(QPalette::Shadow);

    using Span = GridAxis::Span;
    const QVector<Span> cols = m_cols.spans(width);
    const QVector<Span> rows = m_rows.spans(height);

    const QRect sel = selection();
    const bool focused = hasFocus() || (m_editor && m_editor->isAncestorOf(focusWidget()));
    for (const Span& r : rows) {
        for (const Span& c : cols) {
            const QRect rect(c.start, r.start, c.size, r.size);
            const QRect outer(c.start, r.start, c.size + c.line, r.size + r.line);
            if (!outer.intersects(dirty))
                continue;
            GridDrawState state;
            const bool fixed = isFixed(c.index, r.index);
            if (fixed)
                state |= GridDrawFlag::Fixed;
            else if (sel.contains(c.index, r.index))
                state |= GridDrawFlag::Selected;
            const bool current = c.index == m_curCol && r.index == m_curRow;
            if (current && focused)
                state |= GridDrawFlag::Focused;
            paintCell(&painter, c.index, r.index, rect, state);
            if (m_defaultDrawing && fixed) { // raised edge of a header cell
                painter.setPen(pal.color(QPalette::Light));
                painter.drawLine(rect.topLeft(), rect.topRight());
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                painter.setPen(pal.color(QPalette::Dark));
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            if (m_defaultDrawing && state.testFlag(GridDrawFlag::Focused) && !isEditing() &&
                !m_options.testFlag(GridOption::RowSelect)) {
                painter.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            if (c.line > 0)
                painter.fillRect(QRect(rect.right() + 1, r.start, c.line, r.size + r.line),
                                 c.index < m_cols.fixedCount() || fixed ? fixedLine : kLineColor);
            if (r.line > 0)
                painter.fillRect(QRect(c.start, rect.bottom() + 1, c.size, r.line),
                                 r.index < m_rows.fixedCount() || fixed ? fixedLine : kLineColor);
        }
    }
    // Space beyond the last column and row shows the grid's colour.
    const QColor empty = gridcolor::toQColor(m_color, pal);
    const int right = cols.isEmpty() ? 0 : cols.last().end();
    const int bottom = rows.isEmpty() ? 0 : rows.last().end();
    if (right < width)
        painter.fillRect(QRect(right, 0, width - right, height), empty);
    if (bottom < height)
        painter.fillRect(QRect(0, bottom, right, height - bottom), empty);
}

// ---------------------------------------------------------------------------------------------
// mouse

void AlignedStringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    int col = -1;
    int row = -1;
    if (!cellAt(pos, &col, &row))
        return;
    const bool fixedCol = col < m_cols.fixedCount();
    const bool fixedRow = row < m_rows.fixedCount();
    if (fixedCol && !fixedRow)
        emit fixedRowClicked(row);
    else if (fixedRow && !fixedCol)
        emit fixedColClicked(col);

    if (fixedCol || fixedRow) {
        // Sizing: near the right (bottom) border of a column (row) in the fixed area.
        const QRect rect = cellRect(col, row);
        if (fixedRow && m_options.testFlag(GridOption::ColSizing)) {
            int sized = -1;
            if (pos.x() >= rect.right() - kSizingSlack)
                sized = col;
            else if (pos.x() <= rect.left() + kSizingSlack && col > 0)
                sized = col - 1;
            if (sized >= 0) {
                m_sizing = true;
                m_sizingColumns = true;
                m_sizingIndex = sized;
                m_sizingOrigin = pos.x() - columnWidth(sized);
            }
        } else if (fixedCol && m_options.testFlag(GridOption::RowSizing)) {
            int sized = -1;
            if (pos.y() >= rect.bottom() - kSizingSlack)
                sized = row;
            else if (pos.y() <= rect.top() + kSizingSlack && row > 0)
                sized = row - 1;
            if (sized >= 0) {
                m_sizing = true;
                m_sizingColumns = false;
                m_sizingIndex = sized;
                m_sizingOrigin = pos.y() - rowHeight(sized);
            }
        }
        return;
    }

    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier) &&
                        m_options.testFlag(GridOption::RangeSelect) &&
                        !m_options.testFlag(GridOption::Editing);
    if (extend) {
        moveAnchor(col, row);
        emit clicked();
        return;
    }
    const bool again = col == m_curCol && row == m_curRow && hasFocus();
    focusCell(col, row, true);
    m_selecting = true;
    if (again && m_options.testFlag(GridOption::Editing) && !isEditing())
        showEditor();
}

void AlignedStringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_sizing) {
        const int size = (m_sizingColumns ? pos.x() : pos.y()) - m_sizingOrigin;
        if (m_sizingColumns)
            setColumnWidth(m_sizingIndex, qMax(0, size));
        else
            setRowHeight(m_sizingIndex, qMax(0, size));
        return;
    }
    int col = -1;
    int row = -1;
    cellAt(pos, &col, &row);
    if (m_hintCol >= 0 && (col != m_hintCol || row != m_hintRow)) {
        QToolTip::hideText();
        m_hintCol = m_hintRow = -1;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton) && col >= m_cols.fixedCount() &&
        row >= m_rows.fixedCount() && m_options.testFlag(GridOption::RangeSelect) &&
        !m_options.testFlag(GridOption::Editing))
        moveAnchor(col, row);
}

void AlignedStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    m_selecting = false;
    m_sizing = false;
    adjustLastColumn();
    event->accept();
}

void AlignedStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    int col = -1;
    int row = -1;
    cellAt(event->position().toPoint(), &col, &row);
    if (col >= 0 && row >= 0) {
        if (col < m_cols.fixedCount() && row >= m_rows.fixedCount())
            emit fixedRowClicked(row);
        else if (row < m_rows.fixedCount() && col >= m_cols.fixedCount())
            emit fixedColClicked(col);
    }
    emit doubleClicked();
    if (m_options.testFlag(GridOption::Editing) && col == m_curCol && row == m_curRow &&
        !isEditing())
        showEditor();
}

void AlignedStringGrid::wheelEvent(QWheelEvent* event) {
    m_wheelRemainder += event->angleDelta().y();
    const QPoint pos = event->position().toPoint();
    while (qAbs(m_wheelRemainder) >= QWheelEvent::DefaultDeltasPerStep) {
        const bool down = m_wheelRemainder < 0;
        m_wheelRemainder +=
            down ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
        bool handled = false;
        if (down)
            emit mouseWheelDown(event->modifiers(), pos, &handled);
        else
            emit mouseWheelUp(event->modifiers(), pos, &handled);
        if (handled)
            continue;
        if (down && m_curRow < rowCount() - 1)
            setCurrentRow(m_curRow + 1);
        else if (!down && m_curRow > m_rows.fixedCount())
            setCurrentRow(m_curRow - 1);
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// keyboard

bool AlignedStringGrid::handleClipboardKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Insert && mods == Qt::ControlModifier)
        copy();
    else if (key == Qt::Key_Insert && mods == Qt::ShiftModifier)
        paste();
    else if (key == Qt::Key_Delete && mods == Qt::ShiftModifier)
        cut();
    else
        return false;
    return true;
}

bool AlignedStringGrid::handleNavigationKey(int key, Qt::KeyboardModifiers modifiers) {
    int col = m_curCol;
    int row = m_curRow;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const int page = qMax(1, visibleRowCount());
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        if (ctrl)
            row = m_rows.fixedCount();
        else
            col = m_cols.fixedCount();
        break;
    case Qt::Key_End:
        if (ctrl)
            row = rowCount() - 1;
        else
            col = columnCount() - 1;
        break;
    default:
        return false;
    }
    col = qBound(m_cols.fixedCount(), col, columnCount() - 1);
    row = qBound(m_rows.fixedCount(), row, rowCount() - 1);
    if (col == m_curCol && row == m_curRow)
        return true;
    if (modifiers.testFlag(Qt::ShiftModifier) && m_options.testFlag(GridOption::RangeSelect) &&
        !m_options.testFlag(GridOption::Editing))
        moveAnchor(col, row);
    else
        focusCell(col, row, true);
    return true;
}

bool AlignedStringGrid::event(QEvent* event) {
    // With Tab navigation on, Tab and Shift+Tab move between cells instead of controls.
    if (event->type() == QEvent::KeyPress && m_options.testFlag(GridOption::Tabs)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !key->modifiers().testFlag(Qt::AltModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void AlignedStringGrid::keyPressEvent(QKeyEvent* event) {
    const bool clipboardKey = handleClipboardKey(event->key(), event->modifiers());
    int key = event->key();
    emit keyDown(&key, event->modifiers());
    event->accept();
    if (key == 0)
        return;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && m_options.testFlag(GridOption::Tabs)) {
        tabNavigate(key == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    if (m_options.testFlag(GridOption::Editing) && key == Qt::Key_F2) {
        showEditor();
        return;
    }
    if (handleNavigationKey(key, event->modifiers()))
        return;
    // The platform's own copy, cut and paste keys (Shift+Delete is one of them on some).
    if (!clipboardKey && event->matches(QKeySequence::Copy))
        copy();
    else if (!clipboardKey && event->matches(QKeySequence::Cut))
        cut();
    else if (!clipboardKey && event->matches(QKeySequence::Paste))
        paste();
    emitKeyPress(event);
}

void AlignedStringGrid::emitKeyPress(QKeyEvent* event) {
    const QString typed = event->text();
    for (QChar ch : typed) {
        if (ch.unicode() == 0x7F || ch == QLatin1Char('\t'))
            continue; // Delete and Tab are no characters here
        if (ch == QLatin1Char('\r') && m_editMultiline)
            continue;
        if (m_options.testFlag(GridOption::Editing)) {
            if (ch == QLatin1Char('\r')) { // Enter opens the editor
                if (showEditor())
                    continue;
            } else if ((ch == QLatin1Char('\b') || ch.unicode() >= 32) && canEditCurrent()) {
                showEditor();
                m_editor->typeCharacter(ch);
                continue;
            }
        }
        QChar key = ch;
        emit keyPress(&key);
    }
}

void AlignedStringGrid::keyReleaseEvent(QKeyEvent* event) {
    int key = event->key();
    emit keyUp(&key, event->modifiers());
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// hints

bool AlignedStringGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_showCellHints)
        return handleToolTip(static_cast<QHelpEvent*>(event));
    return QAbstractScrollArea::viewportEvent(event);
}

bool AlignedStringGrid::handleToolTip(QHelpEvent* event) {
    int col = -1;
    int row = -1;
    if (!cellAt(event->pos(), &col, &row)) {
        QToolTip::hideText();
        return true;
    }
    m_hintCol = col;
    m_hintRow = row;
    const QRect rect = cellRect(col, row);
    QString hintText = m_tables.hint(col, row);
    bool canShow = true;
    emit showHintCell(col, row, &hintText, &canShow, event);
    if (canShow && !hintText.isEmpty())
        QToolTip::showText(
            viewport()->mapToGlobal(QPoint(rect.left(), rect.bottom() + 1 + kHintOffset)), hintText,
            viewport(), rect);
    else
        QToolTip::hideText();
    return true;
}

// ---------------------------------------------------------------------------------------------
// clipboard

QString AlignedStringGrid::selectionText(const QRect& cells) const {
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
            out += QLatin1Char('\t');
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

void AlignedStringGrid::pasteText(const QString& clip, int left, int top, int right, int bottom) {
    left = qMax(0, left);
    top = qMax(0, top);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = clip.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line starts no new line
    for (int k = 0; k < lines.size(); ++k) {
        const int row = top + k;
        if (bottom >= top && row > bottom)
            break;
        if (row >= rowCount() && !growRows(row - rowCount() + 1))
            break;
        QStringList fields = lines.at(k).split(QLatin1Char('\t'));
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        for (int j = 0; j < fields.size(); ++j) {
            const int col = left + j;
            if (right >= left && col > right)
                break;
            if (col >= columnCount() && !growColumns(col - columnCount() + 1))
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
        m_pasteHandler(QGuiApplication::clipboard()->text(), sel);
        return;
    }
    pasteText(QGuiApplication::clipboard()->text(), sel.left(), sel.top(), sel.right(),
              sel.bottom());
}

// ---------------------------------------------------------------------------------------------
// structural operations

bool AlignedStringGrid::insertColumn(int index) {
    index = qBound(m_cols.fixedCount(), index, columnCount());
    if (m_maxCols >= 0 && columnCount() >= m_maxCols)
        return false;
    const bool reopen = isEditing() && m_editor->editCell().x() >= index;
    if (reopen)
        closeEditor();
    if (!m_store->insert(Qt::Horizontal, index))
        return false;
    m_tables.insertColumn(index);
    if (m_curCol >= index && m_curCol + 1 < columnCount())
        ++m_curCol;
    if (m_anchorCol >= index && m_anchorCol + 1 < columnCount())
        ++m_anchorCol;
    if (reopen)
        showEditor();
    repaintAll();
    return true;
}

bool AlignedStringGrid::insertRow(int index) {
    index = qBound(m_rows.fixedCount(), index, rowCount());
    if (m_maxRows >= 0 && rowCount() >= m_maxRows)
        return false;
    const bool reopen = isEditing() && m_editor->editCell().y() >= index;
    if (reopen)
        closeEditor();
    if (!m_store->insert(Qt::Vertical, index))
        return false;
    m_tables.insertRow(index);
    if (m_curRow >= index && m_curRow + 1 < rowCount())
        ++m_curRow;
    if (m_anchorRow >= index && m_anchorRow + 1 < rowCount())
        ++m_anchorRow;
    if (reopen)
        showEditor();
    repaintAll();
    return true;
}

void AlignedStringGrid::exchangeRows(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= rowCount() || b >= rowCount())
        return;
    const bool reopen =
        isEditing() && (m_editor->editCell().y() == a || m_editor->editCell().y() == b);
    if (reopen)
        closeEditor();
    m_tables.exchangeRows(a, b);
    m_rows.exchange(a, b);
    for (int c = 0; c < columnCount(); ++c) {
        const QString first = text(c, a);
        setText(c, a, text(c, b));
        setText(c, b, first);
    }
    if (m_curRow == a)
        m_curRow = b;
    else if (m_curRow == b)
        m_curRow = a;
    if (reopen)
        showEditor();
    repaintAll();
}

void AlignedStringGrid::exchangeColumns(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= columnCount() || b >= columnCount())
        return;
    const bool reopen =
        isEditing() && (m_editor->editCell().x() == a || m_editor->editCell().x() == b);
    if (reopen)
        closeEditor();
    m_tables.exchangeColumns(a, b);
    m_cols.exchange(a, b);
    for (int r = 0; r < rowCount(); ++r) {
        const QString first = text(a, r);
        setText(a, r, text(b, r));
        setText(b, r, first);
    }
    if (m_curCol == a)
        m_curCol = b;
    else if (m_curCol == b)
        m_curCol = a;
    if (reopen)
        showEditor();
    repaintAll();
}

void AlignedStringGrid::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    const bool follows = isEditing() && m_editor->editCell().y() == from;
    if (follows)
        closeEditor();
    m_tables.moveRow(from, to);
    const int step = from < to ? 1 : -1;
    for (int c = 0; c < columnCount(); ++c) {
        const QString moving = text(c, from);
        for (int r = from; r != to; r += step)
            setText(c, r, text(c, r + step));
        setText(c, to, moving);
    }
    m_rows.move(from, to);
    if (m_curRow == from)
        m_curRow = to;
    if (follows)
        showEditor();
    updateScrollBars();
    repaintAll();
}

void AlignedStringGrid::moveColumn(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= columnCount() || to >= columnCount())
        return;
    const bool follows = isEditing() && m_editor->editCell().x() == from;
    if (follows)
        closeEditor();
    m_tables.moveColumn(from, to);
    const int step = from < to ? 1 : -1;
    for (int r = 0; r < rowCount(); ++r) {
        const QString moving = text(from, r);
        for (int c = from; c != to; c += step)
            setText(c, r, text(c + step, r));
        setText(to, r, moving);
    }
    m_cols.move(from, to);
    if (m_curCol == from)
        m_curCol = to;
    if (follows)
        showEditor();
    updateScrollBars();
    repaintAll();
}

namespace {

// Quicksort whose every move is an exchange, so that whatever travels with an exchange
// (properties, hints) stays with its row or column.
void sortRange(int lo, int hi, Relation wanted, const std::function<Relation(int, int)>& compare,
               const std::function<void(int, int)>& exchange) {
    if (lo >= hi)
        return;
    const int p = hi;
    int i = lo;
    int j = hi - 1;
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
    if (i != p)
        exchange(i, p);
    sortRange(lo, i - 1, wanted, compare, exchange);
    sortRange(i + 1, hi, wanted, compare, exchange);
}

Relation compareTexts(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? Relation::Less : c > 0 ? Relation::Greater : Relation::Equal;
}

} // namespace

void AlignedStringGrid::sortRows(int keyCol, int lo, int hi, bool ascending) {
    lo = qMax(0, lo);
    hi = qMin(hi, rowCount() - 1);
    auto compare = [this, keyCol](int x, int y) {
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
        return m_compareRow ? m_compareRow(keyRow, x, y)
                            : compareTexts(text(x, keyRow), text(y, keyRow));
    };
    sortRange(lo, hi, ascending ? Relation::Less : Relation::Greater, compare,
              [this](int a, int b) { exchangeColumns(a, b); });
}

} // namespace rq

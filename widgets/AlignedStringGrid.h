#pragma once

#include "widgets/GridAxis.h"
#include "widgets/GridInput.h"
#include "widgets/GridPropertyTables.h"
#include "widgets/GridTypes.h"
#include "widgets/LocalTextStore.h"
#include "widgets/ModelTextStore.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QHelpEvent;
class QModelIndex;

namespace rq {

class GridInplaceEdit;

// Result of reading a grid description: ok, or the line and message of the first fault.
struct GridDescriptionResult {
    bool ok = true;
    int line = 0;
    QString message;
    explicit operator bool() const { return ok; }
};

// A grid of texts with fixed header rows and columns, a current cell and a rectangular
// selection, whose look is set per cell, column, row, fixed column and fixed row.
//
// Texts come from the grid itself, or from a QAbstractTableModel (display role; written with
// setData in the edit role); with a model, the row and column counts are the model's and the
// grid follows dataChanged and the model's row/column insertions.
//
// Coordinates: cellRect() and mouse positions are in viewport() coordinates. Columns and rows
// scroll by whole cells; fixed rows and columns stay in place.
//
// Notifications are signals raised synchronously (connect them directly); pointer arguments
// are in/out values that the receiver may change: selectCell's `allow` vetoes the change
// before it happens, keyDown's `key` set to 0 swallows the key before the grid's own handling.
class AlignedStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit AlignedStringGrid(QWidget* parent = nullptr);
    ~AlignedStringGrid() override;

    // --- texts and size ---------------------------------------------------------------
    void setModel(QAbstractTableModel* model); // nullptr: the grid's own texts again
    QAbstractTableModel* model() const;

    int columnCount() const;
    int rowCount() const;
    // With a model, the model is asked to insert or remove rows (columns) at its end; a model
    // that refuses leaves the count unchanged.
    void setColumnCount(int count);
    void setRowCount(int count);
    int fixedColumnCount() const { return m_cols.fixedCount(); }
    int fixedRowCount() const { return m_rows.fixedCount(); }
    void setFixedColumnCount(int count);
    void setFixedRowCount(int count);

    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);

    // Growth cap used when a paste or the next-cell step would add rows or columns
    // (-1: no cap). The counts themselves can still be set directly.
    void setMaximumRowCount(int rows) { m_maxRows = rows; }
    int maximumRowCount() const { return m_maxRows; }
    void setMaximumColumnCount(int cols) { m_maxCols = cols; }
    int maximumColumnCount() const { return m_maxCols; }

    // --- geometry ---------------------------------------------------------------------
    int defaultColumnWidth() const { return m_cols.defaultSize(); }
    void setDefaultColumnWidth(int width); // resets every column width
    int defaultRowHeight() const { return m_rows.defaultSize(); }
    void setDefaultRowHeight(int height); // resets every row height
    int columnWidth(int col) const { return m_cols.size(col); }
    void setColumnWidth(int col, int width);
    int rowHeight(int row) const { return m_rows.size(row); }
    void setRowHeight(int row, int height);
    int gridLineWidth() const { return m_lineWidth; }
    void setGridLineWidth(int width);

    int topRow() const { return m_rows.first(); }
    void setTopRow(int row);
    int leftColumn() const { return m_cols.first(); }
    void setLeftColumn(int col);
    int visibleRowCount() const;    // non-fixed rows fully visible from topRow()
    int visibleColumnCount() const; // non-fixed columns fully visible from leftColumn()

    // The two directions of the grid, for reading; the grid changes them.
    const GridAxis& columns() const { return m_cols; }
    const GridAxis& rows() const { return m_rows; }

    // The rectangle of a cell in viewport coordinates; empty when it is scrolled out of view.
    QRect cellRect(int col, int row) const;
    // The cell at a viewport position; false when the position is on no cell.
    bool cellAt(const QPoint& pos, int* col, int* row) const;

    // --- current cell and selection ------------------------------------------------------
    int currentColumn() const { return m_curCol; }
    int currentRow() const { return m_curRow; }
    // Moving the current cell raises selectCell (which may refuse), then clicked().
    void setCurrentColumn(int col);
    void setCurrentRow(int row);
    void setCurrentCell(int col, int row);
    // Selection as columns left..right and rows top..bottom (x = column, y = row).
    QRect selection() const;
    void setSelection(const QRect& cells);

    GridOptions options() const { return m_options; }
    void setOptions(GridOptions options);
    void setOption(GridOption option, bool on = true);
    // Whether Tab stops at a column (all do by default). A column keeps its stop when columns
    // are inserted, exchanged or moved.
    bool columnTabStop(int col) const;
    void setColumnTabStop(int col, bool stop);

    // --- grid-level look ---------------------------------------------------------------
    GridColor color() const { return m_color; }
    void setColor(GridColor color);
    // The grid's own font (texts of non-fixed cells where no table sets one).
    GridFont gridFont() const { return m_font; }
    void setGridFont(const GridFont& font);
    // The font of the fixed area where no table sets one; starts as the application font.
    GridFont fixedFont() const { return m_fixedFont; }
    void setFixedFont(const GridFont& font);
    GridColor fixedColor() const { return m_fixedColor; }
    void setFixedColor(GridColor color);

    CellAlign alignment() const { return m_alignment; }
    void setAlignment(CellAlign alignment);
    WordWrap wordWrap() const { return m_wordWrap; }
    void setWordWrap(WordWrap wrap);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    GridColor selectedCellColor() const { return m_selectedCellColor; }
    void setSelectedCellColor(GridColor color);
    GridColor selectedFontColor() const { return m_selectedFontColor; }
    void setSelectedFontColor(GridColor color);
    bool drawSelection() const { return m_drawSelection; }
    void setDrawSelection(bool on);
    bool defaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on);
    bool showCellHints() const { return m_showCellHints; }
    void setShowCellHints(bool on) { m_showCellHints = on; }
    bool autoAdjustLastColumn() const { return m_autoAdjustLastCol; }
    void setAutoAdjustLastColumn(bool on);
    bool redrawWhileScroll() const { return m_redrawWhileScroll; }
    void setRedrawWhileScroll(bool on);

    // --- property tables ---------------------------------------------------------------
    // The record stored at a place (nullptr if none); read-only.
    const CellProperties* properties(const GridPlace& place) const;
    // Replaces the record at a place and repaints.
    void setProperties(const GridPlace& place, const CellProperties& record);
    // Field setters: each creates the place's record if needed and repaints. Setting a colour
    // or font field where the record has no brush or font yet starts from a copy of the grid's
    // own brush or font.
    void setAlignment(const GridPlace& place, CellAlign alignment);
    void setWordWrap(const GridPlace& place, WordWrap wrap);
    void setEditable(const GridPlace& place, Editability editable);
    void setBrush(const GridPlace& place, const GridBrush& brush);
    void setColor(const GridPlace& place, GridColor color);
    void setFont(const GridPlace& place, const GridFont& font);
    void setSelectedColor(const GridPlace& place, GridColor color);
    void setSelectedFontColor(const GridPlace& place, GridColor color);
    const GridPropertyTables& propertyTables() const { return m_tables; }

    // Effective values of a cell: the cell's record, then the column (fixed column for a fixed
    // cell), then the row (fixed row), then the grid.
    bool isFixed(int col, int row) const { return m_cols.isFixed(col) || m_rows.isFixed(row); }
    CellAlign effectiveAlignment(int col, int row) const;
    WordWrap effectiveWordWrap(int col, int row) const;
    bool effectiveEditable(int col, int row) const;
    GridBrush effectiveBrush(int col, int row) const;
    GridFont effectiveFont(int col, int row) const;
    // The selection colours consult the cell, column and row tables only.
    GridColor effectiveSelectedColor(int col, int row) const;
    GridColor effectiveSelectedFontColor(int col, int row) const;

    // Renders one cell as the grid draws it (background, selection colours, text), then
    // raises drawCell. Used by paintEvent; public so that owners can print or test.
    void paintCell(QPainter* painter, int col, int row, const QRect& rect, GridDrawState state);

    // --- hints ---------------------------------------------------------------------------
    QString hint(int col, int row) const { return m_tables.hint(col, row); }
    void setHint(int col, int row, const QString& text) { m_tables.setHint(col, row, text); }

    // --- clipboard --------------------------------------------------------------------------
    // Tab-separated text of the cells in columns left..right, rows top..bottom: each cell's
    // text followed by a tab, each row ended with CR LF.
    QString selectionText(const QRect& cells) const;
    // Writes tab-separated lines from (left, top); right < left or bottom < top means no limit
    // on that side, and the grid grows (up to its maximum) where the text needs it.
    void pasteText(const QString& text, int left, int top, int right = -1, int bottom = -1);
    // Takes over paste from the clipboard (every paste key): the handler gets the clipboard
    // text and the selected cells, and the grid writes nothing itself. Empty: the grid pastes.
    using PasteHandler = std::function<void(const QString& text, const QRect& selection)>;
    void setPasteHandler(PasteHandler handler) { m_pasteHandler = std::move(handler); }
    // Takes over the emptying half of cut: the selection's text is on the clipboard already,
    // and the handler decides what to empty. Empty: the grid empties the selected cells.
    using CutHandler = std::function<void(const QRect& selection)>;
    void setCutHandler(CutHandler handler) { m_cutHandler = std::move(handler); }

    // --- structural operations (texts, properties and hints move together) ----------------
    bool insertColumn(int index);
    bool insertRow(int index);
    void exchangeColumns(int a, int b);
    void exchangeRows(int a, int b);
    void moveColumn(int from, int to);
    void moveRow(int from, int to);
    // Orders rows lo..hi by the texts of column `keyCol` (or columns lo..hi by row `keyRow`).
    void sortRows(int keyCol, int lo, int hi, bool ascending = true);
    void sortColumns(int keyRow, int lo, int hi, bool ascending = true);
    // Replace the comparison of two rows (by key column) or of two columns (by key row).
    using CompareHandler = std::function<Relation(int keyColRow, int first, int second)>;
    void setCompareColumnHandler(CompareHandler handler) { m_compareCol = std::move(handler); }
    void setCompareRowHandler(CompareHandler handler) { m_compareRow = std::move(handler); }

    // --- in-place editing (active only with GridOption::Editing) ----------------------------
    bool selectEditText() const { return m_selectEditText; }
    void setSelectEditText(bool on) { m_selectEditText = on; }
    bool editMultiline() const { return m_editMultiline; }
    void setEditMultiline(bool on) { m_editMultiline = on; }
    bool autoEditNextCell() const { return m_autoEditNextCell; }
    void setAutoEditNextCell(bool on) { m_autoEditNextCell = on; }
    NextCell nextCellEdit() const { return m_nextCellEdit; }
    void setNextCellEdit(NextCell d) { m_nextCellEdit = d; }
    NextCell nextCellTab() const { return m_nextCellTab; }
    void setNextCellTab(NextCell d) { m_nextCellTab = d; }
    LastCell afterLastCellEdit() const { return m_afterLastCellEdit; }
    void setAfterLastCellEdit(LastCell e) { m_afterLastCellEdit = e; }
    LastCell afterLastCellTab() const { return m_afterLastCellTab; }
    void setAfterLastCellTab(LastCell e) { m_afterLastCellTab = e; }

    bool isEditing() const; // the editor is shown
    GridInplaceEdit* inplaceEditor() const { return m_editor; }
    // Opens the editor on the current cell if editing is on and the cell is editable.
    bool showEditor();
    // Closes the editor; its text is already in the cell.
    void hideEditor();
    // One step from (col,row) in direction d with end rule e; (-1,-1) when there is none.
    // `grew` tells whether the step added a row or column.
    QPoint stepCell(QPoint from, NextCell d, LastCell e, bool* grew = nullptr);

    // --- stored form ---------------------------------------------------------------------
    // Reads a grid description (named properties; see GridDescription.h). Nothing is applied
    // when the text has a fault.
    GridDescriptionResult loadDescription(const QString& text);
    QString saveDescription() const;

public slots:
    void copy();
    void cut();
    void paste();

signals:
    // Before the current cell changes; set *allow to false to keep the old cell.
    void selectCell(int col, int row, bool* allow);
    // After every mouse press on a non-fixed cell and every change of the current cell.
    void clicked();
    void doubleClicked();
    // While the grid has the focus; clipboard keys have been handled, the grid's own
    // navigation has not. Setting *key to 0 stops the grid's own handling.
    void keyDown(int* key, Qt::KeyboardModifiers modifiers);
    // One character typed on the grid (Enter as '\r', Backspace as '\b', Esc as 0x1b);
    // setting it to a null QChar swallows it.
    void keyPress(QChar* key);
    void keyUp(int* key, Qt::KeyboardModifiers modifiers);
    // Before the wheel moves the current row one down (up); *handled = true stops the move.
    void mouseWheelDown(Qt::KeyboardModifiers modifiers, const QPoint& pos, bool* handled);
    void mouseWheelUp(Qt::KeyboardModifiers modifiers, const QPoint& pos, bool* handled);
    // After the grid has drawn a cell; the receiver paints over it.
    void drawCell(QPainter* painter, int col, int row, const QRect& rect, rq::GridDrawState state);
    void colWidthsChanged();
    void rowHeightsChanged();
    void topLeftChanged();

    void fixedRowClicked(int row);
    void fixedColClicked(int col);
    void showHintCell(int col, int row, QString* hint, bool* canShow, const QHelpEvent* info);

    void beforeEdit(int col, int row);
    void validateEdit(int col, int row, bool* result);
    void afterEdit(int col, int row);
    void cancelEdit(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Input acts on the current cell and the selection as the grid's own code does.
    friend class GridInput;

    // texts
    void connectStore(GridTextStore* store);
    void storeTextsChanged(int left, int top, int right, int bottom);
    void storeReshaped();
    GridAxis& axis(Qt::Orientation lines) { return lines == Qt::Horizontal ? m_cols : m_rows; }
    int& current(Qt::Orientation lines) { return lines == Qt::Horizontal ? m_curCol : m_curRow; }
    int& anchor(Qt::Orientation lines) {
        return lines == Qt::Horizontal ? m_anchorCol : m_anchorRow;
    }
    // Adds lines at the end within the maximum; false when they could not all be added.
    bool growLines(Qt::Orientation lines, int count);
    int maximumCount(Qt::Orientation lines) const {
        return lines == Qt::Horizontal ? m_maxCols : m_maxRows;
    }
    void sizesChanged();

    // structure, the same for columns (Qt::Horizontal) and rows
    QString lineText(Qt::Orientation lines, int line, int at) const;
    void setLineText(Qt::Orientation lines, int line, int at, const QString& text);
    bool insertLine(Qt::Orientation lines, int index);
    // The tab stops as long as `columns`, the columns beyond the set ones stopping.
    QVector<bool>& tabStopsFor(int columns);
    void exchangeLines(Qt::Orientation lines, int a, int b);
    void moveLine(Qt::Orientation lines, int from, int to);

    // geometry
    void axisSizesChanged(bool columns);
    void updateLineWidths();
    void updateScrollBars();
    void clampInView(int col, int row);
    void adjustLastColumn();

    // current cell
    void focusCell(int col, int row, bool moveAnchor);
    bool moveCurrent(int col, int row, bool moveAnchor);
    void moveAnchor(int col, int row);
    void invalidateCell(int col, int row);

    // properties
    // The record at a valid place, created if needed (nullptr for negative indexes).
    CellProperties* record(const GridPlace& place);
    const CellProperties* lookup(int col, int row, int level) const;
    GridBrush ownBrush() const { return {m_color, 0}; }
    void repaintAll();

    // editing
    bool canEditCurrent() const;
    void createEditor();
    void openEditor(bool queueLeave);
    void loadEditor();
    void closeEditor();
    void queueEditLeft(int col, int row);
    void handleEditLeft(int col, int row, bool confirmed);
    void handleEditCancelled(int col, int row);
    void autoMoveAfterEdit();
    void editorTextEdited(const QString& text);
    void editorConfirmed();
    void editorCancelled();
    void tabNavigate(bool backwards);
    void applicationFocusChanged(QWidget* old, QWidget* now);
    void restoreEditor();

    LocalTextStore m_localTexts;
    std::unique_ptr<ModelTextStore> m_modelTexts;
    GridTextStore* m_store = &m_localTexts; // the model's texts while there is one
    int m_maxRows = -1;
    int m_maxCols = -1;

    GridAxis m_cols{5, 1, 64};
    GridAxis m_rows{5, 1, 24};
    int m_lineWidth = 1;

    int m_curCol = 1;
    int m_curRow = 1;
    int m_anchorCol = 1;
    int m_anchorRow = 1;
    QVector<bool> m_tabStops;
    GridOptions m_options;

    GridColor m_color = gridcolor::Window;
    GridFont m_font;
    GridFont m_fixedFont;
    GridColor m_fixedColor = gridcolor::ButtonFace;
    CellAlign m_alignment = CellAlign::Left;
    WordWrap m_wordWrap = WordWrap::None;
    bool m_editable = true;
    GridColor m_selectedCellColor = gridcolor::ActiveCaption;
    GridColor m_selectedFontColor = gridcolor::White;
    bool m_drawSelection = true;
    bool m_defaultDrawing = true;
    bool m_showCellHints = true;
    bool m_autoAdjustLastCol = false;
    bool m_redrawWhileScroll = false;

    GridPropertyTables m_tables;
    bool m_hintsStored = false; // hints and cells were read from a description
    bool m_cellsStored = false;

    CompareHandler m_compareCol;
    PasteHandler m_pasteHandler;
    CutHandler m_cutHandler;
    CompareHandler m_compareRow;

    // editing state
    GridInplaceEdit* m_editor = nullptr;
    bool m_selectEditText = true;
    bool m_editMultiline = false;
    bool m_autoEditNextCell = false;
    NextCell m_nextCellEdit = NextCell::RightDown;
    NextCell m_nextCellTab = NextCell::RightDown;
    LastCell m_afterLastCellEdit = LastCell::NewColRow;
    LastCell m_afterLastCellTab = LastCell::First;
    bool m_restoreEditor = false;
    int m_savedSelStart = 0;
    int m_savedSelLength = -1;
    bool m_leaving = false;
    QMetaObject::Connection m_focusConnection;
    bool m_editorWriting = false; // the editor is writing its text into the cell
    GridInput m_input{*this};
};

} // namespace rq

/*
 * Turns mouse, wheel, keyboard and tooltip events into actions on the grid held as m_grid, and
 * raises the grid's own signals along the way. A press in the fixed area emits header clicks and
 * can start sizing a column or row; mouseMove() continues the sizing until mouseRelease(). A press
 * in the scrolling area moves the current cell or, with Shift and range selection, the anchor. Key
 * presses are offered to keyDown handlers, which can swallow them by setting the key to 0. They
 * then pass through Tab navigation, F2, navigation and clipboard keys before each typed character
 * opens the editor or is emitted as keyPress. m_hintCol and m_hintRow remember the hinted cell so
 * that moving off it hides the tooltip.
 */
#include "widgets/GridInput.h"

#include "widgets/AlignedStringGrid.h"
#include "widgets/GridInplaceEdit.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace rq {

namespace {
constexpr int kHintOffset = 6;  // the hint sits this far below the cell
constexpr int kSizingSlack = 3; // pixels around a border where sizing starts
} // namespace

// ---------------------------------------------------------------------------------------------
// mouse

bool GridInput::mousePress(QMouseEvent* event) {
    // Other buttons are not handled, and false tells the caller so.
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint pos = event->position().toPoint();
    int col = -1;
    int row = -1;
    // A press outside every cell is still consumed.
    if (!m_grid.cellAt(pos, &col, &row))
        return true;
    const bool fixedCol = col < m_grid.fixedColumnCount();
    const bool fixedRow = row < m_grid.fixedRowCount();
    // Corner cells, fixed both ways, emit neither click.
    if (fixedCol && !fixedRow)
        emit m_grid.fixedRowClicked(row);
    else if (fixedRow && !fixedCol)
        emit m_grid.fixedColClicked(col);

    if (fixedCol || fixedRow) {
        // Sizing: near the right (bottom) border of a column (row) in the fixed area.
        const QRect rect = m_grid.cellRect(col, row);
        if (fixedRow && m_grid.options().testFlag(GridOption::ColSizing)) {
            int sized = -1;
            // Within kSizingSlack pixels of the right border sizes this column; near the left
            // border sizes the previous one, so either side of a grid line grabs the same column.
            if (pos.x() >= rect.right() - kSizingSlack)
                sized = col;
            else if (pos.x() <= rect.left() + kSizingSlack && col > 0)
                sized = col - 1;
            if (sized >= 0) {
                m_sizing = true;
                m_sizingColumns = true;
                m_sizingIndex = sized;
                // The origin is where the column's left edge would be: pressing at x 120 on a
                // column 80 wide gives 40, and dragging to 150 sets the width to 110.
                m_sizingOrigin = pos.x() - m_grid.columnWidth(sized);
            }
        } else if (fixedCol && m_grid.options().testFlag(GridOption::RowSizing)) {
            int sized = -1;
            if (pos.y() >= rect.bottom() - kSizingSlack)
                sized = row;
            else if (pos.y() <= rect.top() + kSizingSlack && row > 0)
                sized = row - 1;
            if (sized >= 0) {
                m_sizing = true;
                m_sizingColumns = false;
                m_sizingIndex = sized;
                m_sizingOrigin = pos.y() - m_grid.rowHeight(sized);
            }
        }
        // Presses in the fixed area never change the current cell.
        return true;
    }

    // Shift-extending needs range selection on and editing off.
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier) &&
                        m_grid.options().testFlag(GridOption::RangeSelect) &&
                        !m_grid.options().testFlag(GridOption::Editing);
    if (extend) {
        m_grid.moveAnchor(col, row);
        emit m_grid.clicked();
        return true;
    }
    // Computed before focusCell() moves the current cell, so only a second click on the already
    // focused current cell opens the editor.
    const bool again =
        col == m_grid.currentColumn() && row == m_grid.currentRow() && m_grid.hasFocus();
    m_grid.focusCell(col, row, true);
    // Lets mouseMove() extend the selection by dragging until release.
    m_selecting = true;
    if (again && m_grid.options().testFlag(GridOption::Editing) && !m_grid.isEditing())
        m_grid.showEditor();
    return true;
}

void GridInput::mouseMove(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_sizing) {
        // Dragging past the origin gives a negative size, which becomes 0.
        const int size = (m_sizingColumns ? pos.x() : pos.y()) - m_sizingOrigin;
        if (m_sizingColumns)
            m_grid.setColumnWidth(m_sizingIndex, qMax(0, size));
        else
            m_grid.setRowHeight(m_sizingIndex, qMax(0, size));
        return;
    }
    int col = -1;
    int row = -1;
    m_grid.cellAt(pos, &col, &row);
    // Leaving the hinted cell hides its tooltip.
    if (m_hintCol >= 0 && (col != m_hintCol || row != m_hintRow)) {
        QToolTip::hideText();
        m_hintCol = m_hintRow = -1;
    }
    // Dragging extends only over scrolling cells, and only while the left button is held.
    if (m_selecting && (event->buttons() & Qt::LeftButton) && col >= m_grid.fixedColumnCount() &&
        row >= m_grid.fixedRowCount() && m_grid.options().testFlag(GridOption::RangeSelect) &&
        !m_grid.options().testFlag(GridOption::Editing))
        m_grid.moveAnchor(col, row);
}

void GridInput::mouseRelease(QMouseEvent* event) {
    m_selecting = false;
    m_sizing = false;
    // Runs on every release, whether or not anything was sized.
    m_grid.adjustLastColumn();
    event->accept();
}

void GridInput::mouseDoubleClick(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    int col = -1;
    int row = -1;
    m_grid.cellAt(event->position().toPoint(), &col, &row);
    if (col >= 0 && row >= 0) {
        // A double click on a fixed cell emits the header click, as a press does.
        if (col < m_grid.fixedColumnCount() && row >= m_grid.fixedRowCount())
            emit m_grid.fixedRowClicked(row);
        else if (row < m_grid.fixedRowCount() && col >= m_grid.fixedColumnCount())
            emit m_grid.fixedColClicked(col);
    }
    // Emitted even when the double click misses every cell.
    emit m_grid.doubleClicked();
    if (m_grid.options().testFlag(GridOption::Editing) && col == m_grid.currentColumn() &&
        row == m_grid.currentRow() && !m_grid.isEditing())
        m_grid.showEditor();
}

void GridInput::wheel(QWheelEvent* event) {
    // Deltas accumulate, so small steps from high-resolution wheels still scroll once enough has
    // built up: three events of 40 make one 120 step.
    m_wheelRemainder += event->angleDelta().y();
    const QPoint pos = event->position().toPoint();
    while (qAbs(m_wheelRemainder) >= QWheelEvent::DefaultDeltasPerStep) {
        const bool down = m_wheelRemainder < 0;
        // Each step moves the remainder one step toward zero, so a delta of -250 runs two down
        // steps and keeps -10.
        m_wheelRemainder +=
            down ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
        bool handled = false;
        if (down)
            emit m_grid.mouseWheelDown(event->modifiers(), pos, &handled);
        else
            emit m_grid.mouseWheelUp(event->modifiers(), pos, &handled);
        // A handler that sets handled takes the step; otherwise the current row moves by one,
        // staying within the scrolling rows.
        if (handled)
            continue;
        if (down && m_grid.currentRow() < m_grid.rowCount() - 1)
            m_grid.setCurrentRow(m_grid.currentRow() + 1);
        else if (!down && m_grid.currentRow() > m_grid.fixedRowCount())
            m_grid.setCurrentRow(m_grid.currentRow() - 1);
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// keyboard

bool GridInput::clipboardKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Insert && mods == Qt::ControlModifier)
        m_grid.copy();
    else if (key == Qt::Key_Insert && mods == Qt::ShiftModifier)
        m_grid.paste();
    else if (key == Qt::Key_Delete && mods == Qt::ShiftModifier)
        m_grid.cut();
    else
        return false;
    return true;
}

bool GridInput::navigationKey(int key, Qt::KeyboardModifiers modifiers) {
    int col = m_grid.currentColumn();
    int row = m_grid.currentRow();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // A page is the number of visible rows, at least 1.
    const int page = qMax(1, m_grid.visibleRowCount());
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
        // With Ctrl, Home and End go to the first scrolling row and the last row; without it, to
        // the first scrolling column and the last column.
        if (ctrl)
            row = m_grid.fixedRowCount();
        else
            col = m_grid.fixedColumnCount();
        break;
    case Qt::Key_End:
        if (ctrl)
            row = m_grid.rowCount() - 1;
        else
            col = m_grid.columnCount() - 1;
        break;
    default:
        return false;
    }
    // Clamping keeps the target in the scrolling cells, so Up on the first scrolling row stays
    // put.
    col = qBound(m_grid.fixedColumnCount(), col, m_grid.columnCount() - 1);
    row = qBound(m_grid.fixedRowCount(), row, m_grid.rowCount() - 1);
    // A key that moves nothing still counts as handled.
    if (col == m_grid.currentColumn() && row == m_grid.currentRow())
        return true;
    // Shift extends the selection on the same terms as a Shift-click.
    if (modifiers.testFlag(Qt::ShiftModifier) &&
        m_grid.options().testFlag(GridOption::RangeSelect) &&
        !m_grid.options().testFlag(GridOption::Editing))
        m_grid.moveAnchor(col, row);
    else
        m_grid.focusCell(col, row, true);
    return true;
}

bool GridInput::takesTabKey(const QEvent* event) const {
    // With Tab navigation on, Tab and Shift+Tab move between cells instead of controls.
    if (event->type() != QEvent::KeyPress || !m_grid.options().testFlag(GridOption::Tabs))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Alt+Tab is left to the window.
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !key->modifiers().testFlag(Qt::AltModifier);
}

void GridInput::keyPress(QKeyEvent* event) {
    // Ctrl+Insert, Shift+Insert and Shift+Delete act before keyDown handlers see the key; the
    // result keeps the platform shortcuts below from repeating the action.
    const bool clipboardDone = clipboardKey(event->key(), event->modifiers());
    int key = event->key();
    // Handlers can change the key, or set it to 0 to swallow it.
    emit m_grid.keyDown(&key, event->modifiers());
    event->accept();
    if (key == 0)
        return;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        m_grid.options().testFlag(GridOption::Tabs)) {
        m_grid.tabNavigate(key == Qt::Key_Backtab ||
                           event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    if (m_grid.options().testFlag(GridOption::Editing) && key == Qt::Key_F2) {
        m_grid.showEditor();
        return;
    }
    // A handled navigation key ends here, so arrows emit no keyPress.
    if (navigationKey(key, event->modifiers()))
        return;
    // The platform's own copy, cut and paste keys (Shift+Delete is one of them on some).
    if (!clipboardDone && event->matches(QKeySequence::Copy))
        m_grid.copy();
    else if (!clipboardDone && event->matches(QKeySequence::Cut))
        m_grid.cut();
    else if (!clipboardDone && event->matches(QKeySequence::Paste))
        m_grid.paste();
    // Each key not handled above reaches emitKeyPress(), which works on its text; keys with no
    // text emit nothing.
    emitKeyPress(event);
}

void GridInput::emitKeyPress(QKeyEvent* event) {
    const QString typed = event->text();
    for (QChar ch : typed) {
        if (ch.unicode() == 0x7F || ch == QLatin1Char('\t'))
            continue; // Delete and Tab are no characters here
        // In multi-line editing, Enter is dropped here.
        if (ch == QLatin1Char('\r') && m_grid.editMultiline())
            continue;
        if (m_grid.options().testFlag(GridOption::Editing)) {
            if (ch == QLatin1Char('\r')) { // Enter opens the editor
                // If the editor opens, Enter is used up; otherwise it falls through to keyPress.
                if (m_grid.showEditor())
                    continue;
            } else if ((ch == QLatin1Char('\b') || ch.unicode() >= 32) && m_grid.canEditCurrent()) {
                // A printable character or Backspace opens the editor and is typed into it, so
                // typing on a cell starts editing with that character.
                m_grid.showEditor();
                m_grid.inplaceEditor()->typeCharacter(ch);
                continue;
            }
        }
        // Handlers receive a pointer to a copy of the character.
        QChar key = ch;
        emit m_grid.keyPress(&key);
    }
}

void GridInput::keyRelease(QKeyEvent* event) {
    int key = event->key();
    emit m_grid.keyUp(&key, event->modifiers());
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// hints

bool GridInput::toolTip(QHelpEvent* event) {
    int col = -1;
    int row = -1;
    // Outside every cell, any tooltip is hidden and the event still counts as handled.
    if (!m_grid.cellAt(event->pos(), &col, &row)) {
        QToolTip::hideText();
        return true;
    }
    m_hintCol = col;
    m_hintRow = row;
    const QRect rect = m_grid.cellRect(col, row);
    QString hintText = m_grid.hint(col, row);
    bool canShow = true;
    // Handlers can replace the hint text or veto it through canShow.
    emit m_grid.showHintCell(col, row, &hintText, &canShow, event);
    // The tooltip appears kHintOffset pixels below the cell's bottom edge, and passing the cell's
    // rect keeps it up only while the pointer stays inside.
    if (canShow && !hintText.isEmpty())
        QToolTip::showText(
            m_grid.viewport()->mapToGlobal(QPoint(rect.left(), rect.bottom() + 1 + kHintOffset)),
            hintText, m_grid.viewport(), rect);
    else
        QToolTip::hideText();
    return true;
}

} // namespace rq

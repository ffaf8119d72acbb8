// In-place editing and next-cell stepping of the aligned string grid.

#include "widgets/AlignedStringGrid.h"

#include "widgets/GridInplaceEdit.h"

#include <QApplication>
#include <QTimer>

namespace rq {

// True only while an editor widget exists and is currently shown; a created but closed editor
// counts as not editing.
bool AlignedStringGrid::isEditing() const {
    return m_editor && m_editor->isOpen();
}

// Editing needs the Editing option, no whole-row selection, a non-fixed current cell, and a cell
// whose editability resolves to yes through the cell, column and row tables.
bool AlignedStringGrid::canEditCurrent() const {
    return m_options.testFlag(GridOption::Editing) && !m_options.testFlag(GridOption::RowSelect) &&
           !isFixed(m_curCol, m_curRow) && effectiveEditable(m_curCol, m_curRow);
}

// When the current cell cannot be edited, any open editor is closed and false is returned.
// Otherwise the editor opens with queueLeave set, so leaving a previously edited cell is still
// reported.
bool AlignedStringGrid::showEditor() {
    if (!canEditCurrent()) {
        closeEditor();
        return false;
    }
    openEditor(true);
    return true;
}

void AlignedStringGrid::hideEditor() {
    closeEditor();
}

void AlignedStringGrid::openEditor(bool queueLeave) {
    if (!m_editor)
        createEditor();
    const QPoint cell(m_curCol, m_curRow);
    // The editor still belongs to another cell: that cell's leave is validated later on the event
    // loop, and the started flag is cleared so the new cell begins a fresh edit.
    if (queueLeave && m_editor->hasEditCell() && m_editor->editCell() != cell) {
        queueEditLeft(m_editor->editCell().x(), m_editor->editCell().y());
        m_editor->setStarted(false);
    }
    // beforeEdit and the capture of the starting text happen once per edit, not on every reopen;
    // editorCancelled later restores that starting text.
    const bool starting = !m_editor->isStarted();
    if (starting) {
        m_editor->setStarted(true);
        emit beforeEdit(cell.x(), cell.y());
        m_editor->setStartingText(text(cell.x(), cell.y()));
    }
    loadEditor();
    // Selecting the whole text or placing the caret at the end applies only when an edit starts,
    // so reopening an edit already under way keeps the user's caret.
    if (starting) {
        if (m_selectEditText)
            m_editor->setSelection(0, -1);
        else
            m_editor->moveCaretToEnd();
    }
    // Focus is read before the editor opens, so the input takes focus only when the grid or the
    // editor already held it.
    const bool focused = hasFocus() || m_editor->isAncestorOf(QApplication::focusWidget());
    m_editor->open(cellRect(cell.x(), cell.y()));
    if (focused)
        m_editor->input()->setFocus();
    viewport()->update();
}

void AlignedStringGrid::createEditor() {
    // The editor is a child of the viewport, and its text, confirm, cancel, tab and navigation-key
    // signals are all routed back into the grid.
    m_editor = new GridInplaceEdit(viewport());
    connect(m_editor, &GridInplaceEdit::textEdited, this, &AlignedStringGrid::editorTextEdited);
    connect(m_editor, &GridInplaceEdit::confirmed, this, &AlignedStringGrid::editorConfirmed);
    connect(m_editor, &GridInplaceEdit::cancelled, this, &AlignedStringGrid::editorCancelled);
    connect(m_editor, &GridInplaceEdit::tabbed, this, &AlignedStringGrid::tabNavigate);
    connect(m_editor, &GridInplaceEdit::navigationKey, this,
            [this](int key, Qt::KeyboardModifiers modifiers) {
                m_input.navigationKey(key, modifiers);
            });
}

void AlignedStringGrid::loadEditor() {
    if (!m_editor)
        return;
    const int col = m_curCol;
    const int row = m_curRow;
    m_editor->setMultiline(m_editMultiline);
    m_editor->setTabNavigation(m_options.testFlag(GridOption::Tabs));
    // Text is replaced only for a different cell or a differing text, so an unchanged edit keeps
    // the editor's own caret and selection.
    if (m_editor->editCell() != QPoint(col, row) || m_editor->text() != text(col, row))
        m_editor->setText(text(col, row));
    m_editor->setEditCell(QPoint(col, row));
    m_editor->setCellAlignment(effectiveAlignment(col, row));
    const QPalette& pal = palette();
    const GridFont font = effectiveFont(col, row);
    // Font colour and background colour are resolved against the widget palette from the cell's
    // effective font and brush.
    m_editor->setLook(font.toQFont(this->font()), gridcolor::toQColor(font.color, pal),
                      gridcolor::toQColor(effectiveBrush(col, row).color, pal));
    m_editor->placeOver(cellRect(col, row));
}

void AlignedStringGrid::closeEditor() {
    if (!m_editor || !m_editor->isOpen())
        return;
    // Focus inside the editor moves back to the grid, except while m_leaving is set because focus
    // is already going to another widget.
    const bool hadFocus = m_editor->isAncestorOf(QApplication::focusWidget());
    if (hadFocus && !m_leaving)
        setFocus(Qt::OtherFocusReason);
    m_editor->close();
    viewport()->update();
}

void AlignedStringGrid::queueEditLeft(int col, int row) {
    // The zero-delay timer runs the validation after the current event finishes; confirmed is
    // false, so this leave never triggers the automatic move.
    QTimer::singleShot(0, this, [this, col, row] { handleEditLeft(col, row, false); });
}

void AlignedStringGrid::handleEditLeft(int col, int row, bool confirmed) {
    // Clearing started first means the next openEditor begins a new edit unless validation
    // refuses. Negative coordinates, such as the (-1, -1) set by autoMoveAfterEdit, skip
    // validation entirely.
    if (m_editor)
        m_editor->setStarted(false);
    if (col < 0 || row < 0)
        return;
    bool result = true;
    // Handlers of validateEdit may set result to false to refuse the leave; it stays true when no
    // handler changes it.
    emit validateEdit(col, row, &result);
    if (!result) {
        // Back to the refused cell, with the editor open and the edit still under way.
        if (col != m_curCol || row != m_curRow) {
            if (isEditing())
                closeEditor();
            focusCell(col, row, true);
        }
        if (!m_editor)
            return;
        m_editor->setStarted(true);
        openEditor(false);
        return;
    }
    // Only a leave that came from confirming, with automatic moving enabled, steps on to the next
    // cell.
    emit afterEdit(col, row);
    if (confirmed && m_autoEditNextCell)
        autoMoveAfterEdit();
}

void AlignedStringGrid::handleEditCancelled(int col, int row) {
    // The cancel signal is emitted only for a real cell, after the started flag is cleared.
    if (m_editor)
        m_editor->setStarted(false);
    if (col >= 0 && row >= 0)
        emit cancelEdit(col, row);
}

void AlignedStringGrid::editorTextEdited(const QString& value) {
    if (!m_editor || !m_editor->hasEditCell())
        return;
    // m_editorWriting is raised only for the duration of setText, marking that the write comes
    // from the editor.
    m_editorWriting = true;
    setText(m_editor->editCell().x(), m_editor->editCell().y(), value);
    m_editorWriting = false;
}

void AlignedStringGrid::editorConfirmed() {
    // The cell is captured before closeEditor. Validation with confirmed set runs after the event
    // loop returns, so the editor is already closed when handlers run.
    const QPoint at = m_editor->editCell();
    closeEditor();
    QTimer::singleShot(0, this, [this, at] { handleEditLeft(at.x(), at.y(), true); });
}

void AlignedStringGrid::editorCancelled() {
    // The starting text goes back into both the editor and the cell, through editorTextEdited, so
    // the cell shows its text from before the edit.
    const QPoint at = m_editor->editCell();
    const QString start = m_editor->startingText();
    m_editor->setText(start);
    editorTextEdited(start);
    closeEditor();
    QTimer::singleShot(0, this, [this, at] { handleEditCancelled(at.x(), at.y()); });
}

// Steps in the edit direction until an editable cell, a newly added line, the starting cell or the
// end is reached. A new line is taken even when it is not editable.
void AlignedStringGrid::autoMoveAfterEdit() {
    const QPoint start(m_curCol, m_curRow);
    QPoint p = start;
    bool grew = false;
    for (;;) {
        p = stepCell(p, m_nextCellEdit, m_afterLastCellEdit, &grew);
        if (p.x() < 0 || p.y() < 0 || grew || p == start || effectiveEditable(p.x(), p.y()))
            break;
    }
    if (p.x() < 0 || p.y() < 0)
        return;
    // Clearing the edit cell keeps showEditor from queueing a second leave for the cell just
    // validated.
    if (m_editor)
        m_editor->setEditCell(QPoint(-1, -1));
    setCurrentCell(p.x(), p.y());
    // If the walk came back to the start, the same cell is reopened; showEditor refuses when that
    // cell is not editable.
    showEditor();
}

namespace {
// Gives the opposite direction on both axes, for backwards tabbing; for example RightDown becomes
// LeftUp. A value outside the listed cases is returned unchanged.
NextCell reversed(NextCell d) {
    switch (d) {
    case NextCell::RightDown:
        return NextCell::LeftUp;
    case NextCell::LeftUp:
        return NextCell::RightDown;
    case NextCell::DownRight:
        return NextCell::UpLeft;
    case NextCell::UpLeft:
        return NextCell::DownRight;
    case NextCell::LeftDown:
        return NextCell::RightUp;
    case NextCell::RightUp:
        return NextCell::LeftDown;
    case NextCell::DownLeft:
        return NextCell::UpRight;
    case NextCell::UpRight:
        return NextCell::DownLeft;
    }
    return d;
}
} // namespace

void AlignedStringGrid::tabNavigate(bool backwards) {
    const NextCell d = backwards ? reversed(m_nextCellTab) : m_nextCellTab;
    const QPoint start(m_curCol, m_curRow);
    QPoint p = start;
    for (;;) {
        // Columns that are not tab stops are skipped. Reaching the end keeps the current cell;
        // with LastCell::Exit, stepCell has already passed focus on.
        p = stepCell(p, d, m_afterLastCellTab);
        if (p.x() < 0 || p.y() < 0) {
            p = start;
            break;
        }
        if (p == start || columnTabStop(p.x()))
            break;
    }
    if (p != start)
        focusCell(p.x(), p.y(), true);
}

// Walks only non-fixed cells. The first word of the direction is the axis that moves each step,
// and the second is the axis that moves on wrapping. Example for RightDown with 5 columns, 1
// fixed, from (4, 2): c becomes 5, which is past 4, so c becomes 1 and r becomes 3.
QPoint AlignedStringGrid::stepCell(QPoint from, NextCell d, LastCell e, bool* grew) {
    if (grew)
        *grew = false;
    const int firstCol = m_cols.fixedCount();
    const int firstRow = m_rows.fixedCount();
    const int lastCol = columnCount() - 1;
    const int lastRow = rowCount() - 1;
    int c = from.x();
    int r = from.y();
    bool end = false;
    switch (d) {
    case NextCell::RightDown:
        if (++c > lastCol) {
            c = firstCol;
            end = ++r > lastRow;
        }
        break;
    case NextCell::DownRight:
        if (++r > lastRow) {
            r = firstRow;
            end = ++c > lastCol;
        }
        break;
    case NextCell::LeftDown:
        if (--c < firstCol) {
            c = lastCol;
            end = ++r > lastRow;
        }
        break;
    case NextCell::DownLeft:
        if (++r > lastRow) {
            r = firstRow;
            end = --c < firstCol;
        }
        break;
    case NextCell::LeftUp:
        if (--c < firstCol) {
            c = lastCol;
            end = --r < firstRow;
        }
        break;
    case NextCell::UpLeft:
        if (--r < firstRow) {
            r = lastRow;
            end = --c < firstCol;
        }
        break;
    case NextCell::RightUp:
        if (++c > lastCol) {
            c = firstCol;
            end = --r < firstRow;
        }
        break;
    case NextCell::UpRight:
        if (--r < firstRow) {
            r = lastRow;
            end = ++c > lastCol;
        }
        break;
    }
    // Without passing the last line the stepped cell is returned as is; otherwise LastCell decides
    // what follows.
    if (!end)
        return {c, r};

    const QPoint none(-1, -1);
    switch (e) {
    case LastCell::Stop:
        return none;
    case LastCell::Exit:
        focusNextChild();
        return none;
    // First wraps to the corner where a walk in this direction begins; RightDown, for instance,
    // restarts at the first non-fixed column and row.
    case LastCell::First:
        switch (d) {
        case NextCell::RightDown:
        case NextCell::DownRight:
            return {firstCol, firstRow};
        case NextCell::LeftDown:
        case NextCell::DownLeft:
            return {lastCol, firstRow};
        case NextCell::LeftUp:
        case NextCell::UpLeft:
            return {lastCol, lastRow};
        case NextCell::RightUp:
        case NextCell::UpRight:
            return {firstCol, lastRow};
        }
        return none;
    case LastCell::NewColRow:
        break;
    }
    // The grid grows by one line, where the direction leads.
    const bool byRow = d == NextCell::RightDown || d == NextCell::LeftDown ||
                       d == NextCell::LeftUp || d == NextCell::RightUp;
    // Directions whose wrapping axis runs up or left grow at the first non-fixed line; the others
    // append after the last line.
    const bool atStart = d == NextCell::DownLeft || d == NextCell::LeftUp ||
                         d == NextCell::UpLeft || d == NextCell::RightUp;
    const bool added = byRow ? insertRow(atStart ? firstRow : rowCount())
                             : insertColumn(atStart ? firstCol : columnCount());
    // A refused insertion ends the walk like Stop, with grew left false.
    if (!added)
        return none;
    if (grew)
        *grew = true;
    // The returned cell is where the walk enters the new line. For RightDown that is the first
    // non-fixed column of the new last row; for LeftUp it is the last column of the row inserted
    // at firstRow.
    const int newLastCol = columnCount() - 1;
    const int newLastRow = rowCount() - 1;
    switch (d) {
    case NextCell::RightDown:
        return {firstCol, newLastRow};
    case NextCell::DownRight:
        return {newLastCol, firstRow};
    case NextCell::LeftDown:
        return {newLastCol, newLastRow};
    case NextCell::DownLeft:
        return {firstCol, firstRow};
    case NextCell::LeftUp:
        return {newLastCol, firstRow};
    case NextCell::UpLeft:
        return {firstCol, newLastRow};
    case NextCell::RightUp:
        return {firstCol, firstRow};
    case NextCell::UpRight:
        return {newLastCol, newLastRow};
    }
    return none;
}

void AlignedStringGrid::applicationFocusChanged(QWidget* old, QWidget* now) {
    auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    // Focus moved from inside the grid to a widget outside it. The selection is saved, and the
    // editor closes without pulling focus back, because m_leaving is set. The leave is then
    // validated at once.
    if (inside(old) && now && !inside(now)) {
        if (!isEditing())
            return;
        m_restoreEditor = true;
        m_savedSelStart = m_editor->selectionStart();
        m_savedSelLength = m_editor->selectionLength();
        const QPoint at = m_editor->editCell();
        m_leaving = true;
        closeEditor();
        m_leaving = false;
        handleEditLeft(at.x(), at.y(), false);
        // A refusal reopened the editor. Focus is handed back on the next event-loop pass, after
        // the current focus change has finished.
        if (isEditing()) // refused: the focus comes back to the open editor
            QTimer::singleShot(0, this, [this] {
                if (isEditing())
                    m_editor->input()->setFocus(Qt::OtherFocusReason);
            });
    } else if (!inside(old) && inside(now)) {
        // Focus came back from outside. The editor reopens later, and only if a restore is pending
        // and the AlwaysShowEditor option is set.
        if (m_restoreEditor && m_options.testFlag(GridOption::AlwaysShowEditor))
            QTimer::singleShot(0, this, [this] { restoreEditor(); });
    }
}

void AlignedStringGrid::restoreEditor() {
    // The flag is cleared first. The saved selection is applied only if the editor actually
    // opened.
    m_restoreEditor = false;
    if (showEditor())
        m_editor->setSelection(m_savedSelStart, m_savedSelLength);
}

void AlignedStringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The viewport is repainted so drawing that depends on focus follows the change.
    viewport()->update();
}

void AlignedStringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace rq

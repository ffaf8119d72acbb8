/*
 * Mediates between the channel tables of ConfigDocument and a ChannelEditorView that holds the
 * grid and three inline editors, for frequency, tone and alias. Grid and editor events arrive here
 * as calls; m_edit is the cell they act on, and m_toneEditRow the row the tone list was opened
 * for. Typing in a channel cell is held as one pending entry, m_typed, with the text it replaced.
 * sendallcell commits it by normalising frequencies and filling or clearing the channel, and runs
 * before the selection moves or a command reads the document. Escape restores the replaced text
 * while the entry is escapable.
 */
#include "ui/ChannelEditing.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/KeyFilters.h"
#include "document/ToneList.h"

#include <Qt>

namespace rq {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// The editors that hideEditors and trackEditors go over.
constexpr InlineEditor kEditors[] = {InlineEditor::Frequency, InlineEditor::Tone,
                                     InlineEditor::Alias};
// Editors sit this far inside the cell they serve.
constexpr int kEditorDx = 3;
// trackEditors compares an editor's top with the cell's top plus kEditorDy to tell whether it
// still sits over the edit cell.
constexpr int kEditorDy = 2;

// A click on a two-state cell: the cell becomes `then` when it holds `when`, else `otherwise`.
struct Toggle {
    // The members point into TextSlots, so the words follow the current language: a Power cell
    // holding TextHigh becomes TextLow, and any other text, empty included, becomes TextHigh.
    int column;
    QString TextSlots::*when;
    QString TextSlots::*then;
    QString TextSlots::*otherwise;
};
constexpr Toggle kToggles[] = {
    {Ch::Power, &TextSlots::TextHigh, &TextSlots::TextLow, &TextSlots::TextHigh},
    {Ch::Bandwidth, &TextSlots::TextWide, &TextSlots::TextNarrow, &TextSlots::TextWide},
    {Ch::ScanAdd, &TextSlots::TextOff, &TextSlots::TextOn, &TextSlots::TextOff},
    {Ch::Dtmf, &TextSlots::TextOff, &TextSlots::TextOn, &TextSlots::TextOff},
    {Ch::PttId, &TextSlots::TextOff, &TextSlots::TextOn, &TextSlots::TextOff},
};

// Row 0 is the grid's header; channels are rows 1 to kChannelCount.
bool isChannelRow(int row) {
    return row >= 1 && row <= kChannelCount;
}

} // namespace

ChannelEditing::ChannelEditing(ConfigDocument& doc, ChannelEditorView& view, QObject* parent)
    : QObject(parent), m_doc(doc), m_view(view) {}

// Normalises through the document-level sendcell and raises any error as a localised notice.
bool ChannelEditing::sendcell(Cell cell) {
    const NormalisedFrequency r = rq::sendcell(m_doc, cell);
    if (!r.result.ok())
        emit noticeRaised(m_doc.word(r.result.error()));
    return r.result.ok();
}

bool ChannelEditing::sendallcell() {
    const Cell cell = m_typed.cell;
    // No pending entry, or one on the header, leaves nothing to commit.
    if (!isChannelRow(cell.row))
        return true;
    Ch& ch = m_doc.channels();
    const bool frequency = Ch::isFrequency(cell.column);
    const QString typed = ch.text(cell);
    // A receive frequency typed on a row with no receive tone is a new channel, so once normalised
    // it gets FillNewChannel. Any other typed frequency is only normalised. A change that leaves
    // the receive frequency empty, as after Delete, clears the whole channel.
    if (cell.column == Ch::RxFreq && !typed.isEmpty() && ch.text(cell.row, Ch::RxTone).isEmpty()) {
        if (!sendcell(cell))
            return false;
        m_doc.FillNewChannel(cell.row);
    } else if (frequency && !typed.isEmpty()) {
        if (!sendcell(cell))
            return false;
    } else if (ch.text(cell.row, Ch::RxFreq).isEmpty()) {
        m_doc.ClearChannel(cell.row);
    }
    m_typed = {};
    // Reported only after the commit, comparing what was typed with what the cell now holds.
    if (frequency && !typed.isEmpty())
        reportCorrection(typed, ch.text(cell));
    return true;
}

void ChannelEditing::reportCorrection(const QString& typed, const QString& stored) {
    const Message note = correctionNote(m_doc, typed, stored);
    // A null note means the stored text needs no remark.
    if (!note.isNull())
        emit statusReported(m_doc.word(note));
}

void ChannelEditing::noteChange(Cell cell, bool escapable) {
    if (m_typed.cell == cell) {
        // Escape takes back typing, not a Delete that emptied the whole row meanwhile.
        m_typed.escapable = m_typed.escapable && escapable;
        return;
    }
    // A change in another cell was left uncommitted by a path that moved no selection.
    if (m_typed.cell.row > 0)
        sendallcell();
    // The text from before the first change is kept, so Escape returns to it however many keys
    // follow.
    m_typed = {cell, m_doc.channels().text(cell), escapable};
}

void ChannelEditing::typeIntoCell(Cell cell, const QString& text) {
    if (!isChannelRow(cell.row))
        return;
    // noteChange runs before the write; otherwise it would record the typed text as the one to
    // restore.
    noteChange(cell, true);
    m_doc.channels().setText(cell, text);
}

bool ChannelEditing::cancelTyping() {
    // Only an escapable entry on a channel row is undone; a Delete marks its entry as not
    // escapable.
    if (!m_typed.escapable || !isChannelRow(m_typed.cell.row))
        return false;
    const TypedEntry entry = m_typed;
    // Cleared before the restore, so the restored text is not itself pending.
    m_typed = {};
    m_doc.channels().setText(entry.cell, entry.before);
    if (entry.cell == m_edit && m_view.isEditorVisible(InlineEditor::Frequency))
        m_view.setEditorText(InlineEditor::Frequency, entry.before);
    return true;
}

void ChannelEditing::forgetTyping() {
    m_typed = {};
}

bool ChannelEditing::selectCell() {
    return sendallcell();
}

void ChannelEditing::showEditorOver(InlineEditor editor, Cell cell) {
    const QRect rect = m_view.cellRect(cell);
    // An empty rect, as for a cell out of view, shows no editor.
    if (rect.isEmpty())
        return;
    m_view.showEditor(editor, rect.topLeft() + QPoint(kEditorDx, kEditorDy));
}

void ChannelEditing::hideEditors() {
    for (InlineEditor e : kEditors)
        m_view.hideEditor(e);
}

void ChannelEditing::toggleCell(Cell cell) {
    const TextSlots& t = m_doc.texts();
    for (const Toggle& toggle : kToggles) {
        if (toggle.column != cell.column)
            continue;
        Ch& ch = m_doc.channels();
        // Only the toggle whose column matches the cell applies.
        const bool match = ch.text(cell) == t.*(toggle.when);
        ch.setText(cell, match ? t.*(toggle.then) : t.*(toggle.otherwise));
    }
}

void ChannelEditing::click() {
    // All editors go first, so only the one for the new cell shows.
    hideEditors();
    m_edit = m_view.gridCell();
    emit channelSelected(m_edit.row);

    const Ch& ch = m_doc.channels();
    const bool exists = m_doc.ChannelExists(m_edit.row);
    const QString text = ch.text(m_edit);
    switch (m_edit.column) {
    // The receive frequency opens on any row, so a new channel can be typed; the other columns
    // open only on an existing channel.
    case Ch::RxFreq:
        m_view.setEditorText(InlineEditor::Frequency, text);
        showEditorOver(InlineEditor::Frequency, m_edit);
        break;
    case Ch::TxFreq:
        if (exists) {
            m_view.setEditorText(InlineEditor::Frequency, text);
            showEditorOver(InlineEditor::Frequency, m_edit);
        }
        break;
    case Ch::RxTone:
    case Ch::TxTone:
        if (exists) {
            // A text that is no entry leaves nothing selected, so that leaving the list cannot
            // put another tone into the cell.
            m_view.setToneIndex(ToneList::indexOf(text, m_doc.texts().TextOff));
            showEditorOver(InlineEditor::Tone, m_edit);
            // Kept apart from m_edit, so a pick or a leave writes to the row the list was opened
            // for.
            m_toneEditRow = m_edit.row;
        }
        break;
    case Ch::Power:
    case Ch::Bandwidth:
    case Ch::ScanAdd:
    case Ch::Dtmf:
    case Ch::PttId:
        if (exists) {
            // Arrow keys, the wheel and selectGridCell set this flag, so a click that only follows
            // such a move does not flip the cell.
            if (m_skipNextToggle)
                m_skipNextToggle = false;
            else
                toggleCell(m_edit);
        }
        break;
    case Ch::Alias:
        if (exists) {
            m_view.setEditorText(InlineEditor::Alias, text);
            showEditorOver(InlineEditor::Alias, m_edit);
        }
        break;
    default:
        break;
    }
    // Reset whatever the column, so the flag covers one click only.
    m_skipNextToggle = false;
}

void ChannelEditing::doubleClick() {
    const Cell cell = m_view.gridCell();
    if (cell.column == Ch::More)
        emit singleChannelPageRequested(cell.row);
}

void ChannelEditing::keyDown(int key) {
    Ch& ch = m_doc.channels();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_skipNextToggle = true;
        return;
    case Qt::Key_Escape:
        if (!cancelTyping())
            return;
        break;
    case Qt::Key_Delete:
        if (!isChannelRow(m_edit.row))
            return;
        // Recorded as a change of the receive frequency that Escape cannot undo; the commit then
        // finds the frequency empty and clears the channel through ClearChannel.
        noteChange({m_edit.row, Ch::RxFreq}, false);
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            ch.setText(m_edit.row, c, QString());
        break;
    case Qt::Key_Backspace:
        // Only a frequency cell holding exactly nine characters, such as "438.50000", is emptied;
        // any other length leaves it.
        if (!editsFrequency() || ch.text(m_edit).size() != 9)
            return;
        noteChange(m_edit, true);
        ch.setText(m_edit, QString());
        break;
    default:
        return;
    }
    // An editor over the emptied cell shows what the cell now holds.
    if (editsFrequency() && m_view.isEditorVisible(InlineEditor::Frequency))
        m_view.setEditorText(InlineEditor::Frequency, ch.text(m_edit));
    if (m_edit.column == Ch::Alias && m_view.isEditorVisible(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, ch.text(m_edit));
    if (editsTone() && m_view.isEditorVisible(InlineEditor::Tone))
        m_view.setToneIndex(ToneList::indexOf(ch.text(m_edit), m_doc.texts().TextOff));
}

void ChannelEditing::keyPress(QChar key) {
    if (m_edit.column == Ch::Alias) {
        // A refused key changes nothing, as in the editor itself.
        if (!aliasKeyAccepted(key))
            return;
        // Enter hands the keys back to the grid and closes the alias editor.
        if (key == QLatin1Char('\r')) {
            m_view.focusGrid();
            m_view.hideEditor(InlineEditor::Alias);
            return;
        }
        if (!m_view.isEditorVisible(InlineEditor::Alias))
            return;
        // Typing on an alias cell starts the alias over.
        const QString text = key == QLatin1Char('\b') ? QString() : QString(key);
        m_view.setEditorText(InlineEditor::Alias, text);
        m_view.focusEditor(InlineEditor::Alias, static_cast<int>(text.size()));
        aliasEditorChanged();
        return;
    }
    // The transmit frequency takes keys only on an existing channel, as in click.
    const bool frequencyCell = m_edit.column == Ch::RxFreq ||
                               (m_edit.column == Ch::TxFreq && m_doc.ChannelExists(m_edit.row));
    if (!frequencyCell || !m_view.isEditorVisible(InlineEditor::Frequency))
        return;
    if (key == QLatin1Char('\r')) {
        // Enter moves into the editor with the caret after its text.
        m_view.focusEditor(InlineEditor::Frequency,
                           static_cast<int>(m_view.editorText(InlineEditor::Frequency).size()));
    } else if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        // A digit starts the frequency over with that digit, and the call below brings it into the
        // cell; other keys are ignored.
        m_view.setEditorText(InlineEditor::Frequency, QString(key));
        m_view.focusEditor(InlineEditor::Frequency, 1);
        frequencyEditorChanged();
    }
}

void ChannelEditing::wheel() {
    // Columns after the transmit tone are the toggles and the alias; a wheel turn over them keeps
    // the next click from toggling.
    if (m_edit.column > Ch::TxTone)
        m_skipNextToggle = true;
}

void ChannelEditing::trackEditors() {
    const QRect cell = m_view.cellRect(m_edit);
    for (InlineEditor e : kEditors) {
        if (!m_view.isEditorVisible(e))
            continue;
        // An editor goes once its cell is out of view or its top no longer lines up with the edit
        // cell, as after a scroll or a row move.
        if (cell.isEmpty() || m_view.editorTop(e) != cell.top() + kEditorDy)
            m_view.hideEditor(e);
    }
}

bool ChannelEditing::frequencyKeyAccepted(QChar key) const {
    return FrequencyKeyAccepted(m_view.editorText(InlineEditor::Frequency), key);
}

void ChannelEditing::frequencyEditorEnter() {
    // The grid takes the keys before the editor goes, so they never pass to another control.
    m_view.focusGrid();
    m_view.hideEditor(InlineEditor::Frequency);
    // A failed commit leaves the editor hidden and the entry pending, with its notice raised.
    if (!sendallcell())
        return;
    // click reopens the editor over the same cell, now showing the stored form.
    click();
}

void ChannelEditing::frequencyEditorChanged() {
    // The editor only ever serves the two frequency columns.
    if (!editsFrequency() || !isChannelRow(m_edit.row))
        return;
    typeIntoCell(m_edit, m_view.editorText(InlineEditor::Frequency));
}

void ChannelEditing::frequencyEditorEscape() {
    cancelTyping();
    m_view.focusGrid();
}

void ChannelEditing::tonePicked(int index) {
    if (!editsTone() || !isChannelRow(m_toneEditRow) || index < 0)
        return;
    // The list's text goes into the cell and its index into the matching code column of the
    // extras, RxCode or TxCode; a negative index, meaning no entry, writes nothing.
    m_doc.channels().setText(m_toneEditRow, m_edit.column, m_view.editorText(InlineEditor::Tone));
    const int codeColumn = m_edit.column == Ch::RxTone ? Ex::RxCode : Ex::TxCode;
    m_doc.extras().setText(m_toneEditRow, codeColumn, QString::number(index));
}

void ChannelEditing::toneListLeft() {
    // Only a selected entry is written on leaving; with none the cell keeps its text.
    if (editsTone() && isChannelRow(m_toneEditRow) && m_view.toneIndex() >= 0)
        m_doc.channels().setText(m_toneEditRow, m_edit.column,
                                 m_view.editorText(InlineEditor::Tone));
    m_view.hideEditor(InlineEditor::Tone);
}

bool ChannelEditing::aliasKeyAccepted(QChar key) const {
    return NameKeyFilter(key).has_value();
}

void ChannelEditing::aliasEditorEnter() {
    m_view.focusGrid();
    m_view.hideEditor(InlineEditor::Alias);
}

void ChannelEditing::aliasEditorChanged() {
    // Lower-case ASCII letters become capitals; the editor text is set only when that changed
    // something.
    const QString upper = asciiUpper(m_view.editorText(InlineEditor::Alias));
    if (upper != m_view.editorText(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, upper);
    // Typing always goes on at the end, whatever key moved the caret before.
    m_view.setEditorCaret(InlineEditor::Alias, static_cast<int>(upper.size()));
    // The alias goes straight into the cell and is never pending, so Escape does not undo it.
    if (m_edit.column == Ch::Alias && isChannelRow(m_edit.row))
        m_doc.channels().setText(m_edit.row, Ch::Alias, upper);
}

bool ChannelEditing::swapWithRow(int other) {
    const int row = m_edit.row;
    // Nothing moves from the number column or from an empty cell.
    if (m_edit.column <= Ch::Number || m_doc.channels().text(m_edit).isEmpty())
        return false;
    if (!isChannelRow(row) || !isChannelRow(other))
        return false;
    const auto swapRows = [&](TextTable& table, int first, int last) {
        for (int c = first; c <= last; ++c) {
            const QString kept = table.text(other, c);
            table.setText(other, c, table.text(row, c));
            table.setText(row, c, kept);
        }
    };
    // Both ranges are swapped cell by cell, so RxFreq..Alias and TailElim..ShowAlias must each be
    // contiguous in their tables.
    swapRows(m_doc.channels(), Ch::RxFreq, Ch::Alias);
    swapRows(m_doc.extras(), Ex::TailElim, Ex::ShowAlias);
    // The edit cell follows the moved channel.
    m_edit.row = other;
    return true;
}

void ChannelEditing::refreshEditorsAfterMove() {
    const Ch& ch = m_doc.channels();
    if (editsFrequency())
        m_view.setEditorText(InlineEditor::Frequency, ch.text(m_edit));
    if (m_view.isEditorVisible(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, ch.text(m_edit.row, Ch::Alias));
    // The grid keeps its current cell; an editor left over the old row goes.
    trackEditors();
}

bool ChannelEditing::moveDown() {
    // The pending entry is committed before rows swap, so it moves with its channel.
    if (!sendallcell())
        return false;
    const bool moved = m_edit.row < kChannelCount && swapWithRow(m_edit.row + 1);
    // The clamp keeps m_edit within the channel rows whatever row it held before.
    if (m_edit.row > kChannelCount)
        m_edit.row = kChannelCount;
    refreshEditorsAfterMove();
    return moved;
}

bool ChannelEditing::moveUp() {
    if (!sendallcell())
        return false;
    const bool moved = m_edit.row > 1 && swapWithRow(m_edit.row - 1);
    if (m_edit.row < 1)
        m_edit.row = 1;
    refreshEditorsAfterMove();
    return moved;
}

void ChannelEditing::deleteChannel() {
    // A pending entry on the deleted row is dropped, so no later commit acts on the cleared
    // channel.
    if (m_typed.cell.row == m_edit.row)
        forgetTyping();
    if (isChannelRow(m_edit.row))
        m_doc.ClearChannel(m_edit.row);
    // The frequency editor is emptied as well as hidden.
    m_view.setEditorText(InlineEditor::Frequency, QString());
    // The alias editor would otherwise go on showing the deleted channel's alias.
    hideEditors();
}

void ChannelEditing::channelsCleared() {
    // Nothing pending survives a cleared table; the selection returns to channel 1's receive
    // frequency.
    forgetTyping();
    selectGridCell({1, Ch::RxFreq});
}

void ChannelEditing::pageShown() {
    // Only the frequency editor goes when the page shows; the grid takes the keys.
    m_view.hideEditor(InlineEditor::Frequency);
    m_view.focusGrid();
}

void ChannelEditing::selectGridRow(int row) {
    // The column stays where the grid has it.
    selectGridCell({row, m_view.gridCell().column});
}

void ChannelEditing::selectGridCell(Cell cell) {
    // The flag covers this move only: when the cell does not change, no click consumes it.
    const bool before = m_skipNextToggle;
    m_skipNextToggle = true;
    m_view.setGridCell(cell);
    // Only click clears the flag; still being set means no click came, so the earlier value
    // returns.
    if (m_skipNextToggle)
        m_skipNextToggle = before;
}

bool ChannelEditing::commitAndHideEditors() {
    // A half-typed frequency must not be lost before a file or radio command; with nothing typed
    // this changes nothing.
    if (!sendallcell())
        return false;
    hideEditors();
    return true;
}

void ChannelEditing::hideToneAndFrequencyEditors() {
    // The alias editor stays open.
    m_view.hideEditor(InlineEditor::Tone);
    m_view.hideEditor(InlineEditor::Frequency);
}

void ChannelEditing::setFrequencyEditorText(const QString& text) {
    m_view.setEditorText(InlineEditor::Frequency, text);
}

} // namespace rq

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

constexpr InlineEditor kEditors[] = {InlineEditor::Frequency, InlineEditor::Tone,
                                     InlineEditor::Alias};
// Editors sit this far inside the cell they serve.
constexpr int kEditorDx = 3;
constexpr int kEditorDy = 2;

// A click on a two-state cell: the cell becomes `then` when it holds `when`, else `otherwise`.
struct Toggle {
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

bool isChannelRow(int row) {
    return row >= 1 && row <= kChannelCount;
}

} // namespace

ChannelEditing::ChannelEditing(ConfigDocument& doc, ChannelEditorView& view, QObject* parent)
    : QObject(parent), m_doc(doc), m_view(view) {}

bool ChannelEditing::sendcell(int column, int row) {
    const NormalisedFrequency r = rq::sendcell(m_doc, column, row);
    if (!r.ok)
        emit noticeRaised(m_doc.word(r.notice));
    return r.ok;
}

bool ChannelEditing::sendallcell() {
    const int row = m_typed.row;
    const int column = m_typed.column;
    if (!isChannelRow(row))
        return true;
    Ch& ch = m_doc.channels();
    const bool frequency = column == Ch::RxFreq || column == Ch::TxFreq;
    const QString typed = ch.text(row, column);
    if (column == Ch::RxFreq && !typed.isEmpty() && ch.text(row, Ch::RxTone).isEmpty()) {
        if (!sendcell(Ch::RxFreq, row))
            return false;
        m_doc.FillNewChannel(row);
    } else if (frequency && !typed.isEmpty()) {
        if (!sendcell(column, row))
            return false;
    } else if (ch.text(row, Ch::RxFreq).isEmpty()) {
        m_doc.ClearChannel(row);
    }
    m_typed = {};
    if (frequency && !typed.isEmpty())
        reportCorrection(typed, ch.text(row, column));
    return true;
}

void ChannelEditing::reportCorrection(const QString& typed, const QString& stored) {
    const Message note = correctionNote(m_doc, typed, stored);
    if (!note.isNull())
        emit statusReported(m_doc.word(note));
}

void ChannelEditing::noteChange(int column, int row, bool escapable) {
    if (m_typed.row == row && m_typed.column == column) {
        // Escape takes back typing, not a Delete that emptied the whole row meanwhile.
        m_typed.escapable = m_typed.escapable && escapable;
        return;
    }
    // A change in another cell was left uncommitted by a path that moved no selection.
    if (m_typed.row > 0)
        sendallcell();
    m_typed = {column, row, m_doc.channels().text(row, column), escapable};
}

void ChannelEditing::typeIntoCell(int column, int row, const QString& text) {
    if (!isChannelRow(row))
        return;
    noteChange(column, row, true);
    m_doc.channels().setText(row, column, text);
}

bool ChannelEditing::cancelTyping() {
    if (!m_typed.escapable || !isChannelRow(m_typed.row))
        return false;
    const TypedEntry entry = m_typed;
    m_typed = {};
    m_doc.channels().setText(entry.row, entry.column, entry.before);
    if (entry.row == m_editRow && entry.column == m_editCol &&
        m_view.isEditorVisible(InlineEditor::Frequency))
        m_view.setEditorText(InlineEditor::Frequency, entry.before);
    return true;
}

void ChannelEditing::forgetTyping() {
    m_typed = {};
}

bool ChannelEditing::selectCell() {
    return sendallcell();
}

void ChannelEditing::showEditorOver(InlineEditor editor, int col, int row) {
    const QRect cell = m_view.cellRect(col, row);
    if (cell.isEmpty())
        return;
    m_view.showEditor(editor, cell.topLeft() + QPoint(kEditorDx, kEditorDy));
}

void ChannelEditing::hideEditors() {
    for (InlineEditor e : kEditors)
        m_view.hideEditor(e);
}

void ChannelEditing::toggleCell(int col, int row) {
    const TextSlots& t = m_doc.texts();
    for (const Toggle& toggle : kToggles) {
        if (toggle.column != col)
            continue;
        Ch& ch = m_doc.channels();
        const bool match = ch.text(row, col) == t.*(toggle.when);
        ch.setText(row, col, match ? t.*(toggle.then) : t.*(toggle.otherwise));
    }
}

void ChannelEditing::click() {
    hideEditors();
    m_editCol = m_view.gridColumn();
    m_editRow = m_view.gridRow();
    emit channelSelected(m_editRow);

    const Ch& ch = m_doc.channels();
    const bool exists = m_doc.ChannelExists(m_editRow);
    const QString cell = ch.text(m_editRow, m_editCol);
    switch (m_editCol) {
    case Ch::RxFreq:
        m_view.setEditorText(InlineEditor::Frequency, cell);
        showEditorOver(InlineEditor::Frequency, m_editCol, m_editRow);
        break;
    case Ch::TxFreq:
        if (exists) {
            m_view.setEditorText(InlineEditor::Frequency, cell);
            showEditorOver(InlineEditor::Frequency, m_editCol, m_editRow);
        }
        break;
    case Ch::RxTone:
    case Ch::TxTone:
        if (exists) {
            // A text that is no entry leaves nothing selected, so that leaving the list cannot
            // put another tone into the cell.
            m_view.setToneIndex(ToneList::indexOf(cell, m_doc.texts().TextOff));
            showEditorOver(InlineEditor::Tone, m_editCol, m_editRow);
            m_toneEditRow = m_editRow;
        }
        break;
    case Ch::Power:
    case Ch::Bandwidth:
    case Ch::ScanAdd:
    case Ch::Dtmf:
    case Ch::PttId:
        if (exists) {
            if (m_skipNextToggle)
                m_skipNextToggle = false;
            else
                toggleCell(m_editCol, m_editRow);
        }
        break;
    case Ch::Alias:
        if (exists) {
            m_view.setEditorText(InlineEditor::Alias, cell);
            showEditorOver(InlineEditor::Alias, m_editCol, m_editRow);
        }
        break;
    default:
        break;
    }
    m_skipNextToggle = false;
}

void ChannelEditing::doubleClick() {
    if (m_view.gridColumn() == Ch::More)
        emit singleChannelPageRequested(m_view.gridRow());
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
        if (!isChannelRow(m_editRow))
            return;
        noteChange(Ch::RxFreq, m_editRow, false);
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            ch.setText(m_editRow, c, QString());
        break;
    case Qt::Key_Backspace:
        if (!editsFrequency() || ch.text(m_editRow, m_editCol).size() != 9)
            return;
        noteChange(m_editCol, m_editRow, true);
        ch.setText(m_editRow, m_editCol, QString());
        break;
    default:
        return;
    }
    // An editor over the emptied cell shows what the cell now holds.
    if (editsFrequency() && m_view.isEditorVisible(InlineEditor::Frequency))
        m_view.setEditorText(InlineEditor::Frequency, ch.text(m_editRow, m_editCol));
    if (m_editCol == Ch::Alias && m_view.isEditorVisible(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, ch.text(m_editRow, m_editCol));
    if (editsTone() && m_view.isEditorVisible(InlineEditor::Tone))
        m_view.setToneIndex(
            ToneList::indexOf(ch.text(m_editRow, m_editCol), m_doc.texts().TextOff));
}

void ChannelEditing::keyPress(QChar key) {
    if (m_editCol == Ch::Alias) {
        // A refused key changes nothing, as in the editor itself.
        if (!aliasKeyAccepted(key))
            return;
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
    const bool frequencyCell =
        m_editCol == Ch::RxFreq || (m_editCol == Ch::TxFreq && m_doc.ChannelExists(m_editRow));
    if (!frequencyCell || !m_view.isEditorVisible(InlineEditor::Frequency))
        return;
    if (key == QLatin1Char('\r')) {
        m_view.focusEditor(InlineEditor::Frequency,
                           static_cast<int>(m_view.editorText(InlineEditor::Frequency).size()));
    } else if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        m_view.setEditorText(InlineEditor::Frequency, QString(key));
        m_view.focusEditor(InlineEditor::Frequency, 1);
        frequencyEditorChanged();
    }
}

void ChannelEditing::wheel() {
    if (m_editCol > Ch::TxTone)
        m_skipNextToggle = true;
}

void ChannelEditing::trackEditors() {
    const QRect cell = m_view.cellRect(m_editCol, m_editRow);
    for (InlineEditor e : kEditors) {
        if (!m_view.isEditorVisible(e))
            continue;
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
    if (!sendallcell())
        return;
    click();
}

void ChannelEditing::frequencyEditorChanged() {
    // The editor only ever serves the two frequency columns.
    if (!editsFrequency() || !isChannelRow(m_editRow))
        return;
    typeIntoCell(m_editCol, m_editRow, m_view.editorText(InlineEditor::Frequency));
}

void ChannelEditing::frequencyEditorEscape() {
    cancelTyping();
    m_view.focusGrid();
}

void ChannelEditing::tonePicked(int index) {
    if (!editsTone() || !isChannelRow(m_toneEditRow) || index < 0)
        return;
    m_doc.channels().setText(m_toneEditRow, m_editCol, m_view.editorText(InlineEditor::Tone));
    const int codeColumn = m_editCol == Ch::RxTone ? Ex::RxCode : Ex::TxCode;
    m_doc.extras().setText(m_toneEditRow, codeColumn, QString::number(index));
}

void ChannelEditing::toneListLeft() {
    if (editsTone() && isChannelRow(m_toneEditRow) && m_view.toneIndex() >= 0)
        m_doc.channels().setText(m_toneEditRow, m_editCol, m_view.editorText(InlineEditor::Tone));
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
    const QString upper = asciiUpper(m_view.editorText(InlineEditor::Alias));
    if (upper != m_view.editorText(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, upper);
    // Typing always goes on at the end, whatever key moved the caret before.
    m_view.setEditorCaret(InlineEditor::Alias, static_cast<int>(upper.size()));
    if (m_editCol == Ch::Alias && isChannelRow(m_editRow))
        m_doc.channels().setText(m_editRow, Ch::Alias, upper);
}

bool ChannelEditing::swapWithRow(int other) {
    const int row = m_editRow;
    if (m_editCol <= 0 || m_doc.channels().text(row, m_editCol).isEmpty())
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
    swapRows(m_doc.channels(), Ch::RxFreq, Ch::Alias);
    swapRows(m_doc.extras(), Ex::TailElim, Ex::ShowAlias);
    m_editRow = other;
    return true;
}

void ChannelEditing::refreshEditorsAfterMove() {
    const Ch& ch = m_doc.channels();
    if (editsFrequency())
        m_view.setEditorText(InlineEditor::Frequency, ch.text(m_editRow, m_editCol));
    if (m_view.isEditorVisible(InlineEditor::Alias))
        m_view.setEditorText(InlineEditor::Alias, ch.text(m_editRow, Ch::Alias));
    // The grid keeps its current cell; an editor left over the old row goes.
    trackEditors();
}

bool ChannelEditing::moveDown() {
    if (!sendallcell())
        return false;
    const bool moved = m_editRow < kChannelCount && swapWithRow(m_editRow + 1);
    if (m_editRow > kChannelCount)
        m_editRow = kChannelCount;
    refreshEditorsAfterMove();
    return moved;
}

bool ChannelEditing::moveUp() {
    if (!sendallcell())
        return false;
    const bool moved = m_editRow > 1 && swapWithRow(m_editRow - 1);
    if (m_editRow < 1)
        m_editRow = 1;
    refreshEditorsAfterMove();
    return moved;
}

void ChannelEditing::deleteChannel() {
    if (m_typed.row == m_editRow)
        forgetTyping();
    if (isChannelRow(m_editRow))
        m_doc.ClearChannel(m_editRow);
    m_view.setEditorText(InlineEditor::Frequency, QString());
    // The alias editor would otherwise go on showing the deleted channel's alias.
    hideEditors();
}

void ChannelEditing::channelsCleared() {
    forgetTyping();
    selectGridCell(Ch::RxFreq, 1);
}

void ChannelEditing::pageShown() {
    m_view.hideEditor(InlineEditor::Frequency);
    m_view.focusGrid();
}

void ChannelEditing::selectGridRow(int row) {
    selectGridCell(m_view.gridColumn(), row);
}

void ChannelEditing::selectGridCell(int col, int row) {
    // The flag covers this move only: when the cell does not change, no click consumes it.
    const bool before = m_skipNextToggle;
    m_skipNextToggle = true;
    m_view.setGridCell(col, row);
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
    m_view.hideEditor(InlineEditor::Tone);
    m_view.hideEditor(InlineEditor::Frequency);
}

void ChannelEditing::setFrequencyEditorText(const QString& text) {
    m_view.setEditorText(InlineEditor::Frequency, text);
}

} // namespace rq

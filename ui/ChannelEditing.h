#pragma once

#include "document/Cell.h"
#include "document/ChannelTable.h"
#include "ui/ChannelEditorView.h"

#include <QChar>
#include <QObject>
#include <QString>

namespace rq {

class ConfigDocument;

// The editing state of the channel grid and everything that acts on it: the commit, the grid's
// notifications, the three inline editors and the buttons under the grid. It knows the widgets
// only through ChannelEditorView, so it runs the same with or without pixels.
//
// A frequency that cannot be read as a number stops the step that met it; the notice leaves
// through noticeRaised and the step reports false.
class ChannelEditing : public QObject {
    Q_OBJECT
public:
    ChannelEditing(ConfigDocument& doc, ChannelEditorView& view, QObject* parent = nullptr);

    ConfigDocument& document() { return m_doc; }

    // The cell being edited; also the channel that the buttons, the fill and the single-channel
    // page act on. It may differ from the grid's current cell for a while.
    Cell editCell() const { return m_edit; }
    int EditRow() const { return m_edit.row; }
    int EditCol() const { return m_edit.column; }
    void setEditRow(int row) { m_edit.row = row; }
    void setEditCol(int column) { m_edit.column = column; }
    // The row the tone list writes to.
    int ToneEditRow() const { return m_toneEditRow; }
    // Keeps the next grid click from toggling a two-state cell.
    bool SkipNextToggle() const { return m_skipNextToggle; }
    void setSkipNextToggle(bool skip) { m_skipNextToggle = skip; }

    // Commits the text the user typed or pasted into a cell and has not committed yet: a pending
    // row becomes a channel, a typed frequency is normalised, a row left without receive
    // frequency is emptied. With nothing typed it changes nothing, whatever cell is selected: a
    // value from a file or the radio is kept as it is.
    bool sendallcell();
    // Text typed into a cell by the user (grid editor or single-channel page); the commit checks
    // it. The value the cell had before typing began is kept for Escape.
    void typeIntoCell(Cell cell, const QString& text);
    // Escape while typing: the cell gets back the value it had before. False when nothing was
    // being typed.
    bool cancelTyping();
    // The document was replaced: what was typed belongs to no cell any more.
    void forgetTyping();
    // Normalises one receive or transmit frequency cell.
    bool sendcell(Cell cell);

    // --- grid notifications -------------------------------------------------------------
    // Before the grid's current cell changes; false keeps the old cell.
    bool selectCell();
    // After every click on a cell and every change of the grid's current cell.
    void click();
    void doubleClick();
    void keyDown(int key);
    void keyPress(QChar key);
    // Before the wheel moves the grid's current row.
    void wheel();
    // A cell was painted: an editor no longer over the edited cell is hidden.
    void trackEditors();

    // --- inline editors -----------------------------------------------------------------
    bool frequencyKeyAccepted(QChar key) const;
    void frequencyEditorEnter();
    void frequencyEditorChanged();
    void frequencyEditorEscape();
    void tonePicked(int index);
    void toneListLeft();
    bool aliasKeyAccepted(QChar key) const;
    void aliasEditorEnter();
    void aliasEditorChanged();

    // --- buttons and page -----------------------------------------------------------------
    bool moveUp();
    bool moveDown();
    void deleteChannel();
    // After every channel was emptied: the grid goes to the first channel cell.
    void channelsCleared();
    void pageShown();

    // Moves the grid's current cell for the program: the commit and the editors follow as for
    // a user's move, but no two-state cell is toggled by it.
    void selectGridCell(Cell cell);
    void selectGridRow(int row);
    // Before the table is read or replaced as a whole (file, radio link).
    bool commitAndHideEditors();
    void hideToneAndFrequencyEditors();
    void hideEditors();
    void setFrequencyEditorText(const QString& text);

signals:
    void noticeRaised(const QString& notice);
    // What a commit corrected in a typed value, for the status line.
    void statusReported(const QString& text);
    // The grid made a row the edited channel; the single-channel page follows it.
    void channelSelected(int row);
    void singleChannelPageRequested(int row);

private:
    void showEditorOver(InlineEditor editor, Cell cell);
    void toggleCell(Cell cell);
    bool swapWithRow(int other);
    void refreshEditorsAfterMove();
    bool editsFrequency() const { return ChannelTable::isFrequency(m_edit.column); }
    bool editsTone() const { return ChannelTable::isTone(m_edit.column); }
    void reportCorrection(const QString& typed, const QString& stored);
    void noteChange(Cell cell, bool escapable);

    ConfigDocument& m_doc;
    ChannelEditorView& m_view;
    Cell m_edit{1, ChannelTable::RxFreq};
    int m_toneEditRow = 0;
    bool m_skipNextToggle = false;
    // The cell the user changed and has not committed; row 0 when there is none.
    struct TypedEntry {
        Cell cell;
        QString before;         // the cell's text before the change
        bool escapable = false; // typed text that Escape takes back
    };
    TypedEntry m_typed;
};

} // namespace rq

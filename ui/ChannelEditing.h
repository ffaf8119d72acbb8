#pragma once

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
    int EditRow() const { return m_editRow; }
    int EditCol() const { return m_editCol; }
    void setEditRow(int row) { m_editRow = row; }
    void setEditCol(int col) { m_editCol = col; }
    // The row the tone list writes to.
    int ToneEditRow() const { return m_toneEditRow; }
    // Keeps the next grid click from toggling a two-state cell.
    bool SkipNextToggle() const { return m_skipNextToggle; }
    void setSkipNextToggle(bool skip) { m_skipNextToggle = skip; }

    // Commits cell (EditCol, EditRow): a pending row becomes a channel, a frequency cell is
    // normalised, a row without receive frequency is emptied.
    bool sendallcell();
    // Normalises one frequency cell (column 1 or 3).
    bool sendcell(int column, int row);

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
    // A cell was painted: an editor no longer over cell (EditCol, EditRow) is hidden.
    void trackEditors();

    // --- inline editors -----------------------------------------------------------------
    bool frequencyKeyAccepted(QChar key) const;
    void frequencyEditorEnter();
    void frequencyEditorChanged();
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
    void selectGridCell(int col, int row);
    void selectGridRow(int row);
    // Before the table is read or replaced as a whole (file, radio link).
    bool commitAndHideEditors();
    void hideToneAndFrequencyEditors();
    void hideEditors();
    void setFrequencyEditorText(const QString& text);

signals:
    void noticeRaised(const QString& notice);
    // The grid made a row the edited channel; the single-channel page follows it.
    void channelSelected(int row);
    void singleChannelPageRequested(int row);

private:
    void showEditorOver(InlineEditor editor, int col, int row);
    void toggleCell(int col, int row);
    bool swapWithRow(int other);
    void refreshEditorsAfterMove();
    bool editsFrequency() const { return m_editCol == 1 || m_editCol == 3; }
    bool editsTone() const { return m_editCol == 2 || m_editCol == 4; }

    ConfigDocument& m_doc;
    ChannelEditorView& m_view;
    int m_editRow = 1;
    int m_editCol = 1;
    int m_toneEditRow = 0;
    bool m_skipNextToggle = false;
};

} // namespace rq

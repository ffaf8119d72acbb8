#pragma once

#include "document/Cell.h"

#include <QRect>
#include <QString>

namespace rq {

// The three editors laid over the channel grid.
enum class InlineEditor { Frequency, Tone, Alias };

// What the channel editing needs of the widgets: the grid's current cell and the three inline
// editors. The page implements it with real widgets; tests implement it without pixels.
class ChannelEditorView {
public:
    virtual ~ChannelEditorView() = default;

    virtual Cell gridCell() const = 0;
    // Moves the grid's current cell. A change runs the grid's select-cell notification (which
    // may refuse it) and then its click notification, as a user's move would.
    virtual void setGridCell(Cell cell) = 0;
    virtual void focusGrid() = 0;
    // The cell's rectangle in the coordinates of the editors' panel; empty when out of view.
    virtual QRect cellRect(Cell cell) const = 0;

    // Moves an editor to a panel position and shows it without giving it the focus.
    virtual void showEditor(InlineEditor editor, const QPoint& topLeft) = 0;
    virtual void hideEditor(InlineEditor editor) = 0;
    virtual bool isEditorVisible(InlineEditor editor) const = 0;
    virtual int editorTop(InlineEditor editor) const = 0;
    // The tone list's text is its selected entry (empty when none).
    virtual QString editorText(InlineEditor editor) const = 0;
    virtual void setEditorText(InlineEditor editor, const QString& text) = 0;
    // Gives an edit the focus with the caret at a position.
    virtual void focusEditor(InlineEditor editor, int caret) = 0;
    // Moves an edit's caret, leaving the focus where it is.
    virtual void setEditorCaret(InlineEditor editor, int caret) = 0;

    // The tone list's selected entry; -1 for none.
    virtual int toneIndex() const = 0;
    virtual void setToneIndex(int index) = 0;
};

} // namespace rq

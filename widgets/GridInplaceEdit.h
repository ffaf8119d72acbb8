#pragma once

#include "widgets/GridTypes.h"

#include <QPoint>
#include <QWidget>

class QLineEdit;
class QTextEdit;

namespace rq {

// The editor that a grid lays over a cell while it is edited: a line edit, or a text edit
// when the grid edits multi-line texts. It takes the cell's effective alignment, font and
// colours, remembers the text the cell had when editing began (Esc restores it) and hands
// Enter, Esc, Tab and the leaving arrow keys to the grid through its signals. It knows
// nothing of the grid beyond what it is told.
class GridInplaceEdit : public QWidget {
    Q_OBJECT
public:
    // The parent is the grid's viewport.
    explicit GridInplaceEdit(QWidget* parent);

    QPoint editCell() const { return m_editCell; }
    bool hasEditCell() const { return m_editCell.x() >= 0 && m_editCell.y() >= 0; }
    void setEditCell(const QPoint& cell) { m_editCell = cell; }
    bool isStarted() const { return m_started; }
    void setStarted(bool started) { m_started = started; }
    QString startingText() const { return m_startingText; }
    void setStartingText(const QString& text) { m_startingText = text; }
    bool isOpen() const { return m_open; }

    CellAlign cellAlignment() const { return m_alignment; }
    void setCellAlignment(CellAlign alignment);
    bool isMultiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    // Whether Tab and Shift+Tab go to the grid (tabbed()) or move the focus on.
    bool tabNavigation() const { return m_tabNavigation; }
    void setTabNavigation(bool on) { m_tabNavigation = on; }

    QString text() const;
    // Sets the text without reporting it as an edit.
    void setText(const QString& text);
    // The cell changed while the editor is open: show its text and start over from it.
    void reloadText(const QString& text);
    // Types one character as the user would (Backspace deletes).
    void typeCharacter(QChar ch);

    int selectionStart() const;
    int selectionLength() const;
    // A length of -1 selects the whole text.
    void setSelection(int start, int length);
    void moveCaretToEnd();

    void setLook(const QFont& font, const QColor& text, const QColor& background);
    // Shows the editor over a cell rectangle (hidden while the cell is out of view).
    void placeOver(const QRect& rect);
    void open(const QRect& rect);
    void close();
    // The child widget that has the keyboard focus while editing.
    QWidget* input() const;

signals:
    // The user changed the text.
    void textEdited(const QString& text);
    // Enter on a single line.
    void confirmed();
    void cancelled();
    void tabbed(bool backwards);
    // A key that leaves the cell: up, down, page keys, and left or right at the text's edge.
    void navigationKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void applyAlignment();
    void reportEdit();

    QLineEdit* m_line = nullptr;
    QTextEdit* m_multi = nullptr;
    QPoint m_editCell{-1, -1};
    bool m_started = false;
    bool m_open = false;
    bool m_loading = false;
    bool m_multiline = false;
    bool m_tabNavigation = false;
    CellAlign m_alignment = CellAlign::Left;
    QString m_startingText;
};

} // namespace rq

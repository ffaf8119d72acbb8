#pragma once

#include <Qt>

class QEvent;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace rq {

class AlignedStringGrid;

// What the mouse and the keyboard do on a grid: selecting, sizing lines, the wheel, navigation
// and clipboard keys, typing into the editor, and cell hints. The grid hands its events here;
// each returns false where the grid's base class should have the event instead.
class GridInput {
public:
    explicit GridInput(AlignedStringGrid& grid) : m_grid(grid) {}

    bool mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseDoubleClick(QMouseEvent* event);
    void wheel(QWheelEvent* event);
    // Tab and Shift+Tab that the grid takes as a key press before the window moves the focus.
    bool takesTabKey(const QEvent* event) const;
    void keyPress(QKeyEvent* event);
    void keyRelease(QKeyEvent* event);
    bool toolTip(QHelpEvent* event);
    // Arrow and page keys, from the grid or from the editor; false for other keys.
    bool navigationKey(int key, Qt::KeyboardModifiers modifiers);

private:
    bool clipboardKey(int key, Qt::KeyboardModifiers modifiers);
    void emitKeyPress(QKeyEvent* event);

    AlignedStringGrid& m_grid;
    bool m_selecting = false;
    bool m_sizing = false;
    bool m_sizingColumns = false;
    int m_sizingIndex = -1;
    int m_sizingOrigin = 0;
    int m_wheelRemainder = 0;
    int m_hintCol = -1;
    int m_hintRow = -1;
};

} // namespace rq

/*
 * Drives a shown grid with keyboard, focus and mouse events to check in-place editing. It covers
 * when the editor opens, how validation, cancel and focus changes close it, and where the current
 * cell goes after Return or Tab. EditingWindow builds a 4 x 4 grid with one fixed row and column,
 * so the editable cells run from (1, 1) to (3, 3), next to a QLineEdit that can take the focus
 * away. Tests wait for the window to be active before sending keys. Signal spies on beforeEdit,
 * validateEdit, afterEdit and cancelEdit count how each edit ended.
 */
#include "widgets/AlignedStringGrid.h"
#include "widgets/GridInplaceEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace rq;

// A window holding an editing grid (4 x 4, one fixed row and column) and one other control.
struct EditingWindow {
    QWidget window;
    // Both widgets are children of window, which owns and deletes them.
    AlignedStringGrid* grid = new AlignedStringGrid(&window);
    QLineEdit* other = new QLineEdit(&window);

    EditingWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setColumnCount(4);
        grid->setRowCount(4);
        // Editing must be switched on; editingIsOffByDefault checks that without it no key or
        // click opens the editor.
        grid->setOption(GridOption::Editing);
        window.resize(400, 300);
        window.show();
        // Activation and focus are asynchronous, so tests still wait with qWaitForWindowActive
        // before sending keys.
        window.activateWindow();
        grid->setFocus();
    }
    // Returns null while no editor exists, so callers must open one first.
    QWidget* editorInput() const {
        return grid->inplaceEditor() ? grid->inplaceEditor()->input() : nullptr;
    }
};

class TestGridEditing : public QObject {
    Q_OBJECT
private slots:
    void typingOpensTheEditorWithTheCellsLook();
    void refusedValidationKeepsTheEditorOpen();
    void escapeRestoresTheStartingText();
    void notEditableCellsGiveTheKeyToTheGrid();
    void autoNextAtTheEndOfTheGridAppendsARow();
    void autoNextStopsAtTheEndWithStop();
    void tabWrapsOrStops();
    void shiftTabReversesTheDirection();
    void leavingTheGridValidates();
    void editingIsOffByDefault();
};

void TestGridEditing::typingOpensTheEditorWithTheCellsLook() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setAlignment(GridPlace::column(1), CellAlign::Center);
    w.grid->setText(1, 1, QStringLiteral("old"));
    QSignalSpy before(w.grid, &AlignedStringGrid::beforeEdit);
    // A printable key on the current cell (1, 1) opens the editor and replaces the text: after
    // typing ew the cell reads new, not oldnew.
    QTest::keyClicks(w.grid, QStringLiteral("n"));
    QVERIFY(w.grid->isEditing());
    QCOMPARE(before.count(), 1);
    auto* line = qobject_cast<QLineEdit*>(w.editorInput());
    QVERIFY(line);
    // The editor takes the horizontal alignment of column 1's record.
    QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QTRY_VERIFY(line->hasFocus());
    QTest::keyClicks(line, QStringLiteral("ew"));
    QCOMPARE(w.grid->text(1, 1), QStringLiteral("new")); // the cell follows the typing
    // startingText keeps the text from before the edit, which is what Escape restores.
    QCOMPARE(w.grid->inplaceEditor()->startingText(), QStringLiteral("old"));
}

void TestGridEditing::refusedValidationKeepsTheEditorOpen() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    connect(w.grid, &AlignedStringGrid::validateEdit, w.grid,
            [&](int, int, bool* result) { *result = !w.grid->text(1, 1).contains(u'x'); });
    QSignalSpy after(w.grid, &AlignedStringGrid::afterEdit);
    QSignalSpy validated(w.grid, &AlignedStringGrid::validateEdit);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QVERIFY(w.grid->isEditing());
    QTest::keyClicks(w.editorInput(), QStringLiteral("x"));
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    // Validation may arrive after the key, hence the retrying compare; a refusal keeps the editor
    // on (1, 1) and emits no afterEdit.
    QTRY_COMPARE(validated.count(), 1);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->inplaceEditor()->editCell(), QPoint(1, 1));
    QCOMPARE(after.count(), 0);
    // Mended, it passes.
    QTest::keyClick(w.editorInput(), Qt::Key_Backspace);
    QTest::keyClicks(w.editorInput(), QStringLiteral("y"));
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    QTRY_COMPARE(after.count(), 1);
    QVERIFY(!w.grid->isEditing());
    // The cell started empty, so after deleting the x only y remains.
    QCOMPARE(w.grid->text(1, 1), QStringLiteral("y"));
}

void TestGridEditing::escapeRestoresTheStartingText() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setText(1, 1, QStringLiteral("start"));
    QSignalSpy cancelled(w.grid, &AlignedStringGrid::cancelEdit);
    QSignalSpy after(w.grid, &AlignedStringGrid::afterEdit);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClicks(w.editorInput(), QStringLiteral("changed"));
    QCOMPARE(w.grid->text(1, 1), QStringLiteral("changed"));
    QTest::keyClick(w.editorInput(), Qt::Key_Escape);
    QTRY_COMPARE(cancelled.count(), 1);
    QCOMPARE(w.grid->text(1, 1), QStringLiteral("start"));
    QVERIFY(!w.grid->isEditing());
    // A short wait gives any late afterEdit a chance to arrive before its count is checked.
    QTest::qWait(10);
    QCOMPARE(after.count(), 0);
}

void TestGridEditing::notEditableCellsGiveTheKeyToTheGrid() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setEditable(GridPlace::column(1), Editability::No);
    QString typed;
    // keyPress gets a pointer to the typed character and fires only when no editor takes the key.
    connect(w.grid, &AlignedStringGrid::keyPress, w.grid, [&](QChar* ch) { typed += *ch; });
    QTest::keyClicks(w.grid, QStringLiteral("a"));
    QVERIFY(!w.grid->isEditing());
    QCOMPARE(typed, QStringLiteral("a"));
    // An editable cell takes the key instead.
    QTest::keyClick(w.grid, Qt::Key_Right);
    QTest::keyClicks(w.grid, QStringLiteral("b"));
    QVERIFY(w.grid->isEditing());
    // typed is still a, because keys that open the editor are not reported through keyPress.
    QCOMPARE(typed, QStringLiteral("a"));
    QCOMPARE(w.grid->text(2, 1), QStringLiteral("b"));
}

void TestGridEditing::autoNextAtTheEndOfTheGridAppendsARow() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setAutoEditNextCell(true);
    w.grid->setCurrentCell(3, 3);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClicks(w.editorInput(), QStringLiteral("last"));
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    // Return on the last cell (3, 3) appends a row, and the next cell is the first non-fixed
    // column of the new row, (1, 4), already in edit.
    QTRY_COMPARE(w.grid->rowCount(), 5);
    QCOMPARE(w.grid->currentColumn(), 1);
    QCOMPARE(w.grid->currentRow(), 4);
    QVERIFY(w.grid->isEditing());
    QCOMPARE(w.grid->inplaceEditor()->editCell(), QPoint(1, 4));
    QCOMPARE(w.grid->text(3, 3), QStringLiteral("last"));
    // A cap on the rows makes the end of the grid the end of the move.
    w.grid->setMaximumRowCount(5);
    w.grid->setCurrentCell(3, 4);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QVERIFY(w.grid->isEditing());
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    // Nothing changes, so there is no signal to wait for; a fixed wait lets any queued move happen
    // first.
    QTest::qWait(20);
    QCOMPARE(w.grid->rowCount(), 5);
    QCOMPARE(w.grid->currentRow(), 4);
    QCOMPARE(w.grid->currentColumn(), 3);
}

void TestGridEditing::autoNextStopsAtTheEndWithStop() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setAutoEditNextCell(true);
    w.grid->setNextCellEdit(NextCell::DownRight);
    w.grid->setEditable(GridPlace::cell(1, 3), Editability::No);
    w.grid->setCurrentCell(1, 2);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    // (1, 3) is not editable: the move goes on down and to the next column.
    QTRY_COMPARE(w.grid->currentColumn(), 2);
    // Row 1 is the first non-fixed row of the next column.
    QCOMPARE(w.grid->currentRow(), 1);
    w.grid->setAfterLastCellEdit(LastCell::Stop);
    // The editor opened at (2, 1) is closed before the current cell is set by hand.
    w.grid->hideEditor();
    w.grid->setCurrentCell(3, 3);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClick(w.editorInput(), Qt::Key_Return);
    QTest::qWait(20);
    // With Stop, the last cell keeps the current cell, and no column is appended either.
    QCOMPARE(w.grid->currentColumn(), 3);
    QCOMPARE(w.grid->currentRow(), 3);
    QCOMPARE(w.grid->columnCount(), 4);
}

void TestGridEditing::tabWrapsOrStops() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setOption(GridOption::Tabs);
    w.grid->setCurrentCell(2, 1);
    // Tab goes right along the row: from (2, 1) to (3, 1), then past the last column to (1, 2).
    QTest::keyClick(w.grid, Qt::Key_Tab);
    QCOMPARE(w.grid->currentColumn(), 3);
    QTest::keyClick(w.grid, Qt::Key_Tab);
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(1, 2));
    // The last cell: lc_first goes to the first non-fixed cell ...
    w.grid->setCurrentCell(3, 3);
    QTest::keyClick(w.grid, Qt::Key_Tab);
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(1, 1));
    // ... lc_stop stays.
    w.grid->setAfterLastCellTab(LastCell::Stop);
    w.grid->setCurrentCell(3, 3);
    QTest::keyClick(w.grid, Qt::Key_Tab);
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(3, 3));
    // Stopping keeps the focus in the grid rather than passing it to the next control.
    QVERIFY(w.grid->hasFocus());
    // Columns without a tab stop are passed over.
    w.grid->setColumnTabStop(2, false);
    w.grid->setCurrentCell(1, 1);
    QTest::keyClick(w.grid, Qt::Key_Tab);
    // From (1, 1) the move skips column 2 and lands on (3, 1).
    QCOMPARE(w.grid->currentColumn(), 3);
    // While editing, Tab moves too and the edit is validated.
    QSignalSpy validated(w.grid, &AlignedStringGrid::validateEdit);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QVERIFY(w.grid->isEditing());
    QTest::keyClick(w.editorInput(), Qt::Key_Tab);
    // Tab from (3, 1) wraps to (1, 2), and the validated cell is the one left behind: its first
    // argument, the column, is 3.
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(1, 2));
    QTRY_COMPARE(validated.count(), 1);
    QCOMPARE(validated.at(0).at(0).toInt(), 3);
}

void TestGridEditing::shiftTabReversesTheDirection() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.grid->setOption(GridOption::Tabs);
    w.grid->setCurrentCell(1, 2);
    QTest::keyClick(w.grid, Qt::Key_Backtab, Qt::ShiftModifier);
    // Backtab from (1, 2), the first editable cell of its row, goes to the last editable cell of
    // the row above, (3, 1).
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(3, 1));
    // From the first cell backwards, lc_first goes to the start of the reversed traversal.
    w.grid->setCurrentCell(1, 1);
    QTest::keyClick(w.grid, Qt::Key_Backtab, Qt::ShiftModifier);
    // The reversed traversal starts at the last cell, (3, 3).
    QCOMPARE(QPoint(w.grid->currentColumn(), w.grid->currentRow()), QPoint(3, 3));
}

void TestGridEditing::leavingTheGridValidates() {
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    bool accept = false;
    connect(w.grid, &AlignedStringGrid::validateEdit, w.grid,
            [&](int, int, bool* result) { *result = accept; });
    QSignalSpy after(w.grid, &AlignedStringGrid::afterEdit);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QTest::keyClicks(w.editorInput(), QStringLiteral("v"));
    // Moving the focus away triggers validateEdit, and the handler refuses while accept is false.
    w.other->setFocus();
    // Refused: the editor comes back with the focus.
    QVERIFY(w.grid->isEditing());
    QTRY_VERIFY(w.editorInput()->hasFocus());
    accept = true;
    w.other->setFocus();
    // Once accepted, the editor closes at once, afterEdit fires once and the other control keeps
    // the focus.
    QVERIFY(!w.grid->isEditing());
    QCOMPARE(after.count(), 1);
    QVERIFY(w.other->hasFocus());
}

void TestGridEditing::editingIsOffByDefault() {
    AlignedStringGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QString typed;
    connect(&grid, &AlignedStringGrid::keyPress, &grid, [&](QChar* ch) { typed += *ch; });
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(&grid, QStringLiteral("x"));
    // Double-clicking a cell is the third way tried.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(1, 1).center());
    QVERIFY(!grid.isEditing());
    // With editing off, showEditor reports false instead of opening the editor.
    QVERIFY(!grid.showEditor());
    // With no editor open, typed characters reach keyPress.
    QCOMPARE(typed, QStringLiteral("x"));
}

QTEST_MAIN(TestGridEditing)
#include "test_grid_editing.moc"

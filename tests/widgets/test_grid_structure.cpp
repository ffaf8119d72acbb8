/*
 * Checks the grid's clipboard commands and its structural operations: exchanging, inserting,
 * moving and sorting rows and columns. Most tests start from the default 5 x 5 grid, fill in texts
 * and property records, and run one operation. They then compare texts, effective brushes and
 * fonts, hints, tab stops or the current cell, so each check shows whether per-row, per-column or
 * per-cell state travelled with its data. Clipboard tests read and write QApplication's clipboard
 * directly. Owner callbacks such as the paste, cut and compare handlers and the keyDown and
 * showHintCell signals are hooked with lambdas that capture local lists.
 */
#include "widgets/AlignedStringGrid.h"

#include "GridFixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace rq;

namespace {
// This is the colour of the striped fixture's stripes, used to check where a striped row ended up.
constexpr GridColor kStripe = gridfixtures::kStripe;

void loadStripedGrid(AlignedStringGrid& grid) {
    // QVERIFY inside a helper returns from the helper, not from the test that called it.
    QVERIFY(grid.loadDescription(gridfixtures::stripedGrid()));
}

// The texts of a grid, row by row, for comparing whole grids.
QStringList texts(const AlignedStringGrid& grid) {
    QStringList out;
    // The texts are collected in row-major order, so comparing two results checks every cell's
    // text at once.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            out << grid.text(c, r);
    return out;
}
} // namespace

class TestGridStructure : public QObject {
    Q_OBJECT
private slots:
    void copyTwoByTwoAndPasteItBack();
    void threeLinesIntoOneRowWriteTheFirstOnly();
    void openPasteGrowsUpToTheCap();
    void clipboardKeysComeBeforeTheOwnersKeyDown();
    void clipboardHandlersTakeOver();
    void exchangedRowsTakeTheirStripes();
    void insertedColumnShiftsTheColumnFont();
    void insertedRowShiftsCellsAndHints();
    void tabStopsFollowTheirColumns_data();
    void tabStopsFollowTheirColumns();
    void movedRowTakesItsProperties();
    void sortKeepsEachRowsProperties();
    void sortUsesTheOwnersComparison();
    void hintsAskTheOwner();
    void lastColumnFillsTheWidth();
};

void TestGridStructure::copyTwoByTwoAndPasteItBack() {
    AlignedStringGrid grid;
    grid.setText(1, 1, QStringLiteral("a"));
    grid.setText(2, 1, QStringLiteral("b"));
    grid.setText(1, 2, QStringLiteral("c"));
    grid.setText(2, 2, QStringLiteral("d"));
    grid.setSelection(QRect(QPoint(1, 1), QPoint(2, 2)));
    grid.copy();
    // Every cell is followed by a tab, the last one too, and every row ends with CR LF.
    const QString expected = QStringLiteral("a\tb\t\r\nc\td\t\r\n");
    QCOMPARE(QApplication::clipboard()->text(), expected);

    const QStringList before = texts(grid);
    grid.cut();
    QCOMPARE(grid.text(1, 1), QString());
    QCOMPARE(grid.text(2, 2), QString());
    // The cut emptied the selection; pasting back into it restores the block.
    grid.paste();
    QCOMPARE(texts(grid), before); // the four texts, and nothing else
}

void TestGridStructure::threeLinesIntoOneRowWriteTheFirstOnly() {
    AlignedStringGrid grid;
    grid.setSelection(QRect(QPoint(1, 2), QPoint(3, 2)));
    QApplication::clipboard()->setText(QStringLiteral("x\ty\r\nz\r\nw"));
    // The selection is one row of columns 1 to 3, so only the first clipboard line is used and its
    // two items fill columns 1 and 2; column 3 and rows 3 and 4 stay empty.
    grid.paste();
    QCOMPARE(grid.text(1, 2), QStringLiteral("x"));
    QCOMPARE(grid.text(2, 2), QStringLiteral("y"));
    QCOMPARE(grid.text(3, 2), QString());
    QCOMPARE(grid.text(1, 3), QString());
    QCOMPARE(grid.text(1, 4), QString());
}

void TestGridStructure::openPasteGrowsUpToTheCap() {
    AlignedStringGrid grid; // 5 x 5
    // From (3, 3), the first line needs columns 3 to 5, giving 6 columns, and the four lines need
    // rows 3 to 6, giving 7 rows; the final newline adds no row.
    grid.pasteText(QStringLiteral("1\t2\t3\n4\n5\n6\n"), 3, 3);
    QCOMPARE(grid.columnCount(), 6);
    QCOMPARE(grid.rowCount(), 7);
    QCOMPARE(grid.text(5, 3), QStringLiteral("3"));
    QCOMPARE(grid.text(3, 6), QStringLiteral("6"));
    AlignedStringGrid capped;
    capped.setMaximumRowCount(5);
    // The lines would need rows 3 to 6, but the cap keeps five rows, so only 1 and 2 land, in rows
    // 3 and 4.
    capped.pasteText(QStringLiteral("1\n2\n3\n4"), 1, 3);
    QCOMPARE(capped.rowCount(), 5);
    QCOMPARE(capped.text(1, 4), QStringLiteral("2"));
}

void TestGridStructure::clipboardKeysComeBeforeTheOwnersKeyDown() {
    AlignedStringGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setText(1, 1, QStringLiteral("keep"));
    QString clipAtKeyDown;
    QList<int> keys;
    connect(&grid, &AlignedStringGrid::keyDown, &grid, [&](int* key, Qt::KeyboardModifiers) {
        if (*key == Qt::Key_Shift || *key == Qt::Key_Control)
            return; // the modifier keys arrive on their own
        keys << *key;
        clipAtKeyDown = QApplication::clipboard()->text();
    });
    // Shift+Delete cuts, and by the time keyDown sees the key the clipboard already holds the cut
    // text and (1, 1) is empty.
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(keys, QList<int>{Qt::Key_Delete}); // the owner still sees the Delete key
    QCOMPARE(clipAtKeyDown, QStringLiteral("keep\t\r\n"));
    QCOMPARE(grid.text(1, 1), QString());
    // Shift+Insert pastes it back and Ctrl+Insert copies; the clipboard is cleared first so that
    // the copy is what gets read.
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(grid.text(1, 1), QStringLiteral("keep"));
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("keep\t\r\n"));
}

void TestGridStructure::clipboardHandlersTakeOver() {
    AlignedStringGrid grid;
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QStringList texts;
    QList<QRect> selections;
    // While a paste handler is set, it receives the clipboard text and the selection, and the grid
    // writes no cells.
    grid.setPasteHandler([&](const QString& text, const QRect& selection) {
        texts << text;
        selections << selection;
    });
    grid.setSelection(QRect(QPoint(2, 1), QPoint(3, 2)));
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\n"));
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
    // Ctrl+V goes to the handler the same way as Shift+Insert, hence the two calls.
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(texts, QStringList(2, QStringLiteral("a\tb\r\n")));
    QCOMPARE(selections, QList<QRect>(2, QRect(QPoint(2, 1), QPoint(3, 2))));
    // The handler decides what lands; the grid wrote nothing.
    QCOMPARE(grid.text(2, 1), QString());
    QCOMPARE(grid.text(3, 1), QString());
    // With the handler removed, paste writes again: a lands at (2, 1) and b at (3, 1).
    grid.setPasteHandler(nullptr);
    grid.paste();
    QCOMPARE(grid.text(2, 1), QStringLiteral("a"));

    // A cut puts the text on the clipboard and leaves the emptying to its handler.
    QList<QRect> cuts;
    grid.setCutHandler([&](const QRect& selection) { cuts << selection; });
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(cuts, QList<QRect>{QRect(QPoint(2, 1), QPoint(3, 2))});
    // The clipboard holds the whole 2 x 2 selection: a and b in the first row and two empty cells
    // in the second, each cell still ending in a tab.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\t\r\n\t\t\r\n"));
    // The cells keep their text, since emptying them is left to the handler, which does nothing
    // here.
    QCOMPARE(grid.text(2, 1), QStringLiteral("a"));
}

void TestGridStructure::exchangedRowsTakeTheirStripes() {
    AlignedStringGrid grid;
    loadStripedGrid(grid);
    grid.setText(3, 1, QStringLiteral("one"));
    grid.setText(3, 2, QStringLiteral("two"));
    // In the fixture, row 1 is striped and row 2 is not; after the exchange the stripe and the
    // text sit on row 2, and row 1 falls back to the grid colour.
    grid.exchangeRows(1, 2);
    QCOMPARE(grid.effectiveBrush(3, 2).color, kStripe);
    QCOMPARE(grid.effectiveBrush(3, 1).color, grid.color());
    QCOMPARE(grid.text(3, 1), QStringLiteral("two"));
    QCOMPARE(grid.text(3, 2), QStringLiteral("one"));
    // The fixed column keeps its silver on both rows.
    QCOMPARE(grid.effectiveBrush(0, 1).color, GridColor(12632256));
}

void TestGridStructure::insertedColumnShiftsTheColumnFont() {
    AlignedStringGrid grid;
    loadStripedGrid(grid);
    grid.setText(5, 3, QStringLiteral("High"));
    grid.setCurrentCell(7, 3);
    // The fixture's Arial record on column 5 moves to column 6 along with the text, column 5 falls
    // back to the grid font, and the current column 7 follows to 8.
    QVERIFY(grid.insertColumn(2));
    QCOMPARE(grid.columnCount(), 13);
    QCOMPARE(grid.effectiveFont(6, 3).name, QStringLiteral("Arial"));
    QCOMPARE(grid.effectiveFont(5, 3), grid.gridFont());
    QCOMPARE(grid.text(6, 3), QStringLiteral("High"));
    QCOMPARE(grid.currentColumn(), 8);
    // The fixed column's record stays where it is.
    QCOMPARE(grid.effectiveBrush(0, 5).color, GridColor(12632256));
}

void TestGridStructure::insertedRowShiftsCellsAndHints() {
    AlignedStringGrid grid;
    grid.setColor(GridPlace::cell(2, 2), 0x00ABCDEF);
    grid.setHint(2, 2, QStringLiteral("hint"));
    grid.setAlignment(GridPlace::fixedRow(0), CellAlign::Right);
    // Inserting row 1 pushes the cell record and hint of (2, 2) down to (2, 3), while the record
    // of fixed row 0 is not moved.
    QVERIFY(grid.insertRow(1));
    QCOMPARE(grid.effectiveBrush(2, 3).color, GridColor(0x00ABCDEF));
    QCOMPARE(grid.hint(2, 3), QStringLiteral("hint"));
    QCOMPARE(grid.hint(2, 2), QString());
    QCOMPARE(grid.effectiveAlignment(2, 0), CellAlign::Right);
}

void TestGridStructure::tabStopsFollowTheirColumns_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("stopless"); // the columns Tab passes over afterwards
    // Columns 2 and 4 of 8 have no stop.
    QTest::newRow("insert before both") << "insert" << 1 << 0 << QList<int>{3, 5};
    QTest::newRow("insert between") << "insert" << 3 << 0 << QList<int>{2, 5};
    QTest::newRow("insert after both") << "insert" << 6 << 0 << QList<int>{2, 4};
    // Exchange swaps the two columns' stops: swapping 2 with 6 moves the gap to 6, and swapping 4
    // and 2, both stopless, changes nothing.
    QTest::newRow("exchange with a stop") << "exchange" << 2 << 6 << QList<int>{4, 6};
    QTest::newRow("exchange the two") << "exchange" << 4 << 2 << QList<int>{2, 4};
    // A move takes the column out and shifts the columns between: 2 to 5 pulls 4 back to 3, 4 to 1
    // pushes 2 to 3, and 7 to 1 pushes both right by one.
    QTest::newRow("move right") << "move" << 2 << 5 << QList<int>{3, 5};
    QTest::newRow("move left") << "move" << 4 << 1 << QList<int>{1, 3};
    QTest::newRow("move past the set ones") << "move" << 7 << 1 << QList<int>{3, 5};
}

void TestGridStructure::tabStopsFollowTheirColumns() {
    QFETCH(QString, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<int>, stopless);
    AlignedStringGrid grid;
    grid.setColumnCount(8);
    grid.setColumnTabStop(2, false);
    grid.setColumnTabStop(4, false);
    if (operation == QLatin1String("insert"))
        QVERIFY(grid.insertColumn(a));
    else if (operation == QLatin1String("exchange"))
        grid.exchangeColumns(a, b);
    else
        grid.moveColumn(a, b);
    // Each column, including any added one, must have a tab stop exactly when it is not in the
    // list.
    for (int c = 0; c < grid.columnCount(); ++c)
        QVERIFY2(grid.columnTabStop(c) != stopless.contains(c), qPrintable(QString::number(c)));
}

void TestGridStructure::movedRowTakesItsProperties() {
    AlignedStringGrid grid;
    grid.setColor(GridPlace::rowAt(1), 0x000000FF);
    grid.setText(1, 1, QStringLiteral("first"));
    grid.setText(1, 2, QStringLiteral("second"));
    // Moving row 1 to 3 shifts rows 2 and 3 up by one, so second ends on row 1 and row 1's colour
    // travels to row 3.
    grid.moveRow(1, 3);
    QCOMPARE(grid.text(1, 3), QStringLiteral("first"));
    QCOMPARE(grid.text(1, 1), QStringLiteral("second"));
    QCOMPARE(grid.effectiveBrush(1, 3).color, GridColor(0x000000FF));
    QCOMPARE(grid.effectiveBrush(1, 1).color, grid.color());
}

void TestGridStructure::sortKeepsEachRowsProperties() {
    AlignedStringGrid grid;
    grid.setRowCount(7);
    const QStringList keys{QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("f"),
                           QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("c")};
    for (int i = 0; i < keys.size(); ++i) {
        grid.setText(2, i + 1, keys.at(i));
        // Each row's colour is its key's character code, so after sorting the colour can be
        // checked against the key on the same row.
        grid.setColor(GridPlace::rowAt(i + 1), GridColor(keys.at(i).at(0).unicode()));
        grid.setHint(3, i + 1, keys.at(i));
    }
    // Sorts rows 1 to 6 by column 2, ascending by default; colours and the hints in column 3 must
    // move with their rows.
    grid.sortRows(2, 1, 6);
    for (int r = 1; r <= 6; ++r) {
        const QString key = grid.text(2, r);
        QCOMPARE(key, QString(QChar(u'a' + r - 1)));
        QCOMPARE(grid.effectiveBrush(2, r).color, GridColor(key.at(0).unicode()));
        QCOMPARE(grid.hint(3, r), key);
    }
    // Passing false sorts in descending order.
    grid.sortRows(2, 1, 6, false);
    QCOMPARE(grid.text(2, 1), QStringLiteral("f"));
    QCOMPARE(grid.text(2, 6), QStringLiteral("a"));
    QCOMPARE(grid.effectiveBrush(2, 1).color, GridColor(u'f'));
}

void TestGridStructure::sortUsesTheOwnersComparison() {
    AlignedStringGrid grid;
    grid.setColumnCount(6);
    const QStringList keys{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100"),
                           QStringLiteral("1"), QStringLiteral("55")};
    for (int c = 1; c <= 5; ++c)
        grid.setText(c, 1, keys.at(c - 1));
    // The handler gets the row and two column indices and compares their texts as numbers; as
    // plain strings the order would be 1 10 100 55 9.
    grid.setCompareRowHandler([&](int row, int a, int b) {
        const int x = grid.text(a, row).toInt();
        const int y = grid.text(b, row).toInt();
        return x < y ? Relation::Less : x > y ? Relation::Greater : Relation::Equal;
    });
    // Sorts columns 1 to 5 by their text in row 1.
    grid.sortColumns(1, 1, 5);
    QStringList sorted;
    for (int c = 1; c <= 5; ++c)
        sorted << grid.text(c, 1);
    QCOMPARE(sorted.join(QLatin1Char(' ')), QStringLiteral("1 9 10 55 100"));
}

void TestGridStructure::hintsAskTheOwner() {
    AlignedStringGrid grid;
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setHint(2, 1, QStringLiteral("stored"));
    QString shown = QStringLiteral("changed");
    bool allow = true;
    QList<QPoint> asked;
    // The signal passes the stored hint, empty for cells without one, and lets the owner change
    // the text and refuse the tooltip.
    connect(&grid, &AlignedStringGrid::showHintCell, &grid,
            [&](int c, int r, QString* hint, bool* canShow, const QHelpEvent*) {
                asked << QPoint(c, r);
                QCOMPARE(*hint, c == 2 && r == 1 ? QStringLiteral("stored") : QString());
                *hint = shown;
                *canShow = allow;
            });
    const QPoint at = grid.cellRect(2, 1).center();
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    // A tooltip event at the centre of (2, 1) is sent straight to the viewport.
    QApplication::sendEvent(grid.viewport(), &help);
    QCOMPARE(asked, QList<QPoint>{QPoint(2, 1)});
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("changed"));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    allow = false;
    // When the owner refuses, it is still asked, but no tooltip appears.
    QApplication::sendEvent(grid.viewport(), &help);
    QCOMPARE(asked.size(), 2);
    QTest::qWait(20);
    QVERIFY(!QToolTip::isVisible());
    // Switched off, the grid leaves tooltips alone.
    grid.setShowCellHints(false);
    // asked stays at 2, so the signal is not emitted at all.
    QApplication::sendEvent(grid.viewport(), &help);
    QCOMPARE(asked.size(), 2);
}

void TestGridStructure::lastColumnFillsTheWidth() {
    AlignedStringGrid grid;
    grid.resize(500, 200);
    // The last column takes the width the viewport leaves after the other columns and one grid
    // line per column; with the default five columns, five line widths are subtracted.
    grid.setAutoAdjustLastColumn(true);
    const int client = grid.viewport()->width();
    int others = 0;
    for (int c = 0; c < grid.columnCount() - 1; ++c)
        others += grid.columnWidth(c);
    QCOMPARE(grid.columnWidth(grid.columnCount() - 1),
             client - others - grid.columnCount() * grid.gridLineWidth());
}

QTEST_MAIN(TestGridStructure)
#include "test_grid_structure.moc"

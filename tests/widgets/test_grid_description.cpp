/*
 * Checks that a grid's text description is read into, and written back from, its property records,
 * layout, hints and cell texts. Each test either loads text with loadDescription or builds a grid
 * through setters. It then inspects properties(), the effective queries, or the items that
 * listItems pulls from one named list of saveDescription output. gridfixtures::stripedGrid
 * supplies a 12 x 10 layout whose rows 1, 4 and 7 and columns 5 and 11 carry records. Loading
 * returns a result with ok, line and message, and a failed load must leave the grid as it was.
 */
#include "widgets/AlignedStringGrid.h"
#include "widgets/GridDescription.h"

#include "support/DescriptionLists.h"

#include "GridFixtures.h"

#include <QTest>

using namespace rq;
using support::listItems;
using support::strings;

class TestGridDescription : public QObject {
    Q_OBJECT
private slots:
    void columnsCarryFontsOnly();
    void rowsCarryStripes();
    void layoutIsRead();
    void emptyGridWritesEmptyTables();
    void emptyRecordsAndRecordsBeyondTheCountsAreNotWritten();
    void roundTripKeepsEveryField();
    void hintsAndCellsAreWrittenOnlyAfterReadingThem();
    void olderPropertiesAreRead();
    void faultyDescriptionChangesNothing();
};

void TestGridDescription::columnsCarryFontsOnly() {
    const QString text = gridfixtures::stripedGrid();
    // Each column record has eight items: the column, a 6 in both records, a signed colour, size
    // and quoted name that map onto GridFont, then three zeros. The signed item -16777198 is the
    // same 32 bits as 0xFF000012, and 255 is 0x000000FF.
    QCOMPARE(listItems(text, QStringLiteral("PropCol")),
             strings({"5", "6", "-16777198", "-12", "\"Arial\"", "0", "0", "0", "11", "6", "255",
                      "-11", "\"Arial\"", "0", "0", "0"}));
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(text));
    // Only columns 5 and 11 are written; any other column may have no record or an empty one.
    for (int col = 0; col < 12; ++col) {
        const CellProperties* rec = grid.properties(GridPlace::column(col));
        if (col != 5 && col != 11) {
            QVERIFY(!rec || rec->isEmpty());
            continue;
        }
        QVERIFY(rec);
        CellProperties expected;
        expected.font = GridFont{col == 5 ? 0xFF000012u : 0x000000FFu, col == 5 ? -12 : -11,
                                 QStringLiteral("Arial"), 0, 0};
        QCOMPARE(*rec, expected);
    }
    // Written back the same way.
    QCOMPARE(listItems(grid.saveDescription(), QStringLiteral("PropCol")),
             listItems(text, QStringLiteral("PropCol")));
}

void TestGridDescription::rowsCarryStripes() {
    const QStringList items = listItems(gridfixtures::stripedGrid(), QStringLiteral("PropRow"));
    // There are three records of five items each, for rows 1, 4 and 7, so k = 2 gives row 7, whose
    // colour is checked below.
    QCOMPARE(items.size(), 3 * 5);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(items.mid(k * 5, 5),
                 QStringList{QString::number(1 + 3 * k)} + strings({"4", "15854577", "0", "0"}));
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(gridfixtures::stripedGrid()));
    // properties() is dereferenced here, so row 7 must have a record after loading; row 8, between
    // stripes, may have none.
    QCOMPARE(grid.properties(GridPlace::rowAt(7))->brush->color, GridColor(15854577));
    QVERIFY(!grid.properties(GridPlace::rowAt(8)) ||
            grid.properties(GridPlace::rowAt(8))->isEmpty());
    QCOMPARE(listItems(grid.saveDescription(), QStringLiteral("PropRow")), items);
}

void TestGridDescription::layoutIsRead() {
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(gridfixtures::stripedGrid()));
    QCOMPARE(grid.columnCount(), 12);
    QCOMPARE(grid.rowCount(), 10);
    QCOMPARE(grid.fixedColumnCount(), 1);
    QCOMPARE(grid.fixedRowCount(), 1);
    // These are the widths of all twelve columns, column 0 being the one fixed column.
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    for (int c = 0; c < 12; ++c)
        QCOMPARE(grid.columnWidth(c), widths[c]);
    QCOMPARE(grid.rowHeight(9), 20);
    QCOMPARE(grid.alignment(), CellAlign::Center);
    QCOMPARE(grid.wordWrap(), WordWrap::None);
    QVERIFY(!grid.showCellHints());
    QVERIFY(!grid.selectEditText());
    QVERIFY(!grid.drawSelection());
    QVERIFY(!grid.options().testFlag(GridOption::Editing));
    // The fixed column and the fixed row have records of their own, separate from column 0 and row
    // 0.
    QCOMPARE(grid.properties(GridPlace::fixedColumn(0))->brush, GridBrush({12632256, 0}));
    QCOMPARE(grid.properties(GridPlace::fixedRow(0))->brush, GridBrush({12632256, 0}));
}

void TestGridDescription::emptyGridWritesEmptyTables() {
    AlignedStringGrid grid;
    grid.setText(1, 1, QStringLiteral("text"));
    const QString text = grid.saveDescription();
    // Property tables are always written, as an empty list when no record counts; HintCell and
    // Cells are absent because nothing was loaded, even though (1, 1) holds text.
    for (const char* name : {"PropCell", "PropCol", "PropRow", "PropFixedCol", "PropFixedRow"})
        QVERIFY2(text.contains(QLatin1String(name) + QLatin1String(" = ()\n")), name);
    QVERIFY(!text.contains(QLatin1String("HintCell")));
    QVERIFY(!text.contains(QLatin1String("Cells")));
}

void TestGridDescription::emptyRecordsAndRecordsBeyondTheCountsAreNotWritten() {
    AlignedStringGrid grid; // 5 x 5
    // These three setters give defaults, which still create a record at each place but leave it
    // empty, so nothing is written for it.
    grid.setAlignment(GridPlace::cell(2, 2), CellAlign::Default);
    grid.setWordWrap(GridPlace::column(2), WordWrap::Default);
    grid.setEditable(GridPlace::rowAt(2), Editability::NotSet);
    QVERIFY(grid.properties(GridPlace::cell(2, 2))); // the record exists, but is empty
    // Row 7 and column 9 lie outside the 5 x 5 grid, so their records are skipped while saving.
    grid.setAlignment(GridPlace::rowAt(7), CellAlign::Right);
    grid.setAlignment(GridPlace::column(9), CellAlign::Right);
    const QString text = grid.saveDescription();
    for (const char* name : {"PropCell", "PropCol", "PropRow"})
        QVERIFY2(listItems(text, QLatin1String(name)).isEmpty(), name);
    // The records stay and count again when the grid grows.
    grid.setRowCount(8);
    // Row 7 counts once the grid has eight rows; its record is four items, the row and then three
    // values.
    QCOMPARE(listItems(grid.saveDescription(), QStringLiteral("PropRow")),
             strings({"7", "1", "0", "0"}));
}

void TestGridDescription::roundTripKeepsEveryField() {
    AlignedStringGrid grid;
    CellProperties rec;
    rec.alignment = CellAlign::Right;
    rec.wordWrap = WordWrap::Ellipsis;
    rec.editable = Editability::No;
    rec.brush = GridBrush{0x00112233, 6};
    rec.selectedBrush = GridBrush{0xFF00000D, 0};
    // A name with embedded quotes must survive the quoting of the description.
    rec.font = GridFont{0x00445566, -13, QStringLiteral("Courier \"New\""), 2, 5};
    rec.selectedFont = GridFont{0x00FFFFFF, 9, QStringLiteral("Arial"), 1, 0};
    grid.setProperties(GridPlace::cell(3, 4), rec);
    // The same record on a fixed row checks that fixed places are also written and read with every
    // field.
    grid.setProperties(GridPlace::fixedRow(0), rec);
    grid.setEditable(GridPlace::column(1), Editability::Yes);
    AlignedStringGrid copy;
    const GridDescriptionResult result = copy.loadDescription(grid.saveDescription());
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(*copy.properties(GridPlace::cell(3, 4)), rec);
    QCOMPARE(*copy.properties(GridPlace::fixedRow(0)), rec);
    QCOMPARE(copy.properties(GridPlace::column(1))->editable, Editability::Yes);
    // Saving the copy gives the same text, so the round trip neither adds nor reorders anything.
    QCOMPARE(copy.saveDescription(), grid.saveDescription());
}

void TestGridDescription::hintsAndCellsAreWrittenOnlyAfterReadingThem() {
    AlignedStringGrid grid;
    grid.setText(4, 4, QStringLiteral("stale"));
    // The C++ literal holds a backslash and a t, which the reader turns into a tab character.
    QVERIFY(grid.loadDescription(
        QStringLiteral("HintCell = (1 2 \"a hint\")\nCells = (2 1 \"b\\tc\" 0 0 \"corner\")\n")));
    QCOMPARE(grid.hint(1, 2), QStringLiteral("a hint"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("b\tc"));
    QCOMPARE(grid.text(0, 0), QStringLiteral("corner"));
    QCOMPARE(grid.text(4, 4), QString()); // cells without an entry become empty
    const QString text = grid.saveDescription();
    // When written back, the cell text holds the real tab inside its quotes, and (0, 0) comes
    // before (2, 1) although it was read second.
    QCOMPARE(listItems(text, QStringLiteral("HintCell")), strings({"1", "2", "\"a hint\""}));
    QCOMPARE(listItems(text, QStringLiteral("Cells")),
             strings({"0", "0", "\"corner\"", "2", "1", "\"b\tc\""}));
}

void TestGridDescription::olderPropertiesAreRead() {
    AlignedStringGrid grid;
    // AlignCol: column 3 right (0); EditCell: (2, 1) b = 0 -> not editable;
    // FixedAlignRow: row 0 centred.
    const GridDescriptionResult result =
        grid.loadDescription(QStringLiteral("AlignCol = {030000}\n"
                                            "EditCell = {020001 0000}\n"
                                            "FixedAlignRow = {000002}\n"
                                            "FontCol = (4 255 -15 \"Arial\" 0 1)\n"
                                            "ColorRow = (2 65280)\n"
                                            "BrushFixedCol = (0 16711680 0)\n"
                                            "SelectedColorCell = (1 1 255)\n"));
    // Each older list is checked through the effective queries, which take column then row: column
    // 3's alignment shows at (3, 2), the FontCol record for column 4 gives bold, ColorRow's row 2
    // shows at (1, 2) and BrushFixedCol at (0, 3).
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(grid.effectiveAlignment(3, 2), CellAlign::Right);
    QCOMPARE(grid.effectiveEditable(2, 1), false);
    QCOMPARE(grid.effectiveAlignment(2, 0), CellAlign::Center);
    QCOMPARE(grid.effectiveFont(4, 1).style, quint8(GridFont::Bold));
    QCOMPARE(grid.effectiveBrush(1, 2).color, GridColor(65280));
    QCOMPARE(grid.effectiveBrush(0, 3).color, GridColor(16711680));
    QCOMPARE(grid.effectiveSelectedColor(1, 1), GridColor(255));
    // Never written back in the older form.
    QVERIFY(!grid.saveDescription().contains(QLatin1String("AlignCol")));
}

void TestGridDescription::faultyDescriptionChangesNothing() {
    AlignedStringGrid grid;
    GridDescriptionResult result =
        grid.loadDescription(QStringLiteral("ColCount = 9\nPropCol = (1 4 255)\n"));
    QVERIFY(!result.ok);
    QCOMPARE(result.line, 2);
    QCOMPARE(grid.columnCount(), 5);
    // Giving both ColCount and ColumnCount fails, and the message mentions ColumnCount.
    result = grid.loadDescription(QStringLiteral("ColCount = 9\nColumnCount = 3\n"));
    QVERIFY(!result.ok);
    QVERIFY(result.message.contains(QLatin1String("ColumnCount")));
    // A quoted string where a count is expected fails, and so does the PropRow record (1 9 0)
    // below.
    result = grid.loadDescription(QStringLiteral("ColCount = \"nine\""));
    QVERIFY(!result.ok);
    result = grid.loadDescription(QStringLiteral("PropRow = (1 9 0)"));
    QVERIFY(!result.ok);
    // After four failed loads the column count is still the default 5.
    QCOMPARE(grid.columnCount(), 5);
}

QTEST_MAIN(TestGridDescription)
#include "test_grid_description.moc"

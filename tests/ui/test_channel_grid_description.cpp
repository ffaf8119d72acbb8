/*
 * Reads the channel grid description shipped with the program, checks its raw PropCol and PropRow
 * item lists against fixed values, then loads it into an AlignedStringGrid and checks the
 * properties and layout that result. The column and row tests also save the grid and compare the
 * saved lists with the ones read, so loading and saving must keep every record's items in the same
 * order. Each test reads the file afresh through channelDescription.
 */
#include "widgets/AlignedStringGrid.h"
#include "widgets/GridDescription.h"

#include "support/DescriptionLists.h"

#include <QFile>
#include <QTest>

using namespace rq;
using support::listItems;
using support::strings;

// The channel grid's description as the program ships it: what its columns and rows carry
// and the layout it gives the grid.
namespace {
// Returns an empty string when the file cannot be opened, so a missing file fails the first
// comparison or QVERIFY of each test. RQ_GRID_DESCRIPTIONS is a string literal joined to the file
// name at compile time.
QString channelDescription() {
    QFile file(QStringLiteral(RQ_GRID_DESCRIPTIONS "/channel_grid.desc"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestChannelGridDescription : public QObject {
    Q_OBJECT
private slots:
    void channelGridColumnsCarryFontsOnly();
    void channelGridRowsCarryStripes();
    void channelGridLayout();
};

void TestChannelGridDescription::channelGridColumnsCarryFontsOnly() {
    const QString text = channelDescription();
    // The list holds records for columns 5 and 11 only. Its items -16777198 and 255 are the font
    // colours 0xFF000012 and 0x000000FF of the expected fonts below, written as signed 32-bit
    // numbers, and -12 and -11 are the font sizes.
    QCOMPARE(listItems(text, QStringLiteral("PropCol")),
             strings({"5", "6", "-16777198", "-12", "\"Arial\"", "0", "0", "0", "11", "6", "255",
                      "-11", "\"Arial\"", "0", "0", "0"}));
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(text));
    for (int col = 0; col < 12; ++col) {
        const CellProperties* rec = grid.properties(GridPlace::column(col));
        // A column other than 5 or 11 may have no record or an empty one; either counts as
        // carrying nothing.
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

void TestChannelGridDescription::channelGridRowsCarryStripes() {
    const QStringList items = listItems(channelDescription(), QStringLiteral("PropRow"));
    // Holds 67 records of five items each: a row number, then four items that are the same in
    // every record.
    QCOMPARE(items.size(), 67 * 5);
    // Record k names row 1 + 3k, so the stripes fall on rows 1, 4, 7 and so on, up to 199 for k =
    // 66.
    for (int k = 0; k < 67; ++k)
        QCOMPARE(items.mid(k * 5, 5),
                 QStringList{QString::number(1 + 3 * k)} + strings({"4", "15854577", "0", "0"}));
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(channelDescription()));
    // Row 199 is the last stripe, so properties() returns a record here. Row 198 lies between the
    // stripes at 196 and 199 and gets nothing.
    QCOMPARE(grid.properties(GridPlace::rowAt(199))->brush->color, GridColor(15854577));
    QVERIFY(!grid.properties(GridPlace::rowAt(198)) ||
            grid.properties(GridPlace::rowAt(198))->isEmpty());
    QCOMPARE(listItems(grid.saveDescription(), QStringLiteral("PropRow")), items);
}

void TestChannelGridDescription::channelGridLayout() {
    AlignedStringGrid grid;
    QVERIFY(grid.loadDescription(channelDescription()));
    QCOMPARE(grid.columnCount(), 12);
    QCOMPARE(grid.rowCount(), 200);
    QCOMPARE(grid.fixedColumnCount(), 1);
    QCOMPARE(grid.fixedRowCount(), 1);
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    for (int c = 0; c < 12; ++c)
        QCOMPARE(grid.columnWidth(c), widths[c]);
    QCOMPARE(grid.rowHeight(150), 20);
    QCOMPARE(grid.alignment(), CellAlign::Center);
    QCOMPARE(grid.wordWrap(), WordWrap::None);
    QVERIFY(!grid.showCellHints());
    QVERIFY(!grid.selectEditText());
    QVERIFY(!grid.drawSelection());
    QVERIFY(!grid.options().testFlag(GridOption::Editing));
    QCOMPARE(grid.properties(GridPlace::fixedColumn(0))->brush, GridBrush({12632256, 0}));
    QCOMPARE(grid.properties(GridPlace::fixedRow(0))->brush, GridBrush({12632256, 0}));
}

QTEST_MAIN(TestChannelGridDescription)
#include "test_channel_grid_description.moc"

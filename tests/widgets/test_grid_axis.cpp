/*
 * Tests GridAxis, which keeps the size of each line along one direction of the grid, and checks
 * that AlignedStringGrid's columns and rows follow the same rules. Data-driven rows pick one
 * structural operation through Op, and apply dispatches it to the matching axis call. prepare
 * gives each line a distinct size of 30 + i and sets the default to 20, so the output shows both
 * reordered lines and newly inserted ones. LineModel changes line counts from the model side, and
 * the hit-testing and scrolling tests trace pixel positions through a fixed line, grid lines and a
 * scrolled-away range.
 */
#include "widgets/AlignedStringGrid.h"
#include "widgets/GridAxis.h"

#include <QAbstractTableModel>
#include <QSignalSpy>
#include <QTest>

using namespace rq;

namespace {

using Sizes = QVector<int>;

// Used as a QTest data column, which is why it is declared as a metatype.
enum class Op { Insert, Remove, Move, Exchange };

// Five lines of sizes 30..34 (default 20), one of them fixed.
void prepare(GridAxis& axis) {
    // Set before the per-line sizes, so only lines added afterwards take 20.
    axis.setDefaultSize(20);
    for (int i = 0; i < axis.count(); ++i)
        axis.setSize(i, 30 + i);
}

// For Insert and Remove, b is a count; for Move it is the target index; for Exchange it is the
// other line.
void apply(GridAxis& axis, Op op, int a, int b) {
    switch (op) {
    case Op::Insert:
        axis.insert(a, b);
        break;
    case Op::Remove:
        axis.remove(a, b);
        break;
    case Op::Move:
        axis.move(a, b);
        break;
    case Op::Exchange:
        axis.exchange(a, b);
        break;
    }
}

// Reads each column's width through the grid's public getter rather than its axis.
Sizes widths(const AlignedStringGrid& grid) {
    Sizes out;
    for (int c = 0; c < grid.columnCount(); ++c)
        out << grid.columnWidth(c);
    return out;
}

Sizes heights(const AlignedStringGrid& grid) {
    Sizes out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.rowHeight(r);
    return out;
}

// A model of empty cells whose lines can be inserted and removed anywhere.
struct LineModel : QAbstractTableModel {
    // Five by five, matching the lines the tests give sizes to.
    int rows = 5;
    int cols = 5;
    int rowCount(const QModelIndex& = {}) const override { return rows; }
    int columnCount(const QModelIndex& = {}) const override { return cols; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // The begin/end calls make the model emit its insert signals, which is how the grid learns of
    // the change.
    bool insertRows(int at, int n, const QModelIndex& = {}) override {
        beginInsertRows({}, at, at + n - 1);
        rows += n;
        endInsertRows();
        return true;
    }
    bool removeRows(int at, int n, const QModelIndex& = {}) override {
        beginRemoveRows({}, at, at + n - 1);
        rows -= n;
        endRemoveRows();
        return true;
    }
    bool insertColumns(int at, int n, const QModelIndex& = {}) override {
        beginInsertColumns({}, at, at + n - 1);
        cols += n;
        endInsertColumns();
        return true;
    }
    bool removeColumns(int at, int n, const QModelIndex& = {}) override {
        beginRemoveColumns({}, at, at + n - 1);
        cols -= n;
        endRemoveColumns();
        return true;
    }
};

} // namespace

// Lets QTest::addColumn<Op> store Op values in the test data.
Q_DECLARE_METATYPE(Op)

class TestGridAxis : public QObject {
    Q_OBJECT
private slots:
    void structureKeepsSizesWithTheirLines_data();
    void structureKeepsSizesWithTheirLines();
    void gridColumnsAndRowsAgree_data();
    void gridColumnsAndRowsAgree();
    void modelLinesKeepTheirSizes_data();
    void modelLinesKeepTheirSizes();
    void hitTesting_data();
    void hitTesting();
    void fixedCountLeavesAScrollingLine_data();
    void fixedCountLeavesAScrollingLine();
    void firstLineThatShowsALine_data();
    void firstLineThatShowsALine();
};

void TestGridAxis::structureKeepsSizesWithTheirLines_data() {
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Sizes>("sizes");
    // The number of sizesChanged emissions expected; no-op rows expect 0.
    QTest::addColumn<int>("notices");
    QTest::newRow("insert inside") << Op::Insert << 2 << 1 << Sizes{30, 31, 20, 32, 33, 34} << 1;
    QTest::newRow("insert two at the end")
        << Op::Insert << 5 << 2 << Sizes{30, 31, 32, 33, 34, 20, 20} << 1;
    QTest::newRow("remove inside") << Op::Remove << 1 << 2 << Sizes{30, 33, 34} << 1;
    QTest::newRow("remove past the end") << Op::Remove << 3 << 9 << Sizes{30, 31, 32} << 1;
    // Starting at index 5 of five lines removes nothing and emits nothing.
    QTest::newRow("remove out of range") << Op::Remove << 5 << 1 << Sizes{30, 31, 32, 33, 34} << 0;
    QTest::newRow("move down") << Op::Move << 1 << 3 << Sizes{30, 32, 33, 31, 34} << 1;
    QTest::newRow("move up") << Op::Move << 4 << 1 << Sizes{30, 34, 31, 32, 33} << 1;
    QTest::newRow("move onto itself") << Op::Move << 2 << 2 << Sizes{30, 31, 32, 33, 34} << 0;
    QTest::newRow("exchange") << Op::Exchange << 1 << 3 << Sizes{30, 33, 32, 31, 34} << 1;
    QTest::newRow("exchange out of range")
        << Op::Exchange << 1 << 5 << Sizes{30, 31, 32, 33, 34} << 0;
}

void TestGridAxis::structureKeepsSizesWithTheirLines() {
    QFETCH(Op, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Sizes, sizes);
    QFETCH(int, notices);
    GridAxis axis(5, 1, 10);
    prepare(axis);
    QSignalSpy spy(&axis, &GridAxis::sizesChanged);
    apply(axis, op, a, b);
    // Sizes travel with their lines, so the expected vector shows the new order.
    QCOMPARE(axis.sizes(), sizes);
    QCOMPARE(axis.count(), sizes.size());
    QCOMPARE(spy.count(), notices);
}

// The grid's column and row operations do the same to widths and heights, and announce it
// the same way.
void TestGridAxis::gridColumnsAndRowsAgree_data() {
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("notices");
    // The grid's insertColumn and insertRow take only a position, so b is unused.
    QTest::newRow("insert") << Op::Insert << 2 << 0 << Sizes{30, 31, 20, 32, 33, 34} << 1;
    QTest::newRow("insert in the fixed part")
        << Op::Insert << 0 << 0 << Sizes{30, 20, 31, 32, 33, 34} << 1;
    QTest::newRow("move") << Op::Move << 1 << 3 << Sizes{30, 32, 33, 31, 34} << 1;
    // Exchanging 3 with 1 gives the same order as exchanging 1 with 3.
    QTest::newRow("exchange") << Op::Exchange << 3 << 1 << Sizes{30, 33, 32, 31, 34} << 1;
    QTest::newRow("exchange onto itself")
        << Op::Exchange << 2 << 2 << Sizes{30, 31, 32, 33, 34} << 0;
}

void TestGridAxis::gridColumnsAndRowsAgree() {
    QFETCH(Op, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Sizes, sizes);
    QFETCH(int, notices);
    AlignedStringGrid grid; // 5 x 5, one fixed column and row
    grid.setDefaultColumnWidth(20);
    grid.setDefaultRowHeight(20);
    for (int i = 0; i < 5; ++i) {
        grid.setColumnWidth(i, 30 + i);
        grid.setRowHeight(i, 30 + i);
    }
    QSignalSpy widthSpy(&grid, &AlignedStringGrid::colWidthsChanged);
    QSignalSpy heightSpy(&grid, &AlignedStringGrid::rowHeightsChanged);
    switch (op) {
    case Op::Insert:
        QVERIFY(grid.insertColumn(a));
        QVERIFY(grid.insertRow(a));
        break;
    case Op::Move:
        grid.moveColumn(a, b);
        grid.moveRow(a, b);
        break;
    case Op::Exchange:
        grid.exchangeColumns(a, b);
        grid.exchangeRows(a, b);
        break;
    case Op::Remove:
        // The grid has no remove call to test, so a Remove row here is an error in the data.
        QFAIL("the grid removes lines only by its counts");
    }
    QCOMPARE(widths(grid), sizes);
    QCOMPARE(heights(grid), sizes);
    QCOMPARE(widthSpy.count(), notices);
    QCOMPARE(heightSpy.count(), notices);
}

// Lines the model inserts or removes behind the grid's back take or leave their sizes where
// they are, in both directions.
void TestGridAxis::modelLinesKeepTheirSizes_data() {
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("count");
    QTest::addColumn<Sizes>("sizes");
    // Two lines inserted at 2 take the default 20 and push 32, 33 and 34 along.
    QTest::newRow("insert inside") << Op::Insert << 2 << 2 << Sizes{30, 31, 20, 20, 32, 33, 34};
    QTest::newRow("remove inside") << Op::Remove << 1 << 2 << Sizes{30, 33, 34};
    QTest::newRow("remove the last") << Op::Remove << 4 << 1 << Sizes{30, 31, 32, 33};
}

void TestGridAxis::modelLinesKeepTheirSizes() {
    QFETCH(Op, op);
    QFETCH(int, at);
    QFETCH(int, count);
    QFETCH(Sizes, sizes);
    LineModel model;
    AlignedStringGrid grid;
    // Bound before sizes are set, so the sizes apply to the model's five lines.
    grid.setModel(&model);
    grid.setDefaultColumnWidth(20);
    grid.setDefaultRowHeight(20);
    for (int i = 0; i < 5; ++i) {
        grid.setColumnWidth(i, 30 + i);
        grid.setRowHeight(i, 30 + i);
    }
    if (op == Op::Insert) {
        model.insertColumns(at, count);
        model.insertRows(at, count);
    } else {
        model.removeColumns(at, count);
        model.removeRows(at, count);
    }
    QCOMPARE(widths(grid), sizes);
    QCOMPARE(heights(grid), sizes);
}

// Lines of 10 pixels and 1-pixel grid lines; line 0 fixed, lines 1 and 2 scrolled away.
void TestGridAxis::hitTesting_data() {
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("index");
    QTest::newRow("fixed line") << 0 << 0;
    QTest::newRow("grid line after the fixed line") << 10 << 0;
    QTest::newRow("first shown line") << 11 << 3;
    QTest::newRow("its grid line") << 21 << 3;
    QTest::newRow("next line") << 22 << 4;
    QTest::newRow("last line's end") << 43 << 5;
    QTest::newRow("past the last line") << 44 << -1;
    QTest::newRow("before the start") << -1 << -1;
}

void TestGridAxis::hitTesting() {
    QFETCH(int, pos);
    QFETCH(int, index);
    GridAxis axis(6, 1, 10);
    QVERIFY(axis.setFirst(3, 40));
    QCOMPARE(axis.indexAt(pos), index);
    if (index >= 0) {
        // 1000 is large enough for every line to get a position.
        const int start = axis.position(index, 1000);
        // The upper bound is inclusive, so the grid-line pixel after a line still counts as that
        // line.
        QVERIFY(pos >= start && pos <= start + axis.size(index));
    }
    QCOMPARE(axis.position(1, 1000), -1); // scrolled out of view
    QCOMPARE(axis.visibleCount(40), 2);
    QCOMPARE(axis.maxFirst(40), 4);
    Sizes starts;
    for (const GridAxis::Span& span : axis.spans(40))
        starts << span.index << span.start;
    QCOMPARE(starts, (Sizes{0, 0, 3, 11, 4, 22, 5, 33}));
}

void TestGridAxis::fixedCountLeavesAScrollingLine_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("fixed");
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("two") << 2 << 2;
    // Asking for all five lines leaves four fixed, so one line can still scroll; larger counts
    // clamp the same way.
    QTest::newRow("all lines") << 5 << 4;
    QTest::newRow("more than all") << 9 << 4;
}

void TestGridAxis::fixedCountLeavesAScrollingLine() {
    QFETCH(int, asked);
    QFETCH(int, fixed);
    GridAxis axis(5, 1, 10);
    axis.setFixedCount(asked);
    QCOMPARE(axis.fixedCount(), fixed);
    QVERIFY(axis.first() >= fixed);
    // Each fixed line takes its 10 pixels plus a 1-pixel grid line.
    QCOMPARE(axis.fixedExtent(), fixed * 11);
    AlignedStringGrid grid; // 5 x 5
    grid.setFixedColumnCount(asked);
    grid.setFixedRowCount(asked);
    QCOMPARE(grid.fixedColumnCount(), fixed);
    QCOMPARE(grid.fixedRowCount(), fixed);
    // The grid moves its current cell out of the fixed part when the fixed count grows.
    QVERIFY(grid.currentColumn() >= fixed && grid.currentRow() >= fixed);
}

// Ten lines of 10 pixels with grid lines, one fixed, in 45 pixels: three scrolling lines fit.
void TestGridAxis::firstLineThatShowsALine_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shows");
    QTest::newRow("already shown") << 1 << 2 << 1;
    QTest::newRow("below the view") << 1 << 6 << 4;
    QTest::newRow("above the view") << 5 << 2 << 2;
    // Fixed lines are always visible, so the first line stays where it is; an index past the count
    // also leaves it at 5.
    QTest::newRow("a fixed line") << 5 << 0 << 5;
    QTest::newRow("beyond the count") << 5 << 12 << 5;
}

void TestGridAxis::firstLineThatShowsALine() {
    QFETCH(int, first);
    QFETCH(int, index);
    QFETCH(int, shows);
    GridAxis axis(10, 1, 10);
    axis.setFirst(first, 45);
    // Confirms setFirst accepted the start line before firstShowing is asked.
    QCOMPARE(axis.first(), first);
    QCOMPARE(axis.firstShowing(index, 45), shows);
}

QTEST_MAIN(TestGridAxis)
#include "test_grid_axis.moc"

/*
 * Checks how AlignedStringGrid resolves cell looks from layered property tables, how it paints
 * single cells, and when its signals fire relative to the state they report. Several tests load
 * the striped fixture through presentAsStripedGrid, then compare the effective brush, font,
 * alignment and colour lookups against the level that set each value: the cell, column and row
 * tables, or the separate fixed-row and fixed-column tables for header cells. Painting is checked
 * by rendering one cell into a QImage and comparing or scanning pixels. Signal tests read the
 * grid's state inside their handlers to prove the signal comes before the change, and write
 * through the pointer arguments to refuse or swallow it.
 */
#include "widgets/AlignedStringGrid.h"

#include "GridFixtures.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace rq;

namespace {

// Retyped as GridColor so QCOMPARE sees the same type on both sides of the brush and colour
// comparisons.
constexpr GridColor kStripe = gridfixtures::kStripe;
constexpr GridColor kSilver = gridfixtures::kSilver;

// Fails the running test with the parser's own message when the fixture description is rejected.
void presentAsStripedGrid(AlignedStringGrid& grid) {
    const GridDescriptionResult result = grid.loadDescription(gridfixtures::stripedGrid());
    QVERIFY2(result.ok, qPrintable(result.message));
}

} // namespace

class TestAlignedGrid : public QObject {
    Q_OBJECT
private slots:
    void effectiveValuesOfStripedAndFixedCells();
    void selectionColoursFollowTheLevels();
    void defaultAlignmentDrawsLeft();
    void selectedCellLooksUnselectedWithoutDrawSelection();
    void selectCellComesBeforeTheChangeAndCanRefuse();
    void clickFollowsEveryMove();
    void wheelAsksBeforeMoving();
    void keyDownSeesKeysBeforeNavigation();
    void followsTheModel();
};

void TestAlignedGrid::effectiveValuesOfStripedAndFixedCells() {
    AlignedStringGrid grid;
    presentAsStripedGrid(grid);
    // Taken before any lookup so cells without a font entry can be compared with the grid's own
    // font.
    const GridFont own = grid.gridFont();

    // (3, 4): row 4 is striped; the grid's font; centred.
    QCOMPARE(grid.effectiveBrush(3, 4).color, kStripe);
    // Column 3 has no PropCol entry, so the font falls through to the grid's.
    QCOMPARE(grid.effectiveFont(3, 4), own);
    QCOMPARE(grid.effectiveAlignment(3, 4), CellAlign::Center);
    // (3, 5): the grid's own background.
    QCOMPARE(grid.effectiveBrush(3, 5).color, grid.color());
    // (5, 4): the stripe, and the column's Arial.
    QCOMPARE(grid.effectiveBrush(5, 4).color, kStripe);
    // The brush here comes from the PropRow entry while the font comes from the PropCol entry, so
    // each field is resolved on its own rather than taking one whole record.
    QCOMPARE(grid.effectiveFont(5, 4).name, QStringLiteral("Arial"));
    QCOMPARE(grid.effectiveFont(5, 4).height, -12);
    // Row 7 is striped but has no font, so the font colour is the 255 from column 11's entry.
    QCOMPARE(grid.effectiveFont(11, 7).color, GridColor(0x000000FF));
    // (5, 0): a header cell consults the fixed tables only: silver and the fixed font.
    QCOMPARE(grid.effectiveBrush(5, 0).color, kSilver);
    // Header cells skip column 5's Arial and use the fixed font.
    QCOMPARE(grid.effectiveFont(5, 0), grid.fixedFont());
    // (0, 7): the fixed column's silver wins over the stripe of row 7.
    QCOMPARE(grid.effectiveBrush(0, 7).color, kSilver);
    // Without any table: the fixed colour for fixed cells.
    AlignedStringGrid plain;
    // A plain grid has one fixed row and column, so (0, 0) is fixed and (1, 1) is not.
    QCOMPARE(plain.effectiveBrush(0, 0).color, gridcolor::ButtonFace);
    QCOMPARE(plain.effectiveBrush(1, 1).color, gridcolor::Window);
    QCOMPARE(plain.effectiveEditable(1, 1), true);
    QCOMPARE(plain.effectiveWordWrap(1, 1), WordWrap::None);
    // Out of range reads are "not set".
    QVERIFY(!plain.properties(GridPlace::cell(-1, 3)));
    QVERIFY(!plain.properties(GridPlace::rowAt(999)));
}

void TestAlignedGrid::selectionColoursFollowTheLevels() {
    AlignedStringGrid grid;
    QCOMPARE(grid.effectiveSelectedColor(2, 2), gridcolor::ActiveCaption);
    QCOMPARE(grid.effectiveSelectedFontColor(2, 2), gridcolor::White);
    // Row 2 and column 2 both set; at (2, 2) the column's colour must win.
    grid.setSelectedColor(GridPlace::rowAt(2), 0x0000FF00);
    grid.setSelectedColor(GridPlace::column(2), 0x00FF0000);
    QCOMPARE(grid.effectiveSelectedColor(2, 2), GridColor(0x00FF0000)); // column before row
    QCOMPARE(grid.effectiveSelectedColor(3, 2), GridColor(0x0000FF00));
    grid.setSelectedColor(GridPlace::fixedRow(0), 0x00123456);
    // Row 0 is a fixed row, yet the fixed-row entry is ignored and the default comes back.
    QCOMPARE(grid.effectiveSelectedColor(3, 0), gridcolor::ActiveCaption); // never fixed tables
    grid.setSelectedFontColor(GridPlace::cell(3, 3), 0x00ABCDEF);
    QCOMPARE(grid.effectiveSelectedFontColor(3, 3), GridColor(0x00ABCDEF));
    // Setting a colour creates a brush copied from the grid's own.
    grid.setColor(GridPlace::cell(1, 1), 0x00010203);
    // The new record gets a brush of style 0, but no font is created.
    QCOMPARE(grid.properties(GridPlace::cell(1, 1))->brush->style, 0);
    QVERIFY(!grid.properties(GridPlace::cell(1, 1))->font);
    // Negative places are ignored.
    grid.setColor(GridPlace::rowAt(-1), 0x00010203);
    grid.setAlignment(GridPlace::cell(0, -2), CellAlign::Right);
    for (const GridPlace& place : {GridPlace::rowAt(0), GridPlace::cell(0, 0)}) {
        const CellProperties* rec = grid.properties(place);
        QVERIFY(!rec || rec->isEmpty());
    }
}

void TestAlignedGrid::defaultAlignmentDrawsLeft() {
    AlignedStringGrid grid;
    grid.setAlignment(CellAlign::Default);
    // Default alignment resolves to Left and default word wrap to None when the cell is read.
    QCOMPARE(grid.effectiveAlignment(1, 1), CellAlign::Left);
    grid.setWordWrap(WordWrap::Default);
    QCOMPARE(grid.effectiveWordWrap(1, 1), WordWrap::None);

    // Drawn: the text starts 2 pixels from the left edge.
    grid.setText(1, 1, QStringLiteral("WWW"));
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // An empty draw state paints the cell as unselected and unfocused.
        grid.paintCell(&p, 1, 1, image.rect(), {});
    }
    // Scans column by column for the first pixel with grey below 128; -1 means nothing was drawn.
    int firstInk = -1;
    for (int x = 0; x < image.width() && firstInk < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                firstInk = x;
                break;
            }
    // Ink must start at the 2-pixel margin or a few pixels after it, leaving room for glyph side
    // bearings.
    QVERIFY(firstInk >= 2 && firstInk < 8);
}

void TestAlignedGrid::selectedCellLooksUnselectedWithoutDrawSelection() {
    AlignedStringGrid grid;
    presentAsStripedGrid(grid);
    grid.setText(3, 4, QStringLiteral("446.00625"));
    auto render = [&](GridDrawState state) {
        QImage image(73, 20, QImage::Format_RGB32);
        // A black fill makes any brush or selection colour the cell paints show up in the
        // comparison.
        image.fill(Qt::black);
        QPainter p(&image);
        grid.paintCell(&p, 3, 4, image.rect(), state);
        return image;
    };
    // The fixture sets DrawSelection = 0, so the Selected flag alone changes nothing.
    QCOMPARE(render(GridDrawFlag::Selected), render({}));
    grid.setDrawSelection(true);
    QVERIFY(render(GridDrawFlag::Selected) != render({}));
    // The focused cell is not drawn selected unless the options ask for it.
    QCOMPARE(render(GridDrawFlag::Selected | GridDrawFlag::Focused), render({}));
}

// selectCell must arrive while the old cell is still current, and its bool pointer can veto the
// move.
void TestAlignedGrid::selectCellComesBeforeTheChangeAndCanRefuse() {
    AlignedStringGrid grid;
    grid.setColumnCount(4);
    grid.setRowCount(4);
    QList<QPoint> asked;
    bool refuse = false;
    connect(&grid, &AlignedStringGrid::selectCell, this, [&](int c, int r, bool* allow) {
        // A fresh grid starts at column 1, row 1, the first cell after the fixed line.
        QCOMPARE(grid.currentColumn(), 1); // still the old cell
        asked.append(QPoint(c, r));
        *allow = !refuse;
    });
    grid.setCurrentCell(2, 3);
    QCOMPARE(asked, QList<QPoint>{QPoint(2, 3)});
    QCOMPARE(grid.currentColumn(), 2);
    QCOMPARE(grid.currentRow(), 3);
    refuse = true;
    // The first handler is dropped, so only the always-refusing lambda runs for the next request.
    disconnect(&grid, &AlignedStringGrid::selectCell, this, nullptr);
    connect(&grid, &AlignedStringGrid::selectCell, this,
            [](int, int, bool* allow) { *allow = false; });
    grid.setCurrentCell(1, 1);
    // The refused move leaves the current cell at (2, 3).
    QCOMPARE(grid.currentColumn(), 2);
    QCOMPARE(grid.currentRow(), 3);
}

// clicked fires for each real change of the current cell, whether made by code, keyboard or mouse.
void TestAlignedGrid::clickFollowsEveryMove() {
    AlignedStringGrid grid;
    grid.resize(400, 200);
    grid.show();
    // Key and mouse events only reach a shown, exposed widget.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &AlignedStringGrid::clicked);
    grid.setCurrentRow(2);
    QCOMPARE(clicks.count(), 1);
    grid.setCurrentRow(2); // no change, no click
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.currentRow(), 3);
    QCOMPARE(clicks.count(), 2);
    // A mouse click on the current cell clicks again; on a fixed cell it does not.
    const QRect cell = grid.cellRect(1, 3);
    // cellRect is used in viewport coordinates because the click is sent to the viewport.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicks.count(), 3);
    QSignalSpy fixedRow(&grid, &AlignedStringGrid::fixedRowClicked);
    // Column 0 is fixed, so clicking there reports row 2 through fixedRowClicked instead of
    // clicked.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(0, 2).center());
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(fixedRow.count(), 1);
    QCOMPARE(fixedRow.at(0).at(0).toInt(), 2);
    QSignalSpy fixedCol(&grid, &AlignedStringGrid::fixedColClicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(3, 0).center());
    QCOMPARE(fixedCol.count(), 1);
    QCOMPARE(fixedCol.at(0).at(0).toInt(), 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(0, 0).center());
    // The fixed corner adds to neither spy, so the totals stay at one each.
    QCOMPARE(fixedCol.count() + fixedRow.count(), 2); // the corner raises neither
}

void TestAlignedGrid::wheelAsksBeforeMoving() {
    AlignedStringGrid grid;
    grid.resize(400, 200);
    int rowSeen = -1;
    connect(&grid, &AlignedStringGrid::mouseWheelDown, this,
            [&](Qt::KeyboardModifiers, const QPoint&, bool*) { rowSeen = grid.currentRow(); });
    QSignalSpy clicks(&grid, &AlignedStringGrid::clicked);
    const QPoint at = grid.cellRect(1, 1).center();
    // An angle delta of (0, -120) is one wheel notch downward.
    QWheelEvent down(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &down);
    // The handler saw row 1, so mouseWheelDown comes before the row moves.
    QCOMPARE(rowSeen, 1);
    QCOMPARE(grid.currentRow(), 2);
    QCOMPARE(clicks.count(), 1);
}

void TestAlignedGrid::keyDownSeesKeysBeforeNavigation() {
    AlignedStringGrid grid;
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    bool swallow = true;
    // Writing 0 into the key stops the grid from handling it as navigation.
    connect(&grid, &AlignedStringGrid::keyDown, this, [&](int* key, Qt::KeyboardModifiers) {
        if (swallow && *key == Qt::Key_Down)
            *key = 0;
    });
    QTest::keyClick(&grid, Qt::Key_Down);
    // The swallowed Down leaves the row at 1; the next Down moves it.
    QCOMPARE(grid.currentRow(), 1);
    swallow = false;
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.currentRow(), 2);
    QString typed;
    connect(&grid, &AlignedStringGrid::keyPress, this, [&](QChar* ch) { typed += *ch; });
    // keyPress delivers each typed character, digits and letters alike.
    QTest::keyClicks(&grid, QStringLiteral("4a"));
    QCOMPARE(typed, QStringLiteral("4a"));
}

void TestAlignedGrid::followsTheModel() {
    struct Table : QAbstractTableModel {
        QString cells[3][3];
        int rowCount(const QModelIndex& = {}) const override { return 3; }
        int columnCount(const QModelIndex& = {}) const override { return 3; }
        // Gives text only for the display and edit roles and an empty variant for any other role.
        QVariant data(const QModelIndex& i, int role) const override {
            return role == Qt::DisplayRole || role == Qt::EditRole
                       ? QVariant(cells[i.row()][i.column()])
                       : QVariant();
        }
        bool setData(const QModelIndex& i, const QVariant& v, int) override {
            cells[i.row()][i.column()] = v.toString();
            emit dataChanged(i, i);
            return true;
        }
    } table;
    AlignedStringGrid grid;
    grid.setModel(&table);
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.columnCount(), 3);
    // The model indexes (row 2, column 1) while the grid's text() takes column then row, so both
    // name the same cell.
    table.setData(table.index(2, 1), QStringLiteral("x"), Qt::EditRole);
    QCOMPARE(grid.text(1, 2), QStringLiteral("x"));
    // setText(column 2, row 1) writes through to cells[1][2] in the model.
    grid.setText(2, 1, QStringLiteral("y"));
    QCOMPARE(table.cells[1][2], QStringLiteral("y"));
    // A model that cannot grow keeps the grid at its size.
    grid.setRowCount(10);
    QCOMPARE(grid.rowCount(), 3);
    QVERIFY(!grid.insertRow(1));
}

QTEST_MAIN(TestAlignedGrid)
#include "test_aligned_grid.moc"

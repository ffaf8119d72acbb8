// The controls in each skin: the grid's tone list inside its cell, lists that scroll, and
// disabled lists that still show their arrow.
#include "UiTestSupport.h"
#include "ui/SkinStyles.h"
#include "widgets/AlignedStringGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

using namespace rq;

namespace {

// Builds the data table that all three tests share, with one row per skin named "skin/language".
// When withLanguages is true, each of the three skins is paired with all three language actions,
// giving 9 rows. When it is false, the inner loop breaks after the first language, so each skin
// runs only with English1 and the table has 3 rows.
void addSkinRows(bool withLanguages) {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    for (const char* skin : {"sk1", "sk2", "sk3"}) {
        for (const char* language : {"English1", "Chinese1", "Chinese2"}) {
            QTest::newRow(QByteArray(skin).append('/').append(language).constData())
                << QString::fromLatin1(skin) << QString::fromLatin1(language);
            if (!withLanguages)
                break;
        }
    }
}

// Asks the box's current style where a combo-box part lies, in the box's own coordinates, so the
// tests measure what the skin actually lays out. The option is filled from the box's state, rect
// and editability because a style may place the edit field and arrow differently for an editable
// box.
QRect subControl(QComboBox* box, QStyle::SubControl part) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.editable = box->isEditable();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, part, box);
}

// Starts the window through the fixture, then triggers the skin action and after it the language
// action, both looked up by the object names given in the data row.
std::unique_ptr<MainWindow> startIn(UiFixture& f, const QString& skin, const QString& language) {
    auto w = f.start();
    action(w.get(), skin.toLatin1().constData())->trigger();
    action(w.get(), language.toLatin1().constData())->trigger();
    return w;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void toneListFitsItsCell_data() { addSkinRows(true); }
    void toneListFitsItsCell();
    void listsScrollInFifteenRows_data() { addSkinRows(false); }
    void listsScrollInFifteenRows();
    void disabledListKeepsItsArrow_data() { addSkinRows(false); }
    void disabledListKeepsItsArrow();
};

void TestControls::toneListFitsItsCell() {
    QFETCH(QString, skin);
    QFETCH(QString, language);
    UiFixture f;
    auto w = startIn(f, skin, language);
    ConfigDocument& doc = w->document();
    // Entering a receive frequency and then calling FillNewChannel makes row 3 a filled channel,
    // whose tone cell can be clicked.
    doc.channels().setText(3, ChannelTable::RxFreq, QStringLiteral("438.50000"));
    doc.FillNewChannel(3);
    auto* grid = find<AlignedStringGrid>(w.get(), "AlignedGrid1");
    auto* tones = find<QComboBox>(w.get(), "ComboBox1");
    const QRect cell = grid->cellRect(ChannelTable::RxTone, 3);
    // The click goes to the centre of the tone cell in viewport coordinates, the same space that
    // cellRect returns; this is what brings the tone box up over the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(tones->isVisible());

    // Inside its row: the rows above and below stay readable.
    const QRect list(grid->viewport()->mapFrom(tones->parentWidget(), tones->pos()), tones->size());
    // The box's position is mapped from its parent into the grid viewport before the comparison,
    // so both rects share one coordinate space. On failure the message prints the two vertical
    // spans.
    QVERIFY2(list.top() >= cell.top() && list.bottom() <= cell.bottom(),
             qPrintable(QStringLiteral("list %1..%2, cell %3..%4")
                            .arg(list.top())
                            .arg(list.bottom())
                            .arg(cell.top())
                            .arg(cell.bottom())));
    // Wide enough for the longest codes once shown.
    const int room = subControl(tones, QStyle::SC_ComboBoxEditField).width();
    // Each sample code is measured with the box's own font against the edit field the style
    // reports, not against the whole box, because the arrow takes part of the width.
    for (const QString& code : {QStringLiteral("D023N"), QStringLiteral("123.0")}) {
        const int needed = tones->fontMetrics().horizontalAdvance(code);
        QVERIFY2(room >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(code).arg(room).arg(needed)));
    }
}

void TestControls::listsScrollInFifteenRows() {
    QFETCH(QString, skin);
    QFETCH(QString, language);
    UiFixture f;
    auto w = startIn(f, skin, language);
    auto* pages = find<QTabWidget>(w.get(), "bsSkinPageControl1");
    // The tone list of the single-channel page and the power-off list with its 16 items.
    const std::pair<int, const char*> lists[] = {{MainWindow::SingleChannel, "bsSkinComboBox19"},
                                                 {MainWindow::FunctionsPage, "bsSkinComboBox1"}};
    for (const auto& [page, name] : lists) {
        pages->setCurrentIndex(page);
        auto* box = find<QComboBox>(w.get(), name);
        // More than 15 entries are required, otherwise the list could not need a scroll bar.
        QVERIFY(box->count() > 15);
        // A disabled box is enabled first, so that its popup can be opened and measured.
        if (!box->isEnabled())
            box->setEnabled(true);
        box->showPopup();
        QAbstractItemView* view = box->view();
        // The popup becomes visible through the event loop, so this check polls instead of testing
        // once.
        QTRY_VERIFY(view->isVisible());
        const int rowHeight = view->sizeHintForRow(0);
        // The viewport may be at most 15 times the first row's height plus 2 pixels of slack. For
        // example, with 20 px rows a 302 px viewport passes and a 303 px one fails.
        QVERIFY2(view->viewport()->height() <= 15 * rowHeight + 2,
                 qPrintable(QStringLiteral("%1: %2 px for rows of %3 px")
                                .arg(QString::fromLatin1(name))
                                .arg(view->viewport()->height())
                                .arg(rowHeight)));
        QVERIFY2(view->verticalScrollBar()->isVisible(), name);
        // The popup is closed before the next page is selected, so only one list is open at a
        // time.
        box->hidePopup();
    }
}

// The arrow's rows are not all of one colour, as a plain drop-down button's would be.
void TestControls::disabledListKeepsItsArrow() {
    QFETCH(QString, skin);
    UiFixture f;
    // Only the skin varies in this test; the language stays English1 for every row.
    auto w = startIn(f, skin, QStringLiteral("English1"));
    find<QTabWidget>(w.get(), "bsSkinPageControl1")->setCurrentIndex(MainWindow::FunctionsPage);
    auto* memoryDisplay = find<QComboBox>(w.get(), "bsSkinComboBox12");
    // Precondition: the box must start disabled on the functions page, or the test would not be
    // about a disabled list.
    QVERIFY(!memoryDisplay->isEnabled());
    const QImage image = memoryDisplay->grab().toImage();
    // The grab is in device pixels, so each widget coordinate is multiplied by this ratio before
    // it is sampled.
    const qreal ratio = image.devicePixelRatio();
    // The arrow rect is shrunk by 3 px on each side to keep frame edges out of the sample. It must
    // stay non-empty after shrinking.
    const QRect arrow = subControl(memoryDisplay, QStyle::SC_ComboBoxArrow).adjusted(3, 3, -3, -3);
    QVERIFY(!arrow.isEmpty());
    bool shape = false;
    // Each row's pixels are compared with that row's leftmost pixel. The first row that holds a
    // different colour sets shape, which ends both loops.
    for (int y = arrow.top(); y <= arrow.bottom() && !shape; ++y) {
        const QRgb first = image.pixel(int(arrow.left() * ratio), int(y * ratio));
        for (int x = arrow.left(); x <= arrow.right(); ++x) {
            if (image.pixel(int(x * ratio), int(y * ratio)) != first) {
                shape = true;
                break;
            }
        }
    }
    QVERIFY(shape);
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"

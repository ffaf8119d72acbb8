/*
 * Drives the channel page through ChannelPageRig the way a user would: it clicks grid cells, types
 * into the inline editors that appear over them, presses keys, buttons and the mouse wheel, and
 * pastes from the system clipboard. It then reads the stored text back from the channel table
 * rig.ch() and the extra table rig.ex(). Inline editors are found by object name, and status lines
 * and notices are caught with QSignalSpy on the page. The rig and the tables address cells as
 * {row, column}, while the grid's effective* calls, showHintCell and QRect selections take the
 * column first. Each test builds its own rig, but the clipboard and the application style sheet
 * are shared between tests.
 */
#include "ChannelPageRig.h"

#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "ui/AutoFill.h"
#include "ui/SkinStyles.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWheelEvent>

using namespace rq;
using namespace rqtest;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

// Each slot is one QtTest case. A slot ending in _data supplies rows, and the slot of the same
// name runs once for each row.
class TestChannelPage : public QObject {
    Q_OBJECT
private slots:
    void presentationComesFromTheStoredForm();
    void typingAndClickingMakesAChannel();
    void upAndDownInAnInlineEditMoveTheGrid();
    void editorSitsOverItsCellAndLeavesWhenScrolled();
    void inlineEditsKeepTheirSizeUnderEverySkin_data();
    void inlineEditsKeepTheirSizeUnderEverySkin();
    void notANumberReachesTheUser();
    void togglesByMouseNotByKeys();
    void doubleClickOnLinkOpensTheChannelPage();
    void toneListPickStoresTheIndex();
    void aliasTypedOnTheGrid();
    void clipboardKeys();
    void pasteIsCheckedLikeTyping_data();
    void pasteIsCheckedLikeTyping();
    void copiedRowsPasteAsTheyWere();
    void pastedRowsReportInTheLanguage_data();
    void pastedRowsReportInTheLanguage();
    void escapeTakesBackTheTyping();
    void frequencyOutsideTheBandIsMarkedNotChanged();
    void emptyTransmitShowsTheReceiveFrequency();
    void fillButtonPressAndRelease();
    void buttonsUnderTheGrid();
    void languageRenamesTheOffEntry();
};

void TestChannelPage::presentationComesFromTheStoredForm() {
    ChannelPageRig rig;
    AlignedStringGrid* g = rig.grid();
    QCOMPARE(g->objectName(), QStringLiteral("AlignedGrid1"));
    QCOMPARE(g->columnCount(), 12);
    QCOMPARE(g->rowCount(), 200);
    QCOMPARE(g->fixedColumnCount(), 1);
    QCOMPARE(g->fixedRowCount(), 1);
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    for (int c = 0; c < 12; ++c)
        QCOMPARE(g->columnWidth(c), widths[c]);
    QCOMPARE(g->rowHeight(7), 20);
    QCOMPARE(g->effectiveAlignment(3, 5), CellAlign::Center);
    QVERIFY(!g->drawSelection());
    QVERIFY(!g->options().testFlag(GridOption::Editing));
    // Row 4 is a stripe row of the description (1 + 3·1) and shows its colour 15854577, which
    // equals rgb(241, 235, 241). Row 5 lies between stripes and falls back to the grid's own
    // colour.
    QCOMPARE(g->effectiveBrush(3, 4).color, gridcolor::fromRgb(241, 235, 241));
    QCOMPARE(g->effectiveBrush(3, 5).color, g->color());
    // The fixed column takes the description's brush 12632256, the same value as rgb(192, 192,
    // 192).
    QCOMPARE(g->effectiveBrush(0, 7).color, gridcolor::fromRgb(192, 192, 192));
    QCOMPARE(g->effectiveFont(5, 4).name, QStringLiteral("Arial"));
    // Column 11 carries the description's font colour 255, which reads back here as pure red.
    QCOMPARE(g->effectiveFont(11, 9).color, gridcolor::fromRgb(255, 0, 0));
    // The fixed column shows the row number padded to three digits, so row 17 reads 017.
    QCOMPARE(g->text(0, 17), QStringLiteral("017"));
}

void TestChannelPage::typingAndClickingMakesAChannel() {
    ChannelPageRig rig;
    auto* editor = rig.find<QLineEdit>("bsSkinEdit1");
    // The click only places the editor over the cell. The grid keeps the focus until the first
    // key, which moves it into the editor.
    rig.clickCell({1, Ch::RxFreq});
    QVERIFY(editor->isVisible());
    QVERIFY(rig.grid()->hasFocus());   // shown without taking the focus
    rig.type(QStringLiteral("4x0.0")); // the letter and the early point are swallowed
    QCOMPARE(editor->text(), QStringLiteral("400"));
    QVERIFY(editor->hasFocus());
    // While typing goes on, the table cell follows the raw editor text, before any normalising.
    QCOMPARE(rig.ch().text(1, Ch::RxFreq), QStringLiteral("400"));
    // Clicking another row commits row 1. The text is padded to five decimals, and because the row
    // was empty it becomes a channel: the transmit frequency is copied, power is High and tail
    // elimination is ON.
    rig.clickCell({2, Ch::RxFreq});
    QCOMPARE(rig.ch().text(1, Ch::RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(rig.ch().text(1, Ch::TxFreq), QStringLiteral("400.00000"));
    QCOMPARE(rig.ch().text(1, Ch::Power), QStringLiteral("High"));
    QCOMPARE(rig.ex().text(1, Ex::TailElim), QStringLiteral("ON"));

    // Enter in the editor commits and shows the normalised text over the same cell.
    rig.type(QStringLiteral("4387"));
    // 4387 lies above the 400-470 MHz band and is stored as 469.97500. Row 2 was empty, so it
    // becomes a channel with that value copied to transmit.
    rig.key(Qt::Key_Return);
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("469.97500"));
    // Enter keeps the editor shown, now with the normalised text, and gives the focus back to the
    // grid.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("469.97500"));
    QVERIFY(rig.grid()->hasFocus());
    // Backspace on the complete text, then new digits.
    rig.key(Qt::Key_Backspace);
    // The single Backspace removed all nine characters, not only the last one.
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QString());
    rig.type(QStringLiteral("438.125"));
    rig.key(Qt::Key_Return);
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("438.12500"));
    // The transmit frequency was copied when the row became a channel, not since.
    QCOMPARE(rig.ch().text(2, Ch::TxFreq), QStringLiteral("469.97500"));
}

void TestChannelPage::upAndDownInAnInlineEditMoveTheGrid() {
    ChannelPageRig rig;
    auto* editor = rig.find<QLineEdit>("bsSkinEdit1");
    rig.clickCell({5, Ch::RxFreq});
    rig.type(QStringLiteral("430"));
    QVERIFY(editor->hasFocus());
    // Down commits the typed 430 as 430.00000 and moves the current row to 6. The focus goes back
    // to the grid while the editor stays up over the new row.
    rig.key(Qt::Key_Down);
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("430.00000"));
    QCOMPARE(rig.grid()->currentRow(), 6);
    QVERIFY(rig.grid()->hasFocus());
    QVERIFY(editor->isVisible());
    // Typing runs on in the row below, and Up comes back the same way.
    rig.type(QStringLiteral("4405"));
    // Row 6 was empty, so the raw text shows until it is committed.
    QCOMPARE(rig.ch().text(6, Ch::RxFreq), QStringLiteral("4405"));
    rig.key(Qt::Key_Up);
    // Up commits row 6, where 4405 lies above the band and is stored as 469.97500, as 4387 was
    // above. The editor then shows row 5's stored value.
    QCOMPARE(rig.ch().text(6, Ch::RxFreq), QStringLiteral("469.97500"));
    QCOMPARE(rig.grid()->currentRow(), 5);
    QCOMPARE(editor->text(), QStringLiteral("430.00000"));

    // The alias edit hands them over too; the row it leaves keeps what was typed.
    rig.clickCell({5, Ch::Alias});
    rig.type(QStringLiteral("ab"));
    rig.key(Qt::Key_Down);
    // The alias editor uppercases as the keys come, and Down commits AB before it moves.
    QCOMPARE(rig.ch().text(5, Ch::Alias), QStringLiteral("AB"));
    QCOMPARE(rig.grid()->currentRow(), 6);
    QVERIFY(rig.grid()->hasFocus());
}

void TestChannelPage::editorSitsOverItsCellAndLeavesWhenScrolled() {
    ChannelPageRig rig;
    rig.makeChannel(3, QStringLiteral("440.00000"));
    rig.clickCell({3, Ch::Alias});
    auto* alias = rig.find<QLineEdit>("bsSkinEdit7");
    QVERIFY(alias->isVisible());
    const QRect cell = rig.cellRect({3, Ch::Alias});
    // The editor sits 3 px right of and 2 px below the cell's top-left corner, mapped from the
    // viewport into the editor's parent widget.
    const QPoint expected =
        rig.grid()->viewport()->mapTo(alias->parentWidget(), cell.topLeft()) + QPoint(3, 2);
    QCOMPARE(alias->pos(), expected);
    QCOMPARE(alias->size(), QSize(60, 18));
    rig.type(QStringLiteral("a"));
    QVERIFY(alias->hasFocus());
    // Scrolling row 3 out of view hides the editor. QTRY_VERIFY waits because the hiding need not
    // be finished when setTopRow returns.
    rig.grid()->setTopRow(10);
    QTRY_VERIFY(!alias->isVisible());
    // The keys went back to the grid, not on to a button under it.
    QVERIFY(rig.grid()->hasFocus());
    // The typed a was already stored, uppercased, before the editor left.
    QCOMPARE(rig.ch().text(3, Ch::Alias), QStringLiteral("A"));
}

void TestChannelPage::inlineEditsKeepTheirSizeUnderEverySkin_data() {
    QTest::addColumn<int>("skin");
    // Adds one data row per skin number, from SkinStyles::kFirst to kLast inclusive.
    for (int skin = SkinStyles::kFirst; skin <= SkinStyles::kLast; ++skin)
        QTest::addRow("skin %d", skin) << skin;
}

void TestChannelPage::inlineEditsKeepTheirSizeUnderEverySkin() {
    QFETCH(int, skin);
    QVERIFY(SkinStyles::apply(skin));
    // QCOMPARE returns from the test on failure, so the guard is what clears the style sheet for
    // the next row and test in every case.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    ChannelPageRig rig;
    rig.makeChannel(3, QStringLiteral("440.00000"));
    rig.clickCell({3, Ch::RxFreq});
    // Whatever the skin's style sheet sets, the editors keep these sizes.
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit1")->size(), QSize(72, 18));
    rig.clickCell({3, Ch::Alias});
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit7")->size(), QSize(60, 18));
}

void TestChannelPage::notANumberReachesTheUser() {
    ChannelPageRig rig;
    QSignalSpy notices(rig.page, &ChannelPage::noticeRaised);
    rig.makeChannel(4, QStringLiteral("440.00000"));
    rig.clickCell({4, Ch::RxFreq});
    // "435." typed, then its digits deleted.
    rig.type(QStringLiteral("435."));
    // Home and three Deletes remove the 4, 3 and 5, leaving only the point.
    rig.key(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        rig.key(Qt::Key_Delete);
    // Leaving for another row tries to commit "." and fails. The current row stays 4, one notice
    // carries the message, and the bad text stays in the table. QTRY_COMPARE waits in case the
    // notice is raised later from the event loop.
    rig.clickCell({6, Ch::Power});
    QCOMPARE(rig.grid()->currentRow(), 4);
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("'.' is not a valid floating point value"));
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("."));
}

void TestChannelPage::togglesByMouseNotByKeys() {
    ChannelPageRig rig;
    for (int r = 1; r <= 3; ++r)
        rig.makeChannel(r, QStringLiteral("440.00000"));
    rig.clickCell({1, Ch::TxTone});
    rig.grid()->setFocus();
    // Moving over toggle cells with the keys, and the wheel notch below, must change none of them.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})
        QTest::keyClick(rig.grid(), k);
    QCOMPARE(rig.grid()->currentColumn(), int(Ch::Bandwidth));
    const QPointF at = rig.cellCentre({2, Ch::Bandwidth});
    // One notch downward (angle delta -120) over a Bandwidth cell moves the current row on to 3 +
    // visibleRowCount instead of toggling the cell.
    QWheelEvent wheel(at, rig.grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(rig.grid()->viewport(), &wheel);
    QCOMPARE(rig.grid()->currentRow(), 3 + rig.grid()->visibleRowCount());
    for (int r = 1; r <= 3; ++r) {
        QCOMPARE(rig.ch().text(r, Ch::Power), QStringLiteral("High"));
        QCOMPARE(rig.ch().text(r, Ch::Bandwidth), QStringLiteral("Wide"));
    }
    // Scrolls back so that row 2 is on screen for the clicks below.
    rig.grid()->setTopRow(1);
    // A new channel starts with ScanAdd ON, and each click flips it.
    rig.clickCell({2, Ch::ScanAdd});
    QCOMPARE(rig.ch().text(2, Ch::ScanAdd), QStringLiteral("OFF"));
    rig.clickCell({2, Ch::ScanAdd});
    QCOMPARE(rig.ch().text(2, Ch::ScanAdd), QStringLiteral("ON"));
    // An empty row takes no toggle.
    rig.clickCell({20, Ch::ScanAdd});
    QCOMPARE(rig.ch().text(20, Ch::ScanAdd), QString());
}

void TestChannelPage::doubleClickOnLinkOpensTheChannelPage() {
    ChannelPageRig rig;
    rig.makeChannel(7, QStringLiteral("441.00000"));
    QSignalSpy opened(rig.page, &ChannelPage::singleChannelPageRequested);
    // The single click selects the link cell first. The double-click then asks once for the
    // single-channel page, and the tabs end on that page showing channel 7 and its frequency.
    rig.clickCell({7, Ch::More});
    QTest::mouseDClick(rig.grid()->viewport(), Qt::LeftButton, {}, rig.cellCentre({7, Ch::More}));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(rig.tabs.currentWidget(), static_cast<QWidget*>(rig.single));
    QCOMPARE(rig.find<QSpinBox>("bsSkinSpinEdit20")->value(), 7);
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit11")->text(), QStringLiteral("441.00000"));
}

void TestChannelPage::toneListPickStoresTheIndex() {
    ChannelPageRig rig;
    rig.makeChannel(2, QStringLiteral("440.00000"));
    rig.clickCell({2, Ch::TxTone});
    auto* tones = rig.find<QComboBox>("ComboBox1");
    QVERIFY(tones->isVisible());
    // The list has 266 entries: OFF at index 0 and D754I at 265, which the language test also
    // checks.
    QCOMPARE(tones->count(), 266);
    QCOMPARE(tones->currentIndex(), 0);
    tones->setFocus();
    // End picks the last entry at once. The channel table keeps the entry's text and the extra
    // table keeps its index, 265.
    QTest::keyClick(tones, Qt::Key_End);
    QCOMPARE(rig.ch().text(2, Ch::TxTone), QStringLiteral("D754I"));
    QCOMPARE(rig.ex().text(2, Ex::TxCode), QStringLiteral("265"));
    // Leaving the list hides it and keeps the pick.
    rig.clickCell({5, Ch::RxFreq});
    QVERIFY(!tones->isVisible());
    QCOMPARE(rig.ch().text(2, Ch::TxTone), QStringLiteral("D754I"));
}

void TestChannelPage::aliasTypedOnTheGrid() {
    ChannelPageRig rig;
    rig.makeChannel(2, QStringLiteral("440.00000"));
    rig.ch().setText(2, Ch::Alias, QStringLiteral("OLD"));
    rig.clickCell({2, Ch::Alias});
    // Letters are uppercased, the comma and the ! are dropped, and the - and the digits are kept,
    // so ab,-1!x gives AB-1X.
    rig.type(QStringLiteral("ab,-1!x"));
    QCOMPARE(rig.ch().text(2, Ch::Alias), QStringLiteral("AB-1X"));
    rig.type(QStringLiteral("yz")); // six characters at most
    QCOMPARE(rig.ch().text(2, Ch::Alias), QStringLiteral("AB-1XY"));
    // The caret goes back to the end at every key's release, so editing goes on from there.
    rig.key(Qt::Key_Left);
    rig.key(Qt::Key_Left);
    // Both Lefts are undone at key release, so Backspace takes the Y at the end: AB-1XY becomes
    // AB-1X, and then 9 is added.
    rig.key(Qt::Key_Backspace);
    rig.type(QStringLiteral("9"));
    QCOMPARE(rig.ch().text(2, Ch::Alias), QStringLiteral("AB-1X9"));
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit7")->cursorPosition(), 6);
    // Unlike the frequency editor after Enter, the alias editor hides and the grid takes the
    // focus.
    rig.key(Qt::Key_Return);
    QVERIFY(!rig.find<QLineEdit>("bsSkinEdit7")->isVisible());
    QVERIFY(rig.grid()->hasFocus());
}

void TestChannelPage::clipboardKeys() {
    ChannelPageRig rig;
    rig.makeChannel(5, QStringLiteral("440.00000"));
    rig.clickCell({5, Ch::Alias});
    // With the grid focused, the clipboard keys below go to the grid, not to an editor.
    rig.grid()->setFocus();
    // A paste goes through the alias editor's rules; a text no cell takes is reported instead.
    QSignalSpy status(rig.page, &ChannelPage::statusReported);
    // Puts two cells on one line for Shift+Insert to paste. a!b goes into Alias as AB, while long
    // text is refused by the link column, which keeps >>. The single status line names channel
    // CH005 and the refused text.
    QApplication::clipboard()->setText(QStringLiteral("a!b\tlong text\r\n"));
    QTest::keyClick(rig.grid(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(rig.ch().text(5, Ch::Alias), QStringLiteral("AB"));
    QCOMPARE(rig.ch().text(5, Ch::More), QStringLiteral(">>"));
    QCOMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toString().contains(QStringLiteral("CH005")));
    QVERIFY(status.at(0).at(0).toString().contains(QStringLiteral("\"long text\"")));
    // Shift+Delete cuts the selection and, being Delete, empties the channel.
    QTest::keyClick(rig.grid(), Qt::Key_Delete, Qt::ShiftModifier);
    // Each cut cell ends with a tab and each row with CR LF, so one cell gives AB, a tab, then CR
    // LF.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("AB\t\r\n"));
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QCOMPARE(rig.ch().text(5, c), QString());
    // A cut over part of several channels empties each of them whole, never leaving a channel
    // without its power or tone.
    rig.makeChannel(7, QStringLiteral("441.00000"));
    rig.makeChannel(8, QStringLiteral("442.00000"));
    // QRect points are (column, row), so this selects Power to Bandwidth on rows 7 and 8.
    rig.grid()->setSelection(QRect(QPoint(Ch::Power, 7), QPoint(Ch::Bandwidth, 8)));
    QTest::keyClick(rig.grid(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("High\tWide\t\r\nHigh\tWide\t\r\n"));
    for (int row : {5, 7, 8}) {
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            QCOMPARE(rig.ch().text(row, c), QString());
        QCOMPARE(rig.ex().text(row, Ex::TailElim), QString());
    }

    // Pasting many lines at the last channel never grows the table.
    rig.clickCell({199, Ch::RxFreq});
    rig.grid()->setSelection(QRect(QPoint(1, 199), QPoint(1, 199)));
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3\r\n"));
    QTest::keyClick(rig.grid(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(rig.grid()->rowCount(), 200);
    QCOMPARE(rig.ch().rows(), 200);
}

void TestChannelPage::pasteIsCheckedLikeTyping_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("status"); // a part of the status line; empty: none
    // The refusal report names one cell not pasted, on channel 5 written as CH005.
    const QString refused = QStringLiteral("Not pasted (1): CH005");
    QTest::newRow("power word") << int(Ch::Power) << "Low"
                                << "Low"
                                << "";
    QTest::newRow("power text") << int(Ch::Power) << "PASTED"
                                << "High" << refused;
    // Reports here are in English, so another language's power word is refused like any other
    // text.
    QTest::newRow("power in another language")
        << int(Ch::Power) << QStringLiteral("低功率") << "High" << refused;
    QTest::newRow("bandwidth word") << int(Ch::Bandwidth) << "Narrow"
                                    << "Narrow"
                                    << "";
    QTest::newRow("bandwidth of another column") << int(Ch::Bandwidth) << "ON"
                                                 << "Wide" << refused;
    QTest::newRow("scan word") << int(Ch::ScanAdd) << "OFF"
                               << "OFF"
                               << "";
    QTest::newRow("dtmf text") << int(Ch::Dtmf) << "maybe"
                               << "OFF" << refused;
    QTest::newRow("tone entry") << int(Ch::RxTone) << "D023I"
                                << "D023I"
                                << "";
    QTest::newRow("tone not listed") << int(Ch::TxTone) << "67.1x"
                                     << "OFF" << refused;
    // The comma and the ! are dropped and the letters uppercased, giving ABCDEFGH, which is cut to
    // its first six characters.
    QTest::newRow("alias filtered and cut") << int(Ch::Alias) << "ab,c!defgh"
                                            << "ABCDEF"
                                            << "";
    // In GBK each Chinese character takes two bytes, so three characters fill the six bytes and
    // the A is left out.
    QTest::newRow("alias cut at 6 GBK bytes")
        << int(Ch::Alias) << QStringLiteral("中文字A") << QStringLiteral("中文字") << "";
    // An out-of-band value is moved to the band's lower edge, stored, and reported with both
    // values.
    QTest::newRow("frequency out of band") << int(Ch::RxFreq) << "145.5"
                                           << "400.00000"
                                           << "145.5 is outside 400-470 MHz: 400.00000";
    // An off-raster value goes to the nearest raster point, 438.12500, and the change is reported.
    QTest::newRow("frequency off raster") << int(Ch::TxFreq) << "438.1234"
                                          << "438.12500"
                                          << "438.1234 is not on the channel raster: 438.12500";
    // A refused cell leaves the channel's 440.00000 as it was.
    QTest::newRow("frequency with a letter") << int(Ch::RxFreq) << "4x"
                                             << "440.00000" << refused;
    // The value names a raster point but is still refused, going by the row's name because it is
    // too long.
    QTest::newRow("frequency too long") << int(Ch::TxFreq) << "438.1250000"
                                        << "440.00000" << refused;
    QTest::newRow("link cell") << int(Ch::More) << "x"
                               << ">>" << refused;
}

void TestChannelPage::pasteIsCheckedLikeTyping() {
    QFETCH(int, col);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    QFETCH(QString, status);
    ChannelPageRig rig;
    QSignalSpy reported(rig.page, &ChannelPage::statusReported);
    rig.makeChannel(5, QStringLiteral("440.00000"));
    // Selects the cell through the page's editing object rather than by a click.
    rig.page->editing().selectGridCell({5, col});
    rig.grid()->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(rig.grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.ch().text(5, col), stored);
    // Accepted and refused pastes alike raise at most one status line, and only the expected part
    // of it is matched.
    QCOMPARE(reported.size(), status.isEmpty() ? 0 : 1);
    if (!status.isEmpty())
        QVERIFY2(reported.at(0).at(0).toString().contains(status),
                 qPrintable(reported.at(0).at(0).toString()));
    // The extra table keeps the receive tone as its index in ToneList.
    if (col == Ch::RxTone)
        QCOMPARE(rig.ex().text(5, Ex::RxCode),
                 QString::number(ToneList::indexOf(stored, QStringLiteral("OFF"))));
}

void TestChannelPage::pastedRowsReportInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    // Each name is loaded from RQ_LANGUAGE_DIR below.
    for (const char* language : {"english", "chinese", "taiwan"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Several cells pasted at once take a frequency off the raster to its nearest point and say so
// in the current language.
void TestChannelPage::pastedRowsReportInTheLanguage() {
    QFETCH(QString, language);
    // load returns no value when the language cannot be read, which fails the QVERIFY.
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    ChannelPageRig rig;
    rig.doc.applyLanguage(*table);
    rig.makeChannel(5, QStringLiteral("440.00000"));
    QSignalSpy reported(rig.page, &ChannelPage::statusReported);
    rig.page->editing().selectGridCell({5, Ch::RxFreq});
    rig.grid()->setFocus();
    // The tab makes this a multi-cell paste. The first cell, 438.5011, is off the raster and lands
    // on 438.50000 in the receive column.
    QApplication::clipboard()->setText(QStringLiteral("438.5011\t438.50000"));
    QTest::keyClick(rig.grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(reported.size(), 1);
    // Builds the expected report from the language's off-raster text: %1 is the pasted value, %2
    // the stored one, and %3 that language's word for the receive side.
    const QString expected = table->text(textid::kFrequencyOffRaster)
                                 .replace(QStringLiteral("%1"), QStringLiteral("438.5011"))
                                 .replace(QStringLiteral("%2"), QStringLiteral("438.50000"))
                                 .replace(QStringLiteral("%3"), table->text(textid::kSideReceive));
    QVERIFY2(reported.at(0).at(0).toString().contains(expected),
             qPrintable(reported.at(0).at(0).toString() + QStringLiteral(" / ") + expected));
}

void TestChannelPage::copiedRowsPasteAsTheyWere() {
    ChannelPageRig rig;
    rig.makeChannel(3, QStringLiteral("438.12500"));
    // Sets cells by hand so the copied rows differ from a fresh channel.
    const struct {
        int col;
        const char* text;
    } cells[] = {{Ch::RxTone, "D023I"},     {Ch::TxTone, "67.0"}, {Ch::Power, "Low"},
                 {Ch::Bandwidth, "Narrow"}, {Ch::Dtmf, "ON"},     {Ch::Alias, "中文-1"}};
    for (const auto& c : cells)
        rig.ch().setText(3, c.col, QString::fromUtf8(c.text));
    // The tone index codes live in the extra table, and the copy must carry them along.
    rig.ex().setText(3, Ex::RxCode, QStringLiteral("160"));
    rig.ex().setText(3, Ex::TxCode, QStringLiteral("2"));
    // Band 2 while band 1 is selected, and no transmit frequency of its own.
    rig.makeChannel(4, QStringLiteral("145.50000"));
    rig.ch().setText(4, Ch::TxFreq, QString());
    rig.makeChannel(20, QStringLiteral("460.00000"));
    rig.ch().setText(20, Ch::Alias, QStringLiteral("OLD"));

    // Selects columns RxFreq to More of rows 3 and 4, which Ctrl+Insert then copies.
    rig.grid()->setSelection(QRect(QPoint(Ch::RxFreq, 3), QPoint(Ch::More, 4)));
    rig.grid()->setFocus();
    QTest::keyClick(rig.grid(), Qt::Key_Insert, Qt::ControlModifier);
    QSignalSpy reported(rig.page, &ChannelPage::statusReported);
    // Rows 9 and 10 are empty. At 19 the paste also lands on row 20, a channel whose alias OLD
    // must be overwritten.
    for (int target : {9, 19}) {
        rig.page->editing().selectGridCell({target, Ch::RxFreq});
        rig.grid()->setFocus();
        QTest::keyClick(rig.grid(), Qt::Key_Insert, Qt::ShiftModifier);
        for (int k = 0; k < 2; ++k) {
            // Rows pasted as a block keep even an out-of-band frequency and an empty transmit
            // frequency, and no report is raised for either.
            for (int c = Ch::RxFreq; c <= Ch::More; ++c)
                QCOMPARE(rig.ch().text(target + k, c), rig.ch().text(3 + k, c));
            QCOMPARE(rig.ex().text(target + k, Ex::RxCode), rig.ex().text(3 + k, Ex::RxCode));
            QCOMPARE(rig.ex().text(target + k, Ex::TxCode), rig.ex().text(3 + k, Ex::TxCode));
        }
    }
    QCOMPARE(reported.size(), 0);

    // A frequency neither band holds makes no channel, and nothing else of its row lands.
    QApplication::clipboard()->setText(QStringLiteral("300.00000\tOFF\t300.00000\tOFF\tHigh\r\n"));
    rig.page->editing().selectGridCell({30, Ch::RxFreq});
    rig.grid()->setFocus();
    QTest::keyClick(rig.grid(), Qt::Key_Insert, Qt::ShiftModifier);
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QCOMPARE(rig.ch().text(30, c), QString());
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.at(0).at(0).toString().startsWith(QStringLiteral("Not pasted (5): CH030")));
}

void TestChannelPage::escapeTakesBackTheTyping() {
    ChannelPageRig rig;
    rig.makeChannel(4, QStringLiteral("438.50000"));
    rig.clickCell({4, Ch::RxFreq});
    rig.type(QStringLiteral("44"));
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("44"));
    // Escape puts back what the cell held when editing began, in both the table and the editor,
    // and returns the focus to the grid.
    rig.key(Qt::Key_Escape);
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit1")->text(), QStringLiteral("438.50000"));
    QVERIFY(rig.grid()->hasFocus());
    // Leaving the row afterwards commits nothing new.
    rig.clickCell({6, Ch::RxFreq});
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("438.50000"));
    // A backspace that emptied a transmit frequency is taken back too.
    rig.clickCell({4, Ch::TxFreq});
    // With the transmit frequency cell selected, one Backspace empties the whole cell.
    rig.key(Qt::Key_Backspace);
    QCOMPARE(rig.ch().text(4, Ch::TxFreq), QString());
    rig.key(Qt::Key_Escape);
    QCOMPARE(rig.ch().text(4, Ch::TxFreq), QStringLiteral("438.50000"));
    // After Delete emptied the row, Escape brings back no half channel.
    rig.clickCell({4, Ch::RxFreq});
    rig.type(QStringLiteral("44"));
    rig.grid()->setFocus();
    // Delete with the grid focused empties the whole channel. Escape after it must restore neither
    // the typed 44 nor the old frequency.
    rig.key(Qt::Key_Delete);
    rig.key(Qt::Key_Escape);
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QString());
    rig.clickCell({6, Ch::RxFreq});
    // Leaving the row does not bring back the channel defaults either.
    QCOMPARE(rig.ex().text(4, Ex::TailElim), QString());
}

void TestChannelPage::frequencyOutsideTheBandIsMarkedNotChanged() {
    ChannelPageRig rig;
    AlignedStringGrid* g = rig.grid();
    // This is read before row 5 is a channel. Row 5 is not a stripe row, so the value is the
    // grid's plain colour.
    const GridColor plain = g->effectiveBrush(Ch::RxFreq, 5).color;
    // 145.50000 lies outside the selected 400-470 MHz band, while 438.00000 lies inside it.
    rig.makeChannel(5, QStringLiteral("145.50000"));
    rig.makeChannel(6, QStringLiteral("438.00000"));
    const GridColor marked = g->effectiveBrush(Ch::RxFreq, 5).color;
    QVERIFY(marked != plain);
    // The transmit frequency copied from it is marked too.
    QCOMPARE(g->effectiveBrush(Ch::TxFreq, 5).color, marked);
    QCOMPARE(g->effectiveBrush(Ch::RxFreq, 6).color, plain);
    // What the grid asks before it shows a cell's tooltip.
    const auto hintAt = [g](int col, int row) {
        QString hint;
        bool canShow = true;
        emit g->showHintCell(col, row, &hint, &canShow, nullptr);
        return canShow ? hint : QString();
    };
    QCOMPARE(hintAt(Ch::RxFreq, 5), QStringLiteral("Outside the selected band range 400-470 MHz"));
    QCOMPARE(hintAt(Ch::RxFreq, 6), QString());
    // Clicked and left, it stays what it is.
    rig.clickCell({5, Ch::RxFreq});
    rig.clickCell({6, Ch::Alias});
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("145.50000"));
    // Band 2 selected: the marks follow.
    rig.doc.settings().setIndex(Setting::Band, 0);
    // Changing the band setting recolours the cells and changes the hint at once, with no edit
    // needed.
    QCOMPARE(g->effectiveBrush(Ch::RxFreq, 5).color, plain);
    QCOMPARE(g->effectiveBrush(Ch::RxFreq, 6).color, marked);
    QCOMPARE(hintAt(Ch::RxFreq, 6), QStringLiteral("Outside the selected band range 136-174 MHz"));
}

void TestChannelPage::emptyTransmitShowsTheReceiveFrequency() {
    ChannelPageRig rig;
    rig.makeChannel(2, QStringLiteral("438.50000"));
    rig.makeChannel(3, QStringLiteral("438.50000"));
    rig.ch().setText(3, Ch::TxFreq, QString());
    // The darkest pixel of the cell: black text, grey text, or nothing on the background.
    const auto darkest = [&rig](int row) {
        // Grabs only this cell from the viewport.
        const QImage image =
            rig.grid()->viewport()->grab(rig.cellRect({row, Ch::TxFreq})).toImage();
        int least = 255;
        // Skips a 2 px border so that grid lines are not counted.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                least = qMin(least, qGray(image.pixel(x, y)));
        return least;
    };
    // Row 2 draws its transmit frequency in dark text, and row 3 shows the receive frequency in
    // grey in its empty cell. Row 4 is not a channel and shows nothing.
    QVERIFY(darkest(2) < 64);
    QVERIFY(darkest(3) >= 100 && darkest(3) <= 140);
    QVERIFY(darkest(4) > 200);
    // The grey text is only drawn: the stored transmit frequency stays empty.
    QCOMPARE(rig.ch().text(3, Ch::TxFreq), QString());
}

void TestChannelPage::fillButtonPressAndRelease() {
    ChannelPageRig rig;
    auto* fill = rig.find<QPushButton>("bsSkinButton6");
    rig.clickCell({1, Ch::RxFreq});
    // Pressing the left button fills the current row at once with 400.00000, the band's lower
    // edge, and the fill keeps running while the button is held.
    QTest::mousePress(fill, Qt::LeftButton);
    QCOMPARE(rig.ch().text(1, Ch::RxFreq), QStringLiteral("400.00000"));
    QVERIFY(rig.page->autoFill().isRunning());
    QTest::mouseRelease(fill, Qt::LeftButton);
    QVERIFY(!rig.page->autoFill().isRunning());
    // A right click runs one step and does not keep going. Row 2 gets 400.02500, one 0.025 MHz
    // step above row 1, becomes the current row, and its editor shows the value.
    QTest::mousePress(fill, Qt::RightButton);
    QTest::mouseRelease(fill, Qt::RightButton);
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("400.02500"));
    QVERIFY(!rig.page->autoFill().isRunning());
    QCOMPARE(rig.grid()->currentRow(), 2);
    QCOMPARE(rig.find<QLineEdit>("bsSkinEdit1")->text(), QStringLiteral("400.02500"));
}

void TestChannelPage::buttonsUnderTheGrid() {
    ChannelPageRig rig;
    bool confirm = false;
    int asked = 0;
    // Replaces the clear confirmation with a function that counts the calls and returns confirm.
    rig.page->setClearConfirmation([&] {
        ++asked;
        return confirm;
    });
    rig.makeChannel(3, QStringLiteral("440.00000"));
    rig.makeChannel(4, QStringLiteral("450.00000"));
    rig.clickCell({3, Ch::RxFreq});
    // With row 3 current, bsSkinButton4 puts row 3's frequency into row 4 and makes row 4 the
    // editing row. The grid's current row stays 3 and the grid keeps the focus.
    QTest::mouseClick(rig.find<QPushButton>("bsSkinButton4"), Qt::LeftButton);
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("440.00000"));
    QCOMPARE(rig.page->editing().EditRow(), 4);
    QCOMPARE(rig.grid()->currentRow(), 3);
    QVERIFY(rig.grid()->hasFocus());
    QTest::mouseClick(rig.find<QPushButton>("bsSkinButton3"), Qt::LeftButton);
    QCOMPARE(rig.ch().text(3, Ch::RxFreq), QStringLiteral("440.00000"));

    // bsSkinButton5 empties row 3 as a whole channel, tail elimination included.
    QTest::mouseClick(rig.find<QPushButton>("bsSkinButton5"), Qt::LeftButton);
    QCOMPARE(rig.ch().text(3, Ch::RxFreq), QString());
    QCOMPARE(rig.ex().text(3, Ex::TailElim), QString());

    // bsSkinButton9 asks first, and a refusal leaves row 4 as it was.
    QTest::mouseClick(rig.find<QPushButton>("bsSkinButton9"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("450.00000"));
    confirm = true;
    QTest::mouseClick(rig.find<QPushButton>("bsSkinButton9"), Qt::LeftButton);
    // Once accepted, row 4 is emptied, the current cell goes back to row 1, column 1, and the
    // frequency editor is hidden.
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QString());
    QCOMPARE(rig.grid()->currentColumn(), 1);
    QCOMPARE(rig.grid()->currentRow(), 1);
    QVERIFY(!rig.find<QLineEdit>("bsSkinEdit1")->isVisible());
}

void TestChannelPage::languageRenamesTheOffEntry() {
    ChannelPageRig rig;
    auto* tones = rig.find<QComboBox>("ComboBox1");
    // OFF is entry 0 before any language is applied.
    QCOMPARE(tones->itemText(0), QStringLiteral("OFF"));
    const auto chinese =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("chinese"));
    QVERIFY(chinese);
    rig.doc.applyLanguage(*chinese);
    QCOMPARE(tones->itemText(0), QStringLiteral("禁用"));
    // The tone codes, such as the last one, D754I, are not renamed.
    QCOMPARE(tones->itemText(265), QStringLiteral("D754I"));
}

// QTEST_MAIN creates the application object the widgets need and runs every slot of
// TestChannelPage.
QTEST_MAIN(TestChannelPage)
#include "test_channel_page.moc"

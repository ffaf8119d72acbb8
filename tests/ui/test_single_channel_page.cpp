/*
 * Drives the single-channel page through ChannelPageRig, which holds the channel and extra tables,
 * the grid page and the tabs. Controls finds the page's widgets by object name, so each test reads
 * and presses the real controls. showPage sets the channel, then brings the page to the front. The
 * tests check that showing a channel changes no cell, that edits, lists and boxes write their
 * cells back, and that an empty channel shows disabled defaults. They also cover the single-wire
 * mode for VOX, committing typed text when the channel number changes, load errors and a change of
 * language.
 */
#include "ChannelPageRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

using namespace rq;
using namespace rqtest;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// Each pointer is null when its object name is not found; namedForTheLanguageSwitch checks them
// all, so the other tests can use them without a check.
struct Controls {
    QSpinBox* number;
    QLineEdit* rx;
    QLineEdit* tx;
    QLineEdit* alias;
    QComboBox* rxTone;
    QComboBox* txTone;
    QComboBox* power;
    QComboBox* bandwidth;
    QComboBox* voice;
    QCheckBox* busy;
    QCheckBox* scan;
    QCheckBox* tail;
    QCheckBox* dtmf;
    QCheckBox* pttId;
    QCheckBox* vox;
    QCheckBox* showAlias;

    explicit Controls(ChannelPageRig& rig)
        : number(rig.find<QSpinBox>("bsSkinSpinEdit20")), rx(rig.find<QLineEdit>("bsSkinEdit11")),
          tx(rig.find<QLineEdit>("bsSkinEdit13")), alias(rig.find<QLineEdit>("bsSkinEdit8")),
          rxTone(rig.find<QComboBox>("bsSkinComboBox19")),
          txTone(rig.find<QComboBox>("bsSkinComboBox23")),
          power(rig.find<QComboBox>("bsSkinComboBox24")),
          bandwidth(rig.find<QComboBox>("bsSkinComboBox31")),
          voice(rig.find<QComboBox>("bsSkinComboBox32")),
          busy(rig.find<QCheckBox>("bsSkinCheckRadioBox7")),
          scan(rig.find<QCheckBox>("bsSkinCheckRadioBox2")),
          tail(rig.find<QCheckBox>("bsSkinCheckRadioBox3")),
          dtmf(rig.find<QCheckBox>("bsSkinCheckRadioBox5")),
          pttId(rig.find<QCheckBox>("bsSkinCheckRadioBox15")),
          vox(rig.find<QCheckBox>("bsSkinCheckRadioBox4")),
          showAlias(rig.find<QCheckBox>("bsSkinCheckRadioBox22")) {}

    // Returns plain widgets so that one loop can test enablement;
    // emptyChannelShowsDefaultsDisabled casts them back to QComboBox and relies on this order.
    QList<QWidget*> lists() const { return {rxTone, txTone, power, bandwidth, voice}; }
    // The seven check boxes, in the order the loops below walk them.
    QList<QCheckBox*> boxes() const { return {busy, scan, tail, dtmf, pttId, vox, showAlias}; }
};

// The channel is set before the tab switch, so the page comes up already on the requested row.
void showPage(ChannelPageRig& rig, int channel) {
    rig.single->setChannel(channel);
    rig.tabs.setCurrentWidget(rig.single);
}

} // namespace

class TestSingleChannelPage : public QObject {
    Q_OBJECT
private slots:
    void namedForTheLanguageSwitch();
    void emptyChannelShowsDefaultsDisabled();
    void receiveFrequencyCreatesTheChannel();
    void existingChannelLoads();
    void listsAndBoxesStoreTheirCells();
    void voxFollowsTheLinkMode();
    void channelNumberCommitsWhatWasTyped();
    void focusingAnEditNeverToggles();
    void codeThatIsNoIntegerStopsTheLoad();
    void languageKeepsTheSelections();
};

void TestSingleChannelPage::namedForTheLanguageSwitch() {
    ChannelPageRig rig;
    // Every listed name must resolve to a widget; QVERIFY2 reports the name that is missing.
    for (const char* name :
         {"bsSkinStdLabel49", "bsSkinStdLabel50", "bsSkinStdLabel51", "bsSkinStdLabel13",
          "bsSkinStdLabel52", "bsSkinStdLabel53", "bsSkinStdLabel54", "bsSkinStdLabel55",
          "bsSkinStdLabel56", "bsSkinNotebook3", "bsSkinButton3", "bsSkinButton4", "bsSkinButton5",
          "bsSkinButton6", "bsSkinButton9", "bsSkinEdit7", "ComboBox1"})
        QVERIFY2(rig.find<QWidget>(name), name);
    Controls c(rig);
    for (QWidget* w : c.lists())
        QVERIFY(w);
    for (QCheckBox* b : c.boxes())
        QVERIFY(b);
}

void TestSingleChannelPage::emptyChannelShowsDefaultsDisabled() {
    ChannelPageRig rig;
    Controls c(rig);
    // Whatever the last channel shown left in the controls.
    rig.makeChannel(4, QStringLiteral("440.00000"));
    rig.ch().setText(4, Ch::Power, QStringLiteral("Low"));
    rig.ex().setText(4, Ex::BusyLock, QStringLiteral("ON"));
    // Channel 4 leaves busy checked and power at Low (index 0), so the checks that follow show
    // that an empty channel resets both.
    showPage(rig, 4);
    QVERIFY(c.busy->isChecked());
    QCOMPARE(c.power->currentIndex(), 0);

    // Moving the spin box to the empty channel 9 also moves the grid's edit row.
    c.number->setValue(9);
    QCOMPARE(rig.page->editing().EditRow(), 9);
    QVERIFY(c.number->isEnabled());
    QVERIFY(c.rx->isEnabled());
    QVERIFY(c.rx->text().isEmpty());
    // Only the number and receive edits stay enabled, because typing a receive frequency is what
    // creates the channel.
    QVERIFY(!c.tx->isEnabled());
    QVERIFY(!c.alias->isEnabled());
    for (QWidget* w : c.lists())
        QVERIFY(!w->isEnabled());
    for (QCheckBox* b : c.boxes())
        QVERIFY(!b->isEnabled());
    // Expected default indices in list order: both tones at 0, power at 1 (Low is 0), bandwidth at
    // 1 (Narrow is 0), voice at 0.
    const int indices[] = {0, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(static_cast<QComboBox*>(c.lists().at(i))->currentIndex(), indices[i]);
    // Only scan and tail are checked by default, matching the ON cells that a new channel gets.
    for (QCheckBox* b : c.boxes())
        QCOMPARE(b->isChecked(), b == c.scan || b == c.tail);
    // Showing an empty channel writes nothing into it.
    for (int col = Ch::RxFreq; col <= Ch::Alias; ++col)
        QCOMPARE(rig.ch().text(9, col), QString());
    for (int col = Ex::TailElim; col <= Ex::ShowAlias; ++col)
        QCOMPARE(rig.ex().text(9, col), QString());
}

void TestSingleChannelPage::receiveFrequencyCreatesTheChannel() {
    ChannelPageRig rig;
    Controls c(rig);
    showPage(rig, 6);
    QTest::mouseClick(c.rx, Qt::LeftButton);
    QVERIFY(c.rx->hasFocus());
    // The x is rejected as it is typed, so the cell already holds the raw 400 before the commit.
    rig.type(QStringLiteral("4x00"));
    QCOMPARE(rig.ch().text(6, Ch::RxFreq), QStringLiteral("400"));
    // Return formats the value to five decimals and fills the new row: transmit copies receive,
    // tone OFF, power High, scan and tail ON, vox OFF.
    rig.key(Qt::Key_Return);
    QCOMPARE(rig.ch().text(6, Ch::RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(rig.ch().text(6, Ch::TxFreq), QStringLiteral("400.00000"));
    QCOMPARE(rig.ch().text(6, Ch::RxTone), QStringLiteral("OFF"));
    QCOMPARE(rig.ch().text(6, Ch::Power), QStringLiteral("High"));
    QCOMPARE(rig.ch().text(6, Ch::ScanAdd), QStringLiteral("ON"));
    QCOMPARE(rig.ex().text(6, Ex::TailElim), QStringLiteral("ON"));
    QCOMPARE(rig.ex().text(6, Ex::Vox), QStringLiteral("OFF"));
    QVERIFY(c.tx->isEnabled());
    QCOMPARE(c.tx->text(), QStringLiteral("400.00000"));
    for (QWidget* w : c.lists())
        QVERIFY(w->isEnabled());
    for (QCheckBox* b : c.boxes())
        QVERIFY(b->isEnabled());

    // The transmit frequency, committed when its edit is left.
    QTest::mouseClick(c.tx, Qt::LeftButton);
    c.tx->selectAll();
    rig.type(QStringLiteral("470.001"));
    QCOMPARE(rig.ch().text(6, Ch::TxFreq), QStringLiteral("470.001"));
    QTest::mouseClick(c.alias, Qt::LeftButton);
    // Leaving the edit commits the typed 470.001 as 469.97500, in both the cell and the edit.
    QCOMPARE(rig.ch().text(6, Ch::TxFreq), QStringLiteral("469.97500"));
    QCOMPARE(c.tx->text(), QStringLiteral("469.97500"));
    // Letters are uppercased and '!' is dropped, so ab-!1 becomes AB-1; focus stays in the alias
    // edit after Return.
    rig.type(QStringLiteral("ab-!1"));
    rig.key(Qt::Key_Return);
    QCOMPARE(rig.ch().text(6, Ch::Alias), QStringLiteral("AB-1"));
    QCOMPARE(c.alias->text(), QStringLiteral("AB-1"));
    QVERIFY(c.alias->hasFocus());
}

void TestSingleChannelPage::existingChannelLoads() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(12, QStringLiteral("438.12500"));
    Ch& ch = rig.ch();
    Ex& ex = rig.ex();
    // Each tone is set both as text in the channel table and as a list code in the extra table.
    ch.setText(12, Ch::RxTone, QStringLiteral("D023I"));
    ex.setText(12, Ex::RxCode, QStringLiteral("160"));
    ch.setText(12, Ch::TxTone, QStringLiteral("67.0"));
    ex.setText(12, Ex::TxCode, QStringLiteral("2"));
    ch.setText(12, Ch::Bandwidth, QStringLiteral("Narrow"));
    ch.setText(12, Ch::Dtmf, QStringLiteral("on")); // not the off word: shown checked
    ch.setText(12, Ch::Alias, QStringLiteral("HOME"));
    ex.setText(12, Ex::VoiceMode, QStringLiteral("scrambler"));
    ex.setText(12, Ex::ShowAlias, QStringLiteral("ON"));
    showPage(rig, 12);
    QCOMPARE(c.rx->text(), QStringLiteral("438.12500"));
    QCOMPARE(c.alias->text(), QStringLiteral("HOME"));
    QCOMPARE(c.rxTone->currentText(), QStringLiteral("D023I"));
    QCOMPARE(c.txTone->currentText(), QStringLiteral("67.0"));
    // The power cell, untouched since makeChannel, shows index 1; Narrow shows bandwidth index 0;
    // the word scrambler selects voice index 2.
    QCOMPARE(c.power->currentIndex(), 1);
    QCOMPARE(c.bandwidth->currentIndex(), 0);
    QCOMPARE(c.voice->currentIndex(), 2);
    QVERIFY(c.dtmf->isChecked());
    QVERIFY(c.showAlias->isChecked());
    QVERIFY(!c.busy->isChecked());
    // Showing a channel changes no cell, not even a word the boxes cannot show exactly.
    QCOMPARE(ch.text(12, Ch::Dtmf), QStringLiteral("on"));
    QCOMPARE(ex.text(12, Ex::VoiceMode), QStringLiteral("scrambler"));
    QCOMPARE(ch.text(12, Ch::RxTone), QStringLiteral("D023I"));
    QCOMPARE(ch.text(12, Ch::Bandwidth), QStringLiteral("Narrow"));
}

void TestSingleChannelPage::listsAndBoxesStoreTheirCells() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(3, QStringLiteral("440.00000"));
    showPage(rig, 3);
    c.txTone->setFocus();
    // End jumps to the last transmit tone: the cell gets D754I and the extra table gets its code
    // 265.
    QTest::keyClick(c.txTone, Qt::Key_End);
    QCOMPARE(rig.ch().text(3, Ch::TxTone), QStringLiteral("D754I"));
    QCOMPARE(rig.ex().text(3, Ex::TxCode), QStringLiteral("265"));
    c.power->setFocus();
    // Up from High at index 1 reaches Low at index 0.
    QTest::keyClick(c.power, Qt::Key_Up);
    QCOMPARE(rig.ch().text(3, Ch::Power), QStringLiteral("Low"));
    c.voice->setFocus();
    // Down from voice index 0 stores the next word, Comp.
    QTest::keyClick(c.voice, Qt::Key_Down);
    QCOMPARE(rig.ex().text(3, Ex::VoiceMode), QStringLiteral("Comp"));

    // Pairs each box with the table it writes (extras selects the extra table) and its column.
    struct Box {
        QCheckBox* box;
        bool extras;
        int col;
    };
    const Box boxes[] = {{c.busy, true, Ex::BusyLock},      {c.scan, false, Ch::ScanAdd},
                         {c.tail, true, Ex::TailElim},      {c.dtmf, false, Ch::Dtmf},
                         {c.pttId, false, Ch::PttId},       {c.vox, true, Ex::Vox},
                         {c.showAlias, true, Ex::ShowAlias}};
    for (const Box& b : boxes) {
        // Both tables are read through their TextTable base, so one loop serves either table.
        const TextTable& table = b.extras ? static_cast<const TextTable&>(rig.ex())
                                          : static_cast<const TextTable&>(rig.ch());
        const QString before = table.text(3, b.col);
        // Whatever the cell held before, a click must change it to ON or OFF, matching the new
        // check state.
        QTest::mouseClick(b.box, Qt::LeftButton);
        QVERIFY2(table.text(3, b.col) != before, qPrintable(b.box->objectName()));
        QCOMPARE(table.text(3, b.col),
                 b.box->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF"));
    }
}

void TestSingleChannelPage::voxFollowsTheLinkMode() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(2, QStringLiteral("440.00000"));
    rig.makeChannel(8, QStringLiteral("441.00000"));
    rig.ex().setText(8, Ex::Vox, QStringLiteral("ON"));
    showPage(rig, 2);
    // Before single-wire mode, vox toggles like any other box.
    QTest::mouseClick(c.vox, Qt::LeftButton);
    QCOMPARE(rig.ex().text(2, Ex::Vox), QStringLiteral("ON"));

    // Turning single wire on clears vox in every row, so channel 8 also becomes OFF. The box is
    // disabled and unchecked, so a click writes nothing.
    rig.single->setSingleWire(true);
    QVERIFY(!c.vox->isEnabled());
    QVERIFY(!c.vox->isChecked());
    QCOMPARE(rig.ex().text(2, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(rig.ex().text(8, Ex::Vox), QStringLiteral("OFF"));
    QTest::mouseClick(c.vox, Qt::LeftButton);
    QCOMPARE(rig.ex().text(2, Ex::Vox), QStringLiteral("OFF"));
    // Moving to another channel leaves the box disabled while the mode stays on.
    c.number->setValue(8);
    QVERIFY(!c.vox->isEnabled());

    // Turning the mode off only re-enables the box; the cleared cells stay OFF until they are
    // clicked.
    rig.single->setSingleWire(false);
    QVERIFY(c.vox->isEnabled());
    QCOMPARE(rig.ex().text(8, Ex::Vox), QStringLiteral("OFF")); // not turned back on
    QTest::mouseClick(c.vox, Qt::LeftButton);
    QCOMPARE(rig.ex().text(8, Ex::Vox), QStringLiteral("ON"));
}

void TestSingleChannelPage::channelNumberCommitsWhatWasTyped() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(5, QStringLiteral("440.00000"));
    rig.makeChannel(6, QStringLiteral("450.00000"));
    // Outside the selected band, as a file or the radio may hold it: kept unless typed over.
    rig.ch().setText(5, Ch::RxFreq, QStringLiteral("145.50000"));
    showPage(rig, 5);
    QTest::mouseClick(c.tx, Qt::LeftButton);
    c.tx->selectAll();
    // The typed transmit text is still pending when the channel number changes.
    ChannelPageRig::type(QStringLiteral("430.0063"));
    // Changing the number commits the pending edit, so 430.0063 is stored as 430.01000, while the
    // receive value 145.50000, which was not typed over, stays as it was.
    c.number->setValue(6);
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("145.50000"));
    QCOMPARE(rig.ch().text(5, Ch::TxFreq), QStringLiteral("430.01000"));
    QCOMPARE(rig.page->editing().EditRow(), 6);
    QCOMPARE(c.rx->text(), QStringLiteral("450.00000"));

    // A text that is no number keeps the page on its channel.
    QSignalSpy notices(rig.single, &SingleChannelPage::noticeRaised);
    QSignalSpy gridNotices(rig.page, &ChannelPage::noticeRaised);
    // A lone dot in channel 6's transmit cell cannot be read as a number, so the move to 7 is
    // refused and the spin box returns to 6.
    rig.page->editing().typeIntoCell({6, Ch::TxFreq}, QStringLiteral("."));
    c.number->setValue(7);
    QCOMPARE(rig.page->editing().EditRow(), 6);
    QCOMPARE(c.number->value(), 6);
    // The notice comes from the grid page, not from the single page; QTRY waits because it may
    // arrive later.
    QTRY_COMPARE(gridNotices.size(), 1);
    QCOMPARE(notices.size(), 0);
}

void TestSingleChannelPage::focusingAnEditNeverToggles() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(5, QStringLiteral("440.00000"));
    rig.makeChannel(6, QStringLiteral("450.00000"));
    // A click on a power cell in the grid toggles it from High to Low.
    rig.clickCell({5, Ch::Power});
    QCOMPARE(rig.ch().text(5, Ch::Power), QStringLiteral("Low"));
    showPage(rig, 6);
    // Clicking the receive edit moves the grid's current cell to row 6, receive column, without
    // any toggle, so both power cells keep their values.
    QTest::mouseClick(c.rx, Qt::LeftButton);
    QCOMPARE(rig.grid()->currentRow(), 6);
    QCOMPARE(rig.page->editing().EditCol(), int(Ch::RxFreq));
    QCOMPARE(rig.ch().text(5, Ch::Power), QStringLiteral("Low"));
    QCOMPARE(rig.ch().text(6, Ch::Power), QStringLiteral("High"));
    // Back on the grid, a click on the power cell toggles at once.
    rig.tabs.setCurrentWidget(rig.page);
    rig.clickCell({6, Ch::Power});
    QCOMPARE(rig.ch().text(6, Ch::Power), QStringLiteral("Low"));
}

void TestSingleChannelPage::codeThatIsNoIntegerStopsTheLoad() {
    ChannelPageRig rig;
    Controls c(rig);
    QSignalSpy notices(rig.single, &SingleChannelPage::noticeRaised);
    rig.makeChannel(3, QStringLiteral("440.00000"));
    rig.ex().setText(3, Ex::RxCode, QStringLiteral("x7"));
    // A receive code that is not an integer stops the load with a single notice quoting the text,
    // and the tone cell stays OFF.
    showPage(rig, 3);
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("'x7' is not a valid integer value"));
    QCOMPARE(rig.ch().text(3, Ch::RxTone), QStringLiteral("OFF"));

    // A code beyond the list falls back on the tone text and never writes a wrong tone.
    rig.ex().setText(3, Ex::RxCode, QStringLiteral("300"));
    rig.ch().setText(3, Ch::RxTone, QStringLiteral("D023N"));
    // Rereads the row after the direct cell changes; code 300 lies past the list, so the combo
    // shows the tone text and the code cell is left as it was.
    rig.single->load();
    QCOMPARE(c.rxTone->currentText(), QStringLiteral("D023N"));
    QCOMPARE(rig.ex().text(3, Ex::RxCode), QStringLiteral("300"));
}

void TestSingleChannelPage::languageKeepsTheSelections() {
    ChannelPageRig rig;
    Controls c(rig);
    rig.makeChannel(3, QStringLiteral("440.00000"));
    showPage(rig, 3);
    QCOMPARE(c.power->currentText(), QStringLiteral("High"));
    const auto taiwan =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("taiwan"));
    QVERIFY(taiwan);
    rig.doc.applyLanguage(*taiwan);
    // Applying a language rebuilds the list texts but keeps each selected index, so power stays at
    // index 1 and shows the translated High text.
    QCOMPARE(c.power->currentIndex(), 1);
    QCOMPARE(c.power->currentText(), rig.doc.texts().TextHigh);
    QCOMPARE(c.bandwidth->currentText(), QStringLiteral("寬帶"));
    QCOMPARE(c.rxTone->currentText(), QStringLiteral("關閉"));
    QCOMPARE(c.voice->itemText(2), QStringLiteral("擾頻"));
    QCOMPARE(c.rxTone->count(), 266);
}

// Full application main, because these tests create and click real widgets.
QTEST_MAIN(TestSingleChannelPage)
#include "test_single_channel_page.moc"

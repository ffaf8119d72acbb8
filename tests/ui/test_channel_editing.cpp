/*
 * Tests of ChannelEditing, the object that turns clicks, keys and wheel steps on the channel grid
 * into edits of a ConfigDocument's channel and extras tables. Each test builds a Rig: a prepared
 * document, a FakeChannelView over it, and the ChannelEditing that both of them point at. A test
 * acts through the fake view (clickCell, arrow, wheelDown, pickTone, typeAlias) or calls the
 * editing object directly, then reads back the table texts, the view's editor state and the
 * signals caught by QSignalSpy. AutoFill tests wrap the same editing object and drive its press,
 * tick and release by hand or by its own timer.
 */
#include "ChannelTestSupport.h"

#include "document/TextIds.h"
#include "ui/AutoFill.h"

#include <QSignalSpy>
#include <memory>

using namespace rq;
using namespace rqtest;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// Declaration order matters: doc is built before view, whose initialiser takes it. editing is a
// unique_ptr so that it can be made in the constructor body, after prepareDocument.
struct Rig {
    ConfigDocument doc;
    FakeChannelView view{doc};
    std::unique_ptr<ChannelEditing> editing;
    // The document is prepared before ChannelEditing sees it. The view gets a pointer back to the
    // editing object only after that object exists, which gives the view and the editing object a
    // link in both directions.
    Rig() {
        prepareDocument(doc);
        editing = std::make_unique<ChannelEditing>(doc, view);
        view.editing = editing.get();
    }
    Ch& ch() { return doc.channels(); }
    Ex& ex() { return doc.extras(); }
    // A complete channel at the frequency, made the way the grid makes one.
    void makeChannel(int row, const QString& freq) {
        // Only the receive frequency is written by hand. FillNewChannel then gives the row the
        // rest of a channel's fields, so the row counts as an existing channel in the tests below.
        ch().setText(row, Ch::RxFreq, freq);
        doc.FillNewChannel(row);
    }
    // Typing digits on a selected receive-frequency cell, as the grid hands them over.
    void typeOnGrid(const QString& keys) {
        // The target is chosen anew for each key. If a grid key press moves the focus into the
        // frequency editor, every key after it goes to the editor instead of keyPress.
        for (QChar k : keys) {
            if (view.editorFocused && view.focused == InlineEditor::Frequency)
                view.typeFrequency(QString(k));
            else
                editing->keyPress(k);
        }
    }
};

// Splits on each single space: "a b c" gives three entries, and two spaces in a row would give an
// empty entry.
QStringList words(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the rows that the slot of
// the same name without the suffix reads with QFETCH.
class TestChannelEditing : public QObject {
    Q_OBJECT
private slots:
    void typedFrequencyBecomesChannel();
    void normalisationThroughEditor_data();
    void normalisationThroughEditor();
    void frequencyThatIsNoNumberStopsTheMove();
    void conversionNoticesSpeakTheDocumentLanguage_data();
    void conversionNoticesSpeakTheDocumentLanguage();
    void correctionSpeaksTheDocumentLanguage_data();
    void correctionSpeaksTheDocumentLanguage();
    void clickShowsEditorsOnlyWhereTheyBelong_data();
    void clickShowsEditorsOnlyWhereTheyBelong();
    void togglesOnlyExistingChannels_data();
    void togglesOnlyExistingChannels();
    void keysAndWheelNeverToggle();
    void doubleClick();
    void deleteKeyVersusDeleteButton();
    void backspaceEmptiesOnlyCompleteFrequencies();
    void moveLimits_data();
    void moveLimits();
    void moveSwapsBothTablesAndFollowsTheChannel();
    void editorsFollowTheirCell();
    void tonePicksStoreTheIndex_data();
    void tonePicksStoreTheIndex();
    void toneListLeftWithoutEntryKeepsTheCell();
    void aliasFilterAndUpperCase();
    void editorsWriteOnlyTheirOwnColumns();
    void commitBeforeFileAndRadio();
    void autoFillRuns_data();
    void autoFillRuns();
    void autoFillPressCases();
    void autoFillFinishesTheCellBeingTyped_data();
    void autoFillFinishesTheCellBeingTyped();
    void autoFillTimer();
    void autoFillStopsOnNotice();
};

// An empty row becomes a channel in two stages. While the frequency is pending, the raw typed text
// stands alone in the row. Leaving the row commits it: the text is normalised and every other
// column gets its default.
void TestChannelEditing::typedFrequencyBecomesChannel() {
    Rig rig;
    rig.view.clickCell({3, Ch::RxFreq});
    QVERIFY(rig.view.visible(InlineEditor::Frequency));
    rig.typeOnGrid(QStringLiteral("400"));
    QCOMPARE(rig.ch().text(3, Ch::RxFreq), QStringLiteral("400"));
    QVERIFY(rig.ch().text(3, Ch::RxTone).isEmpty()); // pending until committed

    // A click on another row is what commits row 3, and the edited row follows the click to 4.
    rig.view.clickCell({4, Ch::RxFreq});
    const QStringList expected = {QStringLiteral("400.00000"), QStringLiteral("OFF"),
                                  QStringLiteral("400.00000"), QStringLiteral("OFF"),
                                  QStringLiteral("High"),      QStringLiteral("Wide"),
                                  QStringLiteral("ON"),        QStringLiteral("OFF"),
                                  QStringLiteral("OFF"),       QString()};
    // Columns RxFreq (1) through Alias (10) map onto list entries 0 to 9, so the alias, the last
    // entry, stays empty.
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QCOMPARE(rig.ch().text(3, c), expected.at(c - 1));
    const QStringList extras = {QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("OFF"),
                                QStringLiteral("0"),  QStringLiteral("0"),   QStringLiteral("OFF"),
                                QStringLiteral("OFF")};
    // The seven extras columns from TailElim (1) to ShowAlias likewise map onto entries 0 to 6.
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
        QCOMPARE(rig.ex().text(3, c), extras.at(c - 1));
    QCOMPARE(rig.editing->EditRow(), 4);

    // A later change of the receive frequency leaves the transmit frequency alone.
    rig.view.clickCell({3, Ch::RxFreq});
    // The row is already a channel, so only its receive column is retyped. A click on another
    // column of the same row also commits.
    rig.typeOnGrid(QStringLiteral("430"));
    rig.view.clickCell({3, Ch::Power});
    QCOMPARE(rig.ch().text(3, Ch::RxFreq), QStringLiteral("430.00000"));
    QCOMPARE(rig.ch().text(3, Ch::TxFreq), QStringLiteral("400.00000"));
}

void TestChannelEditing::normalisationThroughEditor_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::newRow("below the band") << 4 << 1 << "380"
                                    << "400.00000";
    QTest::newRow("upper limit itself") << 4 << 1 << "470"
                                        << "470.00000";
    QTest::newRow("above, 25 kHz") << 4 << 1 << "470.001"
                                   << "469.97500";
    QTest::newRow("above, 12.5 kHz") << 3 << 1 << "470.001"
                                     << "469.98750";
    QTest::newRow("up to the next raster point") << 4 << 1 << "430.0063"
                                                 << "430.01000";
    QTest::newRow("6.25 kHz point stays") << 4 << 1 << "430.00625"
                                          << "430.00625";
    // "4001." is read as 4001 and so lies above the band. In "4390\b.8" the backspace removes the
    // 0 and leaves 439.8.
    QTest::newRow("point after four digits") << 4 << 1 << "4001."
                                             << "469.97500";
    QTest::newRow("early and second points swallowed") << 4 << 1 << "4.3.0.1.5"
                                                       << "430.15000";
    QTest::newRow("band 2 limits") << 4 << 0 << "450"
                                   << "173.97500";
    QTest::newRow("backspace while typing") << 4 << 1 << "4390\b.8"
                                            << "439.80000";
}

// Every row is checked on both frequency columns, each time with a fresh Rig, so the first pass
// leaves nothing behind for the second.
void TestChannelEditing::normalisationThroughEditor() {
    QFETCH(int, step);
    QFETCH(int, band);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    for (int col : {int(Ch::RxFreq), int(Ch::TxFreq)}) {
        Rig rig;
        // The step and band are set before the channel is made and the cell clicked, so the editor
        // already works with them.
        rig.doc.settings().setIndex(Setting::Step, step);
        rig.doc.settings().setIndex(Setting::Band, band);
        rig.makeChannel(2, QStringLiteral("435.00000"));
        rig.view.clickCell({2, col});
        rig.typeOnGrid(keys);
        // Enter in the editor commits and shows the editor again over the same cell.
        rig.editing->frequencyEditorEnter();
        // After Enter the cell, the reshown editor and the focus must all agree: the stored text
        // appears in both places and the keys are back on the grid.
        QCOMPARE(rig.ch().text(2, col), stored);
        QVERIFY(rig.view.visible(InlineEditor::Frequency));
        QCOMPARE(rig.view.editor(InlineEditor::Frequency).text, stored);
        QVERIFY(!rig.view.editorFocused);
    }
}

// A receive text that is not a number cannot be committed. The attempt to leave raises exactly one
// notice, the grid stays on the cell, and the text is kept as typed.
void TestChannelEditing::frequencyThatIsNoNumberStopsTheMove() {
    Rig rig;
    QSignalSpy notices(rig.editing.get(), &ChannelEditing::noticeRaised);
    rig.makeChannel(5, QStringLiteral("435.00000"));
    rig.view.clickCell({5, Ch::RxFreq});
    // What is left in the editor after deleting the digits of "435.".
    rig.editing->typeIntoCell({5, Ch::RxFreq}, QStringLiteral("."));
    // The click on row 7 is the attempt to leave. The assertions after it show that it was
    // refused.
    rig.view.clickCell({7, Ch::Power});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("'.' is not a valid floating point value"));
    QCOMPARE(rig.view.current.row, 5);
    QCOMPARE(rig.view.current.column, int(Ch::RxFreq));
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("."));
    // The move buttons stop at the same place.
    QVERIFY(!rig.editing->moveDown());
    QCOMPARE(rig.editing->EditRow(), 5);
}

// The column numbers are the channel table's: 1 rx freq, 2 rx tone, 3 tx freq, 4 tx tone, 5 power,
// 10 alias, 11 more. On a row without a channel, only the receive-frequency column opens an
// editor.
void TestChannelEditing::clickShowsEditorsOnlyWhereTheyBelong_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("editor"); // -1: none
    const int f = int(InlineEditor::Frequency);
    const int t = int(InlineEditor::Tone);
    const int a = int(InlineEditor::Alias);
    QTest::newRow("rx freq, empty row") << 1 << false << f;
    QTest::newRow("rx tone, empty row") << 2 << false << -1;
    QTest::newRow("tx freq, empty row") << 3 << false << -1;
    QTest::newRow("alias, empty row") << 10 << false << -1;
    QTest::newRow("rx freq") << 1 << true << f;
    QTest::newRow("rx tone") << 2 << true << t;
    QTest::newRow("tx freq") << 3 << true << f;
    QTest::newRow("tx tone") << 4 << true << t;
    QTest::newRow("power") << 5 << true << -1;
    QTest::newRow("alias") << 10 << true << a;
    QTest::newRow("more") << 11 << true << -1;
}

// The editors array is indexed by InlineEditor value, 0 to 2, so the loop checks that exactly the
// expected one is visible, or none for -1.
void TestChannelEditing::clickShowsEditorsOnlyWhereTheyBelong() {
    QFETCH(int, col);
    QFETCH(bool, channel);
    QFETCH(int, editor);
    Rig rig;
    if (channel)
        rig.makeChannel(6, QStringLiteral("438.12500"));
    // The alias is set for a channel and cleared for an empty row, so the alias editor can be
    // checked against "AB".
    rig.ch().setText(6, Ch::Alias, channel ? QStringLiteral("AB") : QString());
    // Start with another editor open elsewhere: at most one is ever visible.
    rig.makeChannel(2, QStringLiteral("400.00000"));
    rig.view.clickCell({2, Ch::Alias});
    rig.view.clickCell({6, col});
    for (int e = 0; e < 3; ++e)
        QCOMPARE(rig.view.editors[e].visible, e == editor);
    if (editor >= 0) {
        // A shown editor sits 3 pixels right of and 2 pixels below its cell's top-left corner, and
        // opens without the focus.
        const QPoint expected = rig.view.cellRect({6, col}).topLeft() + QPoint(3, 2);
        QCOMPARE(rig.view.editors[editor].pos, expected);
        QVERIFY(!rig.view.editorFocused);
    }
    if (editor == int(InlineEditor::Frequency))
        QCOMPARE(rig.view.editors[editor].text, rig.ch().text(6, col));
    if (editor == int(InlineEditor::Tone)) {
        QCOMPARE(rig.view.tone, 0); // the cell holds the off word
        QCOMPARE(rig.editing->ToneEditRow(), 6);
    }
    if (editor == int(InlineEditor::Alias))
        QCOMPARE(rig.view.editors[editor].text, QStringLiteral("AB"));
    QCOMPARE(rig.editing->EditCol(), col);
    QCOMPARE(rig.editing->EditRow(), 6);
}

// Each row gives the text before a click, after one click, and after a second click. The unknown
// words 'x', '' and lowercase 'on' become High, Wide and OFF on the first click, and after that
// they cycle like the known words.
void TestChannelEditing::togglesOnlyExistingChannels_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("again");
    QTest::newRow("power high") << 5 << "High"
                                << "Low"
                                << "High";
    QTest::newRow("power unknown") << 5 << "x"
                                   << "High"
                                   << "Low";
    QTest::newRow("bandwidth wide") << 6 << "Wide"
                                    << "Narrow"
                                    << "Wide";
    QTest::newRow("bandwidth empty") << 6 << ""
                                     << "Wide"
                                     << "Narrow";
    QTest::newRow("scan on") << 7 << "ON"
                             << "OFF"
                             << "ON";
    QTest::newRow("dtmf unknown") << 8 << "on"
                                  << "OFF"
                                  << "ON";
    QTest::newRow("ptt id off") << 9 << "OFF"
                                << "ON"
                                << "OFF";
}

// Row 8 is a channel, so each click on the selected cell flips the word. Row 9 has no receive
// frequency.
void TestChannelEditing::togglesOnlyExistingChannels() {
    QFETCH(int, col);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, again);
    Rig rig;
    rig.makeChannel(8, QStringLiteral("440.00000"));
    rig.ch().setText(8, col, before);
    rig.view.clickCell({8, col});
    QCOMPARE(rig.ch().text(8, col), after);
    // Clicking the selected cell again toggles again.
    rig.view.clickCell({8, col});
    QCOMPARE(rig.ch().text(8, col), again);

    // A row without receive frequency is no channel, whatever stands in it.
    rig.ch().setText(9, col, QStringLiteral("High"));
    rig.view.clickCell({9, col});
    QCOMPARE(rig.ch().text(9, col), QStringLiteral("High"));
    // No editor opens on the non-channel row either, whatever column is clicked.
    for (int e = 0; e < 3; ++e)
        QVERIFY(!rig.view.editors[e].visible);
    // Nobody typed in it: leaving it keeps what it holds.
    rig.view.clickCell({9, col});
    rig.view.clickCell({10, Ch::Alias});
    QCOMPARE(rig.ch().text(9, col), QStringLiteral("High"));
}

// Arrow keys and the wheel only move the selection. A Power cell reached that way keeps its word
// until it is clicked.
void TestChannelEditing::keysAndWheelNeverToggle() {
    Rig rig;
    for (int r = 1; r <= 4; ++r)
        rig.makeChannel(r, QStringLiteral("440.00000"));
    rig.view.clickCell({1, Ch::TxTone});
    rig.view.arrow(Qt::Key_Right);
    QCOMPARE(rig.view.current.column, int(Ch::Power));
    QCOMPARE(rig.ch().text(1, Ch::Power), QStringLiteral("High"));
    rig.view.arrow(Qt::Key_Down);
    QCOMPARE(rig.ch().text(2, Ch::Power), QStringLiteral("High"));
    // Two wheel steps move the selection from row 2 to row 4.
    rig.view.wheelDown();
    rig.view.wheelDown();
    QCOMPARE(rig.view.current.row, 4);
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(rig.ch().text(r, Ch::Power), QStringLiteral("High"));
    // A click on the cell reached by keys toggles it.
    rig.view.clickCell({4, Ch::Power});
    QCOMPARE(rig.ch().text(4, Ch::Power), QStringLiteral("Low"));

    // In the editor columns the wheel lets the editor follow instead.
    rig.view.clickCell({1, Ch::RxFreq});
    rig.view.wheelDown();
    QVERIFY(rig.view.visible(InlineEditor::Frequency));
    // The frequency editor is now over row 2, at its usual 2-pixel offset from the cell's top.
    QCOMPARE(rig.view.editor(InlineEditor::Frequency).pos.y(),
             rig.view.cellRect({2, Ch::RxFreq}).top() + 2);

    // An arrow that cannot move leaves the flag for the next click.
    rig.view.clickCell({1, Ch::Power});
    QCOMPARE(rig.ch().text(1, Ch::Power), QStringLiteral("Low"));
    rig.view.arrow(Qt::Key_Up);
    QVERIFY(rig.editing->SkipNextToggle());
    rig.view.clickCell({1, Ch::Power});
    QCOMPARE(rig.ch().text(1, Ch::Power), QStringLiteral("Low"));
    QVERIFY(!rig.editing->SkipNextToggle());
}

// A double click toggles a Power cell only once and opens nothing. On the More column it asks for
// the single-channel page for that row and makes the row the edited and selected one.
void TestChannelEditing::doubleClick() {
    Rig rig;
    rig.makeChannel(12, QStringLiteral("440.00000"));
    QSignalSpy opened(rig.editing.get(), &ChannelEditing::singleChannelPageRequested);
    QSignalSpy followed(rig.editing.get(), &ChannelEditing::channelSelected);
    rig.view.doubleClickCell({12, Ch::Power});
    QCOMPARE(rig.ch().text(12, Ch::Power), QStringLiteral("Low")); // toggled once
    QCOMPARE(opened.size(), 0);

    rig.view.doubleClickCell({12, Ch::More});
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), 12);
    QCOMPARE(rig.editing->EditRow(), 12);
    QCOMPARE(followed.last().at(0).toInt(), 12);
    QCOMPARE(rig.ch().text(12, Ch::More), QStringLiteral(">>"));
}

// The Delete key and the delete button differ. The key empties columns 1 to 10 right away and
// leaves the extras until the next commit. The button empties both tables and hides every editor
// at once.
void TestChannelEditing::deleteKeyVersusDeleteButton() {
    Rig rig;
    rig.makeChannel(3, QStringLiteral("440.00000"));
    rig.makeChannel(4, QStringLiteral("441.00000"));
    rig.ch().setText(3, Ch::Alias, QStringLiteral("X"));

    rig.view.clickCell({3, Ch::Alias});
    rig.editing->keyDown(Qt::Key_Delete);
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QCOMPARE(rig.ch().text(3, c), QString());
    // The More cell keeps its link text ">>" after the Delete key.
    QCOMPARE(rig.ch().text(3, Ch::More), QStringLiteral(">>"));
    QCOMPARE(rig.ex().text(3, Ex::TailElim), QStringLiteral("ON")); // until the next commit
    QCOMPARE(rig.view.editor(InlineEditor::Alias).text, QString());
    // Committing row 3, whose receive frequency is now empty, clears its extras as well.
    rig.view.clickCell({5, Ch::RxFreq});
    QCOMPARE(rig.ex().text(3, Ex::TailElim), QString());

    rig.view.clickCell({4, Ch::RxTone});
    rig.editing->deleteChannel();
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QCOMPARE(rig.ch().text(4, c), QString());
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
        QCOMPARE(rig.ex().text(4, c), QString());
    // The channel number column survives the delete button, zero-padded to three digits.
    QCOMPARE(rig.ch().text(4, Ch::Number), QStringLiteral("004"));
    for (int e = 0; e < 3; ++e)
        QVERIFY(!rig.view.editors[e].visible);
    QCOMPARE(rig.view.editor(InlineEditor::Frequency).text, QString());
}

// Backspace empties a frequency only when the cell holds a complete, committed value. The key
// arrives both as keyDown and as keyPress '\b', the way the grid hands it over, and the cell ends
// up empty either way.
void TestChannelEditing::backspaceEmptiesOnlyCompleteFrequencies() {
    Rig rig;
    rig.makeChannel(2, QStringLiteral("440.00000"));
    rig.view.clickCell({2, Ch::TxFreq});
    rig.editing->keyDown(Qt::Key_Backspace);
    rig.editing->keyPress(QLatin1Char('\b'));
    QCOMPARE(rig.ch().text(2, Ch::TxFreq), QString());
    QCOMPARE(rig.view.editor(InlineEditor::Frequency).text, QString());
    // The commit does not refill it, and the channel stays.
    rig.view.clickCell({6, Ch::RxFreq});
    QCOMPARE(rig.ch().text(2, Ch::TxFreq), QString());
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("440.00000"));

    // A text still being typed is left alone.
    rig.view.clickCell({2, Ch::RxFreq});
    // The two digits are still pending, so the Backspace that follows leaves them alone.
    rig.typeOnGrid(QStringLiteral("44"));
    rig.editing->keyDown(Qt::Key_Backspace);
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("44"));
    // Backspace on a complete receive frequency empties it; the commit then clears the row.
    rig.view.clickCell({7, Ch::Power});
    // The commit turns the pending "44" into the band's lower limit, 400.00000.
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("400.00000"));
    rig.view.clickCell({2, Ch::RxFreq});
    rig.editing->keyDown(Qt::Key_Backspace);
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QString());
    rig.view.clickCell({3, Ch::RxFreq});
    // With the receive frequency gone, committing row 2 clears the whole row, Power included.
    QCOMPARE(rig.ch().text(2, Ch::Power), QString());
}

// Rows run from 1 to 199, so a move down from 199 or up from 1 is refused, and so is a move down
// from an empty alias cell. Moves from other columns, the link cell included, go ahead, and the
// edited row follows the channel.
void TestChannelEditing::moveLimits_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("editRow");
    QTest::addColumn<bool>("moved");
    QTest::newRow("down from 199") << 199 << 1 << true << 199 << false;
    QTest::newRow("up from 1") << 1 << 1 << false << 1 << false;
    QTest::newRow("down on an empty alias cell") << 10 << 10 << true << 10 << false;
    QTest::newRow("down from 198") << 198 << 1 << true << 199 << true;
    QTest::newRow("up from 2") << 2 << 5 << false << 1 << true;
    QTest::newRow("down on the link cell") << 50 << 11 << true << 51 << true;
}

// The neighbour's receive text is read before the move. After a move it must stand in the original
// row, which shows a swap and not a copy.
void TestChannelEditing::moveLimits() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, down);
    QFETCH(int, editRow);
    QFETCH(bool, moved);
    Rig rig;
    rig.makeChannel(row, QStringLiteral("440.00000"));
    rig.view.clickCell({row, col});
    const QString neighbour = rig.ch().text(editRow, Ch::RxFreq);
    QCOMPARE(down ? rig.editing->moveDown() : rig.editing->moveUp(), moved);
    QCOMPARE(rig.editing->EditRow(), editRow);
    QCOMPARE(rig.ch().text(editRow, Ch::RxFreq), QStringLiteral("440.00000"));
    QCOMPARE(rig.ch().text(row, Ch::RxFreq), moved ? neighbour : QStringLiteral("440.00000"));
}

// A move swaps the rows in both tables and the edited row follows the channel. The grid's
// selection stays where it was, so the frequency editor keeps the moved text but is hidden, being
// no longer over its cell.
void TestChannelEditing::moveSwapsBothTablesAndFollowsTheChannel() {
    Rig rig;
    rig.makeChannel(5, QStringLiteral("440.00000"));
    rig.makeChannel(6, QStringLiteral("450.00000"));
    rig.ex().setText(5, Ex::Vox, QStringLiteral("ON"));
    rig.ch().setText(5, Ch::Alias, QStringLiteral("FIVE"));
    rig.view.clickCell({5, Ch::RxFreq});

    QVERIFY(rig.editing->moveDown());
    QCOMPARE(rig.editing->EditRow(), 6);
    QCOMPARE(rig.view.current.row, 5); // the grid keeps its cell
    QCOMPARE(rig.ch().text(6, Ch::Alias), QStringLiteral("FIVE"));
    QCOMPARE(rig.ex().text(6, Ex::Vox), QStringLiteral("ON"));
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("450.00000"));
    QCOMPARE(rig.ex().text(5, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(rig.view.editor(InlineEditor::Frequency).text, QStringLiteral("440.00000"));
    QVERIFY(!rig.view.visible(InlineEditor::Frequency)); // no longer over its cell

    // Pressed again, the same channel moves further, also past an empty row.
    QVERIFY(rig.editing->moveDown());
    QCOMPARE(rig.editing->EditRow(), 7);
    QCOMPARE(rig.ch().text(7, Ch::Alias), QStringLiteral("FIVE"));
    QCOMPARE(rig.ch().text(6, Ch::RxFreq), QString());
    QVERIFY(rig.editing->moveUp());
    QVERIFY(rig.editing->moveUp());
    QCOMPARE(rig.ch().text(5, Ch::Alias), QStringLiteral("FIVE"));
}

// trackEditors hides an editor whose cell is scrolled off, here by setting the view's topRow.
// pageShown hides the frequency editor.
void TestChannelEditing::editorsFollowTheirCell() {
    Rig rig;
    rig.makeChannel(2, QStringLiteral("440.00000"));
    rig.view.clickCell({2, Ch::Alias});
    rig.editing->trackEditors();
    QVERIFY(rig.view.visible(InlineEditor::Alias));
    // Scrolled away: hidden, its text kept.
    rig.view.topRow = 2;
    rig.editing->trackEditors();
    QVERIFY(!rig.view.visible(InlineEditor::Alias));

    // The page shown: the frequency editor goes, the others keep their state.
    rig.view.topRow = 1;
    rig.view.clickCell({2, Ch::RxFreq});
    rig.editing->pageShown();
    QVERIFY(!rig.view.visible(InlineEditor::Frequency));
}

// The picked tone's list index is stored as text in the extras code column (4 or 5). The rows show
// "OFF" at index 0 and "63.0" at index 1.
void TestChannelEditing::tonePicksStoreTheIndex_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<int>("codeCol");
    QTest::addColumn<QString>("code");
    QTest::newRow("rx dcs inverted") << 2 << "D023I" << 4 << "160";
    QTest::newRow("tx last") << 4 << "D754I" << 5 << "265";
    QTest::newRow("rx first ctcss") << 2 << "63.0" << 4 << "1";
    QTest::newRow("tx off") << 4 << "OFF" << 5 << "0";
}

void TestChannelEditing::tonePicksStoreTheIndex() {
    QFETCH(int, col);
    QFETCH(QString, tone);
    QFETCH(int, codeCol);
    QFETCH(QString, code);
    Rig rig;
    rig.makeChannel(9, QStringLiteral("440.00000"));
    // A code of "7" is set first, so the expected code can only come from the pick.
    rig.ex().setText(9, codeCol, QStringLiteral("7"));
    rig.view.clickCell({9, col});
    QVERIFY(rig.view.visible(InlineEditor::Tone));
    rig.view.pickTone(tone);
    QCOMPARE(rig.ch().text(9, col), tone);
    QCOMPARE(rig.ex().text(9, codeCol), code);
    // Leaving the list hides it but keeps the pick in the cell.
    rig.editing->toneListLeft();
    QVERIFY(!rig.view.visible(InlineEditor::Tone));
    QCOMPARE(rig.ch().text(9, col), tone);
    // Clicking the cell again shows the list on that entry.
    rig.view.clickCell({9, col});
    // The list opens again on the stored index.
    QCOMPARE(rig.view.tone, code.toInt());
}

// A tone that is not in the list opens the list with no entry selected (-1). Leaving the list then
// writes nothing: the cell keeps "67.1" and the code stays "0". The earlier pick on row 10 leaves
// a selection in the list, so the -1 cannot be an untouched default.
void TestChannelEditing::toneListLeftWithoutEntryKeepsTheCell() {
    Rig rig;
    rig.makeChannel(9, QStringLiteral("440.00000"));
    rig.makeChannel(10, QStringLiteral("440.00000"));
    rig.view.clickCell({10, Ch::RxTone});
    rig.view.pickTone(QStringLiteral("D023N"));
    // A loaded tone that is no entry of the list.
    rig.ch().setText(9, Ch::RxTone, QStringLiteral("67.1"));
    rig.view.clickCell({9, Ch::RxTone});
    QCOMPARE(rig.view.tone, -1);
    rig.editing->toneListLeft();
    QCOMPARE(rig.ch().text(9, Ch::RxTone), QStringLiteral("67.1"));
    QCOMPARE(rig.ex().text(9, Ex::RxCode), QStringLiteral("0"));
}

// The alias editor keeps letters, digits, '-' and '_' and upper-cases the letters. In "b!,-1(z_
// .xyz" only b, -, 1, z and _ survive, and x, y and z, though letters, are dropped once six
// characters stand.
void TestChannelEditing::aliasFilterAndUpperCase() {
    Rig rig;
    rig.makeChannel(4, QStringLiteral("440.00000"));
    rig.ch().setText(4, Ch::Alias, QStringLiteral("OLD"));
    rig.view.clickCell({4, Ch::Alias});
    // Typing on the selected cell starts the alias over; the editor then takes the keys.
    rig.editing->keyPress(QLatin1Char('a'));
    QVERIFY(rig.view.editorFocused);
    QCOMPARE(rig.view.caret, 1);
    QCOMPARE(rig.ch().text(4, Ch::Alias), QStringLiteral("A"));
    rig.view.typeAlias(QStringLiteral("b!,-1(z_ .xyz"));
    QCOMPARE(rig.ch().text(4, Ch::Alias), QStringLiteral("AB-1Z_"));
    QCOMPARE(rig.view.editor(InlineEditor::Alias).text, QStringLiteral("AB-1Z_"));

    // A refused key on the grid changes nothing; Backspace starts the alias over empty.
    rig.editing->keyPress(QLatin1Char('!'));
    // The '!' and the Escape character (0x1b) both leave the alias unchanged.
    rig.editing->keyPress(QChar(0x1b));
    QCOMPARE(rig.ch().text(4, Ch::Alias), QStringLiteral("AB-1Z_"));
    rig.editing->keyPress(QLatin1Char('\b'));
    QCOMPARE(rig.ch().text(4, Ch::Alias), QString());
    // Enter hides the editor and gives the keys back to the grid.
    rig.editing->aliasEditorEnter();
    QVERIFY(!rig.view.visible(InlineEditor::Alias));
    QVERIFY(!rig.view.editorFocused);
}

// Each editor writes only the column it was opened for. When the edit column is moved to RxFreq
// under an open alias editor, typing in that editor and picking a tone write nowhere.
void TestChannelEditing::editorsWriteOnlyTheirOwnColumns() {
    Rig rig;
    rig.makeChannel(4, QStringLiteral("440.00000"));
    rig.view.clickCell({4, Ch::Alias});
    // The single-channel page made the receive frequency the edited cell meanwhile.
    rig.editing->setEditCol(Ch::RxFreq);
    rig.view.typeAlias(QStringLiteral("ab"));
    rig.editing->tonePicked(5);
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QStringLiteral("440.00000"));
    QCOMPARE(rig.ch().text(4, Ch::Alias), QString());
}

// commitAndHideEditors reports whether the pending row could be committed. It commits a typed row
// even after pageShown has hidden its editor, and it returns false with one notice when the text
// is no number.
void TestChannelEditing::commitBeforeFileAndRadio() {
    Rig rig;
    rig.view.clickCell({1, Ch::RxFreq});
    rig.typeOnGrid(QStringLiteral("410"));
    // The page switch hid the editor; the pending row is committed all the same.
    rig.editing->pageShown();
    QVERIFY(rig.editing->commitAndHideEditors());
    // The committed row also got its transmit frequency from the typed receive one.
    QCOMPARE(rig.ch().text(1, Ch::TxFreq), QStringLiteral("410.00000"));
    rig.view.clickCell({1, Ch::Alias});
    QVERIFY(rig.editing->commitAndHideEditors());
    for (int e = 0; e < 3; ++e)
        QVERIFY(!rig.view.editors[e].visible);

    rig.view.clickCell({1, Ch::RxFreq});
    rig.editing->typeIntoCell({1, Ch::RxFreq}, QStringLiteral("."));
    // The spy is made after typing, so it counts only the notice from this commit.
    QSignalSpy notices(rig.editing.get(), &ChannelEditing::noticeRaised);
    QVERIFY(!rig.editing->commitAndHideEditors());
    QCOMPARE(notices.size(), 1);
}

// Each row gives a step index, a band index and the start channel in row 1, then the frequencies
// expected in rows 2 onward. With step 4 and band 1, 470.000 is followed by 400.000: the run wraps
// from the upper limit back to the lower.
void TestChannelEditing::autoFillRuns_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("run");
    QTest::newRow("wraps past the upper limit")
        << 4 << 1 << "469.95000" << words("469.97500 470.00000 400.00000 400.02500");
    QTest::newRow("6.25 kHz steps")
        << 1 << 1 << "400.00000" << words("400.00625 400.01250 400.01875");
    QTest::newRow("12.5 kHz up to the limit")
        << 3 << 1 << "469.97500" << words("469.98750 470.00000 400.00000");
    QTest::newRow("band 1 computed, band 2 applied")
        << 4 << 0 << "469.97500" << words("173.97500 174.00000 173.97500");
}

// press adds the first channel and each tick one more, so a run of n channels takes n − 1 ticks.
void TestChannelEditing::autoFillRuns() {
    QFETCH(int, step);
    QFETCH(int, band);
    QFETCH(QString, start);
    QFETCH(QStringList, run);
    Rig rig;
    AutoFill fill(*rig.editing);
    rig.doc.settings().setIndex(Setting::Step, step);
    rig.doc.settings().setIndex(Setting::Band, band);
    // The Power click comes while row 1 is still empty, so nothing is toggled, but the selection
    // sits on row 1 in the Power column when the run starts.
    rig.view.clickCell({1, Ch::Power});
    rig.makeChannel(1, start);
    rig.ex().setText(3, Ex::Vox, QStringLiteral("ON")); // overwritten by the run

    fill.press();
    for (int i = 1; i < run.size(); ++i)
        fill.tick();
    fill.release();
    for (int i = 0; i < run.size(); ++i) {
        QCOMPARE(rig.ch().text(2 + i, Ch::RxFreq), run.at(i));
        QCOMPARE(rig.ch().text(2 + i, Ch::TxFreq), run.at(i));
        // The selection passes over the Power column of each new row, and none of them is toggled.
        QCOMPARE(rig.ch().text(2 + i, Ch::Power), QStringLiteral("High")); // never toggled
    }
    QCOMPARE(rig.ex().text(3, Ex::Vox), QStringLiteral("OFF"));
    // The edited row and the grid's selection both end on the last channel made, and no toggle is
    // left suppressed.
    QCOMPARE(rig.editing->EditRow(), 1 + int(run.size()));
    QCOMPARE(rig.view.current.row, 1 + int(run.size()));
    QVERIFY(!rig.editing->SkipNextToggle());
}

// The cases a single press meets. On an empty row it makes a channel at the band's lower limit. On
// a pending row it only commits. At row 198 it makes 199 and goes no further. Its own selection of
// a row leaves no toggle suppressed.
void TestChannelEditing::autoFillPressCases() {
    Rig rig;
    AutoFill fill(*rig.editing);
    // First press on an empty channel 1 makes it at the band's lower limit.
    rig.view.clickCell({1, Ch::RxFreq});
    fill.press();
    fill.release();
    QCOMPARE(rig.ch().text(1, Ch::RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(rig.ch().text(1, Ch::ScanAdd), QStringLiteral("ON"));
    QCOMPARE(rig.editing->EditRow(), 1);
    QCOMPARE(rig.view.editor(InlineEditor::Frequency).text, QStringLiteral("400.00000"));
    fill.press();
    fill.release();
    // With the default settings the next channel is 0.025 above the previous one.
    QCOMPARE(rig.ch().text(2, Ch::RxFreq), QStringLiteral("400.02500"));
    QCOMPARE(rig.editing->EditRow(), 2);

    // A press on a pending row only commits it.
    rig.view.clickCell({3, Ch::RxFreq});
    rig.typeOnGrid(QStringLiteral("430"));
    fill.press();
    fill.release();
    QCOMPARE(rig.ch().text(3, Ch::RxFreq), QStringLiteral("430.00000"));
    // Row 4 stays empty because the press did no more than commit row 3.
    QCOMPARE(rig.ch().text(4, Ch::RxFreq), QString());

    // From channel 198 one press makes 199; further ticks change nothing.
    rig.makeChannel(198, QStringLiteral("440.00000"));
    rig.view.clickCell({198, Ch::RxFreq});
    fill.press();
    fill.tick();
    fill.tick();
    fill.release();
    // The ticks would go past row 199, and they add nothing.
    QCOMPARE(rig.ch().text(199, Ch::RxFreq), QStringLiteral("440.02500"));
    QCOMPARE(rig.editing->EditRow(), 199);

    // The press's own selection does not leave a toggle suppressed behind it.
    rig.makeChannel(150, QStringLiteral("440.00000"));
    rig.view.clickCell({150, Ch::Power});
    QCOMPARE(rig.ch().text(150, Ch::Power), QStringLiteral("Low"));
    // Row 150 is emptied, so the press makes a new channel there with Power back at High. The Low
    // after the next click shows that the click toggled.
    rig.ch().setText(150, Ch::RxFreq, QString());
    rig.doc.ClearChannel(150);
    fill.press();
    fill.release();
    rig.view.clickCell({150, Ch::Power});
    QCOMPARE(rig.ch().text(150, Ch::Power), QStringLiteral("Low"));
}

// The column typed in, the pending text, the value it is finished to, and the next row's receive
// frequency. In the transmit case the next row follows from the receive frequency 440.00000, not
// from the finished transmit text.
void TestChannelEditing::autoFillFinishesTheCellBeingTyped_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("next");
    QTest::newRow("receive above the band") << int(Ch::RxFreq) << "4301"
                                            << "469.97500"
                                            << "470.00000";
    QTest::newRow("receive unfinished") << int(Ch::RxFreq) << "4301."
                                        << "469.97500"
                                        << "470.00000";
    QTest::newRow("transmit below the band") << int(Ch::TxFreq) << "43"
                                             << "400.00000"
                                             << "440.02500";
}

void TestChannelEditing::autoFillFinishesTheCellBeingTyped() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, finished);
    QFETCH(QString, next);
    Rig rig;
    AutoFill fill(*rig.editing);
    rig.makeChannel(10, QStringLiteral("440.00000"));
    rig.view.clickCell({10, column});
    rig.typeOnGrid(typed);
    // The typed text is still raw before the press.
    QCOMPARE(rig.ch().text(10, column), typed);

    // The run leaves the row: what was typed there is finished, not left half made.
    fill.press();
    fill.release();
    QCOMPARE(rig.ch().text(10, column), finished);
    QCOMPARE(rig.ch().text(11, Ch::RxFreq), next);
    QCOMPARE(rig.editing->EditRow(), 11);
}

// The first interval is used until the first tick and the repeat interval after it, and release
// stops the timer.
void TestChannelEditing::autoFillTimer() {
    Rig rig;
    AutoFill fill(*rig.editing);
    QVERIFY(!fill.isRunning());
    fill.press();
    QVERIFY(fill.isRunning());
    QCOMPARE(fill.interval(), AutoFill::kFirstInterval);
    fill.tick();
    QCOMPARE(fill.interval(), AutoFill::kRepeatInterval);
    QVERIFY(fill.isRunning());
    fill.release();
    QVERIFY(!fill.isRunning());

    // Held for real, the timer keeps adding channels.
    rig.view.clickCell({20, Ch::RxFreq});
    fill.press();
    // With the real event loop running, the test waits up to ten seconds for the timer to fill row
    // 22, two rows past the clicked one.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ch().text(22, Ch::RxFreq).isEmpty(), 10000);
    fill.release();
    const int last = rig.editing->EditRow();
    // Waiting 300 ms after the release must add no further channel.
    QTest::qWait(300);
    QCOMPARE(rig.editing->EditRow(), last);
}

// The receive band text's lower part "abc" is no number. The press then raises one notice, stops
// the run, and writes nothing to row 1.
void TestChannelEditing::autoFillStopsOnNotice() {
    Rig rig;
    AutoFill fill(*rig.editing);
    QSignalSpy notices(&fill, &AutoFill::noticeRaised);
    rig.doc.settings().setItems(Setting::BandRx, {QStringLiteral("abc-470MHz")});
    rig.doc.settings().setIndex(Setting::BandRx, 0);
    fill.press();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("'abc' is not a valid floating point value"));
    QVERIFY(!fill.isRunning());
    QCOMPARE(rig.ch().text(1, Ch::RxFreq), QString());
    QCOMPARE(rig.ch().text(1, Ch::Power), QString());
}

// Each language is tried on both paths that raise the not-a-number notice: a typed cell and an
// auto-fill press.
void TestChannelEditing::conversionNoticesSpeakTheDocumentLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("autoFill");
    for (const char* language : {"english", "chinese", "taiwan"}) {
        QTest::addRow("%s, typed cell", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, auto fill", language) << QString::fromLatin1(language) << true;
    }
}

void TestChannelEditing::correctionSpeaksTheDocumentLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"english", "chinese", "taiwan"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// "145.5" lies below the 400–470 band and is corrected to 400.00000. The status report is the
// language table's text with the typed value, the band and the result filled in, in that order.
void TestChannelEditing::correctionSpeaksTheDocumentLanguage() {
    QFETCH(QString, language);
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    Rig rig;
    rig.doc.applyLanguage(*table);
    QSignalSpy reported(rig.editing.get(), &ChannelEditing::statusReported);
    rig.view.clickCell({5, Ch::RxFreq});
    rig.editing->typeIntoCell({5, Ch::RxFreq}, QStringLiteral("145.5"));
    rig.view.clickCell({7, Ch::Power});
    QCOMPARE(rig.ch().text(5, Ch::RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(
        reported.at(0).at(0).toString(),
        table->text(textid::kOutsideBandCorrected)
            .arg(QStringLiteral("145.5"), QStringLiteral("400-470"), QStringLiteral("400.00000")));
}

// Both notices must be the table's kNotValidFloat text in the applied language, filled with the
// offending text.
void TestChannelEditing::conversionNoticesSpeakTheDocumentLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, autoFill);
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    Rig rig;
    rig.doc.applyLanguage(*table);
    QString notice;
    if (autoFill) {
        AutoFill fill(*rig.editing);
        QSignalSpy notices(&fill, &AutoFill::noticeRaised);
        rig.doc.settings().setItems(Setting::BandRx, {QStringLiteral("abc-470MHz")});
        rig.doc.settings().setIndex(Setting::BandRx, 0);
        fill.press();
        QCOMPARE(notices.size(), 1);
        notice = notices.at(0).at(0).toString();
        QCOMPARE(notice, table->text(textid::kNotValidFloat).arg(QStringLiteral("abc")));
    } else {
        QSignalSpy notices(rig.editing.get(), &ChannelEditing::noticeRaised);
        rig.makeChannel(5, QStringLiteral("435.00000"));
        rig.view.clickCell({5, Ch::RxFreq});
        rig.editing->typeIntoCell({5, Ch::RxFreq}, QStringLiteral("."));
        rig.view.clickCell({7, Ch::Power});
        QCOMPARE(notices.size(), 1);
        notice = notices.at(0).at(0).toString();
        QCOMPARE(notice, table->text(textid::kNotValidFloat).arg(QStringLiteral(".")));
    }
    // A '%' left in the notice would be a placeholder that was never filled.
    QVERIFY2(!notice.contains(QLatin1Char('%')), qPrintable(notice));
}

// The main function builds a QCoreApplication, which gives the event loop that the timer test
// waits on, and runs every test slot.
QTEST_GUILESS_MAIN(TestChannelEditing)
#include "test_channel_editing.moc"

/*
 * Checks the controls on the settings pages against the settings document; init gives each test a
 * fresh fixture and window, and cleanup drops them, window first. The tests tell user changes,
 * made with clicks, key events or choose, apart from program changes made through the
 * RadioSettings setters, since some reactions, such as the memory display and the PTT ID codes,
 * follow only the first kind. Much of the file covers the call list grid with its single editor
 * and the key filters on the text edits.
 */
#include "UiTestSupport.h"

#include "document/ConfigDocument.h"
#include "ui/CallListGrid.h"
#include "ui/FilteredLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace rq;

namespace {

// A user's choice in a list: the list shows it and says so through activated.
void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Row entry + 1 holds the entry, because row 0 is the header. A click at the centre of column 1
// opens the editor on that entry.
void clickEntry(CallListGrid* grid, int entry) {
    const QRect cell = grid->visualRect(grid->model()->index(entry + 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsFollowTheDefinitions();
    void hiddenControlsStayHidden();
    void memoryDisplayFollowsWorkingMode();
    void bandExpansion();
    void passwordEdit();
    void powerOnMessage();
    void numbersAreClamped();

    void callListTyping_data();
    void callListTyping();
    void callListKeysBeforeAnyClick();
    void callListEditorFilterAndLength();
    void callListFollowsTheDocument();
    void enterInCodeEdits();
    void pttIdTypeEnablesCodes();
    void remoteControlSwitch();
    void dtmfEditsFilterKeys_data();
    void dtmfEditsFilterKeys();

private:
    // m_settings points into the window's document, so it is valid only between init and cleanup.
    std::unique_ptr<UiFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    RadioSettings* m_settings = nullptr;

    // Looks up a control by object name in the current window.
    template <typename T> T* control(const char* name) { return find<T>(m_window.get(), name); }
};

void TestPages::init() {
    m_fixture = std::make_unique<UiFixture>();
    m_window = m_fixture->start();
    m_settings = &m_window->document().settings();
}

void TestPages::cleanup() {
    // The window goes before the fixture it was started from.
    m_window.reset();
    m_fixture.reset();
}

// Walks every setting definition and checks that its named control exists, has the document's
// enabled state and shows the document's value in the way its kind demands.
void TestPages::controlsFollowTheDefinitions() {
    for (const SettingDefinition& d : settingDefinitions()) {
        QWidget* w = control<QWidget>(d.control.toLatin1().constData());
        QVERIFY2(w, qPrintable(d.control));
        QCOMPARE(w->isEnabled(), m_settings->isEnabled(d.id));
        switch (d.kind) {
        case SettingKind::List:
        case SettingKind::Band: {
            auto* box = qobject_cast<QComboBox*>(w);
            QVERIFY2(box, qPrintable(d.control));
            QCOMPARE(box->count(), m_settings->items(d.id).size());
            QCOMPARE(box->currentIndex(), m_settings->index(d.id));
            QVERIFY(!box->isEditable());
            break;
        }
        case SettingKind::Switch:
            QCOMPARE(qobject_cast<QCheckBox*>(w)->isChecked(), m_settings->isOn(d.id));
            break;
        case SettingKind::Number: {
            auto* spin = qobject_cast<QSpinBox*>(w);
            QCOMPARE(spin->minimum(), d.minimum);
            QCOMPARE(spin->maximum(), d.maximum);
            QCOMPARE(spin->singleStep(), d.increment);
            QCOMPARE(spin->findChild<QLineEdit*>()->maxLength(), d.maxLength);
            QCOMPARE(spin->value(), qRound(m_settings->number(d.id)));
            break;
        }
        case SettingKind::Text:
            // The call list grid is a Text setting but not a line edit, so its value is not
            // compared here.
            if (d.control != QLatin1String("bsSkinStringGrid1"))
                QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), m_settings->text(d.id));
            break;
        }
    }
    // A program change reaches the control; a user change reaches the document.
    m_settings->setNumber(Setting::Pretime, 700);
    QCOMPARE(control<QSpinBox>("bsSkinSpinEdit13")->value(), 700);
    control<QSpinBox>("bsSkinSpinEdit21")->setValue(42);
    QCOMPARE(m_settings->number(Setting::AutoReset), 42.0);
    control<QCheckBox>("bsSkinCheckRadioBox11")->click();
    QVERIFY(m_settings->isOn(Setting::KeyLock));
    choose(control<QComboBox>("bsSkinComboBox1"), 12);
    QCOMPARE(m_settings->index(Setting::Apo), 12);
}

// These controls are hidden, while the two side key lists stay visible.
void TestPages::hiddenControlsStayHidden() {
    for (const char* name : {"bsSkinCheckRadioBox13", "bsSkinComboBox3", "bsSkinComboBox5",
                             "bsSkinComboBox2", "bsSkinButton8", "bsSkinButton14"}) {
        QVERIFY2(control<QWidget>(name)->isHidden(), name);
    }
    for (const char* name : {"bsSkinComboBox13", "bsSkinComboBox16"})
        QVERIFY2(!control<QWidget>(name)->isHidden(), name);
    // Hidden but alive: the document changes them as any other.
    m_settings->setIndex(Setting::KeyAssignment3, 7);
    QCOMPARE(control<QComboBox>("bsSkinComboBox5")->currentIndex(), 7);
}

void TestPages::memoryDisplayFollowsWorkingMode() {
    auto* mode = control<QComboBox>("bsSkinComboBox7");
    auto* display = control<QComboBox>("bsSkinComboBox12");
    QVERIFY(!display->isEnabled());
    choose(mode, 0); // MR
    QVERIFY(display->isEnabled());
    choose(display, 0);
    QCOMPARE(m_settings->index(Setting::MrDisplay), 0);
    choose(mode, 1); // VFO
    QVERIFY(!display->isEnabled());
    // Switching back to VFO disables the display and puts it at index 1, even though 0 was chosen.
    QCOMPARE(display->currentIndex(), 1);
    // A program change of the working mode runs no reaction.
    m_settings->setIndex(Setting::VfoMr, 0);
    QVERIFY(!display->isEnabled());
}

// Each click on expansion toggles it. Turning it off resets band to index 1 and disables it;
// turning it on again leaves index 1.
void TestPages::bandExpansion() {
    auto* expansion = control<QCheckBox>("bsSkinCheckRadioBox14");
    auto* band = control<QComboBox>("bsSkinComboBox22");
    expansion->click();
    QVERIFY(band->isEnabled());
    choose(band, 0);
    expansion->click();
    QVERIFY(!band->isEnabled());
    QCOMPARE(band->currentIndex(), 1);
    expansion->click();
    QVERIFY(band->isEnabled());
    QCOMPARE(band->currentIndex(), 1);
}

// Non-digits are dropped as they are typed, and the document follows the edit. When the edit loses
// the focus holding five digits, its text becomes 583016. Unchecking the change box disables the
// edit again.
void TestPages::passwordEdit() {
    auto* change = control<QCheckBox>("bsSkinCheckRadioBox21");
    auto* password = control<QLineEdit>("bsSkinEdit15");
    QVERIFY(!password->isEnabled());
    change->click();
    QVERIFY(password->isEnabled());
    action(m_window.get(), "N5")->trigger();
    password->setFocus();
    password->selectAll();
    QTest::keyClicks(password, QStringLiteral("12ab3!45"));
    QCOMPARE(password->text(), QStringLiteral("12345"));
    QCOMPARE(m_settings->text(Setting::Password), QStringLiteral("12345"));
    change->setFocus(); // the edit loses the focus with five digits
    QCOMPARE(password->text(), QStringLiteral("583016"));
    change->click();
    QVERIFY(!password->isEnabled());
}

// Letters are upper-cased and other characters dropped. Enter keeps both the text and the focus.
void TestPages::powerOnMessage() {
    auto* message = control<QLineEdit>("bsSkinEdit27");
    action(m_window.get(), "N5")->trigger();
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("ab!c"));
    QCOMPARE(message->text(), QStringLiteral("ABC"));
    QCOMPARE(m_settings->text(Setting::OpenMsgName), QStringLiteral("ABC"));
    QTest::keyClick(message, Qt::Key_Return);
    QCOMPARE(message->text(), QStringLiteral("ABC"));
    QVERIFY(message->hasFocus());
    // Six bytes: a Chinese character takes two.
    for (const QString& key : {QStringLiteral("中"), QStringLiteral("d"), QStringLiteral("文")}) {
        // Key_unknown with a text delivers a character that no key code stands for.
        QTest::sendKeyEvent(QTest::Press, message, Qt::Key_unknown, key, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, message, Qt::Key_unknown, key, Qt::NoModifier);
    }
    QCOMPARE(message->text(), QStringLiteral("ABC中D"));
    QCOMPARE(message->cursorPosition(), message->text().size());
}

void TestPages::numbersAreClamped() {
    // A file may hold what the spin box cannot show; the document keeps what it shows.
    m_settings->setNumber(Setting::DigitTime, 20);
    // 20 lies below the spin box's range, so the box shows 50, and the document is moved to 50 as
    // well.
    QCOMPARE(control<QSpinBox>("bsSkinSpinEdit17")->value(), 50);
    QCOMPARE(m_settings->number(Setting::DigitTime), 50.0);
}

// "\b" is a backspace and "x" a key the editor drops. The first key replaces the whole entry, so
// both of these rows end empty.
void TestPages::callListTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits") << "123"
                            << "123";
    QTest::newRow("dropped key empties") << "x"
                                         << "";
    QTest::newRow("backspace empties") << "\b"
                                       << "";
    QTest::newRow("letters") << "a*d"
                             << "A*D";
}

// Entry 3 starts as 999. Keys sent while the grid has the focus go to the open editor; the editor,
// the grid cell and the document must agree, and entry 0 keeps 1000.
void TestPages::callListTyping() {
    QFETCH(QString, keys);
    auto* grid = control<CallListGrid>("bsSkinStringGrid1");
    m_settings->setText(callEntry(3), QStringLiteral("999"));
    action(m_window.get(), "DTMF1")->trigger();
    clickEntry(grid, 3);
    QVERIFY(grid->editor()->isVisible());
    QCOMPARE(grid->editor()->text(), QStringLiteral("999"));
    grid->setFocus();
    typeKeys(keys);
    QTEST(m_settings->text(callEntry(3)), "entry");
    QCOMPARE(grid->editor()->text(), m_settings->text(callEntry(3)));
    QCOMPARE(grid->item(4, 1)->text(), m_settings->text(callEntry(3)));
    QCOMPARE(m_settings->text(callEntry(0)), QStringLiteral("1000"));
    // Enter closes the editor and gives the grid the focus.
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    QVERIFY(!grid->editor()->isVisible());
    QVERIFY(grid->hasFocus());
    // Enter on the grid itself changes nothing.
    const QString kept = m_settings->text(callEntry(3));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(m_settings->text(callEntry(3)), kept);
}

// With no click, no entry is being edited, so the typed keys change no entry and do not show in
// the header cell.
void TestPages::callListKeysBeforeAnyClick() {
    auto* grid = control<CallListGrid>("bsSkinStringGrid1");
    action(m_window.get(), "DTMF1")->trigger();
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("5\b7"));
    QCOMPARE(m_settings->text(callEntry(0)), QStringLiteral("1000"));
    for (int n = 1; n < kCallListSize; ++n)
        QCOMPARE(m_settings->text(callEntry(n)), QString());
    QVERIFY(!grid->item(0, 0)->text().contains(QLatin1Char('5')));
    QVERIFY(!grid->item(0, 0)->text().contains(QLatin1Char('7')));
    QVERIFY(!grid->editor()->isVisible());
}

// Letters are upper-cased and an entry holds at most 15 characters: A#B plus the first twelve
// digits.
void TestPages::callListEditorFilterAndLength() {
    auto* grid = control<CallListGrid>("bsSkinStringGrid1");
    action(m_window.get(), "DTMF1")->trigger();
    clickEntry(grid, 9);
    grid->editor()->setFocus();
    QTest::keyClicks(grid->editor(), QStringLiteral("a#b"));
    QCOMPARE(m_settings->text(callEntry(9)), QStringLiteral("A#B"));
    QTest::keyClicks(grid->editor(), QStringLiteral("1234567890123456"));
    QCOMPARE(m_settings->text(callEntry(9)), QStringLiteral("A#B123456789012"));
    // Moving the selection with the keys leaves the entry being edited where it was.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QCOMPARE(m_settings->text(callEntry(9)), QString());
    QCOMPARE(m_settings->text(callEntry(8)), QString());
}

// A document change reaches both the grid cell and the open editor.
void TestPages::callListFollowsTheDocument() {
    auto* grid = control<CallListGrid>("bsSkinStringGrid1");
    action(m_window.get(), "DTMF1")->trigger();
    clickEntry(grid, 2);
    m_settings->setText(callEntry(2), QStringLiteral("4711"));
    QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("4711"));
    QCOMPARE(grid->editor()->text(), QStringLiteral("4711"));
    // Clicks on the numbers and the header open nothing.
    grid->hideEditor();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(5, 0)).center());
    QVERIFY(!grid->editor()->isVisible());
    QCOMPARE(grid->editedEntry(), 2);
}

// Enter in the BOT edit gives the focus to the grid and closes the call list editor, leaving entry
// 1 empty. The BOT text is its start text with the typed 5 appended.
void TestPages::enterInCodeEdits() {
    auto* grid = control<CallListGrid>("bsSkinStringGrid1");
    auto* bot = control<QLineEdit>("bsSkinEdit3");
    action(m_window.get(), "DTMF1")->trigger();
    clickEntry(grid, 1);
    bot->setFocus();
    QTest::keyClicks(bot, QStringLiteral("5"));
    QTest::keyClick(bot, Qt::Key_Return);
    QVERIFY(grid->hasFocus());
    QVERIFY(!grid->editor()->isVisible());
    QCOMPARE(m_settings->text(Setting::Bot), QStringLiteral("790185"));
    QCOMPARE(m_settings->text(callEntry(1)), QString());
    // Enter is dropped in the identity code.
    auto* own = control<QLineEdit>("bsSkinEdit5");
    own->setFocus();
    QTest::keyClick(own, Qt::Key_Return);
    QVERIFY(own->hasFocus());
    QCOMPARE(own->text(), QStringLiteral("1000"));
}

// A user's choice of PTT ID type sets the code edits: index 2 enables both, 1 only EOT, and 0
// disables EOT while keeping its text. A program change of the index leaves the enabled states as
// they were.
void TestPages::pttIdTypeEnablesCodes() {
    auto* type = control<QComboBox>("bsSkinComboBox27");
    auto* bot = control<QLineEdit>("bsSkinEdit3");
    auto* eot = control<QLineEdit>("bsSkinEdit4");
    QVERIFY(bot->isEnabled());
    QVERIFY(!eot->isEnabled());
    choose(type, 2);
    QVERIFY(bot->isEnabled());
    QVERIFY(eot->isEnabled());
    choose(type, 1);
    QVERIFY(!bot->isEnabled());
    QVERIFY(eot->isEnabled());
    choose(type, 0);
    QVERIFY(!eot->isEnabled());
    QCOMPARE(eot->text(), QStringLiteral("79018"));
    // Set by the program, the list keeps the edits as they were.
    m_settings->setIndex(Setting::PttId, 1);
    QVERIFY(bot->isEnabled());
    QVERIFY(!eot->isEnabled());
}

// Clicking the remote switch off disables the code and type but keeps their values. Turning it on
// through the document enables the code again.
void TestPages::remoteControlSwitch() {
    auto* remote = control<QCheckBox>("bsSkinCheckRadioBox16");
    auto* code = control<QLineEdit>("bsSkinEdit16");
    auto* type = control<QComboBox>("bsSkinComboBox14");
    QVERIFY(code->isEnabled());
    QVERIFY(type->isEnabled());
    m_settings->setText(Setting::StunCode, QStringLiteral("12AB"));
    remote->click();
    QVERIFY(!code->isEnabled());
    QVERIFY(!type->isEnabled());
    QCOMPARE(code->text(), QStringLiteral("12AB"));
    QCOMPARE(type->currentIndex(), 1);
    m_settings->setOn(Setting::Stun, true);
    QVERIFY(code->isEnabled());
}

// Keys are appended to each edit's start text: BOT takes a to d upper-cased and drops e and !, the
// own id takes * and # and drops x, and the remote code stops at 8 characters.
void TestPages::dtmfEditsFilterKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileKey");
    QTest::newRow("BOT") << "bsSkinEdit3"
                         << "abcde5!"
                         << "79018ABCD5"
                         << "BOT";
    QTest::newRow("own id") << "bsSkinEdit5"
                            << "*#x"
                            << "1000*#"
                            << "Private";
    QTest::newRow("remote code, 8 at most") << "bsSkinEdit16"
                                            << "1234567890"
                                            << "12345678"
                                            << "Stun Code";
}

void TestPages::dtmfEditsFilterKeys() {
    QFETCH(QString, name);
    QFETCH(QString, keys);
    // The cursor is moved to the end first so that the typed keys append. fileKey finds the
    // setting by its key in the file.
    auto* edit = control<QLineEdit>(name.toLatin1().constData());
    action(m_window.get(), "DTMF1")->trigger();
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, keys);
    QTEST(edit->text(), "text");
    QFETCH(QString, fileKey);
    QTEST(m_settings->text(settingByFileKey(fileKey)), "text");
    // A paste cannot bring in what typing could not.
    edit->clear();
    edit->insert(QStringLiteral("12xy"));
    QVERIFY(edit->text() != QStringLiteral("12xy"));
    // Without a context menu there is no paste entry that could get around the filter.
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
}

// QTEST_MAIN provides main, and the moc include supplies the code for the Q_OBJECT class above.
QTEST_MAIN(TestPages)
#include "test_pages.moc"

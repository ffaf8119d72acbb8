/*
 * Drives the main window through the fixture: each test starts a window with f.start(), acts on it
 * by triggering named actions, clicking buttons or choosing list items, and checks the widgets,
 * the ConfigDocument behind them and the INI settings file. Windows are held in inner scopes where
 * a test needs the settings file, because the file is absent while a fresh window lives and holds
 * its values only after the window is destroyed. FileAnswers and DialogAnswers, bound to
 * f.prompts, script the file choices and the confirmation answers for as long as they live. The
 * helpers in the unnamed namespace find the single element that shows each language target, so
 * that every table id can be compared with what is on screen.
 */
#include "UiTestSupport.h"
#include "document/TextIds.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "radio/PortNames.h"
#include "ui/AboutBox.h"
#include "ui/CallListGrid.h"
#include "ui/FilteredLineEdit.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

// Qt Test runs each private slot as one test function; a slot with a _data twin runs once for each
// row that the twin adds.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startWithoutSettingsFile();
    void frameAndMenus();
    void singleWireAtStart();
    void linkModeItems();
    void portAndFastLinkAreStored();
    void oldSettingsFileKeepsItsDevices();
    void languageSwitch_data();
    void languageSwitch();
    void everyIdReachesItsElements_data();
    void everyIdReachesItsElements();
    void languageSwitchKeepsListsAndRetranslatesCells();
    void missingLanguageMovesOnlyTheCheckMark();
    void withoutEnglishTheDesignedTextsStay();
    void newDocument_data();
    void newDocument();
    void clearChannels_data();
    void clearChannels();
    void enterInTheMessageDialogMeansOk();
    void captionChanges();
    void openAndSave();
    void aboutBoxShowsTheLanguage();
};

// With no settings file, the defaults must show: port COM11, link item N13, skin sk1, Fast Link
// off, English, empty band lists and the default document texts.
void TestMainWindow::startWithoutSettingsFile() {
    UiFixture f;
    {
        auto w = f.start();
        QCOMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
        QVERIFY(action(w.get(), "COM11")->isChecked());
        QVERIFY(action(w.get(), "N13")->isChecked());
        QVERIFY(action(w.get(), "sk1")->isChecked());
        QVERIFY(!action(w.get(), "FastLink1")->isChecked());
        QVERIFY(action(w.get(), "English1")->isChecked());
        for (const char* band :
             {"bsSkinComboBox20", "bsSkinComboBox21", "bsSkinComboBox6", "bsSkinComboBox11"}) {
            QCOMPARE(find<QComboBox>(w.get(), band)->count(), 0);
        }
        QCOMPARE(w->document().texts().TextOff, QStringLiteral("OFF"));
        QCOMPARE(w->document().settings().text(callEntry(0)), QStringLiteral("1000"));
        QCOMPARE(w->document().settings().text(Setting::Eot), QStringLiteral("79018"));
        // The settings file is not created while the window is still open.
        QVERIFY(!QFile::exists(f.iniPath()));
    }
    // Read after the inner scope has destroyed the window: com 1, commode 13, skin 1 and fastlink
    // 0 match the items checked above, and the four list count keys must be present even though
    // each count is 0.
    QSettings ini(f.iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("open/com")).toInt(), 1);
    QCOMPARE(ini.value(QStringLiteral("open/commode")).toInt(), 13);
    QCOMPARE(ini.value(QStringLiteral("open/skin")).toInt(), 1);
    QCOMPARE(ini.value(QStringLiteral("open/fastlink")).toInt(), 0);
    for (const char* key : {"list1_rx/listcount", "list1_tx/list2count", "list2_rx/list3count",
                            "list2_tx/list4count"}) {
        QVERIFY2(ini.contains(QString::fromLatin1(key)), key);
        QCOMPARE(ini.value(QString::fromLatin1(key)).toInt(), 0);
    }
}

void TestMainWindow::frameAndMenus() {
    UiFixture f;
    auto w = f.start();
    // The frame has a fixed size, and the page control holds six pages in the order given by
    // sheets.
    QCOMPARE(w->size(), QSize(798, 596));
    auto* pages = find<QTabWidget>(w.get(), "bsSkinPageControl1");
    QCOMPARE(pages->count(), 6);
    const char* sheets[] = {"bsSkinTabSheet1",  "bsSkinTabSheet2",  "bsSkinTabSheet5",
                            "bsSkinTabSheet10", "bsSkinTabSheet11", "bsSkinTabSheet3"};
    const char* items[] = {"N4", "N5", "DTMF1", "N8", "N9", "T1"};
    // items[i] and sheets[i] pair by index: triggering DTMF1 (i = 2) must make the page named
    // bsSkinTabSheet5 current, and that page's tab reads DTMF.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), QString::fromLatin1(sheets[i]));
        action(w.get(), items[i])->trigger();
        QCOMPARE(pages->currentIndex(), i);
    }
    QCOMPARE(pages->tabText(2), QStringLiteral("DTMF"));
    // Here action() serves as a presence check: QVERIFY2 fails with the item's name when it
    // returns no action.
    for (const char* name :
         {"fsef1", "rsgg1", "segs1", "E1", "gs1", "N2", "COM11", "COM41", "N12", "N13", "Chinese1",
          "English1", "Chinese2", "sk1", "sk2", "sk3", "H2", "A1", "FastLink1"}) {
        QVERIFY2(action(w.get(), name), name);
    }
    for (const char* name : {"bsSkinSpeedButton1", "bsSkinSpeedButton2", "bsSkinSpeedButton3",
                             "bsSkinSpeedButton4", "bsSkinSpeedButton5"}) {
        QVERIFY2(!find<QToolButton>(w.get(), name)->icon().isNull(), name);
    }
    // The status panel text begins with five spaces and must hold something after them.
    auto* status = find<QLabel>(w->statusBar(), "bsSkinStatusPanel1");
    QVERIFY(status->text().startsWith(QStringLiteral("     ")));
    QVERIFY(status->text().size() > 5);
    // Skins are exclusive choices that change the look of the whole program.
    action(w.get(), "sk3")->trigger();
    QVERIFY(action(w.get(), "sk3")->isChecked());
    QVERIFY(!action(w.get(), "sk1")->isChecked());
    // The skin is applied to the whole application's style sheet, so the check goes through qApp
    // rather than the window; the stored skin number follows the item, 3 for sk3.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("咖啡")));
    QCOMPARE(w->appSettings().skin(), 3);
}

// A settings file with com=2, commode=12 and skin=2 must check COM21, N12 and sk2 at start, hide
// bsSkinPanel7, show bsSkinPanel2 and disable bsSkinCheckRadioBox4.
void TestMainWindow::singleWireAtStart() {
    UiFixture f;
    f.writeIni("[open]\ncom=2\ncommode=12\nskin=2\n");
    auto w = f.start();
    QVERIFY(action(w.get(), "N12")->isChecked());
    QVERIFY(action(w.get(), "COM21")->isChecked());
    QVERIFY(action(w.get(), "sk2")->isChecked());
    QWidget* page = find<QWidget>(w.get(), "bsSkinTabSheet2");
    // The page has to be current before isVisible tells anything, since widgets on a tab that is
    // not shown report themselves as not visible.
    action(w.get(), "N5")->trigger();
    QVERIFY(!find<QWidget>(page, "bsSkinPanel7")->isVisible());
    QVERIFY(find<QWidget>(page, "bsSkinPanel2")->isVisible());
    QVERIFY(!find<QCheckBox>(w.get(), "bsSkinCheckRadioBox4")->isEnabled());
}

void TestMainWindow::linkModeItems() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    // Rows 1 and 7 get a frequency and FillNewChannel, so they become real channels; row 9 gets
    // only a vox text.
    for (int row : {1, 7}) {
        doc.channels().setText(row, Ch::RxFreq, QStringLiteral("438.12500"));
        doc.FillNewChannel(row);
    }
    doc.extras().setText(1, Ex::Vox, doc.texts().TextOn);
    doc.extras().setText(7, Ex::Vox, doc.texts().TextOn);
    doc.extras().setText(9, Ex::Vox, QStringLiteral("on"));

    action(w.get(), "N5")->trigger();
    QWidget* vox = find<QWidget>(w.get(), "bsSkinPanel7");
    QVERIFY(vox->isVisible());
    // Switching to N12 hides the vox panel and turns OFF each vox whose text equals the document's
    // TextOn. Row 9 holds a lower-case "on", which does not match, so it is left alone.
    action(w.get(), "N12")->trigger();
    QVERIFY(!vox->isVisible());
    QVERIFY(!action(w.get(), "N13")->isChecked());
    QCOMPARE(doc.extras().text(1, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(doc.extras().text(7, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(doc.extras().text(9, Ex::Vox), QStringLiteral("on"));

    // Going back to N13 shows the panel again but does not restore the vox texts that were turned
    // OFF.
    action(w.get(), "N13")->trigger();
    QVERIFY(vox->isVisible());
    QCOMPARE(doc.extras().text(1, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(storedLinkMode(w->appSettings().linkMode()), 13);
}

// The port provider is replaced so that port 3's device is the only one available. Once it is set,
// COM31 can be chosen, and both that choice and Fast Link must survive a restart through the
// settings file.
void TestMainWindow::portAndFastLinkAreStored() {
    UiFixture f;
    {
        auto w = f.start();
        PortProvider ports = PortProvider::serialPorts();
        // The device path is captured by value when the provider is built, so the list it returns
        // stays fixed.
        ports.available = [device = w->portDevice(3)] {
            return QList<SerialPortEntry>{{device, {}, {}}};
        };
        w->setPortProvider(ports);
        action(w.get(), "COM31")->trigger();
        QVERIFY(!action(w.get(), "COM11")->isChecked());
        action(w.get(), "FastLink1")->trigger();
        QVERIFY(action(w.get(), "FastLink1")->isChecked());
    }
    {
        QSettings ini(f.iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("open/com")).toInt(), 3);
        QCOMPARE(ini.value(QStringLiteral("open/fastlink")).toInt(), 1);
    }
    auto w = f.start();
    QVERIFY(action(w.get(), "COM31")->isChecked());
    QVERIFY(action(w.get(), "FastLink1")->isChecked());
    QCOMPARE(w->appSettings().port(), 3);
}

// A ports group that names the default devices is read as written. When the settings are written
// back, only com2 remains, the one device that differs from its default.
void TestMainWindow::oldSettingsFileKeepsItsDevices() {
    UiFixture f;
    // Earlier versions named every port's device, the defaults too.
    f.writeIni(QStringLiteral("[ports]\ncom1=%1\ncom2=/dev/ttyS5\ncom3=%2\ncom4=%3\n")
                   .arg(defaultDevicePath(1), defaultDevicePath(3), defaultDevicePath(4))
                   .toUtf8());
    {
        auto w = f.start();
        for (int port : {1, 3, 4})
            QCOMPARE(w->portDevice(port), defaultDevicePath(port));
        QCOMPARE(w->portDevice(2), QStringLiteral("/dev/ttyS5"));
    }
    QSettings ini(f.iniPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ports"));
    QCOMPARE(ini.childKeys(), QStringList{QStringLiteral("com2")});
    QCOMPARE(ini.value(QStringLiteral("com2")).toString(), QStringLiteral("/dev/ttyS5"));
}

// Each row names a language item and the texts expected for the file menu, the help menu, the Fast
// Link item, the first tab and the first channel header.
void TestMainWindow::languageSwitch_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("fastLink");
    QTest::addColumn<QString>("channelTab");
    QTest::addColumn<QString>("header1");
    QTest::newRow("chinese") << "Chinese1"
                             << "文件(&F)"
                             << "帮助(&H)"
                             << "快速通信"
                             << "信道编辑"
                             << "接收频率";
    QTest::newRow("english") << "English1"
                             << "&File"
                             << "&Help"
                             << "Fast Link"
                             << "Channel List"
                             << "RX Freq.";
    QTest::newRow("taiwan") << "Chinese2"
                            << "檔案(&F)"
                            << "說明(&H)"
                            << "快速通訊"
                            << "頻道編輯"
                            << "接收頻率";
}

void TestMainWindow::languageSwitch() {
    QFETCH(QString, item);
    UiFixture f;
    auto w = f.start();
    // Chinese1 is triggered first, so the english row tests a switch back rather than the start
    // state, and the chinese row triggers the same item twice.
    action(w.get(), "Chinese1")->trigger();
    action(w.get(), item.toLatin1().constData())->trigger();

    // Only the triggered language item may be checked.
    for (const char* other : {"Chinese1", "English1", "Chinese2"})
        QCOMPARE(action(w.get(), other)->isChecked(), item == QLatin1String(other));
    QTEST(find<QMenu>(w.get(), "fefs1")->title(), "fileMenu");
    QTEST(find<QMenu>(w.get(), "H1")->title(), "help");
    // The help item takes the menu's text as it is; the about item gets "..." appended.
    QCOMPARE(action(w.get(), "H2")->text(), find<QMenu>(w.get(), "H1")->title());
    QVERIFY(action(w.get(), "A1")->text().endsWith(QStringLiteral("...")));
    QTEST(action(w.get(), "FastLink1")->text(), "fastLink");
    QTEST(find<QTabWidget>(w.get(), "bsSkinPageControl1")->tabText(0), "channelTab");
    // Row 0 of the channel table holds the column headers. The DTMF header reads the same in every
    // language.
    QTEST(w->document().channels().text(0, Ch::RxFreq), "header1");
    QCOMPARE(w->document().channels().text(0, Ch::Dtmf), QStringLiteral("DTMF"));
    QVERIFY(find<QLabel>(w.get(), "bsSkinStdLabel4")->text() != QStringLiteral("bsSkinStdLabel4"));
    QCOMPARE(find<QTableWidget>(w.get(), "bsSkinStringGrid1")->item(0, 1)->text().isEmpty(), false);
    // The messages and the link window follow the language too.
    QCOMPARE(w->messageDialog()->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"))->text(),
             LanguageTable::load(f.languageDir(),
                                 item == QLatin1String("Chinese1")   ? QStringLiteral("chinese")
                                 : item == QLatin1String("English1") ? QStringLiteral("english")
                                                                     : QStringLiteral("taiwan"))
                 ->text(8));
    QVERIFY(w->linkWindow()
                ->findChild<QLabel*>(QStringLiteral("bsSkinStatusPanel1"))
                ->text()
                .startsWith(QStringLiteral("     ")));
    // The caption is never translated.
    QCOMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
}

namespace {

// The four windows among which LanguageApplier::ownerWindow picks the owner of an element.
LanguageWindows windowsOf(MainWindow* w) {
    return {w, w->aboutBox(), w->linkWindow(), w->messageDialog()};
}

// Main, like any value without its own case, leaves the switch and returns the main window.
QWidget* windowOf(MainWindow* w, LanguageTarget::Window window) {
    switch (window) {
    case LanguageTarget::Window::About:
        return w->aboutBox();
    case LanguageTarget::Window::Link:
        return w->linkWindow();
    case LanguageTarget::Window::Message:
        return w->messageDialog();
    case LanguageTarget::Window::Main:
        break;
    }
    return w;
}

// The elements of that name that belong to the window itself, not to another of the four.
QList<QObject*> elementsOf(MainWindow* w, LanguageTarget::Window owner, const QString& name) {
    QWidget* window = windowOf(w, owner);
    QList<QObject*> found;
    // The window itself counts when it carries the name, as a target naming a window title does.
    if (window->objectName() == name)
        found += window;
    // findChildren searches every descendant, which may include elements of another of the four
    // windows; ownerWindow keeps only those owned by this one.
    for (QObject* o : window->findChildren<QObject*>(name)) {
        if (LanguageApplier::ownerWindow(o, windowsOf(w)) == window)
            found += o;
    }
    return found;
}

// What the element shows: tabs, group titles and window titles show no mnemonic.
QString shownText(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    // Any other widget shows either its window title, if it is a window, or the tab text of the
    // nearest QTabWidget that holds it as a page. Otherwise it shows nothing.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return QString();
    if (w->isWindow())
        return w->windowTitle();
    // The loop climbs through the ancestors because a page's direct parent is the tab widget's
    // internal stack, not the QTabWidget itself.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p); tabs && tabs->indexOf(w) >= 0)
            return tabs->tabText(tabs->indexOf(w));
    }
    return QString();
}

// True for the element kinds whose text keeps its ampersand mnemonic. For every other kind the
// expected text first goes through withoutMnemonic.
bool showsMnemonic(QObject* o) {
    return qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o) ||
           qobject_cast<QAbstractButton*>(o) || qobject_cast<QLabel*>(o);
}

} // namespace

// The column language is the table file to load, and item is the menu item that selects that
// language.
void TestMainWindow::everyIdReachesItsElements_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("item");
    QTest::newRow("chinese") << "chinese"
                             << "Chinese1";
    QTest::newRow("english") << "english"
                             << "English1";
    QTest::newRow("taiwan") << "taiwan"
                            << "Chinese2";
}

// For each language, walks every target of every row in LanguageApplier::rows, builds the expected
// text with target.caption from the table text and compares it with what the element shows.
// Mismatches are collected rather than failing at once, so one run reports all of them.
void TestMainWindow::everyIdReachesItsElements() {
    QFETCH(QString, language);
    QFETCH(QString, item);
    UiFixture f;
    auto w = f.start();
    // Starting from Chinese2 makes the other two rows a switch away from another language; the
    // taiwan row triggers the same item twice.
    action(w.get(), "Chinese2")->trigger();
    action(w.get(), item.toLatin1().constData())->trigger();
    const auto table = LanguageTable::load(f.languageDir(), language);
    QVERIFY(table);
    QStringList wrong;
    for (const LanguageRow& row : LanguageApplier::rows()) {
        for (const LanguageTarget& target : row.targets) {
            const QString name = QString::fromLatin1(target.name);
            const QString where = QStringLiteral("%1 %2").arg(row.id).arg(name);
            // A missing or empty id is reported, and nothing more is checked for that target.
            if (!table->contains(row.id) || table->text(row.id).isEmpty()) {
                wrong += where + QStringLiteral(": no text");
                continue;
            }
            const QString text = target.caption(table->text(row.id));
            QString shown;
            QString expected = text;
            // A cell target named AlignedGrid1 is read from the header row of the document's
            // channel table rather than from a widget.
            if (target.cell >= 0 && name == QLatin1String("AlignedGrid1")) {
                shown = w->document().channels().text(0, target.cell);
            } else if (target.cell >= 0) {
                // Other cell targets read row 0 of the grid of that name in the target's window. A
                // missing grid yields an empty text, which counts as a mismatch unless the
                // expected text is empty too.
                auto* grid = windowOf(w.get(), target.window)->findChild<QTableWidget*>(name);
                shown = grid ? grid->item(0, target.cell)->text() : QString();
            } else {
                const QList<QObject*> elements = elementsOf(w.get(), target.window, name);
                // Zero or several matching elements in the owning window are reported, since the
                // text cannot then be tied to one element.
                if (elements.size() != 1) {
                    wrong += where + QStringLiteral(": %1 elements").arg(elements.size());
                    continue;
                }
                shown = shownText(elements.front());
                if (!showsMnemonic(elements.front()))
                    expected = withoutMnemonic(text);
            }
            if (shown != expected)
                wrong += where + QStringLiteral(": ") + shown;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // The number column of the call list shows each entry index after three spaces: rows 1 to 10
    // read "   0" to "   9".
    auto* calls = find<QTableWidget>(w.get(), "bsSkinStringGrid1");
    for (int n = 0; n <= 9; ++n)
        QCOMPARE(calls->item(n + 1, 0)->text(), QStringLiteral("   %1").arg(n));
    // Not localised.
    QCOMPARE(action(w.get(), "Chinese2")->text(), QStringLiteral("中文(繁體)"));
    QCOMPARE(w->document().channels().text(0, Ch::Dtmf), QStringLiteral("DTMF"));
    QCOMPARE(w->document().channels().text(0, Ch::PttId), QStringLiteral("PTT ID"));
}

// Across language switches, the lists keep their indices while their texts are retranslated.
// Channel cells such as power and scan add follow the language, while tone values and empty rows
// stay as they are.
void TestMainWindow::languageSwitchKeepsListsAndRetranslatesCells() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(1, Ch::RxFreq, QStringLiteral("438.12500"));
    doc.FillNewChannel(1);
    doc.channels().setText(1, Ch::RxTone, QStringLiteral("67.0"));
    doc.channels().setText(1, Ch::TxTone, QStringLiteral("D023N"));
    auto* tot = find<QComboBox>(w.get(), "bsSkinComboBox10");
    auto* pttId = find<QComboBox>(w.get(), "bsSkinComboBox27");
    // The PTT ID index is set through the document, and bsSkinComboBox27 must follow it.
    doc.settings().setIndex(Setting::PttId, 2);
    QCOMPARE(tot->currentIndex(), 3);

    action(w.get(), "Chinese1")->trigger();
    QCOMPARE(tot->currentIndex(), 3);
    QCOMPARE(tot->currentText(), QStringLiteral("3分钟"));
    QCOMPARE(tot->itemText(0), QStringLiteral("禁用"));
    QCOMPARE(pttId->currentIndex(), 2);
    QCOMPARE(pttId->currentText(), QStringLiteral("两者"));
    QCOMPARE(doc.channels().text(1, Ch::Power), QStringLiteral("高功率"));
    QCOMPARE(doc.channels().text(1, Ch::ScanAdd), QStringLiteral("启用"));
    QCOMPARE(doc.channels().text(1, Ch::RxTone), QStringLiteral("67.0"));
    QCOMPARE(doc.channels().text(1, Ch::TxTone), QStringLiteral("D023N"));
    QCOMPARE(doc.channels().text(2, Ch::Power), QString());

    action(w.get(), "English1")->trigger();
    QCOMPARE(tot->currentText(), QStringLiteral("3min"));
    QCOMPARE(doc.channels().text(1, Ch::Bandwidth), QStringLiteral("Wide"));
    QCOMPARE(find<QComboBox>(w.get(), "bsSkinComboBox13")->itemText(3), QStringLiteral("SCAN"));
}

// With the taiwan file removed, choosing Chinese2 moves the check mark but leaves the menu titles
// and the document texts as they were.
void TestMainWindow::missingLanguageMovesOnlyTheCheckMark() {
    UiFixture f;
    f.removeLanguage("taiwan");
    auto w = f.start();
    const QString fileMenu = find<QMenu>(w.get(), "fefs1")->title();
    const QString off = w->document().texts().TextOff;
    action(w.get(), "Chinese2")->trigger();
    QVERIFY(action(w.get(), "Chinese2")->isChecked());
    QVERIFY(!action(w.get(), "English1")->isChecked());
    QCOMPARE(find<QMenu>(w.get(), "fefs1")->title(), fileMenu);
    QCOMPARE(w->document().texts().TextOff, off);
}

// Without the English file, the start language is still checked, yet every text stays as designed:
// Chinese menu and about texts, object names on the labels and an empty TextOff.
void TestMainWindow::withoutEnglishTheDesignedTextsStay() {
    UiFixture f;
    f.removeLanguage("english");
    auto w = f.start();
    QVERIFY(action(w.get(), "English1")->isChecked());
    QCOMPARE(find<QMenu>(w.get(), "fefs1")->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(action(w.get(), "A1")->text(), QStringLiteral("关于(&A)..."));
    QCOMPARE(w->aboutBox()->windowTitle(), QStringLiteral("关于..."));
    // Both about labels show bsSkinStdLabel3, so the designed label text is not each label's own
    // name.
    for (const char* line : {"bsSkinStdLabel3", "bsSkinStdLabel4"}) {
        QCOMPARE(w->aboutBox()->findChild<QLabel*>(QString::fromLatin1(line))->text(),
                 QStringLiteral("bsSkinStdLabel3"));
    }
    QCOMPARE(w->document().texts().TextOff, QString());
    QCOMPARE(find<QComboBox>(w.get(), "bsSkinComboBox10")->itemText(1), QStringLiteral("1分钟"));
}

// In the ok row the confirmation is answered yes, in the cancel row no; clearChannels reuses the
// same rows.
void TestMainWindow::newDocument_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

// Sets several settings and a channel, saves to give the window a file name, opens the call list
// editor and then clicks the New button. Only after ok are the settings reset, the channel emptied
// and the caption made plain. The receive band choice and the first key assignment are never
// reset.
void TestMainWindow::newDocument() {
    QFETCH(bool, ok);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    RadioSettings& s = doc.settings();
    s.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    s.setIndex(Setting::Apo, 12);
    s.setOn(Setting::ExpFreq, true);
    // Band is set to index 0 while ExpFreq is on. A reset turns ExpFreq off, moves band back to
    // index 1 and disables it.
    s.setIndex(Setting::Band, 0);
    s.setText(callEntry(4), QStringLiteral("555"));
    s.setIndex(Setting::KeyAssignment1, 6);
    doc.channels().setText(3, Ch::RxFreq, QStringLiteral("438.12500"));
    doc.FillNewChannel(3);
    // A saved document gets the plain confirmation.
    const QString path = f.dir.filePath(QStringLiteral("plan.q42"));
    {
        // FileAnswers supplies the path to the save dialog and lives only for this save.
        FileAnswers answer(f.prompts, {path});
        action(w.get(), "segs1")->trigger();
    }
    auto* grid = find<CallListGrid>(w.get(), "bsSkinStringGrid1");
    action(w.get(), "DTMF1")->trigger();
    // Row 2, column 1 is call list entry 1. Opening its editor lets the test check that New closes
    // it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 1)).center());
    QVERIFY(grid->editor()->isVisible());

    DialogAnswers answers(f.prompts, ok);
    find<QToolButton>(w.get(), "bsSkinSpeedButton1")->click();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, doc.texts().TextConfirmTitle);
    QCOMPARE(answers.lastPrompt, doc.texts().TextConfirmPrompt);
    // The editor is closed whatever the answer.
    QVERIFY(!grid->editor()->isVisible());
    // After ok the message dialog is back in Notice mode. After cancel it keeps the NewDocument
    // mode it was asked in.
    QCOMPARE(w->messageDialog()->mode(), ok ? MessageMode::Notice : MessageMode::NewDocument);

    auto* apo = find<QComboBox>(w.get(), "bsSkinComboBox1");
    auto* band = find<QComboBox>(w.get(), "bsSkinComboBox22");
    if (ok) {
        QCOMPARE(apo->currentIndex(), 0);
        QVERIFY(!s.isOn(Setting::ExpFreq));
        QCOMPARE(band->currentIndex(), 1);
        QVERIFY(!band->isEnabled());
        QCOMPARE(s.text(callEntry(4)), QString());
        QCOMPARE(doc.channels().text(3, Ch::RxFreq), QString());
        // An emptied channel still shows >> in its More column.
        QCOMPARE(doc.channels().text(3, Ch::More), QStringLiteral(">>"));
    } else {
        QCOMPARE(apo->currentIndex(), 12);
        QCOMPARE(band->currentIndex(), 0);
        QVERIFY(band->isEnabled());
        QCOMPARE(s.text(callEntry(4)), QStringLiteral("555"));
        QCOMPARE(doc.channels().text(3, Ch::Power), QStringLiteral("High"));
    }
    // Never touched by the reset.
    QCOMPARE(s.currentText(Setting::BandRx), QStringLiteral("136-174MHz"));
    QCOMPARE(s.index(Setting::KeyAssignment1), 6);
    QCOMPARE(w->windowTitle(),
             ok ? QStringLiteral("RQ-7200S") : QStringLiteral("plan.q42 — RQ-7200S"));
}

void TestMainWindow::clearChannels_data() {
    newDocument_data();
}

// The clear button asks its own question. On ok it empties channel 8, extras included, while APO
// keeps the 7 set before.
void TestMainWindow::clearChannels() {
    QFETCH(bool, ok);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(8, Ch::RxFreq, QStringLiteral("438.12500"));
    doc.FillNewChannel(8);
    doc.settings().setIndex(Setting::Apo, 7);
    DialogAnswers answers(f.prompts, ok);
    find<QPushButton>(w.get(), "bsSkinButton9")->click();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, doc.texts().TextConfirmTitle);
    // Its own question, not the one of New.
    QCOMPARE(answers.lastPrompt, doc.text(rq::textid::kClearAllPrompt));
    QVERIFY(answers.lastPrompt != doc.texts().TextConfirmPrompt);
    QCOMPARE(doc.channels().text(8, Ch::RxFreq), ok ? QString() : QStringLiteral("438.12500"));
    // The ON in TailElim comes from FillNewChannel.
    QCOMPARE(doc.extras().text(8, Ex::TailElim), ok ? QString() : QStringLiteral("ON"));
    // Only the channels go.
    QCOMPARE(doc.settings().index(Setting::Apo), 7);
    QCOMPARE(w->messageDialog()->mode(), ok ? MessageMode::Notice : MessageMode::ClearChannels);
}

// The answer is scripted with a zero-delay timer, which runs inside the event loop that ask waits
// in once the dialog has been shown.
void TestMainWindow::enterInTheMessageDialogMeansOk() {
    MessageDialog dialog;
    int resets = 0;
    // The NewDocument mode action counts how often ask runs it, which must happen only for the OK
    // answer.
    dialog.setModeAction(MessageMode::NewDocument, [&resets] { ++resets; });
    const auto answer = [&dialog](bool clickCancel) {
        QTimer::singleShot(0, &dialog, [&dialog, clickCancel] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            if (clickCancel) {
                auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("bsSkinButton2"));
                QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            }
            // Enter goes to whatever has the focus, as a user's key would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    };
    answer(true);
    QVERIFY(!dialog.ask(QStringLiteral("t"), QStringLiteral("p"), MessageMode::NewDocument));
    QCOMPARE(resets, 0);
    answer(false);
    QVERIFY(dialog.ask(QStringLiteral("t"), QStringLiteral("p"), MessageMode::NewDocument));
    QCOMPARE(resets, 1);
}

void TestMainWindow::captionChanges() {
    UiFixture f;
    auto w = f.start();
    RadioSettings& s = w->document().settings();
    // Each band list starts empty, so two entries are appended to give index 0 something to
    // choose.
    for (Setting band : {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1}) {
        s.selectOrAppend(band, QStringLiteral("400-470MHz"));
        s.selectOrAppend(band, QStringLiteral("136-174MHz"));
    }
    // setCurrentIndex alone is not a user's choice; the window reacts to the activated signal
    // emitted next.
    const auto choose = [&](const char* name, int index) {
        auto* box = find<QComboBox>(w.get(), name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    choose("bsSkinComboBox21", 0); // band 1 transmit
    choose("bsSkinComboBox13", 1); // a side key
    QCOMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
    choose("bsSkinComboBox11", 0); // band 2 transmit
    // The caption turns into the full version caption only after index 0 is chosen in band 2
    // transmit. Band 1 transmit and the side key leave it plain.
    QCOMPARE(w->windowTitle(), MainWindow::FullVersionCaption());
    QCOMPARE(MainWindow::FullVersionCaption(),
             QStringLiteral("RQ-7200S V") + QStringLiteral(RQ_VERSION));
}

void TestMainWindow::openAndSave() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(5, Ch::RxFreq, QStringLiteral("440.00000"));
    doc.FillNewChannel(5);
    doc.settings().setIndex(Setting::Apo, 11);
    const QString path = f.dir.filePath(QStringLiteral("saved.q42"));
    // Both file dialogs get the same path, and FileAnswers records their titles in the order they
    // were asked.
    FileAnswers files(f.prompts, {path, path});
    action(w.get(), "segs1")->trigger();
    QVERIFY(QFile::exists(path));

    {
        DialogAnswers answers(f.prompts, true);
        // fsef1 asks for confirmation, which is answered yes here, and clears channel 5.
        action(w.get(), "fsef1")->trigger();
    }
    QCOMPARE(doc.channels().text(5, Ch::RxFreq), QString());
    QCOMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
    // Opening through the toolbar button brings back the saved channel and APO, and the caption
    // names the file.
    find<QToolButton>(w.get(), "bsSkinSpeedButton2")->click();
    // In the language of the window, English after the start.
    QCOMPARE(files.titles, QStringList({QStringLiteral("Save"), QStringLiteral("Open")}));
    QCOMPARE(doc.channels().text(5, Ch::RxFreq), QStringLiteral("440.00000"));
    QCOMPARE(doc.settings().index(Setting::Apo), 11);
    QCOMPARE(w->windowTitle(), QStringLiteral("saved.q42 — ") + MainWindow::FullVersionCaption());

    // A file that cannot be written is reported, not passed over.
    DialogAnswers answers(f.prompts, true);
    // The directory of this path does not exist, so Save As must fail and ask once with the error
    // title and a non-empty message.
    files.paths = QStringList{f.dir.filePath(QStringLiteral("missing/dir/x.q42"))};
    action(w.get(), "SaveAs1")->trigger();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, doc.texts().TextErrorTitle);
    QVERIFY(!answers.lastPrompt.isEmpty());
}

void TestMainWindow::aboutBoxShowsTheLanguage() {
    UiFixture f;
    auto w = f.start();
    action(w.get(), "Chinese1")->trigger();
    AboutBox* about = w->aboutBox();
    // The about box keeps its form name and fixed size.
    QCOMPARE(about->objectName(), QStringLiteral("aboutForm"));
    QCOMPARE(about->size(), QSize(402, 242));
    QCOMPARE(about->windowTitle(), QStringLiteral("关于..."));
    // Elements of the same name in two windows each get their own text.
    const auto chinese = LanguageTable::load(f.languageDir(), QStringLiteral("chinese"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("bsSkinStdLabel3"))->text(),
             chinese->text(3));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("bsSkinStdLabel4"))->text(),
             chinese->text(4));
    // The label of that name on page two has its own text, 38, not text 4 of the about box.
    QCOMPARE(find<QLabel>(find<QWidget>(w.get(), "bsSkinTabSheet2"), "bsSkinStdLabel4")->text(),
             chinese->text(38));
    // Triggering A1 waits until the about box closes, so the zero timer checks that the box is
    // visible and presses its button from inside that wait.
    QTimer::singleShot(0, about, [about] {
        QVERIFY(about->isVisible());
        about->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"))->click();
    });
    action(w.get(), "A1")->trigger();
    QVERIFY(!about->isVisible());
}

// QTEST_MAIN provides main. The moc include supplies the meta-object code for a Q_OBJECT class
// defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"

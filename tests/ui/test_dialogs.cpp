// The windows around the pages: file dialogs, About, the port menu and its list, the help window.
#include "UiTestSupport.h"
#include "document/TextIds.h"
#include "ui/AboutBox.h"
#include "ui/HelpWindow.h"
#include "ui/LanguageApplier.h"
#include "ui/SerialPortDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

using namespace rq;

namespace {

// Each row pairs a language file's base name with the object name of the menu action that selects
// that language. Both addLanguageRows and manualLinksResolve_data read this table, so a language
// added here is run by every data-driven help and dialog test.
const char* const kLanguageItems[][2] = {
    {"chinese", "Chinese1"}, {"english", "English1"}, {"taiwan", "Chinese2"}};

// Declares the language and item columns and adds one row per kLanguageItems entry, named by the
// language. The data functions of two tests share it, and each test fetches only the columns it
// needs.
void addLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("item");
    for (const auto& l : kLanguageItems)
        QTest::newRow(l[0]) << QString::fromLatin1(l[0]) << QString::fromLatin1(l[1]);
}

// The manual comes from the build's language directory, not the fixture folder, so these tests
// check the HTML pages and pictures that ship with the program.
QString manualDirectory() {
    return QDir(QStringLiteral(RQ_LANGUAGE_DIR)).filePath(QStringLiteral("manual"));
}

// What seeFileDialog read from the live dialog. Both fields stay empty when no QFileDialog was the
// active modal widget as the timer fired.
struct SeenFileDialog {
    QString title;
    QStringList filters;
};

// Opens the file command and reads the real dialog it shows, then cancels it.
SeenFileDialog seeFileDialog(QWidget* window, const char* command) {
    SeenFileDialog seen;
    // The zero-delay timer can only run once the trigger below enters the dialog's modal loop, so
    // it finds the dialog already shown. reject() ends that loop, which lets trigger() return with
    // seen filled in.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        dialog->reject();
    });
    action(window, command)->trigger();
    return seen;
}

} // namespace

// Every slot that needs a window builds its own UiFixture, so no language, port or help state
// carries over from one test to the next.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void fileDialogsSpeakTheLanguage_data() { addLanguageRows(); }
    void fileDialogsSpeakTheLanguage();
    void configurationFilterKeepsItsDesignedText();
    void aboutNamesVersionBuildAndQt();
    void portItemsNameTheirDevices();
    void pickedDeviceIsStored();
    void helpOpensTheManualInTheLanguage_data() { addLanguageRows(); }
    void helpOpensTheManualInTheLanguage();
    void f1OpensThePagesSection_data();
    void f1OpensThePagesSection();
    void missingManualIsReported();
    void manualLinksResolve_data();
    void manualLinksResolve();
};

// Switches the window to the row's language, then opens the open, save and CSV export dialogs in
// turn. Each title and first filter must match the document's text for that language; the CSV
// filter is checked only by its suffix.
void TestDialogs::fileDialogsSpeakTheLanguage() {
    QFETCH(QString, item);
    UiFixture f;
    auto w = f.start();
    action(w.get(), item.toLatin1().constData())->trigger();
    const ConfigDocument& doc = w->document();
    const SeenFileDialog open = seeFileDialog(w.get(), "rsgg1");
    QCOMPARE(open.title, doc.text(textid::kOpenTitle));
    // Qt's dialog shows each filter with its blanks simplified.
    QCOMPARE(open.filters.value(0) + QStringLiteral("|*.q42"),
             doc.text(textid::kConfigurationFilter).simplified());
    const SeenFileDialog save = seeFileDialog(w.get(), "segs1");
    QCOMPARE(save.title, doc.text(textid::kSaveTitle));
    const SeenFileDialog csv = seeFileDialog(w.get(), "ExportCsv1");
    QVERIFY(csv.filters.value(0).endsWith(QStringLiteral("(*.csv)")));
}

// A worked case of the simplifying: the document's filter "PRW-207  文件 (*.q42)|*.q42" keeps its
// two blanks, while the dialog shows only the part before the bar, with one blank: "PRW-207 文件
// (*.q42)".
void TestDialogs::configurationFilterKeepsItsDesignedText() {
    UiFixture f;
    auto w = f.start();
    action(w.get(), "Chinese1")->trigger();
    QCOMPARE(w->document().text(textid::kOpenTitle), QStringLiteral("打开"));
    QCOMPARE(w->document().text(textid::kConfigurationFilter),
             QStringLiteral("PRW-207  文件 (*.q42)|*.q42"));
    QCOMPARE(seeFileDialog(w.get(), "rsgg1").filters,
             QStringList{QStringLiteral("PRW-207 文件 (*.q42)")});
}

// retranslate is called first so the labels hold text before they are read. The build label must
// carry the running Qt version and a date written as four, two and two digits joined by hyphens.
void TestDialogs::aboutNamesVersionBuildAndQt() {
    UiFixture f;
    auto w = f.start();
    w->aboutBox()->retranslate(w->document());
    const QString version = find<QLabel>(w->aboutBox(), "AboutVersion")->text();
    const QString build = find<QLabel>(w->aboutBox(), "AboutBuild")->text();
    QVERIFY2(version.contains(QStringLiteral(RQ_VERSION)), qPrintable(version));
    QVERIFY2(build.contains(QString::fromLatin1(qVersion())), qPrintable(build));
    QVERIFY2(build.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"))),
             qPrintable(build));
}

// COM2 maps to a device the provider lists, COM3 to one it does not, and COM4 to a link whose
// target it lists. The checks show that an absent device disables its item and that COM1, the port
// in use, stays checked and enabled.
void TestDialogs::portItemsNameTheirDevices() {
    UiFixture f;
    // Port 4 is named by a link to the device the system lists, as /dev/serial/by-id/... are.
    const QString device = f.dir.filePath(QStringLiteral("ttyFake"));
    const QString link = f.dir.filePath(QStringLiteral("usb-cable-port0"));
    // The fake device is an empty ordinary file. It only has to exist so the link and
    // canonicalFilePath have a target.
    QVERIFY(QFile(device).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(device, link));
    // Only com2 and com4 are written. COM3 gets no entry here, yet its item is expected to name
    // /dev/ttyUSB2.
    f.writeIni("[ports]\ncom2=/dev/ttyS7\ncom4=" + link.toUtf8() + "\n");
    auto w = f.start();
    PortProvider ports = PortProvider::serialPorts();
    // The list holds the link's canonical target, not the link itself, so COM4 is enabled only if
    // the window resolves its configured path before looking it up.
    ports.available = [device] {
        return QList<SerialPortEntry>{{QStringLiteral("/dev/ttyS7"), {}, {}},
                                      {QFileInfo(device).canonicalFilePath(), {}, {}}};
    };
    w->setPortProvider(ports);
    QAction* com1 = action(w.get(), "COM11");
    QAction* com2 = action(w.get(), "COM21");
    QAction* com3 = action(w.get(), "COM31");
    QCOMPARE(withoutMnemonic(com2->text()), QStringLiteral("COM2 (/dev/ttyS7)"));
    QVERIFY(com2->isEnabled());
    QVERIFY(withoutMnemonic(com3->text()).startsWith(QStringLiteral("COM3 (/dev/ttyUSB2")));
    QVERIFY(!com3->isEnabled());
    QVERIFY(action(w.get(), "COM41")->isEnabled());
    // The port in use stays selectable and checked even without its device.
    QVERIFY(com1->isChecked());
    QVERIFY(com1->isEnabled());
    // After the switch to the Chinese table, the disabled COM3 item must carry that table's
    // wording for an absent device, so port texts are rebuilt when the language changes.
    action(w.get(), "Chinese1")->trigger();
    QVERIFY(com3->text().contains(QStringLiteral("不存在")));
}

// The port list offers a machine with two devices. Picking the second row sets COM1's device, its
// menu text and ports/com1 in the ini. A cancelled list changes none of these.
void TestDialogs::pickedDeviceIsStored() {
    UiFixture f;
    const QList<SerialPortEntry> machine{
        {QStringLiteral("/dev/ttyS0"), QStringLiteral("16550A"), QString()},
        {QStringLiteral("/dev/ttyUSB4"), QStringLiteral("USB-Serial Controller"),
         QStringLiteral("067b:2303")}};
    {
        auto w = f.start();
        PortProvider ports = PortProvider::serialPorts();
        ports.available = [machine] { return machine; };
        w->setPortProvider(ports);
        QStringList listed;
        {
            // ScriptedAnswer answers the port prompt only within its block. The callback records
            // each row as column 0, a blank and column 2, then returns row 1's device as the
            // user's pick.
            ScriptedAnswer pick(f.prompts.port, [&listed](const SerialPortDialog& dialog) {
                QTreeWidget* list = dialog.list();
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* row = list->topLevelItem(i);
                    listed += row->text(0) + QLatin1Char(' ') + row->text(2);
                }
                return list->topLevelItem(1)->text(0);
            });
            action(w.get(), "PortList1")->trigger();
        }
        // The first device has an empty third field, which is why its entry ends with a blank.
        QCOMPARE(listed, QStringList({QStringLiteral("/dev/ttyS0 "),
                                      QStringLiteral("/dev/ttyUSB4 067b:2303")}));
        QCOMPARE(w->portDevice(1), QStringLiteral("/dev/ttyUSB4"));
        QCOMPARE(withoutMnemonic(action(w.get(), "COM11")->text()),
                 QStringLiteral("COM1 (/dev/ttyUSB4)"));

        // Cancelled, nothing changes.
        {
            // An empty string is the cancel answer, meaning nothing was picked.
            ScriptedAnswer cancel(f.prompts.port,
                                  [](const SerialPortDialog&) { return QString(); });
            action(w.get(), "PortList1")->trigger();
        }
        QCOMPARE(w->portDevice(1), QStringLiteral("/dev/ttyUSB4"));
    }
    // Read after the block has destroyed the window, so this is the value the window left behind.
    QSettings ini(f.iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("ports/com1")).toString(), QStringLiteral("/dev/ttyUSB4"));
}

// Opens the help in each language and searches it. It then follows a switch to another language
// and back, and checks that HelpBack undoes a followed link.
void TestDialogs::helpOpensTheManualInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, item);
    UiFixture f;
    auto w = f.start();
    w->setManualDirectory(manualDirectory());
    action(w.get(), item.toLatin1().constData())->trigger();
    action(w.get(), "H2")->trigger();
    HelpWindow* help = w->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->browser()->source().fileName(), language + QStringLiteral(".html"));
    QCOMPARE(help->windowTitle(), w->document().text(textid::kHelpTitle));
    // Every manual tells how to reach the port.
    auto* find = help->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    find->setText(QStringLiteral("dialout"));
    QVERIFY(help->findNext());
    QVERIFY(help->browser()->textCursor().hasSelection());
    // A word no manual contains makes findNext return false and puts the document's not-found
    // text, trimmed, into HelpFindResult.
    find->setText(QStringLiteral("zzqqxx"));
    QVERIFY(!help->findNext());
    QCOMPARE(help->findChild<QLabel*>(QStringLiteral("HelpFindResult"))->text().trimmed(),
             w->document().text(textid::kHelpNotFound));
    // An open manual follows a switch of the language.
    const char* other = language == QLatin1String("english") ? "Chinese1" : "English1";
    action(w.get(), other)->trigger();
    QVERIFY(help->browser()->source().fileName() != language + QStringLiteral(".html"));
    action(w.get(), item.toLatin1().constData())->trigger();
    QCOMPARE(help->browser()->source().fileName(), language + QStringLiteral(".html"));
    // Following a link can be undone.
    QVERIFY(!help->findChild<QAction*>(QStringLiteral("HelpBack"))->isEnabled());
    // A URL holding only a fragment stays on the same page, but the help window must still record
    // it so that HelpBack is enabled. Going back then clears the fragment.
    help->browser()->setSource(QUrl(QStringLiteral("#cli")));
    QVERIFY(help->findChild<QAction*>(QStringLiteral("HelpBack"))->isEnabled());
    help->findChild<QAction*>(QStringLiteral("HelpBack"))->trigger();
    QCOMPARE(help->browser()->source().fragment(), QString());
}

// The six sections follow the tab order of bsSkinPageControl1: index 0 maps to channels and index
// 5 to other.
void TestDialogs::f1OpensThePagesSection_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("section");
    const char* const sections[] = {"channels",       "functions", "dtmf",
                                    "single-channel", "side-keys", "other"};
    for (int page = 0; page < 6; ++page)
        QTest::newRow(sections[page]) << page << QString::fromLatin1(sections[page]);
}

// F1 on tab index page must open the help at that section's fragment. The loaded HTML must also
// contain a name attribute for that section, so the fragment leads somewhere real.
void TestDialogs::f1OpensThePagesSection() {
    QFETCH(int, page);
    QFETCH(QString, section);
    UiFixture f;
    auto w = f.start();
    w->setManualDirectory(manualDirectory());
    find<QTabWidget>(w.get(), "bsSkinPageControl1")->setCurrentIndex(page);
    QTest::keyClick(w.get(), Qt::Key_F1);
    HelpWindow* help = w->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->browser()->source().fragment(), section);
    QVERIFY(help->browser()->document()->toHtml().contains(QStringLiteral("name=\"") + section +
                                                           QLatin1Char('"')));
}

// When the manual folder does not exist, H2 gives exactly one notice naming english.html and
// leaves no visible help window.
void TestDialogs::missingManualIsReported() {
    UiFixture f;
    auto w = f.start();
    w->setManualDirectory(f.dir.filePath(QStringLiteral("nowhere")));
    DialogAnswers answers(f.prompts, true);
    action(w.get(), "H2")->trigger();
    QCOMPARE(answers.asked, 1);
    QVERIFY(answers.lastPrompt.contains(QStringLiteral("english.html")));
    QVERIFY(!w->helpWindow() || !w->helpWindow()->isVisible());
}

// One row per language in kLanguageItems; only the base name is needed.
void TestDialogs::manualLinksResolve_data() {
    QTest::addColumn<QString>("language");
    for (const auto& l : kLanguageItems)
        QTest::newRow(l[0]) << QString::fromLatin1(l[0]);
}

// Every contents entry leads to a section, every picture is there, and the three manuals
// hold the same sections.
void TestDialogs::manualLinksResolve() {
    QFETCH(QString, language);
    const QDir dir(manualDirectory());
    QFile file(dir.filePath(language + QStringLiteral(".html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Anchors are taken from both id and name attributes, links only from in-page hrefs that start
    // with #, and pictures from every img src, resolved against the manual folder.
    static const QRegularExpression anchor(QStringLiteral("(?:id|name)=\"([^\"]+)\""));
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    QSet<QString> anchors;
    for (const auto& m : anchor.globalMatch(html))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const auto& m : link.globalMatch(html)) {
        ++links;
        QVERIFY2(anchors.contains(m.captured(1)), qPrintable(m.captured(1)));
    }
    // The lower bounds on links and pictures keep the test from passing when a regex matches
    // nothing.
    QVERIFY(links >= 10);
    int images = 0;
    for (const auto& m : image.globalMatch(html)) {
        ++images;
        QVERIFY2(QFile::exists(dir.filePath(m.captured(1))), qPrintable(m.captured(1)));
    }
    QVERIFY(images >= 6);
    // Each manual's anchors are compared with the English manual's. For the english row this
    // compares the file with itself.
    QFile english(dir.filePath(QStringLiteral("english.html")));
    QVERIFY(english.open(QIODevice::ReadOnly));
    QSet<QString> englishAnchors;
    for (const auto& m : anchor.globalMatch(QString::fromUtf8(english.readAll())))
        englishAnchors.insert(m.captured(1));
    QCOMPARE(anchors, englishAnchors);
}

// QTEST_MAIN creates a full QApplication, which the windows and dialogs here require.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"

// The first minutes of a new user: a start without myini.ini, a frequency typed before any band
// is known, a file handed over by the desktop, a settings file that cannot be read and a serial
// port the user may not open.

#include "UiTestSupport.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "widgets/AlignedStringGrid.h"

#include <QComboBox>
#include <QMimeData>
#include <QUrl>

using namespace rq;
using Ch = ChannelTable;

namespace {

// The fixture's folder as an unpacked program has it: the shipped first-start settings too.
void shipDefaults(UiFixture& f) {
    // The copy's result is not checked. If the shipped file is absent, a test that depends on it
    // fails later, at its band checks.
    QFile::copy(QDir(QStringLiteral(RQ_LANGUAGE_DIR)).filePath(QStringLiteral("myini-default.ini")),
                f.dir.filePath(QStringLiteral("myini-default.ini")));
}

// Clicks the receive-frequency cell of row, types keys into the editor that opens, and then clicks
// the Power cell two rows lower.
void typeIntoChannel(MainWindow& w, int row, const QString& keys) {
    auto* grid = find<AlignedStringGrid>(&w, "AlignedGrid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(Ch::RxFreq, row).center());
    typeKeys(keys);
    // Leaving the cell commits it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(Ch::Power, row + 2).center());
}

// Returns the path even when the file could not be opened. A failed write therefore shows up later
// as an unexpected notice, not here.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

// Each slot starts from a fresh UiFixture, and prompts are answered through DialogAnswers so no
// test waits on a real message box.
class TestFirstStart : public QObject {
    Q_OBJECT
private slots:
    void freshStartTakesATypedFrequency();
    void frequencyWithoutABandAsksForOne_data();
    void frequencyWithoutABandAsksForOne();
    void fileHandedOverOpens_data();
    void fileHandedOverOpens();
    void badArgumentGetsANotice_data();
    void badArgumentGetsANotice();
    void loadErrorSpeaksTheDocumentLanguage_data();
    void loadErrorSpeaksTheDocumentLanguage();
    void unreadableSettingsAreSetAsideWithANotice();
    void portAccessDeniedNamesTheGroup_data();
    void portAccessDeniedNamesTheGroup();
};

// No myini.ini exists, so the window starts from the shipped defaults: the first list holds two
// band ranges with 400-470MHz chosen, and the second list shows 136-174MHz.
void TestFirstStart::freshStartTakesATypedFrequency() {
    UiFixture f;
    shipDefaults(f);
    DialogAnswers answers(f.prompts, true);
    auto w = f.start();
    auto* band1 = find<QComboBox>(w.get(), "bsSkinComboBox20");
    QCOMPARE(band1->count(), 2);
    QCOMPARE(band1->currentText(), QStringLiteral("400-470MHz"));
    QCOMPARE(find<QComboBox>(w.get(), "bsSkinComboBox6")->currentText(),
             QStringLiteral("136-174MHz"));

    // 438.5 lies inside 400-470MHz, so no notice appears, and row 1 gets both frequencies written
    // out with five decimals as 438.50000.
    typeIntoChannel(*w, 1, QStringLiteral("438.5"));
    QCOMPARE(answers.asked, 0);
    QCOMPARE(w->document().channels().text(1, Ch::RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(w->document().channels().text(1, Ch::TxFreq), QStringLiteral("438.50000"));
}

// One row per language, giving the menu item that selects it and the exact notice expected in that
// language.
void TestFirstStart::frequencyWithoutABandAsksForOne_data() {
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<QString>("notice");
    QTest::newRow("English")
        << QStringLiteral("English1")
        << QStringLiteral("Choose a band range on the Bands page, or read the radio first.");
    QTest::newRow("Simplified Chinese")
        << QStringLiteral("Chinese1")
        << QStringLiteral("请先在“频段”页选择频段范围，或先读出电台。");
    QTest::newRow("Traditional Chinese")
        << QStringLiteral("Chinese2")
        << QStringLiteral("請先在「頻段」頁選擇頻段範圍，或先讀出電台。");
}

// An existing myini.ini without bands (as an older version wrote it) keeps its empty lists.
void TestFirstStart::frequencyWithoutABandAsksForOne() {
    QFETCH(QString, languageItem);
    QFETCH(QString, notice);
    UiFixture f;
    shipDefaults(f);
    // A myini.ini with only an [open] section already exists, so the shipped defaults are not used
    // and bsSkinComboBox20 stays empty.
    f.writeIni("[open]\ncom=1\n");
    auto w = f.start();
    QCOMPARE(find<QComboBox>(w.get(), "bsSkinComboBox20")->count(), 0);
    action(w.get(), languageItem.toLatin1().constData())->trigger();

    // Prompts are scripted only after the language switch, so the single prompt counted is the
    // band notice.
    DialogAnswers answers(f.prompts, true);
    typeIntoChannel(*w, 1, QStringLiteral("438.5"));
    // QTRY_COMPARE because the notice may arrive from a later event, after the typing has
    // returned.
    QTRY_COMPARE(answers.asked, 1);
    QCOMPARE(answers.lastPrompt, notice);
    QCOMPARE(answers.lastTitle, w->document().texts().TextErrorTitle);
    // Nothing was made of the typed text.
    QCOMPARE(w->document().channels().text(1, Ch::RxFreq), QStringLiteral("438.5"));
    QCOMPARE(w->document().channels().text(1, Ch::TxFreq), QString());
}

// Two rows pass the path through openPath, the way a command-line argument arrives, one of them
// with an upper-case suffix. The third row drops the file onto the window instead.
void TestFirstStart::fileHandedOverOpens_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("name");
    QTest::newRow("argument") << false << QStringLiteral("plan.q42");
    QTest::newRow("argument, upper-case suffix") << false << QStringLiteral("PLAN.Q42");
    QTest::newRow("dropped") << true << QStringLiteral("plan.q42");
}

// Saves a document holding channel 7, resets it, and then hands the file over. Channel 7 must come
// back, the title must name the file, and no notice may appear.
void TestFirstStart::fileHandedOverOpens() {
    QFETCH(bool, dropped);
    QFETCH(QString, name);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(7, Ch::RxFreq, QStringLiteral("145.50000"));
    // FillNewChannel completes row 7 from its receive frequency, so the saved file holds a whole
    // channel.
    doc.FillNewChannel(7);
    const QString path = f.dir.filePath(name);
    QVERIFY(SaveConfiguration(doc, path).ok());
    doc.ResetDocument();
    QCOMPARE(doc.channels().text(7, Ch::RxFreq), QString());

    DialogAnswers answers(f.prompts, true);
    if (dropped) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = w->rect().center();
        // The enter event must be accepted before the drop is sent, just as a drop follows only a
        // drag the window took.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &drop);
        QVERIFY(drop.isAccepted());
    } else {
        w->openPath(path);
    }
    QTRY_COMPARE(doc.channels().text(7, Ch::RxFreq), QStringLiteral("145.50000"));
    // The file's name in the title, and the full caption the file asks for.
    QCOMPARE(w->windowTitle(),
             QFileInfo(path).fileName() + QStringLiteral(" — ") + MainWindow::FullVersionCaption());
    QCOMPARE(answers.asked, 0);
}

// An empty content column means nothing is written, unless folder is set, in which case a
// directory of that name is made. In each notice, %1 stands for the path with native separators.
void TestFirstStart::badArgumentGetsANotice_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: nothing there
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing") << QStringLiteral("gone.q42") << QByteArray() << false
                             << QStringLiteral("The file %1 does not exist.");
    QTest::newRow("a folder") << QStringLiteral("folder.q42") << QByteArray() << true
                              << QStringLiteral("The file %1 does not exist.");
    // A file of another kind without the .q42 name, and a .q42 file whose content is not a
    // configuration, get the same notice.
    QTest::newRow("another kind of file")
        << QStringLiteral("notes.txt") << QByteArray("RQ-7200S MEMORY CHANNEL\r\n") << false
        << QStringLiteral("%1 is not a configuration file (.q42).");
    QTest::newRow("named .q42 but is not one")
        << QStringLiteral("photo.q42") << QByteArray("\x89PNG\r\n\x1a\n") << false
        << QStringLiteral("%1 is not a configuration file (.q42).");
}

// Channel 3 is edited before the attempt, so a failed open must leave that unsaved state alone:
// the snapshot is unchanged and the title still reads Untitled with the change mark.
void TestFirstStart::badArgumentGetsANotice() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(QString, notice);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(3, Ch::RxFreq, QStringLiteral("440.00000"));
    const auto before = doc.snapshot();
    QString path = f.dir.filePath(name);
    // For the missing row nothing is created, so path points at nothing.
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else if (!content.isEmpty())
        path = writeFile(f.dir, name, content);

    DialogAnswers answers(f.prompts, true);
    w->openPath(path);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, doc.texts().TextErrorTitle);
    // QDir::toNativeSeparators turns the forward slashes into backslashes on Windows, so the
    // expected text matches what the user sees there.
    QCOMPARE(answers.lastPrompt, notice.arg(QDir::toNativeSeparators(path)));
    QVERIFY(doc.snapshot() == before);
    // Still the unsaved document it was.
    QTRY_COMPARE(w->windowTitle(), doc.text(textid::kUntitled) + QStringLiteral("* — RQ-7200S"));
}

void TestFirstStart::loadErrorSpeaksTheDocumentLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"english", "chinese", "taiwan"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The language table is loaded and applied directly to the document, which is then serialized in
// that language with only its first 12 lines written. The expected message is built from the same
// table, so the notice must use the document's language.
void TestFirstStart::loadErrorSpeaksTheDocumentLanguage() {
    QFETCH(QString, language);
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.applyLanguage(*table);
    QByteArray bytes;
    QVERIFY(configurationToBytes(doc, &bytes).ok());
    // Cut short after line 12, inside the settings.
    const QString path = writeFile(f.dir, QStringLiteral("short.q42"),
                                   bytes.split('\n').mid(0, 12).join('\n') + '\n');

    DialogAnswers answers(f.prompts, true);
    w->openPath(path);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastPrompt, table->text(textid::kSettingLineProblem)
                                     .arg(13)
                                     .arg(QStringLiteral("Squelch"),
                                          table->text(textid::kNotValidInteger).arg(QString())));
}

// The section header has no closing bracket, so the settings file cannot be read.
void TestFirstStart::unreadableSettingsAreSetAsideWithANotice() {
    UiFixture f;
    shipDefaults(f);
    f.writeIni("[open\ncom=2\n");
    DialogAnswers answers(f.prompts, true);
    {
        auto w = f.start();
        // The notice is awaited with QTRY because it may come after start returns. The window then
        // runs on the shipped defaults, with 400-470MHz chosen.
        QTRY_COMPARE(answers.asked, 1);
        QCOMPARE(answers.lastPrompt,
                 QStringLiteral("The settings file %1 could not be read. It was kept as %2 and a "
                                "new settings file was started.")
                     .arg(QDir::toNativeSeparators(f.iniPath()),
                          QDir::toNativeSeparators(f.iniPath() + QStringLiteral(".bad"))));
        QCOMPARE(find<QComboBox>(w.get(), "bsSkinComboBox20")->currentText(),
                 QStringLiteral("400-470MHz"));
    }
    // The unreadable file is kept byte for byte under the .bad suffix, next to the new settings
    // file.
    QFile aside(f.iniPath() + QStringLiteral(".bad"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("[open\ncom=2\n"));
    // Once: the next start finds a good file.
    auto again = f.start();
    QTest::qWait(50);
    QCOMPARE(answers.asked, 1);
}

void TestFirstStart::portAccessDeniedNamesTheGroup_data() {
    QTest::addColumn<bool>("accessDenied");
    QTest::newRow("permission") << true;
    QTest::newRow("busy or missing") << false;
}

// The probe always fails and the factory only counts its calls, so the port must never be created.
// accessDenied chooses between the group hint and the plain port error.
void TestFirstStart::portAccessDeniedNamesTheGroup() {
    QFETCH(bool, accessDenied);
    UiFixture f;
    auto w = f.start();
    int created = 0;
    w->setPortProvider(
        {[accessDenied](const QString&) {
             return PortProbeResult{false, QStringLiteral("Permission denied"), accessDenied};
         },
         [&created](const QString&) -> std::unique_ptr<SerialPort> {
             ++created;
             return nullptr;
         }});
    // Port 1's device is read before gs1 runs, so the notice can be checked for it.
    const QString device = w->portDevice(1);
    DialogAnswers answers(f.prompts, true);
    action(w.get(), "gs1")->trigger();
    QCOMPARE(answers.asked, 1);
    QCOMPARE(created, 0);
    if (accessDenied) {
        QVERIFY(answers.lastPrompt.contains(device));
        QVERIFY(answers.lastPrompt.contains(QStringLiteral("\"dialout\"")));
        QVERIFY(answers.lastPrompt.contains(QStringLiteral("sudo usermod -aG dialout $USER")));
    } else {
        // Without access denied, the notice is TextPortError followed by a newline and the device
        // in parentheses, for example "\n(/dev/ttyS0)".
        QCOMPARE(answers.lastPrompt, w->document().texts().TextPortError + QStringLiteral("\n(") +
                                         device + QLatin1Char(')'));
    }
}

QTEST_MAIN(TestFirstStart)
#include "test_first_start.moc"

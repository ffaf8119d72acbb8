/*
 * Checks AppSettings, which loads and saves the program's ini file and fills a RadioSettings with
 * the four band lists. Tests either load raw ini text written by writeIni, or save, reload into a
 * fresh AppSettings and compare, often also reading the raw bytes or keys through QSettings.
 * loadOrStart adds the start cases: no file, the user's own file, or an unparsable one set aside,
 * with myini-default.ini beside the executables as the fallback for bands. locate chooses between
 * the executable's folder and the user's config folder.
 */
#include "document/RadioSettings.h"
#include "document/TextIds.h"
#include "storage/AppSettings.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

Q_DECLARE_METATYPE(rq::LinkMode)

namespace {

// Always writes myini.ini in the given folder, so a second call in one test replaces the first
// file; if the file cannot be opened nothing is written but the path is still returned.
QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

using support::readAll;

// The four band settings in the order of their ini sections list1_rx, list1_tx, list2_rx and
// list2_tx, as the saved keys in the first test show.
const Setting kBands[] = {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT
private slots:
    void missingFileGivesDefaultsAndSavesAllButDevices();
    void countBeyondStoredItemsFillsTheDefaultBand();
    void bandListsAndSelectionsSurviveARestart();
    void valuesWithoutAMenuItemFallBack_data();
    void valuesWithoutAMenuItemFallBack();
    void linkModeIsStoredAsItsNumber_data();
    void linkModeIsStoredAsItsNumber();
    void portDevicesComeFromThePortsSection();
    void onlyChosenDevicesAreWritten();
    void unwritableFileIsReported();
    void noTemporaryFolderNamesTheSettingsFile();
    void firstStartOffersTheShippedBands();
    void ownFileWinsOverTheShippedBands();
    void unparsableFileIsSetAsideOnce_data();
    void unparsableFileIsSetAsideOnce();
    void settingsFolder_data();
    void settingsFolder();
    void recentFilesSurviveARestart();
};

void TestAppSettings::missingFileGivesDefaultsAndSavesAllButDevices() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings).ok());
    QCOMPARE(app.port(), 1);
    QCOMPARE(storedLinkMode(app.linkMode()), 13);
    QCOMPARE(app.skin(), 1);
    QCOMPARE(app.fastLink(), false);
    // Every port from 0 to one past kPortCount, including numbers outside the named ports, has no
    // device override without a file.
    for (int port = 0; port <= AppSettings::kPortCount + 1; ++port)
        QCOMPARE(app.deviceOverride(port), QString());
    for (Setting band : kBands) {
        QCOMPARE(settings.items(band), QStringList());
        QCOMPARE(settings.index(band), -1);
    }

    // Saving writes the open section and a count and selection for each band even when all are
    // empty, but no ports section because no override is set.
    QVERIFY(app.save(path, settings).ok());
    const QSettings ini(path, QSettings::IniFormat);
    const QStringList expected{QStringLiteral("list1_rx/listcount"),
                               QStringLiteral("list1_rx/listnow"),
                               QStringLiteral("list1_tx/list2count"),
                               QStringLiteral("list1_tx/list2now"),
                               QStringLiteral("list2_rx/list3count"),
                               QStringLiteral("list2_rx/list3now"),
                               QStringLiteral("list2_tx/list4count"),
                               QStringLiteral("list2_tx/list4now"),
                               QStringLiteral("open/com"),
                               QStringLiteral("open/commode"),
                               QStringLiteral("open/fastlink"),
                               QStringLiteral("open/skin"),
                               QStringLiteral("open/verify")};
    QStringList keys = ini.allKeys();
    keys.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(ini.value(QStringLiteral("open/commode")).toInt(), 13);
    QCOMPARE(ini.value(QStringLiteral("list1_rx/listnow")).toInt(), -1);
    // Checks the raw file bytes as well as the QSettings view, for the section header as written.
    QVERIFY(readAll(path).contains("[list1_tx]"));
}

void TestAppSettings::countBeyondStoredItemsFillsTheDefaultBand() {
    QTemporaryDir dir;
    // Each band has its own key names: list1_rx uses listcount, combo<n> and listnow, and list2_tx
    // uses list4count, com4bo<n> and list4now; the file uses CRLF line ends.
    const QString path = writeIni(dir, "[list1_rx]\r\nlistcount=3\r\ncombo0=136-174MHz\r\n"
                                       "listnow=0\r\n[list2_tx]\r\nlist4count=2\r\n"
                                       "com4bo1=350-390MHz\r\nlist4now=7\r\n");
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings).ok());
    // Worked example: listcount=3 with only combo0 present gives combo0's text, then 400-470MHz
    // for each of the two missing items, and listnow=0 selects the first.
    QCOMPARE(settings.items(Setting::BandRx),
             (QStringList{QStringLiteral("136-174MHz"), QStringLiteral("400-470MHz"),
                          QStringLiteral("400-470MHz")}));
    QCOMPARE(settings.index(Setting::BandRx), 0);
    // Here list4count=2 with only com4bo1 present puts the fallback text at index 0 and the stored
    // text at index 1.
    QCOMPARE(settings.items(Setting::BandTx1),
             (QStringList{QStringLiteral("400-470MHz"), QStringLiteral("350-390MHz")}));
    // An index outside the list selects nothing.
    QCOMPARE(settings.index(Setting::BandTx1), -1);
    // A band with no section in the file stays empty instead of being filled with fallbacks.
    QCOMPARE(settings.items(Setting::BandTx), QStringList());
}

void TestAppSettings::bandListsAndSelectionsSurviveARestart() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[list1_tx]\r\nlist2count=3\r\ncom2bo0=a\r\ncom2bo1=b\r\n"
                                       "com2bo2=stale\r\nlist2now=1\r\n");
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings).ok());
    // Shrinks the loaded three-item list to one item before saving.
    settings.setItems(Setting::BandTx, {QStringLiteral("a")});
    // A band text added by loading a configuration file, and a list with nothing selected.
    settings.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    // Non-ASCII text must come through the ini round trip unchanged.
    settings.selectOrAppend(Setting::BandRx1, QStringLiteral("中文频段"));
    settings.setItems(Setting::BandTx1, {QStringLiteral("400-470MHz")});
    // Clears the selection outright, so -1 is what must be saved and restored.
    settings.setIndex(Setting::BandTx1, -1);
    app.setPort(3);
    app.setLinkMode(LinkMode::SingleWire);
    app.setSkin(2);
    app.setFastLink(true);
    QVERIFY(app.save(path, settings).ok());
    // Keys beyond the count stay in the file and are ignored.
    QVERIFY(readAll(path).contains("com2bo2=stale"));

    // A fresh AppSettings and RadioSettings read the file, so nothing carries over in memory.
    AppSettings next;
    RadioSettings restarted;
    QVERIFY(next.load(path, restarted).ok());
    QCOMPARE(next.port(), 3);
    QCOMPARE(next.linkMode(), LinkMode::SingleWire);
    QCOMPARE(next.skin(), 2);
    QCOMPARE(next.fastLink(), true);
    for (Setting band : kBands) {
        QCOMPARE(restarted.items(band), settings.items(band));
        QCOMPARE(restarted.index(band), settings.index(band));
    }
    QCOMPARE(restarted.index(Setting::BandTx1), -1);
    QCOMPARE(restarted.items(Setting::BandTx), QStringList{QStringLiteral("a")});
    QCOMPARE(restarted.currentText(Setting::BandRx1), QStringLiteral("中文频段"));
}

void TestAppSettings::valuesWithoutAMenuItemFallBack_data() {
    // Each row gives raw open-section values and the expected port, stored link mode, skin and
    // fast link; only the valid row keeps its values, and every other row falls back to 1, 13, 1
    // and off.
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("linkMode");
    QTest::addColumn<int>("skin");
    QTest::addColumn<bool>("fastLink");
    QTest::newRow("valid") << QByteArray("com=4\nskin=3\ncommode=12\nfastlink=1") << 4 << 12 << 3
                           << true;
    // Just past the accepted values: com 5 where 4 was taken, skin 0 where 3 was taken, commode 11
    // beside 12, and fastlink 2, which is not 1.
    QTest::newRow("out of range") << QByteArray("com=5\nskin=0\ncommode=11\nfastlink=2") << 1 << 13
                                  << 1 << false;
    // Text that does not parse as one whole number, including an empty value and a number with a
    // space, also falls back.
    QTest::newRow("not numbers") << QByteArray("com=x\nskin=\ncommode=1 3\nfastlink=yes") << 1 << 13
                                 << 1 << false;
    // This row leaves fastlink out, so the default of off applies.
    QTest::newRow("negative") << QByteArray("com=-1\nskin=-2\ncommode=-13") << 1 << 13 << 1
                              << false;
}

void TestAppSettings::valuesWithoutAMenuItemFallBack() {
    QFETCH(QByteArray, open);
    QFETCH(int, port);
    QFETCH(int, linkMode);
    QFETCH(int, skin);
    QFETCH(bool, fastLink);
    QTemporaryDir dir;
    AppSettings app;
    RadioSettings settings;
    // These rows use plain LF line ends, unlike the CRLF files above, and both kinds are read.
    QVERIFY(app.load(writeIni(dir, "[open]\n" + open + "\n"), settings).ok());
    QCOMPARE(app.port(), port);
    QCOMPARE(storedLinkMode(app.linkMode()), linkMode);
    QCOMPARE(app.skin(), skin);
    QCOMPARE(app.fastLink(), fastLink);
}

void TestAppSettings::linkModeIsStoredAsItsNumber_data() {
    QTest::addColumn<LinkMode>("mode");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("single-wire") << LinkMode::SingleWire << QByteArray("commode=12");
    QTest::newRow("two-wire") << LinkMode::TwoWire << QByteArray("commode=13");
}

// The numbers are the ones earlier settings files hold; a file written now opens in them too.
void TestAppSettings::linkModeIsStoredAsItsNumber() {
    QFETCH(LinkMode, mode);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    RadioSettings settings;
    AppSettings app;
    app.setLinkMode(mode);
    QVERIFY(app.save(path, settings).ok());
    // On failure the raw file is printed, to show what was written instead.
    QVERIFY2(readAll(path).contains(stored), readAll(path).constData());
    AppSettings next;
    QVERIFY(next.load(path, settings).ok());
    QCOMPARE(next.linkMode(), mode);
    AppSettings fromOldFile;
    // writeIni reuses myini.ini, the path just saved, so this loads a file holding only the one
    // commode line.
    QVERIFY(fromOldFile.load(writeIni(dir, "[open]\n" + stored + "\n"), settings).ok());
    QCOMPARE(fromOldFile.linkMode(), mode);
}

void TestAppSettings::portDevicesComeFromThePortsSection() {
    QTemporaryDir dir;
    AppSettings app;
    RadioSettings settings;
    // An empty com3 value counts as no override, and com1, which is absent from the file, has none
    // either.
    QVERIFY(app.load(writeIni(dir, "[ports]\ncom2=/dev/ttyACM0\ncom3=\n"), settings).ok());
    QCOMPARE(app.deviceOverride(2), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(app.deviceOverride(3), QString());
    QCOMPARE(app.deviceOverride(1), QString());
    const QString path = dir.filePath(QStringLiteral("again.ini"));
    // Saving to a different file and reloading shows that the override is written out, not only
    // read.
    QVERIFY(app.save(path, settings).ok());
    AppSettings next;
    QVERIFY(next.load(path, settings).ok());
    QCOMPARE(next.deviceOverride(2), QStringLiteral("/dev/ttyACM0"));
}

void TestAppSettings::onlyChosenDevicesAreWritten() {
    QTemporaryDir dir;
    // An earlier version's file: every port named, and a key this version does not know.
    const QString path = writeIni(dir, "[ports]\ncom1=/dev/ttyUSB0\ncom2=/dev/ttyS3\n"
                                       "com3=/dev/ttyUSB2\ncom4=/dev/ttyUSB3\n[other]\nkept=1\n");
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings).ok());
    QCOMPARE(app.deviceOverride(2), QStringLiteral("/dev/ttyS3"));
    // Whoever knows the defaults drops the ports that only repeat them.
    app.setDeviceOverride(1, QString());
    app.setDeviceOverride(3, QString());
    app.setDeviceOverride(4, QString());
    QVERIFY(app.save(path, settings).ok());
    // Reads the key names under ports fresh from disk on each call, so the result reflects the
    // latest save.
    const auto portKeys = [&path] {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ports"));
        return ini.childKeys();
    };
    QCOMPARE(portKeys(), QStringList{QStringLiteral("com2")});
    // A section AppSettings does not manage survives the save with its value.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("other/kept")).toInt(), 1);

    // Back to the default: nothing is left of the choice.
    app.setDeviceOverride(2, QString());
    QVERIFY(app.save(path, settings).ok());
    QCOMPARE(portKeys(), QStringList());
}

void TestAppSettings::unwritableFileIsReported() {
    QTemporaryDir dir;
    AppSettings app;
    RadioSettings settings;
    // A directory stands where the file should be.
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QVERIFY(QDir().mkpath(path));
    const Result saved = app.save(path, settings);
    QVERIFY(!saved.ok());
    // The error names the path, in native separators, as its first argument.
    QCOMPARE(saved.error().args.value(0), QDir::toNativeSeparators(path));
}

void TestAppSettings::noTemporaryFolderNamesTheSettingsFile() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[open]\ncom=2\n");
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Restores TMPDIR as it was, set or unset, even when a check below ends the test early, so
    // later tests see the real temporary folder.
    const auto restore = qScopeGuard([&] {
        if (hadTmpdir)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
    });
    // A file where the temporary folder should be; a missing folder would send Qt to "/".
    qputenv("TMPDIR", QFile::encodeName(path));
    AppSettings app;
    RadioSettings settings;
    const Result loaded = app.load(path, settings);
    // Without a usable temporary folder, loading fails with kSettingsNoWorkingCopy and names the
    // settings file, not the temporary folder.
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.error().id, textid::kSettingsNoWorkingCopy);
    QCOMPARE(loaded.error().args.value(0), QDir::toNativeSeparators(path));
    app.setPort(3);
    // Saving after a change fails the same way, and the original bytes must remain.
    const Result savedAgain = app.save(path, settings);
    QCOMPARE(savedAgain.error().id, textid::kSettingsNoWorkingCopy);
    // The file stays as it was.
    QCOMPARE(readAll(path), QByteArray("[open]\ncom=2\n"));
}

namespace {

// The file the build puts beside the executables, as it ships.
QString shippedDefaults() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("myini-default.ini"));
}

void verifyShippedBands(const RadioSettings& settings) {
    // The shipped file offers the same two bands in every list but selects differently: the first
    // item for BandRx and BandTx, the second for BandRx1 and BandTx1.
    const QStringList both{QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")};
    for (Setting band : kBands)
        QCOMPARE(settings.items(band), both);
    QCOMPARE(settings.currentText(Setting::BandRx), QStringLiteral("400-470MHz"));
    QCOMPARE(settings.currentText(Setting::BandTx), QStringLiteral("400-470MHz"));
    QCOMPARE(settings.currentText(Setting::BandRx1), QStringLiteral("136-174MHz"));
    QCOMPARE(settings.currentText(Setting::BandTx1), QStringLiteral("136-174MHz"));
}

} // namespace

void TestAppSettings::firstStartOffersTheShippedBands() {
    QVERIFY(QFileInfo::exists(shippedDefaults()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    AppSettings app;
    RadioSettings settings;
    // With no file at path, loadOrStart reports FirstStart, takes the bands from the shipped file,
    // leaves port and link mode at their defaults and creates no file before save.
    QCOMPARE(app.loadOrStart(path, shippedDefaults(), settings).status,
             AppSettings::Start::FirstStart);
    verifyShippedBands(settings);
    QCOMPARE(app.port(), 1);
    QCOMPARE(app.linkMode(), LinkMode::TwoWire);
    QVERIFY(!QFileInfo::exists(path));

    // What the user changes from there is theirs at the next start.
    settings.selectOrAppend(Setting::BandRx, QStringLiteral("350-390MHz"));
    QVERIFY(app.save(path, settings).ok());
    RadioSettings restarted;
    // Now the user's file exists, so it loads instead of the shipped one and keeps the chosen
    // band.
    QCOMPARE(AppSettings().loadOrStart(path, shippedDefaults(), restarted).status,
             AppSettings::Start::Loaded);
    QCOMPARE(restarted.currentText(Setting::BandRx), QStringLiteral("350-390MHz"));
}

void TestAppSettings::ownFileWinsOverTheShippedBands() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[open]\ncom=2\n");
    AppSettings app;
    RadioSettings settings;
    // The user's file has no band sections, yet the shipped bands are not merged in, so every list
    // stays empty.
    QCOMPARE(app.loadOrStart(path, shippedDefaults(), settings).status, AppSettings::Start::Loaded);
    QCOMPARE(app.port(), 2);
    for (Setting band : kBands)
        QCOMPARE(settings.items(band), QStringList());
}

void TestAppSettings::unparsableFileIsSetAsideOnce_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("section never closed") << QByteArray("[open\ncom=2\n");
    QTest::newRow("cut inside a section name") << QByteArray("[open]\ncom=3\n[list1_");
}

void TestAppSettings::unparsableFileIsSetAsideOnce() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = writeIni(dir, content);
    // An older damaged file already sits at the aside path, and the new one must replace it.
    const QString aside = path + QStringLiteral(".bad");
    {
        QFile older(aside);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older damaged file");
    }
    AppSettings app;
    RadioSettings settings;
    // The unparsable file is set aside to path plus .bad, the shipped bands are used, and a fresh
    // file is written at path.
    const AppSettings::Start start = app.loadOrStart(path, shippedDefaults(), settings);
    QCOMPARE(start.status, AppSettings::Start::SetAside);
    QCOMPARE(start.asidePath, aside);
    QCOMPARE(readAll(aside), content);
    verifyShippedBands(settings);

    // The fresh file is whole: the next start neither sets it aside nor loses the bands.
    QVERIFY(QFileInfo::exists(path));
    RadioSettings next;
    QCOMPARE(AppSettings().loadOrStart(path, shippedDefaults(), next).status,
             AppSettings::Start::Loaded);
    verifyShippedBands(next);
    // The second start loaded normally, so the aside copy still holds the first damaged content.
    QCOMPARE(readAll(aside), content);
}

void TestAppSettings::settingsFolder_data() {
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<bool>("beside");
    // executableDir is empty for the created writable folder, or else a mode keyword or a path;
    // beside tells whether the file belongs next to the executable.
    QTest::newRow("writable") << QString() << true;
    QTest::newRow("read-only (mode 0555)") << QStringLiteral("0555") << false;
#ifdef Q_OS_LINUX
    // Takes no new file even for root, who writes into a mode 0555 folder at will.
    QTest::newRow("refuses new files") << QStringLiteral("/proc") << false;
#endif
    // A folder that does not exist cannot hold the file, so the config folder is expected.
    QTest::newRow("missing") << QStringLiteral("missing") << false;
}

void TestAppSettings::settingsFolder() {
    QFETCH(QString, executableDir);
    QFETCH(bool, beside);
    QTemporaryDir dir;
    // Keep the temporary folder removable whatever the row did to it.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.filePath(QStringLiteral("program")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QString exeDir = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(exeDir));
    if (executableDir == QStringLiteral("0555")) {
        QVERIFY(QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
        // Root writes into it at will; then beside it is right (the /proc row binds root too).
        QFile attempt(QDir(exeDir).filePath(QStringLiteral("attempt")));
        // If this process can still create a file there, locate can too, so the row's expectation
        // becomes beside.
        if (attempt.open(QIODevice::WriteOnly)) {
            attempt.remove();
            beside = true;
        }
    } else if (executableDir == QStringLiteral("missing")) {
        exeDir = dir.filePath(QStringLiteral("gone"));
    } else if (!executableDir.isEmpty()) {
        exeDir = executableDir;
    }
    const QString configDir = dir.filePath(QStringLiteral("config/rq7200s"));
    // locate is given both candidate folders and returns myini.ini in whichever one it settles on.
    const QString path = AppSettings::locate(exeDir, configDir);
    QCOMPARE(path, QDir(beside ? exeDir : configDir).filePath(QStringLiteral("myini.ini")));
    // The user's folder exists, so the first save at exit can succeed.
    QCOMPARE(QFileInfo(configDir).isDir(), !beside);
    // The probe leaves nothing behind.
    QVERIFY(
        QDir(exeDir).entryList({QStringLiteral(".myini*")}, QDir::Files | QDir::Hidden).isEmpty());
    AppSettings app;
    RadioSettings settings;
    // The returned path must be usable at once: a save to it succeeds and creates the file.
    QVERIFY(app.save(path, settings).ok());
    QVERIFY(QFileInfo::exists(path));
}

void TestAppSettings::recentFilesSurviveARestart() {
    QTemporaryDir dir;
    RadioSettings settings;
    AppSettings app;
    // Names that the ini format quotes or escapes, and more than the list keeps.
    QStringList files{QStringLiteral("/tmp/a,b.q42"), QStringLiteral("/tmp/中文 计划.q42"),
                      QStringLiteral("C:\\radio\\x=1;y.q42"), QString()};
    for (int i = 0; i < AppSettings::kRecentFileCount; ++i)
        files += QStringLiteral("/tmp/n%1.q42").arg(i);
    // setRecentFiles keeps at most kRecentFileCount entries, and the first three names, with
    // commas, non-ASCII text, backslashes, = and ;, keep their place and spelling.
    app.setRecentFiles(files);
    QCOMPARE(app.recentFiles().size(), AppSettings::kRecentFileCount);
    QCOMPARE(app.recentFiles().mid(0, 3), files.mid(0, 3));
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QVERIFY(app.save(path, settings).ok());
    AppSettings next;
    QVERIFY(next.load(path, settings).ok());
    // A fresh AppSettings reading the saved file gets the identical list back, so the quoting and
    // escaping round-trip.
    QCOMPARE(next.recentFiles(), app.recentFiles());

    // A hand-edited list with gaps keeps its order.
    QVERIFY(next.load(writeIni(dir, "[recent]\nfile2=/b.q42\nfile5=/e.q42\n"), settings).ok());
    // Loading into the same AppSettings replaces its recent list, and the numbered keys are read
    // in order with gaps skipped, so file2 and file5 become the first and second entries.
    QCOMPARE(next.recentFiles(), QStringList({QStringLiteral("/b.q42"), QStringLiteral("/e.q42")}));
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "test_app_settings.moc"

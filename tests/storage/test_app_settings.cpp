#include "document/RadioSettings.h"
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

QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

using support::readAll;

const Setting kBands[] = {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT
private slots:
    void missingFileGivesDefaultsAndSavesEverything();
    void countBeyondStoredItemsFillsTheDefaultBand();
    void bandListsAndSelectionsSurviveARestart();
    void valuesWithoutAMenuItemFallBack_data();
    void valuesWithoutAMenuItemFallBack();
    void linkModeIsStoredAsItsNumber_data();
    void linkModeIsStoredAsItsNumber();
    void portDevicesComeFromThePortsSection();
    void unwritableFileIsReported();
    void firstStartOffersTheShippedBands();
    void ownFileWinsOverTheShippedBands();
    void unparsableFileIsSetAsideOnce_data();
    void unparsableFileIsSetAsideOnce();
    void settingsFolder_data();
    void settingsFolder();
    void recentFilesSurviveARestart();
};

void TestAppSettings::missingFileGivesDefaultsAndSavesEverything() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings));
    QCOMPARE(app.port(), 1);
    QCOMPARE(storedLinkMode(app.linkMode()), 13);
    QCOMPARE(app.skin(), 1);
    QCOMPARE(app.fastLink(), false);
#ifndef Q_OS_WIN
    QCOMPARE(app.devicePath(1), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(app.devicePath(4), QStringLiteral("/dev/ttyUSB3"));
#endif
    QCOMPARE(app.devicePath(5), QString());
    for (Setting band : kBands) {
        QCOMPARE(settings.items(band), QStringList());
        QCOMPARE(settings.index(band), -1);
    }

    QVERIFY(app.save(path, settings));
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
                               QStringLiteral("open/verify"),
                               QStringLiteral("ports/com1"),
                               QStringLiteral("ports/com2"),
                               QStringLiteral("ports/com3"),
                               QStringLiteral("ports/com4")};
    QStringList keys = ini.allKeys();
    keys.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(ini.value(QStringLiteral("open/commode")).toInt(), 13);
    QCOMPARE(ini.value(QStringLiteral("list1_rx/listnow")).toInt(), -1);
    QVERIFY(readAll(path).contains("[list1_tx]"));
}

void TestAppSettings::countBeyondStoredItemsFillsTheDefaultBand() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[list1_rx]\r\nlistcount=3\r\ncombo0=136-174MHz\r\n"
                                       "listnow=0\r\n[list2_tx]\r\nlist4count=2\r\n"
                                       "com4bo1=350-390MHz\r\nlist4now=7\r\n");
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings));
    QCOMPARE(settings.items(Setting::BandRx),
             (QStringList{QStringLiteral("136-174MHz"), QStringLiteral("400-470MHz"),
                          QStringLiteral("400-470MHz")}));
    QCOMPARE(settings.index(Setting::BandRx), 0);
    QCOMPARE(settings.items(Setting::BandTx1),
             (QStringList{QStringLiteral("400-470MHz"), QStringLiteral("350-390MHz")}));
    // An index outside the list selects nothing.
    QCOMPARE(settings.index(Setting::BandTx1), -1);
    QCOMPARE(settings.items(Setting::BandTx), QStringList());
}

void TestAppSettings::bandListsAndSelectionsSurviveARestart() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[list1_tx]\r\nlist2count=3\r\ncom2bo0=a\r\ncom2bo1=b\r\n"
                                       "com2bo2=stale\r\nlist2now=1\r\n");
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings));
    settings.setItems(Setting::BandTx, {QStringLiteral("a")});
    // A band text added by loading a configuration file, and a list with nothing selected.
    settings.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    settings.selectOrAppend(Setting::BandRx1, QStringLiteral("中文频段"));
    settings.setItems(Setting::BandTx1, {QStringLiteral("400-470MHz")});
    settings.setIndex(Setting::BandTx1, -1);
    app.setPort(3);
    app.setLinkMode(LinkMode::SingleWire);
    app.setSkin(2);
    app.setFastLink(true);
    QVERIFY(app.save(path, settings));
    // Keys beyond the count stay in the file and are ignored.
    QVERIFY(readAll(path).contains("com2bo2=stale"));

    AppSettings next;
    RadioSettings restarted;
    QVERIFY(next.load(path, restarted));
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
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("linkMode");
    QTest::addColumn<int>("skin");
    QTest::addColumn<bool>("fastLink");
    QTest::newRow("valid") << QByteArray("com=4\nskin=3\ncommode=12\nfastlink=1") << 4 << 12 << 3
                           << true;
    QTest::newRow("out of range") << QByteArray("com=5\nskin=0\ncommode=11\nfastlink=2") << 1 << 13
                                  << 1 << false;
    QTest::newRow("not numbers") << QByteArray("com=x\nskin=\ncommode=1 3\nfastlink=yes") << 1 << 13
                                 << 1 << false;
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
    QVERIFY(app.load(writeIni(dir, "[open]\n" + open + "\n"), settings));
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
    QVERIFY(app.save(path, settings));
    QVERIFY2(readAll(path).contains(stored), readAll(path).constData());
    AppSettings next;
    QVERIFY(next.load(path, settings));
    QCOMPARE(next.linkMode(), mode);
    AppSettings fromOldFile;
    QVERIFY(fromOldFile.load(writeIni(dir, "[open]\n" + stored + "\n"), settings));
    QCOMPARE(fromOldFile.linkMode(), mode);
}

void TestAppSettings::portDevicesComeFromThePortsSection() {
    QTemporaryDir dir;
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(writeIni(dir, "[ports]\ncom2=/dev/ttyACM0\ncom3=\n"), settings));
    QCOMPARE(app.devicePath(2), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(app.devicePath(3), AppSettings::defaultDevicePath(3));
    QCOMPARE(app.devicePath(1), AppSettings::defaultDevicePath(1));
    const QString path = dir.filePath(QStringLiteral("again.ini"));
    QVERIFY(app.save(path, settings));
    AppSettings next;
    QVERIFY(next.load(path, settings));
    QCOMPARE(next.devicePath(2), QStringLiteral("/dev/ttyACM0"));
}

void TestAppSettings::unwritableFileIsReported() {
    QTemporaryDir dir;
    AppSettings app;
    RadioSettings settings;
    QString error;
    // A directory stands where the file should be.
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!app.save(path, settings, &error));
    QVERIFY(!error.isEmpty());
}

namespace {

// The file the build puts beside the executables, as it ships.
QString shippedDefaults() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("myini-default.ini"));
}

void verifyShippedBands(const RadioSettings& settings) {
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
    QCOMPARE(app.loadOrStart(path, shippedDefaults(), settings).status,
             AppSettings::Start::FirstStart);
    verifyShippedBands(settings);
    QCOMPARE(app.port(), 1);
    QCOMPARE(app.linkMode(), LinkMode::TwoWire);
    QVERIFY(!QFileInfo::exists(path));

    // What the user changes from there is theirs at the next start.
    settings.selectOrAppend(Setting::BandRx, QStringLiteral("350-390MHz"));
    QVERIFY(app.save(path, settings));
    RadioSettings restarted;
    QCOMPARE(AppSettings().loadOrStart(path, shippedDefaults(), restarted).status,
             AppSettings::Start::Loaded);
    QCOMPARE(restarted.currentText(Setting::BandRx), QStringLiteral("350-390MHz"));
}

void TestAppSettings::ownFileWinsOverTheShippedBands() {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[open]\ncom=2\n");
    AppSettings app;
    RadioSettings settings;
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
    const QString aside = path + QStringLiteral(".bad");
    {
        QFile older(aside);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older damaged file");
    }
    AppSettings app;
    RadioSettings settings;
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
    QCOMPARE(readAll(aside), content);
}

void TestAppSettings::settingsFolder_data() {
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<bool>("beside");
    QTest::newRow("writable") << QString() << true;
    QTest::newRow("read-only (mode 0555)") << QStringLiteral("0555") << false;
#ifdef Q_OS_LINUX
    // Takes no new file even for root, who writes into a mode 0555 folder at will.
    QTest::newRow("refuses new files") << QStringLiteral("/proc") << false;
#endif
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
    const QString path = AppSettings::locate(exeDir, configDir);
    QCOMPARE(path, QDir(beside ? exeDir : configDir).filePath(QStringLiteral("myini.ini")));
    // The user's folder exists, so the first save at exit can succeed.
    QCOMPARE(QFileInfo(configDir).isDir(), !beside);
    // The probe leaves nothing behind.
    QVERIFY(
        QDir(exeDir).entryList({QStringLiteral(".myini*")}, QDir::Files | QDir::Hidden).isEmpty());
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.save(path, settings));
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
    app.setRecentFiles(files);
    QCOMPARE(app.recentFiles().size(), AppSettings::kRecentFileCount);
    QCOMPARE(app.recentFiles().mid(0, 3), files.mid(0, 3));
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QVERIFY(app.save(path, settings));
    AppSettings next;
    QVERIFY(next.load(path, settings));
    QCOMPARE(next.recentFiles(), app.recentFiles());

    // A hand-edited list with gaps keeps its order.
    QVERIFY(next.load(writeIni(dir, "[recent]\nfile2=/b.q42\nfile5=/e.q42\n"), settings));
    QCOMPARE(next.recentFiles(), QStringList({QStringLiteral("/b.q42"), QStringLiteral("/e.q42")}));
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "test_app_settings.moc"

#include "document/RadioSettings.h"
#include "storage/AppSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

namespace {

QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void portDevicesComeFromThePortsSection();
    void unwritableFileIsReported();
};

void TestAppSettings::missingFileGivesDefaultsAndSavesEverything() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    AppSettings app;
    RadioSettings settings;
    QVERIFY(app.load(path, settings));
    QCOMPARE(app.port(), 1);
    QCOMPARE(app.linkMode(), 13);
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
    app.setLinkMode(12);
    app.setSkin(2);
    app.setFastLink(true);
    QVERIFY(app.save(path, settings));
    // Keys beyond the count stay in the file and are ignored.
    QVERIFY(readAll(path).contains("com2bo2=stale"));

    AppSettings next;
    RadioSettings restarted;
    QVERIFY(next.load(path, restarted));
    QCOMPARE(next.port(), 3);
    QCOMPARE(next.linkMode(), 12);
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
    QCOMPARE(app.linkMode(), linkMode);
    QCOMPARE(app.skin(), skin);
    QCOMPARE(app.fastLink(), fastLink);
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

QTEST_GUILESS_MAIN(TestAppSettings)
#include "test_app_settings.moc"

/*
 * Tests how each port resolves to a serial device: PortDevices::device returns the port's stored
 * choice, or defaultDevicePath when there is none. Port numbers outside the range give an empty
 * string, as 0 and 5 do here. choose stores an override only when it differs from the default, so
 * choosing the default again clears it. The data-driven test writes an ini file, loads it, drops
 * defaults with forgetDefaults, checks the selected port and every device, then saves and lists
 * the keys left under [ports]. Two passes show the saved file reads back to the same devices.
 */
#include "document/RadioSettings.h"
#include "radio/PortNames.h"
#include "storage/AppSettings.h"
#include "ui/PortDevices.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

class TestPortDevices : public QObject {
    Q_OBJECT
private slots:
    void deviceIsTheChoiceOrTheDefault();
    void settingsFileKeepsOnlyChoices_data();
    void settingsFileKeepsOnlyChoices();
};

void TestPortDevices::deviceIsTheChoiceOrTheDefault() {
    AppSettings app;
#ifndef Q_OS_WIN
    // The /dev/ttyUSB defaults are checked only off Windows; port n maps to ttyUSB(n-1), so port 4
    // gives /dev/ttyUSB3.
    QCOMPARE(PortDevices::device(app, 1), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(PortDevices::device(app, 4), QStringLiteral("/dev/ttyUSB3"));
#endif
    QCOMPARE(PortDevices::device(app, 0), QString());
    QCOMPARE(PortDevices::device(app, 5), QString());
    // A non-default device is stored as an override, readable through deviceOverride.
    PortDevices::choose(app, 2, QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(PortDevices::device(app, 2), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(app.deviceOverride(2), QStringLiteral("/dev/ttyACM0"));
    // Choosing the default again forgets the choice.
    PortDevices::choose(app, 2, defaultDevicePath(2));
    QCOMPARE(app.deviceOverride(2), QString());
    QCOMPARE(PortDevices::device(app, 2), defaultDevicePath(2));
}

// A myini.ini as read at a start: each port's device, then the [ports] section saved again.
void TestPortDevices::settingsFileKeepsOnlyChoices_data() {
    QTest::addColumn<QByteArray>("ports");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("keptKeys");
    const QString d1 = defaultDevicePath(1), d2 = defaultDevicePath(2), d3 = defaultDevicePath(3),
                  d4 = defaultDevicePath(4);
    // With no keys under [ports], every port takes its default and the save writes no key.
    QTest::newRow("none named") << QByteArray() << QStringList{d1, d2, d3, d4} << QStringList();
    // Earlier versions wrote every port's device, the defaults too.
    QTest::newRow("old file, all defaults")
        << QStringLiteral("com1=%1\ncom2=%2\ncom3=%3\ncom4=%4").arg(d1, d2, d3, d4).toUtf8()
        << QStringList{d1, d2, d3, d4} << QStringList();
    QTest::newRow("old file, one chosen")
        << QStringLiteral("com1=%1\ncom2=/dev/ttyS3\ncom3=%2\ncom4=%3").arg(d1, d3, d4).toUtf8()
        << QStringList{d1, QStringLiteral("/dev/ttyS3"), d3, d4}
        << QStringList{QStringLiteral("com2")};
    // An empty value counts as no choice, so com1 takes d1, and the absent com2 takes d2; only
    // com3 and com4 are expected to survive the save.
    QTest::newRow("chosen and empty")
        << QByteArray("com1=\ncom3=/dev/serial/by-id/usb-cable\ncom4=/dev/ttyS0")
        << QStringList{d1, d2, QStringLiteral("/dev/serial/by-id/usb-cable"),
                       QStringLiteral("/dev/ttyS0")}
        << QStringList{QStringLiteral("com3"), QStringLiteral("com4")};
}

void TestPortDevices::settingsFileKeepsOnlyChoices() {
    QFETCH(QByteArray, ports);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, keptKeys);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The [open] section sets com=2, which app.port() must report after the load.
        file.write("[open]\ncom=2\n[ports]\n" + ports + "\n");
    }
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass reads the file the first one saved: the same devices.
        AppSettings app;
        RadioSettings settings;
        QVERIFY(app.load(path, settings).ok());
        // Runs before the checks, so entries equal to their default path are dropped; this is why
        // the old-file rows keep no keys.
        PortDevices::forgetDefaults(app);
        QCOMPARE(app.port(), 2);
        for (int port = 1; port <= AppSettings::kPortCount; ++port)
            QCOMPARE(PortDevices::device(app, port), devices.at(port - 1));
        QVERIFY(app.save(path, settings).ok());
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("ports"));
        // childKeys must match keptKeys exactly, in the same order.
        QCOMPARE(ini.childKeys(), keptKeys);
    }
}

// Guiless main: this test drives only settings and files, with no widgets.
QTEST_GUILESS_MAIN(TestPortDevices)
#include "test_port_devices.moc"

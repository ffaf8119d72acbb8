// The desktop program as a user starts it: its own executable in a folder of its own, a file
// named on the command line, and the end of the session closing it.

#include "document/ConfigDocument.h"
#include "storage/ConfigurationFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

class TestDesktopStart : public QObject {
    Q_OBJECT
private slots:
    void argumentOpensAndTerminationCloses_data();
    void argumentOpensAndTerminationCloses();
};

void TestDesktopStart::argumentOpensAndTerminationCloses_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("extraBand"); // in myini.ini afterwards; empty: none
    QTest::newRow("plan") << QStringLiteral("plan.q42") << QStringLiteral("350-390MHz");
    // The notice about it is up when the session ends: that must not keep the program alive.
    QTest::newRow("missing file") << QStringLiteral("gone.q42") << QString();
    QTest::newRow("not a plan") << QStringLiteral("notes.txt") << QString();
}

void TestDesktopStart::argumentOpensAndTerminationCloses() {
    QFETCH(QString, argument);
    QFETCH(QString, extraBand);
    QTemporaryDir dir;
    const QDir from(QStringLiteral(RQ_LANGUAGE_DIR));
    for (const char* name :
         {"rq7200s", "english.lang", "chinese.lang", "taiwan.lang", "myini-default.ini"}) {
        QVERIFY(QFile::copy(from.filePath(QString::fromLatin1(name)),
                            dir.filePath(QString::fromLatin1(name))));
    }
    // A loaded plan adds its band range to the lists, and myini.ini keeps it.
    ConfigDocument plan;
    plan.settings().selectOrAppend(Setting::BandRx, QStringLiteral("350-390MHz"));
    QVERIFY(SaveConfiguration(plan, dir.filePath(QStringLiteral("plan.q42"))).ok());
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a plan\n");
    notes.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/.config")));
    program.setProcessEnvironment(env);
    program.start(dir.filePath(QStringLiteral("rq7200s")), {dir.filePath(argument)});
    QVERIFY(program.waitForStarted());
    // Up and waiting for the user, not ended by itself.
    QVERIFY(!program.waitForFinished(3000));
    program.terminate();
    QVERIFY2(program.waitForFinished(15000), "did not close on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Closed the ordinary way: myini.ini written beside the program, from the shipped bands.
    const QString iniPath = dir.filePath(QStringLiteral("myini.ini"));
    QVERIFY(QFile::exists(iniPath));
    const QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("list1_rx/combo0")).toString(), QStringLiteral("400-470MHz"));
    QStringList bands;
    for (int i = 0; i < ini.value(QStringLiteral("list1_rx/listcount")).toInt(); ++i)
        bands += ini.value(QStringLiteral("list1_rx/combo%1").arg(i)).toString();
    QCOMPARE(bands.contains(QStringLiteral("350-390MHz")), !extraBand.isEmpty());
}

QTEST_GUILESS_MAIN(TestDesktopStart)
#include "test_desktop_start.moc"

/*
 * End-to-end tests of the command-line tool against a simulated radio. They cover a write and read
 * round trip, failure exit codes and messages, a port held open by another user, failure messages
 * in each language, and the diff verb. Each case works in a QTemporaryDir, starts the simulator
 * through SimulatorProcess with flags that shape its behaviour, and runs the tool through runCli
 * or QProcess. Expected texts in the language cases are built into regular expressions from the
 * same tables the tool uses.
 */
#include "support/CliProcess.h"
#include "support/RadioTestSupport.h"
#include "support/SimulatorProcess.h"

#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "radio/QtSerialPortAdapter.h"
#include "storage/ConfigurationFile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;
using radiotest::compareDocuments;
using radiotest::richDocument;
using support::CliRun;
using support::runCli;
using support::SimulatorProcess;

namespace {

// A language table's text as a pattern: placeholder n becomes the pattern fills[n - 1], every
// other character stands for itself.
QString pattern(const QString& text, const QStringList& fills) {
    QString out;
    // Only single-digit placeholders %1 to %9 are recognised.
    const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    qsizetype from = 0;
    for (QRegularExpressionMatch m = placeholder.match(text); m.hasMatch();
         m = placeholder.match(text, from)) {
        // Text between placeholders is escaped so that it matches literally.
        out += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
        // QStringList::value returns an empty string for an index past the list. For example, "%1
        // at %2" with fills {"a"} becomes "a" followed by the escaped " at ", with nothing in
        // place of %2.
        out += fills.value(m.captured(1).toInt() - 1);
        from = m.capturedEnd();
    }
    return out + QRegularExpression::escape(text.mid(from));
}

// Escapes a whole text so that it can be joined with other pattern pieces.
QString literally(const QString& text) {
    return QRegularExpression::escape(text);
}

} // namespace

class TestCliLink : public QObject {
    Q_OBJECT
private slots:
    void writeThenRead_data();
    void writeThenRead();
    void failures_data();
    void failures();
    void portInUse();
    void failuresInTheChosenLanguage_data();
    void failuresInTheChosenLanguage();
    void diff_data();
    void diff();
};

void TestCliLink::writeThenRead_data() {
    QTest::addColumn<QStringList>("radioFlags");
    QTest::addColumn<QStringList>("linkFlags");
    // Single-wire mode makes the simulated radio echo what it receives, and tells the tool to
    // expect that echo.
    QTest::newRow("two-wire") << QStringList{} << words("--fast");
    QTest::newRow("single-wire") << words("--echo") << words("--single-wire --fast");
}

void TestCliLink::writeThenRead() {
    QFETCH(QStringList, radioFlags);
    QFETCH(QStringList, linkFlags);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("radio.bin"));
    const QString source = dir.filePath(QStringLiteral("source.q42"));
    const QString output = dir.filePath(QStringLiteral("read.q42"));
    auto doc = richDocument();
    QVERIFY(SaveConfiguration(*doc, source).ok());

    // Written by one run of the simulated radio, read back by the next from its image.
    SimulatorProcess first;
    QVERIFY(first.start(radioFlags + QStringList{QStringLiteral("--image"), image}));
    // --verify also reads the radio back after the write and compares the result.
    const CliRun written = runCli(QStringList{QStringLiteral("write"), QStringLiteral("--verify"),
                                              QStringLiteral("--port"), first.device, source} +
                                  linkFlags);
    QCOMPARE(written.exitCode, 0);
    // A stop result of 0 means the simulator exited normally on the terminate request.
    QCOMPARE(first.stop(), 0);

    SimulatorProcess second;
    QVERIFY(second.start(radioFlags + QStringList{QStringLiteral("--image"), image}));
    const CliRun read = runCli(QStringList{QStringLiteral("read"), QStringLiteral("--port"),
                                           second.device, QStringLiteral("-o"), output} +
                               linkFlags);
    QCOMPARE(read.exitCode, 0);
    // The progress printed on stderr must reach 100%.
    QVERIFY(read.err.contains(QStringLiteral("100%")));
    QCOMPARE(second.stop(), 0);

    auto back = englishDocument();
    QVERIFY(LoadConfiguration(*back, output).ok());
    compareDocuments(*back, *doc);
    // The band range comes from the radio, not from the file that was written.
    QCOMPARE(back->settings().currentText(Setting::BandRx), QStringLiteral("400-470MHz"));
}

void TestCliLink::failures_data() {
    QTest::addColumn<QStringList>("radioFlags"); // empty: no radio at all
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("passwordChange");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString link = QStringLiteral("Communication with the radio failed.");
    const QString port = QStringLiteral("The serial port cannot be opened.");
    // The path names no device, so opening the port fails before any radio is involved.
    QTest::newRow("read: no such port")
        << QStringList{} << "read" << QStringList{} << false << 1 << port;
    QTest::newRow("read: never answers")
        << words("--hello-from 0") << "read" << QStringList{} << false << 1 << link;
    QTest::newRow("read: cable pulled")
        << words("--silent-after 30") << "read" << QStringList{} << false << 1 << link;
    QTest::newRow("write: no band ranges")
        << words("--no-bands") << "write" << QStringList{} << false << 1 << link;
    QTest::newRow("write: refused alias")
        << words("--refuse-write 0x1650") << "write" << QStringList{} << false << 1
        << "the alias of channel 10 of 199.\nThe radio's answer was not the one asked for.\n"
           "The radio may be partly written. Write it again.";
    QTest::newRow("write: refused channel")
        << words("--refuse-write 0x0340") << "write" << QStringList{} << false << 1
        << "Stopped at: channel 4 of 199.";
    // The read-back catches the cell the simulator did not store, shown as an old-to-new line.
    QTest::newRow("write: stored other than sent, found by the read-back")
        << words("--forget-write 0x0320") << "write" << words("--verify") << false << 1
        << "The radio holds other values than were written:\n"
           "channel 2 RX frequency: '145.00625' -> ''";
    // A missing or five-digit password while PasswordChange is on gives exit code 2, not the link
    // failure code 1.
    QTest::newRow("write: password not given")
        << words("--echo") << "write" << QStringList{} << true << 2 << "--password";
    QTest::newRow("write: password of five digits")
        << words("--echo") << "write" << words("--password 12345") << true << 2 << "six digits";
}

void TestCliLink::failures() {
    QFETCH(QStringList, radioFlags);
    QFETCH(QString, verb);
    QFETCH(QStringList, extra);
    QFETCH(bool, passwordChange);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.q42"));
    // Only a write needs a source file. For a read the file is the output, and it must not exist
    // after a failed run.
    if (verb == QLatin1String("write")) {
        auto doc = richDocument();
        doc->settings().setOn(Setting::PasswordChange, passwordChange);
        QVERIFY(SaveConfiguration(*doc, file).ok());
    }
    SimulatorProcess radio;
    QString device = QStringLiteral("/dev/rq7200s-no-such-port");
    if (!radioFlags.isEmpty()) {
        QVERIFY(radio.start(radioFlags));
        device = radio.device;
    }
    QStringList arguments{verb, QStringLiteral("--port"), device, QStringLiteral("--fast")};
    arguments +=
        verb == QLatin1String("read") ? QStringList{QStringLiteral("-o"), file} : QStringList{file};
    const CliRun run = runCli(arguments + extra);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (verb == QLatin1String("read"))
        QVERIFY(!QFile::exists(file));
}

void TestCliLink::portInUse() {
    SimulatorProcess radio;
    QVERIFY(radio.start({}));
    // The adapter holds the port open, so the tool's own attempt to open it must fail.
    QtSerialPortAdapter user(radio.device);
    QVERIFY(user.open());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.q42"));
    const CliRun run = runCli({QStringLiteral("read"), QStringLiteral("--port"), radio.device,
                               QStringLiteral("-o"), file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("The serial port cannot be opened.")),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(file));
}

// The order of the values matters: they index the radioFlags array below and are stored in the
// test data as ints.
enum class Failure { NoReply, WrongReply, PortDoesNotOpen, Cancel };

void TestCliLink::failuresInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("failure");
    const struct {
        Failure failure;
        const char* name;
    } failures[] = {{Failure::NoReply, "read, no reply"},
                    {Failure::WrongReply, "write, channel 4 refused"},
                    {Failure::PortDoesNotOpen, "read, no such port"},
                    {Failure::Cancel, "read, interrupted"}};
    // Three languages times four failures gives 12 rows.
    for (const char* language : {"english", "chinese", "taiwan"}) {
        for (const auto& f : failures)
            QTest::addRow("%s, %s", language, f.name)
                << QString::fromLatin1(language) << int(f.failure);
    }
}

// What a failed read or write says on stderr in the language of --language, as its table words
// it with the device, the step and the numbers filled in.
void TestCliLink::failuresInTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(int, failure);
    const Failure what = Failure(failure);
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    const auto t = [&table](int id) { return table->text(id); };
    const QString line = QStringLiteral("\n");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.q42"));
    const bool writing = what == Failure::WrongReply;
    if (writing)
        QVERIFY(SaveConfiguration(*richDocument(), file).ok());
    SimulatorProcess radio;
    QString device = QStringLiteral("/dev/rq7200s-no-such-port");
    if (what != Failure::PortDoesNotOpen) {
        // The array is indexed by the Failure value. The empty entry belongs to PortDoesNotOpen,
        // which starts no simulator.
        const QStringList radioFlags[] = {
            words("--hello-from 0"), words("--refuse-write 0x0340"), {}, words("--line-rate")};
        QVERIFY(radio.start(radioFlags[failure]));
        device = radio.device;
    }
    QStringList arguments{writing ? QStringLiteral("write") : QStringLiteral("read"),
                          QStringLiteral("--language"),
                          language,
                          QStringLiteral("--port"),
                          device,
                          QStringLiteral("--fast")};
    arguments += writing ? QStringList{file} : QStringList{QStringLiteral("-o"), file};

    QString expected;
    switch (what) {
    case Failure::NoReply:
        // The message lines are joined with newlines in the order the tool prints them, then
        // escaped as a whole.
        expected = literally(t(textid::kLinkError) + line +
                             t(textid::kLinkFailedAt).arg(t(textid::kStepHandshake)) + line +
                             t(textid::kFaultNoReply));
        break;
    case Failure::WrongReply:
        expected =
            literally(t(textid::kLinkError) + line +
                      t(textid::kLinkFailedAt).arg(t(textid::kStepChannel).arg(4).arg(199)) + line +
                      t(textid::kFaultWrongReply) + line + t(textid::kLinkPartlyWritten));
        break;
    case Failure::PortDoesNotOpen:
        // The system's reason as the system words it.
        expected = pattern(t(textid::kPortErrorOn), {literally(device), QStringLiteral("[^\n]+"),
                                                     literally(t(textid::kPortError))});
        break;
    case Failure::Cancel: {
        // Wherever the signal landed among the channels.
        const QString number = QStringLiteral("\\d+");
        // The step where the run stops is unknown, so either the channel step or the alias step
        // matches, with any number.
        const QString step =
            QStringLiteral("(?:%1|%2)")
                .arg(pattern(t(textid::kStepChannel), {number, QStringLiteral("199")}),
                     pattern(t(textid::kStepAlias), {number, QStringLiteral("199")}));
        expected =
            literally(t(textid::kLinkCancelled) + line) + pattern(t(textid::kLinkFailedAt), {step});
        break;
    }
    }

    QProcess process;
    process.start(support::cliPath(), arguments);
    // The tool is interrupted once stderr shows a line starting with "5%". Each wait for output
    // lasts up to 30 s.
    if (what == Failure::Cancel) {
        // Interrupted once a few channels have come in.
        QByteArray progress;
        process.setReadChannel(QProcess::StandardError);
        while (!progress.contains("\n5%") && process.waitForReadyRead(30000))
            progress += process.readAllStandardError();
        process.terminate();
    }
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // All four failures must end with a normal exit and code 1.
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // The message must start the output or follow a newline, carry the program prefix, and end the
    // output.
    const QRegularExpression said(QStringLiteral("(?:^|\n)rq7200s-cli: ") + expected +
                                  QStringLiteral("\n$"));
    QVERIFY2(said.match(errors).hasMatch(),
             qPrintable(errors + QStringLiteral("\n---\n") + expected));
    if (!writing)
        QVERIFY(!QFile::exists(file));
    // After the interruption the simulator must still be running and stop cleanly.
    if (what == Failure::Cancel)
        QCOMPARE(radio.stop(), 0);
}

void TestCliLink::diff_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("same") << false << false << 0 << QString();
    // The changed alias and squelch are printed with the saved file's values on the old side.
    QTest::newRow("different") << true << false << 1
                               << "channel 2 alias: 'R2 +*' -> 'R2'\n"
                                  "setting Squelch: '5 (5)' -> '0 (0)'\n";
    // A missing second file gives exit code 2 and prints nothing on stdout.
    QTest::newRow("missing file") << false << true << 2 << QString();
}

void TestCliLink::diff() {
    QFETCH(bool, change);
    QFETCH(bool, missing);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.q42"));
    const QString b = dir.filePath(QStringLiteral("b.q42"));
    auto doc = richDocument();
    QVERIFY(SaveConfiguration(*doc, a).ok());
    if (change) {
        doc->channels().setText(2, ChannelTable::Alias, QStringLiteral("R2"));
        doc->settings().setIndex(Setting::Squelch, 0);
    }
    if (!missing)
        QVERIFY(SaveConfiguration(*doc, b).ok());
    const CliRun run = runCli({QStringLiteral("diff"), a, b});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(run.out), output);
    // stderr stays empty unless the file is missing.
    QCOMPARE(run.err.isEmpty(), !missing);
}

QTEST_GUILESS_MAIN(TestCliLink)
#include "test_cli_link.moc"

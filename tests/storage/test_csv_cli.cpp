/*
 * Runs the command-line tool as a separate process through runCli and checks its exit code, its
 * standard-error text and the files it writes. Each slot works in its own QTemporaryDir: it writes
 * inputs with writeFile, runs import or export, compares stderr word for word and reloads any
 * written .q42 file with LoadConfiguration. Expected report lines are either fixed English text or
 * Message trees worded through a LanguageTable, so one check can serve every language. The fixture
 * plan from fixturePlan is the round-trip baseline and also the start of one malformed case.
 */
#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/CsvChannelImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

namespace {

// A plan as the program writes it: in band, on the raster, 25 kHz step, every tone family.
QByteArray fixturePlan() {
    // RQ_FIXTURES is a string literal given at build time; joining it with the literal gives the
    // fixture's full path.
    QFile file(QStringLiteral(RQ_FIXTURES "/plan.csv"));
    // A missing fixture aborts the whole run with qFatal instead of failing one case, because
    // every comparison against it would be meaningless.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

using Run = support::CliRun;
using support::runCli;

using support::readAll;

// Replaces any file at path with bytes; a failed open or a short write aborts the run, so no test
// goes on with a partial input.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Loads the named table from RQ_LANGUAGE_DIR and returns a copy; an unknown language aborts the
// run.
LanguageTable table(const QString& language) {
    const auto t = LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    if (!t)
        qFatal("no %s table", qPrintable(language));
    return *t;
}

// Words a Message tree with t's text for each id, so expected report lines can be built for any
// language.
QString worded(const LanguageTable& t, const Message& m) {
    return wordMessage(m, [&](int id) { return t.text(id); });
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestCsvCli : public QObject {
    Q_OBJECT
private slots:
    void planComesBackUnchanged();
    void importIntoKeepsTheBase();
    void malformedWritesNothing_data();
    void malformedWritesNothing();
    void languageWordsReportAndErrors_data();
    void languageWordsReportAndErrors();
};

// Imports the fixture into a new document, exports that document back to CSV and requires the
// result to match the fixture byte for byte.
void TestCsvCli::planComesBackUnchanged() {
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.csv"));
    const QString q42 = dir.filePath(QStringLiteral("plan.q42"));
    const QString back = dir.filePath(QStringLiteral("back.csv"));
    const QByteArray planBytes = fixturePlan();
    writeFile(plan, planBytes);

    // No --into is given, so the import starts from a new, empty document.
    const Run imported = runCli({QStringLiteral("import"), plan, QStringLiteral("-o"), q42});
    QCOMPARE(imported.exitCode, 0);
    // A new document has no band yet; the report says which one it got, and nothing else.
    QCOMPARE(imported.err, plan + QStringLiteral(": no band was selected; band 1 set to "
                                                 "400-470MHz\n"));

    const Run exported = runCli({QStringLiteral("export"), q42, QStringLiteral("--format"),
                                 QStringLiteral("csv"), QStringLiteral("-o"), back});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QString());
    // Byte equality covers field order, number formatting and line endings in one check.
    QCOMPARE(readAll(back), planBytes);
}

// Imports a CSV over a saved base with --into and requires the output to equal the base with the
// same CSV applied in-process, refused record included.
void TestCsvCli::importIntoKeepsTheBase() {
    QTemporaryDir dir;
    ConfigDocument base;
    QVERIFY(sample::applyLanguage(base, QStringLiteral("english")));
    sample::fill(base);
    const QString basePath = dir.filePath(QStringLiteral("base.q42"));
    QVERIFY(SaveConfiguration(base, basePath).ok());

    // The base has band 1 136-174 MHz and band 2 350-390 MHz; the second record lies in neither,
    // so it is refused and the rest is still written, with a status that tells.
    const QByteArray csv = "Location,Frequency,Name\n3,380.000000,NEW\n4,400.000000,HIGH\n";
    const QString csvPath = dir.filePath(QStringLiteral("more.csv"));
    writeFile(csvPath, csv);
    const QString out = dir.filePath(QStringLiteral("out.q42"));
    const Run r = runCli({QStringLiteral("import"), csvPath, QStringLiteral("-o"), out,
                          QStringLiteral("--into"), basePath});
    // Exit code 1 comes with a written output here: the file at out is loaded and checked below.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, csvPath + QStringLiteral(": refused: line 3, channel 4: receive frequency "
                                             "400.000000 MHz is outside both receive ranges (band "
                                             "1: 136-174MHz, band 2: 350-390MHz); the channel "
                                             "was left as it was\n"));

    // Repeats the tool's steps in-process: load the base, then apply the same CSV bytes;
    // importChannels still reports ok although one record is refused.
    ConfigDocument expected;
    QVERIFY(sample::applyLanguage(expected, QStringLiteral("english")));
    QVERIFY(LoadConfiguration(expected, basePath).ok());
    QVERIFY(CsvChannelImport::importChannels(csv, expected).result.ok());
    ConfigDocument written;
    QVERIFY(sample::applyLanguage(written, QStringLiteral("english")));
    QVERIFY(LoadConfiguration(written, out).ok());
    // An empty list means no differences; the checks after it pin single channels.
    QCOMPARE(sample::differences(expected, written), QStringList());
    // Channel 3 took the new alias. Channel 1 was not in the CSV and channel 4 was refused, so
    // both keep the base's receive frequency.
    QCOMPARE(written.channels().text(3, ChannelTable::Alias), QStringLiteral("NEW"));
    QCOMPARE(written.channels().text(1, ChannelTable::RxFreq),
             base.channels().text(1, ChannelTable::RxFreq));
    QCOMPARE(written.channels().text(4, ChannelTable::RxFreq),
             base.channels().text(4, ChannelTable::RxFreq));
}

// Each row pairs an input that cannot be imported with the exact error text that follows the file
// name.
void TestCsvCli::malformedWritesNothing_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    QTest::newRow("no Frequency column")
        << QByteArray("Location,Name\n1,A\n") << QStringLiteral("line 1: no Frequency column");
    QTest::newRow("a number that is not one")
        << QByteArray(fixturePlan() +
                      "9,X,438.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
                      "25.00,,5 watts,,,,,\r\n")
        << QStringLiteral("line 6: Power \"5 watts\" is not a number");
    QTest::newRow("quote never closed")
        << QByteArray("Location,Frequency,Name\n1,438.0,A\n2,438.0,\"B\n")
        << QStringLiteral("line 3: a quoted field is not closed");
}

// Runs the failing import twice, over an existing file and over a path that does not exist, and
// neither may be touched.
void TestCsvCli::malformedWritesNothing() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    writeFile(in, csv);
    const QString out = dir.filePath(QStringLiteral("out.q42"));
    const QString absent = dir.filePath(QStringLiteral("absent.q42"));
    // Known contents let the test see whether the tool overwrote or truncated the output.
    writeFile(out, "previous");

    for (const QString& target : {out, absent}) {
        const Run r = runCli({QStringLiteral("import"), in, QStringLiteral("-o"), target});
        QCOMPARE(r.exitCode, 1);
        // Fatal errors carry the program-name prefix, unlike the per-record report lines in the
        // other slots.
        QCOMPARE(r.err, QStringLiteral("rq7200s-cli: %1: %2\n").arg(in, error));
    }
    QCOMPARE(readAll(out), QByteArray("previous"));
    QVERIFY(!QFile::exists(absent));
}

// One row per language; table() aborts the run if any of these tables is missing.
void TestCsvCli::languageWordsReportAndErrors_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"english", "chinese", "taiwan"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The import and export reports and an import's error come in the --language given.
void TestCsvCli::languageWordsReportAndErrors() {
    QFETCH(QString, language);
    const LanguageTable words = table(language);
    QTemporaryDir dir;
    const QString lang = QStringLiteral("--language");
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    const QString q42 = dir.filePath(QStringLiteral("out.q42"));
    // Channel 2 has the Skip value P, and channel 3's 500 MHz lies outside the 400-470MHz band
    // that a new document gets.
    writeFile(in, "Location,Frequency,Skip\n2,438.500000,P\n3,500.000000,\n");

    const Run imported =
        runCli({lang, language, QStringLiteral("import"), in, QStringLiteral("-o"), q42});
    QCOMPARE(imported.exitCode, 1);
    // Wraps a note in the line-and-channel prefix that each per-record report line carries.
    const auto at = [](int line, int channel, const Message& text) {
        return Message(textid::kReportLineChannel,
                       {QString::number(line), QString::number(channel)}, {text});
    };
    const QString band = QStringLiteral("400-470MHz");
    // Expected lines in printing order: the refusal, then the note, then the default-band line.
    // The refusal lists band 1's range, a none-selected word for band 2 and the receive side.
    const Message lines[] = {
        Message(textid::kReportRefused, {},
                {at(3, 3,
                    Message(textid::kCsvChannelLeft, {},
                            {Message(
                                textid::kFrequencyOutsideRanges, {QStringLiteral("500.000000")},
                                {Message(textid::kVerbatim, {band}), Message(textid::kNoneSelected),
                                 Message(textid::kSideReceive)})}))}),
        at(2, 2, Message(textid::kCsvPriorityScan)),
        Message(textid::kCsvDefaultBandSet, {QStringLiteral("1"), band}),
    };
    QString expected;
    for (const Message& line : lines)
        expected += in + QStringLiteral(": ") + worded(words, line) + QLatin1Char('\n');
    QCOMPARE(imported.err, expected);

    // The channel the list gave has DTMF on by the radio's word of that language.
    ConfigDocument doc;
    QVERIFY(sample::applyLanguage(doc, language));
    QVERIFY(LoadConfiguration(doc, q42).ok());
    // Sets DTMF on channel 2 directly in the document; the export must then report that this value
    // has no CSV column.
    doc.channels().setText(2, ChannelTable::Dtmf, doc.texts().TextOn);
    QVERIFY(SaveConfiguration(doc, q42).ok());
    const Run exported = runCli({lang, language, QStringLiteral("export"), q42,
                              QStringLiteral("--format"), QStringLiteral("csv"),
                              QStringLiteral("-o"), dir.filePath(QStringLiteral("back.csv"))});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err,
             q42 + QStringLiteral(": ") +
                 worded(words, Message(textid::kReportChannel, {QStringLiteral("2")},
                                       {Message(textid::kExportNoColumn, {doc.texts().TextOn},
                                                {Message(textid::kAttributeDtmf)})})) +
                 QLatin1Char('\n'));

    // Overwrites the input with a file that has no Frequency column; the fatal error must also be
    // in the chosen language.
    writeFile(in, "Location,Name\n1,A\n");
    const Run failed =
        runCli({lang, language, QStringLiteral("import"), in, QStringLiteral("-o"), q42});
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.err,
             QStringLiteral("rq7200s-cli: %1: %2\n")
                 .arg(in, worded(words, Message(textid::kCsvAtLine, {QStringLiteral("1")},
                                                {Message(textid::kCsvNoColumn,
                                                         {QStringLiteral("Frequency")})}))));
}

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TestCsvCli)
#include "test_csv_cli.moc"

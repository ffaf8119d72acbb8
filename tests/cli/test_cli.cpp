/*
 * Drives the rq7200s-cli tool as a separate process and checks its exit code, standard output,
 * standard error and the files it leaves in a temporary folder. Each test makes a QTemporaryDir
 * and writes its inputs there with writeFile or saveSample. It then calls cli, which rewrites
 * "@name" arguments into paths inside that folder before support::runCli starts the tool. Each
 * data-driven slot has a _data function that adds rows and a body that fetches them.
 * errorsInTheChosenLanguage keeps an Expected callback in each row, so the message is built at run
 * time from the loaded language table and the real folder. The round trips compare the tool's
 * output byte for byte with files saved by the library itself.
 */
#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/Gbk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

namespace {

using Run = support::CliRun;

// Runs the tool built beside this test; "@name" in an argument is a file in `dir`.
Run cli(const QTemporaryDir& dir, QStringList arguments, const QByteArray& input = QByteArray()) {
    // Only arguments whose first character is '@' are rewritten, so verbs and options such as "-o"
    // pass through unchanged; "@out.q42" becomes dir.filePath("out.q42"), a path that need not
    // exist yet.
    for (QString& a : arguments) {
        if (a.startsWith(QLatin1Char('@')))
            a = dir.filePath(a.mid(1));
    }
    // `input` goes to support::runCli with the rewritten arguments; the import rows that read "-"
    // or /dev/stdin depend on it reaching the tool's standard input.
    return support::runCli(arguments, input);
}

using support::readAll;

void writeFile(const QString& path, const QByteArray& bytes) {
    // Creates or truncates the file; if open fails nothing is written and nothing is raised here,
    // so only the tool's own later error reveals it.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A full document saved by the library, in the given language. With `strayCells`, two rows
// without a receive frequency still hold other cells, as the window's do after a second file
// left one row's extras behind or a radio read found an alias for an unused channel.
QString saveSample(const QTemporaryDir& dir, const QString& language = QStringLiteral("english"),
                   bool strayCells = false) {
    ConfigDocument doc;
    sample::applyLanguage(doc, language);
    sample::fill(doc);
    if (strayCells) {
        // Clearing RxFreq through Alias on row 5 leaves the columns after Alias filled, so the row
        // keeps cells but has no receive frequency.
        for (int c = ChannelTable::RxFreq; c <= ChannelTable::Alias; ++c)
            doc.channels().setText(5, c, QString());
        // Row 9 is emptied first and then gets only a Chinese alias, so the round trip must also
        // carry GBK text on an otherwise empty row.
        doc.ClearChannel(9);
        doc.channels().setText(9, ChannelTable::Alias, QStringLiteral("中文"));
    }
    // The name is the language plus ".q42", so a second call with the same language in one folder
    // replaces the first file.
    const QString path = dir.filePath(language + QStringLiteral(".q42"));
    SaveConfiguration(doc, path);
    return path;
}

// `body` is spliced in right after the version field, so it must be empty or start with a comma;
// json("") yields only the format and the version.
QByteArray json(const QByteArray& body) {
    return "{\"format\": \"rq7200s-document\", \"version\": 1" + body + "}";
}

// What the tool should say on stderr, made from the language's table and the test's folder.
using Expected = std::function<QString(const LanguageTable&, const QTemporaryDir&)>;

} // namespace

// Registers the callback type with Qt's meta-type system so that QTest::addColumn<Expected> and
// QFETCH can carry it through the test rows.
Q_DECLARE_METATYPE(Expected)

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion();
    void exportThenImportGivesTheSameFile_data();
    void exportThenImportGivesTheSameFile();
    void showListsSettingsAndChannels();
    void showHeadingsFollowTheLanguage_data();
    void showHeadingsFollowTheLanguage();
    void showCutsALongCellTheExportKeeps();
    void importKeepsStartValuesAndWritesTheChosenLanguage();
    void jsonFrequenciesKeptOrRefused();
    void errorsWriteNothing_data();
    void errorsWriteNothing();
    void errorsInTheChosenLanguage_data();
    void errorsInTheChosenLanguage();
};

void TestCli::helpAndVersion() {
    QTemporaryDir dir;
    const Run help = cli(dir, {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Each verb must start a line after a two-space indent and be followed by a space, which
    // matches an entry in the verb list but not a mention inside prose.
    for (const char* verb : {"show", "export", "import"})
        QVERIFY2(help.out.contains(QByteArray("\n  ") + verb + ' '), help.out.constData());
    // Both interchange verbs name both forms.
    QCOMPARE(help.out.count("JSON or CSV\n"), 2);
    const Run version = cli(dir, {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.contains(RQ_VERSION));
    // Help given after a verb prints that verb's usage, identified here by its command line and
    // its --format option.
    const Run verbHelp = cli(dir, {QStringLiteral("export"), QStringLiteral("--help")});
    QCOMPARE(verbHelp.exitCode, 0);
    QVERIFY(verbHelp.out.contains("rq7200s-cli export"));
    QVERIFY(verbHelp.out.contains("--format"));
}

void TestCli::exportThenImportGivesTheSameFile_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("input");
    // "/dev/stdin" and "-" both name standard input; each spelling is paired with a different
    // language so both forms are exercised.
    QTest::newRow("english, /dev/stdin")
        << QStringLiteral("english") << QStringLiteral("/dev/stdin");
    QTest::newRow("chinese, -") << QStringLiteral("chinese") << QStringLiteral("-");
    QTest::newRow("taiwan, /dev/stdin") << QStringLiteral("taiwan") << QStringLiteral("/dev/stdin");
}

void TestCli::exportThenImportGivesTheSameFile() {
    QFETCH(QString, language);
    QFETCH(QString, input);
    QTemporaryDir dir;
    // With strayCells set, the round trip must also keep rows that hold cells but no receive
    // frequency.
    const QString original = saveSample(dir, language, true);
    const QString lang = QStringLiteral("--language");
    // --language comes before the verb here and after the import arguments below; both positions
    // must be accepted.
    const Run exported = cli(dir, {lang, language, QStringLiteral("export"), original});
    QCOMPARE(exported.exitCode, 0);
    // With no --format and no -o, export writes JSON to standard output with two-space
    // indentation, the format key first and the version second.
    QVERIFY(exported.out.startsWith("{\n  \"format\": \"rq7200s-document\",\n  \"version\": 1,"));

    // The exported JSON is passed in as the standard input of the import run, and `input` names
    // that stream.
    const Run imported = cli(dir,
                             {QStringLiteral("import"), input, QStringLiteral("-o"),
                              QStringLiteral("@y.q42"), lang, language},
                             exported.out);
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
    // Byte equality with the library's save means that no cell, ordering, line ending or encoding
    // changed through export and import.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("y.q42"))), readAll(original));

    // -o writes the same JSON as standard output.
    const Run toFile =
        cli(dir, {lang, language, QStringLiteral("export"), original, QStringLiteral("--format"),
                  QStringLiteral("json"), QStringLiteral("-o"), QStringLiteral("@x.json")});
    QCOMPARE(toFile.exitCode, 0);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("x.json"))), exported.out);
}

void TestCli::showListsSettingsAndChannels() {
    QTemporaryDir dir;
    const Run show = cli(dir, {QStringLiteral("show"), saveSample(dir)});
    QCOMPARE(show.exitCode, 0);
    const QString text = QString::fromUtf8(show.out);
    // Settings lines hold two spaces, the key padded to seventeen characters, and then the shown
    // value: "APO" plus fourteen spaces is seventeen.
    QVERIFY(text.contains(QStringLiteral("\n  APO              13H\n")));
    // A setting with nothing selected shows the placeholder that showHeadingsFollowTheLanguage
    // takes from the table's kListingNone entry.
    QVERIFY(text.contains(QStringLiteral("\n  Group            (none)\n")));
    QVERIFY(text.contains(QStringLiteral("\n  OPEN MSG NAM     中文AB\n")));
    QVERIFY(text.contains(QStringLiteral("Channels (199)")));
    // Both frequencies are printed with five decimals, and the tone cells are padded to eight
    // characters.
    QVERIFY(text.contains(QStringLiteral("\n  001  401.00125  OFF     401.00125  OFF     Low ")));
    // Columns stay aligned after a Chinese alias: "别名1" is as wide as five letters and a digit.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString header = lines.filter(QStringLiteral("  CH   RxFreq")).value(0);
    const QString first = lines.filter(QStringLiteral("  001  ")).value(0);
    const qsizetype alias = first.indexOf(QStringLiteral("别名1"));
    // `next` starts just past the three characters of the alias and then skips the padding, which
    // leaves it on the first character of the following column.
    qsizetype next = alias + 3;
    while (next < first.size() && first.at(next) == QLatin1Char(' '))
        ++next;
    // The header is plain ASCII, so its index of "TailElim" is its width; matching gbkLength of
    // the row's prefix checks that the wider Chinese characters were padded to the same column.
    QCOMPARE(gbkLength(first.left(next)), header.indexOf(QStringLiteral("TailElim")));
}

void TestCli::showHeadingsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"english", "chinese", "taiwan"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestCli::showHeadingsFollowTheLanguage() {
    QFETCH(QString, language);
    // The expected headings come from the language files themselves, so no translation is written
    // into the test.
    const auto table = LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    QTemporaryDir dir;
    const Run show = cli(dir, {QStringLiteral("--language"), language, QStringLiteral("show"),
                               saveSample(dir, language)});
    QCOMPARE(show.exitCode, 0);
    const QString text = QString::fromUtf8(show.out);
    // The listing must open with the translated settings heading standing alone on the first line.
    QVERIFY2(text.startsWith(table->text(textid::kListingSettings) + QLatin1Char('\n')),
             qPrintable(text.left(80)));
    // Setting keys such as "Group" stay untranslated; only the placeholder for an empty value
    // follows the language.
    QVERIFY(text.contains(
        QStringLiteral("\n  Group            %1\n").arg(table->text(textid::kListingNone))));
    // The heading's "%1" is replaced by the channel count, 199, and the result must be a whole
    // line.
    QVERIFY(text.contains(
        QLatin1Char('\n') +
        table->text(textid::kListingChannels).replace(QStringLiteral("%1"), QStringLiteral("199")) +
        QLatin1Char('\n')));
}

// A cell of 1 MB: the listing shows its start and stays small and quick; the export keeps it.
void TestCli::showCutsALongCellTheExportKeeps() {
    QTemporaryDir dir;
    ConfigDocument doc;
    QVERIFY(sample::applyLanguage(doc, QStringLiteral("english")));
    sample::fill(doc);
    // One MiB of 'W' in the Power cell of row 4, far wider than any column of the listing.
    const QString huge(1024 * 1024, QLatin1Char('W'));
    doc.channels().setText(4, ChannelTable::Power, huge);
    const QString path = dir.filePath(QStringLiteral("huge.q42"));
    QVERIFY(SaveConfiguration(doc, path).ok());

    QElapsedTimer timer;
    timer.start();
    const Run show = cli(dir, {QStringLiteral("show"), path});
    QCOMPARE(show.exitCode, 0);
    // Ten seconds and 64 KiB are loose bounds; they catch a listing that prints the cell whole or
    // pads every row out to its width.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(show.out.size() < 64 * 1024, qPrintable(QString::number(show.out.size())));
    const QString text = QString::fromUtf8(show.out);
    // The cut cell shows 23 'W's, then U+2026, the horizontal ellipsis, and then the gap before
    // the next column.
    QVERIFY(text.contains(QString(23, QLatin1Char('W')) + QChar(0x2026) + QLatin1Char(' ')));
    // The other rows are not widened by it.
    QVERIFY(text.contains(QStringLiteral("\n  001  401.00125  OFF     401.00125  OFF     Low ")));

    const Run exported = cli(dir, {QStringLiteral("export"), path});
    QCOMPARE(exported.exitCode, 0);
    // The whole cell survives in the JSON; toLatin1 is enough for the match because the text is
    // all ASCII.
    QVERIFY(exported.out.contains(huge.toLatin1()));
}

void TestCli::importKeepsStartValuesAndWritesTheChosenLanguage() {
    QTemporaryDir dir;
    // Only four settings and one channel are given, so the other lines of the output must come
    // from the document's start values.
    writeFile(dir.filePath(QStringLiteral("in.json")),
              json(", \"settings\": {\"APO\": 15, \"Exp Freq.\": true, \"Band\": 0, "
                   "\"BAND_Rx\": \"136-174MHz\"}, \"channels\": [{\"channel\": 7, "
                   "\"RxFreq\": \"438.50000\", \"Alias\": \"中文\"}]"));
    const Run r =
        cli(dir, {QStringLiteral("--language"), QStringLiteral("chinese"), QStringLiteral("import"),
                  QStringLiteral("@in.json"), QStringLiteral("-o"), QStringLiteral("@out.q42")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The output is decoded from GBK and split on CRLF, so the list indexes are the file's lines
    // counted from zero; a failed decode gives an empty string, and every comparison below then
    // fails.
    const QStringList lines = decodeGbk(readAll(dir.filePath(QStringLiteral("out.q42"))))
                                  .value_or(QString())
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(3), QStringLiteral("BAND_Rx 136-174MHz"));
    QCOMPARE(lines.value(7), QStringLiteral("APO 15 15H"));
    // TOT is absent from the JSON, so it keeps its start value, and its text is the Chinese text
    // chosen by --language.
    QCOMPARE(lines.value(13), QStringLiteral("TOT 3 3分钟"));
    // A JSON true is written as 1.
    QCOMPARE(lines.value(15), QStringLiteral("Exp Freq. 1"));
    QVERIFY(lines.value(16).startsWith(QStringLiteral("Band 0 ")));
    // BOT is not given either, so its start value is kept.
    QCOMPARE(lines.value(38), QStringLiteral("BOT 79018"));
    // The channel number is padded to three digits; after RxFreq come eight empty cells, then the
    // alias, then seven more empty cells, all separated by " | ".
    QCOMPARE(lines.value(74), QStringLiteral("CH007 | 438.50000 | ") +
                                  QStringLiteral(" | ").repeated(8) + QStringLiteral("中文 | ") +
                                  QStringLiteral(" | ").repeated(7));
}

// The document's own form keeps every frequency as written; a cell that is no frequency refuses
// that channel, the rest is written and the status says so.
void TestCli::jsonFrequenciesKeptOrRefused() {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("in.json")),
              json(", \"settings\": {\"BAND_Rx\": \"400-470MHz\"}, \"channels\": ["
                   "{\"channel\": 1, \"RxFreq\": \"438.50000\", \"Alias\": \"OK\"},"
                   "{\"channel\": 2, \"RxFreq\": \"146.52000\"},"
                   "{\"channel\": 3, \"RxFreq\": \"438.5001\"},"
                   "{\"channel\": 4, \"RxFreq\": \"438.50000\", \"TxFreq\": \"4x8\"}]"));
    const Run r = cli(dir, {QStringLiteral("import"), QStringLiteral("@in.json"),
                            QStringLiteral("-o"), QStringLiteral("@out.q42")});
    // Three channels are written, but the one refusal makes the run exit with 1.
    QCOMPARE(r.exitCode, 1);
    const QString in = dir.filePath(QStringLiteral("in.json"));
    // The refusal is reported before the warnings even though channel 4 comes last in the input,
    // and the warning shows 146.52 with six decimals while the file keeps the text as it was
    // given.
    QCOMPARE(r.err, QStringLiteral("%1: refused: channel 4: \"TxFreq\": transmit frequency "
                                   "\"4x8\" is not a frequency in MHz; the channel was left as "
                                   "it was\n"
                                   "%1: channel 2: \"RxFreq\": receive frequency 146.520000 MHz "
                                   "is outside both receive ranges (band 1: 400-470MHz, band 2: "
                                   "none selected); kept as written\n"
                                   "%1: channel 3: \"RxFreq\": receive frequency 438.5001 MHz "
                                   "is not a step the radio holds; kept as written\n")
                        .arg(in));
    ConfigDocument doc;
    QVERIFY(LoadConfiguration(doc, dir.filePath(QStringLiteral("out.q42"))).ok());
    const QStringList rx{
        doc.channels().text(1, ChannelTable::RxFreq), doc.channels().text(2, ChannelTable::RxFreq),
        doc.channels().text(3, ChannelTable::RxFreq), doc.channels().text(4, ChannelTable::RxFreq)};
    // Channels 2 and 3 keep their text exactly; the refused channel 4 stays empty, as it was in
    // the document the import started from.
    QCOMPARE(rx, (QStringList{QStringLiteral("438.50000"), QStringLiteral("146.52000"),
                              QStringLiteral("438.5001"), QString()}));
}

void TestCli::errorsWriteNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString imp = QStringLiteral("import");
    const QString in = QStringLiteral("@in.json");
    const QStringList toOut{QStringLiteral("-o"), QStringLiteral("@out.q42")};
    // Every row built here imports in.json into out.q42 and expects exit code 1, with `message`
    // appearing somewhere in standard error.
    const auto row = [&](const char* name, const QByteArray& body, const char* message) {
        QTest::newRow(name) << (QStringList{imp, in} + toOut) << json(body) << 1
                            << QString::fromUtf8(message);
    };
    row("unknown setting", ", \"settings\": {\"Foo\": 1}", "unknown key \"Foo\"");
    // An empty key gets no special treatment and is refused as unknown, like any other key.
    row("password is not a file key", ", \"settings\": {\"\": \"123456\"}", "unknown key \"\"");
    row("switch as a number", ", \"settings\": {\"Beep\": 1}", "\"Beep\": expected true or false");
    // APO accepts -1 through 15, so 16 is one past the range.
    row("list index beyond the items", ", \"settings\": {\"APO\": 16}",
        "\"APO\": expected an integer from -1 to 15");
    row("number with a fraction", ", \"settings\": {\"Pretime\": 12.5}",
        "\"Pretime\": expected an integer");
    // Range errors also name their section, as in settings "Digit Time".
    row("number below its range", ", \"settings\": {\"Digit Time\": -5}",
        "settings \"Digit Time\": expected an integer from 50 to 200");
    row("number above its range", ", \"settings\": {\"Digit Time\": 1000}",
        "settings \"Digit Time\": expected an integer from 50 to 200");
    row("NUL in a text", ", \"settings\": {\"BOT\": \"79\\u00008\"}",
        "settings \"BOT\": a control character cannot be stored");
    row("control character in a cell",
        ", \"channels\": [{\"channel\": 3, \"Power\": \"a\\u0007\"}]",
        "channel 3, \"Power\": a control character cannot be stored");
    // The key is echoed back with its NUL shown as \0, so the message stays printable.
    row("control character in a key", ", \"settings\": {\"A\\u0000B\": 1}",
        "settings: unknown key \"A\\0B\"");
    // Four Chinese characters take eight bytes in GBK, which is over the six-byte limit.
    row("text too long", ", \"settings\": {\"OPEN MSG NAM\": \"中文中文\"}",
        "\"OPEN MSG NAM\": longer than 6 bytes");
    // Eleven characters against a ten-byte limit.
    row("band text too long", ", \"settings\": {\"BAND_Tx\": \"400-470MHz+\"}",
        "\"BAND_Tx\": longer than 10 bytes");
    row("channel 0", ", \"channels\": [{\"channel\": 0}]",
        "channels[0]: \"channel\" must be a number from 1 to 199");
    // channels[1] is the position in the array, not the channel number, and the bad value is
    // quoted after "not".
    row("channel 200", ", \"channels\": [{\"channel\": 1}, {\"channel\": 200}]",
        "channels[1]: \"channel\" must be a number from 1 to 199, not 200");
    // The trailing newline proves that a missing channel gets no ", not ..." suffix.
    row("channel missing", ", \"channels\": [{\"RxFreq\": \"438.50000\"}]",
        "channels[0]: \"channel\" must be a number from 1 to 199\n");
    row("channel twice", ", \"channels\": [{\"channel\": 4}, {\"channel\": 4}]",
        "channel 4 is given twice");
    row("unknown cell", ", \"channels\": [{\"channel\": 9, \"Colour\": \"red\"}]",
        "channel 9: unknown key \"Colour\"");
    // "别名别名" takes eight bytes in GBK.
    row("alias too long", ", \"channels\": [{\"channel\": 3, \"Alias\": \"别名别名\"}]",
        "channel 3, \"Alias\": longer than 6 bytes");
    // '|' separates cells in the file, so a cell cannot hold one.
    row("separator in a cell", ", \"channels\": [{\"channel\": 3, \"Power\": \"a|b\"}]",
        "channel 3, \"Power\": '|'");
    // U+0E01 has no GBK encoding; only the location is checked here, not the wording of the
    // message.
    row("cell outside GBK", ", \"channels\": [{\"channel\": 8, \"Alias\": \"\\u0e01\"}]",
        "channel 8, \"Alias\"");
    row("cell as a number", ", \"channels\": [{\"channel\": 3, \"RxCode\": 5}]",
        "channel 3, \"RxCode\": expected a string");
    // The body repeats "format" with another value, and the import must refuse it.
    row("wrong format", ", \"format\": \"other\"", "\"format\"");
    // Truncated JSON, built without json().
    QTest::newRow("not JSON") << (QStringList{imp, in} + toOut) << QByteArray("{\"settings\": ")
                              << 1 << QStringLiteral("not valid JSON");
    // Rows for a missing -o, an unknown verb, an unknown language or an unknown format expect exit
    // code 2; the rows about file content expect 1.
    QTest::newRow("import without -o")
        << QStringList{imp, in} << json("") << 2 << QStringLiteral("-o <file> is required");
    // The input is empty, so in.json is never written, and none.json does not exist.
    QTest::newRow("import of a missing file")
        << (QStringList{imp, QStringLiteral("@none.json")} + toOut) << QByteArray() << 1
        << QStringLiteral("none.json");
    QTest::newRow("unknown verb") << QStringList{QStringLiteral("frobnicate")} << QByteArray() << 2
                                  << QStringLiteral("unknown verb 'frobnicate'");
    QTest::newRow("unknown language")
        << (QStringList{QStringLiteral("--language"), QStringLiteral("klingon"), imp, in} + toOut)
        << json("") << 2 << QStringLiteral("unknown language 'klingon'");
    QTest::newRow("unknown format")
        << QStringList{QStringLiteral("export"),   in,
                       QStringLiteral("--format"), QStringLiteral("xml"),
                       QStringLiteral("-o"),       QStringLiteral("@out.q42")}
        << QByteArray() << 2 << QStringLiteral("unknown format 'xml'");
    // show reads in.json, which holds JSON instead of the radio file's header line.
    QTest::newRow("show of a file with another header")
        << QStringList{QStringLiteral("show"), in} << json("") << 1
        << QStringLiteral("not an RQ-7200S configuration file");
    QTest::newRow("export of a missing file")
        << QStringList{QStringLiteral("export"), QStringLiteral("@none.q42"), QStringLiteral("-o"),
                       QStringLiteral("@out.q42")}
        << QByteArray() << 1 << QStringLiteral("none.q42");
}

void TestCli::errorsWriteNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Rows with empty input leave in.json absent; that is how the missing-file rows get their
    // error.
    if (!input.isEmpty())
        writeFile(dir.filePath(QStringLiteral("in.json")), input);
    const Run r = cli(dir, arguments);
    QCOMPARE(r.exitCode, exitCode);
    // Only a substring is checked, so the message may carry a path prefix or other text.
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.q42"))));
    QStringList files = input.isEmpty() ? QStringList() : QStringList{QStringLiteral("in.json")};
    // The folder must hold exactly in.json or nothing; QDir::Hidden also catches a dot-named
    // temporary file left beside the output.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);

    // An output file that is already there stays as it was.
    const QString old = saveSample(dir);
    // saveSample wrote english.q42, and renaming it to out.q42 makes the second run meet an output
    // file that already exists.
    QVERIFY(QFile::rename(old, dir.filePath(QStringLiteral("out.q42"))));
    const QByteArray before = readAll(dir.filePath(QStringLiteral("out.q42")));
    QCOMPARE(cli(dir, arguments).exitCode, exitCode);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out.q42"))), before);
    files += QStringLiteral("out.q42");
    files.sort();
    // The sample file was renamed away, so the folder holds only the input and out.q42, sorted to
    // match entryList's name order.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
}

void TestCli::errorsInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // the bytes of @in
    QTest::addColumn<Expected>("expected");
    using namespace textid;
    QTest::addColumn<int>("exitCode");
    ConfigDocument doc;
    sample::applyLanguage(doc, QStringLiteral("english"));
    sample::fill(doc);
    QByteArray full;
    // The bytes come from the library, so the cut copy has a real header and real early settings.
    QVERIFY(configurationToBytes(doc, &full).ok());
    // Cut short after line 12, inside the settings.
    const QByteArray malformed = full.split('\n').mid(0, 12).join('\n') + '\n';
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray input;
        Expected expected;
        // Rows that set nothing expect exit code 1; only the diff row gives 2.
        int exitCode = 1;
    } cases[] = {
        {"a setting line that is no number",
         {QStringLiteral("show"), QStringLiteral("@in")},
         malformed,
         [](const LanguageTable& t, const QTemporaryDir& dir) {
             const QString why =
                 t.text(kSettingLineProblem)
                     .arg(13)
                     .arg(QStringLiteral("Squelch"), t.text(kNotValidInteger).arg(QString()));
             return t.text(kFileProblem).arg(dir.filePath(QStringLiteral("in")), why);
         }},
        {"another header",
         {QStringLiteral("export"), QStringLiteral("@in"), QStringLiteral("-o"),
          QStringLiteral("@out")},
         QByteArray("not a radio file\r\n"),
         [](const LanguageTable& t, const QTemporaryDir& dir) {
             // A one-line file whose header is not the radio's is refused before any output is
             // written.
             return t.text(kFileProblem)
                 .arg(dir.filePath(QStringLiteral("in")), t.text(kNotRqConfiguration));
         }},
        {"diff of a malformed file",
         {QStringLiteral("diff"), QStringLiteral("@in"), QStringLiteral("@none")},
         malformed,
         [](const LanguageTable& t, const QTemporaryDir& dir) {
             // The first file fails first.
             const QString why =
                 t.text(kSettingLineProblem)
                     .arg(13)
                     .arg(QStringLiteral("Squelch"), t.text(kNotValidInteger).arg(QString()));
             // The first file fails before the second, missing one is ever opened, so the message
             // names only "in".
             return t.text(kFileProblem).arg(dir.filePath(QStringLiteral("in")), why);
         },
         2},
        {"an input that cannot be opened",
         {QStringLiteral("import"), QStringLiteral("@none"), QStringLiteral("-o"),
          QStringLiteral("@out")},
         QByteArray(),
         [](const LanguageTable& t, const QTemporaryDir& dir) {
             const QString path = dir.filePath(QStringLiteral("none"));
             // The expected reason is whatever QFile reports when it opens the same missing path,
             // so the text matches the platform's own wording.
             QFile probe(path);
             probe.open(QIODevice::ReadOnly);
             // The path in this message uses native separators, while the other messages use
             // dir.filePath as it is.
             return t.text(kCannotOpenFile)
                 .arg(QDir::toNativeSeparators(path), probe.errorString());
         }},
        {"a simulated radio's image of the wrong size",
         {QStringLiteral("simulate"), QStringLiteral("--image"), QStringLiteral("@in")},
         QByteArray(100, '\xFF'),
         [](const LanguageTable& t, const QTemporaryDir& dir) {
             // The refused image is 100 bytes, and the message carries the size the tool expects.
             return t.text(kFileProblem)
                 .arg(dir.filePath(QStringLiteral("in")), t.text(kNotMemoryImage).arg(65536));
         }},
    };
    // Every case runs in all three languages, and each row is named "language, case".
    for (const QString& language :
         {QStringLiteral("english"), QStringLiteral("chinese"), QStringLiteral("taiwan")}) {
        for (const auto& c : cases)
            QTest::addRow("%s, %s", qPrintable(language), c.name)
                << language << c.arguments << c.input << c.expected << c.exitCode;
    }
}

void TestCli::errorsInTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(Expected, expected);
    QFETCH(int, exitCode);
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    QTemporaryDir dir;
    if (!input.isEmpty())
        writeFile(dir.filePath(QStringLiteral("in")), input);
    const QString said =
        QStringLiteral("rq7200s-cli: ") + expected(*table, dir) + QLatin1Char('\n');

    // --language before the verb and after it; English without it.
    const QStringList choice{QStringLiteral("--language"), language};
    Run r = cli(dir, choice + arguments);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.err, said);
    // arguments + choice puts --language last, after the verb's own arguments.
    r = cli(dir, arguments + choice);
    QCOMPARE(r.err, said);
    // English is also what the tool uses when --language is absent.
    if (language == QLatin1String("english")) {
        r = cli(dir, arguments);
        QCOMPARE(r.err, said);
    }
    // No case may leave an output file, even one whose -o was given.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out"))));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"

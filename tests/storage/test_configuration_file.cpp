/*
 * Tests saving and loading the radio's configuration file through ConfigDocument. A filled sample
 * document is written with configurationToBytes or SaveConfiguration, decoded from GBK into CR LF
 * lines, edited as a string list, joined back and read with configurationFromBytes or
 * LoadConfiguration. The helpers in the anonymous namespace convert between bytes and line lists
 * and fold a ConfigurationLoad into one of three outcomes for the data tables. The cases pin the
 * fixed line layout and check that a round trip gives identical bytes. They also check how far a
 * failing load gets, how band values and channel lines are taken, that a refused save leaves the
 * old file alone, and that every message is worded in the document's language.
 */
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/Gbk.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace rq;

namespace {

// Splits decoded GBK text on CR LF. Bytes that do not decode become an empty string, which splits
// into one empty element, so the removal below leaves an empty list rather than failing.
QStringList fileLines(const QByteArray& bytes) {
    QStringList lines = decodeGbk(bytes).value_or(QString()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final CR LF
    return lines;
}

// Inverse of fileLines: every line, the last included, ends with CR LF, so fileLines(joinLines(l))
// gives l back. value() assumes every edited line still encodes in GBK.
QByteArray joinLines(const QStringList& lines) {
    return encodeGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value();
}

// The English sample as the saver writes it, the common starting point that most cases edit line
// by line; the save's result is not checked here.
QByteArray savedSample() {
    ConfigDocument doc;
    sample::applyLanguage(doc, QStringLiteral("english"));
    sample::fill(doc);
    QByteArray bytes;
    configurationToBytes(doc, &bytes);
    return bytes;
}

using LineEdit = std::function<void(QStringList&)>;

// The three tables that every per-language data row and check loops over.
QStringList languages() {
    return {QStringLiteral("english"), QStringLiteral("chinese"), QStringLiteral("taiwan")};
}

// A table that fails to load comes back empty, which callers detect through size() or contains()
// instead of a failed optional.
LanguageTable languageTable(const QString& name) {
    return LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), name).value_or(LanguageTable());
}

// How a load ended, as one value for the test tables.
enum class Load { Ok, WrongHeader, Failed };
// wrongHeader is tested first, so a load with a wrong header always counts as WrongHeader,
// whatever ok() reports for it.
Load outcome(const ConfigurationLoad& load) {
    if (load.wrongHeader)
        return Load::WrongHeader;
    return load.ok() ? Load::Ok : Load::Failed;
}

} // namespace

// QFETCH and the data columns need the metatype, so line edits can travel as a column type.
Q_DECLARE_METATYPE(LineEdit)
// What the user should read, made from the language's table.
using Expected = std::function<QString(const LanguageTable&)>;
// Same for the builders of expected wording used in messagesAreWordedInTheCurrentLanguage.
Q_DECLARE_METATYPE(Expected)

class TestConfigurationFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsEverySettingAndCell();
    void writesTheFixedLayout();
    // Each _data slot fills the table that QTest then runs its same-named slot over, once per row.
    void failedLoadKeepsWhatWasTaken_data();
    void failedLoadKeepsWhatWasTaken();
    void emptyBandValueAddsOneEmptyItem();
    void rowWithoutReceiveFrequencyLoadsEmptyAndKeepsExtras();
    void channelLinesMapByOrder();
    void fileSavedInOneLanguageLoadsInAnother();
    void saveRefusesTextsTheFileCannotHold_data();
    void saveRefusesTextsTheFileCannotHold();
    void fileSystemErrorsComeBackAsMessages();
    void messagesAreWordedInTheCurrentLanguage_data();
    void messagesAreWordedInTheCurrentLanguage();
    void everyLanguageHasTheFileAndConversionTexts();
};

// Saves the sample to a real file, loads it into a fresh English document and expects no
// difference, a changed caption and at least one settings signal.
void TestConfigurationFile::roundTripKeepsEverySettingAndCell() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.q42"));
    ConfigDocument saved;
    QVERIFY(sample::applyLanguage(saved, QStringLiteral("english")));
    sample::fill(saved);
    QVERIFY(SaveConfiguration(saved, path).ok());

    ConfigDocument loaded;
    QVERIFY(sample::applyLanguage(loaded, QStringLiteral("english")));
    // The spy must exist before the load so it counts the signals the load emits.
    QSignalSpy anyChange(&loaded.settings(), &RadioSettings::changed);
    const ConfigurationLoad r = LoadConfiguration(loaded, path);
    QCOMPARE(outcome(r), Load::Ok);
    QVERIFY(r.captionChanged);
    QCOMPARE(sample::differences(saved, loaded), QStringList());
    // The band text the fresh document did not list was appended and selected.
    QCOMPARE(loaded.settings().items(Setting::BandRx1), QStringList{QStringLiteral("350-390MHz")});
    // The file carries "Group -1", and the load keeps -1 rather than selecting some item of the
    // list.
    QCOMPARE(loaded.settings().index(Setting::Group), -1);
    QVERIFY(anyChange.count() > 0);

    // Saving the loaded document again gives the same bytes.
    QByteArray again;
    // A second save of the loaded document must match the file byte for byte, so the load lost
    // nothing that the save writes.
    QVERIFY(configurationToBytes(loaded, &again).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(again, file.readAll());
}

// Layout: header at index 0, two blanks, setting lines at 3 to 65, two blanks at 66 and 67, then
// channel k at 67 + k for k = 1..199, which gives 67 + 199 + 1 = 267 lines.
void TestConfigurationFile::writesTheFixedLayout() {
    const QByteArray bytes = savedSample();
    // No LF follows another LF, and every LF is counted inside a CR LF pair, so each line ends in
    // CR LF only.
    QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
    QVERIFY(bytes.contains(encodeGbk(QStringLiteral("中文AB")).value()));
    QVERIFY(bytes.contains("\x81\x7C\xB0\x7C | "));
    const QStringList lines = fileLines(bytes);
    QCOMPARE(lines.size(), 267);
    QCOMPARE(lines.at(0), QStringLiteral("RQ-7200S MEMORY CHANNEL"));
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QStringLiteral("BAND_Rx 136-174MHz"));
    QCOMPARE(lines.at(7), QStringLiteral("APO 13 13H"));
    QCOMPARE(lines.at(13), QStringLiteral("TOT 4 4min"));
    QCOMPARE(lines.at(15), QStringLiteral("Exp Freq. 1"));
    QCOMPARE(lines.at(24), QStringLiteral("OPEN MSG NAM 中文AB"));
    QCOMPARE(lines.at(27), QStringLiteral("VoxRX 0"));
    QCOMPARE(lines.at(28), QString());
    QCOMPARE(lines.at(29), QStringLiteral("Digit Time 110"));
    QCOMPARE(lines.at(49), QStringLiteral("Call9 "));
    QCOMPARE(lines.at(50), QStringLiteral("Group -1 "));
    QCOMPARE(lines.at(65), QStringLiteral("mima enabl 1"));
    QCOMPARE(lines.at(66), QString());
    QCOMPARE(lines.at(67), QString());
    // Each channel line has a zero-padded three-digit number and 18 separators, the label plus 18
    // cells, and ends in a blank because the last separator leaves one even when the cell is
    // empty.
    for (int row = 1; row <= 199; ++row) {
        const QString line = lines.at(67 + row);
        QVERIFY2(line.startsWith(QStringLiteral("CH%1 | ").arg(row, 3, 10, QLatin1Char('0'))),
                 qPrintable(line));
        QCOMPARE(line.count(QStringLiteral(" | ")), 18);
        QVERIFY(line.endsWith(QLatin1Char(' ')));
    }
    // "CH001 | " is eight characters, so mid(8, 9) is the first cell, the nine-character receive
    // frequency of channel 1.
    QCOMPARE(lines.at(68).mid(8, 9), QStringLiteral("401.00125"));

    // A document that was never filled still writes every channel line: row 5 at index 72 is its
    // label and 18 empty cells.
    ConfigDocument empty;
    QByteArray emptyBytes;
    QVERIFY(configurationToBytes(empty, &emptyBytes).ok());
    QCOMPARE(fileLines(emptyBytes).at(72),
             QStringLiteral("CH005") + QStringLiteral(" | ").repeated(18));
}

// Each row edits the saved lines so that the load stops at a known line; lastTaken is the last
// setting whose line the load read before it stopped.
void TestConfigurationFile::failedLoadKeepsWhatWasTaken_data() {
    QTest::addColumn<LineEdit>("edit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("captionChanged");
    // The last setting that the load still took (Setting::Count for none).
    QTest::addColumn<int>("lastTaken");

    // The header must match exactly: a trailing blank or a case change both count as a wrong
    // header, with no message text and before any setting or the caption is taken.
    QTest::newRow("header with a trailing blank")
        << LineEdit([](QStringList& l) { l[0] += QLatin1Char(' '); }) << int(Load::WrongHeader)
        << QString() << false << int(Setting::Count);
    QTest::newRow("header in lower case")
        << LineEdit([](QStringList& l) { l[0] = l[0].toLower(); }) << int(Load::WrongHeader)
        << QString() << false << int(Setting::Count);
    QTest::newRow("cut short inside the settings")
        << LineEdit([](QStringList& l) { l = l.mid(0, 12); }) << int(Load::Failed)
        << QStringLiteral("line 13, \"Squelch\": '' is not a valid integer value") << true
        << int(Setting::MrDisplay);
    QTest::newRow("cut short before the bands end")
        << LineEdit([](QStringList& l) { l = l.mid(0, 5); }) << int(Load::Failed)
        << QStringLiteral("line 8, \"APO\": '' is not a valid integer value") << true
        << int(Setting::BandTx1);
    QTest::newRow("list index not a number")
        << LineEdit([](QStringList& l) { l[13] = QStringLiteral("TOT x3 3min"); })
        << int(Load::Failed)
        << QStringLiteral("line 14, \"TOT\": 'x3' is not a valid integer value") << true
        << int(Setting::Squelch);
    // "1OO" holds letters O, so it is not a floating point value.
    QTest::newRow("number line not a number")
        << LineEdit([](QStringList& l) { l[30] = QStringLiteral("Digit Space 1OO"); })
        << int(Load::Failed)
        << QStringLiteral("line 31, \"Digit Space\": '1OO' is not a valid floating point value")
        << true << int(Setting::DigitTime);
    // An empty number after the key fails the same way as text that is not a number.
    QTest::newRow("empty number") << LineEdit([](QStringList& l) {
        l[52] = QStringLiteral("Auto Reset ");
    }) << int(Load::Failed)
                                  << QStringLiteral("line 53, \"Auto Reset\": '' is not a valid "
                                                    "floating point value")
                                  << true << int(Setting::Private);
}

// Applies the row's edit to the sample's lines, loads them into a prepared document and checks the
// outcome, the worded error, the caption flag and which settings changed.
void TestConfigurationFile::failedLoadKeepsWhatWasTaken() {
    QFETCH(LineEdit, edit);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, captionChanged);
    QFETCH(int, lastTaken);

    ConfigDocument source;
    sample::applyLanguage(source, QStringLiteral("english"));
    sample::fill(source);
    QByteArray bytes;
    configurationToBytes(source, &bytes);
    QStringList lines = fileLines(bytes);
    edit(lines);

    ConfigDocument target;
    sample::applyLanguage(target, QStringLiteral("english"));
    // Row 7 is filled before the load, so any channel cell the failed load touched would show up
    // among the differences.
    target.channels().setText(7, ChannelTable::RxFreq, QStringLiteral("430.00000"));
    target.FillNewChannel(7);
    // untouched is prepared exactly as target, so every difference after the load is something the
    // load took.
    ConfigDocument untouched;
    sample::applyLanguage(untouched, QStringLiteral("english"));
    untouched.channels().setText(7, ChannelTable::RxFreq, QStringLiteral("430.00000"));
    untouched.FillNewChannel(7);

    const ConfigurationLoad r = configurationFromBytes(target, joinLines(lines));
    QCOMPARE(int(outcome(r)), status);
    // A wrong header carries a fixed id instead of a line message, so only the other rows compare
    // the worded error.
    if (!r.wrongHeader)
        QCOMPARE(target.word(r.result.error()), message);
    QCOMPARE(r.captionChanged, captionChanged);

    // Settings up to the failing line hold the file's values; later ones and every channel
    // cell are as they were.
    const QStringList changed = sample::differences(untouched, target);
    for (const QString& d : changed) {
        // Each difference starts with a setting's file key before the colon; an entry whose key is
        // no setting, or a setting after lastTaken, fails the check.
        const QString key = d.section(QLatin1Char(':'), 0, 0);
        const Setting id = settingByFileKey(key);
        QVERIFY2(id != Setting::Count && int(id) <= lastTaken, qPrintable(d));
    }
    // Rows that reach APO must hold its file index 13 and must match the source in the last
    // setting taken.
    if (lastTaken != int(Setting::Count) && lastTaken >= int(Setting::Apo)) {
        QCOMPARE(target.settings().index(Setting::Apo), 13);
        const SettingDefinition& last = definition(Setting(lastTaken));
        QCOMPARE(sample::differences(source, target).filter(last.fileKey + QLatin1Char(':')),
                 QStringList());
    }
}

// Checks how an empty band value is turned into a list item and that a band value is cut to its
// first ten bytes.
void TestConfigurationFile::emptyBandValueAddsOneEmptyItem() {
    QStringList lines = fileLines(savedSample());
    // A blank after the key and no blank at all both give an empty value.
    lines[3] = QStringLiteral("BAND_Rx ");
    lines[4] = QStringLiteral("BAND_Tx");
    ConfigDocument doc;
    // BandRx has no empty item, so one is appended and selected at index 1; BandTx already has
    // one, so the same index 1 is selected without a second empty item.
    doc.settings().setItems(Setting::BandRx, {QStringLiteral("400-470MHz")});
    doc.settings().setItems(Setting::BandTx, {QStringLiteral("400-470MHz"), QString()});
    QVERIFY(configurationFromBytes(doc, joinLines(lines)).ok());
    QCOMPARE(doc.settings().items(Setting::BandRx),
             (QStringList{QStringLiteral("400-470MHz"), QString()}));
    QCOMPARE(doc.settings().index(Setting::BandRx), 1);
    QCOMPARE(doc.settings().items(Setting::BandTx),
             (QStringList{QStringLiteral("400-470MHz"), QString()}));
    QCOMPARE(doc.settings().index(Setting::BandTx), 1);

    // Only ten bytes of a band value count.
    lines[5] = QStringLiteral("BAND_Rx1 400-470MHzXYZ");
    QVERIFY(configurationFromBytes(doc, joinLines(lines)).ok());
    QCOMPARE(doc.settings().currentText(Setting::BandRx1), QStringLiteral("400-470MHz"));
}

// A channel line whose receive frequency is empty loads as an empty row by default, or with its
// cells as written when TakeCells is passed.
void TestConfigurationFile::rowWithoutReceiveFrequencyLoadsEmptyAndKeepsExtras() {
    ConfigDocument source;
    sample::applyLanguage(source, QStringLiteral("english"));
    sample::fill(source);
    // Emptying channel 5's receive frequency still writes its other cells, as the prefix at index
    // 72 shows.
    source.channels().setText(5, ChannelTable::RxFreq, QString());
    QByteArray bytes;
    QVERIFY(configurationToBytes(source, &bytes).ok());
    QVERIFY(fileLines(bytes).at(72).startsWith(QStringLiteral("CH005 |  | OFF | 405.00625")));

    ConfigDocument target;
    sample::applyLanguage(target, QStringLiteral("english"));
    // Target row 5 holds content and an extra cell before the load; the load must blank the
    // channel cells but leave the extras as they were.
    target.channels().setText(5, ChannelTable::RxFreq, QStringLiteral("430.00000"));
    target.FillNewChannel(5);
    target.extras().setText(5, ChannelExtraTable::TxCode, QStringLiteral("77"));
    QVERIFY(configurationFromBytes(target, bytes).ok());
    for (int c = ChannelTable::RxFreq; c <= ChannelTable::Alias; ++c)
        QCOMPARE(target.channels().text(5, c), QString());
    QCOMPARE(target.extras().text(5, ChannelExtraTable::TxCode), QStringLiteral("77"));
    QCOMPARE(target.extras().text(5, ChannelExtraTable::TailElim), QStringLiteral("ON"));
    // Row 6 is read normally, so a row without a receive frequency does not shift the lines after
    // it.
    QCOMPARE(target.channels().text(6, ChannelTable::RxFreq), QStringLiteral("406.00750"));

    // A copy of the file takes such a line's cells as they stand, and gives the same bytes back.
    source.ClearChannel(9);
    source.channels().setText(9, ChannelTable::Alias, QStringLiteral("别名 "));
    source.extras().setText(9, ChannelExtraTable::VoiceMode, QStringLiteral(" "));
    QVERIFY(configurationToBytes(source, &bytes).ok());
    ConfigDocument copy;
    QVERIFY(sample::applyLanguage(copy, QStringLiteral("english")));
    copy.extras().setText(5, ChannelExtraTable::TxCode, QStringLiteral("77"));
    QVERIFY(configurationFromBytes(copy, bytes, EmptyChannelLines::TakeCells).ok());
    QCOMPARE(sample::differences(source, copy), QStringList());
    QByteArray again;
    QVERIFY(configurationToBytes(copy, &again).ok());
    QCOMPARE(again, bytes);
}

// Channel lines map to rows by their place in the file, and each line's label must name that row.
void TestConfigurationFile::channelLinesMapByOrder() {
    QStringList lines = fileLines(savedSample());
    // A short file leaves the rows after it empty, and lines after the 199th are not read.
    QStringList longer = lines;
    // A 200th channel line after the 199 is not read, so its nonsense cells cannot make the load
    // fail.
    longer += QStringLiteral("CH200 | 999.00000 | x | ");
    // Seventy lines keep only the first two channel lines, at indices 68 and 69.
    lines = lines.mid(0, 70);

    ConfigDocument doc;
    sample::applyLanguage(doc, QStringLiteral("english"));
    // Row 150 holds content so the test shows that rows past the end of a short file lose their
    // receive frequency, while its More cell keeps ">>".
    doc.channels().setText(150, ChannelTable::RxFreq, QStringLiteral("430.00000"));
    doc.FillNewChannel(150);
    QVERIFY(configurationFromBytes(doc, joinLines(lines)).ok());
    QCOMPARE(doc.channels().text(1, ChannelTable::RxFreq), QStringLiteral("401.00125"));
    QCOMPARE(doc.channels().text(2, ChannelTable::Alias), QStringLiteral("亅皘"));
    QCOMPARE(doc.channels().text(3, ChannelTable::RxFreq), QString());
    QCOMPARE(doc.channels().text(2, ChannelTable::Power), QStringLiteral("High"));
    QCOMPARE(doc.channels().text(150, ChannelTable::RxFreq), QString());
    QCOMPARE(doc.channels().text(150, ChannelTable::More), QStringLiteral(">>"));

    // A line with another channel's number is refused, not taken for the row it stands at.
    ConfigDocument other;
    sample::applyLanguage(other, QStringLiteral("english"));
    QStringList renumbered = lines;
    renumbered[68].replace(0, 5, QStringLiteral("CH150"));
    const ConfigurationLoad r = configurationFromBytes(other, joinLines(renumbered));
    QCOMPARE(other.word(r.result.error()),
             QStringLiteral("line 69: a channel line must start with \"CH001 | \", "
                            "not \"CH150 | 401.0012…\""));
    QCOMPARE(other.channels().text(1, ChannelTable::RxFreq), QString());

    ConfigDocument full;
    // A default document with no language applied still loads the longer file up to row 199.
    QVERIFY(configurationFromBytes(full, joinLines(longer)).ok());
    QCOMPARE(full.channels().text(199, ChannelTable::RxFreq), QStringLiteral("599.24875"));
}

// List settings are saved as index plus the saving language's text, and channel cells as plain
// text.
void TestConfigurationFile::fileSavedInOneLanguageLoadsInAnother() {
    ConfigDocument chinese;
    QVERIFY(sample::applyLanguage(chinese, QStringLiteral("chinese")));
    sample::fill(chinese);
    QByteArray bytes;
    QVERIFY(configurationToBytes(chinese, &bytes).ok());
    // The Chinese file keeps index 4 on the TOT line, but its unit text differs from the English
    // "4min".
    QVERIFY(fileLines(bytes).at(13).startsWith(QStringLiteral("TOT 4 4")));
    QVERIFY(fileLines(bytes).at(13) != QStringLiteral("TOT 4 4min"));

    ConfigDocument english;
    QVERIFY(sample::applyLanguage(english, QStringLiteral("english")));
    QVERIFY(configurationFromBytes(english, bytes).ok());
    // Lists follow their indexes in the current language; cells keep the words of the file.
    QCOMPARE(sample::differences(chinese, english), QStringList());
    // On load the index wins, and the current language's text for it is shown.
    QCOMPARE(english.settings().currentText(Setting::Tot), QStringLiteral("4min"));
    // Channel cells keep the file's words, so the Chinese word for Low stays in the English
    // document.
    QCOMPARE(english.channels().text(1, ChannelTable::Power), chinese.texts().TextLow);
    QVERIFY(english.channels().text(1, ChannelTable::Power) != english.texts().TextLow);
}

// A row of 0 selects the Private setting instead of a channel cell; named is the part of the
// message that must say where the refused text sits.
void TestConfigurationFile::saveRefusesTextsTheFileCannotHold_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("alias outside GBK")
        << 12 << int(ChannelTable::Alias) << QStringLiteral("A\U0001F600")
        << QStringLiteral("Channel 12");
    QTest::newRow("separator in a cell") << 3 << int(ChannelTable::RxTone) << QStringLiteral("a|b")
                                         << QStringLiteral("Channel 3, RxTone");
    QTest::newRow("line break in a cell") << 4 << int(ChannelTable::Alias) << QStringLiteral("a\nb")
                                          << QStringLiteral("Channel 4, Alias");
    QTest::newRow("setting outside GBK")
        << 0 << 0 << QStringLiteral("\u0E01") << QStringLiteral("\"Private\"");
}

// Puts a text the file cannot hold into a saved document and expects the next save to fail without
// touching the old file.
void TestConfigurationFile::saveRefusesTextsTheFileCannotHold() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.q42"));
    ConfigDocument doc;
    sample::applyLanguage(doc, QStringLiteral("english"));
    sample::fill(doc);
    // The first good save makes the file whose bytes the refused save must leave alone.
    QVERIFY(SaveConfiguration(doc, path).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    if (row > 0)
        doc.channels().setText(row, column, text);
    else
        doc.settings().setText(Setting::Private, text);
    const Result r = SaveConfiguration(doc, path);
    QVERIFY(!r.ok());
    const QString message = doc.word(r.error());
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The directory still holds only the old file, so a refused save leaves no partial or extra
    // file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.q42")});
}

// Checks that a missing file, a missing directory and bytes that fail GBK decoding each come back
// as a message, and that the header check comes first.
void TestConfigurationFile::fileSystemErrorsComeBackAsMessages() {
    QTemporaryDir dir;
    ConfigDocument doc;
    sample::applyLanguage(doc, QStringLiteral("english"));
    const ConfigurationLoad missing =
        LoadConfiguration(doc, dir.filePath(QStringLiteral("none.q42")));
    QCOMPARE(outcome(missing), Load::Failed);
    QVERIFY(!doc.word(missing.result.error()).isEmpty());
    QVERIFY(!missing.captionChanged);

    const Result unwritable =
        SaveConfiguration(doc, dir.filePath(QStringLiteral("no/such/dir/x.q42")));
    QVERIFY(!unwritable.ok());
    QVERIFY(!doc.word(unwritable.error()).isEmpty());

    // Bytes that are not GBK are reported and nothing is taken from them.
    QByteArray bytes = savedSample();
    // The replaced APO value makes the bytes fail GBK decoding, so the load reports GBK and takes
    // nothing, not even the band lines before APO.
    bytes.replace("APO 13", "APO \x81\x20");
    ConfigDocument target;
    sample::applyLanguage(target, QStringLiteral("english"));
    const ConfigurationLoad garbled = configurationFromBytes(target, bytes);
    QCOMPARE(outcome(garbled), Load::Failed);
    QVERIFY(target.word(garbled.result.error()).contains(QStringLiteral("GBK")));
    QVERIFY(!garbled.captionChanged);
    QCOMPARE(target.settings().index(Setting::BandRx), -1);

    // A file of another kind is turned away by its first line, silently, whatever its bytes.
    const ConfigurationLoad other =
        configurationFromBytes(target, QByteArray("\x89PNG\r\n\x1a\n\x81\x20", 10));
    QCOMPARE(outcome(other), Load::WrongHeader);
    QCOMPARE(other.result.error(), Message(textid::kNotRqConfiguration));
}

// Each case is repeated for each language; Expected builds the wording from the same table the
// document uses, with the arguments the library supplies.
void TestConfigurationFile::messagesAreWordedInTheCurrentLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<LineEdit>("edit");
    QTest::addColumn<Expected>("expected");
    using namespace textid;
    const struct {
        const char* name;
        LineEdit edit;
        Expected expected;
    } cases[] = {
        {"setting cut short", [](QStringList& l) { l = l.mid(0, 12); },
         [](const LanguageTable& t) {
             // Squelch's empty value fills the integer text's argument with an empty string.
             return t.text(kSettingLineProblem)
                 .arg(13)
                 .arg(QStringLiteral("Squelch"), t.text(kNotValidInteger).arg(QString()));
         }},
        {"number not a number", [](QStringList& l) { l[30] = QStringLiteral("Digit Space 1OO"); },
         [](const LanguageTable& t) {
             return t.text(kSettingLineProblem)
                 .arg(31)
                 .arg(QStringLiteral("Digit Space"),
                      t.text(kNotValidFloat).arg(QStringLiteral("1OO")));
         }},
        {"number outside its range",
         [](QStringList& l) { l[30] = QStringLiteral("Digit Space 900"); },
         [](const LanguageTable& t) {
             // 900 lies outside Digit Space's range, passed as 50 and 200.
             return t.text(kSettingLineProblem)
                 .arg(31)
                 .arg(QStringLiteral("Digit Space"),
                      t.text(kOutsideRange).arg(QStringLiteral("900")).arg(50).arg(200));
         }},
        {"channel line of another channel",
         [](QStringList& l) { l[68].replace(0, 5, QStringLiteral("CH150")); },
         [](const LanguageTable& t) {
             // The quoted line is cut to its first 16 characters, "CH150 | " plus "401.0012", then
             // an ellipsis.
             return t.text(kChannelLineStart)
                 .arg(69)
                 .arg(QStringLiteral("CH001 | "), QStringLiteral("CH150 | 401.0012…"));
         }},
        {"cell not a frequency",
         [](QStringList& l) { l[68].replace(8, 9, QStringLiteral("four")); },
         [](const LanguageTable& t) {
             return t.text(kChannelCellProblem)
                 .arg(69)
                 .arg(9)
                 .arg(QStringLiteral("RxFreq"), QStringLiteral("four"), t.text(kNotFrequencyMhz));
         }},
        {"cell too long", [](QStringList& l) { l[68].replace(8, 9, QStringLiteral("401.001250")); },
         [](const LanguageTable& t) {
             // "401.001250" has ten characters, one more than the limit of 9 given to
             // kTextTooLong.
             return t.text(kChannelCellProblem)
                 .arg(69)
                 .arg(9)
                 .arg(QStringLiteral("RxFreq"), QStringLiteral("401.001250"),
                      t.text(kTextTooLong).arg(9));
         }},
    };
    // Rows are named "language, case", so a failure shows which table did the wording.
    for (const QString& language : languages()) {
        for (const auto& c : cases)
            QTest::addRow("%s, %s", qPrintable(language), c.name)
                << language << c.edit << c.expected;
    }
}

// The library hands out ids and arguments; the document words them in its language.
void TestConfigurationFile::messagesAreWordedInTheCurrentLanguage() {
    QFETCH(QString, language);
    QFETCH(LineEdit, edit);
    QFETCH(Expected, expected);
    const LanguageTable table = languageTable(language);
    QVERIFY(table.size() > 0);
    QStringList lines = fileLines(savedSample());
    edit(lines);
    ConfigDocument doc;
    QVERIFY(sample::applyLanguage(doc, language));
    const ConfigurationLoad r = configurationFromBytes(doc, joinLines(lines));
    QVERIFY(!r.ok() && !r.wrongHeader);
    const QString words = doc.word(r.result.error());
    QCOMPARE(words, expected(table));
    // Other languages must differ from English, so a table that silently falls back to English is
    // caught.
    if (language != QLatin1String("english"))
        QVERIFY2(words != expected(languageTable(QStringLiteral("english"))), qPrintable(words));

    // A refused save and a file that cannot be opened, in the same language.
    doc.settings().setText(Setting::Private, QStringLiteral("\u0E01"));
    QByteArray bytes;
    // The Private setting now holds a character GBK cannot hold, so the save fails with
    // kSettingNotGbk naming the setting.
    const Result save = configurationToBytes(doc, &bytes);
    QCOMPARE(doc.word(save.error()),
             table.text(textid::kSettingNotGbk).arg(QStringLiteral("Private")));
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.q42"));
    // Opening the same missing path gives the system's error string, which the load's message must
    // quote beside the native path.
    QFile probe(missing);
    QVERIFY(!probe.open(QIODevice::ReadOnly));
    const ConfigurationLoad unread = LoadConfiguration(doc, missing);
    QCOMPARE(doc.word(unread.result.error()),
             table.text(textid::kCannotOpenFile)
                 .arg(QDir::toNativeSeparators(missing), probe.errorString()));
}

// Each id in both ranges must exist in a language exactly where it exists in English; present > 0
// rules out every table failing to load, where every contains() would agree.
void TestConfigurationFile::everyLanguageHasTheFileAndConversionTexts() {
    const LanguageTable english = languageTable(QStringLiteral("english"));
    QVector<int> ids;
    for (int id = 503; id <= 539; ++id)
        ids += id;
    for (int id = 700; id <= 719; ++id)
        ids += id;
    int present = 0;
    for (const QString& language : languages()) {
        const LanguageTable table = languageTable(language);
        for (int id : ids) {
            QVERIFY2(table.contains(id) == english.contains(id),
                     qPrintable(QStringLiteral("%1: %2").arg(language).arg(id)));
            present += table.contains(id) ? 1 : 0;
        }
    }
    QVERIFY(present > 0);
}

QTEST_GUILESS_MAIN(TestConfigurationFile)
#include "test_configuration_file.moc"

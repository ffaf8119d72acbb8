// Malformed input for every parser and codec of the library: nothing may crash, hang or break an
// invariant. Inputs come from fixed seeds, so a failure names its seed and case and repeats.

#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "document/ValueCodecs.h"
#include "radio/Frames.h"
#include "radio/MemoryMap.h"
#include "radio/SettingsBlocks.h"
#include "storage/AppSettings.h"
#include "storage/ConfigurationFile.h"
#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"
#include "storage/CsvReader.h"
#include "storage/DocumentJson.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cctype>
#include <cmath>
#include <memory>
#include <random>

using namespace rq;

namespace {

// Cases per seed; a few thousand in all keep a sanitizer build well under a minute.
constexpr int kConfigurationCases = 30;
constexpr int kJsonCases = 50;
constexpr int kCsvCases = 40;
// kCodecCases serves valueCodecs, frequencyNormaliser, radioBlocks and replyTests alike.
constexpr int kCodecCases = 600;
constexpr int kIniCases = 25;
constexpr int kLanguageCases = 40;

// Copies each literal up to its terminating NUL; a literal with a NUL inside would be cut short,
// so tokens() adds the NUL byte separately.
QVector<QByteArray> byteTexts(std::initializer_list<const char*> texts) {
    QVector<QByteArray> out;
    for (const char* t : texts)
        out += QByteArray(t);
    return out;
}

// Texts that parsers stumble on, inserted whole.
const QVector<QByteArray>& numberTokens() {
    // Built once, on the first call, and shared by every later call. The tokens are values at and
    // past the int and double limits, signs and dots without digits, and the empty text.
    static const QVector<QByteArray> tokens =
        byteTexts({"99999999999999999999999", "-", "nan", "1e999", "-1e999", "2147483648",
                   "-2147483649", "1e308", "inf", "+", ".", "-0", "0x1F", "4e9", ""});
    return tokens;
}

// All tokens: separators and brackets of the text formats, line endings, byte sequences that are
// not valid UTF-8 on their own, a lone NUL and the number tokens.
const QVector<QByteArray>& tokens() {
    static const QVector<QByteArray> all =
        byteTexts({"|",        "\r", "\x80", "\xFF", "\r\n", "\n", "\"",   ",",
                   "{",        "}",  "[",    "]",    ":",    "\\", "\xC3", "\xEF\xBB\xBF",
                   "\xA1\xA1", "\t", " | ",  "\"\""}) +
        QVector<QByteArray>{QByteArray(1, '\0')} + numberTokens();
    return all;
}

// Deterministic source for every fuzz case: each choice draws from one mt19937, so a seed fixes
// the whole sequence of inputs of a slot.
class Fuzz {
public:
    explicit Fuzz(quint32 seed) : m_rng(seed) {}

    // 0..n-1; a plain modulo gives the same sequence with every standard library.
    int below(qsizetype n) {
        // For n of 0 or less it returns 0 without drawing, so an empty range does not advance the
        // generator.
        return n > 0 ? static_cast<int>(m_rng() % static_cast<quint32>(n)) : 0;
    }
    // True with a chance of about p in 100: never for p of 0, always for p of 100.
    bool percent(int p) { return below(100) < p; }
    // v must not be empty, or at(0) is out of range.
    template <typename T> const T& pick(const QVector<T>& v) { return v.at(below(v.size())); }

    QByteArray bytes(int maxLength) {
        // The length is 0..maxLength inclusive; Qt::Uninitialized skips zero-filling because the
        // loop sets every byte.
        QByteArray out(below(maxLength + 1), Qt::Uninitialized);
        for (char& c : out)
            c = static_cast<char>(below(256));
        return out;
    }

    // A third of the results are listed special code units, a third printable ASCII 0x20..0x7E,
    // and a third any 16-bit unit, so a surrogate half can come alone.
    QChar anyChar() {
        static const QVector<char16_t> special{0,      u'\r',  u'\n',  u'|',   u'"',  u',', u' ',
                                               u'\t',  u'-',   u'.',   u'#',   u'*',  0x80, 0xFF,
                                               0xFEFF, 0xD800, 0xDC00, 0x4E2D, 0xFFFF};
        switch (below(3)) {
        case 0:
            return QChar(pick(special));
        case 1:
            return QChar(static_cast<char16_t>(0x20 + below(0x5F)));
        default:
            return QChar(static_cast<char16_t>(below(0x10000)));
        }
    }

    // 0..maxLength code units from anyChar, so a surrogate can be unpaired.
    QString text(int maxLength) {
        QString out;
        for (int n = below(maxLength + 1); n > 0; --n)
            out += anyChar();
        return out;
    }

    // Mostly hex digits of either case, now and then anything else.
    QString hexish(int maxLength, int otherPercent = 5) {
        // 22 characters, the digits and A-F in both cases, which matches below(22).
        static const char kHex[] = "0123456789ABCDEFabcdef";
        QString out;
        for (int n = below(maxLength + 1); n > 0; --n)
            out += percent(otherPercent) ? anyChar() : QChar(QLatin1Char(kHex[below(22)]));
        return out;
    }

    // A block of the radio: usually 32 upper-case hex digits, sometimes of the wrong length,
    // lower case or with other characters.
    QString block() {
        // A fifth of the blocks are hexish, up to 40 long with 10% other characters, so the exact
        // length of 32 is rare among them.
        if (percent(20))
            return hexish(40, 10);
        QString out;
        for (int i = 0; i < 32; ++i)
            out += QLatin1Char("0123456789ABCDEF"[below(16)]);
        return out;
    }

    // One to three mutations, applied in turn to a copy of the input.
    QByteArray mutate(QByteArray data) {
        for (int steps = 1 + below(3); steps > 0; --steps)
            mutateOnce(data);
        return data;
    }

private:
    // The line around a position: [start, end) with its '\n'.
    static std::pair<qsizetype, qsizetype> lineAround(const QByteArray& d, qsizetype at) {
        // start is the byte after the previous '\n', or 0; when data ends in '\n' and at equals
        // its size, the range is empty.
        const qsizetype start = at > 0 ? d.lastIndexOf('\n', at - 1) + 1 : 0;
        const qsizetype lf = d.indexOf('\n', at);
        // Without a following '\n' the line runs to the end of the data.
        return {start, lf < 0 ? d.size() : lf + 1};
    }

    void mutateOnce(QByteArray& d) {
        static const QVector<char> special{'\0', '\x80', '\xFF', '|', '\r', '\n', '"', ',', ' '};
        // at may equal the size, which suits insert and truncate; inside folds it back onto an
        // existing byte for edits in place.
        const qsizetype at = below(d.size() + 1);
        const qsizetype inside = d.isEmpty() ? 0 : at % d.size();
        switch (below(9)) {
        case 0:
            if (!d.isEmpty())
                d[inside] = static_cast<char>(d.at(inside) ^ (1 << below(8)));
            break;
        case 1:
            if (!d.isEmpty())
                d[inside] = pick(special);
            break;
        case 2:
            // Truncating at the size leaves the data as it is.
            d.truncate(at);
            break;
        case 3:
            // remove stops at the end of the data, so a count past the end drops only the tail.
            d.remove(at, below(64));
            break;
        case 4:
            d.insert(at, pick(tokens()));
            break;
        case 5: { // a number replaced
            // Finds the first run of digits at or after at; with no digit left, from equals the
            // size and the token is appended.
            qsizetype from = at;
            while (from < d.size() && !std::isdigit(static_cast<unsigned char>(d.at(from))))
                ++from;
            qsizetype to = from;
            while (to < d.size() && std::isdigit(static_cast<unsigned char>(d.at(to))))
                ++to;
            d.replace(from, to - from, pick(numberTokens()));
            break;
        }
        case 6: { // a line duplicated somewhere
            const auto [start, end] = lineAround(d, at);
            const QByteArray line = d.mid(start, end - start);
            // The copy goes to the start of a random line, which can be its own.
            d.insert(lineAround(d, below(d.size() + 1)).first, line);
            break;
        }
        case 7: { // a line removed
            const auto [start, end] = lineAround(d, at);
            d.remove(start, end - start);
            break;
        }
        // The line is cut out and put back at the start of a line chosen in the shortened data.
        default: { // a line moved
            const auto [start, end] = lineAround(d, at);
            const QByteArray line = d.mid(start, end - start);
            d.remove(start, end - start);
            d.insert(lineAround(d, below(d.size() + 1)).first, line);
            break;
        }
        }
    }

    std::mt19937 m_rng;
};

// Declared ahead of its definition so that englishWords can call it.
const LanguageTable& english();

QString englishWords(const Message& message) {
    return wordMessage(message, [](int id) { return english().text(id); });
}

const LanguageTable& english() {
    // Loaded on first use and kept for the run; a missing table aborts the run, since the
    // documents and messages below need it.
    static const LanguageTable table = [] {
        const auto t =
            LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("english"));
        if (!t)
            qFatal("english language table missing");
        return *t;
    }();
    return table;
}

// Each call builds a fresh English document filled with the sample values; the slots start from it
// and build a new one after any case that changed it.
std::unique_ptr<ConfigDocument> sampleDocument() {
    auto doc = std::make_unique<ConfigDocument>();
    doc->applyLanguage(english());
    sample::fill(*doc);
    return doc;
}

// Every value of the document, enabled states and list items included.
QStringList snapshot(const ConfigDocument& doc) {
    QStringList out;
    const RadioSettings& s = doc.settings();
    for (const SettingDefinition& d : settingDefinitions()) {
        // One line per setting: file key, list index, on state, number to 17 significant digits
        // (enough to tell any two doubles apart), enabled state, text and the list items joined by
        // '/'.
        out += QStringLiteral("%1: %2 %3 %4 %5 %6 [%7]")
                   .arg(d.fileKey)
                   .arg(s.index(d.id))
                   .arg(int(s.isOn(d.id)))
                   .arg(s.number(d.id), 0, 'g', 17)
                   .arg(int(s.isEnabled(d.id)))
                   .arg(s.text(d.id), s.items(d.id).join(QLatin1Char('/')));
    }
    // Then one line per row of the channel table and then of the extra table, with cells joined by
    // '|'.
    for (const TextTable* table : {static_cast<const TextTable*>(&doc.channels()),
                                   static_cast<const TextTable*>(&doc.extras())}) {
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c)
                row += table->text(r, c);
            out += row.join(QLatin1Char('|'));
        }
    }
    return out;
}

QString firstDifference(const QStringList& before, const QStringList& after) {
    // Names the first pair of lines that differ; equal lists give an empty string, and a change in
    // length alone gives "size changed".
    for (qsizetype i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before.at(i) != after.at(i))
            return QStringLiteral("'%1' became '%2'").arg(before.at(i), after.at(i));
    }
    return before.size() == after.size() ? QString() : QStringLiteral("size changed");
}

// The channel part of a snapshot: the rows of both tables.
QStringList channelRows(const QStringList& snap) {
    // Relies on snapshot putting exactly one line per setting before the table rows.
    return snap.mid(settingDefinitions().size());
}

// What must hold after any input: the fixed table shapes and list choices within their lists.
QString structureProblem(const ConfigDocument& doc) {
    // The row and column counts must stay fixed whatever the input was.
    if (doc.channels().rowCount() != kChannelRows ||
        doc.channels().columnCount() != ChannelTable::ColumnCount)
        return QStringLiteral("channel table reshaped");
    if (doc.extras().rowCount() != kChannelRows ||
        doc.extras().columnCount() != ChannelExtraTable::ColumnCount)
        return QStringLiteral("extra table reshaped");
    for (const SettingDefinition& d : settingDefinitions()) {
        const int i = doc.settings().index(d.id);
        // An index of -1 passes; any other index must be a position in the setting's items.
        if (i < -1 || i >= doc.settings().items(d.id).size())
            return QStringLiteral("%1 selects %2 of %3 items")
                .arg(d.fileKey)
                .arg(i)
                .arg(doc.settings().items(d.id).size());
    }
    return QString();
}

// Empty text passes; lower-case a-f does not.
bool isUpperHex(const QString& text) {
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

QString worded(const Message& m) {
    return wordMessage(m, [](int id) { return english().text(id); });
}

// What loads exports and imports back: the JSON form read into a new document saves to the very
// bytes the loaded document saves to.
QString exportImportProblem(const ConfigDocument& doc, const QByteArray& saved) {
    // Writes doc as JSON, reads it into a fresh English document, saves that to .q42 bytes and
    // compares them with saved, which the caller got by saving doc.
    QByteArray json;
    if (!writeDocumentJson(doc, &json).result.ok())
        return QStringLiteral("JSON export failed");
    ConfigDocument back;
    back.applyLanguage(english());
    const InterchangeResult imported = readDocumentJson(back, json);
    // Any refused part counts as a failure too; the first note, if there is one, is added to the
    // message.
    if (!imported.result.ok() || imported.refused > 0)
        return QStringLiteral("the export does not import: ") + worded(imported.result.error()) +
               (imported.result.notes().empty() ? QString()
                                                : worded(imported.result.notes().front()));
    QByteArray again;
    if (!configurationToBytes(back, &again).ok())
        return QStringLiteral("the import does not save");
    if (again != saved) {
        // On a mismatch, the message shows the first differing line (counted from 1), both sides
        // cut to 80 bytes and percent-encoded so that control bytes stay readable.
        const QList<QByteArray> a = saved.split('\n');
        const QList<QByteArray> b = again.split('\n');
        for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i))
                return QStringLiteral("export -> import differs at line %1: %2 / %3")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(a.value(i).left(80).toPercentEncoding()),
                         QString::fromLatin1(b.value(i).left(80).toPercentEncoding()));
        }
    }
    return QString();
}

// Whatever a load took can be saved, or the save says why not. A saved file loads again, and
// from there saving and loading settle: the first reload may still empty a row whose line had
// no receive frequency at its place, later ones change nothing. The other forms can be written.
QString afterLoadProblem(ConfigDocument& doc, const ConfigurationLoad& load,
                         EmptyChannelLines empty) {
    QByteArray saved;
    const Result save = configurationToBytes(doc, &saved);
    // A refused save passes as long as the document can word its message; an empty wording counts
    // as a silent failure.
    if (!save.ok())
        return doc.word(save.error()).isEmpty() ? QStringLiteral("silent save failure") : QString();
    // The round trips are checked only after a load that succeeded.
    if (load.ok()) {
        QByteArray second;
        QByteArray third;
        // First reload: saved goes back into doc and is saved again as second. This step may still
        // change the document, so the snapshot is taken only after it.
        if (!configurationFromBytes(doc, saved, empty).ok() ||
            !configurationToBytes(doc, &second).ok())
            return QStringLiteral("a saved file does not load and save");
        const QStringList once = snapshot(doc);
        // The second reload must reproduce second byte for byte and leave every snapshot line as
        // it was.
        if (!configurationFromBytes(doc, second, empty).ok() ||
            !configurationToBytes(doc, &third).ok())
            return QStringLiteral("a twice saved file does not load and save");
        if (third != second)
            return QStringLiteral("saving and loading do not settle");
        const QString changed = firstDifference(once, snapshot(doc));
        if (!changed.isEmpty())
            return QStringLiteral("reload changed ") + changed;
    }
    QByteArray json;
    if (!writeDocumentJson(doc, &json).result.ok())
        return QStringLiteral("JSON export failed");
    // The CSV export's result is not checked; the call only has to complete.
    CsvChannelExport::exportChannels(doc);
    if (load.ok())
        return exportImportProblem(doc, saved);
    return QString();
}

// Loads a .q42 file into the document. A wrong header changes nothing; a failure leaves the
// channel rows as they were.
QString configurationProblem(ConfigDocument& doc, const QByteArray& input, EmptyChannelLines empty,
                             bool* changed) {
    // Snapshots taken around the load tell the caller whether doc changed, so a fresh sample can
    // be built before the next case.
    const QStringList before = snapshot(doc);
    const ConfigurationLoad r = configurationFromBytes(doc, input, empty);
    const QStringList after = snapshot(doc);
    *changed = before != after;
    // Table shape and list ranges are checked first, so a broken structure is reported before
    // anything else.
    if (const QString problem = structureProblem(doc); !problem.isEmpty())
        return problem;
    const QString message = r.ok() ? QString() : doc.word(r.result.error());
    // A wrong header must report only kNotRqConfiguration, leave the caption alone and, through
    // firstDifference, leave the whole document unchanged.
    if (r.wrongHeader) {
        if (r.result.error() != Message(textid::kNotRqConfiguration) || r.captionChanged)
            return QStringLiteral("wrong header with another message or a caption");
        return firstDifference(before, after);
    }
    // A failed load must word its error and leave the channel rows as they were; the settings are
    // not compared.
    if (!r.ok()) {
        if (message.isEmpty())
            return QStringLiteral("failure without message");
        if (channelRows(before) != channelRows(after))
            return message + QStringLiteral(": ") +
                   firstDifference(channelRows(before), channelRows(after));
    } else if (!r.captionChanged) {
        return QStringLiteral("loaded without reaching the bands");
    }
    // Failed loads also go on to the save and export checks, which then skip the round trips.
    return afterLoadProblem(doc, r, empty);
}

// Reads JSON into the document: a refusal changes nothing, and what is taken the file can store.
QString jsonProblem(ConfigDocument& doc, const QByteArray& input, bool* changed) {
    const QStringList before = snapshot(doc);
    const InterchangeResult r = readDocumentJson(doc, input);
    const QStringList after = snapshot(doc);
    *changed = before != after;
    if (const QString problem = structureProblem(doc); !problem.isEmpty())
        return problem;
    if (!r.result.ok()) {
        if (r.result.error().isNull())
            return QStringLiteral("failure without message");
        // A refusal that changed anything is reported with the first changed line; a refusal that
        // changed nothing passes.
        return *changed ? worded(r.result.error()) + QStringLiteral(": ") +
                              firstDifference(before, after)
                        : QString();
    }
    // An accepted read must leave a document that the .q42 save takes.
    QByteArray saved;
    const Result save = configurationToBytes(doc, &saved);
    return save.ok() ? QString() : doc.word(save.error());
}

// Imports CSV into the document: a refusal changes nothing, and imported channels pass the
// entry rules, so the file can store them.
QString csvProblem(ConfigDocument& doc, const QByteArray& input, bool* changed) {
    // Reads the bytes with CsvReader first, so that the import can be held to the reader's
    // verdict.
    const CsvReadResult read = CsvReader::read(input);
    if (read.result.ok()) {
        // Record line numbers start at 1 or more and never decrease.
        int line = 1;
        for (const CsvRecord& record : read.records) {
            if (record.line < line)
                return QStringLiteral("record lines out of order");
            line = record.line;
        }
    } else if (!read.records.isEmpty() || read.result.error().id != textid::kCsvAtLine) {
        return QStringLiteral("reader failure: ") + worded(read.result.error());
    }

    const QStringList before = snapshot(doc);
    const CsvImportResult r = CsvChannelImport::importChannels(input, doc);
    const QStringList after = snapshot(doc);
    *changed = before != after;
    if (const QString problem = structureProblem(doc); !problem.isEmpty())
        return problem;
    // When the reader fails, the import must fail with exactly the same error.
    if (!read.result.ok() && (r.result.ok() || r.result.error() != read.result.error()))
        return QStringLiteral("reader error hidden: ") + worded(read.result.error());
    if (!r.result.ok()) {
        // An import failure must be a kCsvAtLine error with no notes and a channel count of zero,
        // and must leave the document unchanged.
        if (r.result.error().id != textid::kCsvAtLine || !r.result.notes().empty() || r.channels)
            return QStringLiteral("import failure: ") + worded(r.result.error());
        return *changed ? worded(r.result.error()) + QStringLiteral(": ") +
                              firstDifference(before, after)
                        : QString();
    }
    // The imported count must lie in 0..kChannelCount, and a count of 0 must not come with a
    // change.
    if (r.channels < 0 || r.channels > kChannelCount || (r.channels == 0 && *changed))
        return QStringLiteral("%1 channels imported").arg(r.channels);
    // Every note points at its line, unless it is one that stands for repeated notes.
    static const QList<int> folds{textid::kCsvNotKeptLines, textid::kCsvTransmitOffLines,
                                  textid::kCsvPowerLines,   textid::kCsvStepLines,
                                  textid::kCsvModeLines,    textid::kCsvPriorityScanLines};
    for (const Message& note : r.result.notes()) {
        // A refusal carries the message that names the line as its first part, so that part is
        // what gets checked.
        const Message& placed = note.id == textid::kReportRefused ? note.parts.front() : note;
        if (placed.id != textid::kReportLineChannel && !folds.contains(placed.id))
            return worded(note);
    }
    QByteArray saved;
    const Result save = configurationToBytes(doc, &saved);
    return save.ok() ? QString() : doc.word(save.error());
}

// Loads myini.ini from a folder of its own (QSettings caches files by path): every value ends
// within its range.
QString iniProblem(const QTemporaryDir& dir, const QString& folder, const QByteArray& input) {
    // folder must differ per case; the callers pass caseN or ini.
    if (!QDir(dir.path()).mkpath(folder))
        return QStringLiteral("cannot make ") + folder;
    const QString path = dir.filePath(folder + QStringLiteral("/myini.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        return QStringLiteral("cannot write ") + path;
    file.close();

    RadioSettings settings;
    AppSettings app;
    // Every input, however broken, must load; a failure is reported by its message id.
    const Result loaded = app.load(path, settings);
    if (!loaded.ok())
        return QStringLiteral("message %1").arg(loaded.error().id);
    if (app.port() < 1 || app.port() > AppSettings::kPortCount)
        return QStringLiteral("port %1").arg(app.port());
    if (app.linkMode() != LinkMode::SingleWire && app.linkMode() != LinkMode::TwoWire)
        return QStringLiteral("link mode %1").arg(storedLinkMode(app.linkMode()));
    if (app.skin() < 1 || app.skin() > AppSettings::kSkinCount)
        return QStringLiteral("skin %1").arg(app.skin());
    // Port 0 and the port one past kPortCount lie outside 1..kPortCount and must have no device.
    for (int port : {0, AppSettings::kPortCount + 1}) {
        if (!app.deviceOverride(port).isEmpty())
            return QStringLiteral("a device for port %1").arg(port);
    }
    for (Setting band : {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1}) {
        const qsizetype items = settings.items(band).size();
        // A band list of more than 1000 items fails the check, as does a selection outside the
        // list, so a count such as listcount=2147483647 cannot be taken as it stands.
        if (items > 1000 || settings.index(band) < -1 || settings.index(band) >= items)
            return QStringLiteral("band list of %1 items selects %2")
                .arg(items)
                .arg(settings.index(band));
    }
    return QString();
}

QString where(quint32 seed, int n) {
    return QStringLiteral("seed %1 case %2: ").arg(seed).arg(n);
}

// CHECK needs seed and n in scope; its failure text starts with both, so the case can be repeated.
#define CHECK(condition, message) QVERIFY2(condition, qPrintable(where(seed, n) + (message)))

} // namespace

// Every fuzz slot's _data adds the same four seeds, so each one runs once per seed.
class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void configurationFile_data() { seeds(); }
    void configurationFile();
    void documentJson_data() { seeds(); }
    void documentJson();
    void csvImport_data() { seeds(); }
    void csvImport();
    void appSettings_data() { seeds(); }
    void appSettings();
    void valueCodecs_data() { seeds(); }
    void valueCodecs();
    void frequencyNormaliser_data() { seeds(); }
    void frequencyNormaliser();
    void radioBlocks_data() { seeds(); }
    void radioBlocks();
    void replyTests_data() { seeds(); }
    void replyTests();
    void languageTable_data() { seeds(); }
    void languageTable();
    void hostileFiles_data();
    void hostileFiles();
    void loadedFilesComeBack_data();
    void loadedFilesComeBack();

private:
    static void seeds() {
        QTest::addColumn<quint32>("seed");
        // Four fixed seeds; a failure message names the seed it ran with.
        for (quint32 seed : {1u, 7200u, 20240601u, 0xC0FFEEu})
            QTest::addRow("%u", seed) << seed;
    }

    // Baseline bytes made once in initTestCase: the sample's .q42 file, its JSON, its CSV export,
    // the app ini and the English language file.
    QByteArray m_q42;
    QByteArray m_json;
    QByteArray m_csv;
    QByteArray m_ini;
    QByteArray m_language;
};

void TestRobustness::initTestCase() {
    const auto doc = sampleDocument();
    QVERIFY(configurationToBytes(*doc, &m_q42).ok());
    QVERIFY(writeDocumentJson(*doc, &m_json).result.ok());
    const CsvExportResult csv = CsvChannelExport::exportChannels(*doc);
    // The sample fills every channel, so the CSV export must hold all kChannelCount of them.
    QCOMPARE(csv.channels, kChannelCount);
    m_csv = csv.data;

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("myini.ini"));
    AppSettings app;
    // Port 3, skin 2 and a device for port 2 give the ini values that differ from the defaults,
    // for the mutations to damage.
    app.setPort(3);
    app.setSkin(2);
    app.setDeviceOverride(2, QStringLiteral("/dev/ttyS1"));
    QVERIFY(app.save(ini, doc->settings()).ok());
    QFile iniFile(ini);
    QVERIFY(iniFile.open(QIODevice::ReadOnly));
    m_ini = iniFile.readAll();

    // The unchanged file loads, so the cases below start from a file that works.
    {
        RadioSettings loaded;
        AppSettings app2;
        QVERIFY(app2.load(ini, loaded).ok());
        QCOMPARE(app2.port(), 3);
        QCOMPARE(app2.deviceOverride(2), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(loaded.items(Setting::BandRx), doc->settings().items(Setting::BandRx));
    }

    QFile language(QStringLiteral(RQ_LANGUAGE_DIR "/english.lang"));
    QVERIFY(language.open(QIODevice::ReadOnly));
    m_language = language.readAll();
}

void TestRobustness::configurationFile() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    auto doc = sampleDocument();
    // One document serves many cases and is rebuilt only when a case changed it.
    for (int n = 0; n < kConfigurationCases; ++n) {
        QByteArray input;
        // 85% of cases mutate the saved file, about 7.5% keep its first line and add random bytes,
        // and the rest are random bytes alone.
        if (fuzz.percent(85))
            input = fuzz.mutate(m_q42);
        else if (fuzz.percent(50))
            input = m_q42.left(m_q42.indexOf('\n') + 1) + fuzz.bytes(400); // past the header
        else
            input = fuzz.bytes(400);
        // EmptyChannelLines::TakeCells is used in about 20% of cases, LeaveRowEmpty otherwise.
        const auto empty =
            fuzz.percent(20) ? EmptyChannelLines::TakeCells : EmptyChannelLines::LeaveRowEmpty;
        bool changed = false;
        const QString problem = configurationProblem(*doc, input, empty, &changed);
        CHECK(problem.isEmpty(), problem);
        if (changed)
            doc = sampleDocument();
    }
}

void TestRobustness::documentJson() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    auto doc = sampleDocument();
    for (int n = 0; n < kJsonCases; ++n) {
        // 90% of cases mutate the sample JSON; the rest are up to 400 random bytes.
        const QByteArray input = fuzz.percent(90) ? fuzz.mutate(m_json) : fuzz.bytes(400);
        bool changed = false;
        const QString problem = jsonProblem(*doc, input, &changed);
        CHECK(problem.isEmpty(), problem);
        if (changed)
            doc = sampleDocument();
    }
}

void TestRobustness::csvImport() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    auto doc = sampleDocument();
    for (int n = 0; n < kCsvCases; ++n) {
        QByteArray input;
        if (fuzz.percent(85))
            input = fuzz.mutate(m_csv);
        else if (fuzz.percent(50))
            input = m_csv.left(m_csv.indexOf('\n') + 1) + fuzz.bytes(300); // the header kept
        else
            input = fuzz.bytes(300);
        bool changed = false;
        const QString problem = csvProblem(*doc, input, &changed);
        CHECK(problem.isEmpty(), problem);
        if (changed)
            doc = sampleDocument();
    }
}

void TestRobustness::appSettings() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (int n = 0; n < kIniCases; ++n) {
        const QByteArray input = fuzz.percent(85) ? fuzz.mutate(m_ini) : fuzz.bytes(400);
        // Each case gets a folder caseN under the one temporary directory.
        const QString problem = iniProblem(dir, QStringLiteral("case%1").arg(n), input);
        CHECK(problem.isEmpty(), problem);
    }
}

void TestRobustness::hostileFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Three CR LF lines; header.left(23) is its first line without the line break.
    const QByteArray header = "RQ-7200S MEMORY CHANNEL\r\n\r\n\r\n";
    // An unclosed JSON prefix; each row below appends a last member and the closing brace.
    const QByteArray json = R"({"format": "rq7200s-document", "version": 1, )";
    const QByteArray csv = "Location,Name,Frequency,Duplex,Offset,Tone,cToneFreq,DtcsCode\r\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("NUL") << QByteArray(1, '\0');
    QTest::newRow("byte-order marks") << QByteArray("\xEF\xBB\xBF\xFF\xFE\xFE\xFF");
    QTest::newRow("header only") << header.left(23);
    QTest::newRow("header and NULs") << header + QByteArray(64, '\0');
    QTest::newRow("lone CRs") << header + QByteArray(2000, '\r');
    QTest::newRow("very long setting") << header + "Squelch " + QByteArray(100000, '9');
    QTest::newRow("huge numbers") << header + QByteArray("Squelch 99999999999999999999\r\n");
    QTest::newRow("bars") << header + QByteArray("|||||||||||||||\r\n").repeated(300);
    // 65 blank lines after the header, then 400 lines that look like channel lines, more than
    // there are channels.
    QTest::newRow("more channel lines than channels")
        << header + QByteArray("\r\n").repeated(65) +
               QByteArray("CH001 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 0 |\r\n").repeated(400);
    // Nesting thousands of levels deep tests how the JSON reader copes with depth.
    QTest::newRow("deep JSON array") << QByteArray(5000, '[');
    QTest::newRow("deep JSON object") << QByteArray(R"({"a":)").repeated(3000);
    QTest::newRow("JSON version 1e999") << json + R"("version": 1e999})";
    QTest::newRow("JSON channel 1e300") << json + R"("channels": [{"channel": 1e300}]})";
    QTest::newRow("JSON channel -0") << json + R"("channels": [{"channel": -0}]})";
    QTest::newRow("JSON list index huge")
        << json + R"("settings": {"Squelch": 1e300, "Tot": -2147483649}})";
    QTest::newRow("JSON NUL in cell")
        << json + QByteArray(R"("channels": [{"channel": 1, "Alias": "A\u0000B"}]})");
    QTest::newRow("CSV quotes") << QByteArray(1001, '"');
    QTest::newRow("CSV header only") << csv;
    QTest::newRow("CSV huge offsets")
        << csv + "1,,438.125,+,999999.999999\r\n2,,438.125,-,999999.999999\r\n"
                 "3,,999999.999999,split,-999999.999999\r\n";
    QTest::newRow("CSV huge location") << csv + "99999999999999999999,,438.125\r\n";
    QTest::newRow("CSV nan and inf")
        << csv + "1,nan,nan\r\n2,,438.125,+,inf\r\n3,,438.125,,,Tone,1e999\r\n";
    QTest::newRow("CSV huge DCS") << csv + "1,,438.125,,,DTCS,,99999\r\n";
    QTest::newRow("ini huge counts")
        << QByteArray("[list1_rx]\nlistcount=2147483647\nlistnow=2147483647\n"
                      "[list2_tx]\nlist4count=-2147483648\nlist4now=-5\n");
    QTest::newRow("ini bad numbers")
        << QByteArray("[open]\ncom=-2147483648\ncommode=99999999999\nskin=nan\nfastlink=1e999\n"
                      "[ports]\ncom1=\ncom2=\"\ncom5=/dev/null\n");
}

// Each byte string goes through every reader: the .q42 load in both empty-line modes, JSON, CSV,
// the ini and the language table, each starting from a fresh sample document.
void TestRobustness::hostileFiles() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const auto empty : {EmptyChannelLines::LeaveRowEmpty, EmptyChannelLines::TakeCells}) {
        bool changed = false;
        // Each mode gets its own fresh document; changed is not looked at here.
        const QString problem = configurationProblem(*sampleDocument(), bytes, empty, &changed);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    bool changed = false;
    QString problem = jsonProblem(*sampleDocument(), bytes, &changed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = csvProblem(*sampleDocument(), bytes, &changed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = iniProblem(dir, QStringLiteral("ini"), bytes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    auto doc = sampleDocument();
    // Any bytes read as a language table must leave the document's tables and list choices whole.
    doc->applyLanguage(LanguageTable::fromText(QString::fromUtf8(bytes)));
    problem = structureProblem(*doc);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Files a person or another program could leave: each is refused with its line (and column)
// named and the channel rows untouched, or it loads, and then load -> save -> load settles and
// export -> import gives back the same bytes.
void TestRobustness::loadedFilesComeBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: the file loads
    // Replaces one line, counted from 1, of the saved file and restores the CR that split('\n')
    // leaves at each line's end.
    const auto edited = [this](int line, const QByteArray& text) {
        QList<QByteArray> lines = m_q42.split('\n');
        lines[line - 1] = text + "\r";
        return lines.join('\n');
    };
    const QByteArray ch1 = m_q42.split('\n').at(68).chopped(1);
    const auto cell = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray line = ch1;
        return edited(69, line.replace(from, to));
    };
    QTest::newRow("as saved") << m_q42 << "";
    QTest::newRow("RxFreq of 10 characters")
        << cell("401.00125 | OFF", "401.001250 | OFF")
        << "line 69, column 9 (RxFreq): \"401.001250\": longer than 9 bytes";
    // The expected message shows the line's first bytes escaped and cut off with an ellipsis.
    QTest::newRow("stray bytes before CH001") << edited(69, "\r\b" + ch1)
                                              << "line 69: a channel line must start with \"CH001 "
                                                 "| \", not \"\\r\\x08CH001 | 401.00\u2026\"";
    QTest::newRow("short channel number")
        << edited(69, "CH1  | " + ch1.mid(8))
        << "line 69: a channel line must start with \"CH001 | \", not \"CH1  | 401.00125\u2026\"";
    QTest::newRow("another channel's number")
        << edited(70, m_q42.split('\n').at(70).chopped(1))
        << "line 70: a channel line must start with \"CH002 | \"";
    // Only the prefix is fixed, so any column may be named.
    QTest::newRow("a cell too many")
        << cell("401.00125 | OFF", "401.00125 | x | OFF") << "line 69, column ";
    QTest::newRow("alias of 7 bytes") << cell("\xb1\xf0\xc3\xfb"
                                              "1",
                                              "\xb1\xf0\xc3\xfb"
                                              "123")
                                      << "(Alias): \"别名123\": longer than 6 bytes";
    QTest::newRow("frequency that is no number")
        << cell("401.00125 | OFF", "4O1.00125 | OFF") << "(RxFreq): \"4O1.00125\": not a frequency";
    QTest::newRow("NUL in a cell")
        << cell("| Low |", QByteArray("| L\0w |", 7)) << "(Power): \"L\\0w\": a control character";
    QTest::newRow("Digit Time below its range")
        << edited(30, "Digit Time -5") << "line 30, \"Digit Time\": -5 is outside 50-200";
    QTest::newRow("Digit Time above its range")
        << edited(30, "Digit Time 1000") << "line 30, \"Digit Time\": 1000 is outside 50-200";
    QTest::newRow("NUL in BOT") << edited(39, QByteArray("BOT 79\x00"
                                                         "18",
                                                         9))
                                << "line 39, \"BOT\": a control character cannot be stored";
    QTest::newRow("empty number") << edited(30, "Digit Time ")
                                  << "line 30, \"Digit Time\": '' is not a valid floating point";
    // These load.
    QTest::newRow("a long value word")
        << cell("| Low |", "| " + QByteArray(100000, 'L') + " |") << "";
    // Everything from channel 3's line onwards is cut off.
    QTest::newRow("cut short after channel 2") << m_q42.left(m_q42.indexOf("CH003 | ")) << "";
    // Channel 1's line keeps only its first 30 bytes.
    QTest::newRow("a line cut inside its cells") << edited(69, ch1.left(30)) << "";
    QTest::newRow("receive empty, other cells kept")
        << cell("401.00125 | OFF | 401.00125", " | OFF | 401.00125") << "";
    QTest::newRow("receive between raster points")
        << cell("401.00125 | OFF", "401.00130 | OFF") << "";
}

void TestRobustness::loadedFilesComeBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // The unchanged file must be a row that loads.
    QVERIFY(bytes != m_q42 || error.isEmpty());
    // Each row is checked in both empty-line modes, each time from a fresh document.
    for (const auto empty : {EmptyChannelLines::LeaveRowEmpty, EmptyChannelLines::TakeCells}) {
        auto doc = sampleDocument();
        const QStringList rows = channelRows(snapshot(*doc));
        const ConfigurationLoad r = configurationFromBytes(*doc, bytes, empty);
        const QString message = doc->word(r.result.error());
        if (error.isEmpty()) {
            QVERIFY2(r.ok(), qPrintable(message));
            const QString problem = afterLoadProblem(*doc, r, empty);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else {
            QVERIFY(!r.ok());
            // Either position passes: some expected texts are the start of the message, others lie
            // in its middle.
            QVERIFY2(message.startsWith(error) || message.contains(error), qPrintable(message));
            // A refused file must leave the channel rows exactly as they were.
            QCOMPARE(channelRows(snapshot(*doc)), rows);
        }
    }
}

void TestRobustness::valueCodecs() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    ConfigDocument doc;
    doc.applyLanguage(english());
    // The document's off text, passed to the tone writers and to sendCTC.
    const QString off = doc.texts().TextOff;
    for (int n = 0; n < kCodecCases; ++n) {
        // hex is mostly hex-like text with 5% other characters, otherwise any text; cell is half
        // any text and half hex-like text with 30% other characters.
        const QString hex = fuzz.percent(70) ? fuzz.hexish(20) : fuzz.text(20);
        const QString cell = fuzz.percent(50) ? fuzz.text(16) : fuzz.hexish(12, 30);

        // Whatever the cell, the frequency writer must give eight upper-case hex digits; ReadFre
        // only has to cope with any text.
        const QString fre = WriteFre(cell);
        CHECK(fre.size() == 8 && isUpperHex(fre), fre);
        ReadFre(hex);

        for (const QString& tone : {writeRxcode(cell, off), writeTxcode(cell, off)})
            CHECK(tone.size() == 4 && isUpperHex(tone), tone);
        const DecodedTone decoded = sendCTC(hex, off);
        CHECK(decoded.index >= 0 && decoded.index < ToneList::kCount,
              QString::number(decoded.index));
        CHECK(!decoded.changesCell || !decoded.text.isEmpty(), QStringLiteral("empty tone"));

        // number spans -2^29..2^29-1; the remainders keep its sign, so small negative codes are
        // tried too.
        const int number = static_cast<int>(fuzz.below(1 << 30)) - (1 << 29);
        for (const QString& code :
             {CAL_ctc(number), CAL_dcs(number), CAL_ctc(number % 300), CAL_dcs(number % 800)})
            CHECK(code.isEmpty() || (code.size() == 2 && isUpperHex(code)), code);

        CHECK(MemoryMap::kAliasSize * 2 == encodeDisplayRecord(cell).size(),
              encodeDisplayRecord(cell));
        CHECK(StrToHEX(cell).size() >= 12, StrToHEX(cell));
        CHECK(HexToStr(hex).size() <= 6, HexToStr(hex));

        // count runs from -4 to 19; a count of zero or less must give empty output.
        const int count = fuzz.below(24) - 4;
        CHECK(DTMFToHex(cell, count).size() <= qMax(0, count), DTMFToHex(cell, count));
        CHECK(HexToDTMF(hex, count).size() <= qMax(0, count), HexToDTMF(hex, count));
        const QString slot = DtmfSlotEncode(cell);
        CHECK(slot.size() == 16 && isUpperHex(slot), slot);
        CHECK(DtmfSlotDecode(hex).size() <= 15, DtmfSlotDecode(hex));
        // A decoded slot is a DTMF code, which encodes and decodes to itself.
        const QString code = DtmfSlotDecode(hex);
        CHECK(DtmfSlotDecode(DtmfSlotEncode(code)) == code, code);

        // fallback is -1..-10, so a negative result must be the fallback itself, and any other
        // result must be zero or more.
        const int fallback = -1 - fuzz.below(10);
        const int value = Hex::value(hex, fallback);
        CHECK(value == fallback || value >= 0, QString::number(value));
        const int width = 1 + fuzz.below(7);
        const QString digits = Hex::digits(number, width);
        CHECK(digits.size() == width && isUpperHex(digits), digits);
    }
}

void TestRobustness::frequencyNormaliser() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    // Well-formed bands, a reversed range, a lower limit below 100, limits that are not digits,
    // and an empty band.
    const QVector<QString> bands{QStringLiteral("400-470MHz"),
                                 QStringLiteral("136-174MHz"),
                                 QStringLiteral("350-390MHz"),
                                 QStringLiteral("999-100MHz"),
                                 QStringLiteral("000-999MHz"),
                                 QStringLiteral("FFF-FFFMHz"),
                                 QString()};
    const QVector<QByteArray> numbers = numberTokens();
    for (int n = 0; n < kCodecCases; ++n) {
        QString band = fuzz.pick(bands);
        if (fuzz.percent(30))
            band = QString::fromLatin1(fuzz.mutate(band.toLatin1()));
        else if (fuzz.percent(10))
            band = fuzz.text(12);
        QString text;
        switch (fuzz.below(4)) {
        case 0:
            text = fuzz.text(12);
            break;
        case 1:
            text = QString::fromLatin1(fuzz.pick(numbers));
            break;
        default:
            // Otherwise a number such as 438.125 with up to five decimal digits, mutated as bytes
            // 30% of the time.
            text = QStringLiteral("%1.%2").arg(fuzz.below(1000)).arg(fuzz.below(100000));
            if (fuzz.percent(30))
                text = QString::fromLatin1(fuzz.mutate(text.toLatin1()));
        }
        // StepSize gets indices from -1 to 5, so one of them is below zero.
        const double step = StepSize(fuzz.below(7) - 1);

        double parsed = 0;
        // A successful parse must never give infinity or NaN, not even for 1e999.
        if (parseDecimal(text, &parsed))
            CHECK(std::isfinite(parsed), text);

        const NormalisedFrequency r = normaliseFrequency(text, step, band);
        if (!r.result.ok()) {
            // On refusal the text must come back unchanged, with an error.
            CHECK(r.text == text && !r.result.error().isNull(), englishWords(r.result.error()));
            continue;
        }
        CHECK(r.result.error().isNull(), englishWords(r.result.error()));
        if (text.isEmpty()) {
            CHECK(r.text.isEmpty(), r.text);
            continue;
        }
        // Any accepted text that is not empty must be at least nine characters long.
        CHECK(r.text.size() >= 9, r.text);
        // Within a band of two three-digit limits the text is nine characters and in the band.
        static const QRegularExpression limits(QStringLiteral("^([0-9]{3})-([0-9]{3})"));
        const QRegularExpressionMatch m = limits.match(band);
        // Only a band whose lower limit is 100 or more and below its upper limit gets this check;
        // for 400-470MHz, the text must be 9 characters long and lie within 400..470.
        if (m.hasMatch() && m.captured(1).toInt() >= 100 &&
            m.captured(1).toInt() < m.captured(2).toInt()) {
            double mhz = 0;
            CHECK(r.text.size() == 9 && parseDecimal(r.text, &mhz), r.text);
            CHECK(mhz >= m.captured(1).toInt() && mhz <= m.captured(2).toInt(),
                  text + QStringLiteral(" -> ") + r.text);
        }
    }
}

void TestRobustness::radioBlocks() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    auto doc = sampleDocument();
    // Odd rows -1, 0, kChannelRows and 1000, picked in 5% of cases.
    const QVector<int> oddRows{-1, 0, kChannelRows, 1000};
    for (int n = 0; n < kCodecCases; ++n) {
        const QString data = fuzz.block();
        const int row = fuzz.percent(5) ? fuzz.pick(oddRows) : 1 + fuzz.below(kChannelCount);

        // Decoding and then encoding must give a 32-digit upper-case hex record, whatever the
        // block and the row.
        decodeChannelRecord(*doc, row, data);
        const QString record = encodeChannelRecord(*doc, row);
        CHECK(record.size() == 32 && isUpperHex(record), record);
        // The input is one character long, and writecan must still return exactly one character.
        sendcan(*doc, row, data.left(1));
        CHECK(writecan(*doc, row).size() == 1, writecan(*doc, row));

        RadioSettings& s = doc->settings();
        if (fuzz.percent(50))
            decodeSettingsBlockA(s, data);
        else
            decodeSettingsBlockB(s, data);
        sendchan(s, data.left(2));
        CHECK(structureProblem(*doc).isEmpty(), structureProblem(*doc));
        // An argument of 0 to 3 hex-like characters; the block must still be 32 digits long.
        const QString a = encodeSettingsBlockA(s, fuzz.hexish(3, 20));
        CHECK(a.size() == 32 && isUpperHex(a), a);
        const QString b = encodeSettingsBlockB(s);
        CHECK(b.size() == 2 * MemoryMap::kSettingsBlockBSize && isUpperHex(b), b);
        CHECK(writexuan(s).size() == 2, writexuan(s));

        decodeDisplayRecord(data);
        // bandRangeTexts must give four texts, however broken the block.
        CHECK(bandRangeTexts(data).size() == 4, data);
        const QString password = decodePassword(data);
        CHECK(password.size() <= MemoryMap::kPasswordSize, password);
        // The decoded password has at most kPasswordSize characters and must encode to twice that
        // many hex digits.
        const QString sent = encodePassword(password);
        CHECK(sent.size() == 2 * MemoryMap::kPasswordSize && isUpperHex(sent), sent);
        const QStringList dtmf = decodeDtmfBlock(data);
        CHECK(dtmf.size() == 2, data);
        const QString dtmfBlock = encodeDtmfBlock(dtmf.at(0), fuzz.text(20));
        CHECK(dtmfBlock.size() == 32 && isUpperHex(dtmfBlock), dtmfBlock);
    }
}

void TestRobustness::replyTests() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    // Frames known to be good, which the mutations start from in 40% of cases.
    const QVector<QString> frames{HelloReply(), AckFrame(), BusyFrame(),
                                  DataFrame(0x0300, QString(32, QLatin1Char('A')))};
    for (int n = 0; n < kCodecCases; ++n) {
        QString rx;
        if (fuzz.percent(40))
            rx = QString::fromLatin1(fuzz.mutate(fuzz.pick(frames).toLatin1()));
        else
            rx = fuzz.percent(70) ? fuzz.hexish(48) : fuzz.text(48);

        // The predicates are called only to see that they cope with any text; their results are
        // not compared.
        isHelloReply(rx);
        isAck(rx);
        isBusy(rx);
        isDataReply(rx);
        checksumGood(rx);
        replyData(rx);
        const int complete = completeFrameLength(rx);
        // A complete frame length must be 0, or an even number from 6 up to the size of the text.
        CHECK(complete == 0 || (complete >= 6 && complete % 2 == 0 && complete <= rx.size()),
              QString::number(complete));

        const TxFrame frame = HexToBytes(rx);
        // HexToBytes must give one byte per two characters plus one, and an echo length two more
        // than the text's size. The XOR of all the bytes must be zero, and their hex form must
        // pass checksumGood.
        CHECK(frame.TxBytes.size() == rx.size() / 2 + 1 && frame.EchoLength == rx.size() + 2, rx);
        CHECK(xorChecksum(frame.TxBytes) == 0, rx);
        CHECK(checksumGood(BytesToHex(frame.TxBytes)), rx);

        // Addresses from -0x8000 to 0x17FFF and lengths from -128 to 383, including values out of
        // range; the request must be 10 upper-case hex digits.
        const QString request = ReadRequest(fuzz.below(0x20000) - 0x8000, fuzz.below(512) - 128);
        CHECK(request.size() == 10 && isUpperHex(request), request);
    }
}

void TestRobustness::languageTable() {
    QFETCH(quint32, seed);
    Fuzz fuzz(seed);
    for (int n = 0; n < kLanguageCases; ++n) {
        // 80% of cases mutate the English language file; the rest are random bytes, read as UTF-8.
        const QByteArray input = fuzz.percent(80) ? fuzz.mutate(m_language) : fuzz.bytes(400);
        const LanguageTable table = LanguageTable::fromText(QString::fromUtf8(input));
        // The document takes whatever words the table holds and stays whole.
        auto doc = sampleDocument();
        doc->applyLanguage(table);
        CHECK(structureProblem(*doc).isEmpty(), structureProblem(*doc));
    }
}

QTEST_GUILESS_MAIN(TestRobustness)
#include "test_robustness.moc"

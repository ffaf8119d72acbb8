#include "storage/ConfigurationFile.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ImportedFrequency.h"
#include "document/LanguageTable.h"
#include "storage/ChannelCells.h"
#include "storage/EscapedText.h"
#include "storage/Gbk.h"
#include "storage/SettingText.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace rq {

namespace {

const QString kHeader = QStringLiteral("RQ-7200S MEMORY CHANNEL");
const QString kCrLf = QStringLiteral("\r\n");
const QString kSeparator = QStringLiteral(" | ");
constexpr int kFirstSettingLine = 4;  // 1-based
constexpr int kFirstChannelLine = 69; // 1-based
constexpr int kBandTextBytes = 10;

// Lines 4 to 68: every setting with a file key in table order; Setting::Count is an empty line.
const QVector<Setting>& settingLines() {
    static const QVector<Setting> lines = [] {
        QVector<Setting> l;
        for (const SettingDefinition& d : settingDefinitions()) {
            if (d.fileKey.isEmpty())
                continue;
            l += d.id;
            if (d.id == Setting::VoxRx)
                l += Setting::Count;
        }
        l += {Setting::Count, Setting::Count};
        return l;
    }();
    return lines;
}

QString fileValue(const RadioSettings& s, const SettingDefinition& d) {
    switch (d.kind) {
    case SettingKind::List:
        return QString::number(s.index(d.id)) + QLatin1Char(' ') + s.currentText(d.id);
    case SettingKind::Switch:
        return s.isOn(d.id) ? QStringLiteral("1") : QStringLiteral("0");
    case SettingKind::Number:
        return wholeNumberText(s.number(d.id));
    case SettingKind::Text:
        return s.text(d.id);
    case SettingKind::Band:
        return s.currentText(d.id);
    }
    return QString();
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

ConfigurationResult failed(const QString& message) {
    ConfigurationResult r;
    r.status = ConfigurationResult::Failed;
    r.message = message;
    return r;
}

// Appends one line in GBK; a text GBK cannot hold is an error naming what it belongs to,
// rather than a '?' in the file.
bool appendLine(QByteArray* out, const QString& line, const QString& owner, QString* error) {
    const std::optional<QByteArray> bytes = encodeGbk(line + kCrLf);
    if (!bytes) {
        *error = QStringLiteral("%1 holds a character that code page 936 (GBK) cannot store.")
                     .arg(owner);
        return false;
    }
    out->append(*bytes);
    return true;
}

QString channelOwner(int row, const QString& cellName) {
    return QStringLiteral("Channel %1, %2,").arg(row).arg(cellName);
}

// Checks the cells of a row, then gives its line. A '|' or a line break would shift every
// later cell on the next load, so such a text is refused instead of written.
bool channelLine(const ConfigDocument& doc, int row, QString* line, QString* error) {
    QString number = doc.channels().text(row, ChannelTable::Number);
    while (number.startsWith(QLatin1Char(' ')))
        number.remove(0, 1);
    *line = QStringLiteral("CH") + number + kSeparator;
    for (const ChannelCell& cell : channelCells()) {
        const QString text = cellText(doc, row, cell);
        if (text.contains(QLatin1Char('|')) || hasLineBreak(text)) {
            *error = QStringLiteral("%1 \"%2\" holds '|' or a line break, which the file cannot "
                                    "store.")
                         .arg(channelOwner(row, cell.name), text);
            return false;
        }
        *line += text + kSeparator;
    }
    return true;
}

// The value of a settings line: everything from the byte after the key's blank.
QString valueOf(const QString& line, const SettingDefinition& d) {
    return line.mid(charIndexAtByte(line, static_cast<int>(d.fileKey.size()) + 1));
}

QString bandValue(const QString& line, const SettingDefinition& d) {
    const QString value = valueOf(line, d);
    return value.left(charIndexAtByte(value, kBandTextBytes));
}

bool parseIndex(const QString& token, int* index) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(token).hasMatch())
        return false;
    bool ok = false;
    *index = token.toInt(&ok, 10);
    return ok;
}

// Sets one settings line; false with the reason when its value is not a number, a number
// outside the setting's range, or a text the file could not give back as it is.
bool loadSetting(RadioSettings& s, const SettingDefinition& d, const QString& line,
                 QString* notice) {
    const QString value = valueOf(line, d);
    switch (d.kind) {
    case SettingKind::List: {
        const QString token = value.left(value.indexOf(QLatin1Char(' ')));
        int index = -1;
        if (!parseIndex(token, &index)) {
            *notice = notValidInteger(escapedText(token));
            return false;
        }
        s.setIndex(d.id, index);
        return true;
    }
    case SettingKind::Switch:
        s.setOn(d.id, value.startsWith(QLatin1Char('1')));
        return true;
    case SettingKind::Number: {
        double number = 0;
        if (!parseDecimal(value, &number)) {
            *notice = notValidFloat(escapedText(value));
            return false;
        }
        const double whole = std::round(number);
        if (whole < d.minimum || whole > d.maximum) {
            *notice = QStringLiteral("%1 is outside %2-%3")
                          .arg(escapedText(value))
                          .arg(d.minimum)
                          .arg(d.maximum);
            return false;
        }
        s.setNumber(d.id, number);
        return true;
    }
    case SettingKind::Text:
        *notice = storedTextProblem(value, d.maxLength, false);
        if (!notice->isEmpty())
            return false;
        s.setText(d.id, value);
        return true;
    case SettingKind::Band: {
        const QString band = bandValue(line, d);
        *notice = storedTextProblem(band, kBandTextBytes, false);
        if (!notice->isEmpty())
            return false;
        s.selectOrAppend(d.id, band);
        return true;
    }
    }
    return true;
}

// A channel line as cells, checked before any row is touched. It must start with "CHnnn | " and
// its own number, or every cell would land one place off; each cell keeps to its limit, so that
// what loads can be exported and imported back as it is.
struct ChannelLine {
    bool leaveEmpty = false; // no receive frequency and the window's rule: the row stays empty
    QStringList cells;
};

QString readChannelLine(int row, int lineNumber, const QString& line, EmptyChannelLines emptyLines,
                        ChannelLine* out) {
    const QString prefix = QStringLiteral("CH%1").arg(row, 3, 10, QLatin1Char('0')) + kSeparator;
    if (!line.startsWith(prefix))
        return QStringLiteral("line %1: a channel line must start with \"%2\", not \"%3\"")
            .arg(lineNumber)
            .arg(prefix, escapedText(line, static_cast<int>(prefix.size()) + 8));
    qsizetype at = prefix.size();
    if (line.size() > at && line.at(at) == QLatin1Char(' ') &&
        emptyLines == EmptyChannelLines::LeaveRowEmpty)
        out->leaveEmpty = true;
    // Each text ends at " |"; a line cut short leaves the remaining cells empty.
    const qsizetype end = line.size() - 1;
    for (const ChannelCell& cell : channelCells()) {
        QString text;
        const qsizetype start = at;
        if (at < end) {
            qsizetype bar = line.indexOf(QLatin1Char('|'), at);
            if (bar < 0 || bar >= end)
                bar = end;
            text = line.mid(at, bar - at);
            if (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            at = bar + 1;
            if (at < end && line.at(at) == QLatin1Char(' '))
                ++at;
        }
        QString problem = storedTextProblem(text, cell.maxBytes, true);
        if (problem.isEmpty() && cell.frequency && !isFrequencyText(text))
            problem = QStringLiteral("not a frequency in MHz");
        if (!problem.isEmpty() && !out->leaveEmpty)
            return QStringLiteral("line %1, column %2 (%3): \"%4\": %5")
                .arg(lineNumber)
                .arg(start + 1)
                .arg(cell.name, escapedText(text), problem);
        out->cells += text;
    }
    if (at < end && !out->leaveEmpty)
        return QStringLiteral("line %1, column %2: more cells than a channel has")
            .arg(lineNumber)
            .arg(at + 1);
    return QString();
}

// Line 1 as bytes: the header is plain ASCII, so a file of another kind is turned away
// silently before its encoding is looked at.
bool hasHeader(const QByteArray& bytes) {
    QByteArray first = bytes.left(bytes.indexOf('\n'));
    if (first.endsWith('\r'))
        first.chop(1);
    return first == kHeader.toLatin1();
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end opens no further line
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

ConfigurationResult configurationToBytes(const ConfigDocument& doc, QByteArray* bytes) {
    QByteArray out;
    QString error;
    const RadioSettings& s = doc.settings();
    bool ok = appendLine(&out, kHeader, QString(), &error) &&
              appendLine(&out, QString(), QString(), &error) &&
              appendLine(&out, QString(), QString(), &error);
    for (Setting id : settingLines()) {
        if (!ok)
            break;
        if (id == Setting::Count) {
            ok = appendLine(&out, QString(), QString(), &error);
            continue;
        }
        const SettingDefinition& d = definition(id);
        const QString value = fileValue(s, d);
        const QString owner = QStringLiteral("The setting \"%1\"").arg(d.fileKey);
        if (hasLineBreak(value)) {
            error =
                QStringLiteral("%1 holds a line break, which the file cannot store.").arg(owner);
            ok = false;
            break;
        }
        ok = appendLine(&out, d.fileKey + QLatin1Char(' ') + value, owner, &error);
    }
    for (int row = 1; ok && row <= kChannelCount; ++row) {
        QString line;
        ok = channelLine(doc, row, &line, &error) &&
             appendLine(&out, line, QStringLiteral("Channel %1").arg(row), &error);
    }
    if (!ok)
        return failed(error);
    *bytes = out;
    return ConfigurationResult();
}

ConfigurationResult configurationFromBytes(ConfigDocument& doc, const QByteArray& bytes,
                                           EmptyChannelLines emptyLines) {
    ConfigurationResult result;
    if (!hasHeader(bytes)) {
        result.status = ConfigurationResult::WrongHeader;
        return result;
    }
    const std::optional<QString> text = decodeGbk(bytes);
    if (!text)
        return failed(QStringLiteral("The file is not code page 936 (GBK) text."));
    const QStringList lines = splitLines(*text);

    QVector<ChannelLine> channelLines;
    for (int row = 1; row <= kChannelCount; ++row) {
        const int at = kFirstChannelLine - 1 + row - 1;
        if (at >= lines.size())
            break;
        ChannelLine c;
        const QString problem = readChannelLine(row, at + 1, lines.at(at), emptyLines, &c);
        if (!problem.isEmpty())
            return failed(problem);
        channelLines += c;
    }

    RadioSettings& s = doc.settings();
    const QVector<Setting>& layout = settingLines();
    for (int i = 0; i < layout.size(); ++i) {
        const Setting id = layout.at(i);
        if (id == Setting::Count)
            continue;
        const SettingDefinition& d = definition(id);
        // A missing line reads as empty.
        const int lineNumber = kFirstSettingLine + i;
        const QString line = lines.value(lineNumber - 1);
        QString notice;
        if (!loadSetting(s, d, line, &notice)) {
            result.status = ConfigurationResult::Failed;
            result.message =
                QStringLiteral("line %1, \"%2\": %3").arg(lineNumber).arg(d.fileKey, notice);
            return result;
        }
        if (id == Setting::BandTx1)
            result.captionChanged = true;
    }

    // Only the visible columns are emptied: a row without a receive frequency keeps its extras.
    for (int row = 1; row <= kChannelCount; ++row) {
        for (int c = ChannelTable::RxFreq; c <= ChannelTable::Alias; ++c)
            doc.channels().setText(row, c, QString());
    }
    for (int row = 1; row <= channelLines.size(); ++row) {
        const ChannelLine& c = channelLines.at(row - 1);
        if (c.leaveEmpty)
            continue;
        for (int i = 0; i < channelCells().size(); ++i)
            setCellText(doc, row, channelCells().at(i), c.cells.at(i));
    }
    return result;
}

ConfigurationResult SaveConfiguration(const ConfigDocument& doc, const QString& path) {
    QByteArray bytes;
    ConfigurationResult r = configurationToBytes(doc, &bytes);
    if (!r.ok())
        return r;
    const Result written = writeWholeFile(path, bytes);
    if (!written.ok())
        return failed(wordMessage(written.error(),
                                  [](int id) { return LanguageTable::builtinEnglish().text(id); }));
    return r;
}

ConfigurationResult LoadConfiguration(ConfigDocument& doc, const QString& path,
                                      EmptyChannelLines emptyLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot open the file: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("Cannot read the file: %1").arg(file.errorString()));
    return configurationFromBytes(doc, bytes, emptyLines);
}

} // namespace rq

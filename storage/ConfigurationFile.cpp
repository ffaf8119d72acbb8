#include "storage/ConfigurationFile.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ImportedFrequency.h"
#include "document/TextIds.h"
#include "storage/ChannelCells.h"
#include "storage/EscapedText.h"
#include "storage/Gbk.h"
#include "storage/SettingText.h"
#include "storage/WholeFile.h"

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

// Appends one line in GBK; a text GBK cannot hold fails with `notGbk`, which names what it
// belongs to, rather than leaving a '?' in the file.
Result appendLine(QByteArray* out, const QString& line, const Message& notGbk = Message()) {
    const std::optional<QByteArray> bytes = encodeGbk(line + kCrLf);
    if (!bytes)
        return Result::failure(notGbk);
    out->append(*bytes);
    return Result();
}

// Checks the cells of a row, then gives its line. A '|' or a line break would shift every
// later cell on the next load, so such a text is refused instead of written.
Result channelLine(const ConfigDocument& doc, int row, QString* line) {
    QString number = doc.channels().text(row, ChannelTable::Number);
    while (number.startsWith(QLatin1Char(' ')))
        number.remove(0, 1);
    *line = QStringLiteral("CH") + number + kSeparator;
    for (const ChannelCell& cell : channelCells()) {
        const QString text = cellText(doc, row, cell);
        if (text.contains(QLatin1Char('|')) || hasLineBreak(text))
            return Result::failure(
                Message(textid::kChannelCellUnstorable, {QString::number(row), cell.name, text}));
        *line += text + kSeparator;
    }
    return Result();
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
                 Message* notice) {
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
            *notice =
                Message(textid::kOutsideRange, {escapedText(value), QString::number(d.minimum),
                                                QString::number(d.maximum)});
            return false;
        }
        s.setNumber(d.id, number);
        return true;
    }
    case SettingKind::Text:
        *notice = storedTextProblem(value, d.maxLength, false);
        if (!notice->isNull())
            return false;
        s.setText(d.id, value);
        return true;
    case SettingKind::Band: {
        const QString band = bandValue(line, d);
        *notice = storedTextProblem(band, kBandTextBytes, false);
        if (!notice->isNull())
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

Message readChannelLine(int row, int lineNumber, const QString& line, EmptyChannelLines emptyLines,
                        ChannelLine* out) {
    const QString prefix = QStringLiteral("CH%1").arg(row, 3, 10, QLatin1Char('0')) + kSeparator;
    if (!line.startsWith(prefix))
        return Message(textid::kChannelLineStart,
                       {QString::number(lineNumber), prefix,
                        escapedText(line, static_cast<int>(prefix.size()) + 8)});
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
        Message problem = storedTextProblem(text, cell.maxBytes, true);
        if (problem.isNull() && cell.frequency && !isFrequencyText(text))
            problem = Message(textid::kNotFrequencyMhz);
        if (!problem.isNull() && !out->leaveEmpty)
            return Message(textid::kChannelCellProblem,
                           {QString::number(lineNumber), QString::number(start + 1), cell.name,
                            escapedText(text)},
                           {problem});
        out->cells += text;
    }
    if (at < end && !out->leaveEmpty)
        return Message(textid::kTooManyCells,
                       {QString::number(lineNumber), QString::number(at + 1)});
    return Message();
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

Result configurationToBytes(const ConfigDocument& doc, QByteArray* bytes) {
    QByteArray out;
    const RadioSettings& s = doc.settings();
    for (int i = 0; i < 3; ++i)
        appendLine(&out, i == 0 ? kHeader : QString()); // plain ASCII
    for (Setting id : settingLines()) {
        if (id == Setting::Count) {
            appendLine(&out, QString());
            continue;
        }
        const SettingDefinition& d = definition(id);
        const QString value = fileValue(s, d);
        if (hasLineBreak(value))
            return Result::failure(Message(textid::kSettingLineBreak, {d.fileKey}));
        const Result r = appendLine(&out, d.fileKey + QLatin1Char(' ') + value,
                                    Message(textid::kSettingNotGbk, {d.fileKey}));
        if (!r.ok())
            return r;
    }
    for (int row = 1; row <= kChannelCount; ++row) {
        QString line;
        Result r = channelLine(doc, row, &line);
        if (r.ok())
            r = appendLine(&out, line, Message(textid::kChannelNotGbk, {QString::number(row)}));
        if (!r.ok())
            return r;
    }
    *bytes = out;
    return Result();
}

ConfigurationLoad configurationFromBytes(ConfigDocument& doc, const QByteArray& bytes,
                                         EmptyChannelLines emptyLines) {
    ConfigurationLoad load;
    if (!hasHeader(bytes)) {
        load.wrongHeader = true;
        load.result.fail(Message(textid::kNotRqConfiguration));
        return load;
    }
    const std::optional<QString> text = decodeGbk(bytes);
    if (!text) {
        load.result.fail(Message(textid::kFileNotGbk));
        return load;
    }
    const QStringList lines = splitLines(*text);

    QVector<ChannelLine> channelLines;
    for (int row = 1; row <= kChannelCount; ++row) {
        const int at = kFirstChannelLine - 1 + row - 1;
        if (at >= lines.size())
            break;
        ChannelLine c;
        const Message problem = readChannelLine(row, at + 1, lines.at(at), emptyLines, &c);
        if (!problem.isNull()) {
            load.result.fail(problem);
            return load;
        }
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
        Message notice;
        if (!loadSetting(s, d, line, &notice)) {
            load.result.fail(Message(textid::kSettingLineProblem,
                                     {QString::number(lineNumber), d.fileKey}, {notice}));
            return load;
        }
        if (id == Setting::BandTx1)
            load.captionChanged = true;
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
    return load;
}

Result SaveConfiguration(const ConfigDocument& doc, const QString& path) {
    QByteArray bytes;
    const Result r = configurationToBytes(doc, &bytes);
    if (!r.ok())
        return r;
    return writeWholeFile(path, bytes);
}

ConfigurationLoad LoadConfiguration(ConfigDocument& doc, const QString& path,
                                    EmptyChannelLines emptyLines) {
    QByteArray bytes;
    ConfigurationLoad load;
    load.result = readWholeFile(path, &bytes);
    if (!load.ok())
        return load;
    return configurationFromBytes(doc, bytes, emptyLines);
}

} // namespace rq

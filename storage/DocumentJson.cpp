/*
 * Writes the whole document as JSON with a fixed shape and reads such a text back. Writing builds
 * the text by hand so key order, layout and escaping stay stable: first the settings that have a
 * file key, in definition order, then every channel row with every cell. Reading parses with
 * QJsonDocument and checks every top-level key, setting and channel cell before anything changes.
 * It then applies the settings and enters the channels, checking their frequencies against the
 * band ranges the applied settings leave. An ImportReport gathers the channel frequency problems,
 * and its lines become the result's notes.
 */
#include "storage/DocumentJson.h"

#include "document/ConfigDocument.h"
#include "document/ImportedFrequency.h"
#include "document/TextIds.h"
#include "storage/ChannelCells.h"
#include "storage/CsvFrequency.h"
#include "storage/EscapedText.h"
#include "storage/Gbk.h"
#include "storage/ImportReport.h"
#include "storage/SettingText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <cmath>

namespace rq {

namespace {

// The format tag and version a file must carry exactly; readDocumentJson refuses any other.
const QString kFormat = QStringLiteral("rq7200s-document");
constexpr int kVersion = 1;
// Byte limit used when checking band setting texts.
constexpr int kBandTextBytes = 10;

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString jsonValue(const RadioSettings& s, const SettingDefinition& d) {
    // Each setting kind's JSON form: list settings as their index, switches as booleans, numbers
    // as whole-number text, and text and band settings as strings. settingProblem expects the same
    // forms when reading.
    switch (d.kind) {
    case SettingKind::List:
        return QString::number(s.index(d.id));
    case SettingKind::Switch:
        return s.isOn(d.id) ? QStringLiteral("true") : QStringLiteral("false");
    case SettingKind::Number:
        return wholeNumberText(s.number(d.id));
    case SettingKind::Text:
        return quoted(s.text(d.id));
    case SettingKind::Band:
        return quoted(s.currentText(d.id));
    }
    return QString();
}

InterchangeResult failure(const Message& why) {
    return InterchangeResult{Result::failure(why)};
}

// JSON numbers arrive as doubles, so 3.0 passes and 3.5 does not; both bounds are inclusive, and a
// non-number always fails.
bool isInteger(const QJsonValue& v, double low, double high) {
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::floor(d) == d && d >= low && d <= high;
}

// Why a text cannot go into the document, or a null message when it can.
Message textProblem(const QJsonValue& v, int maxBytes, bool cell) {
    if (!v.isString())
        return Message(textid::kJsonExpectedString);
    return storedTextProblem(v.toString(), maxBytes, cell);
}

// A list index may run from -1 to the last item's index; an empty item list gives last = -1, so
// then only -1 passes. Number settings must be whole and within the definition's bounds.
Message settingProblem(const RadioSettings& s, const SettingDefinition& d, const QJsonValue& v) {
    switch (d.kind) {
    case SettingKind::List: {
        const int last = static_cast<int>(s.items(d.id).size()) - 1;
        if (!isInteger(v, -1, last))
            return Message(textid::kJsonExpectedIndex, {QString::number(last)});
        return Message();
    }
    case SettingKind::Switch:
        return v.isBool() ? Message() : Message(textid::kJsonExpectedSwitch);
    case SettingKind::Number:
        return isInteger(v, d.minimum, d.maximum)
                   ? Message()
                   : Message(textid::kJsonExpectedNumber,
                             {QString::number(d.minimum), QString::number(d.maximum)});
    case SettingKind::Text:
        return textProblem(v, d.maxLength, false);
    case SettingKind::Band:
        return textProblem(v, kBandTextBytes, false);
    }
    return Message();
}

// Runs only on values settingProblem accepted, so the conversions here do no checks of their own;
// band values go through selectOrAppend.
void applySetting(RadioSettings& s, const SettingDefinition& d, const QJsonValue& v) {
    switch (d.kind) {
    case SettingKind::List:
        s.setIndex(d.id, v.toInt());
        break;
    case SettingKind::Switch:
        s.setOn(d.id, v.toBool());
        break;
    case SettingKind::Number:
        s.setNumber(d.id, v.toDouble());
        break;
    case SettingKind::Text:
        s.setText(d.id, v.toString());
        break;
    case SettingKind::Band:
        s.selectOrAppend(d.id, v.toString());
        break;
    }
}

// Linear search by exact, case-sensitive cell name; null for a name no cell has.
const ChannelCell* cellByName(const QString& name) {
    for (const ChannelCell& c : channelCells()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// Stops at the first problem: an unknown key or a value of the wrong form fails the whole read
// before any setting is applied.
InterchangeResult checkSettings(const RadioSettings& s, const QJsonValue& value) {
    if (!value.isObject())
        return failure(Message(textid::kJsonSettingsNotObject));
    const QJsonObject settings = value.toObject();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const Setting id = settingByFileKey(it.key());
        if (id == Setting::Count)
            return failure(Message(textid::kJsonUnknownSetting, {escapedText(it.key())}));
        const Message problem = settingProblem(s, definition(id), it.value());
        if (!problem.isNull())
            return failure(Message(textid::kJsonSettingProblem, {it.key()}, {problem}));
    }
    return InterchangeResult();
}

// Validates every entry and collects the accepted rows by channel number; the map keeps them in
// number order whatever the file order. Messages name an entry by its array position until its
// channel number is known, then by the channel number. A channel number must be whole, from 1 to
// kChannelCount, and may appear only once.
InterchangeResult checkChannels(const QJsonValue& value, QMap<int, QJsonObject>* rows) {
    if (!value.isArray())
        return failure(Message(textid::kJsonChannelsNotArray));
    const QJsonArray channels = value.toArray();
    for (int i = 0; i < channels.size(); ++i) {
        const QString where = QString::number(i);
        if (!channels.at(i).isObject())
            return failure(Message(textid::kJsonEntryNotObject, {where}));
        const QJsonObject entry = channels.at(i).toObject();
        const QJsonValue number = entry.value(QLatin1String("channel"));
        if (!isInteger(number, 1, kChannelCount)) {
            const QString last = QString::number(kChannelCount);
            // A number out of range or with a fraction is quoted back in the message; a missing or
            // non-number channel gets the plainer message.
            if (number.isDouble())
                return failure(Message(textid::kJsonChannelNumberNot,
                                       {where, last, QStringLiteral("%1").arg(number.toDouble())}));
            return failure(Message(textid::kJsonChannelNumber, {where, last}));
        }
        const int row = number.toInt();
        if (rows->contains(row))
            return failure(Message(textid::kJsonChannelTwice, {QString::number(row)}));
        // Every key other than the channel key must name a cell and hold a string within that
        // cell's byte limit.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == QLatin1String("channel"))
                continue;
            const ChannelCell* cell = cellByName(it.key());
            if (!cell)
                return failure(Message(textid::kJsonUnknownCell,
                                       {QString::number(row), escapedText(it.key())}));
            const Message problem = textProblem(it.value(), cell->maxBytes, true);
            if (!problem.isNull())
                return failure(
                    Message(textid::kJsonCellProblem, {QString::number(row), it.key()}, {problem}));
        }
        rows->insert(row, entry);
    }
    return InterchangeResult();
}

// A frequency text the ranges were checked against, in MHz with six decimals.
QString mhzOf(const QString& text) {
    qint64 hz = 0;
    CsvFrequency::parseMHz(text, &hz);
    return CsvFrequency::formatMHz(hz);
}

Message rangeWord(const QString& range) {
    // An empty range reads as none selected in messages; any other range is quoted verbatim.
    return range.isEmpty() ? Message(textid::kNoneSelected) : Message(textid::kVerbatim, {range});
}

// The file is the document's own form, bands included, so what it holds is kept as written and
// comes back byte for byte; a text that is no frequency refuses the channel, and a frequency the
// radio cannot use as it stands is reported. False when the channel is refused.
bool checkFrequencies(int row, const BandRanges& receive, const BandRanges& transmit,
                      const QMap<QString, QString>& texts, ImportReport* report) {
    // Receive and transmit are checked in that order with the same rules; a side whose cell the
    // entry lacks is not checked.
    const struct {
        const char* name;
        FrequencySide side;
        const BandRanges& ranges;
    } sides[] = {{"RxFreq", FrequencySide::Receive, receive},
                 {"TxFreq", FrequencySide::Transmit, transmit}};
    for (const auto& side : sides) {
        const QString name = QLatin1String(side.name);
        if (!texts.contains(name))
            continue;
        const ImportedFrequency f = importFrequency(texts.value(name), side.side, side.ranges);
        const Message sideName(side.side == FrequencySide::Receive ? textid::kSideReceive
                                                                   : textid::kSideTransmit);
        const QString text = texts.value(name);
        // A text that is not a frequency refuses the row at once; any notes already added for the
        // receive side stay in the report.
        if (f.notAFrequency) {
            const Message why(textid::kFrequencyNotMHz, {text}, {sideName});
            report->refuse(0, row, Message(textid::kJsonFrequencyRefused, {name}, {why}));
            return false;
        }
        const std::vector<Message> bands{rangeWord(side.ranges.band1), rangeWord(side.ranges.band2),
                                         sideName};
        // A frequency outside the ranges, or put on the raster, still leaves the text as written,
        // because the caller enters the row unchanged; only report lines are added, naming the MHz
        // value, both band ranges and the side.
        if (f.outcome == ImportedFrequency::Outcome::Refused)
            report->change(
                0, row,
                Message(textid::kJsonFrequencyKept, {name},
                        {Message(textid::kFrequencyOutsideRanges, {mhzOf(text)}, bands)}),
                Message(textid::kJsonOutsideLines, {}, bands));
        else if (f.outcome == ImportedFrequency::Outcome::Rastered)
            report->change(0, row, Message(textid::kJsonOffRaster, {name, text}, {sideName}));
    }
    return true;
}

} // namespace

// Lists every channel row from 1 to kChannelCount with all its cells, so a written file describes
// the whole document; settings without a file key are left out. Each separator is written before
// its entry, so no trailing comma appears. The result is always success.
InterchangeResult writeDocumentJson(const ConfigDocument& doc, QByteArray* out) {
    QString text = QStringLiteral("{\n  \"format\": %1,\n  \"version\": %2,\n  \"settings\": {")
                       .arg(quoted(kFormat))
                       .arg(kVersion);
    const RadioSettings& s = doc.settings();
    QString separator = QStringLiteral("\n");
    for (const SettingDefinition& d : settingDefinitions()) {
        if (d.fileKey.isEmpty())
            continue;
        text += separator + QStringLiteral("    ") + quoted(d.fileKey) + QStringLiteral(": ") +
                jsonValue(s, d);
        separator = QStringLiteral(",\n");
    }
    text += QStringLiteral("\n  },\n  \"channels\": [");
    separator = QStringLiteral("\n");
    for (int row = 1; row <= kChannelCount; ++row) {
        text += separator + QStringLiteral("    {\"channel\": %1").arg(row);
        for (const ChannelCell& cell : channelCells())
            text += QStringLiteral(", ") + quoted(cell.name) + QStringLiteral(": ") +
                    quoted(cellText(doc, row, cell));
        text += QLatin1Char('}');
        separator = QStringLiteral(",\n");
    }
    text += QStringLiteral("\n  ]\n}\n");
    *out = text.toUtf8();
    return InterchangeResult();
}

// Order matters: unknown top-level keys and a wrong format or version are rejected first, then the
// settings and the channels are validated completely. Only when all of that passes does anything
// change, so a failing file leaves the document untouched. A missing settings or channels section
// is allowed and leaves that part as it is.
InterchangeResult readDocumentJson(ConfigDocument& doc, const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    // parsed.isNull also covers empty input; the message gives the byte offset and Qt's error
    // text.
    if (parsed.isNull())
        return failure(Message(textid::kJsonInvalid,
                               {QString::number(parseError.offset), parseError.errorString()}));
    if (!parsed.isObject())
        return failure(Message(textid::kJsonNotObject));
    const QJsonObject root = parsed.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        static const QStringList known{QStringLiteral("format"), QStringLiteral("version"),
                                       QStringLiteral("settings"), QStringLiteral("channels")};
        if (!known.contains(it.key()))
            return failure(Message(textid::kJsonUnknownKey, {escapedText(it.key())}));
    }
    // A missing format key reads as an empty string and fails like a wrong one; a missing version
    // is no number and fails too.
    if (root.value(QLatin1String("format")).toString() != kFormat)
        return failure(Message(textid::kJsonFormat, {kFormat}));
    if (!isInteger(root.value(QLatin1String("version")), kVersion, kVersion))
        return failure(Message(textid::kJsonVersion, {QString::number(kVersion)}));

    RadioSettings& s = doc.settings();
    const QJsonValue settings = root.value(QLatin1String("settings"));
    if (!settings.isUndefined()) {
        const InterchangeResult r = checkSettings(s, settings);
        if (!r.result.ok())
            return r;
    }
    QMap<int, QJsonObject> rows;
    const QJsonValue channels = root.value(QLatin1String("channels"));
    if (!channels.isUndefined()) {
        const InterchangeResult r = checkChannels(channels, &rows);
        if (!r.result.ok())
            return r;
    }

    // In file order, as a load sets them: "Exp Freq." runs its reaction before "Band" is set.
    const QJsonObject values = settings.toObject();
    for (const SettingDefinition& d : settingDefinitions()) {
        if (!d.fileKey.isEmpty() && values.contains(d.fileKey))
            applySetting(s, d, values.value(d.fileKey));
    }
    // Against the ranges as the file leaves them.
    const BandRanges receive = receiveRanges(s);
    const BandRanges transmit = transmitRanges(s);
    ImportReport report;
    // Rows go in channel number order. A refused row is skipped whole; otherwise only the cells
    // present in the entry are set, and the other cells keep their text.
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        QMap<QString, QString> texts;
        for (const ChannelCell& cell : channelCells()) {
            if (row->contains(cell.name))
                texts.insert(cell.name, row->value(cell.name).toString());
        }
        if (!checkFrequencies(row.key(), receive, transmit, texts, &report))
            continue;
        for (const ChannelCell& cell : channelCells()) {
            if (texts.contains(cell.name))
                setCellText(doc, row.key(), cell, texts.value(cell.name));
        }
    }
    InterchangeResult result;
    // The read succeeds even when rows were refused; the report lines and the refused count carry
    // that to the caller.
    result.result.addNotes(report.lines());
    result.refused = report.refusedCount();
    return result;
}

} // namespace rq

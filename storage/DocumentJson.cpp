#include "storage/DocumentJson.h"

#include "document/ConfigDocument.h"
#include "document/ImportedFrequency.h"
#include "document/LanguageTable.h"
#include "storage/ChannelCells.h"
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

const QString kFormat = QStringLiteral("rq7200s-document");
constexpr int kVersion = 1;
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

InterchangeResult failure(const QString& message) {
    return InterchangeResult{false, message};
}

bool isInteger(const QJsonValue& v, double low, double high) {
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::floor(d) == d && d >= low && d <= high;
}

// Why a text cannot go into the document, or an empty string when it can.
QString textProblem(const QJsonValue& v, int maxBytes, bool cell) {
    if (!v.isString())
        return QStringLiteral("expected a string");
    const Message problem = storedTextProblem(v.toString(), maxBytes, cell);
    if (problem.isNull())
        return QString();
    // Until this form's report is made of messages too.
    return wordMessage(problem, [](int id) { return LanguageTable::builtinEnglish().text(id); });
}

QString settingProblem(const RadioSettings& s, const SettingDefinition& d, const QJsonValue& v) {
    switch (d.kind) {
    case SettingKind::List: {
        const int last = static_cast<int>(s.items(d.id).size()) - 1;
        if (!isInteger(v, -1, last))
            return QStringLiteral("expected an integer from -1 to %1").arg(last);
        return QString();
    }
    case SettingKind::Switch:
        return v.isBool() ? QString() : QStringLiteral("expected true or false");
    case SettingKind::Number:
        return isInteger(v, d.minimum, d.maximum)
                   ? QString()
                   : QStringLiteral("expected an integer from %1 to %2")
                         .arg(d.minimum)
                         .arg(d.maximum);
    case SettingKind::Text:
        return textProblem(v, d.maxLength, false);
    case SettingKind::Band:
        return textProblem(v, kBandTextBytes, false);
    }
    return QString();
}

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

const ChannelCell* cellByName(const QString& name) {
    for (const ChannelCell& c : channelCells()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

InterchangeResult checkSettings(const RadioSettings& s, const QJsonValue& value) {
    if (!value.isObject())
        return failure(QStringLiteral("\"settings\" must be an object"));
    const QJsonObject settings = value.toObject();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const Setting id = settingByFileKey(it.key());
        if (id == Setting::Count)
            return failure(
                QStringLiteral("settings: unknown key \"%1\"").arg(escapedText(it.key())));
        const QString problem = settingProblem(s, definition(id), it.value());
        if (!problem.isEmpty())
            return failure(QStringLiteral("settings \"%1\": %2").arg(it.key(), problem));
    }
    return InterchangeResult();
}

InterchangeResult checkChannels(const QJsonValue& value, QMap<int, QJsonObject>* rows) {
    if (!value.isArray())
        return failure(QStringLiteral("\"channels\" must be an array"));
    const QJsonArray channels = value.toArray();
    for (int i = 0; i < channels.size(); ++i) {
        const QString where = QStringLiteral("channels[%1]").arg(i);
        if (!channels.at(i).isObject())
            return failure(where + QStringLiteral(": expected an object"));
        const QJsonObject entry = channels.at(i).toObject();
        const QJsonValue number = entry.value(QLatin1String("channel"));
        if (!isInteger(number, 1, kChannelCount)) {
            QString message =
                QStringLiteral(": \"channel\" must be a number from 1 to %1").arg(kChannelCount);
            if (number.isDouble())
                message += QStringLiteral(", not %1").arg(number.toDouble());
            return failure(where + message);
        }
        const int row = number.toInt();
        if (rows->contains(row))
            return failure(QStringLiteral("channel %1 is given twice").arg(row));
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == QLatin1String("channel"))
                continue;
            const ChannelCell* cell = cellByName(it.key());
            if (!cell)
                return failure(QStringLiteral("channel %1: unknown key \"%2\"")
                                   .arg(row)
                                   .arg(escapedText(it.key())));
            const QString problem = textProblem(it.value(), cell->maxBytes, true);
            if (!problem.isEmpty())
                return failure(
                    QStringLiteral("channel %1, \"%2\": %3").arg(row).arg(it.key(), problem));
        }
        rows->insert(row, entry);
    }
    return InterchangeResult();
}

QString rangeName(const QString& range) {
    return range.isEmpty() ? QStringLiteral("none selected") : range;
}

// The file is the document's own form, bands included, so what it holds is kept as written and
// comes back byte for byte; a text that is no frequency refuses the channel, and a frequency the
// radio cannot use as it stands is reported. False when the channel is refused.
bool checkFrequencies(int row, const BandRanges& receive, const BandRanges& transmit,
                      const QMap<QString, QString>& texts, ImportReport* report) {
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
        if (f.notAFrequency) {
            report->refuse(
                0, row,
                QStringLiteral("\"%1\": %2; the channel was left as it was").arg(name, f.note));
            return false;
        }
        const QString sideName = side.side == FrequencySide::Receive ? QStringLiteral("receive")
                                                                     : QStringLiteral("transmit");
        if (f.outcome == ImportedFrequency::Outcome::Refused)
            report->change(
                0, row, QStringLiteral("\"%1\": %2; kept as written").arg(name, f.note),
                QStringLiteral("%1 frequency outside both %1 ranges (band 1: %2, band 2: "
                               "%3) on %4 channels; kept as written")
                    .arg(sideName, rangeName(side.ranges.band1), rangeName(side.ranges.band2),
                         QStringLiteral("%1")));
        else if (f.outcome == ImportedFrequency::Outcome::Rastered)
            report->change(0, row,
                           QStringLiteral("\"%1\": %2 frequency %3 MHz is not a step the radio "
                                          "holds; kept as written")
                               .arg(name, sideName, texts.value(name)));
    }
    return true;
}

} // namespace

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

InterchangeResult readDocumentJson(ConfigDocument& doc, const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parsed.isNull())
        return failure(QStringLiteral("not valid JSON at offset %1: %2")
                           .arg(parseError.offset)
                           .arg(parseError.errorString()));
    if (!parsed.isObject())
        return failure(QStringLiteral("the JSON text must be an object"));
    const QJsonObject root = parsed.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        static const QStringList known{QStringLiteral("format"), QStringLiteral("version"),
                                       QStringLiteral("settings"), QStringLiteral("channels")};
        if (!known.contains(it.key()))
            return failure(QStringLiteral("unknown key \"%1\"").arg(escapedText(it.key())));
    }
    if (root.value(QLatin1String("format")).toString() != kFormat)
        return failure(QStringLiteral("\"format\" must be \"%1\"").arg(kFormat));
    if (!isInteger(root.value(QLatin1String("version")), kVersion, kVersion))
        return failure(QStringLiteral("\"version\" must be %1").arg(kVersion));

    RadioSettings& s = doc.settings();
    const QJsonValue settings = root.value(QLatin1String("settings"));
    if (!settings.isUndefined()) {
        const InterchangeResult r = checkSettings(s, settings);
        if (!r.ok)
            return r;
    }
    QMap<int, QJsonObject> rows;
    const QJsonValue channels = root.value(QLatin1String("channels"));
    if (!channels.isUndefined()) {
        const InterchangeResult r = checkChannels(channels, &rows);
        if (!r.ok)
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
    result.notes = report.lines();
    result.refused = report.refusedCount();
    return result;
}

} // namespace rq

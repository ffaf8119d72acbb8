#include "storage/CsvChannelImport.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ImportedFrequency.h"
#include "document/KeyFilters.h"
#include "document/ToneList.h"
#include "storage/CsvColumns.h"
#include "storage/CsvFrequency.h"
#include "storage/CsvReader.h"
#include "storage/CsvToneMapping.h"
#include "storage/Gbk.h"

#include <QHash>
#include <cmath>

namespace rq {

namespace {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

constexpr int kAliasBytes = 6;
// Watts from which a channel counts as high power.
constexpr double kHighPowerWatts = 3.0;

// A channel as it will be entered, checked and normalised.
struct PlannedChannel {
    int line = 0;
    int row = 0;
    QString rxFreq;
    QString txFreq;
    ChannelTones tones;
    bool high = true;
    bool wide = true;
    bool scan = true;
    QString alias;
};

// The alias editor's rules for a name: its key filter, no control characters, upper case for
// ASCII letters, and at most six GBK bytes (cut at a character, never inside one).
QString entryAlias(const QString& name, QString* why) {
    QString alias;
    QString dropped;
    bool cut = false;
    int bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        QString piece(name.at(i));
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            piece += name.at(++i);
        const char16_t u = piece.at(0).unicode();
        const int length = gbkLength(piece);
        const bool refused = u < 0x20 || u == 0x7F || !NameKeyFilter(piece.at(0)) || length <= 0;
        if (refused) {
            dropped += piece;
            continue;
        }
        if (bytes + length > kAliasBytes) {
            cut = true;
            break;
        }
        bytes += length;
        alias += piece;
    }
    const QString upper = asciiUpper(alias);
    QStringList reasons;
    if (!dropped.isEmpty())
        reasons += QStringLiteral("\"%1\" not allowed in an alias").arg(dropped);
    if (upper != alias)
        reasons += QStringLiteral("upper case");
    if (cut)
        reasons += QStringLiteral("cut to %1 bytes").arg(kAliasBytes);
    *why = reasons.join(QStringLiteral(", "));
    return upper;
}

// One pass over the records that checks and normalises every channel without touching the
// document, so that a malformed record leaves it unchanged.
class ImportPlan {
public:
    ImportPlan(const ConfigDocument& doc, CsvImportResult* result)
        : m_doc(doc), m_result(result), m_step(StepSize(doc.settings().index(Setting::Step))),
          m_receive(receiveRanges(doc.settings())), m_transmit(transmitRanges(doc.settings())) {}

    bool build(const QVector<CsvRecord>& records) {
        if (records.isEmpty())
            return fail(1, QStringLiteral("no header line"));
        const CsvColumns columns(records.first().fields);
        for (CsvColumn required : {CsvColumn::Location, CsvColumn::Frequency}) {
            if (!columns.has(required))
                return fail(records.first().line,
                            QStringLiteral("no %1 column").arg(CsvColumns::name(required)));
        }
        for (qsizetype i = 1; i < records.size(); ++i) {
            if (!readRecord(columns, records.at(i)))
                return false;
        }
        return true;
    }

    const QVector<PlannedChannel>& channels() const { return m_channels; }

private:
    bool fail(int line, const QString& text) {
        m_result->ok = false;
        m_result->error = QStringLiteral("line %1: %2").arg(line).arg(text);
        return false;
    }

    bool notANumber(CsvColumn column, const QString& text) {
        return fail(
            m_line,
            QStringLiteral("%1 \"%2\" is not a number").arg(CsvColumns::name(column), text));
    }

    void note(const QString& text, const QString& fold = QString()) {
        m_result->report.change(m_line, m_channel, text, fold);
    }

    // The channel is not entered; the record still counts as read.
    bool refuse(const QString& text) {
        m_result->report.refuse(m_line, m_channel,
                                text + QStringLiteral("; the channel was left as it was"));
        return true;
    }

    bool readRecord(const CsvColumns& columns, const CsvRecord& record) {
        m_line = record.line;
        m_channel = 0;
        const auto value = [&](CsvColumn c) { return columns.value(record, c); };

        bool isInt = false;
        const QString location = value(CsvColumn::Location);
        m_channel = location.toInt(&isInt);
        if (!isInt)
            return fail(m_line,
                        QStringLiteral("Location \"%1\" is not a whole number").arg(location));
        if (m_channel < 1 || m_channel > kChannelCount) {
            m_result->report.refuse(m_line, m_channel,
                                    QStringLiteral("location %1 is no channel (channels are "
                                                   "1-%2); line not imported")
                                        .arg(m_channel)
                                        .arg(kChannelCount));
            return true;
        }
        PlannedChannel c;
        c.line = m_line;
        c.row = m_channel;

        qint64 rxHz = 0;
        if (!CsvFrequency::parseMHz(value(CsvColumn::Frequency), &rxHz))
            return notANumber(CsvColumn::Frequency, value(CsvColumn::Frequency));
        QString refusal;
        if (!take(rxHz, FrequencySide::Receive, &c.rxFreq, &refusal))
            return refusal.isEmpty() ? false : refuse(refusal);
        if (!readTransmit(value(CsvColumn::Duplex), value(CsvColumn::Offset), rxHz, &c, &refusal))
            return refusal.isEmpty() ? false : refuse(refusal);

        CsvToneColumns tc;
        // An empty or missing tone column keeps the value a list writes there by default.
        const auto take = [&](CsvColumn column, QString* field) {
            if (!value(column).isEmpty())
                *field = value(column);
        };
        tc.tone = value(CsvColumn::Tone);
        take(CsvColumn::RToneFreq, &tc.rToneFreq);
        take(CsvColumn::CToneFreq, &tc.cToneFreq);
        take(CsvColumn::DtcsCode, &tc.dtcsCode);
        take(CsvColumn::DtcsPolarity, &tc.dtcsPolarity);
        take(CsvColumn::RxDtcsCode, &tc.rxDtcsCode);
        take(CsvColumn::CrossMode, &tc.crossMode);
        const CsvTonesResult tones = CsvToneMapping::fromCsv(tc, m_doc.texts().TextOff);
        if (!tones.ok)
            return fail(m_line, tones.error);
        for (const QString& n : tones.notes)
            note(n);
        c.tones = tones.tones;

        if (!readPower(value(CsvColumn::Power), &c.high) || !readStep(value(CsvColumn::TStep)))
            return false;
        readMode(value(CsvColumn::Mode), &c.wide);
        readSkip(value(CsvColumn::Skip), &c.scan);

        const QString name = value(CsvColumn::Name);
        QString why;
        c.alias = entryAlias(name, &why);
        if (!why.isEmpty())
            note(QStringLiteral("name \"%1\" stored as \"%2\" (%3)").arg(name, c.alias, why));

        for (CsvColumn unkept : {CsvColumn::Comment, CsvColumn::UrCall, CsvColumn::Rpt1Call,
                                 CsvColumn::Rpt2Call, CsvColumn::DvCode}) {
            if (!value(unkept).isEmpty())
                note(QStringLiteral("%1 \"%2\" has no place in a channel; not taken")
                         .arg(CsvColumns::name(unkept), value(unkept)),
                     QStringLiteral("%1 not taken on %2 lines: a channel has no place for it")
                         .arg(CsvColumns::name(unkept), QStringLiteral("%1")));
        }

        if (const int earlier = m_lineOfRow.value(c.row)) {
            note(QStringLiteral("replaces the channel of line %1").arg(earlier));
            for (PlannedChannel& p : m_channels) {
                if (p.row == c.row)
                    p = c;
            }
        } else {
            m_channels += c;
        }
        m_lineOfRow.insert(c.row, m_line);
        return true;
    }

    // False with `refusal` set when the channel is refused, with it empty on a file error.
    bool take(qint64 hz, FrequencySide side, QString* text, QString* refusal) {
        refusal->clear();
        if (m_receive.band1.isEmpty() && m_receive.band2.isEmpty())
            return fail(m_line,
                        QStringLiteral("no band is selected to check the %1 frequency "
                                       "%2 MHz against; select a band first")
                            .arg(side == FrequencySide::Receive ? QStringLiteral("receive")
                                                                : QStringLiteral("transmit"),
                                 CsvFrequency::formatMHz(hz)));
        const ImportedFrequency f =
            importFrequency(CsvFrequency::formatMHz(hz), side,
                            side == FrequencySide::Receive ? m_receive : m_transmit);
        switch (f.outcome) {
        case ImportedFrequency::Outcome::Refused:
            *refusal = f.note;
            return false;
        case ImportedFrequency::Outcome::Rastered:
            note(f.note);
            break;
        case ImportedFrequency::Outcome::Taken:
            break;
        }
        *text = f.text;
        return true;
    }

    bool readTransmit(const QString& duplex, const QString& offsetText, qint64 rxHz,
                      PlannedChannel* c, QString* refusal) {
        const bool shift = duplex == QLatin1String("+") || duplex == QLatin1String("-");
        const bool split = duplex.compare(QLatin1String("split"), Qt::CaseInsensitive) == 0;
        if (!shift && !split) {
            if (duplex.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
                note(QStringLiteral("transmit off cannot be set per channel; transmit frequency "
                                    "= receive frequency"),
                     QStringLiteral("transmit off cannot be set per channel (%1 lines); transmit "
                                    "frequency = receive frequency"));
            else if (!duplex.isEmpty())
                note(QStringLiteral("Duplex \"%1\" is not known; transmit frequency = receive "
                                    "frequency")
                         .arg(duplex));
            c->txFreq = c->rxFreq;
            return true;
        }
        qint64 offset = 0;
        if (!CsvFrequency::parseMHz(offsetText.isEmpty() ? QStringLiteral("0") : offsetText,
                                    &offset))
            return notANumber(CsvColumn::Offset, offsetText);
        qint64 txHz = offset;
        if (shift)
            txHz = duplex == QLatin1String("+") ? rxHz + offset : rxHz - offset;
        return take(txHz, FrequencySide::Transmit, &c->txFreq, refusal);
    }

    bool readPower(const QString& text, bool* high) {
        if (text.isEmpty())
            return true;
        QString watts = text;
        if (watts.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
            watts.chop(1);
        double w = 0;
        if (!parseDecimal(watts, &w))
            return notANumber(CsvColumn::Power, text);
        *high = w >= kHighPowerWatts;
        const QString taken = *high ? QStringLiteral("5.0W") : QStringLiteral("1.0W");
        if (QString::number(w, 'f', 1) + QLatin1Char('W') != taken)
            note(QStringLiteral("power %1 taken as %2 (%3)")
                     .arg(text, *high ? m_doc.texts().TextHigh : m_doc.texts().TextLow, taken),
                 QStringLiteral("power other than 5.0W or 1.0W on %1 lines: from %2 W taken as "
                                "%3 (5.0W), below as %4 (1.0W)")
                     .arg(QStringLiteral("%1"), QString::number(kHighPowerWatts, 'f', 1),
                          m_doc.texts().TextHigh, m_doc.texts().TextLow));
        return true;
    }

    bool readStep(const QString& text) {
        if (text.isEmpty())
            return true;
        double kHz = 0;
        if (!parseDecimal(text, &kHz))
            return notANumber(CsvColumn::TStep, text);
        const double ours = m_step * 1000.0;
        if (std::fabs(kHz - ours) > 1e-6)
            note(QStringLiteral("TStep %1 kHz not taken: the step is one setting for all "
                                "channels (%2 kHz)")
                     .arg(text, QString::number(ours, 'f', 2)),
                 QStringLiteral("TStep not taken on %1 lines: the step is one setting for all "
                                "channels (%2 kHz)")
                     .arg(QStringLiteral("%1"), QString::number(ours, 'f', 2)));
        return true;
    }

    void readMode(const QString& mode, bool* wide) {
        if (mode.isEmpty() || mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0)
            return;
        if (mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0) {
            *wide = false;
            return;
        }
        note(QStringLiteral("mode \"%1\" is not available; %2 taken")
                 .arg(mode, m_doc.texts().TextWide),
             QStringLiteral("Mode other than FM or NFM on %1 lines: %2 taken")
                 .arg(QStringLiteral("%1"), m_doc.texts().TextWide));
    }

    void readSkip(const QString& skip, bool* scan) {
        if (skip.isEmpty())
            return;
        if (skip.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) {
            *scan = false;
            return;
        }
        if (skip.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
            note(QStringLiteral("priority scan (Skip \"P\") is not available; channel scanned"),
                 QStringLiteral("priority scan (Skip \"P\") is not available on %1 lines; "
                                "channels scanned"));
        else
            note(QStringLiteral("Skip \"%1\" is not known; channel scanned").arg(skip));
    }

    const ConfigDocument& m_doc;
    CsvImportResult* m_result;
    double m_step;
    BandRanges m_receive;
    BandRanges m_transmit;
    int m_line = 0;
    int m_channel = 0;
    QVector<PlannedChannel> m_channels;
    QHash<int, int> m_lineOfRow;
};

void enter(ConfigDocument& doc, const PlannedChannel& c) {
    const TextSlots& t = doc.texts();
    ChannelTable& ch = doc.channels();
    ch.setText(c.row, Ch::RxFreq, c.rxFreq);
    doc.FillNewChannel(c.row);
    ch.setText(c.row, Ch::TxFreq, c.txFreq);
    ch.setText(c.row, Ch::RxTone, c.tones.rx);
    ch.setText(c.row, Ch::TxTone, c.tones.tx);
    ch.setText(c.row, Ch::Power, c.high ? t.TextHigh : t.TextLow);
    ch.setText(c.row, Ch::Bandwidth, c.wide ? t.TextWide : t.TextNarrow);
    ch.setText(c.row, Ch::ScanAdd, c.scan ? t.TextOn : t.TextOff);
    ch.setText(c.row, Ch::Alias, c.alias);
    doc.extras().setText(c.row, Ex::RxCode,
                         QString::number(qMax(0, ToneList::indexOf(c.tones.rx, t.TextOff))));
    doc.extras().setText(c.row, Ex::TxCode,
                         QString::number(qMax(0, ToneList::indexOf(c.tones.tx, t.TextOff))));
}

} // namespace

CsvImportResult CsvChannelImport::importChannels(const QByteArray& csv, ConfigDocument& doc) {
    CsvImportResult result;
    const CsvReadResult read = CsvReader::read(csv);
    if (!read.ok) {
        result.ok = false;
        result.error = read.error;
        return result;
    }
    ImportPlan plan(doc, &result);
    if (!plan.build(read.records)) {
        result.report.clear();
        return result;
    }
    for (const PlannedChannel& c : plan.channels())
        enter(doc, c);
    result.channels = static_cast<int>(plan.channels().size());
    return result;
}

QString CsvChannelImport::defaultBand() {
    return QStringLiteral("400-470MHz");
}

QString CsvChannelImport::useDefaultBand(ConfigDocument& doc) {
    RadioSettings& s = doc.settings();
    if (!selectedBandText(s).isEmpty())
        return QString();
    const bool band1 = s.index(Setting::Band) == 1;
    const Setting rx = band1 ? Setting::BandRx : Setting::BandRx1;
    const Setting tx = band1 ? Setting::BandTx : Setting::BandTx1;
    s.selectOrAppend(rx, defaultBand());
    if (s.currentText(tx).isEmpty())
        s.selectOrAppend(tx, defaultBand());
    return QStringLiteral("no band was selected; band %1 set to %2")
        .arg(band1 ? 1 : 2)
        .arg(defaultBand());
}

} // namespace rq

/*
 * Reads channel list bytes into the document in two stages. First, ImportPlan checks and
 * normalises every record against the document's bands, step and slot words without changing the
 * document. Then `enter` writes each planned channel, but only if the plan found no file error. A
 * file error, such as a missing column, a non-number or a bad tone, fails the whole import with
 * its line number and leaves the document as it was. A channel outside the bands or past the last
 * location is only refused; the other channels are still entered. Changes and refusals gather in
 * an ImportReport whose lines become the result's notes.
 */
#include "storage/CsvChannelImport.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ImportedFrequency.h"
#include "document/KeyFilters.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "storage/ChannelCells.h"
#include "storage/CsvColumns.h"
#include "storage/CsvFrequency.h"
#include "storage/CsvReader.h"
#include "storage/CsvToneMapping.h"
#include "storage/EscapedText.h"
#include "storage/Gbk.h"
#include "storage/ImportReport.h"

#include <QHash>
#include <cmath>

namespace rq {

namespace {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

// The alias cell's limit, as the loader and the editors keep it.
const int kAliasBytes = channelCellAt(false, ChannelTable::Alias)->maxBytes;
// Watts from which a channel counts as high power.
constexpr double kHighPowerWatts = 3.0;

Message sideWord(FrequencySide side) {
    return Message(side == FrequencySide::Receive ? textid::kSideReceive : textid::kSideTransmit);
}

// An empty range text becomes the "none selected" word, not an empty quote.
Message rangeWord(const QString& range) {
    return range.isEmpty() ? Message(textid::kNoneSelected) : Message(textid::kVerbatim, {range});
}

// A channel as it will be entered, checked and normalised.
struct PlannedChannel {
    // The record's line in the file, kept for the report.
    int line = 0;
    int row = 0;
    QString rxFreq;
    QString txFreq;
    ChannelTones tones;
    // These three defaults stay when the record's column is empty.
    bool high = true;
    bool wide = true;
    bool scan = true;
    QString alias;
};

// The alias editor's rules for a name: its key filter, no control characters, upper case for
// ASCII letters, and at most the cell's GBK bytes (cut at a character, never inside one).
// `why` is left null when the name is stored as it is.
QString entryAlias(const QString& name, Message* why) {
    QString alias;
    QString dropped;
    bool cut = false;
    int bytes = 0;
    // Walks by character: a surrogate pair is joined first, so a character outside the BMP is
    // judged and counted whole.
    for (qsizetype i = 0; i < name.size(); ++i) {
        QString piece(name.at(i));
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            piece += name.at(++i);
        const char16_t u = piece.at(0).unicode();
        const int length = gbkLength(piece);
        // A refused character is dropped and the scan goes on, so later characters can still be
        // kept.
        const bool refused = u < 0x20 || u == 0x7F || !NameKeyFilter(piece.at(0)) || length <= 0;
        if (refused) {
            dropped += piece;
            continue;
        }
        // Stops at the first character that would pass the byte limit; everything after it is
        // dropped too, even a character that would still fit.
        if (bytes + length > kAliasBytes) {
            cut = true;
            break;
        }
        bytes += length;
        alias += piece;
    }
    // Upper-casing comes after the byte count; it touches only ASCII letters, which are one GBK
    // byte either way, so the limit still holds.
    const QString upper = asciiUpper(alias);
    std::vector<Message> reasons;
    if (!dropped.isEmpty())
        reasons.emplace_back(textid::kCsvAliasDropped, QStringList{dropped});
    if (upper != alias)
        reasons.emplace_back(textid::kCsvAliasUpper);
    if (cut)
        reasons.emplace_back(textid::kCsvAliasCut, QStringList{QString::number(kAliasBytes)});
    *why = Message();
    // The reasons are folded pairwise: three reasons a, b, c become a list of (a, b) and c.
    for (const Message& reason : reasons)
        *why = why->isNull() ? reason
                             : Message(textid::kListOfTwo, {}, std::vector<Message>{*why, reason});
    return upper;
}

// One pass over the records that checks and normalises every channel without touching the
// document, so that a malformed record leaves it unchanged.
class ImportPlan {
public:
    // The step and band ranges are read once, here. Failures are written into `result`, which the
    // caller owns.
    ImportPlan(const ConfigDocument& doc, Result* result)
        : m_doc(doc), m_result(result), m_step(StepSize(doc.settings().index(Setting::Step))),
          m_receive(receiveRanges(doc.settings())), m_transmit(transmitRanges(doc.settings())) {}

    // The first record is the header. Processing stops at the first record that fails.
    bool build(const QVector<CsvRecord>& records) {
        if (records.isEmpty())
            return fail(1, Message(textid::kCsvNoHeader));
        const CsvColumns columns(records.first().fields);
        // Only Location and Frequency are required; every other column may be absent.
        for (CsvColumn required : {CsvColumn::Location, CsvColumn::Frequency}) {
            if (!columns.has(required))
                return fail(records.first().line,
                            Message(textid::kCsvNoColumn, {CsvColumns::name(required)}));
        }
        for (qsizetype i = 1; i < records.size(); ++i) {
            if (!readRecord(columns, records.at(i)))
                return false;
        }
        return true;
    }

    const QVector<PlannedChannel>& channels() const { return m_channels; }
    const ImportReport& report() const { return m_report; }

private:
    // Returns false so a caller can return it directly and end the build.
    bool fail(int line, const Message& text) {
        m_result->fail(Message(textid::kCsvAtLine, {QString::number(line)}, {text}));
        return false;
    }

    bool notANumber(CsvColumn column, const QString& text) {
        return fail(m_line,
                    Message(textid::kCsvNotANumber, {CsvColumns::name(column), escapedText(text)}));
    }

    void note(const Message& text, const Message& fold = Message()) {
        m_report.change(m_line, m_channel, text, fold);
    }

    // The channel is not entered; the record still counts as read.
    bool refuse(const Message& text) {
        m_report.refuse(m_line, m_channel, Message(textid::kCsvChannelLeft, {}, {text}));
        return true;
    }

    bool readRecord(const CsvColumns& columns, const CsvRecord& record) {
        m_line = record.line;
        m_channel = 0;
        const auto value = [&](CsvColumn c) { return columns.value(record, c); };

        // A location that is not an integer is a file error. An integer outside 1..kChannelCount,
        // such as 0, is only refused.
        bool isInt = false;
        const QString location = value(CsvColumn::Location);
        m_channel = location.toInt(&isInt);
        if (!isInt)
            return fail(m_line, Message(textid::kCsvLocationNotWhole, {escapedText(location)}));
        if (m_channel < 1 || m_channel > kChannelCount) {
            m_report.refuse(m_line, m_channel,
                            Message(textid::kCsvNoSuchChannel,
                                    {QString::number(m_channel), QString::number(kChannelCount)}));
            return true;
        }
        PlannedChannel c;
        c.line = m_line;
        c.row = m_channel;

        qint64 rxHz = 0;
        if (!CsvFrequency::parseMHz(value(CsvColumn::Frequency), &rxHz))
            return notANumber(CsvColumn::Frequency, value(CsvColumn::Frequency));
        Message refusal;
        if (!take(rxHz, FrequencySide::Receive, &c.rxFreq, &refusal))
            return refusal.isNull() ? false : refuse(refusal);
        if (!readTransmit(value(CsvColumn::Duplex), value(CsvColumn::Offset), rxHz, &c, &refusal))
            return refusal.isNull() ? false : refuse(refusal);

        CsvToneColumns tc;
        // An empty or missing tone column keeps the value a list writes there by default.
        const auto take = [&](CsvColumn column, QString* field) {
            if (!value(column).isEmpty())
                *field = value(column);
        };
        // Tone is copied even when empty, unlike the columns that follow.
        tc.tone = value(CsvColumn::Tone);
        take(CsvColumn::RToneFreq, &tc.rToneFreq);
        take(CsvColumn::CToneFreq, &tc.cToneFreq);
        take(CsvColumn::DtcsCode, &tc.dtcsCode);
        take(CsvColumn::DtcsPolarity, &tc.dtcsPolarity);
        take(CsvColumn::RxDtcsCode, &tc.rxDtcsCode);
        take(CsvColumn::CrossMode, &tc.crossMode);
        const CsvTonesResult tones = CsvToneMapping::fromCsv(tc, m_doc.texts().TextOff);
        // A tone mapping error fails the whole file, not just this channel.
        if (!tones.result.ok())
            return fail(m_line, tones.result.error());
        for (const Message& n : tones.result.notes())
            note(n);
        c.tones = tones.tones;

        // A non-number in Power or TStep is a file error; Mode and Skip only ever add notes.
        if (!readPower(value(CsvColumn::Power), &c.high) || !readStep(value(CsvColumn::TStep)))
            return false;
        readMode(value(CsvColumn::Mode), &c.wide);
        readSkip(value(CsvColumn::Skip), &c.scan);

        const QString name = value(CsvColumn::Name);
        Message why;
        c.alias = entryAlias(name, &why);
        if (!why.isNull())
            note(Message(textid::kCsvNameStored, {escapedText(name), c.alias}, {why}));

        // These columns have no place in the document, so a non-empty value is noted as not kept.
        for (CsvColumn unkept : {CsvColumn::Comment, CsvColumn::UrCall, CsvColumn::Rpt1Call,
                                 CsvColumn::Rpt2Call, CsvColumn::DvCode}) {
            if (!value(unkept).isEmpty())
                note(Message(textid::kCsvNotKept,
                             {CsvColumns::name(unkept), escapedText(value(unkept))}),
                     Message(textid::kCsvNotKeptLines, {CsvColumns::name(unkept)}));
        }

        if (const int earlier = m_lineOfRow.value(c.row)) {
            note(Message(textid::kCsvReplacesLine, {QString::number(earlier)}));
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

    // False with `refusal` set when the channel is refused, with it null on a file error.
    bool take(qint64 hz, FrequencySide side, QString* text, Message* refusal) {
        *refusal = Message();
        const QString mhz = CsvFrequency::formatMHz(hz);
        if (m_receive.band1.isEmpty() && m_receive.band2.isEmpty())
            return fail(m_line, Message(textid::kCsvNoBandToCheck, {mhz}, {sideWord(side)}));
        const BandRanges& ranges = side == FrequencySide::Receive ? m_receive : m_transmit;
        // Refused stops the channel. Rastered takes the moved text and notes it. Taken uses the
        // text as it is.
        const ImportedFrequency f = importFrequency(mhz, side, ranges);
        switch (f.outcome) {
        case ImportedFrequency::Outcome::Refused:
            *refusal = Message(textid::kFrequencyOutsideRanges, {mhz},
                               {rangeWord(ranges.band1), rangeWord(ranges.band2), sideWord(side)});
            return false;
        case ImportedFrequency::Outcome::Rastered:
            note(Message(textid::kFrequencyOffRaster, {mhz, f.text}, {sideWord(side)}));
            break;
        case ImportedFrequency::Outcome::Taken:
            break;
        }
        *text = f.text;
        return true;
    }

    // Any duplex other than "+", "-" or "split" gives transmit equal to receive; "off" is noted
    // and becomes simplex.
    bool readTransmit(const QString& duplex, const QString& offsetText, qint64 rxHz,
                      PlannedChannel* c, Message* refusal) {
        const bool shift = duplex == QLatin1String("+") || duplex == QLatin1String("-");
        const bool split = duplex.compare(QLatin1String("split"), Qt::CaseInsensitive) == 0;
        if (!shift && !split) {
            if (duplex.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
                note(Message(textid::kCsvTransmitOff), Message(textid::kCsvTransmitOffLines));
            else if (!duplex.isEmpty())
                note(Message(textid::kCsvDuplexUnknown, {escapedText(duplex)}));
            c->txFreq = c->rxFreq;
            return true;
        }
        qint64 offset = 0;
        // An empty offset is read as 0.
        if (!CsvFrequency::parseMHz(offsetText.isEmpty() ? QStringLiteral("0") : offsetText,
                                    &offset))
            return notANumber(CsvColumn::Offset, offsetText);
        // For "split" the offset is the transmit frequency itself; a shift adds or subtracts it,
        // e.g. rx 145.000 with "-" 0.600 gives 144.400.
        qint64 txHz = offset;
        if (shift)
            txHz = duplex == QLatin1String("+") ? rxHz + offset : rxHz - offset;
        return take(txHz, FrequencySide::Transmit, &c->txFreq, refusal);
    }

    // A trailing W is optional, and 3.0 W or more counts as high. A note is added when the
    // one-decimal value differs from what is stored: "4W" reads as 4.0W, which is not 5.0W, so it
    // is noted, while "5" matches 5.0W and is not.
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
            note(Message(textid::kCsvPowerTaken,
                         {text, *high ? m_doc.texts().TextHigh : m_doc.texts().TextLow, taken}),
                 Message(textid::kCsvPowerLines, {QString::number(kHighPowerWatts, 'f', 1),
                                                  m_doc.texts().TextHigh, m_doc.texts().TextLow}));
        return true;
    }

    // Only compared: the document's step is never changed. A difference of up to 1e-6 kHz counts
    // as equal.
    bool readStep(const QString& text) {
        if (text.isEmpty())
            return true;
        double kHz = 0;
        if (!parseDecimal(text, &kHz))
            return notANumber(CsvColumn::TStep, text);
        const double ours = m_step * 1000.0;
        if (std::fabs(kHz - ours) > 1e-6)
            note(Message(textid::kCsvStepNotTaken, {text, QString::number(ours, 'f', 2)}),
                 Message(textid::kCsvStepLines, {QString::number(ours, 'f', 2)}));
        return true;
    }

    // Empty text or FM keeps wide. NFM sets narrow. Any other mode is noted and stays wide.
    void readMode(const QString& mode, bool* wide) {
        if (mode.isEmpty() || mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0)
            return;
        if (mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0) {
            *wide = false;
            return;
        }
        note(Message(textid::kCsvModeUnknown, {escapedText(mode), m_doc.texts().TextWide}),
             Message(textid::kCsvModeLines, {m_doc.texts().TextWide}));
    }

    // S takes the channel out of the scan. P is noted and the channel stays in the scan, as does
    // any unknown value.
    void readSkip(const QString& skip, bool* scan) {
        if (skip.isEmpty())
            return;
        if (skip.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) {
            *scan = false;
            return;
        }
        if (skip.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
            note(Message(textid::kCsvPriorityScan), Message(textid::kCsvPriorityScanLines));
        else
            note(Message(textid::kCsvSkipUnknown, {escapedText(skip)}));
    }

    const ConfigDocument& m_doc;
    Result* m_result;
    ImportReport m_report;
    double m_step;
    BandRanges m_receive;
    BandRanges m_transmit;
    int m_line = 0;
    int m_channel = 0;
    QVector<PlannedChannel> m_channels;
    // Location to the file line of its latest record.
    QHash<int, int> m_lineOfRow;
};

// The receive frequency is set before FillNewChannel, and the other cells after it, so the planned
// values override whatever it writes to those cells.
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
    // The tone's position in ToneList; a negative result is clamped to 0.
    doc.extras().setText(c.row, Ex::RxCode,
                         QString::number(qMax(0, ToneList::indexOf(c.tones.rx, t.TextOff))));
    doc.extras().setText(c.row, Ex::TxCode,
                         QString::number(qMax(0, ToneList::indexOf(c.tones.tx, t.TextOff))));
}

} // namespace

// A reader error is returned as it is. A failed plan returns with the document untouched. Report
// notes are added only on success.
CsvImportResult CsvChannelImport::importChannels(const QByteArray& csv, ConfigDocument& doc) {
    CsvImportResult result;
    const CsvReadResult read = CsvReader::read(csv);
    if (!read.result.ok()) {
        result.result = read.result;
        return result;
    }
    ImportPlan plan(doc, &result.result);
    if (!plan.build(read.records))
        return result;
    for (const PlannedChannel& c : plan.channels())
        enter(doc, c);
    result.result.addNotes(plan.report().lines());
    // Counts distinct rows entered: a replaced duplicate counts once.
    result.channels = static_cast<int>(plan.channels().size());
    result.refused = plan.report().refusedCount();
    return result;
}

QString CsvChannelImport::defaultBand() {
    return QStringLiteral("400-470MHz");
}

// Returns a null Message when a band is already selected. Otherwise Band index 1 picks
// BandRx/BandTx, and any other index picks BandRx1/BandTx1, reported as band 2. The transmit band
// is filled only when its text is empty.
Message CsvChannelImport::useDefaultBand(ConfigDocument& doc) {
    RadioSettings& s = doc.settings();
    if (!selectedBandText(s).isEmpty())
        return Message();
    const bool band1 = s.index(Setting::Band) == 1;
    const Setting rx = band1 ? Setting::BandRx : Setting::BandRx1;
    const Setting tx = band1 ? Setting::BandTx : Setting::BandTx1;
    s.selectOrAppend(rx, defaultBand());
    if (s.currentText(tx).isEmpty())
        s.selectOrAppend(tx, defaultBand());
    return Message(textid::kCsvDefaultBandSet, {QString::number(band1 ? 1 : 2), defaultBand()});
}

} // namespace rq

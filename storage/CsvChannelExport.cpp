/*
 * Turns each existing channel row into one record of the common channel list, after a header
 * record, and returns the text as UTF-8 bytes with the number of records written. Frequencies go
 * through CsvFrequency and tones through CsvToneMapping, while power, bandwidth and scan are
 * judged by exact comparison with the document's TextSlots words. A row whose receive frequency
 * does not parse as MHz is left out with a note. Whatever the list cannot carry becomes a note
 * prefixed with the channel number; the result itself is never failed here.
 */
#include "storage/CsvChannelExport.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/TextIds.h"
#include "storage/CsvColumns.h"
#include "storage/CsvFrequency.h"
#include "storage/CsvToneMapping.h"
#include "storage/CsvWriter.h"

#include <QVector>

namespace rq {

namespace {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

// Offsets beyond this are written as a split transmit frequency rather than a shift.
constexpr qint64 kMaxShiftHz = 70000000;

// Channel attributes the list has no column for, with the new-channel default each has; a
// channel that differs from the default gets a note that the value stays behind.
struct UnlistedAttribute {
    bool extra;
    int column;
    // Pointer to a TextSlots member, so the default is the document's own slot word, read at
    // export time through t.*(a.defaultWord).
    QString TextSlots::*defaultWord;
    // Text id that names the attribute inside the note.
    int label;
};

// Seven attributes: two from the channel table and five from the extras table, as the `extra` flag
// says.
const UnlistedAttribute kUnlisted[] = {
    {false, Ch::Dtmf, &TextSlots::TextOff, textid::kAttributeDtmf},
    {false, Ch::PttId, &TextSlots::TextOff, textid::kAttributePttId},
    {true, Ex::TailElim, &TextSlots::TextOn, textid::kAttributeTailElimination},
    {true, Ex::Vox, &TextSlots::TextOff, textid::kAttributeVox},
    {true, Ex::BusyLock, &TextSlots::TextOff, textid::kAttributeBusyLockout},
    {true, Ex::VoiceMode, &TextSlots::TextOff, textid::kAttributeVoiceMode},
    {true, Ex::ShowAlias, &TextSlots::TextOff, textid::kAttributeShowAlias},
};

// The enum value of a column is its index, so `fields` must already hold kCsvColumnCount entries.
void set(QVector<QString>& fields, CsvColumn column, const QString& text) {
    fields[static_cast<int>(column)] = text;
}

} // namespace

CsvExportResult CsvChannelExport::exportChannels(const ConfigDocument& doc) {
    CsvExportResult result;
    const TextSlots& t = doc.texts();
    const ChannelTable& ch = doc.channels();
    const ChannelExtraTable& ex = doc.extras();
    // Scaled by 1000 to kHz, the same factor the import uses when it compares the TStep column.
    const double stepKHz = StepSize(doc.settings().index(Setting::Step)) * 1000.0;
    // A step of zero or less leaves TStep empty; otherwise two decimals, e.g. 12.5 gives "12.50".
    const QString step = stepKHz > 0 ? QString::number(stepKHz, 'f', 2) : QString();

    QString text = CsvWriter::record(CsvColumns::header());
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!doc.ChannelExists(row))
            continue;
        // Notes from the tone mapping and the unlisted attributes gather here and are emitted only
        // once the row has been written.
        std::vector<Message> notes;
        const auto note = [&](const Message& n) {
            result.result.addNote(Message(textid::kReportChannel, {QString::number(row)}, {n}));
        };
        qint64 rx = 0;
        // An unparseable receive frequency drops the whole row; it is not counted in `channels`.
        if (!CsvFrequency::parseMHz(ch.text(row, Ch::RxFreq), &rx)) {
            note(Message(textid::kExportRxNotNumber, {ch.text(row, Ch::RxFreq)}));
            continue;
        }
        QVector<QString> f(kCsvColumnCount);
        set(f, CsvColumn::Location, QString::number(row));
        set(f, CsvColumn::Name, ch.text(row, Ch::Alias));
        set(f, CsvColumn::Frequency, CsvFrequency::formatMHz(rx));

        // A channel without a transmit frequency is one that cannot transmit.
        QString duplex = QStringLiteral("off");
        // Stays 0 for "off" and simplex, so the Offset column then reads as zero MHz.
        qint64 offset = 0;
        qint64 tx = 0;
        const QString txText = ch.text(row, Ch::TxFreq);
        if (txText.isEmpty()) {
            note(Message(textid::kExportNoTransmit));
        } else if (!CsvFrequency::parseMHz(txText, &tx)) {
            note(Message(textid::kExportTxNotNumber, {txText}));
        } else if (tx == rx) {
            duplex.clear();
        } else if (qAbs(tx - rx) <= kMaxShiftHz) {
            duplex = tx > rx ? QStringLiteral("+") : QStringLiteral("-");
            offset = qAbs(tx - rx);
        } else {
            // Beyond that the Offset column carries the transmit frequency itself, e.g. rx
            // 145.000, tx 435.000 gives "split" and offset 435.000.
            duplex = QStringLiteral("split");
            offset = tx;
        }
        set(f, CsvColumn::Duplex, duplex);
        set(f, CsvColumn::Offset, CsvFrequency::formatMHz(offset));

        const CsvToneColumns tones = CsvToneMapping::toCsv(
            {ch.text(row, Ch::RxTone), ch.text(row, Ch::TxTone)}, t.TextOff, &notes);
        set(f, CsvColumn::Tone, tones.tone);
        set(f, CsvColumn::RToneFreq, tones.rToneFreq);
        set(f, CsvColumn::CToneFreq, tones.cToneFreq);
        set(f, CsvColumn::DtcsCode, tones.dtcsCode);
        set(f, CsvColumn::DtcsPolarity, tones.dtcsPolarity);
        set(f, CsvColumn::RxDtcsCode, tones.rxDtcsCode);
        set(f, CsvColumn::CrossMode, tones.crossMode);

        // Only the exact TextWide word is FM; any other text, empty included, is written as NFM.
        const bool wide = ch.text(row, Ch::Bandwidth) == t.TextWide;
        set(f, CsvColumn::Mode, wide ? QStringLiteral("FM") : QStringLiteral("NFM"));
        set(f, CsvColumn::TStep, step);
        // Only the exact TextOff word sets skip "S"; any other word keeps the channel in the scan.
        const bool scanOff = ch.text(row, Ch::ScanAdd) == t.TextOff;
        set(f, CsvColumn::Skip, scanOff ? QStringLiteral("S") : QString());
        // Only TextHigh counts as high power; every other value is written as 1.0W.
        const bool high = ch.text(row, Ch::Power) == t.TextHigh;
        set(f, CsvColumn::Power, high ? QStringLiteral("5.0W") : QStringLiteral("1.0W"));

        for (const UnlistedAttribute& a : kUnlisted) {
            const QString value = a.extra ? ex.text(row, a.column) : ch.text(row, a.column);
            // A value equal to the default word raises no note.
            if (value != t.*(a.defaultWord))
                notes.emplace_back(textid::kExportNoColumn, QStringList{value},
                                   std::vector<Message>{Message(a.label)});
        }
        for (const Message& n : notes)
            note(n);
        text += CsvWriter::record(QStringList(f.begin(), f.end()));
        ++result.channels;
    }
    // Records end in CR LF, as CsvWriter produces them; the text is stored as UTF-8.
    result.data = text.toUtf8();
    return result;
}

} // namespace rq

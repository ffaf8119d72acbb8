/*
 * Converts one table row to and from its 32-digit channel record, and packs aliases, the power-on
 * message, band ranges, the password and DTMF slots. Frequencies and tones go through the
 * document's codecs. The record's last four digits are built here from bit fields, by comparing
 * text cells with the document's on, off and similar texts. One OffBit table drives both the
 * encoding and the decoding of digit 31, which keeps their bit positions in step.
 */
#include "radio/MemoryMap.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ValueCodecs.h"

namespace rq {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// Digits count from 1, as in the record layout, so digit 30 is the character at index 29.
int digitValue(const QString& data, int digit) {
    return Hex::value(data.mid(digit - 1, 1), 0);
}

bool bit(int value, int n) {
    return (value >> n) & 1;
}

// Digit 30: tail-tone elimination, alias display, voice mode.
QString writeSwitchDigit30(const ConfigDocument& doc, int row) {
    const TextSlots& t = doc.texts();
    const QString tail = doc.extras().text(row, Ex::TailElim);
    const QString alias = doc.extras().text(row, Ex::ShowAlias);
    const QString voice = doc.extras().text(row, Ex::VoiceMode);
    // Bit 0 set means tail elimination on and bit 1 set means the alias is hidden; an empty cell
    // counts as on and hidden. Bits 2-3 hold the voice mode, 0 for any other text. Example: tail
    // on, alias shown and compander give 1 | 0 | 4 = 5.
    int v = 0;
    if (tail == t.TextOn || tail.isEmpty())
        v |= 1;
    if (alias == t.TextOff || alias.isEmpty())
        v |= 2;
    if (voice == t.TextOff)
        v |= 3 << 2;
    else if (voice == t.TextScrambler)
        v |= 2 << 2;
    else if (voice == t.TextCompander)
        v |= 1 << 2;
    return Hex::digits(v, 1);
}

// Digit 31: scan, VOX, DTMF and PTT ID, each bit 1 for off.
struct OffBit {
    bool extra;
    int column;
    int bit;
};
// Scan is bit 3, VOX (from the extra table) bit 2, DTMF bit 1 and PTT ID bit 0. A cell holding the
// off text sets its bit, so scan off and PTT ID off give 8 + 1 = 9.
constexpr OffBit kOffBits[] = {
    {false, Ch::ScanAdd, 3}, {true, Ex::Vox, 2}, {false, Ch::Dtmf, 1}, {false, Ch::PttId, 0}};

QString cell(const ConfigDocument& doc, const OffBit& b, int row) {
    return b.extra ? doc.extras().text(row, b.column) : doc.channels().text(row, b.column);
}

// Digit 32: where the transmit frequency lies against the receive frequency.
QString offsetDigit(const QString& rx, const QString& tx) {
    double r = 0;
    double t = 0;
    // An unparsable frequency counts as no offset. Otherwise the digit is "1" when transmit lies
    // above receive and "2" when it lies below.
    if (!parseDecimal(rx, &r) || !parseDecimal(tx, &t) || r == t)
        return QStringLiteral("0");
    return r < t ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

void sendcan(ConfigDocument& doc, int row, const QString& digit) {
    const TextSlots& t = doc.texts();
    const int v = Hex::value(digit, 0);
    // Bit 3 gives high power and bit 2 wide bandwidth, and a set bit 0 turns busy lockout off; bit
    // 1 is not read.
    doc.channels().setText(row, Ch::Power, bit(v, 3) ? t.TextHigh : t.TextLow);
    doc.channels().setText(row, Ch::Bandwidth, bit(v, 2) ? t.TextWide : t.TextNarrow);
    doc.extras().setText(row, Ex::BusyLock, bit(v, 0) ? t.TextOff : t.TextOn);
}

QString writecan(const ConfigDocument& doc, int row) {
    const TextSlots& t = doc.texts();
    const QString power = doc.channels().text(row, Ch::Power);
    const QString bandwidth = doc.channels().text(row, Ch::Bandwidth);
    const QString busyLock = doc.extras().text(row, Ex::BusyLock);
    // With all three cells empty the digit is "F", as in an unused record.
    if (power.isEmpty() && bandwidth.isEmpty() && busyLock.isEmpty())
        return QStringLiteral("F");
    // Bit 1 is always set on write. Example: high power, wide and lockout on give 2 | 8 | 4 = 14,
    // the digit "E".
    int v = 1 << 1;
    if (power == t.TextHigh)
        v |= 1 << 3;
    if (bandwidth == t.TextWide)
        v |= 1 << 2;
    if (busyLock == t.TextOff)
        v |= 1;
    return Hex::digits(v, 1);
}

QString encodeChannelRecord(const ConfigDocument& doc, int row) {
    const ChannelTable& ch = doc.channels();
    const QString rx = ch.text(row, Ch::RxFreq);
    const QString rxField = WriteFre(rx);
    // A receive frequency that encodes as all F marks an unused channel, which is written as 32 F
    // digits whatever the other cells hold.
    if (rxField == QLatin1String("FFFFFFFF"))
        return QString(32, QLatin1Char('F'));
    QString tx = ch.text(row, Ch::TxFreq);
    if (tx.isEmpty())
        tx = rx;
    const QString& off = doc.texts().TextOff;
    int switches = 0;
    for (const OffBit& b : kOffBits) {
        if (cell(doc, b, row) == off)
            switches |= 1 << b.bit;
    }
    // Digits 1-8 hold receive, 9-16 transmit, 17-20 and 21-24 the two tones and 25-28 a fixed F
    // pad, followed by digits 29 to 32 built above.
    return rxField + WriteFre(tx) + writeRxcode(ch.text(row, Ch::RxTone), off) +
           writeTxcode(ch.text(row, Ch::TxTone), off) + QStringLiteral("FFFF") +
           writecan(doc, row) + writeSwitchDigit30(doc, row) + Hex::digits(switches, 1) +
           offsetDigit(rx, tx);
}

bool channelRecordReadable(const QString& data) {
    // Data starting with "FF" is an unused channel and is accepted without further checks.
    if (data.left(2) == QLatin1String("FF"))
        return true;
    // Each frequency: six decimal digits, then a count of 6.25 kHz quarters (0-16).
    for (int field : {0, 8}) {
        for (int i = 0; i < 6; ++i) {
            // A field that runs past the end reads as a null character, which fails the digit
            // test, so a record too short for both fields is rejected.
            const QChar c = field + i < data.size() ? data.at(field + i) : QChar();
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // -1 is passed as the fallback, and any value outside 0-16 rejects the record.
        const int units = Hex::value(data.mid(field + 6, 2), -1);
        if (units < 0 || units > 16)
            return false;
    }
    return true;
}

void decodeChannelRecord(ConfigDocument& doc, int row, const QString& data) {
    ChannelTable& ch = doc.channels();
    ChannelExtraTable& ex = doc.extras();
    const TextSlots& t = doc.texts();
    // The receive cell is written before the unused check, so ClearChannel runs after that cell is
    // set.
    ch.setText(row, Ch::RxFreq, ReadFre(data.left(8)));
    if (data.left(2) == QLatin1String("FF")) {
        doc.ClearChannel(row);
        return;
    }
    ch.setText(row, Ch::TxFreq, ReadFre(data.mid(8, 8)));
    const struct {
        int toneColumn;
        int codeColumn;
        int digit;
    } tones[] = {{Ch::RxTone, Ex::RxCode, 17}, {Ch::TxTone, Ex::TxCode, 21}};
    for (const auto& tone : tones) {
        // Digits 17 and 21 sit at indexes 16 and 20. The tone text is written only when the
        // decoder says the cell changes, while the code index is always stored.
        const DecodedTone decoded = sendCTC(data.mid(tone.digit - 1, 4), t.TextOff);
        if (decoded.changesCell)
            ch.setText(row, tone.toneColumn, decoded.text);
        ex.setText(row, tone.codeColumn, QString::number(decoded.index));
    }
    // Index 28 is digit 29.
    sendcan(doc, row, data.mid(28, 1));

    const int d30 = digitValue(data, 30);
    ex.setText(row, Ex::TailElim, bit(d30, 0) ? t.TextOn : t.TextOff);
    ex.setText(row, Ex::ShowAlias, bit(d30, 1) ? t.TextOff : t.TextOn);
    const QString voice[] = {t.TextOff, t.TextCompander, t.TextScrambler, t.TextOff};
    // Voice values 0 and 3 both read back as off, so the 3 that the writer uses for off
    // round-trips.
    ex.setText(row, Ex::VoiceMode, voice[(d30 >> 2) & 3]);

    const int d31 = digitValue(data, 31);
    for (const OffBit& b : kOffBits) {
        // The cast gives both arms of the conditional one type, so each OffBit row writes to its
        // own table.
        TextTable& table = b.extra ? static_cast<TextTable&>(ex) : ch;
        table.setText(row, b.column, bit(d31, b.bit) ? t.TextOff : t.TextOn);
    }
}

QString encodeDisplayRecord(const QString& text) {
    // Twelve hex digits are the six codes; the FFFF pad makes 16 digits, the eight bytes of an
    // alias.
    return StrToHEX(text).left(12) + QStringLiteral("FFFF");
}

QString decodeDisplayRecord(const QString& data) {
    return HexToStr(data.left(12)).trimmed();
}

QStringList bandRangeTexts(const QString& data) {
    QStringList ranges;
    for (int i = 0; i < 4; ++i) {
        const int at = 8 * i;
        // Each range is an eight-digit group: digits 5-7 of the group come first, then digits 1-3.
        // An all-F group gives "FFF-FFFMHz", the noBandRange text.
        ranges += data.mid(at + 4, 3) + QLatin1Char('-') + data.mid(at, 3) + QStringLiteral("MHz");
    }
    return ranges;
}

QString noBandRange() {
    return QStringLiteral("FFF-FFFMHz");
}

QString encodePassword(const QString& password) {
    // A password read from the radio holds the low digit of each byte, so hex letters
    // ("FFFFFF" from unset bytes) go back as they came rather than as the default.
    bool usable = password.size() == MemoryMap::kPasswordSize;
    for (QChar c : password) {
        const char16_t u = c.unicode();
        // Lowercase hex letters are not accepted, so "ffffff" is sent as the default.
        usable = usable && ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'));
    }
    const QString text = usable ? password : defaultPassword();
    QString hex;
    for (QChar c : text)
        hex += QLatin1Char('0') + c;
    return hex;
}

QString decodePassword(const QString& data) {
    QString password;
    for (int k = 0; k < MemoryMap::kPasswordSize; ++k)
        password += data.mid(2 * k + 1, 1);
    return password;
}

QString encodeDtmfBlock(const QString& first, const QString& second) {
    // Each slot is 16 digits, so a block is 32 digits, the 16 bytes of kBlockSize.
    return DtmfSlotEncode(first) + DtmfSlotEncode(second);
}

QStringList decodeDtmfBlock(const QString& data) {
    return {DtmfSlotDecode(data.left(16)), DtmfSlotDecode(data.mid(16, 16))};
}

} // namespace rq

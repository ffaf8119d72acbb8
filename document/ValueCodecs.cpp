/*
 * Converts between the document's cell texts and the radio's fields held as upper-case hex text,
 * two digits per byte. Hex::value and Hex::digits are the building blocks the other codecs share.
 * The tone codecs look up code bytes in tables built from ToneList. The display and DTMF codecs
 * map characters through fixed tables. No function keeps state beyond tables that are built once
 * and then only read.
 */
#include "document/ValueCodecs.h"

#include "document/ToneList.h"

#include <QHash>

namespace rq {

namespace Hex {

int value(const QString& hex, int fallback) {
    // At most seven digits, so the largest accepted value, 0xFFFFFFF, still fits in an int; for
    // example "1A" gives 1*16+10 = 26.
    if (hex.isEmpty() || hex.size() > 7)
        return fallback;
    int v = 0;
    for (QChar c : hex) {
        const char16_t u = c.unicode();
        int d = 0;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else
            return fallback;
        v = v * 16 + d;
    }
    return v;
}

QString digits(int value, int n) {
    // The largest value n digits can hold: for n = 2 it is 255, so 300 gives "FF" and -5 gives
    // "00".
    const long long most = (1LL << (4 * n)) - 1;
    const long long bounded = qBound(0LL, static_cast<long long>(value), most);
    return QString::number(bounded, 16).toUpper().rightJustified(n, QLatin1Char('0'));
}

} // namespace Hex

namespace {

bool isDecimalDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The radio's display character set, by code.
const QString& displayCharacters() {
    static const QString chars = QStringLiteral("0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    return chars;
}

QString toneField(const QString& toneText, const QString& textOff, const char* ctcssType,
                  const char* dcsNormalType, const char* dcsInvertedType) {
    const QString text = toneText.trimmed();
    const QString off = QStringLiteral("FF00");
    if (text.isEmpty() || text == textOff)
        return off;
    QString code;
    const char* type = ctcssType;
    const QChar last = text.back();
    if (last == QLatin1Char('I') || last == QLatin1Char('N')) {
        code = CAL_dcs(text.mid(1, 3).toInt());
        type = last == QLatin1Char('I') ? dcsInvertedType : dcsNormalType;
    } else {
        code = CAL_ctc(text.left(text.size() == 5 ? 3 : 2).toInt());
    }
    // An unknown code still yields the four-digit no-tone field rather than a shorter one.
    if (code.isEmpty())
        return off;
    return code + QLatin1String(type);
}

} // namespace

QString WriteFre(const QString& cellText) {
    if (cellText.isEmpty())
        return QStringLiteral("FFFFFFFF");
    QString field;
    // Takes positions 0 to 6 but skips position 3, the decimal point, so "438.12500" gives
    // "438125". A short text or a non-digit at a position gives '0' there.
    for (int at : {0, 1, 2, 4, 5, 6}) {
        const QChar c = at < cellText.size() ? cellText.at(at) : QLatin1Char('0');
        field += isDecimalDigit(c) ? c : QLatin1Char('0');
    }
    // The last two places as a count of 6.25 units: 00, 25, 50, 75 give 0, 4, 8, 12.
    bool ok = false;
    const int places = cellText.mid(7, 2).toInt(&ok);
    // Rounds to the nearest unit: "37" gives (148+12)/25 = 6. Places that do not parse, including
    // an empty mid() on a short text, give 0.
    const int units = ok && places >= 0 ? (places * 4 + 12) / 25 : 0;
    return field + Hex::digits(units, 2);
}

QString ReadFre(const QString& field) {
    const int units = Hex::value(field.mid(6, 2));
    // Inverse of the rounding in WriteFre: 4 gives 25 and 12 gives 75. So "43812504" reads as
    // "438.12525".
    const int places = units * 25 / 4;
    return field.left(3) + QLatin1Char('.') + field.mid(3, 3) +
           QString::number(places).rightJustified(2, QLatin1Char('0'));
}

QString CAL_ctc(int integerPart) {
    // Built once on first use from the tone list, keyed by each tone's integer part. Positions
    // start at 1 so that 0 can mean "not a tone".
    static const QHash<int, int> table = [] {
        QHash<int, int> t;
        const QStringList& tones = ToneList::ctcssTones();
        for (int i = 0; i < tones.size(); ++i)
            t.insert(tones.at(i).section(QLatin1Char('.'), 0, 0).toInt(), i + 1);
        return t;
    }();
    const int position = table.value(integerPart, 0);
    return position ? Hex::digits(position, 2) : QString();
}

QString CAL_dcs(int code) {
    static const QHash<int, int> table = [] {
        QHash<int, int> t;
        const QStringList& codes = ToneList::dcsCodes();
        for (int i = 0; i < codes.size(); ++i)
            t.insert(codes.at(i).toInt(), i + 1);
        return t;
    }();
    const int position = table.value(code, 0);
    return position ? Hex::digits(position, 2) : QString();
}

QString writeRxcode(const QString& toneText, const QString& textOff) {
    return toneField(toneText, textOff, "82", "C4", "E4");
}

QString writeTxcode(const QString& toneText, const QString& textOff) {
    return toneField(toneText, textOff, "81", "C3", "E3");
}

DecodedTone sendCTC(const QString& field, const QString& textOff) {
    const QString type = field.mid(2, 1);
    const int code = Hex::value(field.left(2), 0);
    DecodedTone tone;
    tone.text = textOff;
    // Maps a code byte within its family onto the tone list. Type C code 1 gives 1 + 51 = 52, the
    // first normal DCS entry, and type E code 1 gives 159. A code outside 1..count leaves the off
    // word and index 0.
    const auto inFamily = [&](int count, int offset) {
        if (code >= 1 && code <= count) {
            tone.index = code + offset;
            tone.text = ToneList::entryText(tone.index);
        }
        return tone;
    };
    if (type == QLatin1String("8"))
        return inFamily(ToneList::kCtcssCount, 0);
    if (type == QLatin1String("C"))
        return inFamily(ToneList::kDcsCount, ToneList::kFirstDcsNormal - 1);
    if (type == QLatin1String("E"))
        return inFamily(ToneList::kDcsCount, ToneList::kFirstDcsInverted - 1);
    if (type == QLatin1String("0") || type == QLatin1String("F"))
        return tone;
    // A type digit other than 8, C, E, 0 or F is not a tone field, so the cell keeps its text.
    tone.changesCell = false;
    tone.text.clear();
    return tone;
}

QString StrToHEX(const QString& text) {
    QString field;
    for (QChar c : text) {
        const qsizetype code = displayCharacters().indexOf(c);
        if (code >= 0)
            field += Hex::digits(static_cast<int>(code), 2);
    }
    // Pads with code 0F, the space in the display set, up to six codes. Characters outside the set
    // are dropped before padding.
    while (field.size() < 12)
        field += QStringLiteral("0F");
    return field;
}

QString HexToStr(const QString& field) {
    if (field == QLatin1String("FFFFFFFFFFFF"))
        return QString();
    QString text;
    for (int i = 0; i < 6 && 2 * i + 2 <= field.size(); ++i) {
        const int code = Hex::value(field.mid(2 * i, 2), -1);
        // Codes past the end of the display set, such as the FF of an unused place, add no
        // character.
        if (code >= 0 && code < displayCharacters().size())
            text += displayCharacters().at(code);
    }
    return text;
}

QString DTMFToHex(const QString& text, int count) {
    // Nibble of each hex digit: 0 -> A, 1-9 unchanged, A -> D, B -> E, C -> F, D -> 0.
    static const char kNibble[] = "A123456789DEF0";
    QString hex;
    const int n = qMin(count, static_cast<int>(text.size()));
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('#')) {
            hex += QLatin1Char('C');
        } else if (c == QLatin1Char('*')) {
            hex += QLatin1Char('B');
        } else {
            // Characters that are not hex digits, or above D, are dropped, so the result can be
            // shorter than count.
            const int v = Hex::value(QString(c), -1);
            if (v >= 0 && v <= 0xD)
                hex += QLatin1Char(kNibble[v]);
        }
    }
    return hex;
}

QString HexToDTMF(const QString& hex, int count) {
    // Sixteen characters, so every hex digit value 0 to 15 has an entry. Non-hex digits are
    // skipped.
    static const char kCharacter[] = "D1234567890*#ABC";
    QString text;
    const int n = qMin(count, static_cast<int>(hex.size()));
    for (int i = 0; i < n; ++i) {
        const int v = Hex::value(QString(hex.at(i)), -1);
        if (v >= 0)
            text += QLatin1Char(kCharacter[v]);
    }
    return text;
}

QString DtmfSlotEncode(const QString& code) {
    // The length digit counts the digits actually stored, so that a character outside the
    // DTMF set cannot make the slot shorter or longer than 16 digits.
    const QString nibbles = DTMFToHex(code, static_cast<int>(code.size())).left(15);
    const int n = static_cast<int>(nibbles.size());
    // Example: "123" gives "123", twelve F's and the length digit "3", sixteen digits in all.
    return nibbles + QString(15 - n, QLatin1Char('F')) + Hex::digits(n, 1);
}

QString DtmfSlotDecode(const QString& slot) {
    // Reads the stored length from digit 16, so the F padding is never decoded. A non-hex length
    // digit gives 0 and an empty code.
    const int n = Hex::value(slot.mid(15, 1), 0);
    return HexToDTMF(slot.left(n), n);
}

} // namespace rq

#pragma once

#include <QString>

namespace rq {

// Conversions between the texts of the document and the radio's bytes as hex text (two
// upper-case digits per byte). None keeps state; any text a file or a radio can deliver is
// accepted, and malformed input gives some text rather than failing.

// Frequency text ("438.12500", or empty) <-> 4-byte frequency field ("43812500", "FFFFFFFF").
QString WriteFre(const QString& cellText);
QString ReadFre(const QString& field);

// Integer part of a CTCSS tone, or the three DCS digits read as a decimal number, to the code
// byte (the 1-based position in the tone's family); empty when the number is not a tone.
QString CAL_ctc(int integerPart);
QString CAL_dcs(int code);

// Tone cell text -> 2-byte tone field. The cell's off word is `textOff`. A text that names no
// tone is written as no tone ("FF00"), so that a record always keeps its length.
QString writeRxcode(const QString& toneText, const QString& textOff);
QString writeTxcode(const QString& toneText, const QString& textOff);

// A tone field decoded: the new cell text and tone index, or the cell left as it is.
struct DecodedTone {
    bool changesCell = true;
    QString text; // the cell's new text (the off word for index 0)
    int index = 0;
};
// A code byte outside its family (0, or beyond the last tone) reads as no tone.
DecodedTone sendCTC(const QString& field, const QString& textOff);

// Display text <-> display field of six codes in the radio's own character set.
QString StrToHEX(const QString& text);
QString HexToStr(const QString& field);

// DTMF characters <-> one hex digit each, for the first `count` characters or digits.
QString DTMFToHex(const QString& text, int count);
QString HexToDTMF(const QString& hex, int count);

// A DTMF code of up to 15 characters <-> its 8-byte slot: the digits left-aligned, padded with
// "F", and the number of digits as the 16th.
QString DtmfSlotEncode(const QString& code);
QString DtmfSlotDecode(const QString& slot);

// Small helpers shared by the block codecs.
namespace Hex {
// Value of a hex text (upper or lower case); `fallback` when it is empty or not hex.
int value(const QString& hex, int fallback = 0);
// n upper-case hex digits, zero-padded; the value is bounded to what n digits hold.
QString digits(int value, int n);
} // namespace Hex

} // namespace rq

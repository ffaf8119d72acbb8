/*
 * Translates between RadioSettings and the two settings blocks, held as hex text, by walking two
 * tables of Field rows. Each row names a setting, gives where its bits sit (a 1-based hex digit, a
 * width in digits, a shift and a bit count) and a rule that maps the raw bits to a list index, a
 * switch or a scaled number. Decoding handles each row on its own and leaves a setting unchanged
 * when its digits are missing or not hex, or when its value does not fit the setting. Encoding
 * starts from a fixed template and ORs each row's value into its digits in table order. The
 * function-byte helpers reuse table A, limited to the rows at digit 9.
 */
#include "radio/SettingsBlocks.h"

#include "document/RadioSettings.h"
#include "document/SettingDefinition.h"
#include "document/ValueCodecs.h"

#include <QVector>
#include <cmath>

namespace rq {

namespace {

enum class Kind {
    Index,     // a list's item index
    SwitchOn,  // bit 1: the switch is on
    SwitchOff, // bit 1: the switch is off
    Number     // read: raw value x scale; written: value / scale, rounded down
};

// One table row: which setting it carries, where its bits sit in the block text, and how the raw
// bits map to the setting.
struct Field {
    Setting id;
    Kind kind;
    int digit;     // first hex digit, counted from 1
    int width = 1; // hex digits
    int shift = 0; // lowest bit within those digits
    // Number of bits the field spans upward from `shift`; mask(f) is built from it.
    int bits = 1;
    int saturateFrom = 0; // read: a raw value of at least this selects `saturateTo`
    int saturateTo = 0;
    // Used only by Number rows.
    double scale = 1;
};

using S = Setting;

const QVector<Field>& fieldsA() {
    // Example row: VoxSql reads the 4 bits of digit 24; raw values 8 to 15 all select index 3,
    // while 0 to 7 are indexes as they stand.
    static const QVector<Field> fields{
        {S::Squelch, Kind::Index, 8, 1, 0, 4},
        {S::Beep, Kind::SwitchOn, 9, 2, 6},
        {S::Save, Kind::SwitchOn, 9, 2, 3},
        {S::VfoMr, Kind::Index, 9, 2, 2},
        {S::ScanKind, Kind::Index, 9, 2, 1},
        {S::Step, Kind::Index, 12, 1, 0, 4},
        {S::Tot, Kind::Index, 14, 1, 0, 4},
        {S::Apo, Kind::Index, 15, 2, 0, 4},
        {S::Band, Kind::Index, 17, 1, 0},
        {S::MrDisplay, Kind::Index, 17, 1, 1},
        {S::KeyLock, Kind::SwitchOff, 17, 1, 3},
        {S::VoxRx, Kind::SwitchOn, 19, 1, 0},
        {S::FmEnable, Kind::SwitchOn, 19, 1, 1},
        {S::Emg, Kind::SwitchOn, 19, 1, 2},
        {S::ExpFreq, Kind::SwitchOff, 19, 1, 3},
        {S::VoxSql, Kind::Index, 24, 1, 0, 4, 8, 3},
        {S::VoxDelay, Kind::Index, 26, 1, 0, 4, 4, 2},
        {S::AliasEnable, Kind::SwitchOff, 27, 1, 0},
        {S::Strip, Kind::SwitchOn, 27, 1, 1},
        {S::DtmfBeep, Kind::SwitchOn, 27, 1, 2},
        {S::AutoAck, Kind::SwitchOn, 27, 1, 3},
        {S::Monitor, Kind::Index, 28, 1, 0, 2},
        {S::AckDecode, Kind::SwitchOn, 28, 1, 2},
        {S::DtmfSide, Kind::SwitchOn, 28, 1, 3},
        {S::EnStun, Kind::SwitchOn, 29, 1, 0},
        {S::DisplayPttId, Kind::SwitchOn, 29, 1, 3},
        {S::PttId, Kind::Index, 30, 1, 0, 2},
        {S::Group, Kind::Index, 32, 1, 0, 4},
    };
    return fields;
}

const QVector<Field>& fieldsB() {
    // Number rows cover a whole byte. With scale 10, a raw 25 reads as 250; AutoReset's scale of
    // 0.5 reads a raw 7 as 3.5, and writes 3.5 back as floor(3.5 / 0.5) = 7.
    static const QVector<Field> fields{
        {S::OpMsgEnable, Kind::SwitchOff, 1, 2, 0},
        {S::KeyAssignment5, Kind::Index, 4, 1, 0, 3}, // P2
        {S::KeyAssignment4, Kind::Index, 5, 1, 0, 3}, // P1
        {S::KeyAssignment1, Kind::Index, 6, 1, 0, 3}, // P5
        {S::KeyAssignment2, Kind::Index, 7, 1, 0, 3}, // P3
        {S::KeyAssignment3, Kind::Index, 8, 1, 0, 3}, // P4
        {S::DigitTime, Kind::Number, 9, 2, 0, 8, 0, 0, 10},
        {S::DigitSpace, Kind::Number, 11, 2, 0, 8, 0, 0, 10},
        {S::FirstDigit, Kind::Number, 13, 2, 0, 8, 0, 0, 10},
        {S::Pretime, Kind::Number, 15, 2, 0, 8, 0, 0, 10},
        {S::StarHashDelay, Kind::Number, 17, 2, 0, 8, 0, 0, 10},
        {S::Stun, Kind::SwitchOn, 19, 1, 3},
        {S::StunType, Kind::Index, 20, 1, 0, 1},
        {S::AutoReset, Kind::Number, 21, 2, 0, 8, 0, 0, 0.5},
    };
    return fields;
}

// The first block with its fixed digits and bits ("C7", "020", "9", "FFF0", "F"; the function
// byte's bits 7, 5, 4, 0; bit 2 of digit 17; bits 1-2 of digit 29); digits 1-2 are the first
// band channel.
const QString& templateA() {
    // The pieces add up to 32 hex digits, which is the 16 bytes of the first block.
    static const QString t = QStringLiteral("00C7020") + QStringLiteral("0B1000000") +
                             QStringLiteral("49") + QStringLiteral("0FFF0") +
                             QStringLiteral("0000") + QStringLiteral("060F0");
    return t;
}

// "FE" (message shown), "F", the keys and times, "7" (remote control off), type, reset.
const QString& templateB() {
    // 22 hex digits, which is the 11 bytes written for the second block.
    static const QString t =
        QStringLiteral("FEF00000") + QStringLiteral("0000000000") + QStringLiteral("7000");
    return t;
}

int mask(const Field& f) {
    // For example, 1 bit gives 1, 4 bits give 15 and 8 bits give 255.
    return (1 << f.bits) - 1;
}

void readField(RadioSettings& settings, const Field& f, const QString& data) {
    const QString digits = data.mid(f.digit - 1, f.width);
    // mid() returns fewer digits when the data ends early, so a short block leaves every field
    // past its end unchanged.
    if (digits.size() != f.width)
        return;
    // -1 is passed as the fallback, and any negative result leaves the setting as it was.
    const int raw = Hex::value(digits, -1);
    if (raw < 0)
        return;
    // Example: Beep sits at digits 9-10 with shift 6. The digits "C8" give 200, 200 >> 6 = 3, and
    // 3 & 1 = 1, so Beep is switched on.
    int value = (raw >> f.shift) & mask(f);
    switch (f.kind) {
    case Kind::Index:
        // A saturateFrom of 0 means the row has no saturation.
        if (f.saturateFrom && value >= f.saturateFrom)
            value = f.saturateTo;
        // An index the setting's list does not hold is ignored, so the previous choice stays.
        if (value < settings.items(f.id).size())
            settings.setIndex(f.id, value);
        break;
    case Kind::SwitchOn:
        settings.setOn(f.id, value == 1);
        break;
    case Kind::SwitchOff:
        settings.setOn(f.id, value == 0);
        break;
    case Kind::Number: {
        // Like a list choice the radio cannot mean, a number outside the setting's range is left
        // as it was: the document would not open again once saved.
        const double number = value * f.scale;
        const SettingDefinition& d = definition(f.id);
        // The rounded value is what gets checked against the definition's range, while the
        // unrounded number is what gets stored.
        if (std::round(number) >= d.minimum && std::round(number) <= d.maximum)
            settings.setNumber(f.id, number);
        break;
    }
    }
}

void writeField(const RadioSettings& settings, const Field& f, QString& block) {
    int value = 0;
    switch (f.kind) {
    case Kind::Index:
        value = settings.index(f.id);
        break;
    case Kind::SwitchOn:
        value = settings.isOn(f.id) ? 1 : 0;
        break;
    case Kind::SwitchOff:
        value = settings.isOn(f.id) ? 0 : 1;
        break;
    case Kind::Number: {
        // A value that is not finite writes 0, and any other value is clamped to 0..255 after
        // flooring.
        const double v = std::floor(settings.number(f.id) / f.scale);
        value = std::isfinite(v) ? static_cast<int>(qBound(0.0, v, 255.0)) : 0;
        break;
    }
    }
    // Every kind is clamped to the field's bits, so for example a Squelch index of 20 with 4 bits
    // is written as 15.
    value = qBound(0, value, mask(f));
    const int at = f.digit - 1;
    // The shifted value is ORed into the value the digits already hold. For example, an existing
    // "1" with value 1 at shift 1 becomes 1 | 2 = 3, written as "3"; Hex::digits keeps the field's
    // width.
    const int merged = Hex::value(block.mid(at, f.width), 0) | (value << f.shift);
    block.replace(at, f.width, Hex::digits(merged, f.width));
}

// The template is taken by value, so each call works on its own copy.
QString encode(const RadioSettings& settings, const QVector<Field>& fields, QString block) {
    for (const Field& f : fields)
        writeField(settings, f, block);
    return block;
}

// When onlyDigit is 0, every row is decoded; otherwise only the rows whose first digit equals
// onlyDigit are.
void decode(RadioSettings& settings, const QVector<Field>& fields, const QString& data,
            int onlyDigit = 0) {
    for (const Field& f : fields) {
        if (!onlyDigit || f.digit == onlyDigit)
            readField(settings, f, data);
    }
}

constexpr int kFunctionByteDigit = 9;

} // namespace

void sendchan(RadioSettings& settings, const QString& byteHex) {
    // Eight zero digits put byteHex at digits 9-10, and only the rows starting at digit 9 are
    // decoded.
    decode(settings, fieldsA(), QString(kFunctionByteDigit - 1, QLatin1Char('0')) + byteHex,
           kFunctionByteDigit);
}

QString writexuan(const RadioSettings& settings) {
    // Encodes the whole first block with an empty first channel and keeps just digits 9-10.
    return encodeSettingsBlockA(settings, QString()).mid(kFunctionByteDigit - 1, 2);
}

QString encodeSettingsBlockA(const RadioSettings& settings, const QString& firstBandChannel) {
    // Text that Hex::value cannot read takes the 0xFF fallback. Those two digits then replace the
    // template's first two, which mid(2) drops.
    const int channel = Hex::value(firstBandChannel, 0xFF);
    return Hex::digits(channel, 2) + encode(settings, fieldsA(), templateA()).mid(2);
}

void decodeSettingsBlockA(RadioSettings& settings, const QString& data) {
    decode(settings, fieldsA(), data);
}

QString encodeSettingsBlockB(const RadioSettings& settings) {
    return encode(settings, fieldsB(), templateB());
}

void decodeSettingsBlockB(RadioSettings& settings, const QString& data) {
    decode(settings, fieldsB(), data);
}

} // namespace rq

/*
 * Builds, once, the table that describes every non-channel setting. Small factory helpers each
 * fill a SettingDefinition for one kind, and buildDefinitions lists the rows in the same order as
 * the Setting enum. definition() finds a row by the enum's integer value, so the table must match
 * the enum row for row, and a new setting has to go into both at the same position.
 * settingByFileKey builds a hash from file keys to ids on its first call and answers
 * Setting::Count for a key it does not know.
 */
#include "document/SettingDefinition.h"

#include <QHash>

namespace rq {

namespace {

// Returns the numbers first through last, both included, each followed by suffix, or an empty list
// when first is greater than last; numbered(0, 9) gives ten items, so Squelch's start index 2
// selects the text "2".
QStringList numbered(int first, int last, const QString& suffix = QString()) {
    QStringList l;
    for (int i = first; i <= last; ++i)
        l += QString::number(i) + suffix;
    return l;
}

// Sixteen items: index 0 is the word that Words::isOff also accepts, then hours 1 to 15, each
// right-aligned in two characters with a space, so 1 becomes " 1H" and 12 becomes "12H".
QStringList apoItems() {
    QStringList l{QStringLiteral("禁用")};
    for (int h = 1; h <= 15; ++h)
        l += QStringLiteral("%1H").arg(h, 2, 10, QLatin1Char(' '));
    return l;
}

// With withScan the extra item goes in at index 4 and moves every later item up by one, so the
// lists have eight or seven items. The same index can therefore mean different actions:
// KeyAssignment3's start index 5 selects the item that index 4 holds in the lists without it.
QStringList sideKeyItems(bool withScan) {
    QStringList l{QStringLiteral("FM"), QStringLiteral("LED"), QStringLiteral("DTFM"),
                  QStringLiteral("监听")};
    if (withScan)
        l += QStringLiteral("扫描");
    l += {QStringLiteral("呼叫键"), QStringLiteral("现场报警"), QStringLiteral("发送1750Hz信号")};
    return l;
}

// start and reset are kept apart because they can differ; Squelch starts at index 2 but resets to
// 1. An invalid reset, as the key assignments pass, means a reset leaves the value as it is.
SettingDefinition list(Setting id, const char* key, const char* control, QStringList items,
                       int start, QVariant reset, bool enabled = true, bool shown = true) {
    SettingDefinition d;
    d.id = id;
    d.fileKey = QString::fromUtf8(key);
    d.control = QString::fromLatin1(control);
    d.kind = SettingKind::List;
    d.items = std::move(items);
    d.start = start;
    d.reset = std::move(reset);
    d.startEnabled = enabled;
    d.shown = shown;
    return d;
}

// A band row has no items or limits; start -1 selects no list item, and reset stays invalid, so a
// reset keeps the band.
SettingDefinition band(Setting id, const char* key, const char* control) {
    SettingDefinition d;
    d.id = id;
    d.fileKey = QString::fromUtf8(key);
    d.control = QString::fromLatin1(control);
    d.kind = SettingKind::Band;
    d.start = -1;
    return d;
}

// start goes into both QVariants as a bool, so a reset restores the switch's starting state.
SettingDefinition onOff(Setting id, const char* key, const char* control, bool start,
                        bool shown = true) {
    SettingDefinition d;
    d.id = id;
    d.fileKey = QString::fromUtf8(key);
    d.control = QString::fromLatin1(control);
    d.kind = SettingKind::Switch;
    d.start = start;
    d.reset = start;
    d.shown = shown;
    return d;
}

// length is the edit's width in characters and has to fit the largest value; Pretime's maximum of
// 1000 needs 4, while the others reach at most 500 and need 3.
SettingDefinition number(Setting id, const char* key, const char* control, int minimum, int maximum,
                         int increment, int length, int start) {
    SettingDefinition d;
    d.id = id;
    d.fileKey = QString::fromUtf8(key);
    d.control = QString::fromLatin1(control);
    d.kind = SettingKind::Number;
    d.minimum = minimum;
    d.maximum = maximum;
    d.increment = increment;
    d.maxLength = length;
    d.start = start;
    d.reset = start;
    return d;
}

// The start text is decoded from UTF-8 and reset copies it, so a reset restores the starting text;
// length limits bytes, not characters.
SettingDefinition text(Setting id, const char* key, const char* control, int length,
                       KeyFilter filter, const char* start, bool enabled = true) {
    SettingDefinition d;
    d.id = id;
    d.fileKey = QString::fromUtf8(key);
    d.control = QString::fromLatin1(control);
    d.kind = SettingKind::Text;
    d.maxLength = length;
    d.filter = filter;
    d.start = QString::fromUtf8(start);
    d.reset = d.start;
    d.startEnabled = enabled;
    return d;
}

QVector<SettingDefinition> buildDefinitions() {
    using S = Setting;
    // A default-constructed QVariant is invalid, which tells the reset to keep the value; only the
    // first three key assignments use it.
    const QVariant kept;
    QVector<SettingDefinition> t{
        band(S::BandRx, "BAND_Rx", "bsSkinComboBox20"),
        band(S::BandTx, "BAND_Tx", "bsSkinComboBox21"),
        band(S::BandRx1, "BAND_Rx1", "bsSkinComboBox6"),
        band(S::BandTx1, "BAND_Tx1", "bsSkinComboBox11"),
        list(S::Apo, "APO", "bsSkinComboBox1", apoItems(), 0, 0),
        list(S::ScanKind, "scankind", "bsSkinComboBox4",
             {QStringLiteral("CO"), QStringLiteral("TO")}, 1, 1),
        list(S::Step, "step", "bsSkinComboBox8",
             {QStringLiteral("5kHz"), QStringLiteral("6.25kHZ"), QStringLiteral("10kHz"),
              QStringLiteral("12.5kHz"), QStringLiteral("25kHz")},
             4, 4),
        list(S::VfoMr, "VFO/MR", "bsSkinComboBox7", {QStringLiteral("MR"), QStringLiteral("VFO")},
             1, 1),
        list(S::MrDisplay, "MR freq./MR CH", "bsSkinComboBox12",
             {QStringLiteral("MR CH"), QStringLiteral("MR freq.")}, 1, 1, false),
        list(S::Squelch, "Squelch", "bsSkinComboBox9", numbered(0, 9), 2, 1),
        list(S::Tot, "TOT", "bsSkinComboBox10",
             QStringList{QStringLiteral("OFF")} + numbered(1, 7, QStringLiteral("分钟")), 3, 3),
        list(S::Monitor, "Monitor", "bsSkinComboBox18",
             {QStringLiteral("CTC/DCS"), QStringLiteral("DTMF"), QStringLiteral("CTC/DCS与DTMF"),
              QStringLiteral("CTC/DCS或DTMF")},
             2, 2),
        onOff(S::ExpFreq, "Exp Freq.", "bsSkinCheckRadioBox14", false),
        list(S::Band, "Band", "bsSkinComboBox22",
             {QStringLiteral("频段2"), QStringLiteral("频段1")}, 1, 0, false),
        onOff(S::Beep, "Beep", "bsSkinCheckRadioBox8", true),
        onOff(S::KeyLock, "Key Lock", "bsSkinCheckRadioBox11", false),
        onOff(S::Save, "Save", "bsSkinCheckRadioBox10", true),
        onOff(S::Emg, "EMG", "bsSkinCheckRadioBox13", true, false),
        onOff(S::FmEnable, "FM Enable", "bsSkinCheckRadioBox12", true),
        onOff(S::AliasEnable, "ALIAS Enable", "bsSkinCheckRadioBox23", true),
        onOff(S::OpMsgEnable, "OPMSG Enable", "bsSkinCheckRadioBox27", false),
        text(S::OpenMsgName, "OPEN MSG NAM", "bsSkinEdit27", 6, KeyFilter::Name, ""),
        list(S::VoxSql, "VoxSQL", "bsSkinComboBox15", numbered(1, 8), 2, 2),
        list(S::VoxDelay, "VoxDelay", "bsSkinComboBox17",
             {QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"),
              QStringLiteral("4s")},
             2, 2),
        onOff(S::VoxRx, "VoxRX", "bsSkinCheckRadioBox9", true),
        number(S::DigitTime, "Digit Time", "bsSkinSpinEdit17", 50, 200, 10, 3, 100),
        number(S::DigitSpace, "Digit Space", "bsSkinSpinEdit9", 50, 200, 10, 3, 100),
        number(S::FirstDigit, "First Digit", "bsSkinSpinEdit10", 0, 500, 50, 3, 0),
        number(S::Pretime, "Pretime", "bsSkinSpinEdit13", 100, 1000, 100, 4, 400),
        number(S::StarHashDelay, "*&#Delay", "bsSkinSpinEdit14", 0, 400, 50, 3, 0),
        onOff(S::AckDecode, "ACK Decode", "bsSkinCheckRadioBox19", true),
        onOff(S::DtmfSide, "DTMF Side", "bsSkinCheckRadioBox1", true),
        onOff(S::DisplayPttId, "Display PTT ID", "bsSkinCheckRadioBox20", true),
        list(S::PttId, "PTT ID", "bsSkinComboBox27",
             {QStringLiteral("发射开始"), QStringLiteral("发射结束"), QStringLiteral("两者")}, 0,
             0),
        text(S::Bot, "BOT", "bsSkinEdit3", 15, KeyFilter::Dtmf, "79018"),
        text(S::Eot, "EOT", "bsSkinEdit4", 15, KeyFilter::Dtmf, "79018", false),
    };
    // The ten call entries come between Eot and Group to match Call0 to Call9 in the enum. All of
    // them share one grid control, and only entry 0 starts with a number.
    for (int n = 0; n < kCallListSize; ++n) {
        // Gives the file keys "Call0" to "Call9".
        const QByteArray key = "Call" + QByteArray::number(n);
        t += text(callEntry(n), key.constData(), "bsSkinStringGrid1", 15, KeyFilter::Dtmf,
                  n == 0 ? "1000" : "");
    }
    // The rows after the call list, again in enum order, ending with Password, whose file key is
    // empty because the file does not hold it.
    t += {
        list(S::Group, "Group", "bsSkinComboBox46",
             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
              QStringLiteral("*"), QStringLiteral("#")},
             0, 0),
        text(S::Private, "Private", "bsSkinEdit5", 15, KeyFilter::Dtmf, "1000"),
        number(S::AutoReset, "Auto Reset", "bsSkinSpinEdit21", 3, 120, 1, 3, 10),
        onOff(S::AutoAck, "Auto ACK", "bsSkinCheckRadioBox18", true),
        onOff(S::DtmfBeep, "DTMF Beep", "bsSkinCheckRadioBox6", true),
        onOff(S::Strip, "Strip", "bsSkinCheckRadioBox17", true),
        onOff(S::EnStun, "EnStun", "bsSkinCheckRadioBox24", true),
        onOff(S::Stun, "Stun", "bsSkinCheckRadioBox16", true),
        text(S::StunCode, "Stun Code", "bsSkinEdit16", 8, KeyFilter::Dtmf, ""),
        list(S::StunType, "Stun Type", "bsSkinComboBox14",
             {QStringLiteral("遥毙"), QStringLiteral("遥晕")}, 1, 1),
        list(S::KeyAssignment1, "Key Assignment1", "bsSkinComboBox2", sideKeyItems(false), 2, kept,
             true, false),
        list(S::KeyAssignment2, "Key Assignment2", "bsSkinComboBox3", sideKeyItems(false), 0, kept,
             true, false),
        list(S::KeyAssignment3, "Key Assignment3", "bsSkinComboBox5", sideKeyItems(true), 5, kept,
             true, false),
        list(S::KeyAssignment4, "Key Assignment4", "bsSkinComboBox13", sideKeyItems(false), 2, 2),
        list(S::KeyAssignment5, "Key Assignment5", "bsSkinComboBox16", sideKeyItems(false), 4, 4),
        onOff(S::PasswordChange, "mima enabl", "bsSkinCheckRadioBox21", false),
        text(S::Password, "", "bsSkinEdit15", 6, KeyFilter::Digits, "583016", false),
    };
    return t;
}

} // namespace

// A function-local static, so the table is built on the first call and C++ initializes it only
// once even when threads race for it.
const QVector<SettingDefinition>& settingDefinitions() {
    static const QVector<SettingDefinition> table = buildDefinitions();
    return table;
}

const SettingDefinition& definition(Setting id) {
    // The id must be below Setting::Count; the lookup relies on row n holding the setting whose
    // enum value is n.
    return settingDefinitions().at(static_cast<int>(id));
}

Setting settingByFileKey(const QString& key) {
    // Rows with an empty file key, which here means Password, are left out, so no key leads to the
    // password. If two rows ever shared a key, QHash::insert would let the later row win.
    static const QHash<QString, Setting> byKey = [] {
        QHash<QString, Setting> h;
        for (const SettingDefinition& d : settingDefinitions()) {
            if (!d.fileKey.isEmpty())
                h.insert(d.fileKey, d.id);
        }
        return h;
    }();
    // Any key not in the table, including an empty one, gives Setting::Count, which callers can
    // test as "not a setting".
    return byKey.value(key, Setting::Count);
}

} // namespace rq

#pragma once

#include "document/KeyFilters.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace rq {

enum class SettingKind { List, Switch, Number, Text, Band };

// Every non-channel option, in the order of the configuration file (lines 4..66); the radio
// password, which the file does not hold, comes last.
enum class Setting : int {
    BandRx,
    BandTx,
    BandRx1,
    BandTx1,
    Apo,
    ScanKind,
    Step,
    VfoMr,
    MrDisplay,
    Squelch,
    Tot,
    Monitor,
    ExpFreq,
    Band,
    Beep,
    KeyLock,
    Save,
    Emg,
    FmEnable,
    AliasEnable,
    OpMsgEnable,
    OpenMsgName,
    VoxSql,
    VoxDelay,
    VoxRx,
    DigitTime,
    DigitSpace,
    FirstDigit,
    Pretime,
    StarHashDelay,
    AckDecode,
    DtmfSide,
    DisplayPttId,
    PttId,
    Bot,
    Eot,
    Call0,
    Call1,
    Call2,
    Call3,
    Call4,
    Call5,
    Call6,
    Call7,
    Call8,
    Call9,
    Group,
    Private,
    AutoReset,
    AutoAck,
    DtmfBeep,
    Strip,
    EnStun,
    Stun,
    StunCode,
    StunType,
    KeyAssignment1,
    KeyAssignment2,
    KeyAssignment3,
    KeyAssignment4,
    KeyAssignment5,
    PasswordChange,
    Password,
    Count
};

constexpr int kSettingCount = static_cast<int>(Setting::Count);
constexpr int kCallListSize = 10;

inline Setting callEntry(int n) {
    return static_cast<Setting>(static_cast<int>(Setting::Call0) + n);
}

// One row of the settings table: everything the file, the radio, the reset and the pages need.
struct SettingDefinition {
    Setting id = Setting::Count;
    QString fileKey; // empty for the password
    QString control; // the control's objectName
    SettingKind kind = SettingKind::Text;
    QStringList items; // designed items of a list
    int minimum = 0;
    int maximum = 0;
    int increment = 1;
    int maxLength = 0; // characters of a number's edit, bytes of a text
    KeyFilter filter = KeyFilter::None;
    QVariant start; // int index, bool, int number or QString
    QVariant reset; // invalid: the reset keeps the value
    bool startEnabled = true;
    bool shown = true;
};

const QVector<SettingDefinition>& settingDefinitions();
const SettingDefinition& definition(Setting id);
// The setting with this file key, or Setting::Count.
Setting settingByFileKey(const QString& key);

// The radio password restored when an edit leaves it with other than six characters.
inline QString defaultPassword() {
    return QStringLiteral("583016");
}

} // namespace rq

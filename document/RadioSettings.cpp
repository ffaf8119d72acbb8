/*
 * Holds one Value per Setting in m_values, indexed by the enum. Getters read it; setters store a
 * new value and emit changed only when something differs. selectOrAppend and restoreStartValues
 * emit every time. setOn and userSetIndex also run reactions that enable, disable or reselect
 * other settings, and each of those changes emits as well. state and restoreState copy every field
 * into parallel vectors and back.
 */
#include "document/RadioSettings.h"

namespace rq {

RadioSettings::State RadioSettings::state() const {
    State s;
    for (const Value& v : m_values) {
        s.index.append(v.index);
        s.on.append(v.on);
        s.number.append(v.number);
        s.text.append(v.text);
        s.items.append(v.items);
        s.enabled.append(v.enabled);
    }
    return s;
}

void RadioSettings::restoreState(const State& s) {
    // Only the index vector's length is checked. A snapshot of another size is ignored without any
    // signal.
    if (s.index.size() != m_values.size())
        return;
    for (int i = 0; i < m_values.size(); ++i) {
        Value& v = m_values[i];
        // Each setting is compared against its full earlier copy, so a setting emits at most once,
        // after all six of its fields are written, in enum order.
        const Value before = v;
        v.index = s.index[i];
        v.on = s.on[i];
        v.number = s.number[i];
        v.text = s.text[i];
        v.items = s.items[i];
        v.enabled = s.enabled[i];
        if (before.index != v.index || before.on != v.on || before.number != v.number ||
            before.text != v.text || before.items != v.items || before.enabled != v.enabled)
            emit changed(static_cast<Setting>(i));
    }
}

// m_values must have its kSettingCount entries before restoreStartValues, because that indexes
// them by id.
RadioSettings::RadioSettings(QObject* parent) : QObject(parent), m_values(kSettingCount) {
    restoreStartValues();
}

int RadioSettings::index(Setting id) const {
    return value(id).index;
}

void RadioSettings::setIndex(Setting id, int index) {
    Value& v = value(id);
    // An index out of range becomes -1 (nothing): 5 with three items gives -1.
    const int bounded = (index >= 0 && index < v.items.size()) ? index : -1;
    if (v.index == bounded)
        return;
    v.index = bounded;
    emit changed(id);
}

void RadioSettings::userSetIndex(Setting id, int index) {
    // The reaction runs even when setIndex changed nothing.
    setIndex(id, index);
    runListReaction(id);
}

QStringList RadioSettings::items(Setting id) const {
    return value(id).items;
}

QString RadioSettings::currentText(Setting id) const {
    const Value& v = value(id);
    // QStringList::value returns an empty string for -1 or an out-of-range index.
    return v.items.value(v.index);
}

void RadioSettings::setItems(Setting id, const QStringList& items) {
    Value& v = value(id);
    if (v.items == items)
        return;
    v.items = items;
    // A kept index stays selected even if the item now at that position has a different text.
    if (v.index >= items.size())
        v.index = -1;
    emit changed(id);
}

void RadioSettings::selectOrAppend(Setting id, const QString& text) {
    Value& v = value(id);
    int at = static_cast<int>(v.items.indexOf(text));
    if (at < 0) {
        v.items += text;
        at = static_cast<int>(v.items.size()) - 1;
    }
    v.index = at;
    // This emits even when the text was already selected.
    emit changed(id);
}

bool RadioSettings::isOn(Setting id) const {
    return value(id).on;
}

void RadioSettings::setOn(Setting id, bool on) {
    Value& v = value(id);
    if (v.on != on) {
        v.on = on;
        emit changed(id);
    }
    // A switch set by anyone runs its click reaction, even when its state did not change.
    runSwitchReaction(id);
}

double RadioSettings::number(Setting id) const {
    return value(id).number;
}

void RadioSettings::setNumber(Setting id, double number) {
    Value& v = value(id);
    if (v.number == number)
        return;
    v.number = number;
    emit changed(id);
}

QString RadioSettings::text(Setting id) const {
    return value(id).text;
}

void RadioSettings::setText(Setting id, const QString& text) {
    Value& v = value(id);
    if (v.text == text)
        return;
    v.text = text;
    emit changed(id);
}

void RadioSettings::passwordEditFinished() {
    // "12345" (five characters) is replaced by the default, as is an empty text.
    if (text(Setting::Password).size() != 6)
        setText(Setting::Password, defaultPassword());
}

bool RadioSettings::isEnabled(Setting id) const {
    return value(id).enabled;
}

void RadioSettings::setEnabled(Setting id, bool enabled) {
    Value& v = value(id);
    if (v.enabled == enabled)
        return;
    v.enabled = enabled;
    emit changed(id);
}

void RadioSettings::restoreStartValues() {
    for (const SettingDefinition& d : settingDefinitions()) {
        Value& v = value(d.id);
        // Starting from a fresh Value clears everything, so Band settings, which set nothing
        // below, end with no items and index -1.
        v = Value{};
        v.enabled = d.startEnabled;
        switch (d.kind) {
        case SettingKind::List:
            v.items = d.items;
            v.index = d.start.toInt();
            break;
        case SettingKind::Band:
            break;
        case SettingKind::Switch:
            v.on = d.start.toBool();
            break;
        case SettingKind::Number:
            v.number = d.start.toInt();
            break;
        case SettingKind::Text:
            v.text = d.start.toString();
            break;
        }
        // Every setting is announced, whether or not its value changed.
        emit changed(d.id);
    }
}

void RadioSettings::resetToDefaults() {
    // Lists and values first, switches after, so that "Exp Freq." off moves "Band" to band 1
    // after the list was set to 0.
    const QVector<SettingDefinition>& table = settingDefinitions();
    for (const SettingDefinition& d : table) {
        // A definition without a reset value is left as it stands.
        if (!d.reset.isValid())
            continue;
        switch (d.kind) {
        case SettingKind::List:
            setIndex(d.id, d.reset.toInt());
            break;
        case SettingKind::Number:
            setNumber(d.id, d.reset.toInt());
            break;
        case SettingKind::Text:
            setText(d.id, d.reset.toString());
            break;
        case SettingKind::Switch:
        case SettingKind::Band:
            break;
        }
    }
    for (const SettingDefinition& d : table) {
        // setOn runs the switch reaction even when the state is unchanged, so every switch here
        // re-applies its enabling.
        if (d.kind == SettingKind::Switch && d.reset.isValid())
            setOn(d.id, d.reset.toBool());
    }
}

void RadioSettings::runSwitchReaction(Setting id) {
    const bool on = isOn(id);
    switch (id) {
    case Setting::ExpFreq:
        setEnabled(Setting::Band, on);
        // Index 1 selects band 1, the band that channel entry then checks against. Through
        // setIndex's bounds, a Band list with fewer than two items ends at -1.
        if (!on)
            setIndex(Setting::Band, 1);
        break;
    case Setting::PasswordChange:
        setEnabled(Setting::Password, on);
        break;
    case Setting::Stun:
        setEnabled(Setting::StunCode, on);
        setEnabled(Setting::StunType, on);
        break;
    default:
        break;
    }
}

void RadioSettings::runListReaction(Setting id) {
    switch (id) {
    case Setting::VfoMr:
        // Index 1 locks MrDisplay at 1 and disables it. Index 0 enables it again. Any other index
        // changes nothing.
        if (index(Setting::VfoMr) == 1) {
            setEnabled(Setting::MrDisplay, false);
            setIndex(Setting::MrDisplay, 1);
        } else if (index(Setting::VfoMr) == 0) {
            setEnabled(Setting::MrDisplay, true);
        }
        break;
    case Setting::MrDisplay:
        // A user choice of MrDisplay while VfoMr is 1 is put back to 1.
        if (index(Setting::VfoMr) == 1) {
            setIndex(Setting::MrDisplay, 1);
            setEnabled(Setting::MrDisplay, false);
        }
        break;
    case Setting::PttId: {
        const int i = index(Setting::PttId);
        // 0 enables Bot and disables Eot, 1 does the reverse, and 2 enables both. Other indexes
        // leave both as they were.
        if (i >= 0 && i <= 2) {
            setEnabled(Setting::Bot, i != 1);
            setEnabled(Setting::Eot, i != 0);
        }
        break;
    }
    case Setting::Monitor:
    case Setting::BandRx:
    case Setting::BandRx1:
    case Setting::BandTx1:
        // These lists ask for the caption only on this user path. setIndex from the program never
        // reaches here.
        emit captionChangeRequested();
        break;
    default:
        break;
    }
}

} // namespace rq

/*
 * Renders a setting as display text, writing numbers as rounded whole values.
 */
#include "storage/SettingText.h"

#include "document/RadioSettings.h"

#include <cmath>

namespace rq {

QString wholeNumberText(double value) {
    // std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    const double whole = std::round(value);
    // Adding 0.0 turns -0 into 0, so "-0" is never written.
    return QString::number(whole + 0.0, 'f', 0);
}

QString settingDisplayText(const RadioSettings& settings, Setting id) {
    switch (definition(id).kind) {
    case SettingKind::List:
    case SettingKind::Band:
        return settings.currentText(id);
    case SettingKind::Switch:
        return settings.isOn(id) ? QStringLiteral("on") : QStringLiteral("off");
    case SettingKind::Number:
        return wholeNumberText(settings.number(id));
    case SettingKind::Text:
        return settings.text(id);
    }
    // Reached only for a kind outside the switch's cases, which gives an empty text.
    return QString();
}

} // namespace rq

#pragma once

#include "document/SettingDefinition.h"

#include <QString>

namespace rq {

class RadioSettings;

// A number setting as the file and the JSON form write it: decimal, no fraction.
QString wholeNumberText(double value);

// A setting as a person reads it: the list's text, "on"/"off", the number or the text.
QString settingDisplayText(const RadioSettings& settings, Setting id);

} // namespace rq

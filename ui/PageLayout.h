#pragma once

#include "document/SettingDefinition.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace rq {

// Small pieces every option page is built from.
namespace PageLayout {

// A setting shown beside a label: the label's objectName and designed caption.
struct LabelledSetting {
    Setting id;
    const char* label;
    const char* caption;
};

// A switch shown as a check box with its designed caption.
struct SwitchSetting {
    Setting id;
    const char* caption;
};

QLabel* label(const char* name, const QString& caption);
QGroupBox* group(const char* name, const QString& title);
// A label in column 0 and its control in column 1 of the next free row.
void addRow(QGridLayout* grid, const char* labelName, const QString& caption, QWidget* control);

} // namespace PageLayout
} // namespace rq

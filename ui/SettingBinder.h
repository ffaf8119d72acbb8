#pragma once

#include "document/RadioSettings.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QWidget;

namespace rq {

class FilteredLineEdit;

// Creates the control of a setting from its definition (name, items, limits, filter) and keeps
// the two in step: user changes go to RadioSettings, program changes come back through
// RadioSettings::changed and refresh the control with its signals blocked.
class SettingBinder : public QObject {
    Q_OBJECT
public:
    explicit SettingBinder(RadioSettings& settings, QObject* parent = nullptr);

    // The control of a list, band, number or text setting, by its kind.
    QWidget* create(Setting id);
    QComboBox* list(Setting id);
    QCheckBox* check(Setting id, const QString& caption);
    QSpinBox* number(Setting id);
    FilteredLineEdit* text(Setting id);

    QWidget* control(Setting id) const;
    RadioSettings& settings() { return m_settings; }

private:
    void adopt(Setting id, QWidget* control);
    void refresh(Setting id);

    RadioSettings& m_settings;
    QHash<int, QPointer<QWidget>> m_controls;
};

} // namespace rq

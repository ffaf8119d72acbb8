/*
 * Builds one Qt control per setting from its definition and keeps the control and RadioSettings in
 * step. Each factory method makes the widget and connects the user signal that writes into the
 * settings. It then passes the widget to adopt, which names it, hides it if the definition asks,
 * records it by setting id and fills it through refresh. Every RadioSettings::changed emission
 * calls refresh for that id, which rewrites the control with its signals blocked, so the write
 * never comes back as a user edit.
 */
#include "ui/SettingBinder.h"

#include "ui/FilteredLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace rq {

SettingBinder::SettingBinder(RadioSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
    // refresh returns at once for ids that have no control here, so one binder can listen to every
    // change of the shared settings.
    connect(&m_settings, &RadioSettings::changed, this, &SettingBinder::refresh);
}

QWidget* SettingBinder::create(Setting id) {
    // Switch settings get a check box with no caption; List, Band and any kind not listed fall
    // through to a combo box.
    switch (definition(id).kind) {
    case SettingKind::Number:
        return number(id);
    case SettingKind::Text:
        return text(id);
    case SettingKind::Switch:
        return check(id, QString());
    case SettingKind::List:
    case SettingKind::Band:
        break;
    }
    return list(id);
}

QComboBox* SettingBinder::list(Setting id) {
    auto* box = new QComboBox;
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // activated, unlike currentIndexChanged, comes from the user only.
    connect(box, &QComboBox::activated, this,
            [this, id](int index) { m_settings.userSetIndex(id, index); });
    adopt(id, box);
    return box;
}

QCheckBox* SettingBinder::check(Setting id, const QString& caption) {
    auto* box = new QCheckBox(caption);
    // clicked is emitted for user toggles and not by setChecked, so refresh's own writes never
    // reach setOn.
    connect(box, &QCheckBox::clicked, this, [this, id](bool on) { m_settings.setOn(id, on); });
    adopt(id, box);
    return box;
}

QSpinBox* SettingBinder::number(Setting id) {
    const SettingDefinition& d = definition(id);
    auto* spin = new QSpinBox;
    spin->setRange(d.minimum, d.maximum);
    spin->setSingleStep(d.increment);
    // Reaches the spin box's inner QLineEdit to cap the typed characters at the definition's
    // maxLength.
    spin->findChild<QLineEdit*>()->setMaxLength(d.maxLength);
    // valueChanged is also emitted by setValue, which is why refresh blocks the spin box's signals
    // before setting it.
    connect(spin, &QSpinBox::valueChanged, this,
            [this, id](int value) { m_settings.setNumber(id, value); });
    adopt(id, spin);
    return spin;
}

FilteredLineEdit* SettingBinder::text(Setting id) {
    const SettingDefinition& d = definition(id);
    auto* edit = new FilteredLineEdit(d.filter, d.maxLength);
    // Only digit-filtered fields keep the standard context menu.
    if (d.filter != KeyFilter::Digits)
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    // textEdited, unlike textChanged, is not emitted by setText, so text pushed in by refresh is
    // not written back.
    connect(edit, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { m_settings.setText(id, text); });
    adopt(id, edit);
    return edit;
}

QWidget* SettingBinder::control(Setting id) const {
    return m_controls.value(static_cast<int>(id));
}

void SettingBinder::adopt(Setting id, QWidget* control) {
    const SettingDefinition& d = definition(id);
    control->setObjectName(d.control);
    if (!d.shown)
        control->setHidden(true);
    // The QPointer makes a destroyed control read back as null, which refresh treats as no
    // control; adopting the same id again replaces the earlier entry.
    m_controls.insert(static_cast<int>(id), control);
    // Fills the new control from the settings at once, so it never shows widget defaults.
    refresh(id);
}

void SettingBinder::refresh(Setting id) {
    QWidget* control = m_controls.value(static_cast<int>(id));
    if (!control)
        return;
    const QSignalBlocker block(control);
    control->setEnabled(m_settings.isEnabled(id));
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        const QStringList items = m_settings.items(id);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown += box->itemText(i);
        // The box is cleared and refilled only when its entries differ from the settings' items,
        // not on every refresh.
        if (shown != items) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(m_settings.index(id));
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(m_settings.isOn(id));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // Example: a held 7.6 is shown as 8; since 8 differs from 7.6, the settings are given 8 so
        // that they match what the box shows.
        const double held = m_settings.number(id);
        spin->setValue(qRound(held));
        // The spin box clamps what it is given; the document follows what it shows.
        if (spin->value() != held)
            m_settings.setNumber(id, spin->value());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // setText moves the cursor to the end, so it is skipped when the text already matches, as
        // it does while the user's own typing echoes back.
        if (edit->text() != m_settings.text(id))
            edit->setText(m_settings.text(id));
    }
}

} // namespace rq

/*
 * Builds the function options page: one group whose grid holds list controls on the left, switches
 * and the power-on message edit on the right, a band and password panel, and the VOX panel, which
 * setVoxPanelVisible shows or hides after construction. Every control is created through one
 * SettingBinder by setting id, so any control later fetched with control() must already exist. Two
 * edits are tied to the settings by signals: the message edit upper-cases its text on each key
 * release, and the password edit reports to the settings when the focus leaves it.
 */
#include "ui/FunctionOptionsPage.h"

#include "ui/FilteredLineEdit.h"
#include "ui/PageLayout.h"
#include "ui/SettingBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rq {

namespace {

using LabelledList = PageLayout::LabelledSetting;
using Switch = PageLayout::SwitchSetting;

// clang-format off
const LabelledList kLeftColumn[] = {
    {Setting::Apo,       "bsSkinStdLabel18", "APO功能"},
    {Setting::ScanKind,  "bsSkinStdLabel17", "扫描模式"},
    {Setting::Step,      "bsSkinStdLabel21", "频率步进"},
    {Setting::VfoMr,     "VfoMrLabel",       "VFO/ MR"},
    {Setting::MrDisplay, "MrDisplayLabel",   "MR freq./ MR CH"},
    {Setting::Squelch,   "bsSkinStdLabel4",  "静噪等级(SQL)"},
    {Setting::Tot,       "bsSkinStdLabel10", "超时禁发"},
    {Setting::Monitor,   "bsSkinStdLabel48", "静噪模式"},
};

const Switch kRightColumn[] = {
    {Setting::Beep,        "提示音"},
    {Setting::KeyLock,     "键盘锁定"},
    {Setting::Save,        "省电模式"},
    {Setting::FmEnable,    "FM开关"},
    {Setting::AliasEnable, "别名开关"},
    {Setting::OpMsgEnable, "显示开机语"},
    {Setting::Emg,         "报警功能"},
};

const LabelledList kVoxLists[] = {
    {Setting::VoxSql,   "bsSkinStdLabel24", "VOX 灵敏度"},
    {Setting::VoxDelay, "bsSkinStdLabel25", "VOX 迟时"},
};
// clang-format on

QFrame* panel(const char* name) {
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromLatin1(name));
    // The frame is drawn in the current style, and its object name is read as Latin-1.
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

} // namespace

FunctionOptionsPage::FunctionOptionsPage(RadioSettings& settings, QWidget* parent)
    : QWidget(parent), m_binder(new SettingBinder(settings, this)) {
    QGroupBox* basics = PageLayout::group("bsSkinNotebook1", QStringLiteral("基本功能"));
    auto* grid = new QGridLayout(basics);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(14);
    grid->addWidget(buildLeftColumn(), 0, 0);
    grid->addWidget(buildRightColumn(), 0, 1);
    grid->addWidget(buildBandPanel(), 1, 0);
    grid->addWidget(buildVoxPanel(), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 2 holds nothing; its stretch takes the spare height, so both rows of panels stay packed
    // at the top.
    grid->setRowStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(basics);
}

void FunctionOptionsPage::setVoxPanelVisible(bool visible) {
    // m_voxPanel is set by buildVoxPanel during construction, so the call works on any constructed
    // page.
    m_voxPanel->setVisible(visible);
}

QWidget* FunctionOptionsPage::buildLeftColumn() {
    auto* column = new QWidget;
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    for (const LabelledList& row : kLeftColumn)
        PageLayout::addRow(grid, row.label, QString::fromUtf8(row.caption), m_binder->list(row.id));
    grid->setColumnStretch(1, 1);
    // The squelch mode items are the longest of the column.
    m_binder->control(Setting::Monitor)->setMinimumWidth(170);
    return column;
}

QWidget* FunctionOptionsPage::buildRightColumn() {
    auto* column = new QWidget;
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    for (const Switch& s : kRightColumn)
        box->addWidget(m_binder->check(s.id, QString::fromUtf8(s.caption)));

    FilteredLineEdit* message = m_binder->text(Setting::OpenMsgName);
    message->setAlignment(Qt::AlignCenter);
    message->setMaximumWidth(120);
    // On each key release the text goes through asciiUpper and is written back through the
    // settings only when it changed, so a key such as an arrow causes no write. Typing "a" after
    // "HI" gives "HIa", which is written back as "HIA". The cursor is then put at the end in both
    // cases.
    connect(message, &FilteredLineEdit::keyReleased, message, [this, message] {
        const QString upper = asciiUpper(message->text());
        if (upper != message->text())
            m_binder->settings().setText(Setting::OpenMsgName, upper);
        message->setCursorPosition(static_cast<int>(message->text().size()));
    });
    auto* row = new QHBoxLayout;
    QLabel* caption = PageLayout::label("bsSkinStdLabel44", QStringLiteral("开机显示语"));
    // The buddy lets a mnemonic in the caption move the focus to the edit.
    caption->setBuddy(message);
    row->addWidget(caption);
    row->addWidget(message);
    row->addStretch(1);
    box->addLayout(row);
    box->addStretch(1);
    return column;
}

QWidget* FunctionOptionsPage::buildBandPanel() {
    QFrame* frame = panel("bsSkinPanel2");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->addWidget(m_binder->check(Setting::ExpFreq, QStringLiteral("按键扩频")), 0, 0, 1, 2);
    PageLayout::addRow(grid, "bsSkinStdLabel15", QStringLiteral("频段"),
                       m_binder->list(Setting::Band));

    FilteredLineEdit* password = m_binder->text(Setting::Password);
    password->setMaximumWidth(120);
    // Leaving the password edit is what calls passwordEditFinished on the settings.
    connect(password, &FilteredLineEdit::focusLeft, this,
            [this] { m_binder->settings().passwordEditFinished(); });
    // The row is read once, so the switch and the password edit share it side by side, below the
    // band row.
    const int row = grid->rowCount();
    grid->addWidget(m_binder->check(Setting::PasswordChange, QStringLiteral("修改密码")), row, 0);
    grid->addWidget(password, row, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* FunctionOptionsPage::buildVoxPanel() {
    QFrame* frame = panel("bsSkinPanel7");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    for (const LabelledList& row : kVoxLists)
        PageLayout::addRow(grid, row.label, QString::fromUtf8(row.caption), m_binder->list(row.id));
    // The VOX receive switch goes under the two lists and spans both columns.
    grid->addWidget(m_binder->check(Setting::VoxRx, QStringLiteral("接收禁止VOX")),
                    grid->rowCount(), 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The panel is kept so setVoxPanelVisible can reach it later.
    m_voxPanel = frame;
    return frame;
}

} // namespace rq

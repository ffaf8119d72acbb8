/*
 * Builds the DTMF settings page as two tabs: the system tab with timing rows, two switches, the
 * PTT ID group and the call list, and the parameter tab with the decode and stun controls. One
 * SettingBinder creates each control for a setting id and can later find it again by that id, so a
 * control must be created before it is looked up. The tables at the top give each row its setting,
 * label object name and caption, and the build methods walk them in order, so table order is
 * screen order. Enter in the PTT ID code edits moves the focus to the call list.
 */
#include "ui/DtmfPage.h"

#include "ui/CallListGrid.h"
#include "ui/FilteredLineEdit.h"
#include "ui/PageLayout.h"
#include "ui/SettingBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rq {

namespace {

using Labelled = PageLayout::LabelledSetting;
using Switch = PageLayout::SwitchSetting;

// clang-format off
const Labelled kTiming[] = {
    {Setting::DigitTime,     "bsSkinStdLabel47", "DTMF持续时间[毫秒]"},
    {Setting::DigitSpace,    "bsSkinStdLabel30", "DTMF间隔时间[毫秒]"},
    {Setting::FirstDigit,    "bsSkinStdLabel31", "首码延迟时间[毫秒]"},
    {Setting::Pretime,       "bsSkinStdLabel32", "预载波时间[毫秒]"},
    {Setting::StarHashDelay, "bsSkinStdLabel33", "*和#音[毫秒]"},
};
// Switch rows carry no label name: each becomes a check box whose text is the caption.
const Switch kSystemSwitches[] = {
    {Setting::AckDecode, "回复解码"},
    {Setting::DtmfSide,  "侧音"},
};
const Labelled kPttId[] = {
    {Setting::PttId, "bsSkinStdLabel35", "PTT ID类型"},
    {Setting::Bot,   "bsSkinStdLabel36", "发射开始"},
    {Setting::Eot,   "bsSkinStdLabel37", "发射结束"},
};
const Labelled kDecode[] = {
    {Setting::Group,     "bsSkinStdLabel85", "组ID"},
    {Setting::Private,   "bsSkinStdLabel86", "本机ID"},
    {Setting::AutoReset, "bsSkinStdLabel14", "自动复位时间(秒)"},
};
const Switch kDecodeSwitches[] = {
    {Setting::AutoAck,   "自动回复"},
    {Setting::DtmfBeep,  "提示音"},
    {Setting::Strip,     "带CTC/DCS解码"},
};
const Switch kStunSwitches[] = {
    {Setting::EnStun, "解码激活开关"},
    {Setting::Stun,   "遥控激活"},
};
const Labelled kStun[] = {
    {Setting::StunCode, "bsSkinStdLabel88", "遥控码"},
    {Setting::StunType, "bsSkinStdLabel34", "遥控类型"},
};
// clang-format on

QWidget* tabSheet(const char* name) {
    auto* sheet = new QWidget;
    // The object name is read as Latin-1 bytes, while captions go through fromUtf8 because they
    // hold Chinese text.
    sheet->setObjectName(QString::fromLatin1(name));
    return sheet;
}

} // namespace

DtmfPage::DtmfPage(RadioSettings& settings, QWidget* parent)
    : QWidget(parent), m_binder(new SettingBinder(settings, this)), m_pages(new QTabWidget) {
    m_pages->setObjectName(QStringLiteral("bsSkinPageControl5"));
    m_pages->addTab(buildSystemPage(), QStringLiteral("系统"));
    m_pages->addTab(buildParameterPage(), QStringLiteral("参数"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_pages);
}

void DtmfPage::showSystemPage() {
    // Index 0 is the system tab only because the constructor adds it before the parameter tab.
    m_pages->setCurrentIndex(0);
}

QWidget* DtmfPage::buildSystemPage() {
    QGroupBox* system = PageLayout::group("bsSkinNotebook2", QStringLiteral("系统"));
    auto* systemGrid = new QGridLayout(system);
    // Each row hands its label name, caption and a freshly created control to PageLayout::addRow;
    // the binder keeps the control for later lookup by id.
    for (const Labelled& row : kTiming)
        PageLayout::addRow(systemGrid, row.label, QString::fromUtf8(row.caption),
                           m_binder->create(row.id));
    // Each switch goes on the next free row, rowCount() at the time of the call, and spans both
    // columns so it sits under the labelled rows.
    for (const Switch& s : kSystemSwitches)
        systemGrid->addWidget(m_binder->check(s.id, QString::fromUtf8(s.caption)),
                              systemGrid->rowCount(), 0, 1, 2);
    // Column 1 holds the controls, so it takes the extra width and the labels in column 0 keep
    // their natural size.
    systemGrid->setColumnStretch(1, 1);

    QGroupBox* pttId = PageLayout::group("bsSkinNotebook13", QStringLiteral("PTT ID"));
    auto* pttGrid = new QGridLayout(pttId);
    // The display switch is placed at row 0 before the loop, so the PTT ID rows come under it.
    pttGrid->addWidget(m_binder->check(Setting::DisplayPttId, QStringLiteral("显示PTT ID")), 0, 0,
                       1, 2);
    for (const Labelled& row : kPttId)
        PageLayout::addRow(pttGrid, row.label, QString::fromUtf8(row.caption),
                           m_binder->create(row.id));
    pttGrid->setColumnStretch(1, 1);

    QGroupBox* calls = PageLayout::group("bsSkinNotebook5", QStringLiteral("呼叫列表"));
    // The call list is built from the settings the binder holds, and it is stored before the Enter
    // connections below because their handler reads m_callList.
    m_callList = new CallListGrid(m_binder->settings());
    // The minimum is the two fixed amounts plus the frame on both sides: with a frame width of 1
    // it is 40 + 153 + 2 = 195 pixels.
    m_callList->setMinimumWidth(40 + 153 + 2 * m_callList->frameWidth());
    auto* callsBox = new QVBoxLayout(calls);
    callsBox->addWidget(m_callList);
    callsBox->addStretch(1);

    // Enter in a code edit hands the focus to the call list, closing its editor.
    for (Setting id : {Setting::Bot, Setting::Eot}) {
        // The cast holds only because the binder made a FilteredLineEdit for Bot and Eot, and
        // control() finds them only because the kPttId loop above created them.
        auto* edit = static_cast<FilteredLineEdit*>(m_binder->control(id));
        connect(edit, &FilteredLineEdit::enterPressed, this, [this] {
            m_callList->hideEditor();
            m_callList->setFocus();
        });
    }

    auto* left = new QVBoxLayout;
    left->addWidget(system);
    left->addWidget(pttId);
    left->addStretch(1);
    QWidget* sheet = tabSheet("bsSkinTabSheet28");
    auto* layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    // The left column and the call list share extra width in the ratio 3 to 2; aligned to the top,
    // the call list keeps its own height instead of filling the sheet.
    layout->addLayout(left, 3);
    layout->addWidget(calls, 2, Qt::AlignTop);
    return sheet;
}

QWidget* DtmfPage::buildParameterPage() {
    QGroupBox* decode = PageLayout::group("bsSkinNotebook11", QStringLiteral("解码"));
    auto* grid = new QGridLayout(decode);
    for (const Labelled& row : kDecode)
        PageLayout::addRow(grid, row.label, QString::fromUtf8(row.caption),
                           m_binder->create(row.id));
    // The decode switches go below the labelled rows, each on the next free row and across both
    // columns.
    for (const Switch& s : kDecodeSwitches)
        grid->addWidget(m_binder->check(s.id, QString::fromUtf8(s.caption)), grid->rowCount(), 0, 1,
                        2);

    QGroupBox* stun = PageLayout::group("bsSkinNotebook9", QStringLiteral("遥毙"));
    auto* stunGrid = new QGridLayout(stun);
    // In the stun group the switches come first and the labelled rows follow, the reverse of the
    // decode group.
    for (const Switch& s : kStunSwitches)
        stunGrid->addWidget(m_binder->check(s.id, QString::fromUtf8(s.caption)),
                            stunGrid->rowCount(), 0, 1, 2);
    for (const Labelled& row : kStun)
        PageLayout::addRow(stunGrid, row.label, QString::fromUtf8(row.caption),
                           m_binder->create(row.id));
    stunGrid->setColumnStretch(1, 1);
    // The stun group is nested in the decode grid on the row after the last switch, across both
    // columns, so both groups share one box on the tab.
    grid->addWidget(stun, grid->rowCount(), 0, 1, 2);
    grid->setColumnStretch(1, 1);

    QWidget* sheet = tabSheet("bsSkinTabSheet29");
    auto* layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    // The decode box and the trailing stretch both have stretch 1, so the box takes about half the
    // sheet's width and the rest stays empty.
    layout->addWidget(decode, 1, Qt::AlignTop);
    layout->addStretch(1);
    return sheet;
}

} // namespace rq

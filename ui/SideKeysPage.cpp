/*
 * Lays out the side keys page: a group box with one labelled function list per entry of kKeys,
 * next to a fixed-width picture area. The lists come from a SettingBinder, so each one reads and
 * writes its key's setting and is hidden when that setting's definition says so. The label of a
 * hidden list is hidden with it.
 */
#include "ui/SideKeysPage.h"

#include "ui/PageLayout.h"
#include "ui/SettingBinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace rq {

namespace {

// One row of the page: the setting behind the list, the label's object name and its caption; the
// keys are listed in display order, which is not the order of the assignment numbers.
struct Key {
    Setting id;
    const char* label;
    const char* caption;
};

// clang-format off
const Key kKeys[] = {
    {Setting::KeyAssignment4, "SideKeyLabelP1", "P1"},
    {Setting::KeyAssignment5, "SideKeyLabelP2", "P2"},
    {Setting::KeyAssignment2, "SideKeyLabelP3", "P3"},
    {Setting::KeyAssignment3, "SideKeyLabelP4", "P4"},
    {Setting::KeyAssignment1, "SideKeyLabelP5", "P5"},
};
// clang-format on

} // namespace

SideKeysPage::SideKeysPage(RadioSettings& settings, QWidget* parent) : QWidget(parent) {
    // The binder is a child of the page, so it and its settings connection live exactly as long as
    // the page.
    auto* binder = new SettingBinder(settings, this);
    QGroupBox* keys = PageLayout::group("bsSkinNotebook10", QStringLiteral("键设定"));
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    for (const Key& key : kKeys) {
        QComboBox* box = binder->list(key.id);
        box->setMinimumWidth(180);
        // The hiding step below takes column 0 of the grid's last row as this key's label.
        PageLayout::addRow(grid, key.label, QString::fromUtf8(key.caption), box);
        // A hidden key hides its label with it.
        if (box->isHidden())
            grid->itemAtPosition(grid->rowCount() - 1, 0)->widget()->setHidden(true);
    }
    // The lists' column takes all spare width.
    grid->setColumnStretch(1, 1);

    auto* picture = new QWidget;
    picture->setObjectName(QStringLiteral("bsSkinImage1"));
    // An empty picture area beside the keys, as wide as designed.
    picture->setFixedWidth(313);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // The key group stretches while the picture keeps its fixed width.
    layout->addWidget(keys, 1, Qt::AlignTop);
    layout->addWidget(picture, 0, Qt::AlignTop);
}

} // namespace rq

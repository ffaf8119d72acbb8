/*
 * Builds the bands page: one outer group holding a sub-group per band, each with a receive and a
 * transmit list. Every list comes from a SettingBinder over the RadioSettings, so a choice goes
 * through the binder to its setting and the page keeps no state of its own. The two hidden buttons
 * are only created, named and parented to the page.
 */
#include "ui/BandsPage.h"

#include "ui/PageLayout.h"
#include "ui/SettingBinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace rq {

namespace {

using Range = PageLayout::LabelledSetting;

// One band's group: its object name and title, and for each range the setting, the label's object
// name and the caption.
struct Band {
    const char* name;
    const char* title;
    Range receive;
    Range transmit;
};

// clang-format off
const Band kBands[] = {
    {"bsSkinNotebook4", "频段1", {Setting::BandRx,  "bsSkinStdLabel26", "接收频段"},
                                 {Setting::BandTx,  "bsSkinStdLabel27", "发射频段"}},
    {"bsSkinNotebook6", "频段2", {Setting::BandRx1, "bsSkinStdLabel28", "接收频段"},
                                 {Setting::BandTx1, "bsSkinStdLabel29", "发射频段"}},
};
// clang-format on

QPushButton* hiddenButton(const char* name, const QString& caption, QWidget* parent) {
    // Never shown; as a named child of the page it can still be found by object name.
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setHidden(true);
    return button;
}

} // namespace

BandsPage::BandsPage(RadioSettings& settings, QWidget* parent) : QWidget(parent) {
    // The binder is a child of the page, so it lives as long as the lists it serves.
    auto* binder = new SettingBinder(settings, this);
    QGroupBox* bands = PageLayout::group("bsSkinGroupBox1", QStringLiteral("频段"));
    auto* column = new QVBoxLayout(bands);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    for (const Band& band : kBands) {
        QGroupBox* group = PageLayout::group(band.name, QString::fromUtf8(band.title));
        auto* grid = new QGridLayout(group);
        grid->setHorizontalSpacing(16);
        // Receive comes before transmit, so each band shows its receive range on the first row.
        for (const Range& range : {band.receive, band.transmit}) {
            QComboBox* box = binder->list(range.id);
            box->setMinimumWidth(160);
            PageLayout::addRow(grid, range.label, QString::fromUtf8(range.caption), box);
        }
        // Column 1 holds the lists; stretching it gives them the spare width.
        grid->setColumnStretch(1, 1);
        column->addWidget(group);
    }

    hiddenButton("bsSkinButton8", QStringLiteral("读出"), this);
    hiddenButton("bsSkinButton14", QStringLiteral("调整"), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // The bands keep to the top; the stretch after them takes the rest of the width.
    layout->addWidget(bands, 1, Qt::AlignTop);
    layout->addStretch(1);
}

} // namespace rq

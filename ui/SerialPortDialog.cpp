/*
 * Lists the machine's serial ports so a port number of the menu can be bound to one of them.
 * systemSerialPorts() reads them from QSerialPortInfo. choose() captions the dialog from the
 * document's texts, refills the three-column list, preselects the current device and returns
 * whatever the UserPrompts answers. chosenDevice() reads the first column of the selected row.
 */
#include "ui/SerialPortDialog.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "ui/UserPrompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rq {

QList<SerialPortEntry> systemSerialPorts() {
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // usbId stays empty unless the port reports both a vendor and a product identifier.
        SerialPortEntry entry{info.systemLocation(), info.description(), QString()};
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            // Each identifier is printed as four lowercase hex digits padded with zeros, so vendor
            // 0x67b and product 0x2303 give "067b:2303".
            entry.usbId = QStringLiteral("%1:%2")
                              .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                              .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        }
        ports.append(entry);
    }
    return ports;
}

SerialPortDialog::SerialPortDialog(QWidget* parent)
    : QDialog(parent), m_prompts(&UserPrompts::modal()) {
    setObjectName(QStringLiteral("SerialPortDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 300);

    m_prompt = new QLabel;
    m_prompt->setObjectName(QStringLiteral("SerialPortPrompt"));
    m_prompt->setWordWrap(true);
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("SerialPortList"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    // Only the description column stretches; the device and USB id columns keep the widths that
    // choose() sets from their contents.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_ok = new QPushButton;
    m_ok->setObjectName(QStringLiteral("SerialPortOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton;
    m_cancel->setObjectName(QStringLiteral("SerialPortCancel"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click makes its row current before accepting, so chosenDevice() then returns that
    // row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // OK follows the selection, so it cannot accept while no row is current.
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { m_ok->setEnabled(item != nullptr); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

QString SerialPortDialog::choose(const ConfigDocument& document, int port,
                                 const QList<SerialPortEntry>& ports, const QString& current) {
    setWindowTitle(document.text(textid::kPortListTitle));
    m_list->setHeaderLabels({document.text(textid::kPortListDevice),
                             document.text(textid::kPortListDescription),
                             document.text(textid::kPortListUsbId)});
    // The message dialog's OK and Cancel.
    m_ok->setText(document.text(7));
    m_cancel->setText(document.text(8));
    // With no ports there is nothing to pick from, so the prompt says so instead of naming the
    // port number.
    m_prompt->setText(ports.isEmpty() ? document.text(textid::kPortListEmpty)
                                      : document.text(textid::kPortListPrompt).arg(port));
    // The dialog is reused for each call, so rows from the last listing are removed first.
    m_list->clear();
    for (const SerialPortEntry& p : ports) {
        auto* item = new QTreeWidgetItem(m_list, {p.device, p.description, p.usbId});
        // When `current` is not among the listed devices, no row is selected and OK starts
        // disabled.
        if (p.device == current)
            m_list->setCurrentItem(item);
    }
    // OK is set from the result of the fill, whichever row, or none, ended up current.
    m_ok->setEnabled(m_list->currentItem() != nullptr);
    for (int c = 0; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    // The device returned comes from the UserPrompts, which can stand in for the user.
    return m_prompts->choosePort(*this);
}

QString SerialPortDialog::chosenDevice() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->text(0) : QString();
}

} // namespace rq

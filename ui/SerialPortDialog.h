#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace rq {

class ConfigDocument;

// A serial port the machine has, as the system describes it.
struct SerialPortEntry {
    QString device; // "/dev/ttyUSB0", "COM3"
    QString description;
    QString usbId; // "067b:2303", empty when not a USB device
};

QList<SerialPortEntry> systemSerialPorts();

// Lists the machine's serial ports and lets the user take one for a port number of the menu.
class SerialPortDialog : public QDialog {
    Q_OBJECT
public:
    explicit SerialPortDialog(QWidget* parent = nullptr);

    // Shows the ports; `current` is selected when listed. Empty when cancelled or none chosen.
    QString choose(const ConfigDocument& document, int port, const QList<SerialPortEntry>& ports,
                   const QString& current);

    // When set, answers in place of the user (the dialog is not shown). For tests.
    static std::function<QString(const SerialPortDialog&)> testAnswer;
    QTreeWidget* list() const { return m_list; }

private:
    QLabel* m_prompt;
    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace rq

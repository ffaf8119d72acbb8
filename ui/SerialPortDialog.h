#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace rq {

class ConfigDocument;
class UserPrompts;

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

    // Who chooses: the user, unless set otherwise.
    void setUserPrompts(UserPrompts& prompts) { m_prompts = &prompts; }
    QTreeWidget* list() const { return m_list; }
    // The device of the selected row; empty for none.
    QString chosenDevice() const;

private:
    UserPrompts* m_prompts;
    QLabel* m_prompt;
    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace rq

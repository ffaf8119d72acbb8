#pragma once

#include "radio/SerialPort.h"

#include <QSerialPort>

namespace rq {

// Whether a device could be opened for exclusive use; `detail` holds the system's reason.
struct PortProbeResult {
    bool ok = true;
    QString detail;
    bool accessDenied = false; // the user may not open the device (Linux: not in "dialout")
};

// A real serial device: 9600 baud, 8 data bits, no parity, one stop bit, no flow control, raw
// binary. The device is opened exclusively, so a second user of the same port fails to open it.
class QtSerialPortAdapter : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPortAdapter(const QString& device, QObject* parent = nullptr);
    ~QtSerialPortAdapter() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;
    QString errorString() const override { return m_error; }

    // Opens the device exclusively and closes it at once.
    static PortProbeResult probe(const QString& device);

private:
    void onReadyRead();

    QSerialPort m_port;
    QString m_error;
};

} // namespace rq

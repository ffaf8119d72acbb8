#pragma once

#include "radio/PortProbeResult.h"
#include "radio/SerialPort.h"

#include <memory>

// Held by pointer, so that only rqradio builds against QtSerialPort.
class QSerialPort;

namespace rq {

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

    std::unique_ptr<QSerialPort> m_port;
    QString m_error;
};

} // namespace rq

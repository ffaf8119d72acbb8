#pragma once

#include "radio/SerialPort.h"

namespace rq {

class SimulatedRadio;

// A serial port wired straight to a simulated radio in the same process. Bytes written reach
// the radio from the event loop, never inside write(), as they would over a real line.
class SimulatedRadioPort : public SerialPort {
    Q_OBJECT
public:
    explicit SimulatedRadioPort(SimulatedRadio& radio, QObject* parent = nullptr);

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void write(const QByteArray& bytes) override;
    QString errorString() const override { return m_error; }

    // The device is missing: open() fails.
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }

private:
    SimulatedRadio& m_radio;
    bool m_open = false;
    bool m_unavailable = false;
    QString m_error;
};

} // namespace rq

/*
 * Connects a SerialPort to an in-process SimulatedRadio. Writes reach the radio later through a
 * zero-delay timer, and the radio's output comes back as received() only while the port is open.
 */
#include "radio/SimulatedRadioPort.h"

#include "radio/SimulatedRadio.h"

#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace rq {

SimulatedRadioPort::SimulatedRadioPort(SimulatedRadio& radio, QObject* parent)
    : SerialPort(parent), m_radio(radio) {
    connect(&m_radio, &SimulatedRadio::output, this, [this](const QByteArray& bytes) {
        if (m_open)
            emit received(bytes);
    });
}

bool SimulatedRadioPort::open() {
    if (m_unavailable) {
        // The system's own words, as a real port's error carries them.
        m_error = QString::fromLocal8Bit(std::strerror(ENODEV));
        return false;
    }
    m_open = true;
    return true;
}

void SimulatedRadioPort::close() {
    m_open = false;
}

void SimulatedRadioPort::write(const QByteArray& bytes) {
    if (!m_open)
        return;
    // The radio may be destroyed before the queued call runs; the guard then skips feed().
    QPointer<SimulatedRadio> radio(&m_radio);
    QTimer::singleShot(0, this, [radio, bytes] {
        if (radio)
            radio->feed(bytes);
    });
}

} // namespace rq

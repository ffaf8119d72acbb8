/*
 * Wraps QSerialPort behind the SerialPort interface. open() configures the line once the device is
 * open, incoming data is passed on through received, and writes go straight to the port. probe()
 * builds a throwaway adapter to test whether a device can be opened.
 */
#include "radio/QtSerialPortAdapter.h"

#include <QFileInfo>
#include <QSerialPort>

namespace rq {

QtSerialPortAdapter::QtSerialPortAdapter(const QString& device, QObject* parent)
    : SerialPort(parent), m_port(std::make_unique<QSerialPort>()) {
    m_port->setPortName(device);
    connect(m_port.get(), &QSerialPort::readyRead, this, &QtSerialPortAdapter::onReadyRead);
}

QtSerialPortAdapter::~QtSerialPortAdapter() {
    close();
}

bool QtSerialPortAdapter::open() {
    // A port that is already open is not configured again, and its last error is kept.
    if (m_port->isOpen())
        return true;
    m_error.clear();
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_error = m_port->errorString();
        return false;
    }
    const bool configured =
        m_port->setBaudRate(QSerialPort::Baud9600) && m_port->setDataBits(QSerialPort::Data8) &&
        m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop) &&
        m_port->setFlowControl(QSerialPort::NoFlowControl);
    // A port that opened but rejects a setting is closed again, so open() never leaves a
    // half-configured port open.
    if (!configured) {
        m_error = m_port->errorString();
        m_port->close();
        return false;
    }
    return true;
}

void QtSerialPortAdapter::close() {
    if (m_port->isOpen())
        m_port->close();
}

bool QtSerialPortAdapter::isOpen() const {
    return m_port->isOpen();
}

void QtSerialPortAdapter::write(const QByteArray& bytes) {
    // Writes to a closed port are dropped without any error.
    if (!m_port->isOpen())
        return;
    m_port->write(bytes);
}

void QtSerialPortAdapter::onReadyRead() {
    const QByteArray bytes = m_port->readAll();
    // readAll can return nothing, and no signal is emitted then.
    if (!bytes.isEmpty())
        emit received(bytes);
}

PortProbeResult QtSerialPortAdapter::probe(const QString& device) {
    QtSerialPortAdapter port(device);
    PortProbeResult result;
    result.ok = port.open();
    // The detail is empty when the open succeeded, because open() clears the error first.
    result.detail = port.errorString();
    // Qt reports a port locked by another program as a permission error too; only the
    // device's own access rights tell the two apart.
    const QFileInfo node(device.startsWith(QLatin1Char('/')) ? device
                                                             : QStringLiteral("/dev/") + device);
    result.accessDenied = !result.ok && port.m_port->error() == QSerialPort::PermissionError &&
                          node.exists() && !node.isWritable();
    port.close();
    return result;
}

} // namespace rq

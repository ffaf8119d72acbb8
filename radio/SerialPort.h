#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace rq {

// The line to the radio as the link needs it: open and close, bytes out in order, bytes in
// through a signal delivered by the event loop.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // False when the device cannot be opened; errorString() then says why.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends the bytes at once, in order; ignored while the port is closed.
    virtual void write(const QByteArray& bytes) = 0;
    virtual QString errorString() const { return QString(); }

signals:
    void received(const QByteArray& bytes);
};

} // namespace rq

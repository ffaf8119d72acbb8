#pragma once

#include "document/Result.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace rq {

class SimulatedRadio;

// Serves a simulated radio on a pseudo-terminal, so that the program can reach it through a
// serial device path. Available where the system has pseudo-terminals (Linux).
class PtyRadioServer : public QObject {
    Q_OBJECT
public:
    explicit PtyRadioServer(SimulatedRadio& radio, QObject* parent = nullptr);
    ~PtyRadioServer() override;

    // Creates the pseudo-terminal, or says why that is not possible.
    Result start();
    void stop();
    // The device path a serial port opens, e.g. "/dev/pts/3".
    QString devicePath() const { return m_devicePath; }

private:
    void onReadable();
    void sendToHost(const QByteArray& bytes);

    SimulatedRadio& m_radio;
    int m_master = -1;
    int m_slave = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_devicePath;
};

} // namespace rq

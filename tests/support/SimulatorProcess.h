#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

// `rq7200s-cli simulate` in the background, stopped with SIGTERM.
class SimulatorProcess {
public:
    SimulatorProcess() = default;
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // True once the simulator has named its device.
    bool start(const QStringList& arguments);
    // The simulator's exit code; -1 when it crashed.
    int stop();

    QString device;

private:
    QProcess m_process;
};

} // namespace support

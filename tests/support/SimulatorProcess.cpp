/*
 * Runs the tool's simulate mode and reads its first output line, the device name, into device.
 * stop sends SIGTERM and reports the exit code; the destructor kills a simulator that is still
 * running.
 */
#include "support/SimulatorProcess.h"

#include "support/CliProcess.h"

namespace support {

bool SimulatorProcess::start(const QStringList& arguments) {
    m_process.start(cliPath(), QStringList{QStringLiteral("simulate")} + arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // Each wait lasts up to five seconds, and silence makes start return false.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return false;
    }
    device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !device.isEmpty();
}

int SimulatorProcess::stop() {
    m_process.terminate();
    m_process.waitForFinished(5000);
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

SimulatorProcess::~SimulatorProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

} // namespace support

/*
 * Runs the command-line tool's simulate mode in the background, started from the test binary's own
 * directory. The device path it prints as its first line is stored for the tests to use. start
 * must succeed before device is read. stop ends the process with a terminate request, and the
 * destructor kills any process still running.
 */
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace radiotest {

// `rq7200s-cli simulate` in the background, stopped with SIGTERM.
class SimulatorProcess {
public:
    // Extra arguments follow the simulate verb. Returns false if the process does not start, or no
    // complete line arrives, within 5 s per wait, or if the first line is blank.
    bool start(const QStringList& arguments) {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rq7200s-cli"),
                        QStringList{QStringLiteral("simulate")} + arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        // Waits until a whole line is buffered, because the device path may arrive in pieces.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return false;
        }
        device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return !device.isEmpty();
    }
    int stop() {
        m_process.terminate();
        m_process.waitForFinished(5000);
        // Returns -1 when the process crashed or was killed instead of exiting, so callers
        // comparing against 0 catch that too.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // The destructor waits for the process to finish after killing it, so the test never leaves a
    // stray process behind.
    ~SimulatorProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString device;

private:
    QProcess m_process;
};

} // namespace radiotest

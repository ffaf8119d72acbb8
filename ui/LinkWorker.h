#pragma once

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "radio/RadioProcedure.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

namespace rq {

class SerialPort;

// One read or write as the link window hands it to the worker: everything is a value, so the
// worker never touches the window's document while it runs.
struct LinkJob {
    RadioProcedure::Mode mode = RadioProcedure::Mode::HandshakeOnly;
    LinkOptions options;
    // After a successful write, read the radio back and compare.
    bool verify = false;
    LanguageTable language;
    ConfigDocument::Snapshot document;
    // Called in the worker thread: a serial port must be made in the thread that uses it.
    std::function<std::unique_ptr<SerialPort>()> createPort;
};

struct LinkOutcome {
    enum class Phase { Transfer, Verify };

    // The read or the write.
    LinkResult result;
    // A read that succeeded in full: what the radio holds. Empty otherwise.
    std::optional<ConfigDocument::Snapshot> document;
    // The read back after a write, when asked for and the write succeeded.
    bool verified = false;
    LinkResult verifyResult;
    QStringList differences;
    qint64 milliseconds = 0;
    LinkStatistics statistics;
};

// Runs one job at a time off the GUI thread. The port, the procedure and the documents they
// work on live in the worker thread; progress and the outcome come back as queued signals.
class LinkWorker : public QThread {
    Q_OBJECT
public:
    explicit LinkWorker(QObject* parent = nullptr);
    // Asks a running job to stop and waits for it.
    ~LinkWorker() override;

    // Starts the job unless one is running; false then.
    bool start(LinkJob job);
    // Safe from any thread: the procedure stops at its next exchange and still sends the end
    // frame. A verify that has not begun is skipped.
    void requestCancel();
    bool cancelRequested() const;

signals:
    void phaseChanged(rq::LinkOutcome::Phase phase);
    void progress(int value, int maximum);
    void done(const rq::LinkOutcome& outcome);

protected:
    void run() override;

private:
    // Makes the procedure the one a cancel reaches; null between jobs.
    void attach(RadioProcedure* procedure);

    LinkJob m_job;
    mutable QMutex m_mutex;
    RadioProcedure* m_procedure = nullptr; // guarded by m_mutex
    bool m_cancelRequested = false;        // guarded by m_mutex
};

} // namespace rq

Q_DECLARE_METATYPE(rq::LinkOutcome)

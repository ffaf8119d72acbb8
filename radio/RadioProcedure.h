#pragma once

#include "document/Result.h"
#include "radio/LinkSession.h"
#include "radio/LinkStep.h"
#include "radio/LinkTiming.h"

#include <QObject>
#include <QString>
#include <atomic>

namespace rq {

class ConfigDocument;
class SerialPort;

struct LinkOptions {
    bool singleWire = false; // the cable echoes every byte sent
    LinkTiming timing = LinkTiming::standard();
    // For a write: the value computed when the link window opened (FirstBandChannel); empty:
    // computed when the write starts.
    QString firstBandChannel;
};

// How a procedure ended. A failure carries its notice as messages of the language tables: the
// error is its first line (the link error, the port error or the cancel), the notes the lines
// after it: the step it stopped at, why, and whether the radio may be partly written.
struct LinkResult {
    enum class Status { Ok, LinkError, PortError, AlreadyRunning, Cancelled };
    Status status = Status::Ok;
    Result result;
    // Where and why it stopped (LinkStep::None for a port error).
    LinkStepRef failedStep;
    LinkFault fault = LinkFault::None;
    // A write that stopped after DataFrames went out: the radio holds a mix of old and new.
    bool radioMayBePartlyWritten = false;

    bool ok() const { return status == Status::Ok; }
    // "Stopped at: <the step>"; a null message when no step failed.
    Message failedAt() const;
    // The port did not open: nothing was sent.
    static LinkResult portError();
};

// Runs a read or a write of the radio on the document over a serial port: port reset,
// handshake, the blocks in their order, the end frame (after a failure or a cancel too).
//
// Threads: a procedure, its SerialPort and the ConfigDocument it works on must live in one
// thread, which may be a worker QThread (create them there or moveToThread them before run()).
// The waits run a local event loop of that thread and use nothing of QApplication; progress,
// channelsRead and finished may be connected across threads (queued). requestCancel() is the
// one call meant for another thread. A read into a document shown elsewhere should go into a
// fresh document and be taken over (ConfigDocument::snapshot/restore) only when it succeeded.
class RadioProcedure : public QObject {
    Q_OBJECT
public:
    enum class Mode { HandshakeOnly = 0, Read = 1, Write = 2 };
    static constexpr int kProgressMaximum = 218;

    explicit RadioProcedure(QObject* parent = nullptr);

    LinkResult read(ConfigDocument& doc, SerialPort& port, const LinkOptions& options);
    LinkResult write(ConfigDocument& doc, SerialPort& port, const LinkOptions& options);
    LinkResult run(Mode mode, ConfigDocument& doc, SerialPort& port, const LinkOptions& options);

    // From any thread: the running procedure stops before its next frame, still sends the end
    // frame and ends Cancelled. A request made while none runs applies to the next one.
    void requestCancel() { m_cancel.store(true); }

    bool isRunning() const { return m_running.load(); }
    // What crossed the line during the last procedure.
    const LinkStatistics& statistics() const { return m_statistics; }

signals:
    void progress(int value, int maximum);
    // The channel loop of a read is over: the single-channel page may refresh from the table.
    void channelsRead();
    void finished(const rq::LinkResult& result);

private:
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancel{false};
    LinkStatistics m_statistics;
};

// The step as a message, e.g. "channel 57 of 199"; a null message for LinkStep::None.
Message stepMessage(const LinkStepRef& step);

} // namespace rq

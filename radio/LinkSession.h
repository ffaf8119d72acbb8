#pragma once

#include "radio/LinkStep.h"
#include "radio/LinkTiming.h"
#include "radio/ReplyReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QEventLoop;

namespace rq {

class SerialPort;

// What crossed the line during one procedure, and what the link had to put up with.
struct LinkStatistics {
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0; // echo included
    int framesSent = 0;
    int staleFrames = 0;    // whole frames answering an earlier request, dropped
    int noiseBytes = 0;     // bytes that formed no frame, dropped
    int drainedBytes = 0;   // bytes still arriving before a frame was sent again
    int resends = 0;        // frames sent again (busy, damaged or missing reply)
    int extendedWaits = 0;  // replies waited for past the wait because they had begun
    int echoMismatches = 0; // single-wire echoes that differed from the frame sent
};

// The protocol engine of one read or write: the frame being sent, the reply read from the
// stream of received bytes, the success flag and the retry budget, the waits and the exchanges
// built from them. It runs in the thread it was created in, on that thread's event loop.
class LinkSession : public QObject {
    Q_OBJECT
public:
    // How a block's exchange treats a reply that is not what it asked for.
    enum class Retry {
        None,  // the exchange fails
        Budget // the retry budget is spent first
    };
    // Repetitions after busy replies and bad checksums within one exchange; beyond this the
    // reply counts as a failed one, so a radio that keeps answering busy cannot hold the link.
    static constexpr int kMaxRepeats = 20;
    static constexpr int kHelloTries = 6;
    static constexpr int kFullBudget = 2;

    // `cancel`, when given, is looked at before every frame but the end frame.
    LinkSession(SerialPort& port, const LinkTiming& timing, bool singleWire,
                const std::atomic<bool>* cancel = nullptr);
    ~LinkSession() override;

    // Closes and reopens the port with the waits around it; false when it does not reopen.
    bool resetPort();
    // Hello frames until the radio agrees, then the mode confirmation; sets the success flag.
    void enterProgrammingMode();
    // One read exchange; the data from digit 9 on (checksum last), or nothing after a failure,
    // which clears the success flag. `beforeEachRequest` runs before every (re)send; a reply
    // that `valid` refuses counts as a bad reply (asked again within the budget).
    std::optional<QString> readBlock(int address, int length, Retry retry = Retry::None,
                                     const std::function<void()>& beforeEachRequest = {},
                                     const std::function<bool(const QString&)>& valid = {});
    // One write exchange of a DataFrame; false after a failure, which clears the flag.
    bool writeBlock(int address, const QString& dataHex, Retry retry = Retry::None);
    // The end frame; no reply is looked at.
    void leaveProgrammingMode();

    bool success() const { return m_success; }
    // Ends the procedure's success, naming why (the first failure is kept).
    void fail(LinkFault fault);
    void setRetryBudget(int budget) { m_retryBudget = budget; }
    int retryBudget() const { return m_retryBudget; }
    // Where the procedure is; a failure names the step it happened in.
    void setStep(LinkStep step, int index = 0, int count = 0) { m_step = {step, index, count}; }
    const LinkStepRef& failedStep() const { return m_failedStep; }
    LinkFault fault() const { return m_fault; }
    bool cancelled() const { return m_fault == LinkFault::Cancelled; }
    // At least one DataFrame went out: the radio's memory may have changed.
    bool dataSent() const { return m_dataSent; }

    const QByteArray& TxBytes() const { return m_txBytes; }
    const LinkStatistics& statistics() const { return m_statistics; }

    // Sends one frame and reads the reply to it: in fast timing the wait ends as soon as the
    // reply is decided, and a reply that has begun arriving is waited for until it is whole
    // (bounded by its missing bytes' line time); the standard timing waits the whole time.
    ReplyReader::Verdict exchange(const QString& hex, const ReplyExpectation& expectation,
                                  int protocolWait);
    // The accepted reply of the last exchange, as hex text with its checksum.
    QString replyHex() const;
    // Waits while the event loop runs.
    void SysDelay(int milliseconds);

private:
    void onReceived(const QByteArray& bytes);
    void send(const QByteArray& bytes);
    bool stopRequested();
    // Lets what is still arriving from a failed try pass before the frame is sent again.
    void drain();
    void closeReader();
    ReplyReader::Verdict settleSecondReply(ReplyReader::Verdict first, int protocolWait);
    // Runs the event loop until `done` or the clock reaches `deadline` (nanoseconds).
    void waitUntil(qint64 deadline, const std::function<bool()>& done);

    SerialPort& m_port;
    LinkTiming m_timing;
    bool m_singleWire;
    const std::atomic<bool>* m_cancel;
    QElapsedTimer m_clock;
    std::optional<ReplyReader> m_reader;
    qint64 m_lastByteAt = 0;
    QByteArray m_txBytes;
    bool m_success = false;
    bool m_failed = false;
    int m_outstanding = 0; // replies to earlier tries that may still arrive
    bool m_dataSent = false;
    int m_retryBudget = kFullBudget;
    LinkStepRef m_step;
    LinkStepRef m_failedStep;
    LinkFault m_fault = LinkFault::None;
    LinkStatistics m_statistics;
    QEventLoop* m_waitLoop = nullptr;
    std::function<bool()> m_waitDone;
};

} // namespace rq

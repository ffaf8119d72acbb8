#pragma once

#include "radio/LinkTiming.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QEventLoop;

namespace rq {

class SerialPort;

// Bytes that crossed the line during one procedure.
struct LinkStatistics {
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0; // echo included
    int framesSent = 0;
};

// The protocol engine of one read or write: the receive buffer, the frame being sent, the
// success flag and the retry budget, the waits and the exchanges built from them.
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

    LinkSession(SerialPort& port, const LinkTiming& timing, bool singleWire);
    ~LinkSession() override;

    // Closes and reopens the port with the waits around it; false when it does not reopen.
    bool resetPort();
    // Hello frames until the radio agrees, then the mode confirmation; sets the success flag.
    void enterProgrammingMode();
    // One read exchange; the data from digit 9 on (checksum last), or nothing after a failure,
    // which clears the success flag. `beforeEachRequest` runs before every (re)send.
    std::optional<QString> readBlock(int address, int length, Retry retry = Retry::None,
                                     const std::function<void()>& beforeEachRequest = {});
    // One write exchange of a DataFrame; false after a failure, which clears the flag.
    bool writeBlock(int address, const QString& dataHex, Retry retry = Retry::None);
    // The end frame; no reply is looked at.
    void leaveProgrammingMode();

    bool success() const { return m_success; }
    void fail() { m_success = false; }
    void setRetryBudget(int budget) { m_retryBudget = budget; }
    int retryBudget() const { return m_retryBudget; }

    const QString& RxHex() const { return m_rxHex; }
    int EchoLength() const { return m_echoLength; }
    const QByteArray& TxBytes() const { return m_txBytes; }
    const LinkStatistics& statistics() const { return m_statistics; }

    // Frame send: the frame with its checksum out, RxHex emptied first (not for the end frame),
    // then the wait; RxHex then holds the reply.
    void sendFrame(const QString& hex, int protocolWait, bool clearRx = true);
    // Waits while the event loop runs; with `judgeOnFrame` and fast timing it ends as soon as
    // one complete reply frame is in RxHex.
    void SysDelay(int milliseconds, bool judgeOnFrame = false);
    // The receive handler: appends the bytes and drops the echo of a single-wire cable.
    void MSComm1Comm(const QByteArray& bytes);

private:
    bool replyComplete() const;

    SerialPort& m_port;
    LinkTiming m_timing;
    bool m_singleWire;
    QString m_rxHex;
    int m_echoLength = 0;
    QByteArray m_txBytes;
    bool m_success = false;
    int m_retryBudget = kFullBudget;
    LinkStatistics m_statistics;
    QEventLoop* m_waitLoop = nullptr;
};

} // namespace rq

#include "radio/LinkSession.h"

#include "radio/Frames.h"
#include "radio/SerialPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace rq {

LinkSession::LinkSession(SerialPort& port, const LinkTiming& timing, bool singleWire)
    : m_port(port), m_timing(timing), m_singleWire(singleWire) {
    connect(&m_port, &SerialPort::received, this, &LinkSession::MSComm1Comm);
}

LinkSession::~LinkSession() = default;

void LinkSession::MSComm1Comm(const QByteArray& bytes) {
    m_statistics.bytesReceived += bytes.size();
    m_rxHex += BytesToHex(bytes);
    if (m_echoLength != 0 && m_singleWire && m_rxHex.size() > m_echoLength) {
        m_rxHex.remove(0, m_echoLength);
        m_echoLength = 0;
    }
    if (m_waitLoop && replyComplete())
        m_waitLoop->quit();
}

bool LinkSession::replyComplete() const {
    // In single-wire mode the echo is a complete frame too; it has to be gone first.
    if (m_singleWire && m_echoLength != 0)
        return false;
    return completeFrameLength(m_rxHex) > 0;
}

void LinkSession::SysDelay(int milliseconds, bool judgeOnFrame) {
    const bool early = judgeOnFrame && m_timing.endsOnCompleteFrame();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (early)
        m_waitLoop = &loop;
    // A monotonic clock: the wait neither ends early nor depends on a tick counter's wrap.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
        if (early && replyComplete())
            break;
        timer.start(static_cast<int>(left));
        loop.exec();
    }
    m_waitLoop = nullptr;
}

void LinkSession::sendFrame(const QString& hex, int protocolWait, bool clearRx) {
    const TxFrame frame = HexToBytes(hex);
    m_txBytes = frame.TxBytes;
    m_echoLength = frame.EchoLength;
    if (clearRx)
        m_rxHex.clear();
    m_port.write(m_txBytes);
    m_statistics.bytesSent += m_txBytes.size();
    ++m_statistics.framesSent;
    SysDelay(m_timing.wait(protocolWait), clearRx);
}

bool LinkSession::resetPort() {
    m_port.close();
    SysDelay(m_timing.wait(LinkTiming::kPortReset));
    const bool opened = m_port.open();
    SysDelay(m_timing.wait(LinkTiming::kPortReset));
    return opened;
}

void LinkSession::enterProgrammingMode() {
    m_success = false;
    for (int attempt = 0; attempt < kHelloTries; ++attempt) {
        sendFrame(HelloFrame(), LinkTiming::kHandshake);
        if (isHelloReply(m_rxHex)) {
            m_success = true;
            break;
        }
    }
    if (!m_success)
        return;
    int repeats = 0;
    do
        sendFrame(ModeConfirmation(), LinkTiming::kHandshake);
    while (isBusy(m_rxHex) && ++repeats <= kMaxRepeats);
    if (!isAck(m_rxHex))
        m_success = false;
}

std::optional<QString> LinkSession::readBlock(int address, int length, Retry retry,
                                              const std::function<void()>& beforeEachRequest) {
    const QString request = ReadRequest(address, length);
    int repeats = 0;
    for (;;) {
        if (beforeEachRequest)
            beforeEachRequest();
        sendFrame(request, LinkTiming::kBlock);
        const bool repeatable = isBusy(m_rxHex) || (isDataReply(m_rxHex) && !checksumGood(m_rxHex));
        if (repeatable && ++repeats <= kMaxRepeats)
            continue;
        if (!repeatable && isDataReply(m_rxHex))
            return replyData(m_rxHex);
        // Not a data reply (or one repetition too many): only the budget can save it.
        if (retry == Retry::Budget && --m_retryBudget > 0)
            continue;
        m_success = false;
        return std::nullopt;
    }
}

bool LinkSession::writeBlock(int address, const QString& dataHex, Retry retry) {
    const QString frame = DataFrame(address, dataHex);
    int repeats = 0;
    for (;;) {
        sendFrame(frame, LinkTiming::kBlock);
        if (isAck(m_rxHex))
            return true;
        if (isBusy(m_rxHex) && ++repeats <= kMaxRepeats)
            continue;
        if (retry == Retry::Budget && --m_retryBudget > 0)
            continue;
        m_success = false;
        return false;
    }
}

void LinkSession::leaveProgrammingMode() {
    sendFrame(EndFrame(), LinkTiming::kHandshake, false);
}

} // namespace rq

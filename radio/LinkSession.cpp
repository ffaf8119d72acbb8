#include "radio/LinkSession.h"

#include "radio/Frames.h"
#include "radio/SerialPort.h"

#include <QEventLoop>
#include <QTimer>

namespace rq {

namespace {

using Verdict = ReplyReader::Verdict;
constexpr qint64 kMillisecond = 1'000'000;

LinkFault faultOf(Verdict verdict) {
    switch (verdict) {
    case Verdict::EchoMismatch:
        return LinkFault::EchoMismatch;
    case Verdict::Wrong:
        return LinkFault::WrongReply;
    case Verdict::BadChecksum:
        return LinkFault::BadRecord;
    case Verdict::Busy:
        return LinkFault::None; // it did answer, only never with anything but busy
    default:
        return LinkFault::NoReply;
    }
}

} // namespace

LinkSession::LinkSession(SerialPort& port, const LinkTiming& timing, bool singleWire,
                         const std::atomic<bool>* cancel)
    : m_port(port), m_timing(timing), m_singleWire(singleWire), m_cancel(cancel) {
    m_clock.start();
    connect(&m_port, &SerialPort::received, this, &LinkSession::onReceived);
}

LinkSession::~LinkSession() = default;

void LinkSession::onReceived(const QByteArray& bytes) {
    const qint64 now = m_clock.nsecsElapsed();
    m_statistics.bytesReceived += bytes.size();
    m_lastByteAt = now;
    if (m_reader)
        m_reader->add(bytes, now);
    else
        m_statistics.drainedBytes += static_cast<int>(bytes.size());
    if (m_waitLoop && m_waitDone && m_waitDone())
        m_waitLoop->quit();
}

void LinkSession::waitUntil(qint64 deadline, const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_waitLoop = &loop;
    m_waitDone = done;
    // A monotonic clock: the wait neither ends early nor depends on a tick counter's wrap. The
    // loop runs at least once, so bytes already waiting are seen even when the thread got the
    // processor back only after the deadline.
    for (bool first = true;; first = false) {
        if (done && done())
            break;
        const qint64 left = deadline - m_clock.nsecsElapsed();
        if (left <= 0 && !first)
            break;
        timer.start(static_cast<int>(qMax<qint64>(0, (left + kMillisecond - 1) / kMillisecond)));
        loop.exec();
    }
    m_waitLoop = nullptr;
    m_waitDone = nullptr;
}

void LinkSession::SysDelay(int milliseconds) {
    waitUntil(m_clock.nsecsElapsed() + milliseconds * kMillisecond, {});
}

void LinkSession::closeReader() {
    if (!m_reader)
        return;
    m_statistics.staleFrames += m_reader->staleFrames();
    m_statistics.noiseBytes += m_reader->noiseBytes();
    m_statistics.drainedBytes += m_reader->unreadBytes();
    if (m_reader->verdict() == Verdict::EchoMismatch)
        ++m_statistics.echoMismatches;
    m_reader.reset();
}

void LinkSession::send(const QByteArray& bytes) {
    m_port.write(bytes);
    m_statistics.bytesSent += bytes.size();
    ++m_statistics.framesSent;
}

bool LinkSession::stopRequested() {
    if (m_cancel && m_cancel->load()) {
        fail(LinkFault::Cancelled);
        return true;
    }
    return m_fault == LinkFault::Cancelled;
}

void LinkSession::fail(LinkFault fault) {
    // The first failure is the one to report; a cancel afterwards still says it was cancelled.
    if (!m_failed) {
        m_failed = true;
        m_failedStep = m_step;
        m_fault = fault;
    } else if (fault == LinkFault::Cancelled) {
        m_fault = fault;
    }
    m_success = false;
}

ReplyReader::Verdict LinkSession::exchange(const QString& hex, const ReplyExpectation& expectation,
                                           int protocolWait) {
    closeReader();
    m_txBytes = HexToBytes(hex).TxBytes;
    const qint64 sentAt = m_clock.nsecsElapsed();
    // While an earlier try's reply may still be on its way, a reply that came sooner than the
    // line could carry this frame and an answer is that earlier one.
    const int owed = m_outstanding;
    m_reader.emplace(m_txBytes, expectation, m_singleWire, sentAt,
                     owed > 0 ? m_timing.lineByteNanoseconds() : 0);
    send(m_txBytes);
    const bool early = m_timing.endsOnCompleteFrame();
    const auto decided = [this, early] { return early && m_reader->verdict() != Verdict::Pending; };
    waitUntil(sentAt + m_timing.wait(protocolWait) * kMillisecond, decided);
    const int missing = m_reader->missingBytes();
    if (early && m_reader->verdict() == Verdict::Pending && missing > 0) {
        ++m_statistics.extendedWaits;
        waitUntil(m_clock.nsecsElapsed() + m_timing.completionNanoseconds(missing), decided);
    }
    const Verdict verdict = m_reader->verdict();
    const int stillOwed = qMax(0, owed - m_reader->earlyFrames());
    if (verdict == Verdict::Pending) {
        m_outstanding = stillOwed + 1;
        return verdict;
    }
    m_outstanding = 0;
    if (stillOwed > 0 && expectation.kind == ReplyExpectation::Kind::Ack)
        return settleSecondReply(verdict, protocolWait);
    // A second data reply names its address and is dropped wherever it lands.
    return verdict;
}

// An earlier try of the same frame may have been answered late, so the reply taken may be that
// one and this try's reply may still come. The frame is stored when either reply acknowledges
// it; waiting for the second keeps it from being taken as the answer to the next frame.
ReplyReader::Verdict LinkSession::settleSecondReply(Verdict first, int protocolWait) {
    const QByteArray rest = m_reader->rest();
    const ReplyExpectation expectation = ReplyExpectation::ack();
    closeReader();
    const qint64 now = m_clock.nsecsElapsed();
    m_reader.emplace(m_txBytes, expectation, false, now, 0);
    if (!rest.isEmpty())
        m_reader->add(rest, now);
    waitUntil(now + m_timing.wait(protocolWait) * kMillisecond,
              [this] { return m_reader->verdict() != Verdict::Pending; });
    const Verdict second = m_reader->verdict();
    // Still not here: it may yet come, so the next frame's reply is checked for it.
    if (second == Verdict::Pending)
        m_outstanding = 1;
    if (first == Verdict::Accepted || second == Verdict::Accepted)
        return Verdict::Accepted;
    if (first == Verdict::Busy || second == Verdict::Busy)
        return Verdict::Busy;
    return first;
}

QString LinkSession::replyHex() const {
    return m_reader ? BytesToHex(m_reader->reply()) : QString();
}

void LinkSession::drain() {
    closeReader();
    const qint64 quiet = m_timing.quietMilliseconds() * kMillisecond;
    const qint64 limit = m_clock.nsecsElapsed() + m_timing.wait(LinkTiming::kBlock) * kMillisecond;
    const qint64 start = m_clock.nsecsElapsed();
    m_lastByteAt = start;
    for (;;) {
        const qint64 until = qMin(limit, m_lastByteAt + quiet);
        if (until <= m_clock.nsecsElapsed())
            break;
        waitUntil(until, {});
    }
    // What came while draining was the missing reply.
    if (m_lastByteAt > start)
        m_outstanding = qMax(0, m_outstanding - 1);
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
    setStep(LinkStep::Handshake);
    for (int attempt = 0; attempt < kHelloTries; ++attempt) {
        if (stopRequested())
            return;
        if (attempt > 0)
            drain();
        if (exchange(HelloFrame(), ReplyExpectation::hello(), LinkTiming::kHandshake) ==
            Verdict::Accepted) {
            m_success = true;
            break;
        }
    }
    if (!m_success) {
        fail(LinkFault::NoReply);
        return;
    }
    Verdict verdict = Verdict::Pending;
    for (int repeats = 0; repeats <= kMaxRepeats; ++repeats) {
        if (stopRequested())
            return;
        verdict = exchange(ModeConfirmation(), ReplyExpectation::ack(), LinkTiming::kHandshake);
        if (verdict != Verdict::Busy)
            break;
        ++m_statistics.resends;
    }
    if (verdict != Verdict::Accepted)
        fail(faultOf(verdict));
}

std::optional<QString> LinkSession::readBlock(int address, int length, Retry retry,
                                              const std::function<void()>& beforeEachRequest,
                                              const std::function<bool(const QString&)>& valid) {
    const QString request = ReadRequest(address, length);
    const ReplyExpectation expectation = ReplyExpectation::data(address, length);
    int repeats = 0;
    for (bool first = true;; first = false) {
        if (stopRequested())
            return std::nullopt;
        if (!first)
            ++m_statistics.resends;
        if (beforeEachRequest)
            beforeEachRequest();
        const Verdict verdict = exchange(request, expectation, LinkTiming::kBlock);
        std::optional<QString> data;
        if (verdict == Verdict::Accepted)
            data = replyData(replyHex());
        if (data && (!valid || valid(*data)))
            return data;
        const bool repeatable = verdict == Verdict::Busy || verdict == Verdict::BadChecksum;
        if (repeatable && ++repeats <= kMaxRepeats)
            continue;
        // Anything else (or one repetition too many): only the budget can save it.
        const LinkFault fault = data ? LinkFault::BadRecord : faultOf(verdict);
        if (retry == Retry::Budget && --m_retryBudget > 0) {
            if (!repeatable)
                drain();
            continue;
        }
        fail(fault);
        return std::nullopt;
    }
}

bool LinkSession::writeBlock(int address, const QString& dataHex, Retry retry) {
    const QString frame = DataFrame(address, dataHex);
    int repeats = 0;
    for (bool first = true;; first = false) {
        if (stopRequested())
            return false;
        if (!first)
            ++m_statistics.resends;
        m_dataSent = true;
        const Verdict verdict = exchange(frame, ReplyExpectation::ack(), LinkTiming::kBlock);
        if (verdict == Verdict::Accepted)
            return true;
        // Busy: the same frame again, always.
        if (verdict == Verdict::Busy && ++repeats <= kMaxRepeats)
            continue;
        if (retry == Retry::Budget && --m_retryBudget > 0) {
            if (verdict != Verdict::Busy)
                drain();
            continue;
        }
        fail(faultOf(verdict));
        return false;
    }
}

void LinkSession::leaveProgrammingMode() {
    closeReader();
    m_txBytes = HexToBytes(EndFrame()).TxBytes;
    send(m_txBytes);
    SysDelay(m_timing.wait(LinkTiming::kHandshake));
}

} // namespace rq

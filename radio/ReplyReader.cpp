#include "radio/ReplyReader.h"

#include "radio/Frames.h"

#include <QVector>

namespace rq {

namespace {

constexpr int kMaxDataCount = 2 + 16;
constexpr int kHelloCount = 6;

int byteAt(const QByteArray& bytes, int i) {
    return static_cast<quint8>(bytes.at(i));
}

// Whether two bytes can begin a frame from the radio; anything else is noise on the line.
bool plausibleStart(int command, int count) {
    switch (command) {
    case command::Ack:
        return count == 0 || count == kHelloCount;
    case command::Busy:
    case command::Refused:
        return count == 0;
    case command::Data:
        return count >= 2 && count <= kMaxDataCount;
    default:
        return false;
    }
}

bool isReplyCommand(int command) {
    return command == command::Ack || command == command::Busy || command == command::Data ||
           command == command::Refused;
}

bool checksumOk(const QByteArray& frame) {
    return xorChecksum(frame.left(frame.size() - 1)) == static_cast<quint8>(frame.back());
}

} // namespace

ReplyReader::ReplyReader(const QByteArray& sent, const ReplyExpectation& expectation,
                         bool singleWire, qint64 sentAt, qint64 byteNanoseconds)
    : m_sent(sent), m_expect(expectation), m_singleWire(singleWire), m_sentAt(sentAt),
      m_byteNanoseconds(byteNanoseconds) {}

void ReplyReader::add(const QByteArray& bytes, qint64 at) {
    if (m_verdict != Verdict::Pending) {
        m_buffer += bytes;
        return;
    }
    m_buffer += bytes;
    m_arrival.resize(m_buffer.size(), at);
    parse();
}

void ReplyReader::dropNoise(int bytes) {
    m_noiseBytes += bytes;
    m_buffer.remove(0, bytes);
    m_arrival.remove(0, bytes);
}

// The echo is recognised by its bytes. A whole frame from the radio that was still on its way
// may come before it or between its bytes; anything else in its place is a line fault. False
// while undecided.
bool ReplyReader::parseEcho() {
    while (m_echoMatched < m_sent.size()) {
        if (m_buffer.isEmpty())
            return false;
        const int want = static_cast<int>(m_sent.size()) - m_echoMatched;
        const int have = qMin(static_cast<int>(m_buffer.size()), want);
        int same = 0;
        while (same < have && m_buffer.at(same) == m_sent.at(m_echoMatched + same))
            ++same;
        if (same > 0) {
            m_buffer.remove(0, same);
            m_arrival.remove(0, same);
            m_echoMatched += same;
            continue;
        }
        if (m_buffer.size() >= 2 && plausibleStart(byteAt(m_buffer, 0), byteAt(m_buffer, 1))) {
            const int length = byteAt(m_buffer, 1) + 3;
            if (m_buffer.size() < length)
                return false;
            if (checksumOk(m_buffer.left(length))) {
                ++m_staleFrames;
                ++m_earlyFrames;
                m_buffer.remove(0, length);
                m_arrival.remove(0, length);
                continue;
            }
        } else if (m_buffer.size() < 2 && isReplyCommand(byteAt(m_buffer, 0))) {
            return false;
        }
        m_verdict = Verdict::EchoMismatch;
        return false;
    }
    m_echoDone = true;
    return true;
}

void ReplyReader::parse() {
    if (m_singleWire && !m_echoDone && !parseEcho())
        return;
    while (m_buffer.size() >= 2 && m_verdict == Verdict::Pending) {
        const int command = byteAt(m_buffer, 0);
        const int count = byteAt(m_buffer, 1);
        if (!plausibleStart(command, count)) {
            dropNoise(1);
            continue;
        }
        const int length = count + 3;
        if (m_buffer.size() < length) {
            // Noise that looks like the start of a long frame must not hide the reply after it.
            const int reply = replyBehind();
            if (reply <= 0)
                return;
            dropNoise(reply);
            continue;
        }
        const QByteArray frame = m_buffer.left(length);
        Verdict verdict = classify(frame);
        if (verdict != Verdict::Pending && arrivedTooEarly(length)) {
            verdict = Verdict::Pending;
            ++m_earlyFrames;
        }
        if (verdict == Verdict::Pending) {
            // A whole frame that answers something else, or noise: then look again one further.
            if (!checksumOk(frame)) {
                dropNoise(1);
                continue;
            }
            ++m_staleFrames;
            m_buffer.remove(0, length);
            m_arrival.remove(0, length);
            continue;
        }
        m_verdict = verdict;
        if (verdict == Verdict::Accepted)
            m_reply = frame;
        m_buffer.remove(0, length);
        m_arrival.remove(0, length);
    }
    if (m_verdict == Verdict::Pending && m_buffer.size() == 1 &&
        !isReplyCommand(byteAt(m_buffer, 0)))
        dropNoise(1);
}

// Where a whole reply to this frame starts behind an unfinished frame at the front: the data
// reply asked for (its header and checksum), or for a DataFrame a short reply that ends what has
// arrived. 0 when there is none.
int ReplyReader::replyBehind() const {
    const int size = static_cast<int>(m_buffer.size());
    if (m_expect.kind == ReplyExpectation::Kind::Data) {
        QByteArray header(1, static_cast<char>(command::Data));
        header.append(static_cast<char>(m_expect.length + 2));
        header.append(static_cast<char>(m_expect.address >> 8));
        header.append(static_cast<char>(m_expect.address & 0xFF));
        for (int at = static_cast<int>(m_buffer.indexOf(header, 1)); at > 0;
             at = static_cast<int>(m_buffer.indexOf(header, at + 1))) {
            const int length = m_expect.length + 5;
            if (at + length <= size && checksumOk(m_buffer.mid(at, length)))
                return at;
        }
        return 0;
    }
    if (m_expect.kind == ReplyExpectation::Kind::Ack && byteAt(m_buffer, 0) == command::Data &&
        size > 3) {
        const QByteArray tail = m_buffer.right(3);
        if (plausibleStart(byteAt(tail, 0), byteAt(tail, 1)) && byteAt(tail, 1) == 0 &&
            checksumOk(tail))
            return size - 3;
    }
    return 0;
}

// Pending: not an answer to this frame (a frame from an earlier exchange, or damaged).
ReplyReader::Verdict ReplyReader::classify(const QByteArray& frame) const {
    const bool good = checksumOk(frame);
    const int command = byteAt(frame, 0);
    const int count = byteAt(frame, 1);
    const bool hello = good && command == command::Ack && count == kHelloCount;
    const bool busy = good && command == command::Busy;
    switch (m_expect.kind) {
    case ReplyExpectation::Kind::Hello:
        return hello ? Verdict::Accepted : Verdict::Pending;
    case ReplyExpectation::Kind::Ack:
        if (!good || hello || command == command::Data)
            return Verdict::Pending;
        if (busy)
            return Verdict::Busy;
        return command == command::Ack ? Verdict::Accepted : Verdict::Wrong;
    case ReplyExpectation::Kind::Data: {
        if (busy)
            return Verdict::Busy;
        if (command != command::Data)
            return good && !hello ? Verdict::Wrong : Verdict::Pending;
        const bool asked = count == m_expect.length + 2 && frame.size() >= 4 &&
                           (byteAt(frame, 2) << 8 | byteAt(frame, 3)) == m_expect.address;
        if (!asked)
            return Verdict::Pending;
        return good ? Verdict::Accepted : Verdict::BadChecksum;
    }
    }
    return Verdict::Pending;
}

// A frame complete before the frame sent and a reply of its length could have crossed the line
// answers an earlier one.
bool ReplyReader::arrivedTooEarly(int frameLength) const {
    if (m_byteNanoseconds <= 0)
        return false;
    const qint64 earliest = m_sentAt + (m_sent.size() + frameLength - 1) * m_byteNanoseconds;
    return m_arrival.at(frameLength - 1) < earliest;
}

int ReplyReader::missingBytes() const {
    if (m_verdict != Verdict::Pending)
        return 0;
    if (m_singleWire && !m_echoDone)
        return static_cast<int>(m_sent.size()) - m_echoMatched + 3;
    if (m_buffer.isEmpty())
        return 0;
    if (m_buffer.size() < 2)
        return m_expect.kind == ReplyExpectation::Kind::Data ? m_expect.length + 4 : 2;
    return qMax(0, byteAt(m_buffer, 1) + 3 - static_cast<int>(m_buffer.size()));
}

} // namespace rq

#pragma once

#include <QByteArray>
#include <QVector>

namespace rq {

// What the frame just sent asks for.
struct ReplyExpectation {
    enum class Kind {
        Hello, // the hello reply
        Ack,   // the acknowledgement of a mode confirmation or a DataFrame
        Data   // a data reply for exactly this address and length
    };
    Kind kind = Kind::Ack;
    int address = 0;
    int length = 0;

    static ReplyExpectation hello() { return {Kind::Hello, 0, 0}; }
    static ReplyExpectation ack() { return {Kind::Ack, 0, 0}; }
    static ReplyExpectation data(int address, int length) { return {Kind::Data, address, length}; }
};

// Reads what arrives after one frame was sent as a stream of frames and finds the reply to that
// frame in it. A single-wire cable's echo has to come first and equal the frame sent; whole
// frames that answer an earlier request (another address, another kind, or complete before this
// frame and its reply could have crossed the line) and bytes that start no frame are dropped and
// counted. The first frame that answers this one decides; later bytes are not looked at.
class ReplyReader {
public:
    enum class Verdict {
        Pending,      // nothing decided yet
        Accepted,     // the reply asked for; reply() holds it
        Busy,         // the radio asks for the same frame again
        BadChecksum,  // the data reply asked for, damaged on the way
        Wrong,        // an answer, but not the one asked for (a refusal, an ack to a read)
        EchoMismatch, // the single-wire echo differs from what was sent: a line fault
    };

    // `sentAt` and `byteNanoseconds` in nanoseconds of the caller's clock: the line time of one
    // byte, when frames that came too soon to answer this one are to be dropped; 0: no such check.
    ReplyReader(const QByteArray& sent, const ReplyExpectation& expectation, bool singleWire,
                qint64 sentAt, qint64 byteNanoseconds);

    void add(const QByteArray& bytes, qint64 at);
    Verdict verdict() const { return m_verdict; }
    // The accepted reply, checksum included.
    const QByteArray& reply() const { return m_reply; }
    // Bytes still missing of the echo or of a reply that has begun to arrive; 0 when nothing
    // has begun or a verdict is in.
    int missingBytes() const;
    bool echoSeen() const { return !m_singleWire || m_echoDone; }

    int staleFrames() const { return m_staleFrames; }
    int noiseBytes() const { return m_noiseBytes; }
    // Bytes received but neither decided on nor dropped (what was left when the wait ended).
    int unreadBytes() const { return static_cast<int>(m_buffer.size()); }

private:
    void parse();
    bool parseEcho();
    Verdict classify(const QByteArray& frame) const;
    bool arrivedTooEarly(int frameLength) const;
    int replyBehind() const;
    void dropNoise(int bytes);

    QByteArray m_sent;
    ReplyExpectation m_expect;
    bool m_singleWire;
    qint64 m_sentAt;
    qint64 m_byteNanoseconds;
    QByteArray m_buffer;
    QVector<qint64> m_arrival; // per byte of m_buffer
    bool m_echoDone = false;
    Verdict m_verdict = Verdict::Pending;
    QByteArray m_reply;
    int m_staleFrames = 0;
    int m_noiseBytes = 0;
};

} // namespace rq

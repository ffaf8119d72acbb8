#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

namespace rq {

// Faults and line behaviour of the simulated radio.
struct SimulatedRadioOptions {
    int helloAnswerFrom = 1;     // answers the n-th hello of a session and later ones; 0: never
    int busyConfirmations = 0;   // busy replies to the mode confirmation before the ack
    int busyEvery = 0;           // every k-th request or write in programming mode answered busy
    int badChecksumAddress = -1; // a read of this address answered with a bad checksum
    int badChecksumTimes = 1;    // ... this many times (-1: always)
    int nonDataAddress = -1;     // a read of this address answered with an ack instead of data
    int nonDataTimes = 1;
    int refuseWriteAddress = -1; // a write to this address refused (memory unchanged)
    int refuseWriteTimes = -1;
    int silentAfterFrames = -1;  // no byte at all after this many frames (a pulled cable)
    bool echo = false;           // every byte received comes back first (single-wire cable)
    bool bands = true;           // band ranges preset in a fresh memory image
    bool lineRate = false;       // input and output take the time of 9600 baud
    int forgetWriteAddress = -1; // a write to this address acknowledged but not stored
    // One reply held back: the reply to the first read of or write to this address leaves this
    // many milliseconds late (a stalled adapter); what follows it on the line waits behind it.
    int lateAddress = -1;
    int lateMilliseconds = 0;
    // Every reply delayed by a random time in this range (milliseconds), from `seed`.
    int jitterMinimum = 0;
    int jitterMaximum = 0;
    quint32 seed = 1;
    // Replies leave in three pieces with this many milliseconds between them; 0: whole.
    int splitGapMilliseconds = 0;
    // Noise on the line before the first reply to this address.
    int strayBytesAddress = -1;
};

// The radio's side of the programming protocol on a 64 KiB memory image. Bytes from the host
// go in through feed(); replies come out through output(), delivered from the event loop when
// the line rate is simulated.
class SimulatedRadio : public QObject {
    Q_OBJECT
public:
    static constexpr int kMemorySize = 0x10000;
    // One byte at 9600 baud with start and stop bit: 10 bits.
    static constexpr qint64 kByteNanoseconds = 1041667;

    explicit SimulatedRadio(const SimulatedRadioOptions& options = {}, QObject* parent = nullptr);

    void setOptions(const SimulatedRadioOptions& options) {
        m_options = options;
        m_random.seed(options.seed);
    }
    const SimulatedRadioOptions& options() const { return m_options; }

    // The memory: all 0xFF, band ranges 400-470 MHz (band 1) and 136-174 MHz (band 2) unless the
    // options say there are none.
    void resetMemory();
    QByteArray read(int address, int length) const;
    void write(int address, const QByteArray& bytes);
    const QByteArray& memory() const { return m_memory; }
    // The memory replaced by a whole image of 64 KiB; anything else is refused and the memory
    // stays as it was. The image itself is memory().
    Result setImage(const QByteArray& image);
    static QByteArray bandRangeBlock(int band1Lower, int band1Upper, int band2Lower,
                                     int band2Upper);

    void feed(const QByteArray& bytes);

    // Every frame the host sent, as hex text with its checksum, in order.
    const QStringList& framesReceived() const { return m_frames; }
    qint64 bytesIn() const { return m_bytesIn; }
    qint64 bytesOut() const { return m_bytesOut; }

signals:
    void output(const QByteArray& bytes);

private:
    enum class State { Idle, AwaitingConfirmation, Programming };

    void arrive(const QByteArray& bytes);
    void parseFrames();
    void answer(const QByteArray& frame);
    QByteArray answerRead(int address, int length);
    QByteArray answerWrite(int address, const QByteArray& data);
    bool nextIsBusy();
    // A reply to the frame for `address` (-1: no address), with the faults that apply to it.
    void reply(const QByteArray& bytes, int address);
    // Leaves no sooner than the delay from now, nor than the gap after what left before it.
    void send(const QByteArray& bytes, qint64 delayNanoseconds = 0, qint64 gapNanoseconds = 0);
    bool silent() const;
    // Line time: when the line is free again, in nanoseconds of m_clock.
    qint64 occupyLine(qint64& freeAt, qint64 bytes);
    void at(qint64 nanoseconds, const std::function<void()>& action);
    void deliver(const QByteArray& bytes);
    void scheduleEcho();
    void echoDue();

    SimulatedRadioOptions m_options;
    QByteArray m_memory;
    QByteArray m_buffer;
    State m_state = State::Idle;
    int m_hellos = 0;
    int m_busyConfirmationsLeft = 0;
    int m_requests = 0;
    int m_badChecksums = 0;
    int m_nonData = 0;
    int m_refusals = 0;
    QStringList m_frames;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
    QElapsedTimer m_clock;
    qint64 m_inputFreeAt = 0;
    qint64 m_outputFreeAt = 0; // replies leave in order: none overtakes one held back
    int m_queuedOutputs = 0;
    bool m_lateDone = false;
    bool m_strayDone = false;
    QRandomGenerator m_random;
    struct EchoByte {
        qint64 due;
        char byte;
    };
    QVector<EchoByte> m_echoQueue;
    QTimer m_echoTimer;
    qint64 m_lastInput = 0;
};

} // namespace rq

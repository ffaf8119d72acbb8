/*
 * Plays the radio's side of the serial link: bytes fed in are split into frames, a hello followed
 * by a confirmation puts it into programming state, and read and data frames are answered from an
 * in-memory image. Replies leave through the output signal. When lineRate is set, each byte
 * occupies the simulated line for kByteNanoseconds, echo bytes are queued for m_echoTimer, and
 * replies wait until the incoming frame and earlier output have crossed the line. Options inject
 * faults: busy replies every n requests, jitter, one late reply, stray bytes, replies split into
 * pieces, bad checksums, non-data answers, refused or dropped writes, and silence after a given
 * number of frames.
 */
#include "radio/SimulatedRadio.h"

#include "document/TextIds.h"
#include "radio/Frames.h"
#include "radio/MemoryMap.h"

#include <QTimer>

namespace rq {

namespace {

// A partial frame older than this is noise left on the line, not the start of a request.
constexpr qint64 kStaleNanoseconds = 100'000'000;

QByteArray withChecksum(QByteArray bytes) {
    // The checksum is xorChecksum over every byte before it.
    bytes.append(static_cast<char>(xorChecksum(bytes)));
    return bytes;
}

QByteArray shortFrame(quint8 command) {
    // Three bytes: the command, a count of 0, and the checksum.
    return withChecksum(QByteArray(1, static_cast<char>(command)) + QByteArray(1, '\0'));
}

// The hello is recognised by its first eight bytes; its last byte may be either checksum.
QByteArray helloPrefix() {
    // parseFrames takes one byte past these eight as the hello's last byte.
    return HexToBytes(HelloFrame()).TxBytes.left(8);
}

int byteAt(const QByteArray& bytes, int i) {
    return static_cast<quint8>(bytes.at(i));
}

// 4 decimal digits as two BCD bytes.
QByteArray bcd(int value) {
    // For example, 4700 gives the bytes 0x47 0x00, and 1360 gives 0x13 0x60.
    const QByteArray digits = QByteArray::number(value).rightJustified(4, '0');
    return QByteArray::fromHex(digits);
}

bool countDown(int& done, int times) {
    // A negative `times` never stops. Otherwise it counts and returns true until `done` reaches
    // `times`; for times = 2 the results are true, true, false.
    if (times >= 0 && done >= times)
        return false;
    ++done;
    return true;
}

} // namespace

SimulatedRadio::SimulatedRadio(const SimulatedRadioOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_random(options.seed) {
    m_clock.start();
    m_echoTimer.setSingleShot(true);
    m_echoTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_echoTimer, &QTimer::timeout, this, &SimulatedRadio::echoDue);
    // resetMemory reads m_options, which the initializer list has already set.
    resetMemory();
}

QByteArray SimulatedRadio::bandRangeBlock(int band1Lower, int band1Upper, int band2Lower,
                                          int band2Upper) {
    // Within each band the upper limit comes first, and each band appears twice: 400..470 gives
    // bcd(4700) followed by bcd(4000). The block is 16 bytes in all.
    const QByteArray band1 = bcd(band1Upper * 10) + bcd(band1Lower * 10);
    const QByteArray band2 = bcd(band2Upper * 10) + bcd(band2Lower * 10);
    return band1 + band1 + band2 + band2;
}

void SimulatedRadio::resetMemory() {
    // Every byte starts as 0xFF before the optional band limits are written over it.
    m_memory = QByteArray(kMemorySize, '\xFF');
    if (m_options.bands)
        write(MemoryMap::kBandLimitBlock, bandRangeBlock(400, 470, 136, 174));
}

QByteArray SimulatedRadio::read(int address, int length) const {
    QByteArray bytes;
    // Masking wraps addresses and assumes kMemorySize is a power of two; a 2-byte read at
    // kMemorySize - 1 returns the last byte and then byte 0.
    for (int i = 0; i < length; ++i)
        bytes.append(m_memory.at((address + i) & (kMemorySize - 1)));
    return bytes;
}

void SimulatedRadio::write(int address, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i)
        m_memory[(address + i) & (kMemorySize - 1)] = bytes.at(i);
}

Result SimulatedRadio::setImage(const QByteArray& image) {
    // Only an image of exactly kMemorySize bytes is taken; otherwise the current memory stays.
    if (image.size() != kMemorySize)
        return Result::failure(Message(textid::kNotMemoryImage, {QString::number(kMemorySize)}));
    m_memory = image;
    return Result();
}

qint64 SimulatedRadio::occupyLine(qint64& freeAt, qint64 bytes) {
    // The line becomes free at the later of its previous free time and now, plus the bytes' time;
    // the returned value is when the last of those bytes has crossed.
    freeAt = qMax(freeAt, m_clock.nsecsElapsed()) + bytes * kByteNanoseconds;
    return freeAt;
}

void SimulatedRadio::at(qint64 nanoseconds, const std::function<void()>& action) {
    const qint64 wait = nanoseconds - m_clock.nsecsElapsed();
    // Rounds up to whole milliseconds, so a wait of 1.2 ms fires after 2 ms; a time already past
    // fires at once.
    const int ms = wait > 0 ? static_cast<int>((wait + 999'999) / 1'000'000) : 0;
    QTimer::singleShot(ms, Qt::PreciseTimer, this, action);
}

void SimulatedRadio::feed(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    m_bytesIn += bytes.size();
    // Without lineRate, bytes are taken in at once and arrive() echoes them.
    if (!m_options.lineRate) {
        arrive(bytes);
        return;
    }
    // Each byte has crossed the line after its time; a single wire echoes it then. The frame is
    // taken in now and its reply leaves only after the line carried the frame (send() waits for
    // m_inputFreeAt): fewer wake-ups, so a loaded machine delays the radio less.
    for (char byte : bytes) {
        // Bytes fed together become due one byte time after another.
        const qint64 due = occupyLine(m_inputFreeAt, 1);
        if (m_options.echo && !silent())
            m_echoQueue.append({due, byte});
    }
    scheduleEcho();
    arrive(bytes);
}

void SimulatedRadio::scheduleEcho() {
    // Only one echo timer runs at a time, and echoDue schedules the next batch.
    if (m_echoQueue.isEmpty() || m_echoTimer.isActive())
        return;
    const qint64 wait = m_echoQueue.first().due - m_clock.nsecsElapsed();
    m_echoTimer.start(wait > 0 ? static_cast<int>((wait + 999'999) / 1'000'000) : 0);
}

// Every byte whose time has come, together when the timer fired late.
void SimulatedRadio::echoDue() {
    const qint64 now = m_clock.nsecsElapsed();
    QByteArray bytes;
    while (!m_echoQueue.isEmpty() && m_echoQueue.first().due <= now)
        bytes.append(m_echoQueue.takeFirst().byte);
    if (!bytes.isEmpty()) {
        m_bytesOut += bytes.size();
        emit output(bytes);
    }
    scheduleEcho();
}

bool SimulatedRadio::silent() const {
    // A negative silentAfterFrames never silences. m_frames also counts frames received while
    // silent.
    return m_options.silentAfterFrames >= 0 && m_frames.size() >= m_options.silentAfterFrames;
}

void SimulatedRadio::deliver(const QByteArray& bytes) {
    // Dropping the queued count lets send() go back to emitting directly once nothing is held
    // back.
    --m_queuedOutputs;
    emit output(bytes);
}

void SimulatedRadio::send(const QByteArray& bytes, qint64 delayNanoseconds, qint64 gapNanoseconds) {
    if (bytes.isEmpty() || silent())
        return;
    m_bytesOut += bytes.size();
    const qint64 now = m_clock.nsecsElapsed();
    // Emitting directly only while nothing is queued keeps the output in order.
    if (!m_options.lineRate && delayNanoseconds == 0 && gapNanoseconds == 0 &&
        m_queuedOutputs == 0) {
        emit output(bytes);
        return;
    }
    // In order on the line: nothing leaves before what was held back ahead of it.
    qint64 start = qMax(m_outputFreeAt + gapNanoseconds, now + delayNanoseconds);
    // With lineRate set, a reply cannot start before the frame it answers has fully arrived.
    if (m_options.lineRate)
        start = qMax(start, m_inputFreeAt); // an answer to a frame still on the line
    // Without lineRate, output takes no line time, so only delays and gaps space the pieces.
    m_outputFreeAt = start + (m_options.lineRate ? bytes.size() * kByteNanoseconds : 0);
    ++m_queuedOutputs;
    at(m_outputFreeAt, [this, bytes] { deliver(bytes); });
}

void SimulatedRadio::reply(const QByteArray& bytes, int address) {
    constexpr qint64 kMs = 1'000'000;
    qint64 delay = 0;
    // Jitter is drawn in whole milliseconds from low up to jitterMaximum inclusive; low is capped
    // at the maximum.
    if (m_options.jitterMaximum > 0) {
        const int low = qMin(m_options.jitterMinimum, m_options.jitterMaximum);
        delay += m_random.bounded(low, m_options.jitterMaximum + 1) * kMs;
    }
    // The late delay applies only once, to the first reply at lateAddress; the stray bytes below
    // are likewise sent once. Address -1 marks replies that are not tied to an address.
    if (address >= 0 && address == m_options.lateAddress && !m_lateDone) {
        m_lateDone = true;
        delay += m_options.lateMilliseconds * kMs;
    }
    if (address >= 0 && address == m_options.strayBytesAddress && !m_strayDone) {
        m_strayDone = true;
        // Bytes that start no frame, and a start of a data reply that never ends.
        send(QByteArray::fromHex("FFA557120013"), delay);
        // The stray bytes carry the delay and the reply follows them at once, because send()
        // orders output after m_outputFreeAt.
        delay = 0;
    }
    if (m_options.splitGapMilliseconds <= 0 || bytes.size() < 3) {
        send(bytes, delay);
        return;
    }
    // For example, a 9-byte reply goes out as 3, 3 and 3 bytes and an 8-byte reply as 2, 2 and 4,
    // with splitGapMilliseconds between the pieces.
    const qsizetype third = bytes.size() / 3;
    send(bytes.left(third), delay);
    send(bytes.mid(third, third), 0, m_options.splitGapMilliseconds * kMs);
    send(bytes.mid(2 * third), 0, m_options.splitGapMilliseconds * kMs);
}

void SimulatedRadio::arrive(const QByteArray& bytes) {
    const qint64 now = m_clock.nsecsElapsed();
    // A partial frame left more than 100 ms before this input is dropped, so the new input starts
    // clean.
    if (now - m_lastInput > kStaleNanoseconds)
        m_buffer.clear();
    m_lastInput = now;
    // A single-wire cable returns what was sent as it passes: the same bytes at the same time.
    if (m_options.echo && !m_options.lineRate && !silent()) {
        m_bytesOut += bytes.size();
        emit output(bytes);
    }
    m_buffer += bytes;
    parseFrames();
}

void SimulatedRadio::parseFrames() {
    static const QByteArray hello = helloPrefix();
    while (!m_buffer.isEmpty()) {
        const int head = static_cast<int>(qMin<qsizetype>(m_buffer.size(), hello.size()));
        // A partial match of the hello prefix waits for more bytes instead of being treated as
        // noise.
        if (m_buffer.left(head) == hello.left(head)) {
            if (m_buffer.size() < hello.size() + 1)
                return;
            // A hello is nine bytes: the eight-byte prefix and one last byte.
            const QByteArray frame = m_buffer.left(hello.size() + 1);
            m_buffer.remove(0, frame.size());
            answer(frame);
            continue;
        }
        const int command = byteAt(m_buffer, 0);
        // Hello does not appear here, since a hello is found only by its prefix above.
        if (command != command::Ack && command != command::Read && command != command::Data &&
            command != command::End) {
            m_buffer.remove(0, 1); // noise: look for the next frame
            continue;
        }
        if (m_buffer.size() < 2)
            return;
        // The frame length is the count byte plus command, count and checksum: a count of 0 gives
        // 3 bytes.
        const int length = byteAt(m_buffer, 1) + 3;
        if (m_buffer.size() < length)
            return;
        const QByteArray frame = m_buffer.left(length);
        m_buffer.remove(0, length);
        answer(frame);
    }
}

bool SimulatedRadio::nextIsBusy() {
    // Every read or data request counts. With busyEvery = 3, the 3rd, 6th and later multiples are
    // answered Busy.
    ++m_requests;
    return m_options.busyEvery > 0 && m_requests % m_options.busyEvery == 0;
}

void SimulatedRadio::answer(const QByteArray& frame) {
    const bool wasSilent = silent();
    // The frame is recorded before the silence check, so silent() keeps counting frames received
    // while silent.
    m_frames += BytesToHex(frame);
    if (wasSilent)
        return;
    const int command = byteAt(frame, 0);
    if (command == command::Hello) {
        ++m_hellos;
        // A helloAnswerFrom of 0 or less means hellos are never answered. Otherwise answering
        // starts from that hello onward, and it also sets the number of confirmations to be
        // answered Busy.
        if (m_options.helloAnswerFrom > 0 && m_hellos >= m_options.helloAnswerFrom) {
            m_state = State::AwaitingConfirmation;
            m_busyConfirmationsLeft = m_options.busyConfirmations;
            reply(QByteArray::fromHex(HelloReply().toLatin1()), -1);
        }
        return;
    }
    // Every other frame has to carry its checksum.
    if (xorChecksum(frame.left(frame.size() - 1)) != static_cast<quint8>(frame.back()))
        return;
    switch (command) {
    case command::Ack:
        // A confirmation outside a handshake gets no answer.
        if (m_state == State::Idle)
            return;
        if (m_busyConfirmationsLeft > 0) {
            --m_busyConfirmationsLeft;
            reply(shortFrame(command::Busy), -1);
            return;
        }
        m_state = State::Programming;
        reply(shortFrame(command::Ack), -1);
        return;
    case command::End:
        m_state = State::Idle;
        // End also resets the hello count, so the next handshake again needs helloAnswerFrom
        // hellos.
        m_hellos = 0;
        return;
    case command::Read:
        // A read frame is six bytes: command, count, address high, address low, length and
        // checksum.
        if (m_state == State::Programming && frame.size() == 6) {
            const int address = byteAt(frame, 2) << 8 | byteAt(frame, 3);
            reply(answerRead(address, byteAt(frame, 4)), address);
        }
        return;
    case command::Data:
        if (m_state == State::Programming && frame.size() >= 5) {
            const int address = byteAt(frame, 2) << 8 | byteAt(frame, 3);
            // The payload is everything between the two address bytes and the checksum.
            reply(answerWrite(address, frame.mid(4, frame.size() - 5)), address);
        }
        return;
    default:
        return;
    }
}

QByteArray SimulatedRadio::answerRead(int address, int length) {
    // The busy check runs first, so a Busy answer still uses up a request count.
    if (nextIsBusy())
        return shortFrame(command::Busy);
    // A bad checksum takes precedence: when it applies, the non-data answer is skipped and its
    // count is not used up.
    const bool badChecksum = address == m_options.badChecksumAddress &&
                             countDown(m_badChecksums, m_options.badChecksumTimes);
    if (!badChecksum && address == m_options.nonDataAddress &&
        countDown(m_nonData, m_options.nonDataTimes))
        return shortFrame(command::Ack);
    // Layout: Data, length + 2, address high, address low, the memory bytes, and then the
    // checksum.
    QByteArray reply;
    reply.append(static_cast<char>(command::Data));
    reply.append(static_cast<char>(length + 2));
    reply.append(static_cast<char>(address >> 8));
    reply.append(static_cast<char>(address & 0xFF));
    reply += read(address, length);
    reply = withChecksum(reply);
    if (badChecksum)
        reply.back() = static_cast<char>(~reply.back());
    return reply;
}

QByteArray SimulatedRadio::answerWrite(int address, const QByteArray& data) {
    if (nextIsBusy())
        return shortFrame(command::Busy);
    if (address == m_options.refuseWriteAddress &&
        countDown(m_refusals, m_options.refuseWriteTimes))
        return shortFrame(command::Refused);
    // A write to forgetWriteAddress is acknowledged, but memory is left unchanged.
    if (address != m_options.forgetWriteAddress)
        write(address, data);
    return shortFrame(command::Ack);
}

} // namespace rq

#pragma once

#include <QtGlobal>

namespace rq {

// How long the link waits for a reply, as a value: the fixed waits of the protocol, the same
// waits ended early once the reply has arrived whole, or the fixed waits scaled (tests).
class LinkTiming {
public:
    enum class Mode { Standard, Fast, Scaled };

    static LinkTiming standard() { return LinkTiming(Mode::Standard, 1.0); }
    // A factor below 1 also shortens the waits (tests).
    static LinkTiming fast(double factor = 1.0) { return LinkTiming(Mode::Fast, factor); }
    static LinkTiming scaled(double factor) { return LinkTiming(Mode::Scaled, factor); }

    Mode mode() const { return m_mode; }
    // The wait to use for a wait of `milliseconds` in the protocol; at least 1 ms.
    int wait(int milliseconds) const;
    // True when a reply may be judged as soon as it has arrived whole.
    bool endsOnCompleteFrame() const { return m_mode == Mode::Fast; }
    // The line time of one byte at 9600 baud (start and stop bit included) in nanoseconds, by
    // which a reply that came too soon is known to answer an earlier frame; 0 for shortened
    // waits, which serve lines without a rate (a radio in the same process).
    qint64 lineByteNanoseconds() const { return m_factor < 1.0 ? 0 : kByteNanoseconds; }
    // How long a reply with `missingBytes` still to come is waited for past the wait.
    qint64 completionNanoseconds(int missingBytes) const;
    // A line quiet this long has nothing more of an earlier reply on it.
    int quietMilliseconds() const { return wait(kQuiet); }

    // The protocol's waits.
    static constexpr int kPortReset = 150;
    static constexpr int kHandshake = 70;
    static constexpr int kBlock = 80;
    static constexpr qint64 kByteNanoseconds = 1041667;
    // Scheduling and adapter latency allowed for on top of line time.
    static constexpr int kMargin = 20;
    static constexpr int kQuiet = 30;

private:
    LinkTiming(Mode mode, double factor) : m_mode(mode), m_factor(factor) {}

    Mode m_mode;
    double m_factor;
};

} // namespace rq

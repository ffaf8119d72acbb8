#pragma once

namespace rq {

// How long the link waits for a reply, as a value: the fixed waits of the protocol, the same
// waits ended early once one complete frame has arrived, or the fixed waits scaled (tests).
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
    // True when a reply may be judged as soon as one complete frame has arrived.
    bool endsOnCompleteFrame() const { return m_mode == Mode::Fast; }

    // The protocol's waits.
    static constexpr int kPortReset = 150;
    static constexpr int kHandshake = 70;
    static constexpr int kBlock = 80;

private:
    LinkTiming(Mode mode, double factor) : m_mode(mode), m_factor(factor) {}

    Mode m_mode;
    double m_factor;
};

} // namespace rq

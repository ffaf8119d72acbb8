/*
 * Turns the protocol's fixed waits into the waits actually used, and estimates how long a partly
 * arrived reply still needs on the line.
 */
#include "radio/LinkTiming.h"

#include <cmath>

namespace rq {

int LinkTiming::wait(int milliseconds) const {
    if (m_mode == Mode::Standard || m_factor == 1.0)
        return milliseconds;
    // Scaling only ever shortens a wait: factor 0.5 turns 80 ms into 40, factor 0.001 gives the
    // floor of 1, and factor 2 keeps 80.
    const double scaled = std::ceil(milliseconds * m_factor);
    if (!(scaled >= 1))
        return 1;
    return scaled > milliseconds ? milliseconds : static_cast<int>(scaled);
}

qint64 LinkTiming::completionNanoseconds(int missingBytes) const {
    const qint64 line = static_cast<qint64>(
        std::ceil(missingBytes * kByteNanoseconds * (m_factor < 1.0 ? m_factor : 1.0)));
    return line + wait(kMargin) * qint64(1'000'000);
}

} // namespace rq

#include "radio/LinkTiming.h"

#include <cmath>

namespace rq {

int LinkTiming::wait(int milliseconds) const {
    if (m_mode == Mode::Standard || m_factor == 1.0)
        return milliseconds;
    const double scaled = std::ceil(milliseconds * m_factor);
    if (!(scaled >= 1))
        return 1;
    return scaled > milliseconds ? milliseconds : static_cast<int>(scaled);
}

} // namespace rq

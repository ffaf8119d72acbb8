#pragma once

#include <QString>

namespace rq {

// Whether a device could be opened for exclusive use; `detail` holds the system's reason.
struct PortProbeResult {
    bool ok = true;
    QString detail;
    bool accessDenied = false; // the user may not open the device (Linux: not in "dialout")
};

} // namespace rq

#pragma once

#include <QString>

namespace rq {

// The device behind port number n (1-4) of the menu when the settings name none:
// "/dev/ttyUSB<n-1>" on Linux, "COM<n>" on Windows.
QString defaultDevicePath(int port);

} // namespace rq

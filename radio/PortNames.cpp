/*
 * Builds the device path of a menu port; Linux devices count from zero.
 */
#include "radio/PortNames.h"

#include <QtGlobal>

namespace rq {

QString defaultDevicePath(int port) {
#if defined(Q_OS_WIN)
    return QStringLiteral("COM%1").arg(port);
#else
    return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
#endif
}

} // namespace rq

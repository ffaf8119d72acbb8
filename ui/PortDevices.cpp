/*
 * Maps a menu port number to its device, falling back to the link's default, and stores a choice
 * only where it differs from that default; numbers outside 1..kPortCount are ignored.
 */
#include "ui/PortDevices.h"

#include "radio/PortNames.h"
#include "storage/AppSettings.h"

namespace rq {

QString PortDevices::device(const AppSettings& app, int port) {
    if (port < 1 || port > AppSettings::kPortCount)
        return QString();
    const QString chosen = app.deviceOverride(port);
    return chosen.isEmpty() ? defaultDevicePath(port) : chosen;
}

void PortDevices::choose(AppSettings& app, int port, const QString& device) {
    if (port < 1 || port > AppSettings::kPortCount)
        return;
    app.setDeviceOverride(port, device == defaultDevicePath(port) ? QString() : device);
}

void PortDevices::forgetDefaults(AppSettings& app) {
    // Feeding each stored override back through choose() blanks those equal to the default and
    // keeps the rest unchanged.
    for (int port = 1; port <= AppSettings::kPortCount; ++port)
        choose(app, port, app.deviceOverride(port));
}

} // namespace rq

#pragma once

#include <QString>

namespace rq {

class AppSettings;

// The device behind a port number of the menu: the one the user chose, kept in myini.ini, or
// else the radio link's default for that number.
class PortDevices {
public:
    // Empty for a number outside the menu.
    static QString device(const AppSettings& app, int port);
    // Keeps the choice only where it differs from the default, so that the file holds what the
    // user changed and follows the defaults elsewhere.
    static void choose(AppSettings& app, int port, const QString& device);
    // Files of earlier versions named every port's device; those that are the defaults were
    // never the user's choice.
    static void forgetDefaults(AppSettings& app);
};

} // namespace rq

#pragma once

#include "radio/PortProbeResult.h"
#include "radio/SerialPort.h"
#include "ui/SerialPortDialog.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace rq {

// How the windows reach the device of a port; tests put a simulated radio behind it.
struct PortProvider {
    std::function<PortProbeResult(const QString& device)> probe;
    std::function<std::unique_ptr<SerialPort>(const QString& device)> create;
    std::function<QList<SerialPortEntry>()> available =
        nullptr; // none: every port is listed as missing

    // The machine's serial ports.
    static PortProvider serialPorts();
};

} // namespace rq

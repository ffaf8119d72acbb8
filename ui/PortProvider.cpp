/*
 * Builds the provider for real hardware: a probe, one QtSerialPortAdapter per opened device, and
 * the system's port list.
 */
#include "ui/PortProvider.h"

#include "radio/QtSerialPortAdapter.h"

namespace rq {

PortProvider PortProvider::serialPorts() {
    return {&QtSerialPortAdapter::probe,
            [](const QString& device) -> std::unique_ptr<SerialPort> {
                return std::make_unique<QtSerialPortAdapter>(device);
            },
            &systemSerialPorts};
}

} // namespace rq

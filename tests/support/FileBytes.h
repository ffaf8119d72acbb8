#pragma once

#include <QByteArray>
#include <QString>

namespace support {

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path);

} // namespace support

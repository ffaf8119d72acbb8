/*
 * Reads a whole file, giving an empty array when it cannot be opened.
 */
#include "support/FileBytes.h"

#include <QFile>

namespace support {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace support

#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QString>

namespace rq {

// Every file of the program is read and written whole, through these two.

// Reads the file at `path` into `bytes`. On failure `bytes` is left as it was and the message
// names the file and the system's reason.
Result readWholeFile(const QString& path, QByteArray* bytes);

// Replaces the file at `path` with `bytes`, all of them or nothing: the bytes go to a temporary
// beside it that is renamed over the file only when every write, the flush and the commit
// succeeded. A full disk or a read-only folder leaves the old file byte for byte as it was.
// A device or a pipe cannot be replaced and is written directly.
Result writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace rq

#pragma once

#include <QByteArray>
#include <QString>

namespace rq {

struct WriteResult {
    bool ok = true;
    QString error; // when !ok: names the file and the reason; the old file is untouched
};

// Replaces the file at `path` with `bytes`, all of them or nothing: the bytes go to a temporary
// beside it that is renamed over the file only when every write, the flush and the commit
// succeeded. A full disk or a read-only folder leaves the old file byte for byte as it was.
WriteResult writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace rq

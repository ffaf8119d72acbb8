#include "storage/WholeFileWriter.h"

#include <QDir>
#include <QSaveFile>

namespace rq {

WriteResult writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const auto failed = [&] {
        const QString reason = file.errorString();
        // Without a commit the temporary is removed and the old file stays as it was.
        file.cancelWriting();
        return WriteResult{
            false,
            QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason)};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // QSaveFile buffers: a full disk may show only when the buffer goes out, and commit() would
    // then rename a short temporary over the old file, so the flush is checked on its own.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return failed();
    return WriteResult();
}

} // namespace rq

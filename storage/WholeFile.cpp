#include "storage/WholeFile.h"

#include "document/TextIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rq {

namespace {

Result fileFailure(int id, const QString& path, const QFileDevice& file) {
    return Result::failure(Message(id, {QDir::toNativeSeparators(path), file.errorString()}));
}

Result writeDirectly(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        return fileFailure(textid::kCannotWriteFile, path, out);
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fileFailure(textid::kCannotWriteFile, path, out);
    return Result();
}

} // namespace

Result readWholeFile(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileFailure(textid::kCannotOpenFile, path, file);
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fileFailure(textid::kCannotReadFile, path, file);
    *bytes = std::move(all);
    return Result();
}

Result writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return writeDirectly(path, bytes);
    QSaveFile file(path);
    const auto failed = [&] {
        Result r = fileFailure(textid::kCannotWriteFile, path, file);
        // Without a commit the temporary is removed and the old file stays as it was.
        file.cancelWriting();
        return r;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // QSaveFile buffers: a full disk may show only when the buffer goes out, and commit() would
    // then rename a short temporary over the old file, so the flush is checked on its own.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return failed();
    return Result();
}

} // namespace rq

#include "storage/CsvChannelFile.h"

#include "document/LanguageTable.h"
#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"
#include "storage/WholeFile.h"

#include <QFile>

namespace rq {

namespace {

CsvFileResult failed(const QString& error) {
    CsvFileResult r;
    r.ok = false;
    r.error = error;
    return r;
}

} // namespace

CsvFileResult CsvChannelFile::importFile(const QString& path, ConfigDocument& doc) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot open the file: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("Cannot read the file: %1").arg(file.errorString()));
    const CsvImportResult read = CsvChannelImport::importChannels(bytes, doc);
    if (!read.ok)
        return failed(read.error);
    CsvFileResult r;
    r.notes = read.reportLines();
    r.channels = read.channels;
    r.refused = read.report.refusedCount();
    return r;
}

CsvFileResult CsvChannelFile::exportFile(const ConfigDocument& doc, const QString& path) {
    const CsvExportResult written = CsvChannelExport::exportChannels(doc);
    const Result saved = writeWholeFile(path, written.data);
    if (!saved.ok())
        return failed(wordMessage(saved.error(),
                                  [](int id) { return LanguageTable::builtinEnglish().text(id); }));
    CsvFileResult r;
    r.notes = written.notes;
    r.channels = written.channels;
    return r;
}

} // namespace rq

/*
 * Wraps the channel list conversion with whole-file reading and writing, and folds the file system
 * result and the conversion result into one CsvFileResult.
 */
#include "storage/CsvChannelFile.h"

#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"
#include "storage/WholeFile.h"

namespace rq {

CsvFileResult CsvChannelFile::importFile(const QString& path, ConfigDocument& doc) {
    CsvFileResult r;
    QByteArray bytes;
    r.result = readWholeFile(path, &bytes);
    if (!r.result.ok())
        return r;
    const CsvImportResult read = CsvChannelImport::importChannels(bytes, doc);
    r.result = read.result;
    // Counts are copied only on success, so a failed import reports 0 channels and 0 refused.
    if (r.result.ok()) {
        r.channels = read.channels;
        r.refused = read.refused;
    }
    return r;
}

CsvFileResult CsvChannelFile::exportFile(const ConfigDocument& doc, const QString& path) {
    const CsvExportResult written = CsvChannelExport::exportChannels(doc);
    CsvFileResult r;
    // The export's notes and count are passed on only after the write succeeded.
    r.result = writeWholeFile(path, written.data);
    if (!r.result.ok())
        return r;
    r.result.addNotes(written.result.notes());
    r.channels = written.channels;
    return r;
}

} // namespace rq

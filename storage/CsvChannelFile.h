#pragma once

#include "document/Result.h"

#include <QString>

namespace rq {

class ConfigDocument;

struct CsvFileResult {
    // Fails with the file system's reason or "line N: ..."; nothing changed then. The notes are
    // the import or export report, one line each.
    Result result;
    int channels = 0; // channels read or written
    int refused = 0;  // channels an import left as they were
};

// The channel list as a file, for a program that works on one document: an import goes into
// the document as it is (its band and raster check the frequencies), an export replaces the
// file whole or leaves it as it was.
class CsvChannelFile {
public:
    static CsvFileResult importFile(const QString& path, ConfigDocument& doc);
    static CsvFileResult exportFile(const ConfigDocument& doc, const QString& path);
};

} // namespace rq

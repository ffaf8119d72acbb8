#pragma once

#include "document/Result.h"

#include <QByteArray>

namespace rq {

class ConfigDocument;

struct CsvExportResult {
    Result result;   // always a success; notes "channel N: ..." for what the list cannot carry
    QByteArray data; // UTF-8, CR LF
    int channels = 0;
};

// Writes the document's channels as the common radio channel list (one record per channel,
// rows without a receive frequency left out). Values are read the way the radio write reads
// them: power is high and bandwidth wide only on the exact slot words.
class CsvChannelExport {
public:
    static CsvExportResult exportChannels(const ConfigDocument& doc);
};

} // namespace rq

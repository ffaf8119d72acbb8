#pragma once

#include <QByteArray>
#include <QStringList>

namespace rq {

class ConfigDocument;

struct CsvExportResult {
    QByteArray data;   // UTF-8, CR LF
    QStringList notes; // "channel N: ..." for what the list cannot carry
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

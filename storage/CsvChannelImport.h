#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QString>

namespace rq {

class ConfigDocument;

struct CsvImportResult {
    // Fails with textid::kCsvAtLine, leaving the document unchanged; the notes are the report
    // (ImportReport::lines()).
    Result result;
    int channels = 0; // channels entered
    int refused = 0;  // channels left as they were
};

// Reads the common radio channel list into a document. A frequency is taken as it is when the
// receive (transmit) range of band 1 or band 2 holds it, put on the channel raster only when the
// radio cannot hold it (its memory keeps 250 Hz steps), and otherwise the channel is refused and
// its row stays as it was.
// The alias is filtered, upper case and at most the alias cell's GBK bytes, tones come only from
// the tone list; what the list cannot say gets the new-channel defaults. Location N is channel N. A
// record replaces the channel row it names; other rows stay as they are.
class CsvChannelImport {
public:
    static CsvImportResult importChannels(const QByteArray& csv, ConfigDocument& doc);

    // The range a new document uses when no band has been chosen yet: the radio's UHF range.
    static QString defaultBand();
    // For a new document: when the selected band's receive list has nothing selected, selects
    // (or appends) the default band there and in the matching transmit list if that is empty
    // too. Returns a line for the report, a null message when nothing was changed.
    static Message useDefaultBand(ConfigDocument& doc);
};

} // namespace rq

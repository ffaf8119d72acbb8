#pragma once

#include "storage/ImportReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace rq {

class ConfigDocument;

struct CsvImportResult {
    bool ok = true;
    QString error; // "line N: ..." when !ok; the document is then unchanged
    ImportReport report;
    int channels = 0; // channels entered

    QStringList reportLines() const { return report.lines(); }
};

// Reads the common radio channel list into a document. A frequency is taken as it is when the
// receive (transmit) range of band 1 or band 2 holds it, put on the channel raster only when it
// lies between raster points, and otherwise the channel is refused and its row stays as it was.
// The alias is filtered, upper case and at most six GBK bytes, tones come only from the tone
// list; what the list cannot say gets the new-channel defaults. Location N is channel N. A
// record replaces the channel row it names; other rows stay as they are.
class CsvChannelImport {
public:
    static CsvImportResult importChannels(const QByteArray& csv, ConfigDocument& doc);

    // The range a new document uses when no band has been chosen yet: the radio's UHF range.
    static QString defaultBand();
    // For a new document: when the selected band's receive list has nothing selected, selects
    // (or appends) the default band there and in the matching transmit list if that is empty
    // too. Returns a line for the report, empty when nothing was changed.
    static QString useDefaultBand(ConfigDocument& doc);
};

} // namespace rq

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace rq {

class ConfigDocument;

// One value of the list that had to change or could not be taken.
struct CsvImportNote {
    int line = 0;
    int channel = 0;
    QString text;

    QString toString() const;
};

struct CsvImportResult {
    bool ok = true;
    QString error; // "line N: ..." when !ok; the document is then unchanged
    QVector<CsvImportNote> notes;
    int channels = 0;

    QStringList reportLines() const;
};

// Reads the common radio channel list into a document. Every channel passes the same entry
// rules as typing it in: frequencies normalised to the selected band and raster, the alias
// filtered, upper case and at most six GBK bytes, tones only from the tone list; what the list
// cannot say gets the new-channel defaults. A record replaces the channel row it names; other
// rows stay as they are.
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

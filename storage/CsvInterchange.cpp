/*
 * Adapts the channel list export and import to the interchange result shape, and gives a new
 * document a default band.
 */
#include "storage/CsvInterchange.h"

#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"

namespace rq {

InterchangeResult writeChannelListCsv(const ConfigDocument& doc, QByteArray* out) {
    // Only the bytes and the result are carried over.
    CsvExportResult e = CsvChannelExport::exportChannels(doc);
    *out = e.data;
    InterchangeResult r;
    r.result = e.result;
    return r;
}

InterchangeResult readChannelListCsv(ConfigDocument& doc, const QByteArray& in) {
    const CsvImportResult i = CsvChannelImport::importChannels(in, doc);
    InterchangeResult r;
    r.result = i.result;
    // The refused count is passed on; the count of channels entered stays inside the import
    // result.
    r.refused = i.refused;
    return r;
}

void prepareNewChannelListDocument(ConfigDocument& doc, std::vector<Message>* notes) {
    const Message note = CsvChannelImport::useDefaultBand(doc);
    // A null message means nothing was changed, so no note is added.
    if (!note.isNull())
        notes->push_back(note);
}

} // namespace rq

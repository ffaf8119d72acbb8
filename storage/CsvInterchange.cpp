#include "storage/CsvInterchange.h"

#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"

namespace rq {

InterchangeResult writeChannelListCsv(const ConfigDocument& doc, QByteArray* out) {
    CsvExportResult e = CsvChannelExport::exportChannels(doc);
    *out = e.data;
    InterchangeResult r;
    r.notes = e.notes;
    return r;
}

InterchangeResult readChannelListCsv(ConfigDocument& doc, const QByteArray& in) {
    const CsvImportResult i = CsvChannelImport::importChannels(in, doc);
    InterchangeResult r;
    r.ok = i.ok;
    r.message = i.error;
    r.notes = i.reportLines();
    r.refused = i.report.refusedCount();
    return r;
}

void prepareNewChannelListDocument(ConfigDocument& doc, QStringList* notes) {
    const QString note = CsvChannelImport::useDefaultBand(doc);
    if (!note.isEmpty())
        *notes += note;
}

} // namespace rq

#pragma once

#include "storage/InterchangeFormat.h"

#include <vector>

namespace rq {

// The channel list as an interchange form: it carries channels only, so a read replaces the
// rows it names and leaves the settings and every other row alone. The notes carry the import
// or export report.
InterchangeResult writeChannelListCsv(const ConfigDocument& doc, QByteArray* out);
InterchangeResult readChannelListCsv(ConfigDocument& doc, const QByteArray& in);
// A new document has no band to check frequencies against; it gets the radio's own range.
void prepareNewChannelListDocument(ConfigDocument& doc, std::vector<Message>* notes);

} // namespace rq

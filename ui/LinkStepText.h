#pragma once

#include <QString>

namespace rq {

class ConfigDocument;

// What the link is doing, in the document's language, from the progress it reported: the
// channel loop counts one step per channel, the settings follow it.
enum class LinkActivity { Reading, Writing, Verifying };
QString linkStepText(const ConfigDocument& doc, LinkActivity activity, int progress);

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QString>
#include <vector>

namespace rq {
class ConfigDocument;
}

namespace rq::cli {

// Prints a conversion's report to stderr, one "source: note" line each, the way compilers
// point at a place in a file; worded in the document's language.
void printNotes(const QString& source, const std::vector<Message>& notes,
                const ConfigDocument& doc);

} // namespace rq::cli

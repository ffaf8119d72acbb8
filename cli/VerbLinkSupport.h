#pragma once

#include "radio/RadioProcedure.h"

namespace rq {
class ConfigDocument;
}

namespace rq::cli {

class VerbParser;

// The options of the verbs that talk to a radio: --port, --single-wire, --fast.
void addLinkOptions(VerbParser& parser);

// Probes and opens the port, runs the procedure with a progress bar on stderr and reports a
// failure there in the document's words. SIGINT and SIGTERM cancel the procedure, which still
// ends programming mode. Returns the exit status.
int runLinkProcedure(RadioProcedure::Mode mode, ConfigDocument& doc, const VerbParser& parser);

} // namespace rq::cli

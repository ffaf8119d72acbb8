#include "cli/CliSupport.h"

namespace rq::cli {

int runShow(const VerbCall& call) {
    return fail(call.name + QStringLiteral(": not available yet"));
}

} // namespace rq::cli

/*
 * The diff verb loads two .q42 files in the chosen language and prints their differences, with
 * exit statuses modelled on diff(1).
 */
#include "cli/CliSupport.h"
#include "document/ConfigDocument.h"
#include "document/DocumentDiff.h"

namespace rq::cli {

namespace {

// As diff(1): 0 the same, 1 different, 2 could not compare.
constexpr int kExitDifferent = 1;
// Equal to kExitUsage, so a usage error and a failed comparison end with the same status.
constexpr int kExitTrouble = 2;

} // namespace

int runDiff(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Lists the differences between two .q42 files by "
                                           "channel and setting; exits 0 when they hold the "
                                           "same values, 1 when they differ, 2 on an error."));
    parser.addPositional(QStringLiteral("a"), QStringLiteral("The first .q42 file."));
    parser.addPositional(QStringLiteral("b"), QStringLiteral("The second .q42 file."));
    if (!parser.parse(2))
        return parser.exitCode();

    ConfigDocument a;
    ConfigDocument b;
    // Each file gets its own document and language; the first one that fails to load ends the verb
    // with status 2, worded in that document's language.
    for (int i = 0; i < 2; ++i) {
        ConfigDocument& doc = i == 0 ? a : b;
        Result r = applyLanguage(doc, parser.language());
        if (r.ok())
            r = loadDocument(doc, parser.positional().at(i));
        if (!r.ok())
            return fail(doc, r, kExitTrouble);
    }
    const QStringList lines = DocumentDiff::compare(a, b);
    // Identical values print nothing, not even an empty line.
    if (lines.isEmpty())
        return 0;
    // A list that did not reach stdout is trouble, not an answer.
    if (print(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')) != 0)
        return kExitTrouble;
    return kExitDifferent;
}

} // namespace rq::cli

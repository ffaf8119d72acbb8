/*
 * The show verb loads one .q42 file and prints its listing to stdout, worded in the chosen
 * language.
 */
#include "cli/CliSupport.h"

#include "document/ConfigDocument.h"
#include "storage/DocumentListing.h"

namespace rq::cli {

int runShow(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Shows the settings and the channels of a .q42 file."));
    parser.addPositional(QStringLiteral("file"), QStringLiteral("The .q42 file."));
    if (!parser.parse(1))
        return parser.exitCode();

    ConfigDocument doc;
    Result r = applyLanguage(doc, parser.language());
    if (r.ok())
        r = loadDocument(doc, parser.positional().at(0));
    if (!r.ok())
        return fail(doc, r);
    // The status is print's: 0, or 1 when stdout did not take the whole listing.
    return print(documentListing(doc, [&](const Message& m) { return doc.word(m); }));
}

} // namespace rq::cli

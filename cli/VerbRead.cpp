#include "cli/CliSupport.h"
#include "cli/VerbLinkSupport.h"
#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/WholeFile.h"

namespace rq::cli {

int runRead(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Reads the radio into a new .q42 file."));
    addLinkOptions(parser);
    parser.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("The .q42 file to write."),
                                        QStringLiteral("file")));
    if (!parser.parse(0))
        return parser.exitCode();
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return fail(QStringLiteral("-o FILE is required"), kExitUsage);

    // A new document as the program has it after start.
    ConfigDocument doc;
    const Result language = applyLanguage(doc, parser.language());
    if (!language.ok())
        return fail(doc, language);
    if (const int status = runLinkProcedure(RadioProcedure::Mode::Read, doc, parser))
        return status;
    // A text the file cannot hold is named with the file; a write failure names it itself.
    QByteArray bytes;
    Result saved = configurationToBytes(doc, &bytes);
    if (!saved.ok())
        return fail(doc, Result::failure(Message(textid::kFileProblem, {output}, {saved.error()})));
    saved = writeWholeFile(output, bytes);
    if (!saved.ok())
        return fail(doc, saved);
    return 0;
}

} // namespace rq::cli

/*
 * The export verb loads one .q42 file and writes it in an interchange form chosen by --format, to
 * a file or to stdout.
 */
#include "cli/CliSupport.h"
#include "cli/ReportNotes.h"

#include "document/ConfigDocument.h"
#include "storage/InterchangeFormat.h"

namespace rq::cli {

int runExport(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Writes a .q42 file in another form."));
    parser.addPositional(QStringLiteral("file"), QStringLiteral("The .q42 file."));
    // The first registered format is both the listed default and the option's default value, so
    // value() never comes back empty.
    parser.addOption({QStringLiteral("format"),
                      QStringLiteral("Form to write: %1 (default %2).")
                          .arg(formatNames(), interchangeFormats().first().name),
                      QStringLiteral("name"), interchangeFormats().first().name});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write (default: standard output)."),
                      QStringLiteral("file")});
    if (!parser.parse(1))
        return parser.exitCode();
    const InterchangeFormat* format = interchangeFormat(parser.value(QStringLiteral("format")));
    // A name not among the registered formats yields null and a usage error before any file is
    // read.
    if (!format)
        return fail(QStringLiteral("unknown format '%1' (choose %2)")
                        .arg(parser.value(QStringLiteral("format")), formatNames()),
                    kExitUsage);

    // Every cell as the file holds it, so that an import gives back the very same file.
    ConfigDocument doc;
    Result r = applyLanguage(doc, parser.language());
    if (r.ok())
        r = loadDocument(doc, parser.positional().at(0), EmptyChannelLines::TakeCells);
    if (!r.ok())
        return fail(doc, r);
    QByteArray out;
    const InterchangeResult written = format->write(doc, &out);
    if (!written.result.ok())
        return fail(doc, written.result);
    // The writer's notes go to stderr under the input's name before the output is written, so they
    // appear even when writing then fails.
    printNotes(parser.positional().at(0), written.result.notes(), doc);
    // Without -o the value is empty, which writeOutput takes as stdout.
    r = writeOutput(parser.value(QStringLiteral("output")), out);
    if (!r.ok())
        return fail(doc, r);
    return 0;
}

} // namespace rq::cli

/*
 * The import verb reads a file or stdin in an interchange form into a fresh document, or into one
 * loaded with --into, and saves the result as a .q42 file. Refused channels still let the file be
 * written, but they turn the exit status to 1.
 */
#include "cli/CliSupport.h"
#include "cli/ReportNotes.h"

#include "document/ConfigDocument.h"
#include "storage/InterchangeFormat.h"

namespace rq::cli {

int runImport(const VerbCall& call) {
    VerbParser parser(
        call, QStringLiteral("Makes a .q42 file from another form. Whatever the input leaves out "
                             "keeps its start value. A channel whose frequency lies inside "
                             "neither band's range is refused and its row kept as it was.\n"
                             "Exit status: 0 when every channel was taken; 1 on an error (nothing "
                             "written) or when some channels were refused (the rest written, the "
                             "refusals listed first on stderr); 2 on a usage error."));
    parser.addPositional(QStringLiteral("input"),
                         QStringLiteral("The file to read, or - for standard input."));
    parser.addOption({QStringLiteral("format"),
                      QStringLiteral("Form of the input: %1 (default: by the file's extension, "
                                     "else %2).")
                          .arg(formatNames(), interchangeFormats().first().name),
                      QStringLiteral("name")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("The .q42 file to write (required)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("into"),
                      QStringLiteral("Start from this .q42 file rather than a new document."),
                      QStringLiteral("file")});
    if (!parser.parse(1))
        return parser.exitCode();
    const QString input = parser.positional().at(0);
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return fail(QStringLiteral("import: -o <file> is required"), kExitUsage);
    // An explicit --format is looked up and may be unknown; otherwise the choice by extension
    // returns a reference, so format is null only for a bad --format name.
    const InterchangeFormat* format =
        parser.isSet(QStringLiteral("format"))
            ? interchangeFormat(parser.value(QStringLiteral("format")))
            : &interchangeFormatForFile(input);
    if (!format)
        return fail(QStringLiteral("unknown format '%1' (choose %2)")
                        .arg(parser.value(QStringLiteral("format")), formatNames()),
                    kExitUsage);

    ConfigDocument doc;
    QByteArray in;
    // The language comes first so that every later failure, including one reading the input, is
    // worded in it.
    Result r = applyLanguage(doc, parser.language());
    if (r.ok())
        r = readInput(input, &in);
    const QString base = parser.value(QStringLiteral("into"));
    if (r.ok() && !base.isEmpty())
        r = loadDocument(doc, base);
    if (!r.ok())
        return fail(doc, r);
    std::vector<Message> notes;
    // prepareNew is optional and runs only on a fresh document; a base loaded with --into is kept
    // as it was.
    if (base.isEmpty() && format->prepareNew)
        format->prepareNew(doc, &notes);
    const InterchangeResult read = format->read(doc, in);
    if (!read.result.ok())
        return fail(QStringLiteral("%1: %2").arg(input, doc.word(read.result.error())));
    std::vector<Message> report = read.result.notes();
    // The reader's notes come before those of prepareNew in the printed report.
    report.insert(report.end(), notes.begin(), notes.end());
    printNotes(input, report, doc);
    r = saveDocument(doc, output);
    if (!r.ok())
        return fail(doc, r);
    // Refusals turn the status to 1 only after the save succeeded, so the output file exists even
    // then.
    return read.refused > 0 ? kExitFailure : 0;
}

} // namespace rq::cli

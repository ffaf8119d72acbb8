/*
 * Entry point of the command-line tool: a top-level parser handles only --help, --version and
 * --language, then the first positional argument names a verb, which is looked up in kVerbs and
 * run with the remaining arguments and the language value. The verb list header is included twice
 * under different RQ_VERB definitions, once to declare each verb function and once to fill the
 * table, so a line in that list both declares a verb and makes it reachable.
 */
#include "cli/CliSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace rq::cli {
// This expansion declares each verb function; the one below builds the table rows from the same
// list, so the two cannot drift apart.
#define RQ_VERB(name, help, function) int function(const VerbCall& call);
#include "cli/VerbTable.h"
#undef RQ_VERB

namespace {

struct Verb {
    const char* name;
    const char* help;
    int (*run)(const VerbCall&);
};

// One entry per list line, in list order, which is both the order shown in the help and the order
// of lookup.
const Verb kVerbs[] = {
#define RQ_VERB(name, help, function) {name, help, function},
#include "cli/VerbTable.h"
#undef RQ_VERB
};

QString verbList() {
    QString text = QStringLiteral("\nVerbs (rq7200s-cli <verb> --help for each):\n");
    for (const Verb& v : kVerbs)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QString::fromLatin1(v.name), -10)
                    .arg(QString::fromUtf8(v.help));
    return text;
}

} // namespace
} // namespace rq::cli

int main(int argc, char* argv[]) {
    using namespace rq::cli;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rq7200s-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RQ_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Command-line tool of the RQ-7200S programming software."));
    // Everything after the verb belongs to the verb's own parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Language of the words written: %1 (default english).")
            .arg(languageNames().join(QStringLiteral(", "))),
        QStringLiteral("name"));
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("verb"), QStringLiteral("What to do."),
                                 QStringLiteral("<verb> [arguments]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText(), kExitUsage);
    // Version is checked before help, so a call with both options prints only the version.
    if (parser.isSet(version)) {
        return print(
            QStringLiteral("rq7200s-cli %1\n").arg(QCoreApplication::applicationVersion()));
    }
    if (parser.isSet(help)) {
        return print(parser.helpText() + verbList());
    }
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        return fail(QStringLiteral("no verb given; see 'rq7200s-cli --help'"), kExitUsage);

    // The language value is empty when --language is not given.
    const VerbCall call{rest.first(), rest.mid(1), parser.value(language)};
    for (const Verb& v : kVerbs) {
        // The match is exact and case-sensitive, and the first matching entry is the one run.
        if (call.name == QLatin1String(v.name))
            return v.run(call);
    }
    return fail(QStringLiteral("unknown verb '%1'; see 'rq7200s-cli --help'").arg(call.name),
                kExitUsage);
}

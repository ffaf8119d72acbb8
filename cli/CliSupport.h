#pragma once

#include "document/Result.h"
#include "storage/ConfigurationFile.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace rq {
class ConfigDocument;
}

namespace rq::cli {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// One call of a verb: what followed the verb on the command line, and the language given
// before it (empty when none was).
struct VerbCall {
    QString name;
    QStringList arguments;
    QString language;
};

// A verb's own options with --help and --language already in place.
class VerbParser {
public:
    VerbParser(const VerbCall& call, const QString& description);

    void addPositional(const QString& name, const QString& description,
                       const QString& syntax = QString());
    void addOption(const QCommandLineOption& option);

    // False when the verb must end at once with exitCode(): after --help, or on a usage error
    // (already reported). `positionalCount` is the number of positional arguments required.
    bool parse(int positionalCount);
    int exitCode() const { return m_exitCode; }

    QStringList positional() const { return m_parser.positionalArguments(); }
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    // --language after the verb, else the one before it, else "english".
    QString language() const;

private:
    const VerbCall& m_call;
    QCommandLineParser m_parser;
    int m_exitCode = 0;
};

// Prints "rq7200s-cli: message" to stderr and returns the status to exit with.
int fail(const QString& message, int status = kExitFailure);
// The same for a failed result, its notes first, all worded in the document's language.
int fail(const ConfigDocument& doc, const Result& result, int status = kExitFailure);

// Prints text to stdout as UTF-8; returns the status to exit with: 0, or 1 after saying why
// stdout did not take it all (a full disk, a closed pipe).
[[nodiscard]] int print(const QString& text);

// The languages --language accepts.
QStringList languageNames();
// Loads the language's table from beside the executable and applies it to the document, whose
// words every later message of the verb takes.
Result applyLanguage(ConfigDocument& doc, const QString& language);

// A .q42 file into the document; a wrong header is an error here, unlike in the window.
Result loadDocument(ConfigDocument& doc, const QString& path,
                    EmptyChannelLines emptyLines = EmptyChannelLines::LeaveRowEmpty);
// The document as a .q42 file, written whole or not at all.
Result saveDocument(const ConfigDocument& doc, const QString& path);

// The names of the interchange forms, for help and messages.
QString formatNames();

// Reads a file, or stdin for "-".
Result readInput(const QString& path, QByteArray* data);
// Writes to stdout for "" or "-"; a device or pipe is written directly; a file is replaced
// whole or not at all, so a failure never leaves a partial file behind. Every write is checked.
Result writeOutput(const QString& path, const QByteArray& data);

} // namespace rq::cli

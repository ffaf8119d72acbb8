/*
 * Shared plumbing for the verbs of the command-line tool. VerbParser wraps a QCommandLineParser
 * with --help and --language in place; a verb adds its own arguments, calls parse() and returns
 * exitCode() when that yields false. The language then goes to applyLanguage(), before any
 * loading, so that later messages are worded in it. fail() and print() turn text into exit
 * statuses, while the load, save, read and write helpers hand each failure back as a Result.
 */
#include "cli/CliSupport.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/InterchangeFormat.h"
#include "storage/WholeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rq::cli {

namespace {
const QString kLanguageOption = QStringLiteral("language");

// False when the stream did not take every byte (a closed pipe, a full disk, /dev/full).
bool writeStream(FILE* stream, const QByteArray& bytes) {
    const size_t size = static_cast<size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    // fflush is evaluated first and regardless of what fwrite did, so buffered bytes are pushed
    // out before the error flag is read; a short fwrite still fails the whole call.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}
} // namespace

// The --language help is built from the table names found now, so it lists exactly the names that
// parse() will accept.
VerbParser::VerbParser(const VerbCall& call, const QString& description) : m_call(call) {
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
    m_parser.addOption(QCommandLineOption(
        kLanguageOption,
        QStringLiteral("Language of the words written: %1 (default %2).")
            .arg(languageNames().join(QStringLiteral(", ")), LanguageTable::defaultBaseName()),
        QStringLiteral("name")));
}

void VerbParser::addPositional(const QString& name, const QString& description,
                               const QString& syntax) {
    m_parser.addPositionalArgument(name, description, syntax);
}

void VerbParser::addOption(const QCommandLineOption& option) {
    m_parser.addOption(option);
}

bool VerbParser::parse(int positionalCount) {
    const QString program = QStringLiteral("rq7200s-cli ") + m_call.name;
    // QCommandLineParser takes the first element as the program name, so the verb's own arguments
    // follow a made-up one.
    if (!m_parser.parse(QStringList{program} + m_call.arguments)) {
        m_exitCode = fail(m_call.name + QStringLiteral(": ") + m_parser.errorText(), kExitUsage);
        return false;
    }
    // Help is checked before the positional count, so '--help' alone works for a verb that needs
    // arguments.
    if (m_parser.isSet(QStringLiteral("help"))) {
        // The usage line names the executable; show the verb in its place.
        QString help = m_parser.helpText();
        const QString exe = QCoreApplication::arguments().value(0);
        help.replace(QStringLiteral("Usage: ") + exe, QStringLiteral("Usage: ") + program);
        m_exitCode = print(help);
        return false;
    }
    // Example: 'diff a.q42' with positionalCount 2 prints "diff: expected 2 argument(s), got 1;
    // see 'rq7200s-cli diff --help'" and gives exit status 2.
    if (m_parser.positionalArguments().size() != positionalCount) {
        m_exitCode = fail(m_call.name + QStringLiteral(": expected %1 argument(s), got %2; see "
                                                       "'rq7200s-cli %3 --help'")
                                            .arg(positionalCount)
                                            .arg(m_parser.positionalArguments().size())
                                            .arg(m_call.name),
                          kExitUsage);
        return false;
    }
    // Checked through language(), so a name given before the verb is rejected here too, not only
    // one given after it.
    if (!languageNames().contains(language())) {
        m_exitCode = fail(QStringLiteral("unknown language '%1' (choose %2)")
                              .arg(language(), languageNames().join(QStringLiteral(", "))),
                          kExitUsage);
        return false;
    }
    return true;
}

QString VerbParser::language() const {
    if (m_parser.isSet(kLanguageOption))
        return m_parser.value(kLanguageOption);
    return m_call.language.isEmpty() ? LanguageTable::defaultBaseName() : m_call.language;
}

int fail(const QString& message, int status) {
    writeStream(stderr, (QStringLiteral("rq7200s-cli: ") + message + QLatin1Char('\n')).toUtf8());
    return status;
}

int fail(const ConfigDocument& doc, const Result& result, int status) {
    // Every note gets its own prefixed stderr line ahead of the error; the status only passes
    // through.
    for (const Message& note : result.notes())
        fail(doc.word(note), status);
    return fail(doc.word(result.error()), status);
}

int print(const QString& text) {
    if (writeStream(stdout, text.toUtf8()))
        return 0;
    // errno still holds the reason left by the failed stdio call; the status is kExitFailure by
    // default.
    return fail(QStringLiteral("stdout: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
}

QStringList languageNames() {
    return LanguageTable::baseNames();
}

Result applyLanguage(ConfigDocument& doc, const QString& language) {
    const QString directory = QCoreApplication::applicationDirPath();
    const std::optional<LanguageTable> table = LanguageTable::load(directory, language);
    if (!table)
        return Result::failure(Message(textid::kLanguageTableMissing, {language, directory}));
    doc.applyLanguage(*table);
    return Result();
}

Result loadDocument(ConfigDocument& doc, const QString& path, EmptyChannelLines emptyLines) {
    QByteArray bytes;
    const Result read = readWholeFile(path, &bytes);
    if (!read.ok())
        return read; // names the file already
    const ConfigurationLoad load = configurationFromBytes(doc, bytes, emptyLines);
    if (load.ok())
        return load.result;
    // A parse failure is wrapped with the path, keeping the parser's own message as the detail.
    return Result::failure(Message(textid::kFileProblem, {path}, {load.result.error()}));
}

Result saveDocument(const ConfigDocument& doc, const QString& path) {
    QByteArray bytes;
    // Encoded in full before anything is written, so a document that cannot be encoded leaves the
    // target untouched; the path goes through writeOutput, so '-' means stdout.
    const Result r = configurationToBytes(doc, &bytes);
    if (!r.ok())
        return r;
    return writeOutput(path, bytes);
}

QString formatNames() {
    QStringList names;
    for (const InterchangeFormat& f : interchangeFormats())
        names += f.name;
    return names.join(QStringLiteral(", "));
}

Result readInput(const QString& path, QByteArray* data) {
    if (path != QLatin1String("-"))
        return readWholeFile(path, data);
    const QString name = QStringLiteral("stdin");
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        return Result::failure(Message(textid::kCannotOpenFile, {name, file.errorString()}));
    // Read to the end first; *data is replaced only when no error occurred, so a failed read
    // leaves the caller's buffer as it was.
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result::failure(Message(textid::kCannotReadFile, {name, file.errorString()}));
    *data = std::move(all);
    return Result();
}

Result writeOutput(const QString& path, const QByteArray& data) {
    // Both the empty string and '-' mean stdout, so an omitted -o option writes there.
    if (path.isEmpty() || path == QLatin1String("-")) {
        if (writeStream(stdout, data))
            return Result();
        return Result::failure(
            Message(textid::kFileProblem,
                    {QStringLiteral("stdout"), QString::fromLocal8Bit(std::strerror(errno))}));
    }
    return writeWholeFile(path, data);
}

} // namespace rq::cli

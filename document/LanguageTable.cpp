/*
 * Loads one language's texts into an id-to-text hash. A fixed table of shipped languages supplies
 * the base names and their locales. load reads "<directory>/<base name>.lang", and builtinEnglish
 * reads the compiled-in resource; both pass the file's UTF-8 text to fromText, which parses it
 * line by line.
 */
#include "document/LanguageTable.h"

#include <QDir>
#include <QFile>

namespace rq {

namespace {

struct ShippedLanguage {
    const char* baseName;
    const char* locale;
};
// This order is the order of baseNames(), and defaultBaseName() takes its first entry, so English
// must stay first.
const ShippedLanguage kShipped[] = {{"english", "en"}, {"chinese", "zh_CN"}, {"taiwan", "zh_TW"}};

} // namespace

QStringList LanguageTable::baseNames() {
    QStringList names;
    for (const ShippedLanguage& language : kShipped)
        names << QString::fromLatin1(language.baseName);
    return names;
}

QString LanguageTable::locale(const QString& baseName) {
    for (const ShippedLanguage& language : kShipped) {
        // The comparison is exact and case-sensitive, so "English" gives an empty locale.
        if (baseName == QLatin1String(language.baseName))
            return QString::fromLatin1(language.locale);
    }
    return QString();
}

std::optional<LanguageTable> LanguageTable::load(const QString& directory,
                                                 const QString& baseName) {
    QFile file(QDir(directory).filePath(baseName + QStringLiteral(".lang")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromText(QString::fromUtf8(file.readAll()));
}

const LanguageTable& LanguageTable::builtinEnglish() {
    // The table is built once, on the first call, as a function-local static. If the resource
    // cannot be opened, the returned table is empty and stays empty for the rest of the run.
    static const LanguageTable table = [] {
        QFile file(QStringLiteral(":/builtin/english.lang"));
        if (!file.open(QIODevice::ReadOnly))
            return LanguageTable();
        return fromText(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

LanguageTable LanguageTable::fromText(const QString& content) {
    LanguageTable table;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // A trailing '\r' is chopped so that files with CRLF line ends parse like LF files.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The byte-order mark is removed from any line that starts with one, which in practice is
        // the first line.
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at position 0 (no id) or no tab at all (-1) skips the line. "12\tOpen" maps 12 to
        // "Open". Everything after the first tab is kept verbatim, further tabs included.
        if (tab <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        bool ok = false;
        const int id = line.left(tab).trimmed().toInt(&ok);
        // A repeated id replaces the earlier line's text, so the last line wins.
        if (ok)
            table.m_texts.insert(id, line.mid(tab + 1));
    }
    return table;
}

} // namespace rq

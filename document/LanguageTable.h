#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace rq {

// One language's texts by id, read from "<directory>/<base name>.lang": UTF-8, one
// "id<TAB>text" per line. Lines that are blank, start with '#' or do not parse are ignored.
class LanguageTable {
public:
    // Nothing when the file does not exist or cannot be read.
    static std::optional<LanguageTable> load(const QString& directory, const QString& baseName);
    static LanguageTable fromText(const QString& content);
    // The English table compiled into the program: the words of last resort when a table
    // beside the executable is missing or lacks an id.
    static const LanguageTable& builtinEnglish();

    // The base names of the tables shipped with the program, the default (English) first.
    static QStringList baseNames();
    static QString defaultBaseName() { return baseNames().constFirst(); }
    // The locale whose Qt translations go with a shipped table ("zh_CN"); empty when unknown.
    static QString locale(const QString& baseName);

    bool contains(int id) const { return m_texts.contains(id); }
    // The text of an id, or the fallback when the table lacks it.
    QString text(int id, const QString& fallback = QString()) const {
        return m_texts.value(id, fallback);
    }
    int size() const { return static_cast<int>(m_texts.size()); }

private:
    QHash<int, QString> m_texts;
};

} // namespace rq

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace rq {

// One thing an import refused or changed, tied to the line and channel it came from (0 when it
// belongs to neither).
struct ImportNote {
    enum class Kind { Refused, Changed };
    Kind kind = Kind::Changed;
    int line = 0;
    int channel = 0;
    QString text;
    // Notes with the same non-empty `fold` that occur more than once become one line: this text
    // with the number of lines in place of %1.
    QString fold;
};

// What an import did that the user should read, in the order a person reads it: the channels
// refused, by channel; then the values changed, by channel; then one line for each kind of note
// that repeats, so a list of thirty repeaters does not bury the line that matters.
class ImportReport {
public:
    void refuse(int line, int channel, const QString& text);
    void change(int line, int channel, const QString& text, const QString& fold = QString());
    void append(const ImportReport& other);
    void clear() { m_notes.clear(); }

    bool isEmpty() const { return m_notes.isEmpty(); }
    int refusedCount() const;
    const QVector<ImportNote>& notes() const { return m_notes; }
    QStringList lines() const;

private:
    QVector<ImportNote> m_notes;
};

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QVector>
#include <vector>

namespace rq {

// One thing an import refused or changed, tied to the line and channel it came from (0 when it
// belongs to neither).
struct ImportNote {
    enum class Kind { Refused, Changed };
    Kind kind = Kind::Changed;
    int line = 0;
    int channel = 0;
    Message text;
    // Notes with the same non-null `fold` that occur more than once become one line: this
    // message with the number of lines as its first argument (%1), before its own.
    Message fold;
};

// What an import did that the user should read, in the order a person reads it: the channels
// refused, by channel; then the values changed, by channel; then one line for each kind of note
// that repeats, so a list of thirty repeaters does not bury the line that matters.
class ImportReport {
public:
    void refuse(int line, int channel, const Message& text);
    void change(int line, int channel, const Message& text, const Message& fold = Message());
    void append(const ImportReport& other);
    void clear() { m_notes.clear(); }

    bool isEmpty() const { return m_notes.isEmpty(); }
    int refusedCount() const;
    const QVector<ImportNote>& notes() const { return m_notes; }
    // A refused line is a textid::kReportRefused message around its place and text.
    std::vector<Message> lines() const;

private:
    QVector<ImportNote> m_notes;
};

} // namespace rq

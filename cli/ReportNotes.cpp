/*
 * Writes each note of a conversion to stderr as 'source: text', worded in the document's language.
 */
#include "cli/ReportNotes.h"

#include "document/ConfigDocument.h"

#include <cstdio>

namespace rq::cli {

void printNotes(const QString& source, const std::vector<Message>& notes,
                const ConfigDocument& doc) {
    for (const Message& note : notes) {
        const QByteArray line =
            (source + QStringLiteral(": ") + doc.word(note) + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    }
    // Flushed once after the loop, not per line.
    std::fflush(stderr);
}

} // namespace rq::cli

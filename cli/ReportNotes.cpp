#include "cli/ReportNotes.h"

#include <cstdio>

namespace rq::cli {

void printNotes(const QString& source, const QStringList& notes) {
    for (const QString& note : notes) {
        const QByteArray line = (source + QStringLiteral(": ") + note + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    }
    std::fflush(stderr);
}

} // namespace rq::cli

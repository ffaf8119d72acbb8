/*
 * Writes CSV fields and records, quoting a field only when it needs it.
 */
#include "storage/CsvWriter.h"

namespace rq {

QString CsvWriter::field(const QString& text) {
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted)
        return text;
    QString out = text;
    // Quotes are doubled inside a quoted field: a"b is written as "a""b".
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString CsvWriter::record(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out += field(f);
    // Each record, the last one included, ends in CR LF; an empty field list gives just the line
    // end.
    return out.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

} // namespace rq

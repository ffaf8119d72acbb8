#pragma once

#include <QString>
#include <QStringList>

namespace rq {

// RFC 4180 writing: a field is quoted only when it holds a separator, a quote or a line break;
// records end with CR LF.
class CsvWriter {
public:
    static QString field(const QString& text);
    static QString record(const QStringList& fields);
};

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace rq {

// One record of a CSV text and the line it starts on (1-based), so that messages can point at
// the place in the file even when a quoted field spans lines.
struct CsvRecord {
    int line = 0;
    QStringList fields;
};

struct CsvReadResult {
    Result result; // textid::kCsvAtLine when the text is no CSV; there are no records then
    QVector<CsvRecord> records;
};

// RFC 4180 reading: UTF-8 with or without a byte-order mark, CR LF, LF or a lone CR between
// records, fields quoted with '"' and doubled quotes inside. Lines without any text are skipped.
// Quoting that does not follow the rules is an error rather than a guess.
class CsvReader {
public:
    static CsvReadResult read(const QByteArray& bytes);
};

} // namespace rq

#pragma once

#include "storage/CsvReader.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace rq {

// The columns of the common radio channel list, in the order a list is written.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    Count
};

constexpr int kCsvColumnCount = static_cast<int>(CsvColumn::Count);

class CsvColumns {
public:
    static QString name(CsvColumn column);
    // The header record a list starts with.
    static QStringList header();

    // Readers go by the header names, in any order; unknown names are ignored and the first of
    // two equal names counts. Names compare without case and surrounding blanks.
    explicit CsvColumns(const QStringList& headerFields);

    bool has(CsvColumn column) const { return m_index[static_cast<int>(column)] >= 0; }
    // The field of a record under a column, trimmed; empty when the column or field is missing.
    QString value(const CsvRecord& record, CsvColumn column) const;

private:
    int m_index[kCsvColumnCount];
};

} // namespace rq

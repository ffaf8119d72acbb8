/*
 * Maps the channel list's fixed column names to positions in a header record, so readers can fetch
 * fields by column whatever order a file uses; the static functions give the names in writing
 * order.
 */
#include "storage/CsvColumns.h"

namespace rq {

namespace {

// Indexed by CsvColumn, so the order here must match the enum's; the array size ties the entry
// count to kCsvColumnCount.
const char* const kNames[kCsvColumnCount] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

} // namespace

QString CsvColumns::name(CsvColumn column) {
    return QString::fromLatin1(kNames[static_cast<int>(column)]);
}

QStringList CsvColumns::header() {
    QStringList names;
    for (const char* n : kNames)
        names += QString::fromLatin1(n);
    return names;
}

// For each known column, scans the header left to right and keeps the first trimmed,
// case-insensitive match, with -1 for a column the header lacks. Example: header " name ,LOCATION"
// gives Location 1 and Name 0.
CsvColumns::CsvColumns(const QStringList& headerFields) {
    for (int c = 0; c < kCsvColumnCount; ++c) {
        m_index[c] = -1;
        const QString wanted = QString::fromLatin1(kNames[c]);
        for (int i = 0; i < headerFields.size(); ++i) {
            if (headerFields.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
                m_index[c] = i;
                break;
            }
        }
    }
}

QString CsvColumns::value(const CsvRecord& record, CsvColumn column) const {
    const int at = m_index[static_cast<int>(column)];
    // A record shorter than the header yields an empty string through QStringList::value.
    return at < 0 ? QString() : record.fields.value(at).trimmed();
}

} // namespace rq

#pragma once

#include <QString>

namespace rq::CsvFrequency {

// Frequencies travel as whole hertz so that sums and differences of offsets stay exact.
// A text in MHz to hertz; false when it is not a number or absurdly large.
bool parseMHz(const QString& text, qint64* hz);
// Hertz as MHz with six decimals ("438.125000").
QString formatMHz(qint64 hz);

} // namespace rq::CsvFrequency

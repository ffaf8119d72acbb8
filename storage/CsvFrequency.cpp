/*
 * Converts between MHz text and whole hertz for the channel list.
 */
#include "storage/CsvFrequency.h"

#include "document/FrequencyNormaliser.h"

#include <cmath>

namespace rq::CsvFrequency {

bool parseMHz(const QString& text, qint64* hz) {
    double mhz = 0;
    // Magnitudes of 1e6 MHz or more are refused before rounding; 438.125 becomes 438125000 Hz.
    if (!parseDecimal(text, &mhz) || std::fabs(mhz) >= 1e6)
        return false;
    *hz = std::llround(mhz * 1e6);
    return true;
}

QString formatMHz(qint64 hz) {
    // The sign is printed once and the fraction padded to six digits: -1500 Hz gives "-0.001500".
    const qint64 magnitude = hz < 0 ? -hz : hz;
    return QStringLiteral("%1%2.%3")
        .arg(hz < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 1000000)
        .arg(magnitude % 1000000, 6, 10, QLatin1Char('0'));
}

} // namespace rq::CsvFrequency

/*
 * Checks typed channel frequencies against the selected band and rounds them to the radio's
 * raster. sendcell reads a cell, picks the band text from the settings, runs normaliseFrequency
 * with the step size and writes the rounded text back only on success; correctionNote compares the
 * typed value with the stored one to word why it changed. Band texts are read by position, with
 * characters 0-2 as the lower and 4-6 as the upper limit in MHz.
 */
#include "document/FrequencyNormaliser.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"

#include <cmath>

namespace rq {

Message notValidFloat(const QString& text) {
    return Message(textid::kNotValidFloat, {text});
}

Message notValidInteger(const QString& text) {
    return Message(textid::kNotValidInteger, {text});
}

bool parseDecimal(const QString& text, double* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u'+' || u == u'-' || u == u'e' ||
              u == u'E'))
            return false;
    }
    bool ok = false;
    const double v = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

double StepSize(int stepIndex) {
    // Steps in MHz: index 3 gives 0.0125 (12.5 kHz); an index outside 0..4 gives 0.
    static const double steps[] = {0.005, 0.00625, 0.01, 0.0125, 0.025};
    if (stepIndex < 0 || stepIndex >= 5)
        return 0;
    return steps[stepIndex];
}

QString selectedBandText(const RadioSettings& settings) {
    // Band index 1 reads BandRx; any other index reads BandRx1.
    return settings.index(Setting::Band) == 1 ? settings.currentText(Setting::BandRx)
                                              : settings.currentText(Setting::BandRx1);
}

bool bandLimits(const QString& bandText, double* lower, double* upper) {
    // A band text of "400-480" gives lower 400 and upper 480; character 3 is skipped.
    return parseDecimal(bandText.mid(0, 3), lower) && parseDecimal(bandText.mid(4, 3), upper);
}

QString bandRangeText(const QString& bandText) {
    return bandText.mid(0, 3) + QLatin1Char('-') + bandText.mid(4, 3);
}

bool frequencyOutsideBand(const QString& frequencyText, const QString& bandText) {
    double f = 0;
    double lower = 0;
    double upper = 0;
    if (!parseDecimal(frequencyText, &f) || !bandLimits(bandText, &lower, &upper))
        return false;
    return f < lower || f > upper;
}

NormalisedFrequency normaliseFrequency(const QString& text, double stepSize,
                                       const QString& bandText) {
    NormalisedFrequency result;
    result.text = text;
    // Empty text succeeds unchanged, so clearing a cell is not an error.
    if (text.isEmpty())
        return result;

    // The returned result keeps the original typed text and names the piece that failed to parse.
    const auto fail = [&](const QString& offending) {
        result.result.fail(notValidFloat(offending));
        return result;
    };
    double f = 0;
    if (!parseDecimal(text, &f))
        return fail(text);
    double lower = 0;
    double upper = 0;
    const QString lowerText = bandText.mid(0, 3);
    const QString upperText = bandText.mid(4, 3);
    if (!parseDecimal(lowerText, &lower))
        return fail(lowerText);
    if (!parseDecimal(upperText, &upper))
        return fail(upperText);

    if (f < lower)
        f = lower;
    if (f > upper)
        f = upper - stepSize;

    // 10 Hz units; everything below 100 Hz is dropped, then up to the next raster point.
    long long v = static_cast<long long>(std::trunc(static_cast<long double>(f) * 10000.0L)) * 10;
    // In 10 Hz units, 500 is 5 kHz and 625 is 6.25 kHz: 438.12345 gives 43812340, which climbs by
    // 5 to 43812500, a multiple of both; at 55000000 (550 MHz) and above no rounding is done.
    while (v < 55000000 && v % 500 != 0 && v % 625 != 0)
        v += 5;
    const double mhz = static_cast<double>(v) / 100000.0;

    QString out = QString::number(mhz, 'f', 5);
    // Shortest form first, as the radio's own software writes it, then padded to 9 characters.
    while (out.contains(QLatin1Char('.')) && out.endsWith(QLatin1Char('0')))
        out.chop(1);
    while (out.size() < 9)
        out += QLatin1Char('0');
    result.text = out;
    return result;
}

Message correctionNote(const ConfigDocument& doc, const QString& typed, const QString& stored) {
    double typedValue = 0;
    double storedValue = 0;
    if (!parseDecimal(typed, &typedValue) || !parseDecimal(stored, &storedValue))
        return Message();
    // Below 10 Hz only the written form changed.
    if (std::abs(typedValue - storedValue) < 0.000005)
        return Message();
    const QString band = selectedBandText(doc.settings());
    // An outside-band note takes precedence over the off-raster note.
    if (frequencyOutsideBand(typed, band))
        return Message(textid::kOutsideBandCorrected, {typed, bandRangeText(band), stored});
    return Message(textid::kOffRasterCorrected, {typed, stored});
}

NormalisedFrequency sendcell(ConfigDocument& doc, Cell cell) {
    const RadioSettings& s = doc.settings();
    const QString typed = doc.channels().text(cell.row, cell.column);
    const QString band = selectedBandText(s);
    // Without a band there is nothing to check against; say what to do, not how it failed.
    if (band.isEmpty() && !typed.isEmpty())
        return {Result::failure(Message(textid::kNoBandRange)), typed};
    NormalisedFrequency r = normaliseFrequency(typed, StepSize(s.index(Setting::Step)), band);
    // On failure the cell keeps the typed text, and the result carries the message.
    if (r.result.ok())
        doc.channels().setText(cell.row, cell.column, r.text);
    return r;
}

} // namespace rq

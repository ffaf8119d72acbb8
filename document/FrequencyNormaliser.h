#pragma once

#include "document/Cell.h"
#include "document/Result.h"

#include <QString>

namespace rq {

class ConfigDocument;
class RadioSettings;

// The conversion notices for a text that is not a number, naming the text.
Message notValidFloat(const QString& text);
Message notValidInteger(const QString& text);

// A text read as a number the way the conversions of this program read it; false when it is not
// a finite decimal number.
bool parseDecimal(const QString& text, double* value);

// Channel raster step in MHz of the step list's index; 0 when nothing is selected.
double StepSize(int stepIndex);
// The receive range that limits channel entry: band 1 when "Band" has index 1, else band 2.
QString selectedBandText(const RadioSettings& settings);

// A band text's limits in MHz ("400-470MHz": 400 and 470); false when they are not numbers.
bool bandLimits(const QString& bandText, double* lower, double* upper);
// "400-470" of "400-470MHz".
QString bandRangeText(const QString& bandText);
// A frequency text that is a number outside the band's limits.
bool frequencyOutsideBand(const QString& frequencyText, const QString& bandText);

struct NormalisedFrequency {
    Result result; // on failure, why the text was kept
    QString text;  // the new cell text (the old one on failure)
};

// Clamps a typed frequency into the band and moves it up onto the combined 5 kHz / 6.25 kHz
// raster; the result is a 9-character text such as "438.12500". An empty text stays empty.
NormalisedFrequency normaliseFrequency(const QString& text, double stepSize,
                                       const QString& bandText);

// What the entry rules did to a typed frequency ("145.5 is outside 400-470 MHz: 400.00000");
// null when only its written form changed.
Message correctionNote(const ConfigDocument& doc, const QString& typed, const QString& stored);

// Normalises a channel's receive or transmit frequency cell in place with the document's step and
// band. On a notice the cell keeps its text.
NormalisedFrequency sendcell(ConfigDocument& doc, Cell cell);

} // namespace rq

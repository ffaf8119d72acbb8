#pragma once

#include <QString>

namespace rq {

class ConfigDocument;
class RadioSettings;

// The runtime's conversion notices, with the offending text in place of %s.
QString notValidFloat(const QString& text);
QString notValidInteger(const QString& text);

// A text read as a number the way the conversions of this program read it; false when it is not
// a finite decimal number.
bool parseDecimal(const QString& text, double* value);

// Channel raster step in MHz of the step list's index; 0 when nothing is selected.
double StepSize(int stepIndex);
// The receive range that limits channel entry: band 1 when "Band" has index 1, else band 2.
QString selectedBandText(const RadioSettings& settings);

struct NormalisedFrequency {
    bool ok = true;
    QString text;   // the new cell text (the old one when !ok)
    QString notice; // "'%s' is not a valid floating point value" when !ok
};

// Clamps a typed frequency into the band and moves it up onto the combined 5 kHz / 6.25 kHz
// raster; the result is a 9-character text such as "438.12500". An empty text stays empty.
NormalisedFrequency normaliseFrequency(const QString& text, double stepSize,
                                       const QString& bandText);

// Normalises the frequency cell (column 1 or 3) of a channel row in place with the document's
// step and band. On a notice the cell keeps its text.
NormalisedFrequency sendcell(ConfigDocument& doc, int column, int row);

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QString>

namespace rq {

class RadioSettings;

// The selected range texts ("400-470MHz") of band 1 and band 2 for one side of a channel, as the
// document holds them; empty when a list has nothing selected.
struct BandRanges {
    QString band1;
    QString band2;
};

BandRanges receiveRanges(const RadioSettings& settings);
// A band whose transmit list has nothing selected (a document never read from a radio) is
// checked against its receive range, rather than refusing every channel.
BandRanges transmitRanges(const RadioSettings& settings);

enum class FrequencySide { Receive, Transmit };

// How a frequency from outside the grid's typing (an import, a paste of many cells) is taken.
struct ImportedFrequency {
    enum class Outcome {
        Taken,    // the same frequency, in the cell's text form
        Rastered, // not a 250 Hz step the radio holds: moved to the nearest channel raster
                  // point (5 kHz / 6.25 kHz); `note` says from where to where
        Refused,  // not a frequency or inside neither range; `note` says why and names both ranges
    };
    Outcome outcome = Outcome::Refused;
    QString text;               // the cell text when not refused ("146.88000")
    Message note;               // null when taken as it stands
    bool notAFrequency = false; // refused because the text is no frequency in MHz at all
};

// True for an empty text or a frequency in MHz as digits with at most one point ("438.5").
bool isFrequencyText(const QString& text);

// Unlike typed entry, which corrects a value into the selected band, a frequency here is kept
// whenever either band's range holds it and is never moved to a band edge: a channel list from
// another radio must not gain frequencies it never had. An empty text stays empty and is taken.
ImportedFrequency importFrequency(const QString& text, FrequencySide side,
                                  const BandRanges& ranges);

} // namespace rq

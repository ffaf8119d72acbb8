/*
 * Picks the first existing channel whose receive frequency lies in the selected band's range and
 * returns its number as two hex digits.
 */
#include "radio/FirstBandChannel.h"

#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ValueCodecs.h"

namespace rq {

QString FirstBandChannel(ConfigDocument& doc) {
    const QString band = selectedBandText(doc.settings());
    double lower = 0;
    double upper = 0;
    // The band text's characters 0-2 and 4-6 are read as the lower and upper limits. A channel
    // counts when lower <= f < upper.
    if (parseDecimal(band.mid(0, 3), &lower) && parseDecimal(band.mid(4, 3), &upper)) {
        for (int c = 1; c <= kChannelCount; ++c) {
            double f = 0;
            if (!doc.ChannelExists(c) ||
                !parseDecimal(doc.channels().text(c, ChannelTable::RxFreq), &f))
                continue;
            if (lower <= f && f < upper)
                return Hex::digits(c, 2);
        }
    }
    // Reached only when no channel matched. Only then are the two settings set to index 1.
    doc.settings().setIndex(Setting::VfoMr, 1);
    doc.settings().setIndex(Setting::MrDisplay, 1);
    return QStringLiteral("FF");
}

} // namespace rq

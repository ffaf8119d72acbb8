#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace rq {

class ConfigDocument;

// What a paste into the channel table did.
struct ChannelPasteResult {
    int written = 0;         // cells whose text changed
    QStringList refused;     // one "CH005 Power "PASTED"" per refused cell
    QStringList corrections; // what the entry rules changed in a pasted frequency

    // One line for the status bar; empty when there is nothing to say.
    QString statusText(const ConfigDocument& doc) const;
};

// Pastes tab-separated lines into the channel table, cell by cell through the rules of typed
// entry, from the top left cell of `selection`: one line per channel, one field per column.
// A selection of more than one cell limits the paste to it. A single value is checked as if
// typed; frequencies of a larger block are taken as they are when inside band 1 or band 2 (on
// the raster), and refused when inside neither. Value words must be the column's own words in
// the current language, tones entries of the tone list; aliases are filtered, upper-cased and
// cut to 6 GBK bytes. A refused value is reported and never written; a row that is no channel
// takes nothing but a receive frequency, which makes it one.
ChannelPasteResult pasteChannels(ConfigDocument& doc, const QString& text, const QRect& selection);

} // namespace rq

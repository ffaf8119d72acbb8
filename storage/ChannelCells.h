#pragma once

#include "document/Result.h"

#include <QString>
#include <QVector>

namespace rq {

class ConfigDocument;

// One stored cell of a channel row: a column of the channel table or of the extras table.
struct ChannelCell {
    QString name; // "RxFreq", ..., "ShowAlias"
    bool extra = false;
    int column = 0;
    // Longest text a channel may hold here in GBK bytes, 0 for no limit of its own.
    int maxBytes = 0;
    // Holds a frequency in MHz or nothing.
    bool frequency = false;
};

// The seventeen cells that files store, in their order: channel columns 1-10, extras 1-7. The
// loader, the JSON and CSV imports and the editors take their limits from here, so that what
// one accepts the others give back.
const QVector<ChannelCell>& channelCells();
// The cell of a channel table column (`extra` false) or an extras column; nullptr for none.
const ChannelCell* channelCellAt(bool extra, int column);

// Why a text cannot be kept in the .q42 file, or a null message when it can: a line break or
// another control character, '|' in a cell (it separates cells), a character code page 936
// (GBK) cannot hold, or more than `maxBytes` GBK bytes (0: no limit).
Message storedTextProblem(const QString& text, int maxBytes, bool cell);

QString cellText(const ConfigDocument& doc, int row, const ChannelCell& cell);
void setCellText(ConfigDocument& doc, int row, const ChannelCell& cell, const QString& text);

} // namespace rq

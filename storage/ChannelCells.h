#pragma once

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
};

// The seventeen cells that files store, in their order: channel columns 1-10, extras 1-7.
const QVector<ChannelCell>& channelCells();

QString cellText(const ConfigDocument& doc, int row, const ChannelCell& cell);
void setCellText(ConfigDocument& doc, int row, const ChannelCell& cell, const QString& text);

} // namespace rq

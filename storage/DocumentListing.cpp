/*
 * Builds a terminal listing of a document in two tables. The first holds each setting that has a
 * file key, with its display text. The second holds the channels that exist, under a header of
 * "CH" and the channel cell names. shown() cuts long cells. aligned() pads each column to its
 * widest cell, measuring with width(), so a GBK double-byte character takes two columns.
 */
#include "storage/DocumentListing.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "storage/ChannelCells.h"
#include "storage/Gbk.h"
#include "storage/SettingText.h"

#include <QVector>

namespace rq {

namespace {

// A text GBK cannot encode falls back to its character count, so it still gets a width instead of
// -1.
int width(const QString& text) {
    const int bytes = gbkLength(text);
    return bytes < 0 ? static_cast<int>(text.size()) : bytes;
}

// The file keeps a cell whatever its length; the listing shows its start, so that one long
// cell neither widens every row nor slows the listing down.
constexpr int kWidestCell = 24;

// Texts of up to 12 characters are kept without measuring, since even at two bytes each they fit
// 24 columns. Longer ones keep characters while their widths total at most 23, then get "…"; for
// example, 30 ASCII characters become 23 characters and "…".
QString shown(const QString& text) {
    if (text.size() <= kWidestCell / 2 ||
        (text.size() <= kWidestCell && width(text) <= kWidestCell))
        return text;
    QString out;
    int used = 0;
    for (QChar c : text) {
        const int w = width(QString(c));
        if (used + w > kWidestCell - 1)
            break;
        out += c;
        used += w;
    }
    return out + QChar(0x2026);
}

QString padded(const QString& text, int columns) {
    // When the text is already wider than the column, the padding is clamped to nothing.
    return text + QString(qMax(0, columns - width(text)), QLatin1Char(' '));
}

// Rows of cells as lines, each column as wide as its widest cell, two blanks between columns.
QString aligned(const QVector<QStringList>& rows) {
    // The widths grow to the longest row, so rows of different lengths share one set of column
    // widths.
    QVector<int> widths;
    for (const QStringList& row : rows) {
        widths.resize(qMax(widths.size(), row.size()));
        for (int c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], width(row.at(c)));
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line = QStringLiteral("  ");
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? padded(row.at(c), widths.at(c) + 2) : row.at(c);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace

QString documentListing(const ConfigDocument& doc,
                        const std::function<QString(const Message&)>& word) {
    QVector<QStringList> settings;
    for (const SettingDefinition& d : settingDefinitions()) {
        if (d.fileKey.isEmpty())
            continue;
        QString value = settingDisplayText(doc.settings(), d.id);
        // A list or band whose index is below 0 has nothing selected, so it shows the caller's
        // none word instead of whatever currentText gives.
        if ((d.kind == SettingKind::List || d.kind == SettingKind::Band) &&
            doc.settings().index(d.id) < 0)
            value = word(Message(textid::kListingNone));
        settings += QStringList{d.fileKey, shown(value)};
    }

    QVector<QStringList> channels;
    QStringList header{QStringLiteral("CH")};
    for (const ChannelCell& cell : channelCells())
        header += cell.name;
    channels += header;
    for (int row = 1; row <= kChannelCount; ++row) {
        // Rows with no channel are skipped, so they are neither listed nor counted below.
        if (!doc.ChannelExists(row))
            continue;
        QStringList line{doc.channels().text(row, ChannelTable::Number)};
        for (const ChannelCell& cell : channelCells())
            line += shown(cellText(doc, row, cell));
        channels += line;
    }

    // One less than the rows, for the header.
    const QString count = QString::number(channels.size() - 1);
    return word(Message(textid::kListingSettings)) + QLatin1Char('\n') + aligned(settings) +
           QLatin1Char('\n') + word(Message(textid::kListingChannels, {count})) +
           QLatin1Char('\n') + aligned(channels);
}

} // namespace rq

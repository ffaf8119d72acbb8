/*
 * Describes each channel cell kept as text: its name, whether it lives in the extra table, its
 * column and its size. Lookups go by table and column, and a check of text runs before it is
 * stored. A cell's text is read from or written to the matching table of a ConfigDocument.
 */
#include "storage/ChannelCells.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "storage/Gbk.h"

namespace rq {

// Built once on the first call. The reference stays valid afterwards, which lets channelCellAt
// hand out pointers into it.
const QVector<ChannelCell>& channelCells() {
    using Ch = ChannelTable;
    using Ex = ChannelExtraTable;
    // Frequencies are nine characters, the alias six bytes, tone indexes at most "265".
    static const QVector<ChannelCell> cells{
        {QStringLiteral("RxFreq"), false, Ch::RxFreq, 9, true},
        {QStringLiteral("RxTone"), false, Ch::RxTone, 0},
        {QStringLiteral("TxFreq"), false, Ch::TxFreq, 9, true},
        {QStringLiteral("TxTone"), false, Ch::TxTone, 0},
        {QStringLiteral("Power"), false, Ch::Power, 0},
        {QStringLiteral("Bandwidth"), false, Ch::Bandwidth, 0},
        {QStringLiteral("ScanAdd"), false, Ch::ScanAdd, 0},
        {QStringLiteral("Dtmf"), false, Ch::Dtmf, 0},
        {QStringLiteral("PttId"), false, Ch::PttId, 0},
        {QStringLiteral("Alias"), false, Ch::Alias, 6},
        {QStringLiteral("TailElim"), true, Ex::TailElim, 0},
        {QStringLiteral("Vox"), true, Ex::Vox, 0},
        {QStringLiteral("BusyLock"), true, Ex::BusyLock, 0},
        {QStringLiteral("RxCode"), true, Ex::RxCode, 3},
        {QStringLiteral("TxCode"), true, Ex::TxCode, 3},
        {QStringLiteral("VoiceMode"), true, Ex::VoiceMode, 0},
        {QStringLiteral("ShowAlias"), true, Ex::ShowAlias, 0},
    };
    return cells;
}

// A linear search; a column that is not listed for that table gives nullptr.
const ChannelCell* channelCellAt(bool extra, int column) {
    for (const ChannelCell& c : channelCells()) {
        if (c.extra == extra && c.column == column)
            return &c;
    }
    return nullptr;
}

// Checks run in order: line breaks, other control characters, a bar in a cell, text with no GBK
// form, then byte length. The first problem found is returned, and an empty Message means none.
// Line breaks come first because they also fall below 0x20 and would otherwise get the
// control-character message. A maxBytes of 0 means no limit; "ABCDEFG" with maxBytes 6 gives
// kTextTooLong.
Message storedTextProblem(const QString& text, int maxBytes, bool cell) {
    for (QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return Message(textid::kLineBreakNotStored);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Message(textid::kControlCharacterNotStored);
    }
    if (cell && text.contains(QLatin1Char('|')))
        return Message(textid::kBarNotStored);
    const int bytes = gbkLength(text);
    if (bytes < 0)
        return Message(textid::kTextNotGbk);
    if (maxBytes > 0 && bytes > maxBytes)
        return Message(textid::kTextTooLong, {QString::number(maxBytes)});
    return Message();
}

QString cellText(const ConfigDocument& doc, int row, const ChannelCell& cell) {
    // The cell's extra flag picks the extras table or the channel table, and the same column
    // number is used in either.
    return cell.extra ? doc.extras().text(row, cell.column) : doc.channels().text(row, cell.column);
}

void setCellText(ConfigDocument& doc, int row, const ChannelCell& cell, const QString& text) {
    if (cell.extra)
        doc.extras().setText(row, cell.column, text);
    else
        doc.channels().setText(row, cell.column, text);
}

} // namespace rq

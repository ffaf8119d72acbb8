/*
 * Builds the two per-channel text tables, with the column headers in row 0 and the channels in
 * rows 1..199. The main table also gets a zero-padded three-digit number and a ">>" marker in each
 * channel row, while the extra table gets only its headers.
 */
#include "document/ChannelTable.h"

#include <QStringList>

namespace rq {

namespace {
const QStringList& designHeaders() {
    // Built once on the first call and returned by reference for every later call.
    static const QStringList headers{
        QStringLiteral("信道"),     QStringLiteral("接收频率"),   QStringLiteral("QT/DQT解码"),
        QStringLiteral("发射频率"), QStringLiteral("QT/DQT编码"), QStringLiteral("发射功率"),
        QStringLiteral("宽/窄带"),  QStringLiteral("扫描添加"),   QStringLiteral("DTMF"),
        QStringLiteral("PTT ID"),   QStringLiteral("信道别名"),   QStringLiteral("更多...")};
    return headers;
}
} // namespace

ChannelTable::ChannelTable(QObject* parent) : TextTable(kChannelRows, ColumnCount, parent) {
    for (int c = 0; c < ColumnCount; ++c)
        setText(0, c, designHeader(c));
    for (int r = 1; r < kChannelRows; ++r) {
        // Width 3, base 10, padded with '0': row 7 shows "007", row 199 shows "199".
        setText(r, Number, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        setText(r, More, QStringLiteral(">>"));
    }
}

QString ChannelTable::designHeader(int column) {
    // value() gives an empty string for a column outside the list instead of failing.
    return designHeaders().value(column);
}

ChannelExtraTable::ChannelExtraTable(QObject* parent)
    : TextTable(kChannelRows, ColumnCount, parent) {
    // Eight headers, one for each column of the extra table's enum.
    const QStringList headers{QStringLiteral("信道"),     QStringLiteral("尾音消除"),
                              QStringLiteral("VOX"),      QStringLiteral("繁忙锁定"),
                              QStringLiteral("RX Code"),  QStringLiteral("TX Code"),
                              QStringLiteral("语音模式"), QStringLiteral("显示别名")};
    for (int c = 0; c < ColumnCount; ++c)
        setText(0, c, headers.at(c));
}

} // namespace rq

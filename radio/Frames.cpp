/*
 * Builds the programming protocol's frames as hex text and turns them into bytes with an XOR
 * checksum appended. It also judges received hex text as a known reply, a data reply or a frame
 * that is still incomplete.
 */
#include "radio/Frames.h"

#include "document/ValueCodecs.h"

namespace rq {

TxFrame HexToBytes(const QString& hex) {
    TxFrame frame;
    // The two extra hex characters are the checksum's. An odd trailing digit is dropped, and a
    // non-hex pair is sent as 0.
    frame.EchoLength = static_cast<int>(hex.size()) + 2;
    const int n = static_cast<int>(hex.size() / 2);
    frame.TxBytes.reserve(n + 1);
    for (int i = 0; i < n; ++i)
        frame.TxBytes.append(static_cast<char>(Hex::value(hex.mid(2 * i, 2), 0)));
    frame.TxBytes.append(static_cast<char>(xorChecksum(frame.TxBytes)));
    return frame;
}

QString BytesToHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

quint8 xorChecksum(const QByteArray& bytes) {
    quint8 sum = 0;
    for (char b : bytes)
        sum ^= static_cast<quint8>(b);
    return sum;
}

QString HelloFrame() {
    return QStringLiteral("4614688D28920945");
}

QString HelloReply() {
    return QStringLiteral("06064B6F7276616E2F");
}

QString ModeConfirmation() {
    return QStringLiteral("0600");
}

QString AckFrame() {
    return QStringLiteral("060006");
}

QString BusyFrame() {
    return QStringLiteral("090009");
}

QString EndFrame() {
    return QStringLiteral("64016F");
}

QString ReadRequest(int address, int length) {
    // Address bounded to four digits and length to two. For example, ReadRequest(0x0100, 0x10)
    // gives "5203010010".
    return QStringLiteral("5203") + Hex::digits(address, 4) + Hex::digits(length, 2);
}

QString DataFrame(int address, const QString& dataHex) {
    // The count covers the two address bytes plus the data. For 16 data bytes it is 18, giving
    // "12".
    const int count = static_cast<int>(dataHex.size() / 2) + 2;
    return QStringLiteral("57") + Hex::digits(count, 2) + Hex::digits(address, 4) + dataHex;
}

bool isHelloReply(const QString& rxHex) {
    return rxHex == HelloReply();
}

bool isAck(const QString& rxHex) {
    return rxHex == AckFrame();
}

bool isBusy(const QString& rxHex) {
    return rxHex == BusyFrame();
}

bool isDataReply(const QString& rxHex) {
    return rxHex.startsWith(QLatin1String("57"));
}

bool checksumGood(const QString& rxHex) {
    if (rxHex.size() < 2)
        return false;
    const QByteArray bytes = QByteArray::fromHex(rxHex.toLatin1());
    if (bytes.isEmpty())
        return false;
    return static_cast<quint8>(bytes.back()) == xorChecksum(bytes.left(bytes.size() - 1));
}

QString replyData(const QString& rxHex) {
    // Skips eight hex digits: command, count and the two address bytes.
    return rxHex.mid(8);
}

int completeFrameLength(const QString& rxHex) {
    const int count = Hex::value(rxHex.mid(2, 2), -1);
    if (count < 0)
        return 0;
    // The count bytes plus command, count and checksum. A count of 0x12 gives 2*(18+3) = 42 hex
    // characters.
    const int length = 2 * (count + 3);
    return rxHex.size() >= length ? length : 0;
}

} // namespace rq

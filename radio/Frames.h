#pragma once

#include <QByteArray>
#include <QString>

namespace rq {

// The frames of the programming protocol as hex text without their checksum, the checksum, and
// the tests a reply (all bytes received within one wait, as hex text) is judged by.

// The command byte that opens each kind of frame.
namespace command {
constexpr quint8 Hello = 0x46;
constexpr quint8 Ack = 0x06;
constexpr quint8 Busy = 0x09;
constexpr quint8 Read = 0x52;
constexpr quint8 Data = 0x57;
constexpr quint8 End = 0x64;
constexpr quint8 Refused = 0x15;
} // namespace command

struct TxFrame {
    QByteArray TxBytes; // the frame with its checksum appended
    int EchoLength = 0; // hex characters of the frame on the line, checksum included
};
TxFrame HexToBytes(const QString& hex);
QString BytesToHex(const QByteArray& bytes);
// Bytewise exclusive-or; 0 for no bytes.
quint8 xorChecksum(const QByteArray& bytes);

QString HelloFrame();
QString HelloReply(); // with its checksum, as received
QString ModeConfirmation();
QString AckFrame();  // as received
QString BusyFrame(); // as received
QString EndFrame();
QString ReadRequest(int address, int length);
QString DataFrame(int address, const QString& dataHex);

bool isHelloReply(const QString& rxHex);
bool isAck(const QString& rxHex);
bool isBusy(const QString& rxHex);
bool isDataReply(const QString& rxHex);
// The last byte equals the XOR of all bytes before it.
bool checksumGood(const QString& rxHex);
// The data of a data reply: everything after command, count and address (the checksum last).
QString replyData(const QString& rxHex);

// Hex characters of the frame at the start of the text once it has arrived whole (command,
// count, count body bytes, checksum); 0 while it is incomplete.
int completeFrameLength(const QString& rxHex);

} // namespace rq

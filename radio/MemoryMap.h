#pragma once

#include <QString>
#include <QStringList>

namespace rq {

class ConfigDocument;

// Where the radio keeps what, and the small codecs of the blocks that belong to one place.
namespace MemoryMap {

constexpr int kBlockSize = 16;
constexpr int kAliasSize = 8;

constexpr int kClearBase = 0x0000; // 8 blocks, filled with 0xFF by every write
constexpr int kClearBlocks = 8;
constexpr int kCallListBase = 0x0080; // 5 blocks of two call list entries
constexpr int kCallListBlocks = 5;
constexpr int kIdentityBlock = 0x0100;
constexpr int kPttIdBlock = 0x0180;
constexpr int kSettingsBlockA = 0x0280;
constexpr int kSettingsBlockB = 0x0290;
constexpr int kSettingsBlockBSize = 11; // written; 16 are read
constexpr int kBandLimitBlock = 0x02C0;
constexpr int kPassword = 0x02D0;
constexpr int kPasswordSize = 6;
constexpr int kOpenMessage = 0x02E8;

constexpr int channelAddress(int channel) {
    return 0x0300 + channel * 0x10;
}
constexpr int aliasAddress(int channel) {
    return 0x1600 + channel * 8;
}

} // namespace MemoryMap

// Digit 29 of a channel record: power, bandwidth and busy-channel lockout.
void sendcan(ConfigDocument& doc, int row, const QString& digit);
QString writecan(const ConfigDocument& doc, int row);

// The 16-byte channel record of a row (32 hex digits; all "F" for an unused channel), and the
// row from a record's data. A channel without transmit frequency is written with its receive
// frequency as transmit frequency.
QString encodeChannelRecord(const ConfigDocument& doc, int row);
void decodeChannelRecord(ConfigDocument& doc, int row, const QString& data);
// Whether a channel record's data can be what a radio holds: an unused channel, or both
// frequencies with decimal digits and a count of quarters in range (anything else would turn
// into a text no edit accepts).
bool channelRecordReadable(const QString& data);

// A display field cut to its six codes, then FF FF: an alias record or the power-on message.
QString encodeDisplayRecord(const QString& text);
// The text of a display field's data, spaces trimmed.
QString decodeDisplayRecord(const QString& data);

// The four band ranges "lll-uuuMHz" of the band-limit block.
QStringList bandRangeTexts(const QString& data);
QString noBandRange();

// The password block: one byte per character, its low digit the character; anything but six
// hex digits (upper case, as a read leaves them) is sent as the default.
QString encodePassword(const QString& password);
QString decodePassword(const QString& data);

// A DTMF block: two slots of eight bytes.
QString encodeDtmfBlock(const QString& first, const QString& second);
QStringList decodeDtmfBlock(const QString& data);

} // namespace rq

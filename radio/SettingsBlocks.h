#pragma once

#include <QString>

namespace rq {

class RadioSettings;

// The two settings blocks of the radio. Every field is one row of a table (digit, bits, rule),
// walked in the table's order for reading and for writing. A list value read from the radio
// that the list does not hold leaves the list as it was.

// The function byte (digits 9-10 of the first block): "Beep", "Save", "VFO/MR", "scankind".
void sendchan(RadioSettings& settings, const QString& byteHex);
QString writexuan(const RadioSettings& settings);

// The first block (16 bytes), beginning with the first channel of the selected band.
QString encodeSettingsBlockA(const RadioSettings& settings, const QString& firstBandChannel);
void decodeSettingsBlockA(RadioSettings& settings, const QString& data);

// The second block: 11 bytes written, 16 read.
QString encodeSettingsBlockB(const RadioSettings& settings);
void decodeSettingsBlockB(RadioSettings& settings, const QString& data);

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QString>
#include <vector>

namespace rq {

// The seven tone columns of a channel list record. Columns the tone mode does not use keep the
// values a list writes there anyway.
struct CsvToneColumns {
    QString tone;
    QString rToneFreq = QStringLiteral("88.5");
    QString cToneFreq = QStringLiteral("88.5");
    QString dtcsCode = QStringLiteral("023");
    QString dtcsPolarity = QStringLiteral("NN");
    QString rxDtcsCode = QStringLiteral("023");
    QString crossMode = QStringLiteral("Tone->Tone");
};

// A channel's two tone cells as the document holds them: the off word, a CTCSS tone ("67.0") or
// a DCS code ("D023N" normal, "D023I" inverted).
struct ChannelTones {
    QString rx;
    QString tx;
};

struct CsvTonesResult {
    // Fails on a column holding something that is not a number; notes the tones not taken.
    Result result;
    ChannelTones tones;
};

// Between the document's receive/transmit tone pair and the list's tone modes: "" none, "Tone"
// transmit only, "TSQL" one CTCSS both ways, "DTCS" one DCS code both ways (polarity per side)
// and "Cross" for every other pair.
class CsvToneMapping {
public:
    // A tone text that is neither off nor an entry of the tone list leaves that side without a
    // tone and adds a note.
    static CsvToneColumns toCsv(const ChannelTones& tones, const QString& textOff,
                                std::vector<Message>* notes);
    // Tones missing from the tone list, unknown modes and polarities are taken as no tone (or
    // normal polarity) with a note; only a non-number in a column the mode uses is an error.
    static CsvTonesResult fromCsv(const CsvToneColumns& columns, const QString& textOff);
};

} // namespace rq

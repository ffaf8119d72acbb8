/*
 * Converts a channel's receive and transmit tone texts to the list's tone mode and code columns
 * and back. Each direction is first reduced to a SideTone (no tone, a CTCSS value, or a DCS code
 * with polarity). toCsv then picks the narrowest mode that expresses the pair, and fromCsv reads
 * the columns that mode names through SideReader, which puts notes and failures on the shared
 * result. A tone missing from the tone list becomes no tone with a note, while a malformed number
 * fails the conversion.
 */
#include "storage/CsvToneMapping.h"

#include "document/FrequencyNormaliser.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "storage/EscapedText.h"

namespace rq {

namespace {

// One direction's tone.
struct SideTone {
    enum Kind { None, Ctcss, Dcs };
    Kind kind = None;
    QString value; // "88.5" or "023"
    // Meaningful only for Dcs; operator== includes it, so a normal code and an inverted code with
    // the same digits differ.
    bool inverted = false;

    bool operator==(const SideTone& o) const {
        return kind == o.kind && value == o.value && inverted == o.inverted;
    }
};

// Side labels attached to notes to tell which direction a message concerns.
const Message kTransmit(textid::kSideTransmit);
const Message kReceive(textid::kSideReceive);
const Message kBoth(textid::kSideBoth);

SideTone fromDocument(const QString& text, const QString& textOff, const Message& side,
                      std::vector<Message>* notes) {
    SideTone t;
    // Empty or off text means no tone and adds no note.
    if (text.isEmpty() || text == textOff)
        return t;
    const int index = ToneList::indexOf(text, textOff);
    // An index below 1 is treated as missing from the list and noted.
    if (index < 1) {
        notes->emplace_back(textid::kToneNotInList, QStringList{text}, std::vector<Message>{side});
        return t;
    }
    // Indices below kFirstDcsNormal are CTCSS; from there they are DCS, and from kFirstDcsInverted
    // on they are inverted. "D023I" keeps the value "023".
    if (index < ToneList::kFirstDcsNormal) {
        t.kind = SideTone::Ctcss;
        t.value = text;
    } else {
        t.kind = SideTone::Dcs;
        t.value = text.mid(1, 3);
        t.inverted = index >= ToneList::kFirstDcsInverted;
    }
    return t;
}

// Inverse of fromDocument: value "023" with inverted set gives "D023I", and no tone gives the off
// word.
QString documentText(const SideTone& t, const QString& textOff) {
    switch (t.kind) {
    case SideTone::Ctcss:
        return t.value;
    case SideTone::Dcs:
        return QLatin1Char('D') + t.value + QLatin1Char(t.inverted ? 'I' : 'N');
    case SideTone::None:
        break;
    }
    return textOff;
}

// The word for each side of the Cross mode; it is empty for no tone, so "Tone->" means a transmit
// tone only.
QString modeWord(const SideTone& t) {
    switch (t.kind) {
    case SideTone::Ctcss:
        return QStringLiteral("Tone");
    case SideTone::Dcs:
        return QStringLiteral("DTCS");
    case SideTone::None:
        break;
    }
    return QString();
}

QChar polarityLetter(const SideTone& t) {
    // Sides without DCS write 'N'.
    return QLatin1Char(t.kind == SideTone::Dcs && t.inverted ? 'R' : 'N');
}

// Reads one side's tone from the list; an empty return means success.
class SideReader {
public:
    SideReader(const CsvToneColumns& columns, CsvTonesResult* result)
        : m_columns(columns), m_result(result) {}

    bool ctcss(const QString& text, const QString& column, const Message& side, SideTone* t) {
        // The value is rounded to one decimal before lookup, so "88.50" matches "88.5". A tone
        // missing from the list only adds a note and returns true, which leaves t as no tone.
        double hz = 0;
        if (!parseDecimal(text, &hz))
            return fail(column, text);
        const QString tone = QString::number(hz, 'f', 1);
        if (!ToneList::ctcssTones().contains(tone)) {
            note(Message(textid::kCtcssNotInList, {text}, {side}));
            return true;
        }
        t->kind = SideTone::Ctcss;
        t->value = tone;
        return true;
    }

    bool dcs(const QString& text, const QString& column, const Message& side, SideTone* t) {
        // Accepts one to four ASCII digits and pads them to three: "23" becomes "023". The code
        // point check keeps out digits from other scripts, which isDigit alone would accept.
        bool digits = !text.isEmpty() && text.size() <= 4;
        for (QChar c : text)
            digits = digits && c.isDigit() && c.unicode() < 128;
        if (!digits)
            return fail(column, text);
        const QString code = QStringLiteral("%1").arg(text.toInt(), 3, 10, QLatin1Char('0'));
        if (!ToneList::dcsCodes().contains(code)) {
            note(Message(textid::kDcsNotInList, {text}, {side}));
            return true;
        }
        t->kind = SideTone::Dcs;
        t->value = code;
        return true;
    }

    // DtcsPolarity holds the transmit side's letter first, then the receive side's.
    void polarity(int at, const Message& side, SideTone* t) {
        // Sides that are not DCS ignore the column, so its letters are checked only where a code
        // was read.
        if (t->kind != SideTone::Dcs)
            return;
        // A missing letter reads as a null QChar, which is neither R nor N; it is noted and the
        // polarity stays normal.
        const QChar p =
            at < m_columns.dtcsPolarity.size() ? m_columns.dtcsPolarity.at(at).toUpper() : QChar();
        t->inverted = p == QLatin1Char('R');
        if (p != QLatin1Char('R') && p != QLatin1Char('N')) {
            note(Message(textid::kPolarityUnknown, {escapedText(m_columns.dtcsPolarity)}, {side}));
        }
    }

    void note(const Message& text) { m_result->result.addNote(text); }

private:
    // Puts the column and the escaped text into the failure; callers stop reading once this
    // returns false.
    bool fail(const QString& column, const QString& text) {
        m_result->result.fail(Message(textid::kCsvNotANumber, {column, escapedText(text)}));
        return false;
    }

    const CsvToneColumns& m_columns;
    CsvTonesResult* m_result;
};

} // namespace

// Tried in order: no tones gives an empty mode with the default columns; a CTCSS transmit tone
// alone gives Tone; the same CTCSS tone both ways gives TSQL. The same DCS code both ways gives
// DTCS even when the polarities differ, since polarity is kept per side. Any other pair is Cross:
// transmit "D023N" with receive "88.5" gives "DTCS->Tone" with DtcsCode 023 and cToneFreq 88.5.
CsvToneColumns CsvToneMapping::toCsv(const ChannelTones& tones, const QString& textOff,
                                     std::vector<Message>* notes) {
    const SideTone tx = fromDocument(tones.tx, textOff, kTransmit, notes);
    const SideTone rx = fromDocument(tones.rx, textOff, kReceive, notes);
    CsvToneColumns c;
    if (tx.kind == SideTone::None && rx.kind == SideTone::None)
        return c;
    if (tx.kind == SideTone::Ctcss && rx.kind == SideTone::None) {
        c.tone = QStringLiteral("Tone");
        c.rToneFreq = tx.value;
        return c;
    }
    if (tx.kind == SideTone::Ctcss && tx == rx) {
        c.tone = QStringLiteral("TSQL");
        c.rToneFreq = tx.value;
        c.cToneFreq = tx.value;
        return c;
    }
    // Set before the DTCS and Cross cases so both carry per-side letters; Tone and TSQL keep the
    // "NN" default.
    c.dtcsPolarity = QString(polarityLetter(tx)) + polarityLetter(rx);
    if (tx.kind == SideTone::Dcs && rx.kind == SideTone::Dcs && tx.value == rx.value) {
        c.tone = QStringLiteral("DTCS");
        c.dtcsCode = tx.value;
        return c;
    }
    c.tone = QStringLiteral("Cross");
    c.crossMode = modeWord(tx) + QStringLiteral("->") + modeWord(rx);
    if (tx.kind == SideTone::Ctcss)
        c.rToneFreq = tx.value;
    else if (tx.kind == SideTone::Dcs)
        c.dtcsCode = tx.value;
    if (rx.kind == SideTone::Ctcss)
        c.cToneFreq = rx.value;
    else if (rx.kind == SideTone::Dcs)
        c.rxDtcsCode = rx.value;
    return c;
}

// Each mode reads only its own columns. TSQL takes its tone from cToneFreq and copies it to both
// sides. Cross splits CrossMode at "->" into a transmit word and a receive word, where an empty
// word means no tone on that side. An empty mode gives no tone silently, and an unknown mode gives
// no tone with a note.
CsvTonesResult CsvToneMapping::fromCsv(const CsvToneColumns& columns, const QString& textOff) {
    CsvTonesResult result;
    SideReader read(columns, &result);
    SideTone tx;
    SideTone rx;
    const QString mode = columns.tone;
    const auto is = [&](const QString& text, const char* word) {
        return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    bool ok = true;
    if (is(mode, "Tone")) {
        // Tone mode sets only the transmit side; the receive side stays off.
        ok = read.ctcss(columns.rToneFreq, QStringLiteral("rToneFreq"), kTransmit, &tx);
    } else if (is(mode, "TSQL")) {
        ok = read.ctcss(columns.cToneFreq, QStringLiteral("cToneFreq"), kBoth, &tx);
        rx = tx;
    } else if (is(mode, "DTCS")) {
        ok = read.dcs(columns.dtcsCode, QStringLiteral("DtcsCode"), kBoth, &tx);
        rx = tx;
    } else if (is(mode, "Cross")) {
        const QStringList sides = columns.crossMode.split(QStringLiteral("->"));
        const QString txWord = sides.value(0);
        const QString rxWord = sides.value(1);
        const auto known = [&](const QString& w) {
            return w.isEmpty() || is(w, "Tone") || is(w, "DTCS");
        };
        // Anything other than exactly two known words leaves both sides off, with a note rather
        // than a failure.
        if (sides.size() != 2 || !known(txWord) || !known(rxWord)) {
            read.note(Message(textid::kCrossModeUnknown, {escapedText(columns.crossMode)}));
        } else {
            if (is(txWord, "Tone"))
                ok = read.ctcss(columns.rToneFreq, QStringLiteral("rToneFreq"), kTransmit, &tx);
            else if (is(txWord, "DTCS"))
                ok = read.dcs(columns.dtcsCode, QStringLiteral("DtcsCode"), kTransmit, &tx);
            // The receive side is read only if the transmit side parsed, so the result holds the
            // first failure.
            if (ok && is(rxWord, "Tone"))
                ok = read.ctcss(columns.cToneFreq, QStringLiteral("cToneFreq"), kReceive, &rx);
            else if (ok && is(rxWord, "DTCS"))
                ok = read.dcs(columns.rxDtcsCode, QStringLiteral("RxDtcsCode"), kReceive, &rx);
        }
    } else if (!mode.isEmpty()) {
        read.note(Message(textid::kToneModeUnknown, {escapedText(mode)}));
    }
    // After a failed number the tones are left empty and the failed result goes back to the
    // caller.
    if (!ok)
        return result;
    // Polarity is applied after the codes are read, so the letters count only for sides that ended
    // up DCS; letter 0 is transmit and letter 1 receive.
    read.polarity(0, kTransmit, &tx);
    read.polarity(1, kReceive, &rx);
    result.tones.tx = documentText(tx, textOff);
    result.tones.rx = documentText(rx, textOff);
    return result;
}

} // namespace rq

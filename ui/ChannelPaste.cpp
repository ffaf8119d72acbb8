/*
 * Pastes clipboard text into the channel table. pasteChannels splits the text into lines and tab
 * fields, decides whether it is a single value or a block and how far the selection limits it,
 * then hands each line to pasteRow. pasteRow asks PasteRules::checked for each field, reports
 * refused fields through refuse and shown, writes the accepted ones and counts changed cells.
 * PasteRules keeps a reference to the caller's result and appends frequency corrections to it, so
 * the result must outlive the rules.
 */
#include "ui/ChannelPaste.h"

#include "document/Cell.h"
#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/ImportedFrequency.h"
#include "document/KeyFilters.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "storage/ChannelCells.h"
#include "ui/FilteredLineEdit.h"

#include <QRegularExpression>
#include <optional>

namespace rq {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// The cells' limits, as the file and the imports keep them.
int cellLimit(int column) {
    // A column with no cell description gives a limit of 0, so typedFrequency would refuse every
    // character in it.
    const ChannelCell* cell = channelCellAt(false, column);
    return cell ? cell->maxBytes : 0;
}
constexpr int kShownChars = 16;

// The two words a two-state column holds.
struct ColumnWords {
    int column;
    // Pointers to members of TextSlots, read through m_doc.texts(), so the accepted words are
    // always those of the current language.
    QString TextSlots::*first;
    QString TextSlots::*second;
};
constexpr ColumnWords kColumnWords[] = {
    {Ch::Power, &TextSlots::TextHigh, &TextSlots::TextLow},
    {Ch::Bandwidth, &TextSlots::TextWide, &TextSlots::TextNarrow},
    {Ch::ScanAdd, &TextSlots::TextOn, &TextSlots::TextOff},
    {Ch::Dtmf, &TextSlots::TextOn, &TextSlots::TextOff},
    {Ch::PttId, &TextSlots::TextOn, &TextSlots::TextOff},
};

class PasteRules {
public:
    PasteRules(ConfigDocument& doc, bool single, ChannelPasteResult& result)
        : m_doc(doc), m_single(single), m_result(result) {}

    // The text a pasted field stores in its column; nothing when it is refused.
    std::optional<QString> checked(int column, const QString& field) const {
        // Frequency, tone and alias columns have their own rules; every other column falls through
        // to the two-state words below, and a column not listed there is refused.
        switch (column) {
        case Ch::RxFreq:
        case Ch::TxFreq:
            // An empty transmit frequency is a channel's own: it is written as the receive one.
            if (field.isEmpty())
                return column == Ch::TxFreq ? std::optional<QString>(QString()) : std::nullopt;
            return m_single ? typedFrequency(field) : importedFrequency(column, field);
        case Ch::RxTone:
        case Ch::TxTone:
            // A tone must be an entry of the tone list, with the current off word as its off
            // entry.
            if (ToneList::indexOf(field, m_doc.texts().TextOff) < 0)
                return std::nullopt;
            return field;
        case Ch::Alias:
            return alias(field);
        default:
            break;
        }
        for (const ColumnWords& w : kColumnWords) {
            // An empty field is refused in these columns; otherwise it must equal one of the
            // column's two words exactly.
            if (w.column == column && !field.isEmpty() &&
                (field == m_doc.texts().*(w.first) || field == m_doc.texts().*(w.second)))
                return field;
        }
        return std::nullopt;
    }

private:
    // As if the text were typed into the frequency editor and committed.
    std::optional<QString> typedFrequency(const QString& field) const {
        QString typed;
        for (QChar c : field) {
            const bool character = c.isDigit() || c == QLatin1Char('.');
            // One bad character refuses the whole field, unlike alias, which drops it. Each
            // character must be a digit or a dot, the text must still be shorter than the receive
            // cell's limit, and the frequency key filter must accept the character after what came
            // before.
            if (!character || typed.size() >= cellLimit(Ch::RxFreq) ||
                !FrequencyKeyAccepted(typed, c))
                return std::nullopt;
            typed += c;
        }
        const RadioSettings& s = m_doc.settings();
        const NormalisedFrequency r =
            normaliseFrequency(typed, StepSize(s.index(Setting::Step)), selectedBandText(s));
        if (!r.result.ok())
            return std::nullopt;
        const Message note = correctionNote(m_doc, typed, r.text);
        if (!note.isNull())
            m_result.corrections.append(m_doc.word(note));
        return r.text;
    }

    // A frequency of a block (a copied channel row): the import's rule, kept where band 1 or
    // band 2 can hold it and never moved to a band edge.
    std::optional<QString> importedFrequency(int column, const QString& field) const {
        const bool receive = column == Ch::RxFreq;
        const RadioSettings& s = m_doc.settings();
        const ImportedFrequency f =
            importFrequency(field, receive ? FrequencySide::Receive : FrequencySide::Transmit,
                            receive ? receiveRanges(s) : transmitRanges(s));
        if (f.outcome == ImportedFrequency::Outcome::Refused)
            return std::nullopt;
        // Only a frequency moved onto the raster adds a correction, and only when it carries a
        // note.
        if (f.outcome == ImportedFrequency::Outcome::Rastered && !f.note.isNull())
            m_result.corrections.append(m_doc.word(f.note));
        return f.text;
    }

    // The alias editor's rules: refused characters drop out, letters go upper case, and the
    // text ends before the character that would pass 6 GBK bytes.
    static QString alias(const QString& field) {
        QString out;
        for (QChar c : field) {
            // Backspace, characters the name filter rejects and other control characters are
            // skipped; the loop goes on with the next character.
            if (c == QLatin1Char('\b') || !NameKeyFilter(c) || c.unicode() < 0x20)
                continue;
            // Cutting stops at the first character that would pass the limit. Upper-casing comes
            // only after the cut.
            if (FilteredLineEdit::gbkLength(out + c) > cellLimit(Ch::Alias))
                break;
            out += c;
        }
        return asciiUpper(out);
    }

    ConfigDocument& m_doc;
    bool m_single;
    ChannelPasteResult& m_result;
};

// A refused text as the status line shows it: control characters visible, long texts cut.
QString shown(const QString& text) {
    QString out;
    // For example, a 20-character text shows as its first 16 characters plus an ellipsis, and a
    // tab among them shows as U+FFFD.
    for (QChar c : text.left(kShownChars))
        out += c.unicode() < 0x20 ? QChar(0xFFFD) : c;
    if (text.size() > kShownChars)
        out += QChar(0x2026);
    return out;
}

void refuse(ChannelPasteResult& result, const ConfigDocument& doc, Cell cell,
            const QString& field) {
    // Row 5 becomes "CH005"; the column's name is read from row 0 of the channel table.
    result.refused.append(QStringLiteral("CH%1 %2 \"%3\"")
                              .arg(cell.row, 3, 10, QLatin1Char('0'))
                              .arg(doc.channels().text(0, cell.column), shown(field)));
}

void pasteRow(ConfigDocument& doc, const PasteRules& rules, int row, int firstColumn,
              int lastColumn, const QStringList& fields, ChannelPasteResult& result) {
    Ch& ch = doc.channels();
    struct Value {
        int column;
        QString text;
    };
    std::optional<QString> receive;
    QVector<Value> values;
    for (int j = 0; j < fields.size(); ++j) {
        const int column = firstColumn + j;
        // Fields past lastColumn are dropped without being reported.
        if (column > lastColumn)
            break;
        const std::optional<QString> value = rules.checked(column, fields.at(j));
        if (!value) {
            // A text equal to the cell's (the ">>" of a copied row) is no refusal.
            if (fields.at(j) != ch.text(row, column))
                refuse(result, doc, {row, column}, fields.at(j));
            continue;
        }
        // The receive frequency is kept apart because it must be written first, since it is what
        // makes an empty row a channel.
        if (column == Ch::RxFreq)
            receive = value;
        else
            values.append({column, *value});
    }
    // A row that is no channel and got no valid receive frequency takes nothing. Each accepted
    // value that differs from the cell is reported as refused.
    if (!doc.ChannelExists(row) && !receive) {
        for (const Value& v : values) {
            if (v.text != ch.text(row, v.column))
                refuse(result, doc, {row, v.column}, v.text);
        }
        return;
    }
    // Only the columns RxFreq through Alias are compared for the written count.
    QStringList before;
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        before.append(ch.text(row, c));
    if (receive) {
        const bool created = !doc.ChannelExists(row);
        ch.setText(row, Ch::RxFreq, *receive);
        // The new channel's defaults are filled before the other pasted values are written, so
        // those values overwrite the defaults.
        if (created)
            doc.FillNewChannel(row);
    }
    for (const Value& v : values) {
        ch.setText(row, v.column, v.text);
        // A tone also stores its index in the list in the extras table, in the receive or transmit
        // code column.
        if (Ch::isTone(v.column)) {
            const int code = ToneList::indexOf(v.text, doc.texts().TextOff);
            doc.extras().setText(row, v.column == Ch::RxTone ? Ex::RxCode : Ex::TxCode,
                                 QString::number(code));
        }
    }
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        result.written += before.at(c - Ch::RxFreq) != ch.text(row, c) ? 1 : 0;
}

} // namespace

QString ChannelPasteResult::statusText(const ConfigDocument& doc) const {
    // Corrections come first, then one summary giving the number of refused cells and the list of
    // them.
    QStringList parts = corrections;
    if (!refused.isEmpty())
        parts.append(doc.text(textid::kPasteRefused)
                         .arg(refused.size())
                         .arg(refused.join(QStringLiteral("; "))));
    return parts.join(QStringLiteral("; "));
}

ChannelPasteResult pasteChannels(ConfigDocument& doc, const QString& text, const QRect& selection) {
    ChannelPasteResult result;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A final line break would leave an empty last line, so it is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QVector<QStringList> rows;
    for (const QString& line : lines) {
        QStringList fields = line.split(QLatin1Char('\t'));
        // A trailing tab is dropped, but a line holding only an empty field keeps it, so an empty
        // line still pastes one empty value.
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        rows.append(fields);
    }
    const bool single = rows.size() == 1 && rows.first().size() == 1;
    // A selection of a single cell does not limit the paste, which then runs to the last channel
    // and the More column. For example, three lines pasted at a single cell in row 5 fill rows 5,
    // 6 and 7.
    const bool limited = selection.width() > 1 || selection.height() > 1;
    const int lastRow = limited ? qMin(selection.bottom(), kChannelCount) : kChannelCount;
    const int lastColumn = limited ? qMin(selection.right(), int(Ch::More)) : int(Ch::More);
    const PasteRules rules(doc, single, result);
    for (int k = 0; k < rows.size(); ++k) {
        const int row = selection.top() + k;
        // Channel rows start at 1 because row 0 holds the headers. A paste stops at the first row
        // outside the range.
        if (row < 1 || row > lastRow)
            break;
        pasteRow(doc, rules, row, selection.left(), lastColumn, rows.at(k), result);
    }
    return result;
}

} // namespace rq

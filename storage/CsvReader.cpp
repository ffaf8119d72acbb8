/*
 * Decodes CSV bytes into records with a character-by-character state machine, after first checking
 * that each line is valid UTF-8 so the error can name a line. Each record keeps the line it
 * started on, and the line counter also advances for breaks inside quoted fields so later records
 * stay aligned. Any error clears the records and fails with a line-tagged message.
 */
#include "storage/CsvReader.h"

#include "document/TextIds.h"

#include <QStringDecoder>

namespace rq {

namespace {

// The specific error becomes a child of the "at line" message, which takes the line number as its
// argument.
Message lineError(int line, int textId) {
    return Message(textid::kCsvAtLine, {QString::number(line)}, {Message(textId)});
}

// The first line that is not valid UTF-8, or 0.
int firstInvalidLine(const QByteArray& bytes) {
    int line = 1;
    qsizetype start = 0;
    // Uses <= so the text after the last '\n' is checked too; a trailing newline makes one extra
    // pass over an empty slice.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // A fresh stateless decoder per line blames a bad sequence on its own line. Splitting at
        // '\n' cannot cut a character, since that byte never occurs inside a multi-byte UTF-8
        // sequence.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString ignored = decoder.decode(bytes.mid(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

} // namespace

CsvReadResult CsvReader::read(const QByteArray& bytes) {
    CsvReadResult result;
    // Every failure path returns no records, as CsvReadResult promises.
    const auto fail = [&](int line, int textId) {
        result.records.clear();
        result.result.fail(lineError(line, textId));
        return result;
    };

    if (const int bad = firstInvalidLine(bytes))
        return fail(bad, textid::kCsvNotUtf8);
    QString text = QString::fromUtf8(bytes);
    // A leading byte-order mark would otherwise become part of the first header name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    State state = State::FieldStart;
    int line = 1;
    CsvRecord record{1, {}};
    QString field;
    bool recordHasText = false;

    // A non-empty field marks the record as having text; an opening quote does too, so a line
    // holding only "" still makes a record.
    const auto endField = [&] {
        if (!field.isEmpty())
            recordHasText = true;
        record.fields += field;
        field.clear();
        state = State::FieldStart;
    };
    const auto endRecord = [&] {
        endField();
        // Blank lines and lines of bare separators (spreadsheets pad with them) are no records.
        if (recordHasText)
            result.records += record;
        // The next record starts at the line counter, which has already been advanced past the
        // break.
        record = CsvRecord{line, {}};
        recordHasText = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const bool cr = c == QLatin1Char('\r');
        const bool lf = c == QLatin1Char('\n');
        // Inside quotes, commas and line breaks are data; a doubled quote adds one quote and skips
        // its partner.
        if (state == State::Quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    state = State::AfterQuote;
                }
                continue;
            }
            // CR LF counts once, at the LF, and a lone CR or a lone LF each count one line.
            if (lf || (cr && !(i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))))
                ++line;
            field += c;
            continue;
        }
        if (cr || lf) {
            // CR LF is consumed as one break, so it ends one record, not two.
            if (cr && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
            continue;
        }
        if (c == QLatin1Char(',')) {
            endField();
            continue;
        }
        // Example: a"b fails at the quote inside an unquoted field, and "a"b fails at the b after
        // the closing quote.
        switch (state) {
        case State::FieldStart:
            if (c == QLatin1Char('"')) {
                state = State::Quoted;
                recordHasText = true;
            } else {
                field += c;
                state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (c == QLatin1Char('"'))
                return fail(line, textid::kCsvQuoteInField);
            field += c;
            break;
        case State::AfterQuote:
            return fail(line, textid::kCsvTextAfterQuote);
        case State::Quoted:
            break;
        }
    }
    // An unclosed quote is reported at the line its record began, since the current line may be
    // far past it.
    if (state == State::Quoted)
        return fail(record.line, textid::kCsvQuoteNotClosed);
    // The last record may lack a final line break and is closed here; after a trailing break
    // nothing is pending, so no empty record is added.
    if (state != State::FieldStart || !record.fields.isEmpty() || !field.isEmpty())
        endRecord();
    return result;
}

} // namespace rq

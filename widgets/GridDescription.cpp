/*
 * Parses the text form of a window description into named properties, and quotes strings back into
 * that form. A recursive-descent Parser walks the text once with a position and a line counter.
 * run() reads name = value pairs, and value() dispatches on the first character to the integer,
 * string, list and binary readers; list() calls value() again for each item. Readers store their
 * message in m_error and return false, and run() then discards everything parsed and reports only
 * the first fault with its line. quoteDescriptionString() escapes the characters that string()
 * unescapes.
 */
#include "widgets/GridDescription.h"

namespace rq {

namespace {

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    DescriptionParseResult run() {
        DescriptionParseResult result;
        for (;;) {
            // Blanks include commas and # comments, so nothing but whitespace is needed between
            // properties.
            skipBlanks();
            if (atEnd())
                break;
            DescriptionProperty property;
            // The line is taken before the name is read, so it is where the name begins.
            property.line = m_line;
            property.name = identifier();
            // identifier() returns empty unless the name starts with a letter, so a digit or
            // symbol here ends parsing.
            if (property.name.isEmpty())
                return fail(result, QStringLiteral("a property name was expected"));
            skipBlanks();
            if (!take(QLatin1Char('=')))
                return fail(result, QStringLiteral("'=' was expected after %1").arg(property.name));
            if (!value(&property.value))
                return fail(result, m_error);
            result.properties.append(property);
        }
        return result;
    }

private:
    DescriptionParseResult& fail(DescriptionParseResult& result, const QString& message) {
        // Clearing the properties means a failed parse never returns a partial list; the line is
        // wherever reading stopped, which may be after the faulty token.
        result.ok = false;
        result.line = m_line;
        result.message = message;
        result.properties.clear();
        return result;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // A null QChar at the end lets callers compare characters without checking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    QChar next() {
        const QChar c = m_text.at(m_pos++);
        // next() is the only place the position advances, so counting newlines here keeps m_line
        // right inside strings and comments too.
        if (c == QLatin1Char('\n'))
            ++m_line;
        return c;
    }
    bool take(QChar c) {
        if (peek() != c)
            return false;
        next();
        return true;
    }

    // Whitespace, commas and comments.
    void skipBlanks() {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace() || c == QLatin1Char(',')) {
                next();
            } else if (c == QLatin1Char('#')) {
                // The newline itself is left for the next pass, which consumes it as whitespace.
                while (!atEnd() && peek() != QLatin1Char('\n'))
                    next();
            } else {
                break;
            }
        }
    }

    QString identifier() {
        const qsizetype start = m_pos;
        // Dots and underscores are allowed after the first letter, so a dotted name reads as one
        // identifier.
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == QLatin1Char('_') ||
                            peek() == QLatin1Char('.')))
            next();
        const QString name = m_text.mid(start, m_pos - start);
        return !name.isEmpty() && name.at(0).isLetter() ? name : QString();
    }

    bool error(const QString& message) {
        m_error = message;
        return false;
    }

    bool value(DescriptionValue* out) {
        skipBlanks();
        if (atEnd())
            return error(QStringLiteral("a value was expected"));
        const QChar c = peek();
        if (c == QLatin1Char('"'))
            return string(out);
        if (c == QLatin1Char('('))
            return list(out);
        if (c == QLatin1Char('{'))
            return binary(out);
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+'))
            return integer(out);
        return error(QStringLiteral("'%1' cannot start a value").arg(c));
    }

    bool integer(DescriptionValue* out) {
        const qsizetype start = m_pos;
        if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+'))
            next();
        // Letters are consumed too, so prefixes and trailing characters become part of the token
        // for toLongLong to judge. With base 0, a 0x prefix reads hexadecimal and a leading 0
        // octal, so 010 is 8.
        while (!atEnd() && peek().isLetterOrNumber())
            next();
        const QString digits = m_text.mid(start, m_pos - start);
        bool ok = false;
        out->kind = DescriptionValue::Kind::Integer;
        out->integer = digits.toLongLong(&ok, 0);
        return ok ? true : error(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    }

    bool string(DescriptionValue* out) {
        next(); // opening quote
        out->kind = DescriptionValue::Kind::String;
        while (!atEnd()) {
            QChar c = next();
            if (c == QLatin1Char('"'))
                return true;
            if (c == QLatin1Char('\\')) {
                // A backslash as the last character falls through to the unclosed-string error.
                if (atEnd())
                    break;
                c = next();
                if (c == QLatin1Char('n'))
                    c = QLatin1Char('\n');
                else if (c == QLatin1Char('r'))
                    c = QLatin1Char('\r');
                else if (c == QLatin1Char('t'))
                    c = QLatin1Char('\t');
            }
            out->string += c;
        }
        return error(QStringLiteral("a string is not closed"));
    }

    bool list(DescriptionValue* out) {
        next(); // (
        out->kind = DescriptionValue::Kind::List;
        for (;;) {
            skipBlanks();
            if (atEnd())
                return error(QStringLiteral("a list is not closed"));
            // Items can be separated by blanks or commas, and lists can nest because value() reads
            // each item.
            if (take(QLatin1Char(')')))
                return true;
            DescriptionValue item;
            if (!value(&item))
                return false;
            out->list.append(item);
        }
    }

    bool binary(DescriptionValue* out) {
        next(); // {
        out->kind = DescriptionValue::Kind::Binary;
        QByteArray hex;
        while (!atEnd() && peek() != QLatin1Char('}')) {
            const QChar c = next();
            // Whitespace can split the digits, so {05 00 02} reads three bytes.
            if (c.isSpace())
                continue;
            if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
                return error(QStringLiteral("'%1' is not a hexadecimal digit").arg(c));
            hex += c.toLatin1();
        }
        if (!take(QLatin1Char('}')))
            return error(QStringLiteral("a binary value is not closed"));
        // Each byte needs two digits; {050} is rejected rather than padded.
        if (hex.size() % 2)
            return error(QStringLiteral("a binary value has an odd number of digits"));
        out->binary = QByteArray::fromHex(hex);
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    QString m_error;
};

} // namespace

DescriptionParseResult parseDescription(const QString& text) {
    return Parser(text).run();
}

QString quoteDescriptionString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // Only a quote and a backslash get a backslash prefix; newline, carriage return and tab
        // become \n, \r and \t, the escapes string() reads back.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace rq

/*
 * Quotes a text for a message: it keeps at most maxChars characters, writes control characters as
 * escapes, and marks a cut with "…".
 */
#include "storage/EscapedText.h"

namespace rq {

QString escapedText(const QString& text, int maxChars) {
    QString out;
    const qsizetype shown = qMin<qsizetype>(text.size(), maxChars);
    for (qsizetype i = 0; i < shown; ++i) {
        const char16_t u = text.at(i).unicode();
        switch (u) {
        case u'\0':
            out += QStringLiteral("\\0");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        default:
            // Other control characters below 0x20, and DEL, become two lowercase hex digits; for
            // example, 0x1B gives \x1b. Characters from 0x80 up are kept as they are.
            if (u < 0x20 || u == 0x7F)
                out += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
            else
                out += text.at(i);
        }
    }
    if (shown < text.size())
        out += QChar(0x2026);
    return out;
}

} // namespace rq

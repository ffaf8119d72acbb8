#include "document/Result.h"

namespace rq {

namespace {

// QString::arg would fill a placeholder found inside an earlier argument's text; a file name
// such as "100%1.q42" must come out as it is.
QString fillPlaceholders(const QString& text, const QStringList& values) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            while (end < text.size() && text.at(end).isDigit() && number < 100)
                number = number * 10 + text.at(end++).digitValue();
            if (number >= 1 && number <= values.size()) {
                out += values.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString wordMessage(const Message& message, const std::function<QString(int)>& textOf) {
    QStringList values = message.args;
    for (const Message& part : message.parts)
        values << wordMessage(part, textOf);
    return fillPlaceholders(textOf(message.id), values);
}

} // namespace rq

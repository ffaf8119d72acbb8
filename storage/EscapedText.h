#pragma once

#include <QString>

namespace rq {

// A text from a file as a message quotes it: control characters written as \0, \t, \r, \n or
// \xNN so that they neither vanish nor break the message, and anything past `maxChars`
// characters cut off with "…".
QString escapedText(const QString& text, int maxChars = 40);

} // namespace rq

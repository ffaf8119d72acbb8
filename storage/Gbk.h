#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace rq {

// Code page 936, the encoding of the .q42 file and of every byte-length limit. Both directions
// are strict: a byte string that is not GBK, or a text GBK cannot hold, gives nothing rather
// than replacement characters.
std::optional<QString> decodeGbk(const QByteArray& bytes);
std::optional<QByteArray> encodeGbk(const QString& text);
// The number of GBK bytes of the text, or -1 when it cannot be encoded.
int gbkLength(const QString& text);
// Index of the character in which byte `bytePosition` (0-based) of the GBK form of `text`
// lies, or text.size() past the end. A position inside a double-byte character gives the next
// character.
qsizetype charIndexAtByte(const QString& text, int bytePosition);

} // namespace rq

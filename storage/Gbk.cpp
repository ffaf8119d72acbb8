/*
 * Converts between QString and GBK bytes with Qt's string converters, failing instead of
 * substituting, and measures GBK byte lengths for width and limit checks.
 */
#include "storage/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace rq {

namespace {
const char* const kGbk = "GBK";

// ASCII is one byte without encoding; any other character is encoded alone, giving -1 when GBK
// lacks it.
int charLength(QChar c) {
    if (c.unicode() < 0x80)
        return 1;
    return gbkLength(QString(c));
}
} // namespace

std::optional<QString> decodeGbk(const QByteArray& bytes) {
    // hasError catches input that is not GBK; isValid is false when no GBK codec is available.
    QStringDecoder decoder(kGbk, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.isValid() || decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encodeGbk(const QString& text) {
    QStringEncoder encoder(kGbk, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

int gbkLength(const QString& text) {
    // An all-ASCII text is as many bytes as characters, which skips the encoder in the common
    // case.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return static_cast<int>(text.size());
    const std::optional<QByteArray> bytes = encodeGbk(text);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

qsizetype charIndexAtByte(const QString& text, int bytePosition) {
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size() && bytes < bytePosition) {
        const int length = charLength(text.at(i));
        // A character that cannot be encoded counts as one byte so the walk still advances. For
        // "a中b" and byte 2, 'a' reaches 1 and '中' reaches 3, giving index 2.
        bytes += length > 0 ? length : 1;
        ++i;
    }
    return i;
}

} // namespace rq

/*
 * Per-key rules for the grid's editors. Each filter gets one typed character and returns the
 * character to insert, possibly changed, or nothing when the key is swallowed. applyKeyFilter
 * picks the filter by KeyFilter. The frequency check also reads the editor's current text.
 * asciiUpper changes whole texts, not keys.
 */
#include "document/KeyFilters.h"

#include <QString>

namespace rq {

namespace {
constexpr char16_t kBackspace = 8;
}

std::optional<QChar> DtmfKeyFilter(QChar key) {
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || c == u'*' || c == u'#' ||
        c == kBackspace)
        return key;
    // Lower-case a to d are turned into their capitals, so 'b' inserts 'B'. Every other letter is
    // swallowed.
    if (c >= u'a' && c <= u'd')
        return QChar(char16_t(c - u'a' + u'A'));
    return std::nullopt;
}

std::optional<QChar> NameKeyFilter(QChar key) {
    const char16_t c = key.unicode();
    // A key in any of these ranges is swallowed. Everything else passes unchanged, including
    // Backspace (8), digits, letters and characters above 0x7E.
    const bool refused = (c >= 1 && c <= 6) || (c >= 9 && c <= 12) || (c >= 14 && c <= 31) ||
                         (c >= 0x21 && c <= 0x29) || c == 0x2C || (c >= 0x3A && c <= 0x40) ||
                         (c >= 0x5B && c <= 0x5E) || c == 0x60 || (c >= 0x7B && c <= 0x7E);
    if (refused)
        return std::nullopt;
    return key;
}

std::optional<QChar> PasswordKeyFilter(QChar key) {
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || c == kBackspace)
        return key;
    return std::nullopt;
}

// KeyFilter::None, and any value not matched by a case, returns the key unchanged.
std::optional<QChar> applyKeyFilter(KeyFilter filter, QChar key) {
    switch (filter) {
    case KeyFilter::Dtmf:
        return DtmfKeyFilter(key);
    case KeyFilter::Name:
        return NameKeyFilter(key);
    case KeyFilter::Digits:
        return PasswordKeyFilter(key);
    case KeyFilter::None:
        break;
    }
    return key;
}

bool FrequencyKeyAccepted(const QString& currentText, QChar key) {
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || c == kBackspace)
        return true;
    // With "43" a point is refused and with "438" it is accepted. A second point is always
    // refused.
    if (c == u'.')
        return currentText.size() >= 3 && !currentText.contains(QLatin1Char('.'));
    return false;
}

QString asciiUpper(const QString& text) {
    // Only a to z change. Accented and other non-ASCII letters stay as typed.
    QString out = text;
    for (QChar& ch : out) {
        if (ch.unicode() >= u'a' && ch.unicode() <= u'z')
            ch = QChar(char16_t(ch.unicode() - u'a' + u'A'));
    }
    return out;
}

} // namespace rq

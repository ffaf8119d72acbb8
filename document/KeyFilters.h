#pragma once

#include <QChar>
#include <optional>

namespace rq {

// Which per-key rule an edit applies.
enum class KeyFilter { None, Dtmf, Name, Digits };

// Each filter takes one typed character (Backspace is QChar(8)) and returns the character to
// insert, possibly transformed, or nothing when the key is swallowed.
std::optional<QChar> DtmfKeyFilter(QChar key);
std::optional<QChar> NameKeyFilter(QChar key);
std::optional<QChar> PasswordKeyFilter(QChar key);
std::optional<QChar> applyKeyFilter(KeyFilter filter, QChar key);

// The frequency editor: digits and Backspace always; "." once the text has 3 characters and no
// point yet. Every other key is swallowed.
bool FrequencyKeyAccepted(const QString& currentText, QChar key);

// Upper case for ASCII letters only, as the power-on message and the alias editor do.
QString asciiUpper(const QString& text);

} // namespace rq

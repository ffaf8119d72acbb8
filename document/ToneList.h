#pragma once

#include <QString>
#include <QStringList>

namespace rq {

// The 266 tone choices: off, 51 CTCSS tones, 107 DCS codes normal, the same 107 inverted.
// The index of an entry is what a channel's RxCode / TxCode stores.
namespace ToneList {

constexpr int kCount = 266;
constexpr int kCtcssCount = 51;
constexpr int kDcsCount = 107;
constexpr int kFirstDcsNormal = 52;
constexpr int kFirstDcsInverted = 159;

// CTCSS tone texts ("63.0" .. "254.1") and DCS code digits ("017" .. "754"), in list order.
const QStringList& ctcssTones();
const QStringList& dcsCodes();

// All entries, entry 0 being the given off word.
QStringList entries(const QString& textOff);

// Entry text for an index 1..265 (entry 0 is the current off word, not known here).
QString entryText(int index);

// Index of a tone text; the off word is recognised through `textOff`. -1 when not an entry.
int indexOf(const QString& text, const QString& textOff);

} // namespace ToneList
} // namespace rq

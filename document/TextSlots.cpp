/*
 * Links each language-table id to the TextSlots member it fills, and recognises value words from
 * every language in a cell. kSlotIds pairs an id with a pointer to a member, so a language switch
 * can set the member through that pointer for each id it reads. The Words functions compare a
 * whole cell with fixed lists of words, so a cell is still understood after the current language
 * has changed.
 */
#include "document/TextSlots.h"

#include <QStringList>

namespace rq {

// The thirteen entries match the struct's thirteen members, one each. Ids 59 and 60 are also
// textid::kPortError and kLinkError.
const TextSlots::SlotId TextSlots::kSlotIds[13] = {
    {34, &TextSlots::TextOff},           {35, &TextSlots::TextOn},
    {36, &TextSlots::TextHigh},          {37, &TextSlots::TextLow},
    {58, &TextSlots::TextErrorTitle},    {59, &TextSlots::TextPortError},
    {60, &TextSlots::TextLinkError},     {62, &TextSlots::TextConfirmTitle},
    {64, &TextSlots::TextConfirmPrompt}, {74, &TextSlots::TextWide},
    {75, &TextSlots::TextNarrow},        {78, &TextSlots::TextCompander},
    {79, &TextSlots::TextScrambler},
};

namespace {

bool isOneOf(const QString& text, const QStringList& words) {
    // Byte-for-byte, case-sensitive: "on" is not an on word.
    return words.contains(text, Qt::CaseSensitive);
}

} // namespace

namespace Words {

// Each list is built once, on first use. A cell matches only if it equals one word completely, so
// surrounding spaces or a prefix make it match nothing.
bool isOff(const QString& text) {
    static const QStringList words{QStringLiteral("關閉"), QStringLiteral("禁用"),
                                   QStringLiteral("OFF")};
    return isOneOf(text, words);
}
bool isOn(const QString& text) {
    static const QStringList words{QStringLiteral("启用"), QStringLiteral("ON"),
                                   QStringLiteral("開啟")};
    return isOneOf(text, words);
}
bool isHigh(const QString& text) {
    static const QStringList words{QStringLiteral("高功率"), QStringLiteral("High")};
    return isOneOf(text, words);
}
bool isLow(const QString& text) {
    static const QStringList words{QStringLiteral("低功率"), QStringLiteral("Low")};
    return isOneOf(text, words);
}
bool isWide(const QString& text) {
    static const QStringList words{QStringLiteral("宽带"), QStringLiteral("Wide"),
                                   QStringLiteral("寬帶")};
    return isOneOf(text, words);
}
bool isNarrow(const QString& text) {
    static const QStringList words{QStringLiteral("窄带"), QStringLiteral("Narrow"),
                                   QStringLiteral("窄帶")};
    return isOneOf(text, words);
}
bool isCompander(const QString& text) {
    static const QStringList words{QStringLiteral("压扩"), QStringLiteral("Comp"),
                                   QStringLiteral("壓擴")};
    return isOneOf(text, words);
}
bool isScrambler(const QString& text) {
    static const QStringList words{QStringLiteral("扰频"), QStringLiteral("scrambler"),
                                   QStringLiteral("擾頻")};
    return isOneOf(text, words);
}

} // namespace Words
} // namespace rq

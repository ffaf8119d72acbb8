#pragma once

#include <QString>

namespace rq {

// The current language's value words and message texts. Cells hold these words, so a cell's
// meaning is decided by comparing it with the slots of the same language.
struct TextSlots {
    QString TextOff;
    QString TextOn;
    QString TextHigh;
    QString TextLow;
    QString TextErrorTitle;
    QString TextPortError;
    QString TextLinkError;
    QString TextConfirmTitle;
    QString TextConfirmPrompt;
    QString TextWide;
    QString TextNarrow;
    QString TextCompander;
    QString TextScrambler;

    // Language table id of each slot, in the order the language switch reads them.
    struct SlotId {
        int id;
        QString TextSlots::*slot;
    };
    static const SlotId kSlotIds[13];
};

// The words of every language that a re-translation recognises in a cell.
namespace Words {
bool isOff(const QString& text);
bool isOn(const QString& text);
bool isHigh(const QString& text);
bool isLow(const QString& text);
bool isWide(const QString& text);
bool isNarrow(const QString& text);
bool isCompander(const QString& text);
bool isScrambler(const QString& text);
} // namespace Words

} // namespace rq

/*
 * Holds the document state and the operations on it: setting up and clearing channel rows,
 * snapshot and restore of both tables and the settings, lookup of message texts, and the language
 * switch. A language switch runs in a fixed order: store the table, fill the text slots, rebuild
 * the localised setting lists from those slots, rewrite the channel words, and only then emit
 * languageApplied. FillNewChannel and retranslateChannels both write value words taken from
 * m_texts, so a channel holds the words of whatever language was current when it was written.
 */
#include "document/ConfigDocument.h"

#include "document/LanguageTable.h"

namespace rq {

using Ch = ChannelTable;
using Ex = ChannelExtraTable;

ConfigDocument::ConfigDocument(QObject* parent) : QObject(parent) {}

bool ConfigDocument::ChannelExists(int row) const {
    // A row is a channel exactly when its receive frequency cell is non-empty; no other cell is
    // looked at.
    return !m_channels.text(row, Ch::RxFreq).isEmpty();
}

void ConfigDocument::FillNewChannel(int row) {
    const TextSlots& t = m_texts;
    // The transmit frequency copies the receive one, so the receive cell must be set before this
    // call.
    m_channels.setText(row, Ch::TxFreq, m_channels.text(row, Ch::RxFreq));
    m_channels.setText(row, Ch::RxTone, t.TextOff);
    m_channels.setText(row, Ch::TxTone, t.TextOff);
    m_channels.setText(row, Ch::Power, t.TextHigh);
    m_channels.setText(row, Ch::Bandwidth, t.TextWide);
    m_channels.setText(row, Ch::ScanAdd, t.TextOn);
    m_channels.setText(row, Ch::Dtmf, t.TextOff);
    m_channels.setText(row, Ch::PttId, t.TextOff);
    m_channels.setText(row, Ch::Alias, QString());
    m_extras.setText(row, Ex::TailElim, t.TextOn);
    m_extras.setText(row, Ex::Vox, t.TextOff);
    m_extras.setText(row, Ex::BusyLock, t.TextOff);
    // The codes are digit text, not words, so a language switch leaves them alone.
    m_extras.setText(row, Ex::RxCode, QStringLiteral("0"));
    m_extras.setText(row, Ex::TxCode, QStringLiteral("0"));
    m_extras.setText(row, Ex::VoiceMode, t.TextOff);
    m_extras.setText(row, Ex::ShowAlias, t.TextOff);
}

void ConfigDocument::ClearChannel(int row) {
    // The loop runs from RxFreq to Alias, leaving Number (0) and More (11) in place; the extra
    // loop likewise skips Label.
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        m_channels.setText(row, c, QString());
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
        m_extras.setText(row, c, QString());
}

void ConfigDocument::ClearAllChannels() {
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c) {
        // Starts at row 1 so that the header row is kept.
        for (int r = 1; r <= kChannelCount; ++r)
            m_channels.setText(r, c, QString());
    }
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c) {
        for (int r = 1; r <= kChannelCount; ++r)
            m_extras.setText(r, c, QString());
    }
}

void ConfigDocument::ResetDocument() {
    // Settings are reset first, then every channel row is emptied.
    m_settings.resetToDefaults();
    ClearAllChannels();
}

ConfigDocument::Snapshot ConfigDocument::snapshot() const {
    return {m_channels.cells(), m_extras.cells(), m_settings.state()};
}

void ConfigDocument::restore(const Snapshot& snapshot) {
    m_channels.restoreCells(snapshot.channels);
    m_extras.restoreCells(snapshot.extras);
    m_settings.restoreState(snapshot.settings);
}

QString ConfigDocument::text(int id) const {
    // An id missing from the current table falls back to the built-in English text.
    if (m_language.contains(id))
        return m_language.text(id);
    return LanguageTable::builtinEnglish().text(id);
}

QString ConfigDocument::word(const Message& message) const {
    // The lookup handed to wordMessage uses the same fallback for each id in the message.
    return wordMessage(message, [this](int id) { return text(id); });
}

void ConfigDocument::applyLanguage(const LanguageTable& table) {
    m_language = table;
    for (const TextSlots::SlotId& s : TextSlots::kSlotIds) {
        if (table.contains(s.id))
            m_texts.*(s.slot) = table.text(s.id);
    }
    // This must follow the slot update, because rebuildLists reads m_texts.TextOff.
    rebuildLists(table);
    retranslateChannels();
    emit languageApplied();
}

void ConfigDocument::rebuildLists(const LanguageTable& table) {
    RadioSettings& s = m_settings;
    // A text the table lacks keeps the item that stands at that place now.
    const auto item = [&](Setting id, int at, int textId) {
        return table.text(textId, s.items(id).value(at));
    };
    const auto rebuild = [&](Setting id, const QStringList& items) {
        // The index is read before setItems and set again after it, so the selection survives the
        // new list whatever setItems does with the index.
        const int kept = s.index(id);
        s.setItems(id, items);
        s.setIndex(id, kept);
    };
    const auto replaceFirst = [&](Setting id, const QString& first) {
        QStringList items = s.items(id);
        // An empty list gains the word as its only item; otherwise just item 0 is replaced.
        if (items.isEmpty())
            items += first;
        else
            items[0] = first;
        rebuild(id, items);
    };

    // Off plus seven entries; when the table has id 48 each entry is its number followed by that
    // text, so a text S gives "1S" through "7S"; otherwise items 1..7 are kept, empty where the
    // list is shorter.
    QStringList tot{m_texts.TextOff};
    for (int m = 1; m <= 7; ++m) {
        const QString word = table.contains(48) ? QString::number(m) + table.text(48)
                                                : s.items(Setting::Tot).value(m);
        tot += word;
    }
    rebuild(Setting::Tot, tot);
    replaceFirst(Setting::Apo, m_texts.TextOff);
    rebuild(Setting::Band, {item(Setting::Band, 0, 89), item(Setting::Band, 1, 88)});
    // The first two items are the same in every language; only items 2 and 3 are looked up.
    rebuild(Setting::Monitor, {QStringLiteral("CTC/DCS"), QStringLiteral("DTMF"),
                               item(Setting::Monitor, 2, 104), item(Setting::Monitor, 3, 105)});
    rebuild(Setting::PttId, {item(Setting::PttId, 0, 118), item(Setting::PttId, 1, 119),
                             item(Setting::PttId, 2, 120)});
    rebuild(Setting::StunType, {item(Setting::StunType, 0, 134), item(Setting::StunType, 1, 135)});
    for (Setting key : {Setting::KeyAssignment1, Setting::KeyAssignment2, Setting::KeyAssignment3,
                        Setting::KeyAssignment4, Setting::KeyAssignment5}) {
        // Four fixed words, then four looked-up items at indexes 4 to 7, the same for each of the
        // five keys.
        rebuild(key, {QStringLiteral("FM"), QStringLiteral("LED"), QStringLiteral("DTMF"),
                      QStringLiteral("SCAN"), item(key, 4, 136), item(key, 5, 137),
                      item(key, 6, 138), item(key, 7, 139)});
    }
}

void ConfigDocument::retranslateChannels() {
    const TextSlots& t = m_texts;
    // Words recognises the on and off words whatever language wrote them; an unrecognised value
    // stays as typed.
    const auto onOff = [&](const QString& s) -> QString {
        if (Words::isOff(s))
            return t.TextOff;
        if (Words::isOn(s))
            return t.TextOn;
        return s;
    };
    // Only the off word is replaced; a tone code is kept as is.
    const auto tone = [&](const QString& s) { return Words::isOff(s) ? t.TextOff : s; };
    const auto power = [&](const QString& s) -> QString {
        if (Words::isHigh(s))
            return t.TextHigh;
        if (Words::isLow(s))
            return t.TextLow;
        return s;
    };
    const auto bandwidth = [&](const QString& s) -> QString {
        if (Words::isNarrow(s))
            return t.TextNarrow;
        if (Words::isWide(s))
            return t.TextWide;
        return s;
    };
    const auto voice = [&](const QString& s) -> QString {
        if (Words::isOff(s))
            return t.TextOff;
        if (Words::isCompander(s))
            return t.TextCompander;
        if (Words::isScrambler(s))
            return t.TextScrambler;
        return s;
    };
    // Reads the cell, maps it with the given rule and writes it back; the generic parameter lets
    // each lambda type serve as a rule.
    const auto apply = [](TextTable& table, int row, int column, auto rule) {
        table.setText(row, column, rule(table.text(row, column)));
    };
    // Rows 1..199 only, so the header row is never rewritten.
    for (int r = 1; r <= kChannelCount; ++r) {
        apply(m_channels, r, Ch::RxTone, tone);
        apply(m_channels, r, Ch::TxTone, tone);
        apply(m_channels, r, Ch::Power, power);
        apply(m_channels, r, Ch::Bandwidth, bandwidth);
        for (int c : {Ch::ScanAdd, Ch::Dtmf, Ch::PttId})
            apply(m_channels, r, c, onOff);
        for (int c : {Ex::TailElim, Ex::Vox, Ex::BusyLock})
            apply(m_extras, r, c, onOff);
        apply(m_extras, r, Ex::VoiceMode, voice);
        apply(m_extras, r, Ex::ShowAlias, onOff);
    }
}

} // namespace rq

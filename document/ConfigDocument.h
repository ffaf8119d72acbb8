#pragma once

#include "document/ChannelTable.h"
#include "document/LanguageTable.h"
#include "document/RadioSettings.h"
#include "document/Result.h"
#include "document/TextSlots.h"

#include <QObject>

namespace rq {

// The one configuration document: the channel tables, the settings and the current language's
// text slots. The windows, the file and the radio link all work on this copy.
class ConfigDocument : public QObject {
    Q_OBJECT
public:
    explicit ConfigDocument(QObject* parent = nullptr);

    const TextSlots& texts() const { return m_texts; }
    ChannelTable& channels() { return m_channels; }
    const ChannelTable& channels() const { return m_channels; }
    ChannelExtraTable& extras() { return m_extras; }
    const ChannelExtraTable& extras() const { return m_extras; }
    RadioSettings& settings() { return m_settings; }
    const RadioSettings& settings() const { return m_settings; }

    bool ChannelExists(int row) const;
    // Makes the row a channel with the defaults, its receive frequency already normalised.
    void FillNewChannel(int row);
    // Empties the data cells of one row, or of every channel row.
    void ClearChannel(int row);
    void ClearAllChannels();

    // The document part of the new-document reset: settings to their reset values, then every
    // channel emptied.
    void ResetDocument();

    // The document part of a language switch: the slots, the localised item lists (keeping each
    // selected index) and the words standing in both channel tables.
    void applyLanguage(const LanguageTable& table);

    // Replaces the recognised value words of every channel row by the current slots.
    void retranslateChannels();

    // What the file and the radio hold: both channel tables and every setting, as values. The
    // language's slots are not part of it. Restoring announces what changes, like any edit.
    struct Snapshot {
        QVector<QString> channels;
        QVector<QString> extras;
        RadioSettings::State settings;
        bool operator==(const Snapshot& o) const {
            return channels == o.channels && extras == o.extras && settings == o.settings;
        }
        bool operator!=(const Snapshot& o) const { return !(*this == o); }
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // The language applied last (empty before the first).
    const LanguageTable& language() const { return m_language; }
    // A message text (document/TextIds.h) in the current language; the built-in English text
    // when the current table lacks it.
    QString text(int id) const;
    // A library's message worded in the current language, English where the table lacks an id.
    QString word(const Message& message) const;

signals:
    void languageApplied();

private:
    void rebuildLists(const LanguageTable& table);

    TextSlots m_texts;
    LanguageTable m_language;
    ChannelTable m_channels;
    ChannelExtraTable m_extras;
    RadioSettings m_settings;
};

} // namespace rq

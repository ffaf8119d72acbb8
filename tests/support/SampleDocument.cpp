/*
 * Builds a sample document whose settings and channels differ from a fresh one. It also lists the
 * differences between two documents as text lines, so a document that has been saved and loaded
 * again can be checked against the one it came from. fill sets the band lists first, then steps
 * each setting definition according to its kind, then overrides a few settings and fills each
 * channel row.
 */
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "storage/ChannelCells.h"

namespace sample {

using namespace rq;

// Loads the named table from RQ_LANGUAGE_DIR. The document is left untouched when the table is
// missing.
bool applyLanguage(ConfigDocument& doc, const QString& name) {
    const std::optional<LanguageTable> table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), name);
    if (!table)
        return false;
    doc.applyLanguage(*table);
    return true;
}

void fill(ConfigDocument& doc) {
    RadioSettings& s = doc.settings();
    // Band lists are set here because the loop skips Band settings. BandRx starts with a single
    // item before another range is selected or appended.
    s.setItems(Setting::BandRx, {QStringLiteral("400-470MHz")});
    s.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    s.selectOrAppend(Setting::BandTx, QStringLiteral("400-470MHz"));
    s.selectOrAppend(Setting::BandRx1, QStringLiteral("350-390MHz"));
    s.selectOrAppend(Setting::BandTx1, QStringLiteral("450-520MHz"));
    int n = 0;
    for (const SettingDefinition& d : settingDefinitions()) {
        ++n;
        switch (d.kind) {
        case SettingKind::List:
            // Moves a list one item past its start, wrapping around: start 2 of 3 items gives
            // (2+1)%3 = 0.
            s.setIndex(d.id, (d.start.toInt() + 1) % static_cast<int>(d.items.size()));
            break;
        case SettingKind::Switch:
            s.setOn(d.id, !d.start.toBool());
            break;
        case SettingKind::Number:
            s.setNumber(d.id, d.start.toInt() + d.increment);
            break;
        case SettingKind::Text:
            // Texts carry the definition's position: the fifth definition gives "5*#".
            s.setText(d.id, QStringLiteral("%1*#").arg(n));
            break;
        case SettingKind::Band:
            break;
        }
    }
    // After the switches: "Exp Freq." on leaves "Band" as set here.
    s.setIndex(Setting::Band, 0);
    // These overrides replace the loop's values: APO at 13, Group at -1 (nothing selected), a
    // Chinese opening message, and an empty Call9.
    s.setIndex(Setting::Apo, 13);
    s.setIndex(Setting::Group, -1);
    s.setText(Setting::OpenMsgName, QStringLiteral("中文AB"));
    s.setText(Setting::Call9, QString());

    for (int row = 1; row <= kChannelCount; ++row) {
        doc.channels().setText(
            row, ChannelTable::RxFreq,
            QStringLiteral("%1.%2").arg(400 + row).arg(row * 125, 5, 10, QLatin1Char('0')));
        doc.FillNewChannel(row);
        // Odd rows get low power and an alias such as 别名1. Even rows keep the fill's values,
        // except row 2, which gets the alias below.
        if (row % 2) {
            doc.channels().setText(row, ChannelTable::Power, doc.texts().TextLow);
            doc.channels().setText(row, ChannelTable::Alias,
                                   QStringLiteral("别名%1").arg(row % 10));
        }
        // Both characters end in the byte of '|' in GBK.
        if (row == 2)
            doc.channels().setText(row, ChannelTable::Alias, QStringLiteral("亅皘"));
        // Every third row gets a receive tone, a receive code and a Chinese voice mode text.
        if (row % 3 == 0) {
            doc.channels().setText(row, ChannelTable::RxTone, QStringLiteral("D023N"));
            doc.extras().setText(row, ChannelExtraTable::RxCode, QStringLiteral("53"));
            doc.extras().setText(row, ChannelExtraTable::VoiceMode, QStringLiteral("加密"));
        }
    }
}

// Compares the settings that have a file key, then the stored cells of each row. It adds one line
// of the form "key: 'left' / 'right'" for each mismatch.
QStringList differences(const ConfigDocument& a, const ConfigDocument& b) {
    QStringList out;
    const RadioSettings& x = a.settings();
    const RadioSettings& y = b.settings();
    const auto differ = [&](const QString& key, const QString& left, const QString& right) {
        if (left != right)
            out += QStringLiteral("%1: '%2' / '%3'").arg(key, left, right);
    };
    for (const SettingDefinition& d : settingDefinitions()) {
        // Settings without a file key are skipped, because files do not store them.
        if (d.fileKey.isEmpty())
            continue;
        switch (d.kind) {
        case SettingKind::List:
            // Lists are compared by index, bands by their current text, and switches as 1 or 0.
            differ(d.fileKey, QString::number(x.index(d.id)), QString::number(y.index(d.id)));
            break;
        case SettingKind::Band:
            differ(d.fileKey, x.currentText(d.id), y.currentText(d.id));
            break;
        case SettingKind::Switch:
            differ(d.fileKey, QString::number(x.isOn(d.id)), QString::number(y.isOn(d.id)));
            break;
        case SettingKind::Number:
            differ(d.fileKey, QString::number(x.number(d.id)), QString::number(y.number(d.id)));
            break;
        case SettingKind::Text:
            differ(d.fileKey, x.text(d.id), y.text(d.id));
            break;
        }
    }
    // Cells are compared through cellText, so the check covers exactly the cells that channelCells
    // lists.
    for (int row = 1; row <= kChannelCount; ++row) {
        for (const ChannelCell& cell : channelCells())
            differ(QStringLiteral("channel %1 %2").arg(row).arg(cell.name), cellText(a, row, cell),
                   cellText(b, row, cell));
    }
    return out;
}

} // namespace sample

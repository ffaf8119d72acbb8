/*
 * Compares two documents cell by cell and setting by setting, and words each difference as a line
 * that uses fixed English names, so the output does not depend on either document's language.
 * Channel lines come first, row by row and in kColumns order within a row, then the settings in
 * settingDefinitions order. For each setting kind sameSetting decides whether the two values
 * differ and settingValue words them for the line, while inScope drops the settings that a write
 * does not store.
 */
#include "document/DocumentDiff.h"

#include "document/ConfigDocument.h"

namespace rq {

namespace {

// Names that stay the same in every language, like the file keys of the settings.
struct ColumnName {
    // True reads from the extra table, false from the main channel table.
    bool extra;
    int column;
    const char* name;
};

// Number, More and the extra Label column have no entry here, so they are never compared.
const ColumnName kColumns[] = {
    {false, ChannelTable::RxFreq, "RX frequency"},
    {false, ChannelTable::RxTone, "RX tone"},
    {false, ChannelTable::TxFreq, "TX frequency"},
    {false, ChannelTable::TxTone, "TX tone"},
    {false, ChannelTable::Power, "power"},
    {false, ChannelTable::Bandwidth, "bandwidth"},
    {false, ChannelTable::ScanAdd, "scan add"},
    {false, ChannelTable::Dtmf, "DTMF"},
    {false, ChannelTable::PttId, "PTT ID"},
    {false, ChannelTable::Alias, "alias"},
    {true, ChannelExtraTable::TailElim, "tail elimination"},
    {true, ChannelExtraTable::Vox, "VOX"},
    {true, ChannelExtraTable::BusyLock, "busy lockout"},
    {true, ChannelExtraTable::RxCode, "RX code"},
    {true, ChannelExtraTable::TxCode, "TX code"},
    {true, ChannelExtraTable::VoiceMode, "voice mode"},
    {true, ChannelExtraTable::ShowAlias, "show alias"},
};

QString cell(const ConfigDocument& doc, const ColumnName& column, int row) {
    return column.extra ? doc.extras().text(row, column.column)
                        : doc.channels().text(row, column.column);
}

// A setting's value as the user sees it; lists by their shown item, so that two documents in
// different languages still compare by index (the item's index is shown too).
QString settingValue(const RadioSettings& settings, const SettingDefinition& d) {
    switch (d.kind) {
    case SettingKind::List:
        // A list at index 2 whose shown item is X is worded "2 (X)".
        return QStringLiteral("%1 (%2)").arg(settings.index(d.id)).arg(settings.currentText(d.id));
    case SettingKind::Band:
        // A band is compared and shown by its text, with no index.
        return settings.currentText(d.id);
    case SettingKind::Switch:
        return settings.isOn(d.id) ? QStringLiteral("on") : QStringLiteral("off");
    case SettingKind::Number:
        return QString::number(settings.number(d.id));
    case SettingKind::Text:
        return settings.text(d.id);
    }
    return QString();
}

bool sameSetting(const RadioSettings& a, const RadioSettings& b, const SettingDefinition& d) {
    switch (d.kind) {
    case SettingKind::List:
        // Lists compare by index alone, so the same choice shown in two languages counts as equal.
        return a.index(d.id) == b.index(d.id);
    case SettingKind::Band:
        return a.currentText(d.id) == b.currentText(d.id);
    case SettingKind::Switch:
        return a.isOn(d.id) == b.isOn(d.id);
    case SettingKind::Number:
        return a.number(d.id) == b.number(d.id);
    case SettingKind::Text:
        return a.text(d.id) == b.text(d.id);
    }
    // A kind not handled above counts as equal and is never reported.
    return true;
}

bool inScope(const SettingDefinition& d, const ConfigDocument& a, DocumentDiff::Scope scope) {
    if (scope == DocumentDiff::Scope::Everything)
        return true;
    if (d.kind == SettingKind::Band || d.id == Setting::PasswordChange)
        return false;
    // Only `a`, the written document, decides whether the password is compared; PasswordChange in
    // `b` plays no part.
    return d.id != Setting::Password || a.settings().isOn(Setting::PasswordChange);
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

QStringList DocumentDiff::compare(const ConfigDocument& a, const ConfigDocument& b, Scope scope) {
    QStringList lines;
    for (int row = 1; row <= kChannelCount; ++row) {
        for (const ColumnName& column : kColumns) {
            const QString left = cell(a, column, row);
            const QString right = cell(b, column, row);
            // Cells compare as exact text, so "438.1250" against "438.12500" is reported as a
            // difference.
            if (left != right)
                lines += QStringLiteral("channel %1 %2: %3 -> %4")
                             .arg(row)
                             .arg(QLatin1String(column.name), quoted(left), quoted(right));
        }
    }
    for (const SettingDefinition& d : settingDefinitions()) {
        if (!inScope(d, a, scope) || sameSetting(a.settings(), b.settings(), d))
            continue;
        // Any setting with an empty file key is named "password" in its line.
        const QString name = d.fileKey.isEmpty() ? QStringLiteral("password") : d.fileKey;
        lines += QStringLiteral("setting %1: %2 -> %3")
                     .arg(name, quoted(settingValue(a.settings(), d)),
                          quoted(settingValue(b.settings(), d)));
    }
    return lines;
}

} // namespace rq

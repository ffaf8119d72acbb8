/*
 * Helpers shared by the radio tests. They build a document with English applied, turn a
 * procedure's result into the text a user reads, place channels, and count log frames. The
 * radiotest part fills a document that touches the channel columns, the extra columns and each
 * kind of setting. It also compares two documents field by field with QtTest checks, so a document
 * that has gone through a transfer can be checked against the one it came from.
 */
#pragma once

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "radio/RadioProcedure.h"

#include <QString>
#include <QStringList>
#include <QtTest>
#include <memory>

// A document as the program has it after start: English applied.
inline std::unique_ptr<rq::ConfigDocument> englishDocument() {
    auto doc = std::make_unique<rq::ConfigDocument>();
    const std::optional<rq::LanguageTable> english =
        rq::LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("english"));
    // When the English table cannot be loaded, the document comes back with no language applied
    // instead of the call failing.
    if (english)
        doc->applyLanguage(*english);
    return doc;
}

// A procedure's notice as the user reads it in the document's language, one line a message.
inline QString notice(const rq::ConfigDocument& doc, const rq::LinkResult& result) {
    // The error comes first, then each note on a line of its own.
    QStringList lines{doc.word(result.result.error())};
    for (const rq::Message& note : result.result.notes())
        lines += doc.word(note);
    return lines.join(QLatin1Char('\n'));
}

// The step a procedure stopped at, in the document's language.
inline QString failedStepText(const rq::ConfigDocument& doc, const rq::LinkResult& result) {
    return doc.word(rq::stepMessage(result.failedStep));
}

// A channel with the new-channel defaults and the given frequencies.
inline void putChannel(rq::ConfigDocument& doc, int row, const QString& rx,
                       const QString& tx = QString()) {
    // The receive frequency is set before FillNewChannel, and a given transmit frequency only
    // after it, so the value the fill puts in the transmit column is replaced.
    doc.channels().setText(row, rq::ChannelTable::RxFreq, rx);
    doc.FillNewChannel(row);
    // A null tx keeps what the fill chose. An empty but non-null text is written as it is.
    if (!tx.isNull())
        doc.channels().setText(row, rq::ChannelTable::TxFreq, tx);
}

// Frames of a log that begin with the given hex text.
inline int countFrames(const QStringList& frames, const QString& prefix) {
    int n = 0;
    // Example: prefix "AA" over frames "AA01", "AB05" and "AA" counts 2.
    for (const QString& f : frames)
        n += f.startsWith(prefix) ? 1 : 0;
    return n;
}

// "a b c" as a list of texts.
inline QStringList words(const char* text) {
    // Runs of spaces give no empty entries: "a  b" yields two words.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

namespace radiotest {
using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

// A document that uses every kind of field.
inline std::unique_ptr<ConfigDocument> richDocument() {
    auto doc = englishDocument();
    ConfigDocument& d = *doc;
    // Row 1 leaves the transmit frequency to the fill and switches on alias, DTMF, PTT ID and VOX.
    putChannel(d, 1, QStringLiteral("438.12500"));
    d.channels().setText(1, Ch::Alias, QStringLiteral("CH-1"));
    d.channels().setText(1, Ch::Dtmf, QStringLiteral("ON"));
    d.channels().setText(1, Ch::PttId, QStringLiteral("ON"));
    d.extras().setText(1, Ex::Vox, QStringLiteral("ON"));

    // Row 2 has a split transmit frequency and sets tones, power, bandwidth, scan, DTMF, PTT ID
    // and an alias with punctuation, followed by its extra columns.
    putChannel(d, 2, QStringLiteral("145.00625"), QStringLiteral("145.60625"));
    const struct {
        int column;
        const char* text;
    } channel2[] = {{Ch::RxTone, "67.0"},      {Ch::TxTone, "D023N"}, {Ch::Power, "Low"},
                    {Ch::Bandwidth, "Narrow"}, {Ch::ScanAdd, "OFF"},  {Ch::Dtmf, "ON"},
                    {Ch::PttId, "ON"},         {Ch::Alias, "R2 +*"}};
    for (const auto& c : channel2)
        d.channels().setText(2, c.column, QString::fromUtf8(c.text));
    const struct {
        int column;
        const char* text;
    } extras2[] = {{Ex::TailElim, "OFF"}, {Ex::Vox, "ON"},    {Ex::BusyLock, "ON"},
                   {Ex::RxCode, "2"},     {Ex::TxCode, "53"}, {Ex::VoiceMode, "Comp"},
                   {Ex::ShowAlias, "ON"}};
    for (const auto& c : extras2)
        d.extras().setText(2, c.column, QString::fromUtf8(c.text));

    // Row 3 sets each tone together with a code in the extra table, plus a voice mode.
    putChannel(d, 3, QStringLiteral("446.00000"), QStringLiteral("441.00000"));
    d.channels().setText(3, Ch::RxTone, QStringLiteral("D754I"));
    d.extras().setText(3, Ex::RxCode, QStringLiteral("265"));
    d.channels().setText(3, Ch::TxTone, QStringLiteral("254.1"));
    d.extras().setText(3, Ex::TxCode, QStringLiteral("51"));
    d.extras().setText(3, Ex::VoiceMode, QStringLiteral("scrambler"));
    // Row 199 gets only a frequency and the new-channel defaults.
    putChannel(d, 199, QStringLiteral("470.00000"));

    // Settings of each kind are changed: list indices, switches, numbers and texts, including
    // three entries of the call list.
    RadioSettings& s = d.settings();
    s.setIndex(Setting::Squelch, 5);
    s.setIndex(Setting::Apo, 3);
    s.setOn(Setting::Beep, false);
    s.setIndex(Setting::Monitor, 1);
    s.setOn(Setting::OpMsgEnable, true);
    s.setText(Setting::OpenMsgName, QStringLiteral("HELLO"));
    s.setNumber(Setting::DigitTime, 150);
    s.setNumber(Setting::AutoReset, 33);
    s.setIndex(Setting::KeyAssignment3, 7);
    s.setText(Setting::Bot, QStringLiteral("123#"));
    s.setText(Setting::Eot, QStringLiteral("*0D"));
    s.setText(Setting::Private, QStringLiteral("4567"));
    s.setText(Setting::StunCode, QStringLiteral("89AB"));
    s.setText(callEntry(0), QStringLiteral("1000"));
    s.setText(callEntry(5), QStringLiteral("123456789012345"));
    s.setText(callEntry(9), QStringLiteral("ABCD*#"));
    return doc;
}

// Checks rows 1 to kChannelCount, channel columns RxFreq through Alias and extra columns TailElim
// through ShowAlias, then each defined setting by its kind. QCOMPARE and QVERIFY2 return from this
// function on the first mismatch, so a caller that goes on should check
// QTest::currentTestFailed().
inline void compareDocuments(const ConfigDocument& got, const ConfigDocument& expected) {
    for (int r = 1; r <= kChannelCount; ++r) {
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            QCOMPARE(got.channels().text(r, c), expected.channels().text(r, c));
        for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
            QCOMPARE(got.extras().text(r, c), expected.extras().text(r, c));
    }
    for (const SettingDefinition& d : settingDefinitions()) {
        const RadioSettings& g = got.settings();
        const RadioSettings& e = expected.settings();
        switch (d.kind) {
        case SettingKind::List:
            // List and switch checks print the setting's file key, so a failure names the setting.
            QVERIFY2(g.index(d.id) == e.index(d.id), qPrintable(d.fileKey));
            break;
        case SettingKind::Switch:
            // PasswordChange and Password are left out of the comparison, and Band settings are
            // not compared at all.
            if (d.id != Setting::PasswordChange)
                QVERIFY2(g.isOn(d.id) == e.isOn(d.id), qPrintable(d.fileKey));
            break;
        case SettingKind::Number:
            QCOMPARE(g.number(d.id), e.number(d.id));
            break;
        case SettingKind::Text:
            if (d.id != Setting::Password)
                QCOMPARE(g.text(d.id), e.text(d.id));
            break;
        case SettingKind::Band:
            break;
        }
    }
}

} // namespace radiotest

/*
 * Tests the document layer: the fixed tone list, the channel and extras tables owned by
 * ConfigDocument, RadioSettings start values, reset and setter reactions, switching language
 * tables, snapshots and message wording. Each slot builds its own ConfigDocument or RadioSettings,
 * so no state passes from one case to the next. Cell and list texts are words of the current
 * language, so most slots first apply a table through the local language() helper. Where no table
 * is applied, the checks use indices, numbers and language-free texts instead.
 */
#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "document/ToneList.h"

#include <QSignalSpy>
#include <QtTest>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// Loads the named table from the build's language directory and returns a copy of it. A missing
// table stops the whole run with qFatal, so every later comparison can assume real words.
LanguageTable language(const char* baseName) {
    const auto table =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QString::fromLatin1(baseName));
    if (!table)
        qFatal("language table %s missing", baseName);
    return *table;
}

} // namespace

// QtTest runs each private slot as one test. A slot with a _data twin runs once for each row that
// the twin adds, and reads that row's columns with QFETCH.
class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void toneIndices_data();
    void toneIndices();
    void channelOperations();
    void startAndResetValues();
    void setterRules();
    void retranslation();
    void languageRebuildsListsKeepingIndex();
    void missingIdsKeepTheirTexts();
    void snapshotRestoresEveryValue();
    void messagesWordedInTheCurrentLanguage();
};

// The rows pin the layout of the tone list. Index 0 is the off word and 1 to 51 are CTCSS tones.
// DCS normal codes take 52 to 158 and inverted codes 159 to 265, so each DCS half has 158 - 52 + 1
// = 107 entries. "67.1" is absent and must give -1.
void TestDocument::toneIndices_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("first ctcss") << "63.0" << 1;
    QTest::newRow("last ctcss") << "254.1" << 51;
    QTest::newRow("first dcs normal") << "D017N" << 52;
    QTest::newRow("last dcs normal") << "D754N" << 158;
    QTest::newRow("first dcs inverted") << "D017I" << 159;
    QTest::newRow("last dcs inverted") << "D754I" << 265;
    QTest::newRow("off word") << "OFF" << 0;
    QTest::newRow("not an entry") << "67.1" << -1;
}

void TestDocument::toneIndices() {
    QFETCH(QString, text);
    QFETCH(int, index);
    // The off word is passed in, so "OFF" finds index 0 only because the same word is given here.
    QCOMPARE(ToneList::indexOf(text, QStringLiteral("OFF")), index);
    // The list is built with the same off word, so the entry at the found index must read back as
    // the same text.
    const QStringList entries = ToneList::entries(QStringLiteral("OFF"));
    QCOMPARE(entries.size(), ToneList::kCount);
    // The -1 row skips this check, because at(-1) would be out of range.
    if (index >= 0)
        QCOMPARE(entries.at(index), text);
}

void TestDocument::channelOperations() {
    ConfigDocument doc;
    // English is applied first because FillNewChannel writes language words such as "High" and
    // "ON".
    doc.applyLanguage(language("english"));
    Ch& ch = doc.channels();
    Ex& ex = doc.extras();
    // The Number column is zero-padded to three digits, so row 1 reads "001" and row 199 reads
    // "199".
    QCOMPARE(ch.text(1, Ch::Number), QStringLiteral("001"));
    QCOMPARE(ch.text(199, Ch::Number), QStringLiteral("199"));
    QCOMPARE(ch.text(7, Ch::More), QStringLiteral(">>"));

    // A row holding another channel's extras gets every default.
    ex.setText(5, Ex::Vox, QStringLiteral("ON"));
    ex.setText(5, Ex::RxCode, QStringLiteral("12"));
    ch.setText(5, Ch::RxFreq, QStringLiteral("438.12500"));
    // The TX frequency is copied from RX. The extras are replaced by defaults even though they
    // were set beforehand: Vox ON becomes OFF and RxCode 12 becomes 0.
    doc.FillNewChannel(5);
    QCOMPARE(ch.text(5, Ch::TxFreq), QStringLiteral("438.12500"));
    QCOMPARE(ch.text(5, Ch::Power), QStringLiteral("High"));
    QCOMPARE(ch.text(5, Ch::ScanAdd), QStringLiteral("ON"));
    QCOMPARE(ex.text(5, Ex::Vox), QStringLiteral("OFF"));
    QCOMPARE(ex.text(5, Ex::RxCode), QStringLiteral("0"));
    QCOMPARE(ex.text(5, Ex::TailElim), QStringLiteral("ON"));
    QVERIFY(doc.ChannelExists(5));

    // Only the receive frequency decides whether a channel exists.
    ch.setText(6, Ch::Alias, QStringLiteral("X"));
    QVERIFY(!doc.ChannelExists(6));

    // ClearAllChannels empties every data cell in all kChannelCount rows but keeps Number and
    // More. The loops depend on RxFreq..Alias and TailElim..ShowAlias being contiguous enum
    // ranges.
    doc.ClearAllChannels();
    for (int r = 1; r <= kChannelCount; ++r) {
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            QVERIFY(ch.text(r, c).isEmpty());
        for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
            QVERIFY(ex.text(r, c).isEmpty());
        QCOMPARE(ch.text(r, Ch::More), QStringLiteral(">>"));
        // toInt ignores the zero padding, so row r must read back as the number r.
        QCOMPARE(ch.text(r, Ch::Number).toInt(), r);
    }
}

// No language is applied, so only indices, numbers and language-free texts are compared. The
// starting Squelch index is 2. MrDisplay, Band, Password and Eot start disabled, and BandRx starts
// with an empty list and no selection.
void TestDocument::startAndResetValues() {
    ConfigDocument doc;
    RadioSettings& s = doc.settings();
    QCOMPARE(s.index(Setting::Squelch), 2);
    QCOMPARE(s.text(Setting::Bot), QStringLiteral("79018"));
    QCOMPARE(s.text(callEntry(0)), QStringLiteral("1000"));
    QVERIFY(!s.isEnabled(Setting::MrDisplay));
    QVERIFY(!s.isEnabled(Setting::Band));
    QVERIFY(!s.isEnabled(Setting::Password));
    QVERIFY(!s.isEnabled(Setting::Eot));
    QCOMPARE(s.index(Setting::BandRx), -1);
    QVERIFY(s.items(Setting::BandRx).isEmpty());

    // Change what the reset touches and what it keeps.
    s.setIndex(Setting::ScanKind, 0);
    s.setIndex(Setting::VfoMr, 0);
    s.setIndex(Setting::Squelch, 7);
    s.setOn(Setting::ExpFreq, true);
    s.setIndex(Setting::Band, 0);
    s.setIndex(Setting::KeyAssignment2, 3);
    s.setIndex(Setting::KeyAssignment4, 6);
    s.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    s.setOn(Setting::PasswordChange, true);
    s.setText(Setting::Password, QStringLiteral("111111"));
    s.setNumber(Setting::AutoReset, 99);
    s.setText(callEntry(4), QStringLiteral("123"));
    doc.channels().setText(9, Ch::RxFreq, QStringLiteral("400.00000"));

    // The reset restores most settings, empties call entries and clears channel cells.
    // KeyAssignment2 and the BandRx band list keep their values.
    doc.ResetDocument();
    QCOMPARE(s.index(Setting::ScanKind), 1);
    QCOMPARE(s.index(Setting::VfoMr), 1);
    // After the reset Squelch is 1, not the starting value of 2.
    QCOMPARE(s.index(Setting::Squelch), 1);
    QVERIFY(!s.isOn(Setting::ExpFreq));
    QCOMPARE(s.index(Setting::Band), 1);
    QVERIFY(!s.isEnabled(Setting::Band));
    QCOMPARE(s.index(Setting::KeyAssignment2), 3); // hidden key kept
    QCOMPARE(s.index(Setting::KeyAssignment4), 2);
    QCOMPARE(s.currentText(Setting::BandRx), QStringLiteral("136-174MHz")); // bands kept
    QVERIFY(!s.isOn(Setting::PasswordChange));
    // Turning PasswordChange off disables the Password field again, and its text returns to the
    // default.
    QVERIFY(!s.isEnabled(Setting::Password));
    QCOMPARE(s.text(Setting::Password), QStringLiteral("583016"));
    // number() returns a double, hence the 10.0.
    QCOMPARE(s.number(Setting::AutoReset), 10.0);
    QVERIFY(s.text(callEntry(4)).isEmpty());
    QVERIFY(doc.channels().text(9, Ch::RxFreq).isEmpty());
}

void TestDocument::setterRules() {
    // A bare RadioSettings is used with no document. The spy counts how many times
    // captionChangeRequested is emitted.
    RadioSettings s;
    QSignalSpy caption(&s, &RadioSettings::captionChangeRequested);

    // A list set by the program runs no reaction; the user's change does.
    s.setIndex(Setting::VfoMr, 0);
    QVERIFY(!s.isEnabled(Setting::MrDisplay));
    // Only the user path runs the reaction: with VfoMr at 0, MrDisplay becomes enabled.
    s.userSetIndex(Setting::VfoMr, 0);
    QVERIFY(s.isEnabled(Setting::MrDisplay));
    s.userSetIndex(Setting::MrDisplay, 0);
    QCOMPARE(s.index(Setting::MrDisplay), 0);
    // Setting VfoMr back to 1 forces MrDisplay to index 1 and disables it again.
    s.userSetIndex(Setting::VfoMr, 1);
    QCOMPARE(s.index(Setting::MrDisplay), 1);
    QVERIFY(!s.isEnabled(Setting::MrDisplay));

    s.setIndex(Setting::PttId, 2);
    QVERIFY(!s.isEnabled(Setting::Eot));
    // PttId at 2 enables both Eot and Bot. At 1 only Eot stays enabled.
    s.userSetIndex(Setting::PttId, 2);
    QVERIFY(s.isEnabled(Setting::Eot) && s.isEnabled(Setting::Bot));
    s.userSetIndex(Setting::PttId, 1);
    QVERIFY(s.isEnabled(Setting::Eot) && !s.isEnabled(Setting::Bot));

    // A switch runs its reaction whoever sets it.
    s.setOn(Setting::Stun, false);
    QVERIFY(!s.isEnabled(Setting::StunCode) && !s.isEnabled(Setting::StunType));
    // Band is moved to 0 while ExpFreq is on. Switching ExpFreq off forces Band back to 1, even
    // though only program setters were used.
    s.setOn(Setting::ExpFreq, true);
    s.setIndex(Setting::Band, 0);
    s.setOn(Setting::ExpFreq, false);
    QCOMPARE(s.index(Setting::Band), 1);

    // The caption follows user changes of the squelch mode and three of the band lists.
    QCOMPARE(caption.count(), 0);
    // selectOrAppend emits nothing. BandTx is not one of the lists that move the caption, so the
    // count stays 0. BandTx1 and Monitor add one signal each, giving 2.
    s.selectOrAppend(Setting::BandTx, QStringLiteral("400-470MHz"));
    s.userSetIndex(Setting::BandTx, 0);
    QCOMPARE(caption.count(), 0);
    s.selectOrAppend(Setting::BandTx1, QStringLiteral("400-470MHz"));
    s.userSetIndex(Setting::BandTx1, 0);
    s.userSetIndex(Setting::Monitor, 1);
    QCOMPARE(caption.count(), 2);

    // Band lists select an equal item or append the text.
    s.selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    s.selectOrAppend(Setting::BandRx, QStringLiteral("136-174MHz"));
    s.selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    // The second "400-470MHz" selects the item already at index 0 instead of appending, so the
    // list holds 2 items.
    QCOMPARE(s.items(Setting::BandRx).size(), 2);
    QCOMPARE(s.index(Setting::BandRx), 0);

    // An index outside the list selects nothing.
    s.setIndex(Setting::Apo, 16);
    QCOMPARE(s.index(Setting::Apo), -1);

    s.setText(Setting::Password, QStringLiteral("12345"));
    // A five-digit password is replaced by the default when editing finishes.
    s.passwordEditFinished();
    QCOMPARE(s.text(Setting::Password), QStringLiteral("583016"));
}

// Cells written in one language are rewritten when another table is applied. A known word changes,
// while tone texts and words of no language stay as they are.
void TestDocument::retranslation() {
    ConfigDocument doc;
    doc.applyLanguage(language("chinese"));
    Ch& ch = doc.channels();
    Ex& ex = doc.extras();
    ch.setText(3, Ch::RxFreq, QStringLiteral("438.00000"));
    doc.FillNewChannel(3);
    ch.setText(3, Ch::RxTone, QStringLiteral("67.0"));
    ch.setText(3, Ch::TxTone, QStringLiteral("D023N"));
    ch.setText(3, Ch::Dtmf, QStringLiteral("on"));
    // The voice mode is typed here as a Chinese word; after English is applied it reads
    // "scrambler".
    ex.setText(3, Ex::VoiceMode, QStringLiteral("扰频"));
    QCOMPARE(ch.text(3, Ch::Power), QStringLiteral("高功率"));

    doc.applyLanguage(language("english"));
    QCOMPARE(ch.text(3, Ch::Power), QStringLiteral("High"));
    QCOMPARE(ch.text(3, Ch::RxTone), QStringLiteral("67.0"));
    QCOMPARE(ch.text(3, Ch::TxTone), QStringLiteral("D023N"));
    QCOMPARE(ch.text(3, Ch::Dtmf), QStringLiteral("on")); // not a word of any language
    QCOMPARE(ex.text(3, Ex::VoiceMode), QStringLiteral("scrambler"));
    // The tone list's off word comes from the document's TextOff slot, which is "OFF" in English.
    QCOMPARE(ToneList::entries(doc.texts().TextOff).first(), QStringLiteral("OFF"));

    doc.applyLanguage(language("taiwan"));
    QCOMPARE(ch.text(3, Ch::Bandwidth), QStringLiteral("寬帶"));
    QCOMPARE(ch.text(3, Ch::ScanAdd), QStringLiteral("開啟"));
    QCOMPARE(ex.text(3, Ex::TailElim), QStringLiteral("開啟"));
    doc.applyLanguage(language("english"));
    QCOMPARE(ch.text(3, Ch::Bandwidth), QStringLiteral("Wide"));
    QCOMPARE(ch.text(3, Ch::ScanAdd), QStringLiteral("ON"));
    // Row 4 was never filled, so switching languages does not fill its empty cells.
    QVERIFY(ch.text(4, Ch::Power).isEmpty());
}

void TestDocument::languageRebuildsListsKeepingIndex() {
    ConfigDocument doc;
    RadioSettings& s = doc.settings();
    // Indices are set before any language is applied. Rebuilding the lists with new words keeps
    // each index, including -1 for no selection.
    s.setIndex(Setting::Tot, 5);
    s.setIndex(Setting::KeyAssignment3, 7);
    s.setIndex(Setting::Apo, -1);
    doc.applyLanguage(language("english"));
    QCOMPARE(s.index(Setting::Tot), 5);
    QCOMPARE(s.items(Setting::Tot).first(), QStringLiteral("OFF"));
    // Each key assignment list has 8 items, so index 7 is the last one.
    QCOMPARE(s.items(Setting::KeyAssignment1).size(), 8);
    QCOMPARE(s.items(Setting::KeyAssignment1).at(3), QStringLiteral("SCAN"));
    QCOMPARE(s.index(Setting::KeyAssignment3), 7);
    QCOMPARE(s.index(Setting::Apo), -1);

    doc.applyLanguage(language("chinese"));
    QCOMPARE(s.items(Setting::Tot),
             QStringList({QStringLiteral("禁用"), QStringLiteral("1分钟"), QStringLiteral("2分钟"),
                          QStringLiteral("3分钟"), QStringLiteral("4分钟"), QStringLiteral("5分钟"),
                          QStringLiteral("6分钟"), QStringLiteral("7分钟")}));
    QCOMPARE(s.items(Setting::Apo).first(), QStringLiteral("禁用"));
    QCOMPARE(s.items(Setting::Apo).at(15), QStringLiteral("15H"));
    QCOMPARE(s.currentText(Setting::Band), QStringLiteral("频段1"));
}

// Only the ids present in a table change. Slots the table lacks keep the text they had before.
void TestDocument::missingIdsKeepTheirTexts() {
    ConfigDocument doc;
    doc.applyLanguage(language("english"));
    const TextSlots before = doc.texts();
    // An unknown language name yields an empty optional instead of a table.
    QVERIFY(!LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("klingon")));
    // fromText reads lines of the form id, tab, text. This table defines only id 36, the TextHigh
    // slot.
    doc.applyLanguage(LanguageTable::fromText(QStringLiteral("36\tHI\n")));
    QCOMPARE(doc.texts().TextHigh, QStringLiteral("HI"));
    QCOMPARE(doc.texts().TextOff, before.TextOff);
    // The PttId list keeps its English words because this table has none for it.
    QCOMPARE(doc.settings().items(Setting::PttId).at(0), QStringLiteral("At TX start"));
    // Message texts: the current table first, the built-in English words for what it lacks.
    doc.applyLanguage(LanguageTable::fromText(QStringLiteral("161\t导入\n")));
    QCOMPARE(doc.text(161), QStringLiteral("导入"));
    QCOMPARE(doc.text(160), QStringLiteral("Fast Link"));
    // An id found in neither the table nor the built-in English gives an empty text.
    QVERIFY(doc.text(99999).isEmpty());
}

void TestDocument::snapshotRestoresEveryValue() {
    ConfigDocument doc;
    doc.applyLanguage(language("english"));
    doc.settings().selectOrAppend(Setting::BandRx1, QStringLiteral("400-470MHz"));
    doc.FillNewChannel(5);
    const ConfigDocument::Snapshot before = doc.snapshot();

    // Raw column numbers are used here instead of the enum names.
    doc.channels().setText(5, 1, QStringLiteral("439.00000"));
    doc.extras().setText(5, 2, QStringLiteral("7"));
    doc.settings().setOn(Setting::ExpFreq, !doc.settings().isOn(Setting::ExpFreq));
    doc.settings().setText(Setting::Bot, QStringLiteral("123"));
    QVERIFY(doc.snapshot() != before);

    // The restore must raise one dataChanged for the whole channel table, not one per cell, and at
    // least two changed signals for the settings.
    QSignalSpy cells(&doc.channels(), &TextTable::dataChanged);
    QSignalSpy settings(&doc.settings(), &RadioSettings::changed);
    doc.restore(before);
    QVERIFY(doc.snapshot() == before);
    QCOMPARE(cells.size(), 1);
    QVERIFY(settings.size() >= 2);

    // A second document given the same language and snapshot is the same document.
    ConfigDocument copy;
    // The copy gets the same language first, so the language words in the snapshot mean the same
    // thing in both documents.
    copy.applyLanguage(doc.language());
    copy.restore(doc.snapshot());
    QVERIFY(copy.snapshot() == before);
    QCOMPARE(copy.channels().text(5, 1), doc.channels().text(5, 1));
}

void TestDocument::messagesWordedInTheCurrentLanguage() {
    // Two made-up ids, 9001 and 9002, give test patterns. 9002 uses %1 twice.
    const LanguageTable table =
        LanguageTable::fromText(QStringLiteral("9001\tline %1: %2\n9002\t%1 is no number (%1)\n"));
    // wordMessage takes a lookup from id to text. This lambda reads from the local table.
    const auto textOf = [&](int id) { return table.text(id); };

    // Arguments are filled in one pass: a "%1" inside a file name is not filled again.
    QCOMPARE(wordMessage(Message(9001, {QStringLiteral("100%2.q42"), QStringLiteral("x")}), textOf),
             QStringLiteral("line 100%2.q42: x"));
    // A part is worded with the same table and fills the placeholders after the arguments;
    // a placeholder may stand twice, and one without a value stays as it is.
    QCOMPARE(
        wordMessage(Message(9001, {QStringLiteral("12")}, {Message(9002, {QStringLiteral("a")})}),
                    textOf),
        QStringLiteral("line 12: a is no number (a)"));
    // Only one argument is given, so %2 has no value and stays in the text.
    QCOMPARE(wordMessage(Message(9001, {QStringLiteral("3")}), textOf),
             QStringLiteral("line 3: %2"));

    // The document words in its language and falls back to the built-in English per id.
    ConfigDocument doc;
    doc.applyLanguage(language("chinese"));
    const Message untitled(textid::kUntitled);
    QCOMPARE(doc.word(untitled), language("chinese").text(textid::kUntitled));
    // An empty table defines no id, so every id falls back to the built-in English.
    doc.applyLanguage(LanguageTable::fromText(QString()));
    QCOMPARE(doc.word(untitled), QStringLiteral("Untitled"));

    // A failure Result carries its message and can collect extra notes. A default-built Result
    // counts as ok.
    Result r = Result::failure(untitled);
    r.addNote(Message(9001));
    QVERIFY(!r.ok());
    QCOMPARE(r.notes().size(), size_t(1));
    QVERIFY(Result().ok());
}

// Runs the slots under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"

/*
 * Checks how the document's channels, display names, password and settings are packed into the
 * radio's memory records as hex strings and read back. Encode functions turn document cells into
 * record text, and decode functions write record text back into a ConfigDocument. Most tests
 * therefore encode, decode into a fresh document and compare the two. A new English document is
 * made before each test function, so changes made by one test do not reach the next. Further cases
 * cover record addresses, which records a read may accept, band range texts and the choice of the
 * first channel inside a band.
 */
#include "support/RadioTestSupport.h"

#include "radio/FirstBandChannel.h"
#include "radio/MemoryMap.h"
#include "radio/SettingsBlocks.h"

#include <QtTest>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

class TestMemoryMap : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each one starts from an untouched document.
    void init() { m_doc = englishDocument(); }

    void addresses();
    void channelRecord_data();
    void channelRecord();
    void emptyTransmitFrequency();
    void switchDigits_data();
    void switchDigits();
    void readUnusedChannel();
    void readableRecords_data();
    void readableRecords();
    void displayRecords();
    void bandRanges();
    void password_data();
    void password();
    void functionByte_data();
    void functionByte();
    void settingsBlocksAtStart();
    void settingsBlocksRoundTrip();
    void settingsValuesOutOfRange();
    void autoReset();
    void firstBandChannel_data();
    void firstBandChannel();

private:
    // The document under test, replaced by init before each function.
    std::unique_ptr<ConfigDocument> m_doc;
};

void TestMemoryMap::addresses() {
    // Channel records sit 16 bytes apart: 0x0F70 − 0x0310 = 0xC60 = 3168 = 198 × 16.
    QCOMPARE(MemoryMap::channelAddress(1), 0x0310);
    QCOMPARE(MemoryMap::channelAddress(199), 0x0F70);
    // Alias records sit 8 bytes apart: 0x1C38 − 0x1608 = 0x630 = 1584 = 198 × 8, the size of a
    // display record.
    QCOMPARE(MemoryMap::aliasAddress(1), 0x1608);
    QCOMPARE(MemoryMap::aliasAddress(199), 0x1C38);
}

// The worked channel: tones off, High, Wide, busy lock off, tail elimination on, alias display
// off, voice off, the four switches on.
void TestMemoryMap::channelRecord_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("rxTone");
    QTest::addColumn<QString>("txTone");
    QTest::addColumn<QString>("record");
    // Each record is 32 hex digits, 16 bytes, the channel stride. In the first three rows only the
    // last digit changes with the transmit side: 0 when equal, 2 below, 1 above.
    QTest::newRow("438.125 simplex") << "438.12500"
                                     << "438.12500"
                                     << "OFF"
                                     << "OFF"
                                     << "4381250043812500FF00FF00FFFFFF00";
    QTest::newRow("transmit below") << "438.12500"
                                    << "433.12500"
                                    << "OFF"
                                    << "OFF"
                                    << "4381250043312500FF00FF00FFFFFF02";
    QTest::newRow("transmit above") << "438.12500"
                                    << "443.12500"
                                    << "OFF"
                                    << "OFF"
                                    << "4381250044312500FF00FF00FFFFFF01";
    QTest::newRow("channel 2 of the write example") << "145.00625"
                                                    << "145.60625"
                                                    << "67.0"
                                                    << "D023N"
                                                    << "14500604145606040282"
                                                       "02C3FFFFFF01";
}

void TestMemoryMap::channelRecord() {
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, rxTone);
    QFETCH(QString, txTone);
    QFETCH(QString, record);
    ConfigDocument& doc = *m_doc;
    // Row 1 gets the row's frequencies and tones, then three channel switches and Vox are turned
    // on.
    putChannel(doc, 1, rx, tx);
    doc.channels().setText(1, Ch::RxTone, rxTone);
    doc.channels().setText(1, Ch::TxTone, txTone);
    for (int c : {Ch::ScanAdd, Ch::Dtmf, Ch::PttId})
        doc.channels().setText(1, c, QStringLiteral("ON"));
    doc.extras().setText(1, Ex::Vox, QStringLiteral("ON"));
    // The encoded record must match the row in all 32 digits.
    QCOMPARE(encodeChannelRecord(doc, 1), record);

    // Reading it back gives the same row.
    auto fresh = englishDocument();
    // A trailing byte follows the 32 digits, as a record comes inside a reply.
    decodeChannelRecord(*fresh, 1, record + QStringLiteral("A9"));
    for (int c = Ch::RxFreq; c <= Ch::PttId; ++c)
        QCOMPARE(fresh->channels().text(1, c), doc.channels().text(1, c));
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c) {
        if (c != Ex::RxCode && c != Ex::TxCode)
            QCOMPARE(fresh->extras().text(1, c), doc.extras().text(1, c));
    }
}

void TestMemoryMap::emptyTransmitFrequency() {
    putChannel(*m_doc, 7, QStringLiteral("438.12500"), QStringLiteral(""));
    QVERIFY(m_doc->channels().text(7, Ch::TxFreq).isEmpty());
    // An empty transmit frequency is encoded as the receive frequency, with 0 in the last digit,
    // the simplex value of channelRecord_data.
    QCOMPARE(encodeChannelRecord(*m_doc, 7).left(16), QStringLiteral("4381250043812500"));
    QCOMPARE(encodeChannelRecord(*m_doc, 7).right(1), QStringLiteral("0"));
    // The cell is still empty after encoding, so encoding does not write the derived value back.
    QVERIFY(m_doc->channels().text(7, Ch::TxFreq).isEmpty());
    // A channel that was never set up encodes as 32 F digits, the unused record.
    QCOMPARE(encodeChannelRecord(*m_doc, 8), QString(32, QLatin1Char('F')));
}

void TestMemoryMap::switchDigits_data() {
    // Digits 29-31, counted from 1, are mid(28, 3), the three digits before the last.
    QTest::addColumn<QString>("digits");    // digits 29-31
    QTest::addColumn<QStringList>("cells"); // Power Bandwidth BusyLock TailElim ShowAlias Voice
    QTest::addColumn<QString>("written");   // digits 29-31 written back
    // The rows show that the written digits need not equal the read ones: 300 goes back as 3C0 and
    // 070 as 270, while FBF comes back unchanged.
    QTest::newRow("29 = 3, 30 = 0") << "300" << words("Low Narrow OFF OFF ON OFF") << "3C0";
    QTest::newRow("29 = 0, 30 = 7") << "070" << words("Low Narrow ON ON OFF Comp") << "270";
    QTest::newRow("scrambler, all high")
        << "FBF" << words("High Wide OFF ON OFF scrambler") << "FBF";
}

void TestMemoryMap::switchDigits() {
    QFETCH(QString, digits);
    QFETCH(QStringList, cells);
    QFETCH(QString, written);
    // Builds a full 32-digit record: 28 fixed digits, the three under test and a final 0.
    const QString record =
        QStringLiteral("4381250043812500FF00FF00FFFF") + digits + QLatin1Char('0');
    decodeChannelRecord(*m_doc, 3, record);
    const QStringList got{
        m_doc->channels().text(3, Ch::Power),   m_doc->channels().text(3, Ch::Bandwidth),
        m_doc->extras().text(3, Ex::BusyLock),  m_doc->extras().text(3, Ex::TailElim),
        m_doc->extras().text(3, Ex::ShowAlias), m_doc->extras().text(3, Ex::VoiceMode)};
    QCOMPARE(got, cells);
    QCOMPARE(encodeChannelRecord(*m_doc, 3).mid(28, 3), written);
}

void TestMemoryMap::readUnusedChannel() {
    putChannel(*m_doc, 5, QStringLiteral("438.12500"));
    m_doc->channels().setText(5, Ch::Alias, QStringLiteral("OLD"));
    // An all-F record clears every channel cell from RxFreq to Alias, including the old alias OLD,
    // and every extra cell, while More keeps its >> text.
    decodeChannelRecord(*m_doc, 5, QString(32, QLatin1Char('F')));
    for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
        QVERIFY(m_doc->channels().text(5, c).isEmpty());
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
        QVERIFY(m_doc->extras().text(5, c).isEmpty());
    QCOMPARE(m_doc->channels().text(5, Ch::More), QStringLiteral(">>"));
}

void TestMemoryMap::displayRecords() {
    // Display records are 8 bytes, 16 digits. CH-1 fills four bytes, the rest of the first six is
    // padded with 0F, and two FF bytes close the record.
    QCOMPARE(encodeDisplayRecord(QStringLiteral("CH-1")), QStringLiteral("12170A010F0FFFFF"));
    QCOMPARE(encodeDisplayRecord(QString()), QStringLiteral("0F0F0F0F0F0FFFFF"));
    // A longer text from a file keeps the record at eight bytes.
    QCOMPARE(encodeDisplayRecord(QStringLiteral("ABCDEFGH")), QStringLiteral("101112131415FFFF"));
    // Decoding accepts a trailing byte after the 16 digits and drops the 0F padding. An all-F
    // record decodes to empty text.
    QCOMPARE(decodeDisplayRecord(QStringLiteral("12170A010F0FFFFF4C")), QStringLiteral("CH-1"));
    QCOMPARE(decodeDisplayRecord(QStringLiteral("FFFFFFFFFFFFFFFF")), QString());
}

void TestMemoryMap::bandRanges() {
    const QString data = QStringLiteral("470040004700400017401360FFFFFFFF");
    // Four range texts come from 32 digits. The all-F last range still gives FFF-FFFMHz, while a
    // fully all-F block gives noBandRange() for its first entry.
    QCOMPARE(bandRangeTexts(data), (words("400-470MHz 400-470MHz 136-174MHz FFF-FFFMHz")));
    QCOMPARE(bandRangeTexts(QString(32, QLatin1Char('F'))).at(0), noBandRange());
}

void TestMemoryMap::password_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("bytes");
    // Six digits become one byte each.
    QTest::newRow("six digits") << "123450"
                                << "010203040500";
    // Any input that is not exactly six decimal digits encodes as the default bytes 050803000106.
    QTest::newRow("five digits: default") << "12345"
                                          << "050803000106";
    QTest::newRow("not digits: default") << "12345x"
                                         << "050803000106";
    QTest::newRow("seven digits: default") << "1234567"
                                           << "050803000106";
    // What a read leaves from bytes that are not 0-9 goes back as it came.
    QTest::newRow("unset bytes as read") << "FFFFFF"
                                         << "0F0F0F0F0F0F";
    QTest::newRow("hex letters as read") << "09A0B1"
                                         << "00090A000B01";
}

void TestMemoryMap::password() {
    QFETCH(QString, password);
    QFETCH(QString, bytes);
    QCOMPARE(encodePassword(password), bytes);
    // Rows that encode to the default bytes decode to 583016 instead of their input. All others
    // decode back to the same text.
    const bool kept = bytes != QLatin1String("050803000106");
    QCOMPARE(decodePassword(bytes), kept ? password : QStringLiteral("583016"));
}

void TestMemoryMap::functionByte_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("byte");
    // All four on with index 1 gives FF, and all off with index 0 gives B1.
    QTest::newRow("all on") << true << 1 << "FF";
    QTest::newRow("all off") << false << 0 << "B1";
}

void TestMemoryMap::functionByte() {
    QFETCH(bool, on);
    QFETCH(int, index);
    QFETCH(QString, byte);
    RadioSettings& s = m_doc->settings();
    s.setOn(Setting::Beep, on);
    s.setOn(Setting::Save, on);
    s.setIndex(Setting::VfoMr, index);
    s.setIndex(Setting::ScanKind, index);
    QCOMPARE(writexuan(s), byte);

    auto fresh = englishDocument();
    RadioSettings& r = fresh->settings();
    // The fresh settings start from the opposite values, so each check below fails unless sendchan
    // wrote that value.
    r.setOn(Setting::Beep, !on);
    r.setOn(Setting::Save, !on);
    r.setIndex(Setting::VfoMr, 1 - index);
    r.setIndex(Setting::ScanKind, 1 - index);
    sendchan(r, byte);
    QCOMPARE(r.isOn(Setting::Beep), on);
    QCOMPARE(r.isOn(Setting::Save), on);
    QCOMPARE(r.index(Setting::VfoMr), index);
    QCOMPARE(r.index(Setting::ScanKind), index);
}

// The start values, encoded by hand from the field tables.
void TestMemoryMap::settingsBlocksAtStart() {
    const RadioSettings& s = m_doc->settings();
    // Block A starts with the byte passed in. FF here and 0C below change only the first two
    // digits. Block A is 32 digits and block B 22.
    QCOMPARE(encodeSettingsBlockA(s, QStringLiteral("FF")),
             QStringLiteral("FFC70202FF040300F9FFFF0202EEF0F0"));
    QCOMPARE(encodeSettingsBlockA(s, QStringLiteral("0C")).left(2), QStringLiteral("0C"));
    QCOMPARE(encodeSettingsBlockB(s), QStringLiteral("FFF422050A0A002800F114"));
}

void TestMemoryMap::settingsBlocksRoundTrip() {
    RadioSettings& s = m_doc->settings();
    s.setIndex(Setting::Squelch, 7);
    s.setIndex(Setting::Apo, 12);
    s.setIndex(Setting::Tot, 6);
    s.setIndex(Setting::Step, 1);
    s.setOn(Setting::ExpFreq, true);
    s.setIndex(Setting::Band, 0);
    s.setIndex(Setting::MrDisplay, 0);
    s.setOn(Setting::KeyLock, true);
    s.setOn(Setting::FmEnable, false);
    s.setIndex(Setting::VoxSql, 7);
    s.setIndex(Setting::VoxDelay, 3);
    s.setOn(Setting::AliasEnable, false);
    s.setOn(Setting::Strip, false);
    s.setIndex(Setting::Monitor, 3);
    s.setOn(Setting::DtmfSide, false);
    s.setOn(Setting::EnStun, false);
    s.setIndex(Setting::PttId, 2);
    s.setIndex(Setting::Group, 5);
    s.setOn(Setting::OpMsgEnable, true);
    s.setIndex(Setting::KeyAssignment1, 7);
    s.setIndex(Setting::KeyAssignment4, 6);
    s.setNumber(Setting::DigitTime, 200);
    s.setNumber(Setting::Pretime, 1000);
    s.setNumber(Setting::StarHashDelay, 400);
    s.setOn(Setting::Stun, false);
    s.setIndex(Setting::StunType, 0);
    s.setNumber(Setting::AutoReset, 120);

    auto fresh = englishDocument();
    decodeSettingsBlockA(fresh->settings(), encodeSettingsBlockA(s, QStringLiteral("01")));
    // Block B is padded with five FF bytes to the 32 digits block A has.
    decodeSettingsBlockB(fresh->settings(), encodeSettingsBlockB(s) + QStringLiteral("FFFFFFFFFF"));
    // Every list, switch and number setting must survive the round trip. PasswordChange is left
    // out of the switch comparison.
    for (const SettingDefinition& d : settingDefinitions()) {
        if (d.kind == SettingKind::List)
            QCOMPARE(fresh->settings().index(d.id), s.index(d.id));
        else if (d.kind == SettingKind::Switch && d.id != Setting::PasswordChange)
            QVERIFY2(fresh->settings().isOn(d.id) == s.isOn(d.id), qPrintable(d.fileKey));
        else if (d.kind == SettingKind::Number)
            QCOMPARE(fresh->settings().number(d.id), s.number(d.id));
    }
}

// Values the lists do not hold leave them alone; the saturating fields pick their item.
void TestMemoryMap::settingsValuesOutOfRange() {
    RadioSettings& s = m_doc->settings();
    // Squelch "A", step "9", TOT "F", VoxSQL 9, VoxDelay 5, PTT ID 3, Group 7.
    decodeSettingsBlockA(s, QStringLiteral("FFC7020AFF090F00F9FFFF0905EEF3F7"));
    QCOMPARE(s.index(Setting::Squelch), 2);
    QCOMPARE(s.index(Setting::Step), 4);
    QCOMPARE(s.index(Setting::Tot), 3);
    QCOMPARE(s.index(Setting::VoxSql), 3);
    QCOMPARE(s.index(Setting::VoxDelay), 2);
    QCOMPARE(s.index(Setting::PttId), 0);
    QCOMPARE(s.index(Setting::Group), 0);
    // A short reply changes nothing it does not hold.
    decodeSettingsBlockA(s, QStringLiteral("FFC7"));
    // The two-byte block leaves squelch at 2, the value from the decode above.
    QCOMPARE(s.index(Setting::Squelch), 2);
    // Digit Time 0xFF would be 2550 ms, outside 50-200: kept, so the saved file opens again.
    s.setNumber(Setting::DigitTime, 100);
    // Digit Space 0x0A reads as 100 ms, ten per unit, the same scale that makes 0xFF 2550.
    decodeSettingsBlockB(s, QStringLiteral("FFF42205FF0A002800F115"));
    QCOMPARE(s.number(Setting::DigitTime), 100.0);
    QCOMPARE(s.number(Setting::DigitSpace), 100.0);
}

void TestMemoryMap::autoReset() {
    RadioSettings& s = m_doc->settings();
    s.setNumber(Setting::AutoReset, 10);
    // AutoReset counts half units: 10 encodes as 0x14 = 20, and the byte 0x15 = 21 reads back as
    // 10.5 and is written again as 15.
    QCOMPARE(encodeSettingsBlockB(s).mid(20, 2), QStringLiteral("14"));
    decodeSettingsBlockB(s, QStringLiteral("FFF422050A0A002800F115"));
    QCOMPARE(s.number(Setting::AutoReset), 10.5);
    QCOMPARE(encodeSettingsBlockB(s).mid(20, 2), QStringLiteral("15"));
}

void TestMemoryMap::firstBandChannel_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("frequencies"); // channels 1.. in order, "-" for none
    QTest::addColumn<QString>("expected");
    // Channel 1 is empty and channel 2 at 145 MHz lies outside 400-470, so channel 3 is the first
    // inside, returned as two digits, 03.
    QTest::newRow("third channel") << "400-470MHz" << words("- 145.00000 438.12500") << "03";
    // The band includes its lower limit 400.00000 but not its upper limit 470.00000, so the next
    // row gives FF.
    QTest::newRow("lower limit is inside") << "400-470MHz" << words("400.00000") << "01";
    QTest::newRow("upper limit is outside") << "400-470MHz" << words("470.00000") << "FF";
    QTest::newRow("no channel") << "400-470MHz" << words("") << "FF";
    // Without a band text, or with one that does not read as numbers, no channel qualifies and the
    // answer is FF.
    QTest::newRow("no band text") << "" << words("438.12500") << "FF";
    QTest::newRow("band text not a number") << "abc-defMHz" << words("438.12500") << "FF";
}

void TestMemoryMap::firstBandChannel() {
    QFETCH(QString, band);
    QFETCH(QStringList, frequencies);
    QFETCH(QString, expected);
    ConfigDocument& doc = *m_doc;
    RadioSettings& s = doc.settings();
    // Selects the band text in the BandRx list, appending it when absent.
    if (!band.isEmpty())
        s.selectOrAppend(Setting::BandRx, band);
    s.setIndex(Setting::Band, 1);
    s.setIndex(Setting::VfoMr, 0);
    s.setIndex(Setting::MrDisplay, 0);
    for (int i = 0; i < frequencies.size(); ++i) {
        // A "-" entry leaves that channel unset, so numbering still follows list position.
        if (frequencies.at(i) != QLatin1String("-"))
            putChannel(doc, i + 1, frequencies.at(i));
    }
    QCOMPARE(FirstBandChannel(doc), expected);
    // When no channel is found, FirstBandChannel sets VfoMr and MrDisplay to 1. Otherwise both
    // stay at the 0 set above.
    const int sideEffect = expected == QLatin1String("FF") ? 1 : 0;
    QCOMPARE(s.index(Setting::VfoMr), sideEffect);
    QCOMPARE(s.index(Setting::MrDisplay), sideEffect);
    QVERIFY(!s.isEnabled(Setting::MrDisplay)); // no change reaction ran
}

// Frequencies are decimal digits and a count of quarters; alias bytes or noise taken for a
// record are not.
void TestMemoryMap::readableRecords_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("readable");
    QTest::newRow("438.12500") << "4381250043812500FF00FF00FFFFFF00" << true;
    QTest::newRow("145.00625 / 145.60625") << "1450060414560604FF00FF00FFFFFF00" << true;
    // The last two digits of each frequency are the quarters count read as hex: 10 is 16 and
    // passes, while 11 is 17 and fails below.
    QTest::newRow("quarters up to 16") << "4381251043812510FF00FF00FFFFFF00" << true;
    // An all-F record counts as readable: it is the unused slot that readUnusedChannel decodes.
    QTest::newRow("unused") << QString(32, QLatin1Char('F')) << true;
    // Alias bytes padded with 0F are not decimal digits, so such a record is rejected.
    QTest::newRow("alias bytes") << "0F0F0F0F0F0FFFFF0F0F0F0F0F0FFFFF" << false;
    QTest::newRow("hex digit in the transmit frequency")
        << "438125004381A500FF00FF00FFFFFF00" << false;
    QTest::newRow("quarters beyond 16") << "4381251143812500FF00FF00FFFFFF00" << false;
    // An 8-digit record is too short to read.
    QTest::newRow("short") << "43812500" << false;
}

void TestMemoryMap::readableRecords() {
    QFETCH(QString, record);
    QFETCH(bool, readable);
    QCOMPARE(channelRecordReadable(record), readable);
}

QTEST_GUILESS_MAIN(TestMemoryMap)
#include "test_memorymap.moc"

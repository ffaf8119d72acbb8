/*
 * Checks the value codecs that turn cell text into fixed-width hex fields and back: frequencies,
 * tone codes, display text and DTMF slots. Each _data slot lists inputs with their expected
 * outputs, and most bodies check the encoder and also its decoder, so the tables pin down both
 * directions. badInput sends the same odd strings to every codec and requires that nothing
 * crashes. It also requires that each encoder returns uppercase hex of its fixed field length.
 */
#include "document/ValueCodecs.h"

#include <QRegularExpression>
#include <QtTest>

using namespace rq;

namespace {
// The off word handed to the tone codecs; decoding an off field returns this text.
const QString kOff = QStringLiteral("OFF");

bool isHex(const QString& text, int length) {
    // Built once per process; it accepts uppercase hex only, so a lowercase digit fails the length
    // checks in badInput.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    // An empty string passes only when `length` is 0.
    return text.size() == length && hex.match(text).hasMatch();
}
} // namespace

class TestCodecs : public QObject {
    Q_OBJECT
private slots:
    void frequency_data();
    void frequency();
    void readFrequency_data();
    void readFrequency();
    void codeTables_data();
    void codeTables();
    void toneEncoding_data();
    void toneEncoding();
    void toneDecoding_data();
    void toneDecoding();
    void displayText_data();
    void displayText();
    void displayDecoding_data();
    void displayDecoding();
    void dtmfSlot_data();
    void dtmfSlot();
    void dtmfDigits();
    void badInput_data();
    void badInput();
};

void TestCodecs::frequency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // Empty text encodes as the all-F field; frequency() skips decoding for this row.
    QTest::newRow("empty") << ""
                           << "FFFFFFFF";
    QTest::newRow("places 00") << "438.12500"
                               << "43812500";
    // The rows cover the decimal endings 00, 25, 50 and 75; for the last three, the field's final
    // byte differs from the text's last two digits.
    QTest::newRow("places 25") << "145.00625"
                               << "14500604";
    QTest::newRow("places 50") << "438.00650"
                               << "43800608";
    QTest::newRow("places 75") << "400.01875"
                               << "4000180C";
}

void TestCodecs::frequency() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(WriteFre(text), field);
    // Only non-empty text round-trips, because reading the all-F field does not give back an empty
    // string.
    if (!text.isEmpty())
        QCOMPARE(ReadFre(field), text);
}

void TestCodecs::readFrequency_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Decoding is not the inverse for every field: a final byte of 02 reads back as the digits 12.
    QTest::newRow("byte 4 of 0x02") << "43812502"
                                    << "438.12512";
    QTest::newRow("byte 4 of 0x0C") << "4000180C"
                                    << "400.01875";
    // ReadFre formats the unused marker like any other field, so it does not report that the
    // channel is unused.
    QTest::newRow("unused marker is not looked at") << "FFFFFFFF"
                                                    << "FFF.FFF1593";
}

void TestCodecs::readFrequency() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QCOMPARE(ReadFre(field), text);
}

void TestCodecs::codeTables_data() {
    QTest::addColumn<bool>("dcs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    QTest::newRow("63") << false << 63 << "01";
    QTest::newRow("67") << false << 67 << "02";
    QTest::newRow("254") << false << 254 << "33";
    // A number missing from either table gives an empty code.
    QTest::newRow("68 is no tone") << false << 68 << "";
    QTest::newRow("017") << true << 17 << "01";
    QTest::newRow("023") << true << 23 << "02";
    QTest::newRow("050") << true << 50 << "0A";
    QTest::newRow("754") << true << 754 << "6B";
    QTest::newRow("018 is no code") << true << 18 << "";
}

void TestCodecs::codeTables() {
    QFETCH(bool, dcs);
    QFETCH(int, number);
    QFETCH(QString, code);
    QCOMPARE(dcs ? CAL_dcs(number) : CAL_ctc(number), code);
}

void TestCodecs::toneEncoding_data() {
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("receive");
    QTest::addColumn<QString>("transmit");
    // Receive and transmit fields share their first byte and differ in the last digit: 2 against 1
    // for these tones, 4 against 3 for the D codes.
    QTest::newRow("67.0") << "67.0"
                          << "0282"
                          << "0281";
    QTest::newRow("five characters") << "100.0"
                                     << "0E82"
                                     << "0E81";
    QTest::newRow("254.1") << "254.1"
                           << "3382"
                           << "3381";
    QTest::newRow("D023N") << "D023N"
                           << "02C4"
                           << "02C3";
    QTest::newRow("D754I") << "D754I"
                           << "6BE4"
                           << "6BE3";
    // Spaces around the code are ignored.
    QTest::newRow("padded") << " D023I "
                            << "02E4"
                            << "02E3";
    // Empty text, blanks, the given off word and any text outside the tables all give FF00.
    QTest::newRow("empty") << ""
                           << "FF00"
                           << "FF00";
    QTest::newRow("spaces") << "   "
                            << "FF00"
                            << "FF00";
    QTest::newRow("off word") << "OFF"
                              << "FF00"
                              << "FF00";
    QTest::newRow("another language's off word is no tone") << "禁用"
                                                            << "FF00"
                                                            << "FF00";
}

void TestCodecs::toneEncoding() {
    QFETCH(QString, tone);
    QFETCH(QString, receive);
    QFETCH(QString, transmit);
    QCOMPARE(writeRxcode(tone, kOff), receive);
    QCOMPARE(writeTxcode(tone, kOff), transmit);
}

void TestCodecs::toneDecoding_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("changesCell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("off") << "FF00" << true << "OFF" << 0;
    QTest::newRow("type nibble 0") << "0000" << true << "OFF" << 0;
    QTest::newRow("67.0") << "0282" << true << "67.0" << 2;
    QTest::newRow("transmit type read the same") << "0281" << true << "67.0" << 2;
    QTest::newRow("D023N") << "02C4" << true << "D023N" << 53;
    QTest::newRow("D754I") << "6BE4" << true << "D754I" << 265;
    // When changesCell is false, the caller keeps the cell's old text, so `text` is not compared.
    QTest::newRow("type 9 leaves the cell") << "0290" << false << "" << 0;
    // Codes past the end of a table fall back to off instead of leaving the cell unchanged.
    QTest::newRow("CTCSS code 52 is outside") << "3482" << true << "OFF" << 0;
    QTest::newRow("DCS code 108 is outside") << "6CC4" << true << "OFF" << 0;
    QTest::newRow("code 0") << "00E4" << true << "OFF" << 0;
}

void TestCodecs::toneDecoding() {
    QFETCH(QString, field);
    QFETCH(bool, changesCell);
    QFETCH(QString, text);
    QFETCH(int, index);
    const DecodedTone tone = sendCTC(field, kOff);
    QCOMPARE(tone.changesCell, changesCell);
    if (changesCell)
        QCOMPARE(tone.text, text);
    QCOMPARE(tone.index, index);
}

void TestCodecs::displayText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("CH-1") << "CH-1"
                          << "12170A010F0F";
    QTest::newRow("empty") << ""
                           << "0F0F0F0F0F0F";
    // Characters the display cannot show are skipped, so the later ones move left, and the rest of
    // the field fills with 0F.
    QTest::newRow("lower case skipped") << "ab1"
                                        << "010F0F0F0F0F";
    QTest::newRow("Chinese dropped whole") << "中1"
                                           << "010F0F0F0F0F";
    QTest::newRow("every sign") << "+_/.*Z"
                                << "0B0C0D0E2A29";
    // StrToHEX does not cut the text at six characters, which is why badInput passes input.left(6)
    // to it.
    QTest::newRow("longer is not cut") << "1234567"
                                       << "01020304050607";
}

void TestCodecs::displayText() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(StrToHEX(text), field);
}

void TestCodecs::displayDecoding_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // 0F padding comes back as spaces, so the result is not trimmed.
    QTest::newRow("CH-1, untrimmed") << "12170A010F0F"
                                     << "CH-1  ";
    // An all-F field reads as empty text, not as six spaces.
    QTest::newRow("unused") << "FFFFFFFFFFFF"
                            << "";
    QTest::newRow("spaces") << "0F0F0F0F0F0F"
                            << "      ";
    // Trace: 2B and FF have no character and are dropped, 01 and 02 give 1 and 2, 2A gives '*',
    // and 0F gives a space.
    QTest::newRow("codes without character") << "2B01FF022A0F"
                                             << "12* ";
    // Only the first six codes are read.
    QTest::newRow("only the first six") << "0102030405060708"
                                        << "123456";
}

void TestCodecs::displayDecoding() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QCOMPARE(HexToStr(field), text);
}

void TestCodecs::dtmfSlot_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("slot");
    // A slot is sixteen hex digits: the code, F padding, and a last digit holding the code's
    // length, as "123#" ends in 4 and the empty code ends in 0.
    QTest::newRow("123#") << "123#"
                          << "123CFFFFFFFFFFF4";
    QTest::newRow("0*D") << "0*D"
                         << "AB0FFFFFFFFFFFF3";
    QTest::newRow("empty") << ""
                           << "FFFFFFFFFFFFFFF0";
    QTest::newRow("ABCD") << "ABCD"
                          << "DEF0FFFFFFFFFFF4";
    QTest::newRow("fifteen") << "123456789012345"
                             << "123456789A12345F";
}

void TestCodecs::dtmfSlot() {
    QFETCH(QString, code);
    QFETCH(QString, slot);
    QCOMPARE(DtmfSlotEncode(code), slot);
    // Each slot must also decode back to the exact code it came from.
    QCOMPARE(DtmfSlotDecode(slot), code);
}

void TestCodecs::dtmfDigits() {
    // A slot of all F reads as a length of 15 and gives fifteen 'C's.
    QCOMPARE(DtmfSlotDecode(QString(16, QLatin1Char('F'))), QString(15, QLatin1Char('C')));
    // Lower-case letters are accepted as DTMF input.
    QCOMPARE(DTMFToHex(QStringLiteral("abcd#*0"), 7), QStringLiteral("DEF0CBA"));
    // Characters without a DTMF digit, such as 'E' and 'F', are dropped, so five input characters
    // give three digits.
    QCOMPARE(DTMFToHex(QStringLiteral("1E2F3"), 5), QStringLiteral("123"));
    // `count` limits how many characters are read.
    QCOMPARE(DTMFToHex(QStringLiteral("12345"), 2), QStringLiteral("12"));
    QCOMPARE(HexToDTMF(QStringLiteral("0123456789ABCDEF"), 16), QStringLiteral("D1234567890*#ABC"));
    QCOMPARE(HexToDTMF(QStringLiteral("ABC"), 2), QStringLiteral("0*"));
}

// Whatever a file or a radio puts into a cell: no crash, and the encoders that feed frames keep
// their field lengths.
void TestCodecs::badInput_data() {
    QTest::addColumn<QString>("input");
    for (const char* text : {"",
                             "4",
                             "43",
                             "438.1",
                             "438.125",
                             "438.12512",
                             "438.12599",
                             "abc.defgh",
                             "-1",
                             "999999999999",
                             "FFFFFFFF",
                             "1",
                             "F",
                             "ZZ",
                             "zz82",
                             "0080",
                             "FFE4",
                             "12170",
                             "D1234N",
                             "DN",
                             "I",
                             "N",
                             "100.00",
                             "1.0",
                             "E",
                             "EEEEEEEEEEEEEEEEEEEE",
                             "12345678901234567890",
                             "#*#*#*#*#*#*#*#*#*",
                             "  \t ",
                             "中文",
                             "中文频率测试用"}) {
        QTest::newRow(text) << QString::fromUtf8(text);
    }
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F4FB1");
    QTest::newRow("nul") << QString(3, QChar(0));
}

void TestCodecs::badInput() {
    QFETCH(QString, input);
    QVERIFY(isHex(WriteFre(input), 8));
    QVERIFY(isHex(writeRxcode(input, kOff), 4));
    QVERIFY(isHex(writeTxcode(input, kOff), 4));
    QVERIFY(isHex(DtmfSlotEncode(input), 16));
    QVERIFY(isHex(StrToHEX(input.left(6)), 12));
    const DecodedTone tone = sendCTC(input, kOff);
    // The index stays within 0 to 265 even for text that is not hex.
    QVERIFY(tone.index >= 0 && tone.index < 266);
    // These decoders are called only to prove that they return; their results are checked only by
    // the length bounds at the end.
    ReadFre(input);
    HexToStr(input);
    DtmfSlotDecode(input);
    // The counts include a negative one, zero, and one past most inputs' length.
    for (int count : {-1, 0, 3, 100}) {
        DTMFToHex(input, count);
        HexToDTMF(input, count);
    }
    QVERIFY(HexToStr(input).size() <= 6);
    QVERIFY(DtmfSlotDecode(input).size() <= 15);
}

QTEST_GUILESS_MAIN(TestCodecs)
#include "test_codecs.moc"

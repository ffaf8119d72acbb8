/*
 * Checks the frame layer of the radio link with Qt data-driven tests: each _data slot fills a
 * table of rows, and its partner slot fetches one row at a time and compares. HexToBytes turns hex
 * text into line bytes, which are checked against expected bytes and echo lengths. Received hex
 * goes through the isHelloReply, isAck, isBusy, isDataReply and checksumGood predicates and is
 * measured by completeFrameLength. ReplyReader is fed timed arrivals and must pick out the answer
 * to the frame it was built with, counting stale frames and noise bytes as it goes. LinkTiming is
 * checked for how its profiles scale waits.
 */
#include "radio/Frames.h"
#include "radio/LinkTiming.h"
#include "radio/ReplyReader.h"
#include "support/RadioTestSupport.h"

#include <QtTest>

using namespace rq;

namespace {

// Builds expected line bytes from hex text, so rows can be compared with TxFrame::TxBytes
// directly.
QByteArray bytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

// The QtTest runner calls each slot pair below once per row of its table, and no state is kept
// between rows.
class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void hexToBytes_data();
    void hexToBytes();
    void replyTests_data();
    void replyTests();
    void completeFrame_data();
    void completeFrame();
    void replyReader_data();
    void replyReader();
    void timing();
};

void TestFrames::hexToBytes_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("line");
    // In every row the echo length is the count of hex digits, twice the byte count. The three
    // bytes 060006 give 6, and the 21-byte channel record gives 42.
    QTest::addColumn<int>("echoLength");
    QTest::newRow("mode confirmation") << ModeConfirmation() << bytes("060006") << 6;
    QTest::newRow("end frame") << EndFrame() << bytes("64016F0A") << 8;
    // The checksum rule gives 41 for the hello, not the 5A of the worked example.
    QTest::newRow("hello") << HelloFrame() << bytes("4614688D2892094541") << 18;
    QTest::newRow("read 16 from 0x02C0") << ReadRequest(0x02C0, 16) << bytes("520302C01083") << 12;
    QTest::newRow("read channel 1") << ReadRequest(0x0310, 16) << bytes("520303101052") << 12;
    // An empty hex string still yields one 00 byte on the line, so the echo length is 2, not 0.
    QTest::newRow("nothing") << QString() << bytes("00") << 2;
    QTest::newRow("channel 1 record")
        << DataFrame(0x0310, QStringLiteral("4381250043812500FF00FF00FFFFFF00"))
        << bytes("57120310438125004381250"
                 "0FF00FF00FFFFFF00A9")
        << 42;
}

void TestFrames::hexToBytes() {
    QFETCH(QString, hex);
    QFETCH(QByteArray, line);
    QFETCH(int, echoLength);
    const TxFrame frame = HexToBytes(hex);
    // Bytes and echo length are compared separately, so a right byte string with a wrong length
    // still fails.
    QCOMPARE(frame.TxBytes, line);
    QCOMPARE(frame.EchoLength, echoLength);
}

void TestFrames::replyTests_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<bool>("hello");
    QTest::addColumn<bool>("ack");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("checksum");
    QTest::newRow("hello reply") << HelloReply() << true << false << false << false << true;
    QTest::newRow("ack") << "060006" << false << true << false << false << true;
    QTest::newRow("busy") << "090009" << false << false << true << false << true;
    // The test expects isAck to be false for two acks in one string, while checksumGood still
    // holds for it.
    QTest::newRow("ack twice is no ack")
        << "060006060006" << false << false << false << false << true;
    QTest::newRow("channel 1 reply")
        << "571203104381250043812500FF00FF00FFFFFF00A9" << false << false << false << true << true;
    // Only the last byte differs from the row above: the text still counts as a data reply by its
    // start, but the checksum fails.
    QTest::newRow("wrong last byte")
        << "571203104381250043812500FF00FF00FFFFFF00AA" << false << false << false << true << false;
    // Empty input matches no kind, and its checksum does not count as good.
    QTest::newRow("nothing") << "" << false << false << false << false << false;
    // A lone 57 is taken as a data reply, yet with nothing after it the checksum cannot hold.
    QTest::newRow("one byte") << "57" << false << false << false << true << false;
}

void TestFrames::replyTests() {
    QFETCH(QString, rx);
    QFETCH(bool, hello);
    QFETCH(bool, ack);
    QFETCH(bool, busy);
    QFETCH(bool, data);
    QFETCH(bool, checksum);
    QCOMPARE(isHelloReply(rx), hello);
    QCOMPARE(isAck(rx), ack);
    QCOMPARE(isBusy(rx), busy);
    QCOMPARE(isDataReply(rx), data);
    QCOMPARE(checksumGood(rx), checksum);
}

void TestFrames::completeFrame_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("length");
    QTest::newRow("ack") << "060006" << 6;
    QTest::newRow("hello reply") << HelloReply() << 18;
    // left(16) keeps 8 of the 9 bytes of the hello reply, so no complete frame is found and the
    // length is 0.
    QTest::newRow("hello reply, one byte short") << HelloReply().left(16) << 0;
    // The length is in hex digits, as the ack row's 6 shows. Here 12 of the 16 digits make a frame
    // and the rest is left over.
    QTest::newRow("data reply and more") << "57030310FFE80600" << 12;
    QTest::newRow("only a command") << "57" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestFrames::completeFrame() {
    QFETCH(QString, rx);
    QFETCH(int, length);
    QCOMPARE(completeFrameLength(rx), length);
}

// What arrives after a frame, as (milliseconds after sending, hex bytes) pairs; the reader has
// to find the reply to this frame in it and nothing else.
using Verdict = ReplyReader::Verdict;
// Registers the enum so QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Verdict)

void TestFrames::replyReader_data() {
    QTest::addColumn<bool>("singleWire");
    // When true, the reader is given the per-byte line time, so a reply that comes before the
    // bytes could cross the line is set aside as stale.
    QTest::addColumn<bool>("lineRate");
    QTest::addColumn<QString>("sent"); // a read of 16 bytes at 0x0310 unless a write frame
    QTest::addColumn<QStringList>("arrivals");
    QTest::addColumn<Verdict>("verdict");
    // stale and noise are the expected counts of whole frames that do not answer this request and
    // of bytes skipped one by one.
    QTest::addColumn<int>("stale");
    QTest::addColumn<int>("noise");

    const QString read = QStringLiteral("5203031010");
    const QString write = QStringLiteral("5712031043812500438125"
                                         "00FF00FF00FFFFFF00");
    // These are the same bytes as the channel 1 record frame expected in hexToBytes_data.
    const QString reply = QStringLiteral("571203104381250043812500FF00FF00FFFFFF00A9");
    const QString otherReply = QStringLiteral("57120320FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF66");
    // On a single-wire cable the sent bytes come straight back, so the echo is exactly what
    // HexToBytes puts on the line, written as hex.
    const QString echo = BytesToHex(HexToBytes(read).TxBytes);
    const QString writeEcho = BytesToHex(HexToBytes(write).TxBytes);
    // Each arrival is written as "ms:hex" and split at the colon in replyReader.
    const auto at = [](int ms, const QString& hex) {
        return QStringLiteral("%1:%2").arg(ms).arg(hex);
    };

    QTest::newRow("reply") << false << false << read << QStringList{at(1, reply)}
                           << Verdict::Accepted << 0 << 0;
    QTest::newRow("reply in pieces")
        << false << false << read
        << QStringList{at(1, reply.left(6)), at(2, reply.mid(6, 20)), at(3, reply.mid(26))}
        << Verdict::Accepted << 0 << 0;
    QTest::newRow("half a reply") << false << false << read << QStringList{at(1, reply.left(30))}
                                  << Verdict::Pending << 0 << 0;
    // The other reply is one whole frame for another address, so it counts as one stale frame and
    // the wanted reply after it is still accepted. Alone, in the next row, it leaves the verdict
    // Pending.
    QTest::newRow("stale reply to another address, then the reply")
        << false << false << read << QStringList{at(1, otherReply + reply)} << Verdict::Accepted
        << 1 << 0;
    QTest::newRow("only a stale reply")
        << false << false << read << QStringList{at(1, otherReply)} << Verdict::Pending << 1 << 0;
    // The three bytes A5FF00 are skipped one by one, giving noise 3.
    QTest::newRow("noise, then the reply")
        << false << false << read << QStringList{at(1, QStringLiteral("A5FF00")), at(2, reply)}
        << Verdict::Accepted << 0 << 3;
    // The extra 5712 looks like a frame start, but only those 2 bytes end up counted as noise
    // before the real reply.
    QTest::newRow("noise that looks like a frame start")
        << false << false << read << QStringList{at(1, QStringLiteral("5712") + reply)}
        << Verdict::Accepted << 0 << 2;
    // All six bytes FFA557120013 count as noise, even though 5712 in them looks like the head of a
    // long frame.
    QTest::newRow("noise like the start of a long frame, then the reply")
        << false << false << read << QStringList{at(1, QStringLiteral("FFA557120013") + reply)}
        << Verdict::Accepted << 0 << 6;
    // The same six noise bytes before an ack to a write also give noise 6, and the ack is
    // accepted.
    QTest::newRow("noise like the start of a long frame, then an ack")
        << false << false << write << QStringList{at(1, QStringLiteral("FFA557120013060006"))}
        << Verdict::Accepted << 0 << 6;
    // The last byte is swapped for AA, so a complete frame with a bad checksum gives BadChecksum
    // rather than Pending.
    QTest::newRow("damaged reply")
        << false << false << read << QStringList{at(1, reply.left(40) + QStringLiteral("AA"))}
        << Verdict::BadChecksum << 0 << 0;
    QTest::newRow("busy") << false << false << read << QStringList{at(1, QStringLiteral("090009"))}
                          << Verdict::Busy << 0 << 0;
    // A read expects data, so an ack is the wrong answer. For a write, in the next rows, the same
    // ack is the answer.
    QTest::newRow("ack to a read")
        << false << false << read << QStringList{at(1, QStringLiteral("060006"))} << Verdict::Wrong
        << 0 << 0;
    QTest::newRow("ack to a write")
        << false << false << write << QStringList{at(1, QStringLiteral("060006"))}
        << Verdict::Accepted << 0 << 0;
    // A 150015 reply to a write is neither an ack nor busy, so the verdict is Wrong.
    QTest::newRow("refusal of a write")
        << false << false << write << QStringList{at(1, QStringLiteral("150015"))} << Verdict::Wrong
        << 0 << 0;
    // A data reply arriving during a write counts as stale, and the ack after it is accepted.
    QTest::newRow("late data reply during a write")
        << false << false << write << QStringList{at(1, reply), at(2, QStringLiteral("060006"))}
        << Verdict::Accepted << 1 << 0;
    // At 9600 baud a 21-byte frame and a 3-byte reply take 25 ms: an ack after 5 ms is late.
    QTest::newRow("ack before the frame could cross the line")
        << false << true << write
        << QStringList{at(5, QStringLiteral("060006")), at(30, QStringLiteral("090009"))}
        << Verdict::Busy << 1 << 0;
    // 26 ms is past the 25 ms the bytes need, so the ack counts.
    QTest::newRow("ack after the frame crossed the line")
        << false << true << write << QStringList{at(26, QStringLiteral("060006"))}
        << Verdict::Accepted << 0 << 0;
    // In single-wire rows the echo of the sent bytes comes first, and only what follows it is the
    // answer.
    QTest::newRow("single-wire: echo, then reply")
        << true << false << read << QStringList{at(1, echo), at(8, reply)} << Verdict::Accepted << 0
        << 0;
    // The 6-byte echo arrives as 1 byte, then 4, then the last byte together with the reply.
    QTest::newRow("single-wire: echo byte by byte, reply with it")
        << true << false << read
        << QStringList{at(1, echo.left(2)), at(2, echo.mid(2, 8)), at(3, echo.mid(10) + reply)}
        << Verdict::Accepted << 0 << 0;
    // With only the echo in, there is no answer yet, so the verdict is Pending.
    QTest::newRow("single-wire: only the echo")
        << true << false << read << QStringList{at(1, echo)} << Verdict::Pending << 0 << 0;
    // The echo of a confirmation equals an ack: only what follows it answers.
    QTest::newRow("single-wire: confirmation echo is no ack")
        << true << false << QStringLiteral("0600") << QStringList{at(1, QStringLiteral("060006"))}
        << Verdict::Pending << 0 << 0;
    // An ack arriving before the write's echo is one stale frame. The busy after the echo decides
    // the verdict.
    QTest::newRow("single-wire: stale frame before the echo")
        << true << false << write
        << QStringList{at(1, QStringLiteral("060006") + writeEcho),
                       at(30, QStringLiteral("090009"))}
        << Verdict::Busy << 1 << 0;
    // The stale ack lands after the first 5 bytes of the echo. It is still counted as stale, and
    // the echo around it still matches.
    QTest::newRow("single-wire: stale frame between the echo's bytes")
        << true << false << write
        << QStringList{at(1, writeEcho.left(10) + QStringLiteral("060006") + writeEcho.mid(10)),
                       at(30, QStringLiteral("090009"))}
        << Verdict::Busy << 1 << 0;
    // The third and fourth echo bytes are replaced, so the verdict is EchoMismatch even though a
    // good reply follows.
    QTest::newRow("single-wire: damaged echo")
        << true << false << read
        << QStringList{at(1, echo.left(4) + QStringLiteral("0410") + echo.mid(8)), at(8, reply)}
        << Verdict::EchoMismatch << 0 << 0;
    // A byte before the echo is not skipped as noise in single-wire mode: noise stays 0 and the
    // echo is judged mismatched.
    QTest::newRow("single-wire: noise instead of the echo")
        << true << false << read << QStringList{at(1, QStringLiteral("A5") + echo)}
        << Verdict::EchoMismatch << 0 << 0;
}

void TestFrames::replyReader() {
    QFETCH(bool, singleWire);
    QFETCH(bool, lineRate);
    QFETCH(QString, sent);
    QFETCH(QStringList, arrivals);
    QFETCH(Verdict, verdict);
    QFETCH(int, stale);
    QFETCH(int, noise);
    // A sent frame starting with 52 is a read, which expects 16 data bytes from 0x0310. Anything
    // else, including the 0600 confirmation, expects an ack.
    const ReplyExpectation expectation = sent.startsWith(QLatin1String("52"))
                                             ? ReplyExpectation::data(0x0310, 16)
                                             : ReplyExpectation::ack();
    // Arrival times are given in milliseconds, but the reader takes nanoseconds, the unit of
    // LinkTiming::kByteNanoseconds.
    constexpr qint64 kMs = 1'000'000;
    ReplyReader reader(HexToBytes(sent).TxBytes, expectation, singleWire, 0,
                       lineRate ? LinkTiming::kByteNanoseconds : 0);
    // Arrivals are added in order, each with its own timestamp, so a reply split across calls has
    // to be joined by the reader.
    for (const QString& arrival : arrivals) {
        reader.add(QByteArray::fromHex(arrival.section(QLatin1Char(':'), 1).toLatin1()),
                   arrival.section(QLatin1Char(':'), 0, 0).toLongLong() * kMs);
    }
    QCOMPARE(reader.verdict(), verdict);
    QCOMPARE(reader.staleFrames(), stale);
    QCOMPARE(reader.noiseBytes(), noise);
    // The kept reply bytes are checked only for accepted reads, since an ack carries no data to
    // compare.
    if (verdict == Verdict::Accepted && expectation.kind == ReplyExpectation::Kind::Data)
        QCOMPARE(BytesToHex(reader.reply()),
                 QStringLiteral("571203104381250043812500FF00FF00FFFFFF00A9"));
    // Half a reply: what is missing is what fast timing waits for.
    if (QByteArray(QTest::currentDataTag()) == "half a reply")
        QCOMPARE(reader.missingBytes(), 21 - 15);
}

void TestFrames::timing() {
    // standard and fast leave a wait unchanged at their default factor, while fast(0.1) cuts 150
    // ms to 15.
    QCOMPARE(LinkTiming::standard().wait(80), 80);
    QCOMPARE(LinkTiming::fast().wait(150), 150);
    QCOMPARE(LinkTiming::fast(0.1).wait(150), 15);
    // The test expects only the fast profile to end a wait once a complete frame is in.
    QVERIFY(LinkTiming::fast().endsOnCompleteFrame());
    QVERIFY(!LinkTiming::standard().endsOnCompleteFrame());
    // scaled(0.1) turns 80 into 8. The test expects 70 × 0.001 = 0.07 to give 1, so scaled waits
    // do not drop below 1 ms, and a factor of 5 to still give 70, so they do not grow either.
    QCOMPARE(LinkTiming::scaled(0.1).wait(80), 8);
    QCOMPARE(LinkTiming::scaled(0.001).wait(70), 1);
    QCOMPARE(LinkTiming::scaled(5).wait(70), 70);
}

QTEST_GUILESS_MAIN(TestFrames)
#include "test_frames.moc"

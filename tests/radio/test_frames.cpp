#include "RadioTestSupport.h"
#include "radio/Frames.h"
#include "radio/LinkSession.h"
#include "radio/LinkTiming.h"
#include "radio/SerialPort.h"

#include <QtTest>

using namespace rq;

namespace {

// A port that only records: the tests feed the receive handler themselves.
class SilentPort : public SerialPort {
public:
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray& bytes) override { written += bytes; }
    QByteArray written;

private:
    bool m_open = true;
};

QByteArray bytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void hexToBytes_data();
    void hexToBytes();
    void replyTests_data();
    void replyTests();
    void completeFrame_data();
    void completeFrame();
    void echoDropped_data();
    void echoDropped();
    void timing();
};

void TestFrames::hexToBytes_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("echoLength");
    QTest::newRow("mode confirmation") << ModeConfirmation() << bytes("060006") << 6;
    QTest::newRow("end frame") << EndFrame() << bytes("64016F0A") << 8;
    // The checksum rule gives 41 for the hello, not the 5A of the worked example.
    QTest::newRow("hello") << HelloFrame() << bytes("4614688D2892094541") << 18;
    QTest::newRow("read 16 from 0x02C0") << ReadRequest(0x02C0, 16) << bytes("520302C01083") << 12;
    QTest::newRow("read channel 1") << ReadRequest(0x0310, 16) << bytes("520303101052") << 12;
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
    QTest::newRow("ack twice is no ack")
        << "060006060006" << false << false << false << false << true;
    QTest::newRow("channel 1 reply")
        << "571203104381250043812500FF00FF00FFFFFF00A9" << false << false << false << true << true;
    QTest::newRow("wrong last byte")
        << "571203104381250043812500FF00FF00FFFFFF00AA" << false << false << false << true << false;
    QTest::newRow("nothing") << "" << false << false << false << false << false;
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
    QTest::newRow("hello reply, one byte short") << HelloReply().left(16) << 0;
    QTest::newRow("data reply and more") << "57030310FFE80600" << 12;
    QTest::newRow("only a command") << "57" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestFrames::completeFrame() {
    QFETCH(QString, rx);
    QFETCH(int, length);
    QCOMPARE(completeFrameLength(rx), length);
}

// Single-wire cable: the echo of an 8-character frame stays until the reply makes RxHex longer.
void TestFrames::echoDropped_data() {
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("rxAfterEach");
    QTest::newRow("echo, then reply")
        << true << QByteArrayList{bytes("64016F0A"), bytes("060006")} << words("64016F0A 060006");
    QTest::newRow("echo and reply together")
        << true << QByteArrayList{bytes("64016F0A060006")} << words("060006");
    QTest::newRow("echo in two parts")
        << true << QByteArrayList{bytes("6401"), bytes("6F0A"), bytes("09")}
        << words("6401 64016F0A 09");
    QTest::newRow("two-wire keeps everything")
        << false << QByteArrayList{bytes("64016F0A"), bytes("060006")}
        << words("64016F0A 64016F0A060006");
}

void TestFrames::echoDropped() {
    QFETCH(bool, singleWire);
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, rxAfterEach);
    SilentPort port;
    LinkSession link(port, LinkTiming::scaled(0.01), singleWire);
    link.sendFrame(QStringLiteral("64016F"), LinkTiming::kHandshake);
    QCOMPARE(port.written, bytes("64016F0A"));
    QCOMPARE(link.EchoLength(), 8);
    for (int i = 0; i < chunks.size(); ++i) {
        emit port.received(chunks.at(i));
        QCOMPARE(link.RxHex(), rxAfterEach.at(i));
    }
}

void TestFrames::timing() {
    QCOMPARE(LinkTiming::standard().wait(80), 80);
    QCOMPARE(LinkTiming::fast().wait(150), 150);
    QCOMPARE(LinkTiming::fast(0.1).wait(150), 15);
    QVERIFY(LinkTiming::fast().endsOnCompleteFrame());
    QVERIFY(!LinkTiming::standard().endsOnCompleteFrame());
    QCOMPARE(LinkTiming::scaled(0.1).wait(80), 8);
    QCOMPARE(LinkTiming::scaled(0.001).wait(70), 1);
    QCOMPARE(LinkTiming::scaled(5).wait(70), 70);
}

QTEST_GUILESS_MAIN(TestFrames)
#include "test_frames.moc"

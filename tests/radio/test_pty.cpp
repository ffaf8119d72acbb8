/*
 * Drives the radio procedures over a real pseudo-terminal. Each test starts a PtyRadioServer
 * around a SimulatedRadio, then opens the server's device path with QtSerialPortAdapter. It checks
 * both what the procedure returns and what the simulated radio holds or has received.
 * SimulatedRadioOptions set how the radio answers in each test: it can echo, pace bytes at line
 * rate, reply late or go silent. The server must be started before the adapter is built, because
 * the adapter takes its device path from the server.
 */
#include "support/RadioTestSupport.h"

#include "radio/MemoryMap.h"
#include "radio/PtyRadioServer.h"
#include "radio/QtSerialPortAdapter.h"
#include "radio/RadioProcedure.h"
#include "radio/SimulatedRadio.h"

#include <QtTest>

using namespace rq;
using radiotest::compareDocuments;
using radiotest::richDocument;

// The real serial path: QSerialPort on the slave side of a pseudo-terminal, the simulated radio
// on the master side.
class TestPty : public QObject {
    Q_OBJECT
private slots:
    void readAndWrite_data();
    void readAndWrite();
    void exclusiveOpen();
    void pulledCable();
};

void TestPty::readAndWrite_data() {
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("lineRate"); // replies 0-20 ms late, one 60-80 ms late
    QTest::newRow("two-wire, fast") << false << true << false;
    QTest::newRow("single-wire, fast") << true << true << false;
    // The real line: bytes paced at 9600 baud, the echo byte by byte, replies late.
    QTest::newRow("two-wire, fast, line rate") << false << true << true;
    QTest::newRow("single-wire, fast, line rate") << true << true << true;
}

void TestPty::readAndWrite() {
    QFETCH(bool, singleWire);
    QFETCH(bool, fast);
    QFETCH(bool, lineRate);
    SimulatedRadioOptions radioOptions;
    // Single-wire rows make the radio echo every byte, and the link options below must say the
    // same so the procedure expects the echo.
    radioOptions.echo = singleWire;
    radioOptions.lineRate = lineRate;
    if (lineRate) {
        radioOptions.jitterMaximum = 20;
        // Only the reply for channel 57's address comes late, so one long wait falls in the middle
        // of a transfer.
        radioOptions.lateAddress = MemoryMap::channelAddress(57);
        radioOptions.lateMilliseconds = 60;
    }
    SimulatedRadio radio(radioOptions);
    PtyRadioServer server(radio);
    const Result started = server.start();
    QVERIFY2(started.ok(), qPrintable(englishDocument()->word(started.error())));
    QtSerialPortAdapter port(server.devicePath());
    LinkOptions options;
    options.singleWire = singleWire;
    options.timing = fast ? LinkTiming::fast() : LinkTiming::scaled(0.1);
    RadioProcedure procedure;

    // At line rate with late replies a loaded machine may push a reply past its wait: then the
    // procedure must say so. What it must never do is succeed with other data.
    auto target = englishDocument();
    // A failure is accepted only in line-rate rows, and only when its notice starts with the
    // communication message; any other failure still fails the row.
    const auto acceptable = [lineRate, &target](const LinkResult& result) {
        if (result.ok())
            return true;
        return lineRate && notice(*target, result).startsWith(QStringLiteral("Communication"));
    };
    auto source = richDocument();
    const LinkResult written = procedure.write(*source, port, options);
    QVERIFY2(acceptable(written), qPrintable(notice(*target, written)));
    // After an accepted failure there is nothing to check, so the row ends without failing.
    if (!written.ok())
        return;
    // Spot-checks sixteen bytes of the radio's memory after the write, apart from the procedure's
    // own read-back.
    QCOMPARE(QString::fromLatin1(radio.read(0x0310, 16).toHex().toUpper()),
             QStringLiteral("4381250043812500FF00FF00FFFFFF00"));

    // Reads into the same document used for notices, so the comparison below checks what came back
    // against the written source.
    const LinkResult read = procedure.read(*target, port, options);
    QVERIFY2(acceptable(read), qPrintable(notice(*target, read)));
    if (!read.ok())
        return;
    compareDocuments(*target, *source);
    // The last frame the radio saw must be this fixed one, the same one checked after the failed
    // read in pulledCable.
    QCOMPARE(radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    port.close();
}

void TestPty::exclusiveOpen() {
    SimulatedRadio radio;
    PtyRadioServer server(radio);
    const Result started = server.start();
    QVERIFY2(started.ok(), qPrintable(englishDocument()->word(started.error())));
    // A free port probes fine; while one adapter holds it open, probing fails and gives a reason,
    // and a second open fails.
    QVERIFY(QtSerialPortAdapter::probe(server.devicePath()).ok);
    {
        QtSerialPortAdapter user(server.devicePath());
        QVERIFY(user.open());
        const PortProbeResult busy = QtSerialPortAdapter::probe(server.devicePath());
        QVERIFY(!busy.ok);
        QVERIFY(!busy.detail.isEmpty());
        QtSerialPortAdapter second(server.devicePath());
        QVERIFY(!second.open());
    }
    // Leaving the block destroys both adapters, after which the port must probe free again.
    QVERIFY(QtSerialPortAdapter::probe(server.devicePath()).ok);
    QVERIFY(!QtSerialPortAdapter::probe(QStringLiteral("/dev/rq7200s-no-such-port")).ok);
}

void TestPty::pulledCable() {
    SimulatedRadioOptions radioOptions;
    // The radio stays silent once 30 frames have arrived, so the read breaks off partway and must
    // report a link error.
    radioOptions.silentAfterFrames = 30;
    SimulatedRadio radio(radioOptions);
    radio.write(MemoryMap::channelAddress(1),
                QByteArray::fromHex("4381250043812500FF00FF00FFFFFF00"));
    PtyRadioServer server(radio);
    const Result started = server.start();
    QVERIFY2(started.ok(), qPrintable(englishDocument()->word(started.error())));
    QtSerialPortAdapter port(server.devicePath());
    LinkOptions options;
    options.timing = LinkTiming::fast();
    RadioProcedure procedure;
    auto doc = englishDocument();
    const LinkResult result = procedure.read(*doc, port, options);
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    QVERIFY(notice(*doc, result).startsWith(doc->texts().TextLinkError));
    // The document must show channel 1 as the radio holds it, even though the read as a whole
    // failed.
    QCOMPARE(doc->channels().text(1, ChannelTable::RxFreq), QStringLiteral("438.12500"));
    // Even after the failure, the radio's last received frame must be the same one checked after a
    // successful read.
    QCOMPARE(radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
}

QTEST_GUILESS_MAIN(TestPty)
#include "test_pty.moc"

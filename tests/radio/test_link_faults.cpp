#include "support/RadioTestSupport.h"

#include "radio/MemoryMap.h"
#include "radio/RadioProcedure.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"

#include <QtTest>
#include <functional>

using namespace rq;
using radiotest::compareDocuments;
using radiotest::richDocument;
namespace Map = MemoryMap;

using Fault = std::function<void(SimulatedRadioOptions&)>;
Q_DECLARE_METATYPE(Fault)

namespace {

// Waits of a few milliseconds: the radio in the process answers at once unless a fault says
// otherwise, so the faults are scaled with them.
constexpr double kFactor = 0.05;

// The radio's memory after a clean write of the document.
QByteArray cleanImage(ConfigDocument& doc) {
    SimulatedRadio radio;
    SimulatedRadioPort port(radio);
    LinkOptions options;
    options.timing = LinkTiming::fast(kFactor);
    RadioProcedure procedure;
    if (!procedure.write(doc, port, options).ok())
        qFatal("the clean write failed");
    return radio.memory();
}

} // namespace

// Every fault on the line, in both cable modes and both timings: a read ends with exactly the
// radio's data or with a message, a write with exactly the image a clean write leaves or with a
// message. Never a success with wrong data.
class TestLinkFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void faults_data();
    void faults();

private:
    std::unique_ptr<ConfigDocument> m_source;
    QByteArray m_image;
};

void TestLinkFaults::initTestCase() {
    m_source = richDocument();
    m_image = cleanImage(*m_source);
}

void TestLinkFaults::faults_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<Fault>("fault");
    // A fault the retry budget covers must be got over; others may end in a message.
    QTest::addColumn<bool>("mustSucceed");
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<bool>("fast");

    const int late = 7; // ms: past the wait of 4 ms, within the next try
    const auto lateAt = [late](int address) {
        return Fault([address, late](SimulatedRadioOptions& o) {
            o.lateAddress = address;
            o.lateMilliseconds = late;
        });
    };
    const struct {
        const char* name;
        bool write;
        Fault fault;
        bool mustSucceed;
    } faults[] = {
        {"late channel record", false, lateAt(Map::channelAddress(57)), true},
        {"late alias", false, lateAt(Map::aliasAddress(57)), false},
        {"late settings block", false, lateAt(Map::kSettingsBlockA), false},
        {"late ack of a channel record", true, lateAt(Map::channelAddress(57)), true},
        {"late ack of an alias", true, lateAt(Map::aliasAddress(57)), false},
        {"late ack of the settings", true, lateAt(Map::kSettingsBlockA), false},
        {"jitter, read", false, [](SimulatedRadioOptions& o) { o.jitterMaximum = 3; }, false},
        {"jitter, write", true, [](SimulatedRadioOptions& o) { o.jitterMaximum = 3; }, false},
        {"split replies, read", false, [](SimulatedRadioOptions& o) { o.splitGapMilliseconds = 1; },
         false},
        {"split replies, write", true, [](SimulatedRadioOptions& o) { o.splitGapMilliseconds = 1; },
         false},
        {"stray bytes before a channel record", false,
         [](SimulatedRadioOptions& o) { o.strayBytesAddress = Map::channelAddress(5); }, true},
        {"stray bytes before an ack", true,
         [](SimulatedRadioOptions& o) { o.strayBytesAddress = Map::channelAddress(5); }, true},
        {"busy storm, read", false, [](SimulatedRadioOptions& o) { o.busyEvery = 2; }, true},
        {"busy storm, write", true, [](SimulatedRadioOptions& o) { o.busyEvery = 2; }, true},
        {"busy storm with a late ack", true,
         [lateAt](SimulatedRadioOptions& o) {
             lateAt(Map::channelAddress(20))(o);
             o.busyEvery = 3;
         },
         false},
    };
    for (const auto& f : faults) {
        for (bool singleWire : {false, true}) {
            for (bool fast : {true, false}) {
                QTest::addRow("%s, %s, %s", f.name, singleWire ? "single-wire" : "two-wire",
                              fast ? "fast" : "standard")
                    << f.write << f.fault << f.mustSucceed << singleWire << fast;
            }
        }
    }
}

void TestLinkFaults::faults() {
    QFETCH(bool, write);
    QFETCH(Fault, fault);
    QFETCH(bool, mustSucceed);
    QFETCH(bool, singleWire);
    QFETCH(bool, fast);
    SimulatedRadioOptions radioOptions;
    radioOptions.echo = singleWire;
    fault(radioOptions);
    SimulatedRadio radio(radioOptions);
    if (!write)
        radio.write(0, m_image);
    SimulatedRadioPort port(radio);
    LinkOptions options;
    options.singleWire = singleWire;
    options.timing = fast ? LinkTiming::fast(kFactor) : LinkTiming::scaled(kFactor);
    RadioProcedure procedure;
    auto doc = englishDocument();
    const LinkResult result =
        write ? procedure.write(*m_source, port, options) : procedure.read(*doc, port, options);

    QCOMPARE(radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    if (mustSucceed)
        QVERIFY2(result.ok(), qPrintable(notice(*doc, result)));
    if (!result.ok()) {
        QVERIFY(notice(*doc, result).startsWith(doc->texts().TextLinkError));
        QVERIFY(!failedStepText(*doc, result).isEmpty());
        return;
    }
    if (write)
        QVERIFY(radio.memory() == m_image);
    else
        compareDocuments(*doc, *m_source);
}

QTEST_GUILESS_MAIN(TestLinkFaults)
#include "test_link_faults.moc"

/*
 * Runs RadioProcedure in read, write and handshake-only modes against a SimulatedRadio in the same
 * process, reached through a SimulatedRadioPort. After each run the tests check the LinkResult,
 * the frames the radio received, the radio's memory and the ConfigDocument. Bench owns the radio,
 * port, procedure and LinkOptions, records the progress values and channelsRead signals of one
 * run, and offers hex helpers to count received frames and to read or preset radio memory. Each
 * test sets fault options on SimulatedRadioOptions before building its Bench and presets memory
 * with putMemory before running. Progress is compared with sequences built by countingTo.
 */
#include "support/RadioTestSupport.h"

#include "document/ValueCodecs.h"
#include "radio/MemoryMap.h"
#include "radio/RadioProcedure.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"

#include <QtTest>
#include <thread>

using namespace rq;
using radiotest::compareDocuments;
using radiotest::richDocument;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;
namespace Map = MemoryMap;

namespace {

// A procedure wired to a simulated radio in the same process, with what it reported.
struct Bench {
    // Members are built in declaration order, so radio exists before port is constructed on it.
    // The defaults give a two-wire link with LinkTiming::fast(0.05) and a radio with default
    // options. singleWire and timing are copied into options, which run passes to the procedure on
    // every call.
    explicit Bench(const SimulatedRadioOptions& radioOptions = {}, bool singleWire = false,
                   const LinkTiming& timing = LinkTiming::fast(0.05))
        : radio(radioOptions), port(radio) {
        options.singleWire = singleWire;
        options.timing = timing;
        // Appends each progress value in order, so a whole run can be compared against countingTo.
        // A failing QCOMPARE here returns only from the lambda, but QtTest still records the
        // failure, so any run that reports a maximum other than 218 fails.
        QObject::connect(&procedure, &RadioProcedure::progress, [this](int value, int maximum) {
            progress += value;
            QCOMPARE(maximum, 218);
        });
        // Tests expect 1 after a read that reaches the channels, and 0 when a read fails at the
        // band ranges or at an alias.
        QObject::connect(&procedure, &RadioProcedure::channelsRead, [this] { ++channelsRead; });
    }

    // Clears the record first, because several tests run the same Bench twice (a second read, or a
    // read after a failed write) and compare only the later run's progress.
    LinkResult run(RadioProcedure::Mode mode, ConfigDocument& doc) {
        progress.clear();
        channelsRead = 0;
        return procedure.run(mode, doc, port, options);
    }
    LinkResult read(ConfigDocument& doc) { return run(RadioProcedure::Mode::Read, doc); }
    LinkResult write(ConfigDocument& doc) { return run(RadioProcedure::Mode::Write, doc); }

    int frames(const QString& prefix) const { return countFrames(radio.framesReceived(), prefix); }
    // Counts frames that start with 5203 followed by the address as four hex digits, so
    // requests(0x0320) matches the prefix 52030320.
    int requests(int address) const {
        return frames(QStringLiteral("5203") + Hex::digits(address, 4));
    }
    // DataFrames sent to an address.
    int dataFrames(int address) const {
        // Each matching frame adds the bool as 0 or 1. Characters 2 and 3 are not compared, so a
        // frame counts whatever it holds there, as long as it starts with 57 and characters 4 to 7
        // are the address.
        int n = 0;
        for (const QString& f : radio.framesReceived())
            n += f.startsWith(QLatin1String("57")) && f.mid(4, 4) == Hex::digits(address, 4);
        return n;
    }
    // Returns length bytes as upper-case hex, two characters per byte, so memory(a, 8) is 16
    // characters long and compares directly with the literals below.
    QString memory(int address, int length) const {
        return QString::fromLatin1(radio.read(address, length).toHex().toUpper());
    }
    // Writes the bytes of the hex text straight into the radio's memory without going through the
    // link, to set up what a later read will find.
    void putMemory(int address, const QString& hex) {
        radio.write(address, QByteArray::fromHex(hex.toLatin1()));
    }

    SimulatedRadio radio;
    SimulatedRadioPort port;
    RadioProcedure procedure;
    LinkOptions options;
    QVector<int> progress;
    int channelsRead = 0;
};

// Builds the progress sequence 0, 1, ..., last followed by final: countingTo(3, 218) is {0, 1, 2,
// 3, 218}. A write is expected to reach 216 (217 with a password change) and a read 209 before the
// jump to 218.
QVector<int> countingTo(int last, int final) {
    QVector<int> v{0};
    for (int i = 1; i <= last; ++i)
        v += i;
    v += final;
    return v;
}

} // namespace

// Each slot ending in _data supplies the rows that QtTest runs through the slot of the same name,
// where QFETCH reads them.
class TestProcedures : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void emptyDocument();
    void password_data();
    void password();
    void handshake_data();
    void handshake();
    void badChecksumKeepsBudget();
    void aliasBadChecksumRequestedAgain();
    void unusedChannelEmptied();
    void channelRecordNotData_data();
    void channelRecordNotData();
    void readFailuresBeforeRefresh_data();
    void readFailuresBeforeRefresh();
    void noBandRanges();
    void bandRangesRead_data();
    void bandRangesRead();
    void refusedAlias();
    void refusedChannelRecord();
    void busyIsBounded();
    void pulledCable_data();
    void pulledCable();
    void portDoesNotReopen();
    void unreadableRecord();
    void cancel_data();
    void cancel();
};

void TestProcedures::roundTrip_data() {
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("busyEvery");
    QTest::newRow("two-wire") << false << false << 0;
    QTest::newRow("single-wire") << true << false << 0;
    QTest::newRow("two-wire, fast") << false << true << 0;
    QTest::newRow("single-wire, fast") << true << true << 0;
    // The only row with busy replies uses two-wire fast timing; busyEvery is 0 in the others.
    QTest::newRow("every third frame busy") << false << true << 3;
}

void TestProcedures::roundTrip() {
    QFETCH(bool, singleWire);
    QFETCH(bool, fast);
    QFETCH(int, busyEvery);
    SimulatedRadioOptions radioOptions;
    radioOptions.echo = singleWire;
    radioOptions.busyEvery = busyEvery;
    // echo and singleWire are set together in every test here that sets either; slow rows use
    // LinkTiming::scaled(0.01).
    Bench bench(radioOptions, singleWire, fast ? LinkTiming::fast(0.05) : LinkTiming::scaled(0.01));

    auto source = richDocument();
    QVERIFY(bench.write(*source).ok());
    // The write reports 0 through 216, then 218, with 218 as the maximum throughout.
    QCOMPARE(bench.progress, countingTo(216, 218));
    QCOMPARE(bench.frames(QStringLiteral("64016F0A")), 1);
    // The worked channel, byte for byte, and the cleared first 128 bytes.
    QVERIFY(bench.radio.framesReceived().contains(
        QStringLiteral("571203104381250043812500FF00FF00FFFFFF00A9")));
    QCOMPARE(bench.memory(0x0320, 16), QStringLiteral("14500604145606040282"
                                                      "02C3FFFF2481"));
    QCOMPARE(bench.memory(Map::aliasAddress(1), 8), QStringLiteral("12170A010F0FFFFF"));
    QCOMPARE(bench.memory(0x0000, 128), QString(256, QLatin1Char('F')));
    QCOMPARE(bench.memory(Map::kPttIdBlock, 16),
             QStringLiteral("123CFFFFFFFFFFF4BA0FFFFFFFFFFFF3"));
    // The write sends no 5203 request for the password address.
    QCOMPARE(bench.requests(Map::kPassword), 0);

    auto target = englishDocument();
    putChannel(*target, 100, QStringLiteral("430.00000")); // not in the radio: emptied
    // Reading the same band ranges twice adds no second item.
    for (int pass = 0; pass < (singleWire || fast || busyEvery ? 1 : 2); ++pass) {
        QVERIFY(bench.read(*target).ok());
        // Reads report 0 through 209 and then 218, fewer steps than a write.
        QCOMPARE(bench.progress, countingTo(209, 218));
        QCOMPARE(bench.channelsRead, 1);
    }
    compareDocuments(*target, *source);
    // After the reads, BandRx holds exactly one item, the range read back from the radio.
    QCOMPARE(target->settings().items(Setting::BandRx), words("400-470MHz"));
    QCOMPARE(target->settings().items(Setting::BandRx1), words("136-174MHz"));
    QCOMPARE(target->settings().text(Setting::Password), QStringLiteral("FFFFFF"));
}

// Writing an unchanged englishDocument sends each channel from 1 to kChannelCount as 16 FF bytes
// and sets each alias to the same eight bytes.
void TestProcedures::emptyDocument() {
    Bench bench;
    auto doc = englishDocument();
    QVERIFY(bench.write(*doc).ok());
    const QStringList& frames = bench.radio.framesReceived();
    for (int c = 1; c <= kChannelCount; ++c) {
        const QString address = Hex::digits(Map::channelAddress(c), 4);
        // The expected last byte is the XOR of 0x57, 0x12 and both address bytes; the 16 FF data
        // bytes cancel out, being an even count. For an address 0x0310 that is 0x57^0x12^0x03^0x10
        // = 0x56.
        QVERIFY(frames.contains(QStringLiteral("5712") + address + QString(32, QLatin1Char('F')) +
                                Hex::digits(0x57 ^ 0x12 ^ (Map::channelAddress(c) >> 8) ^
                                                (Map::channelAddress(c) & 0xFF),
                                            2)));
        QCOMPARE(bench.memory(Map::aliasAddress(c), 8), QStringLiteral("0F0F0F0F0F0FFFFF"));
    }
    // The first byte of settings block A stays FF after this write.
    QCOMPARE(bench.memory(Map::kSettingsBlockA, 1), QStringLiteral("FF"));
}

void TestProcedures::password_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("inRadio");
    // With change off, the six password bytes stay FF; with it on, 123456 is stored one digit per
    // byte as 010203040506.
    QTest::newRow("not changed") << false << "123456"
                                 << "FFFFFFFFFFFF";
    QTest::newRow("changed") << true << "123456"
                             << "010203040506";
    // A five-digit text is not stored as typed; the radio gets the bytes given in this row
    // instead.
    QTest::newRow("five digits: default") << true << "12345"
                                          << "050803000106";
    // A radio whose password bytes were never set reads as "FFFFFF"; writing that back must
    // not quietly give the radio the default password.
    QTest::newRow("as read from unset bytes") << true << "FFFFFF"
                                              << "0F0F0F0F0F0F";
}

void TestProcedures::password() {
    QFETCH(bool, change);
    QFETCH(QString, password);
    QFETCH(QString, inRadio);
    Bench bench;
    auto doc = englishDocument();
    doc->settings().setOn(Setting::PasswordChange, change);
    doc->settings().setText(Setting::Password, password);
    QVERIFY(bench.write(*doc).ok());
    QCOMPARE(bench.memory(Map::kPassword, 6), inRadio);
    // Writing the password adds one progress step, 217 instead of 216, before the final 218.
    QCOMPARE(bench.progress, countingTo(change ? 217 : 216, 218));
}

void TestProcedures::handshake_data() {
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<int>("helloFrom");
    QTest::addColumn<int>("busyConfirmations");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("hellos");
    QTest::addColumn<int>("confirmations");
    // The same six cases run in both wire modes. The row names give helloFrom as the attempt the
    // radio first answers, with 0 for never.
    for (bool singleWire : {false, true}) {
        const char* mode = singleWire ? "single-wire" : "two-wire";
        QTest::addRow("%s: answered at once", mode) << singleWire << 1 << 0 << true << 1 << 1;
        QTest::addRow("%s: fourth try", mode) << singleWire << 4 << 0 << true << 4 << 1;
        // Six hellos is the most expected: no answer at all and an answer only from the seventh
        // both fail after six.
        QTest::addRow("%s: never", mode) << singleWire << 0 << 0 << false << 6 << 0;
        QTest::addRow("%s: seventh is too late", mode) << singleWire << 7 << 0 << false << 6 << 0;
        // Two busy answers cost two extra confirmation frames, 3 in all; 1000 of them end the
        // handshake after 21.
        QTest::addRow("%s: busy twice", mode) << singleWire << 1 << 2 << true << 1 << 3;
        QTest::addRow("%s: busy for ever", mode) << singleWire << 1 << 1000 << false << 1 << 21;
    }
}

void TestProcedures::handshake() {
    QFETCH(bool, singleWire);
    QFETCH(int, helloFrom);
    QFETCH(int, busyConfirmations);
    QFETCH(bool, ok);
    QFETCH(int, hellos);
    QFETCH(int, confirmations);
    SimulatedRadioOptions radioOptions;
    radioOptions.echo = singleWire;
    radioOptions.helloAnswerFrom = helloFrom;
    radioOptions.busyConfirmations = busyConfirmations;
    Bench bench(radioOptions, singleWire, LinkTiming::scaled(0.01));
    auto doc = englishDocument();
    const LinkResult result = bench.run(RadioProcedure::Mode::HandshakeOnly, *doc);
    QCOMPARE(result.ok(), ok);
    QCOMPARE(bench.frames(QStringLiteral("4614688D2892094541")), hellos);
    QCOMPARE(bench.frames(QStringLiteral("060006")), confirmations);
    // Even HandshakeOnly sends 64016F0A exactly once and as the last frame, whether the handshake
    // worked or not.
    QCOMPARE(bench.frames(QStringLiteral("64016F0A")), 1);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    // A failed handshake must be reported as a link error naming the handshake step, with
    // radioMayBePartlyWritten false.
    if (!ok) {
        QCOMPARE(result.status, LinkResult::Status::LinkError);
        QVERIFY(!doc->texts().TextLinkError.isEmpty());
        QVERIFY(notice(*doc, result).startsWith(doc->texts().TextLinkError));
        QCOMPARE(result.failedStep.step, LinkStep::Handshake);
        QCOMPARE(failedStepText(*doc, result), QStringLiteral("the handshake"));
        QVERIFY(!result.radioMayBePartlyWritten);
    }
}

// Three bad checksums and then one non-data reply for channel 7: the bad checksums are asked
// again without spending the budget, so the one non-data reply is still forgiven.
void TestProcedures::badChecksumKeepsBudget() {
    SimulatedRadioOptions radioOptions;
    radioOptions.badChecksumAddress = Map::channelAddress(7);
    radioOptions.badChecksumTimes = 3;
    radioOptions.nonDataAddress = Map::channelAddress(7);
    radioOptions.nonDataTimes = 1;
    Bench bench(radioOptions);
    bench.putMemory(Map::channelAddress(7), QStringLiteral("4381250043812500FF00FF00FFFFFF00"));
    auto doc = englishDocument();
    QVERIFY(bench.read(*doc).ok());
    // Three bad checksums, one non-data reply and the final good reply add up to 5 requests for
    // channel 7.
    QCOMPARE(bench.requests(Map::channelAddress(7)), 5);
    QCOMPARE(doc->channels().text(7, Ch::RxFreq), QStringLiteral("438.12500"));
}

void TestProcedures::aliasBadChecksumRequestedAgain() {
    SimulatedRadioOptions radioOptions;
    radioOptions.badChecksumAddress = Map::aliasAddress(4);
    // With only badChecksumAddress set, alias 4 is requested twice and then decoded; alias 5 next
    // to it is unaffected, and progress still reaches 218.
    Bench bench(radioOptions);
    bench.putMemory(Map::aliasAddress(4), QStringLiteral("230E0F0F0F0FFFFF"));
    bench.putMemory(Map::aliasAddress(5), QStringLiteral("240F0F0F0F0FFFFF"));
    auto doc = englishDocument();
    QVERIFY(bench.read(*doc).ok());
    QCOMPARE(bench.requests(Map::aliasAddress(4)), 2);
    QCOMPARE(doc->channels().text(4, Ch::Alias), QStringLiteral("T."));
    QCOMPARE(doc->channels().text(5, Ch::Alias), QStringLiteral("U"));
    QCOMPARE(bench.progress.constLast(), 218);
}

void TestProcedures::unusedChannelEmptied() {
    Bench bench;
    // A record of 32 F characters reads as an unused channel: its frequency and extra columns are
    // emptied even though the document held a frequency, while the alias and number are still
    // filled.
    bench.putMemory(Map::channelAddress(5), QString(32, QLatin1Char('F')));
    bench.putMemory(Map::aliasAddress(5), QStringLiteral("10110F0F0F0FFFFF"));
    auto doc = englishDocument();
    putChannel(*doc, 5, QStringLiteral("438.12500"));
    QVERIFY(bench.read(*doc).ok());
    // The loops rely on RxFreq to PttId and TailElim to ShowAlias being contiguous column indexes.
    for (int c = Ch::RxFreq; c <= Ch::PttId; ++c)
        QVERIFY(doc->channels().text(5, c).isEmpty());
    for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
        QVERIFY(doc->extras().text(5, c).isEmpty());
    QCOMPARE(doc->channels().text(5, Ch::Alias), QStringLiteral("AB"));
    QCOMPARE(doc->channels().text(5, Ch::Number), QStringLiteral("005"));
}

void TestProcedures::channelRecordNotData_data() {
    QTest::addColumn<int>("times");
    QTest::newRow("once: accepted on the second request") << 1;
    QTest::newRow("twice: the channel loop ends") << 2;
}

void TestProcedures::channelRecordNotData() {
    QFETCH(int, times);
    SimulatedRadioOptions radioOptions;
    radioOptions.nonDataAddress = Map::channelAddress(3);
    radioOptions.nonDataTimes = times;
    Bench bench(radioOptions);
    for (int c = 1; c <= 4; ++c)
        bench.putMemory(Map::channelAddress(c), QStringLiteral("4381250043812500FF00FF00FFFFFF00"));
    auto doc = englishDocument();
    putChannel(*doc, 3, QStringLiteral("145.00000"));
    const LinkResult result = bench.read(*doc);
    // Channel 3 is requested twice in both rows: after one non-data reply the second request is
    // accepted, and after two the read stops there. channelsRead is still emitted once.
    QCOMPARE(bench.requests(Map::channelAddress(3)), 2);
    QCOMPARE(bench.channelsRead, 1);
    QCOMPARE(bench.frames(QStringLiteral("64016F0A")), 1);
    if (times == 1) {
        QVERIFY(result.ok());
        QCOMPARE(doc->channels().text(3, Ch::RxFreq), QStringLiteral("438.12500"));
        return;
    }
    // On the failing path channel 2 keeps what was read, nothing after channel 3 is requested, and
    // progress ends at 2.
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    QCOMPARE(doc->channels().text(2, Ch::RxFreq), QStringLiteral("438.12500"));
    QVERIFY(doc->channels().text(3, Ch::RxFreq).isEmpty()); // emptied before each request
    QCOMPARE(bench.requests(Map::channelAddress(4)), 0);
    QCOMPARE(bench.requests(Map::kOpenMessage), 0);
    QCOMPARE(bench.progress.constLast(), 2);
}

// A failure at the band ranges or at an alias skips the refresh of the single-channel page.
void TestProcedures::readFailuresBeforeRefresh_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("lastProgress");
    QTest::newRow("band ranges") << Map::kBandLimitBlock << 0;
    // lastProgress is the final progress value the failed read reports: 0 for the band ranges, 2
    // for alias 2.
    QTest::newRow("alias 2") << Map::aliasAddress(2) << 2;
}

void TestProcedures::readFailuresBeforeRefresh() {
    QFETCH(int, address);
    QFETCH(int, lastProgress);
    SimulatedRadioOptions radioOptions;
    // With nonDataTimes left at its default, one non-data reply at the address ends the read after
    // a single request, and 64016F0A is still the last frame.
    radioOptions.nonDataAddress = address;
    Bench bench(radioOptions);
    auto doc = englishDocument();
    QCOMPARE(bench.read(*doc).status, LinkResult::Status::LinkError);
    QCOMPARE(bench.requests(address), 1);
    QCOMPARE(bench.channelsRead, 0);
    QCOMPARE(bench.progress.constLast(), lastProgress);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
}

void TestProcedures::noBandRanges() {
    SimulatedRadioOptions radioOptions;
    radioOptions.bands = false;
    Bench bench(radioOptions);
    const QByteArray before = bench.radio.memory();
    auto doc = richDocument();
    // With bands off, the write fails before any frame starting with 57 is sent, so memory is
    // unchanged byte for byte, yet 64016F0A is still sent last.
    QCOMPARE(bench.write(*doc).status, LinkResult::Status::LinkError);
    QCOMPARE(bench.radio.memory(), before);
    QCOMPARE(bench.frames(QStringLiteral("57")), 0);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));

    // Reading such a radio leaves the band lists alone.
    doc->settings().selectOrAppend(Setting::BandRx, QStringLiteral("430-440MHz"));
    // The same Bench then reads successfully; BandRx keeps the item set just before, and BandRx1
    // stays empty.
    QVERIFY(bench.read(*doc).ok());
    QCOMPARE(doc->settings().items(Setting::BandRx), words("430-440MHz"));
    QVERIFY(doc->settings().items(Setting::BandRx1).isEmpty());
}

// Only an unset first range keeps the band lists as they are; an unset later range is put
// into its list like any other text.
void TestProcedures::bandRangesRead_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("items"); // "|"-separated items of the four lists
    QTest::addColumn<QStringList>("selected");
    // These are the starting items: BandRx and BandRx1 are preset in bandRangesRead, and BandTx
    // and BandTx1 start empty.
    const QStringList before{QStringLiteral("430-440MHz"), QString(), QStringLiteral("136-174MHz"),
                             QString()};
    QTest::newRow("first range unset")
        << QStringLiteral("FFFFFFFF47004000FFFFFFFF17401360") << before << before;
    // Here the unset third range is appended as FFF-FFFMHz and selected, while the existing
    // 430-440MHz and 136-174MHz items stay ahead of the new ones.
    QTest::newRow("third range unset")
        << QStringLiteral("4700400047004000FFFFFFFF17401360")
        << QStringList{QStringLiteral("430-440MHz|400-470MHz"), QStringLiteral("400-470MHz"),
                       QStringLiteral("136-174MHz|FFF-FFFMHz"), QStringLiteral("136-174MHz")}
        << QStringList{QStringLiteral("400-470MHz"), QStringLiteral("400-470MHz"),
                       QStringLiteral("FFF-FFFMHz"), QStringLiteral("136-174MHz")};
}

void TestProcedures::bandRangesRead() {
    QFETCH(QString, block);
    QFETCH(QStringList, items);
    QFETCH(QStringList, selected);
    Bench bench;
    bench.putMemory(Map::kBandLimitBlock, block);
    auto doc = englishDocument();
    RadioSettings& s = doc->settings();
    s.selectOrAppend(Setting::BandRx, QStringLiteral("430-440MHz"));
    s.selectOrAppend(Setting::BandRx1, QStringLiteral("136-174MHz"));
    QVERIFY(bench.read(*doc).ok());
    // The lists are checked in the order BandRx, BandTx, BandRx1, BandTx1, the order of the items
    // and selected columns.
    const Setting lists[] = {Setting::BandRx, Setting::BandTx, Setting::BandRx1, Setting::BandTx1};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(s.items(lists[i]).join(QLatin1Char('|')), items.at(i));
        QCOMPARE(s.currentText(lists[i]), selected.at(i));
    }
}

void TestProcedures::refusedAlias() {
    SimulatedRadioOptions radioOptions;
    // The radio refuses only the write to alias 10. The record of channel 10 still lands, its
    // alias stays FF, and channel 199 and its alias are written. No later block gets a data frame,
    // and progress stops at 199.
    radioOptions.refuseWriteAddress = Map::aliasAddress(10);
    Bench bench(radioOptions);
    auto doc = richDocument();
    putChannel(*doc, 10, QStringLiteral("439.00000"));
    doc->channels().setText(10, Ch::Alias, QStringLiteral("TEN"));
    const LinkResult result = bench.write(*doc);
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    // The first refusal is named, although the later channels were still sent.
    QCOMPARE(failedStepText(*doc, result), QStringLiteral("the alias of channel 10 of 199"));
    QCOMPARE(bench.memory(Map::channelAddress(10), 4), QStringLiteral("43900000"));
    QCOMPARE(bench.memory(Map::aliasAddress(10), 8), QString(16, QLatin1Char('F')));
    QCOMPARE(bench.memory(Map::channelAddress(199), 4), QStringLiteral("47000000"));
    QCOMPARE(bench.memory(Map::aliasAddress(199), 8), QStringLiteral("0F0F0F0F0F0FFFFF"));
    for (int address : {Map::kOpenMessage, Map::kSettingsBlockA, Map::kSettingsBlockB,
                        Map::kCallListBase, Map::kClearBase, Map::kIdentityBlock, Map::kPttIdBlock})
        QCOMPARE(bench.dataFrames(address), 0);
    QCOMPARE(bench.progress.constLast(), 199);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
}

void TestProcedures::refusedChannelRecord() {
    SimulatedRadioOptions radioOptions;
    radioOptions.refuseWriteAddress = Map::channelAddress(4);
    // Unlike a refused alias, a refused channel record stops the write at that channel: alias 4
    // and channel 5 get no data, progress ends at 4, and the result reports WrongReply and a
    // partly written radio.
    Bench bench(radioOptions);
    auto doc = richDocument();
    const LinkResult result = bench.write(*doc);
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    QCOMPARE(failedStepText(*doc, result), QStringLiteral("channel 4 of 199"));
    QCOMPARE(result.fault, LinkFault::WrongReply);
    QVERIFY(result.radioMayBePartlyWritten);
    QVERIFY(notice(*doc, result).contains(QStringLiteral("channel 4 of 199")));
    QVERIFY(notice(*doc, result).contains(QStringLiteral("partly written")));
    QCOMPARE(bench.frames(QStringLiteral("57120340")), 2);
    QCOMPARE(bench.dataFrames(Map::aliasAddress(4)), 0); // not even its alias
    QCOMPARE(bench.dataFrames(Map::channelAddress(5)), 0);
    QCOMPARE(bench.progress.constLast(), 4);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
}

void TestProcedures::busyIsBounded() {
    SimulatedRadioOptions radioOptions;
    // Every frame is answered busy, so the band limit block is asked 1 + kMaxRepeats times before
    // the read gives up; a write on the same Bench fails too.
    radioOptions.busyEvery = 1;
    Bench bench(radioOptions);
    auto doc = englishDocument();
    QCOMPARE(bench.read(*doc).status, LinkResult::Status::LinkError);
    QCOMPARE(bench.requests(Map::kBandLimitBlock), 1 + LinkSession::kMaxRepeats);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    QCOMPARE(bench.write(*doc).status, LinkResult::Status::LinkError);
}

void TestProcedures::pulledCable_data() {
    QTest::addColumn<bool>("singleWire");
    QTest::addColumn<bool>("write");
    QTest::newRow("read, two-wire") << false << false;
    QTest::newRow("read, single-wire") << true << false;
    QTest::newRow("write, two-wire") << false << true;
}

void TestProcedures::pulledCable() {
    QFETCH(bool, singleWire);
    QFETCH(bool, write);
    SimulatedRadioOptions radioOptions;
    radioOptions.echo = singleWire;
    // The radio goes silent after 40 frames. The run must fail with 64016F0A as the last frame and
    // progress between 11 and 29, and a read keeps channel 1, which it had already read.
    radioOptions.silentAfterFrames = 40;
    Bench bench(radioOptions, singleWire);
    bench.putMemory(Map::channelAddress(1), QStringLiteral("4381250043812500FF00FF00FFFFFF00"));
    auto doc = englishDocument();
    const LinkResult result = write ? bench.write(*doc) : bench.read(*doc);
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    QVERIFY(bench.progress.constLast() > 10 && bench.progress.constLast() < 30);
    if (!write)
        QCOMPARE(doc->channels().text(1, Ch::RxFreq), QStringLiteral("438.12500"));
}

void TestProcedures::portDoesNotReopen() {
    Bench bench;
    bench.port.setUnavailable(true);
    auto doc = englishDocument();
    // An unavailable port gives PortError before any frame reaches the radio, and the notice is
    // exactly TextPortError with nothing appended.
    const LinkResult result = bench.read(*doc);
    QCOMPARE(result.status, LinkResult::Status::PortError);
    QCOMPARE(notice(*doc, result), doc->texts().TextPortError);
    QVERIFY(bench.radio.framesReceived().isEmpty());
}

// A record that holds no frequency is asked again within the budget, then the read fails; it
// never becomes a channel.
void TestProcedures::unreadableRecord() {
    Bench bench;
    bench.putMemory(Map::channelAddress(5), QStringLiteral("0F0F0F0F0F0FFFFF0F0F0F0F0F0FFFFF"));
    auto doc = englishDocument();
    const LinkResult result = bench.read(*doc);
    QCOMPARE(result.status, LinkResult::Status::LinkError);
    QCOMPARE(result.fault, LinkFault::BadRecord);
    QCOMPARE(failedStepText(*doc, result), QStringLiteral("channel 5 of 199"));
    // The record is requested exactly kFullBudget times before the read gives up on channel 5.
    QCOMPARE(bench.requests(Map::channelAddress(5)), LinkSession::kFullBudget);
    QCOMPARE(doc->channels().text(5, Ch::RxFreq), QString());
}

void TestProcedures::cancel_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("fromOtherThread");
    // Each row cancels when progress reports 30; the third row makes the request from a separate
    // thread.
    QTest::newRow("read, at channel 30") << false << false;
    QTest::newRow("write, at channel 30") << true << false;
    QTest::newRow("read, from another thread") << false << true;
}

// A cancel stops before the next frame, still ends programming mode and says so; nothing is
// sent after the end frame, and a cancelled read names where it stopped.
void TestProcedures::cancel() {
    QFETCH(bool, write);
    QFETCH(bool, fromOtherThread);
    Bench bench;
    auto doc = richDocument();
    // The thread is joined at once, so requestCancel has returned on the other thread before the
    // progress handler returns to the procedure.
    const QMetaObject::Connection connection =
        QObject::connect(&bench.procedure, &RadioProcedure::progress, [&](int value, int) {
            if (value != 30)
                return;
            if (fromOtherThread)
                std::thread([&bench] { bench.procedure.requestCancel(); }).join();
            else
                bench.procedure.requestCancel();
        });
    const LinkResult result = write ? bench.write(*doc) : bench.read(*doc);
    // Disconnecting first keeps the handler from cancelling the second read at 30, so that read
    // shows the first request was used up.
    QObject::disconnect(connection);
    QCOMPARE(result.status, LinkResult::Status::Cancelled);
    QCOMPARE(result.fault, LinkFault::Cancelled);
    QCOMPARE(bench.radio.framesReceived().constLast(), QStringLiteral("64016F0A"));
    QCOMPARE(bench.frames(QStringLiteral("64016F0A")), 1);
    // Progress below 40 shows the run stopped soon after the cancel at 30.
    QVERIFY(bench.progress.constLast() < 40);
    // Only a cancelled write may have left the radio partly written.
    QCOMPARE(result.radioMayBePartlyWritten, write);
    QVERIFY(notice(*doc, result).startsWith(QStringLiteral("Cancelled.")));
    // The cancel was used up: the next procedure runs to the end.
    QVERIFY(bench.read(*doc).ok());
}

// Runs the tests without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestProcedures)
#include "test_procedures.moc"

/*
 * Drives the main window's link window end to end against a simulated radio. Each test swaps in a
 * port provider whose ports talk to a SimulatedRadio, opens the window from a menu item, presses
 * start, and then checks the result, status lines, prompts and the frames the radio received.
 * PortLog is shared by the test and every TestPort it makes, so a test sets faults on it before
 * the transfer and reads its counts afterwards. transfer() is the common path: it queues its steps
 * to run inside the window's event loop, reacts to the progress bar, and returns what it saw once
 * the menu action's trigger returns. Expected texts are built from the document's or a loaded
 * language table's texts, not from literal strings.
 */
#include "UiTestSupport.h"

#include "document/ConfigDocument.h"
#include "document/DocumentDiff.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "radio/Frames.h"
#include "radio/MemoryMap.h"
#include "radio/PtyRadioServer.h"
#include "radio/QtSerialPortAdapter.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "ui/ImportReportDialog.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkStepText.h"
#include "ui/LinkWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <atomic>

using namespace rq;
using Ch = ChannelTable;

namespace {

// What the ports of a test saw. Written in the worker thread, read after the job has ended.
struct PortLog {
    // Atomic because the worker thread increments it while, with BlockGuiThread, the GUI thread
    // reads it during the run.
    std::atomic<int> framesSent{0};
    int created = 0;
    // Starts true and is ANDed in each constructor, so it stays true only if every port of the
    // test was made off the GUI thread.
    bool createdOffGuiThread = true;
    // Cleared by each open and set by each close, so after a run it tells whether the port opened
    // last was closed.
    bool closedAtEnd = false;
    int corruptedAddress = -1; // a data frame to this address reaches the radio altered
    int lineDelay = 0;         // milliseconds each frame takes to reach the radio
    bool unavailable = false;  // the port does not open
};

// A simulated radio port that notes where it was made and whether it was closed, can alter one
// data frame on its way (a line that garbles a byte the checksum cannot catch) and can take its
// time, so that a user's press lands while the transfer runs.
class TestPort : public SimulatedRadioPort {
public:
    TestPort(SimulatedRadio& radio, PortLog& log)
        : SimulatedRadioPort(radio), m_radio(radio), m_log(log) {
        // The radio answers from the link's thread, as a device would, never from the GUI's.
        if (!radio.thread())
            radio.moveToThread(QThread::currentThread());
        // Applies the log's fault before anything opens the port, so a test that marks the log
        // unavailable sees the opening fail.
        setUnavailable(log.unavailable);
        ++m_log.created;
        m_log.createdOffGuiThread =
            m_log.createdOffGuiThread && QThread::currentThread() != qApp->thread();
    }
    void close() override {
        SimulatedRadioPort::close();
        m_log.closedAtEnd = true;
    }
    bool open() override {
        m_log.closedAtEnd = false;
        return SimulatedRadioPort::open();
    }
    void write(const QByteArray& bytes) override {
        ++m_log.framesSent;
        QByteArray out = bytes;
        // Reads a big-endian address from bytes 2 and 3 of frames longer than five bytes: bytes
        // 0x01 and 0x20 there give 0x0120, that is 288. Shorter frames get -1.
        const int address = out.size() > 5 ? (quint8(out[2]) << 8 | quint8(out[3])) : -1;
        if (!out.isEmpty() && quint8(out[0]) == 0x57 && address == m_log.corruptedAddress) {
            // Flips the two low bits of byte 4 and recomputes the XOR checksum over all bytes but
            // the last. The radio therefore accepts the frame and stores the altered value, which
            // only a read back can reveal.
            out[4] = char(out[4] ^ 0x03);
            out[out.size() - 1] = char(xorChecksum(out.left(out.size() - 1)));
        }
        if (m_log.lineDelay == 0) {
            SimulatedRadioPort::write(out);
            return;
        }
        // The frame is copied into the lambda and delivered later from this port's event loop. So
        // write returns at once, and framesSent counts frames before the radio sees them.
        QTimer::singleShot(m_log.lineDelay, this, [this, out] { SimulatedRadioPort::write(out); });
    }

    ~TestPort() override {
        // Hands the radio back to no thread when this port's thread holds it. The port made for
        // the next transfer, possibly on another worker thread, can then take it in its
        // constructor.
        if (m_radio.thread() == QThread::currentThread())
            m_radio.moveToThread(nullptr);
    }

private:
    SimulatedRadio& m_radio;
    PortLog& m_log;
};

void useRadio(MainWindow& w, SimulatedRadio& radio, PortLog& log) {
    // Detaches the radio from the GUI thread so the first port, made in the worker, can pull it to
    // that thread. The probe always reports a default result, and each opening makes a fresh
    // TestPort that shares the test's radio and log.
    radio.moveToThread(nullptr);
    w.setPortProvider({[](const QString&) { return PortProbeResult{}; },
                       [&radio, &log](const QString&) -> std::unique_ptr<SerialPort> {
                           return std::make_unique<TestPort>(radio, log);
                       }});
}

// How one opening of the link window went.
struct Opening {
    bool shown = false;
    QString caption;
    QString startCaption;
    QString instruction;
    int maximumAtOpen = -1;
    int valueAtOpen = -1;
    // False when the window closed itself during the run, as after closing it or pressing Escape;
    // transfer then skips the close button.
    bool stillOpenAfterRun = false;
    int valueAfterRun = -1;
    QString statusAfterRun;
    LinkResult result;
    QString notice; // the result's notice in the document's language; empty after a success
};

// What the user does while the transfer runs, once the bar has passed a few channels.
enum class During { Nothing, PressCancel, CloseWindow, PressEscape, BlockGuiThread };

// Runs one transfer as a user would: opens the window with the menu item, presses start, waits
// for the end and closes the window (unless it closed itself). With BlockGuiThread, the frames
// sent while the GUI thread was held go to *whileBlocked.
Opening transfer(MainWindow& w, const char* item, During during = During::Nothing,
                 const PortLog* log = nullptr, int* whileBlocked = nullptr) {
    Opening o;
    LinkWindow* link = w.linkWindow();
    auto* gauge = link->findChild<QProgressBar*>(QStringLiteral("bsSkinGauge1"));
    auto* start = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton1"));
    auto* cancel = link->findChild<QPushButton*>(QStringLiteral("linkCancel"));
    auto* close = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"));
    bool acted = false;
    const QMetaObject::Connection act =
        QObject::connect(gauge, &QProgressBar::valueChanged, link, [&](int value) {
            // Acts only once, on the first value change at or above 20, so the action lands
            // mid-transfer rather than at open or at the end.
            if (acted || value < 20 || during == During::Nothing)
                return;
            acted = true;
            if (during == During::PressCancel)
                cancel->click();
            else if (during == During::CloseWindow)
                link->close();
            else if (during == During::BlockGuiThread) {
                // Holding the GUI thread inside this slot for a second stops its event loop.
                // Frames the worker still sends meanwhile show that the link does not depend on
                // that loop.
                const int before = log->framesSent;
                QThread::msleep(1000);
                *whileBlocked = log->framesSent - before;
            } else
                QTest::keyClick(link, Qt::Key_Escape);
        });
    // Queued before the menu item is triggered, so it runs from the event loop that showing the
    // window starts. The code relies on trigger returning only after this lambda has finished,
    // since o is returned right after.
    QTimer::singleShot(0, link, [&] {
        o.shown = link->isVisible();
        o.caption = link->windowTitle();
        o.startCaption = start->text();
        o.instruction = link->statusText();
        o.maximumAtOpen = gauge->maximum();
        o.valueAtOpen = gauge->value();
        start->click();
        // Waits up to 60 seconds while still processing events, so the worker's progress updates
        // and the During action reach the window. On timeout only a warning is logged, and the
        // rest reads whatever state is left.
        if (!QTest::qWaitFor([link] { return !link->isRunning(); }, 60000))
            qWarning("the transfer did not end");
        o.result = link->lastResult();
        if (!o.result.ok())
            o.notice = linkNotice(w.document(), o.result.result);
        o.valueAfterRun = gauge->value();
        o.statusAfterRun = link->statusText();
        o.stillOpenAfterRun = link->isVisible();
        if (o.stillOpenAfterRun)
            close->click();
    });
    action(&w, item)->trigger();
    // Disconnects so that a later transfer on the same window does not also fire this call's
    // action through a stale capture of its locals.
    QObject::disconnect(act);
    return o;
}

QString mainStatus(MainWindow& w) {
    // Returns the main window's status panel text without surrounding blanks, which tests compare
    // with the link window's status line.
    return find<QLabel>(&w, "bsSkinStatusPanel1")->text().trimmed();
}

QString endFrameOnTheLine() {
    // Round-trips the end frame through bytes and back to hex, taking TxBytes, so it matches the
    // form in which the radio records received frames.
    return BytesToHex(HexToBytes(EndFrame()).TxBytes);
}

// Gives the document a band, three channels (one at low power and one with an alias), an Apo index
// and a call entry. A write then has data in several memory areas, and a read back has data to
// compare.
void fillSomeChannels(ConfigDocument& doc) {
    RadioSettings& s = doc.settings();
    s.selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    doc.channels().setText(1, Ch::RxFreq, QStringLiteral("438.12500"));
    doc.FillNewChannel(1);
    // Low power on channel 1 is checked after the read back against the literal "Low".
    doc.channels().setText(1, Ch::Power, doc.texts().TextLow);
    doc.channels().setText(2, Ch::RxFreq, QStringLiteral("445.50000"));
    doc.FillNewChannel(2);
    doc.channels().setText(5, Ch::RxFreq, QStringLiteral("446.00625"));
    doc.FillNewChannel(5);
    doc.channels().setText(5, Ch::Alias, QStringLiteral("ALPHA"));
    s.setIndex(Setting::Apo, 5);
    s.setText(callEntry(3), QStringLiteral("123"));
}

// A radio that already holds the channels of fillSomeChannels, and a document that differs.
void prepareRadioAndDocument(MainWindow& w) {
    ConfigDocument& doc = w.document();
    fillSomeChannels(doc);
    // The write must succeed; otherwise the radio would not hold the data that later reads return.
    const Opening write = transfer(w, "N2");
    QVERIFY2(write.result.ok(), qPrintable(write.notice));
    // Changing channel 1, adding channel 7 and setting another Apo index makes the document differ
    // from the radio. An unchanged snapshot after a failed or cancelled transfer then shows that
    // nothing was applied.
    doc.channels().setText(1, Ch::RxFreq, QStringLiteral("439.00000"));
    doc.channels().setText(7, Ch::RxFreq, QStringLiteral("440.00000"));
    doc.FillNewChannel(7);
    doc.settings().setIndex(Setting::Apo, 2);
}

} // namespace

class TestLinkWindow : public QObject {
    Q_OBJECT
private slots:
    void writeThenReadBackThroughTheWorker();
    void busyGuiThreadDoesNotHoldTheLink();
    void failedReadLeavesTheDocument_data();
    void failedReadLeavesTheDocument();
    void cancelStopsAndSendsTheEndFrame_data();
    void cancelStopsAndSendsTheEndFrame();
    void failedWriteNamesTheStep();
    void verifyAfterWrite_data();
    void verifyAfterWrite();
    void portError_data();
    void portError();
    void failuresInTheUsersLanguage_data();
    void failuresInTheUsersLanguage();
};

void TestLinkWindow::writeThenReadBackThroughTheWorker() {
    UiFixture f;
    auto w = f.start();
    SimulatedRadio radio;
    PortLog log;
    useRadio(*w, radio, log);
    action(w.get(), "FastLink1")->trigger();
    // Counts the prompts shown; this test expects the count to stay at zero.
    DialogAnswers answers(f.prompts, true);
    ConfigDocument& doc = w->document();
    fillSomeChannels(doc);

    const Opening write = transfer(*w, "N2");
    QVERIFY(write.shown);
    QCOMPARE(write.caption, withoutMnemonic(action(w.get(), "N2")->text()));
    QCOMPARE(write.startCaption, find<QPushButton>(w.get(), "bsSkinButton14")->text());
    QCOMPARE(write.instruction, doc.text(textid::kLinkInstruction).arg(write.startCaption));
    // The gauge range at open and the value at the end of a complete run are both 218, so a full
    // run fills the bar.
    QCOMPARE(write.maximumAtOpen, 218);
    QCOMPARE(write.valueAtOpen, 0);
    QVERIFY2(write.result.ok(), qPrintable(write.notice));
    QCOMPARE(write.valueAfterRun, 218);
    // Only the text before the first '%' is compared, since the rest of the message is filled in
    // from the run.
    const QString written = doc.text(textid::kLinkWriteComplete).section(QLatin1Char('%'), 0, 0);
    QVERIFY2(write.statusAfterRun.startsWith(written), qPrintable(write.statusAfterRun));
    QCOMPARE(mainStatus(*w), write.statusAfterRun);
    QCOMPARE(log.created, 1);
    QVERIFY(log.createdOffGuiThread);
    QVERIFY(log.closedAtEnd);
    QCOMPARE(radio.framesReceived().last(), endFrameOnTheLine());

    // A write saves nothing: the changes are still unsaved, and dropped by the fixture's answer.
    const ConfigDocument::Snapshot sent = doc.snapshot();
    // The fsef1 item empties the document after the discard question, so channel 1 is blank and
    // any data after the read must come from the radio.
    action(w.get(), "fsef1")->trigger();
    QCOMPARE(f.discardChanges.asked, 1);
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QString());
    QSignalSpy refreshed(w->linkWindow(), &LinkWindow::channelsRead);
    const Opening read = transfer(*w, "gs1");
    QCOMPARE(read.startCaption, find<QPushButton>(w.get(), "bsSkinButton8")->text());
    QVERIFY2(read.result.ok(), qPrintable(read.notice));
    QCOMPARE(read.valueAfterRun, 218);
    // Exactly one channelsRead signal shows the read's data reached the document once.
    QCOMPARE(refreshed.count(), 1);
    // A fresh document in the same language, restored from the snapshot, is the expected state; it
    // is compared only over what a write stores.
    ConfigDocument expected;
    expected.applyLanguage(doc.language());
    expected.restore(sent);
    // The radio adds its own band ranges and keeps its password.
    QCOMPARE(DocumentDiff::compare(expected, doc, DocumentDiff::Scope::WhatAWriteStores),
             QStringList());
    QCOMPARE(doc.channels().text(1, Ch::Power), QStringLiteral("Low"));
    const QString readDone = doc.text(textid::kLinkReadComplete).section(QLatin1Char('%'), 0, 0);
    QVERIFY2(read.statusAfterRun.startsWith(readDone), qPrintable(read.statusAfterRun));
    QCOMPARE(mainStatus(*w), read.statusAfterRun);
    // Nothing else asked: New after the write got the unsaved-changes question.
    QCOMPARE(answers.asked, 0);
    QCOMPARE(f.discardChanges.asked, 1);
}

void TestLinkWindow::busyGuiThreadDoesNotHoldTheLink() {
    UiFixture f;
    auto w = f.start();
    SimulatedRadio radio;
    PortLog log;
    useRadio(*w, radio, log);
    DialogAnswers answers(f.prompts, true);
    fillSomeChannels(w->document());
    int whileBlocked = -1;
    const Opening write = transfer(*w, "N2", During::BlockGuiThread, &log, &whileBlocked);
    QVERIFY2(write.result.ok(), qPrintable(write.notice));
    // A link on the GUI thread would send nothing while that thread is held.
    QVERIFY2(whileBlocked >= 2, qPrintable(QString::number(whileBlocked)));
}

void TestLinkWindow::failedReadLeavesTheDocument_data() {
    QTest::addColumn<int>("helloAnswerFrom");
    QTest::addColumn<int>("silentAfterFrames"); // of this read
    // helloAnswerFrom 0 is the no-reply case; silentAfterFrames -1 leaves the radio answering
    // through the whole read.
    QTest::newRow("radio does not answer") << 0 << -1;
    QTest::newRow("cable pulled among the channels") << 1 << 60;
    QTest::newRow("cable pulled among the settings") << 1 << 405;
}

void TestLinkWindow::failedReadLeavesTheDocument() {
    QFETCH(int, helloAnswerFrom);
    QFETCH(int, silentAfterFrames);
    UiFixture f;
    auto w = f.start();
    SimulatedRadio radio;
    PortLog log;
    useRadio(*w, radio, log);
    action(w.get(), "FastLink1")->trigger();
    DialogAnswers answers(f.prompts, true);
    prepareRadioAndDocument(*w);
    ConfigDocument& doc = w->document();
    const ConfigDocument::Snapshot before = doc.snapshot();

    SimulatedRadioOptions faults;
    faults.helloAnswerFrom = helloAnswerFrom;
    // The count is offset by the frames the preparing write already sent, so 60 means 60 frames
    // into this read: after, say, 400 earlier frames, the radio stops after frame 460.
    if (silentAfterFrames >= 0)
        faults.silentAfterFrames =
            static_cast<int>(radio.framesReceived().size()) + silentAfterFrames;
    radio.setOptions(faults);
    const int askedBefore = answers.asked;
    const Opening read = transfer(*w, "gs1");
    QCOMPARE(read.result.status, LinkResult::Status::LinkError);
    // The failed read asks exactly one question, the error notice.
    QCOMPARE(answers.asked, askedBefore + 1);
    QCOMPARE(answers.lastTitle, doc.texts().TextErrorTitle);
    QVERIFY2(answers.lastPrompt.startsWith(doc.texts().TextLinkError),
             qPrintable(answers.lastPrompt));
    // Snapshot equality shows that the read applied none of what it had received before the line
    // went silent.
    QVERIFY(doc.snapshot() == before);
    // Both the notice and the window's status line name the step it stopped at.
    const QString failedStep = doc.word(stepMessage(read.result.failedStep));
    QVERIFY(!failedStep.isEmpty());
    QVERIFY2(answers.lastPrompt.contains(failedStep), qPrintable(answers.lastPrompt));
    QCOMPARE(read.statusAfterRun, doc.text(textid::kLinkReadFailed) + QLatin1Char(' ') +
                                      doc.text(textid::kLinkFailedAt).arg(failedStep));
    QVERIFY(log.closedAtEnd);
}

void TestLinkWindow::cancelStopsAndSendsTheEndFrame_data() {
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("during");
    QTest::newRow("read, cancel button") << false << int(During::PressCancel);
    QTest::newRow("read, window closed") << false << int(During::CloseWindow);
    QTest::newRow("write, cancel button") << true << int(During::PressCancel);
    QTest::newRow("write, escape") << true << int(During::PressEscape);
}

void TestLinkWindow::cancelStopsAndSendsTheEndFrame() {
    QFETCH(bool, writing);
    QFETCH(int, during);
    UiFixture f;
    auto w = f.start();
    SimulatedRadio radio;
    PortLog log;
    useRadio(*w, radio, log);
    action(w.get(), "FastLink1")->trigger();
    DialogAnswers answers(f.prompts, true);
    prepareRadioAndDocument(*w);
    ConfigDocument& doc = w->document();
    const ConfigDocument::Snapshot before = doc.snapshot();
    const int framesBefore = static_cast<int>(radio.framesReceived().size());
    const int askedBefore = answers.asked;

    // Each frame reaches the radio 5 ms late, which spreads the transfer out so the action at 20
    // comes before the end.
    log.lineDelay = 5;
    const Opening o = transfer(*w, writing ? "N2" : "gs1", During(during));
    QCOMPARE(o.result.status, LinkResult::Status::Cancelled);
    // Only the cancel button leaves the window open; closing it or pressing Escape hides it, and
    // afterwards it is hidden in every case.
    QCOMPARE(o.stillOpenAfterRun, During(during) == During::PressCancel);
    QVERIFY(!w->linkWindow()->isVisible());
    QVERIFY(o.valueAfterRun < 218);
    // Only frames of this transfer, after those of the preparing write, are counted and checked
    // for the end frame as the last one.
    const QStringList frames = radio.framesReceived().mid(framesBefore);
    QCOMPARE(frames.last(), endFrameOnTheLine());
    // Stopped soon after the press (about 45 frames in), far from the whole transfer's 400.
    QVERIFY2(frames.size() < 150, qPrintable(QString::number(frames.size())));
    QVERIFY(log.closedAtEnd);
    QVERIFY(doc.snapshot() == before);
    QVERIFY(o.statusAfterRun.startsWith(
        doc.text(writing ? textid::kLinkWriteCancelled : textid::kLinkReadCancelled)));
    // A write cut short is worth a notice: the radio holds part of it.
    const QString partly = doc.text(textid::kLinkPartlyWritten);
    QCOMPARE(o.statusAfterRun.endsWith(partly), writing);
    // Only the write asks a question, and its notice ends with the partly-written text; a
    // cancelled read shows no prompt.
    QCOMPARE(answers.asked, askedBefore + (writing ? 1 : 0));
    if (writing)
        QVERIFY2(answers.lastPrompt.endsWith(partly), qPrintable(answers.lastPrompt));
}

void TestLinkWindow::failedWriteNamesTheStep() {
    UiFixture f;
    auto w = f.start();
    SimulatedRadioOptions refuse;
    // The radio refuses the write to channel 57's address, so the write fails partway with some
    // channels already stored.
    refuse.refuseWriteAddress = MemoryMap::channelAddress(57);
    SimulatedRadio radio(refuse);
    PortLog log;
    useRadio(*w, radio, log);
    action(w.get(), "FastLink1")->trigger();
    DialogAnswers answers(f.prompts, true);
    fillSomeChannels(w->document());
    const Opening write = transfer(*w, "N2");
    QCOMPARE(write.result.status, LinkResult::Status::LinkError);
    QCOMPARE(answers.asked, 1);
    const ConfigDocument& doc = w->document();
    const QString stoppedAt =
        doc.text(textid::kLinkFailedAt).arg(doc.text(textid::kStepChannel).arg(57).arg(199));
    const QString partly = doc.text(textid::kLinkPartlyWritten);
    for (const QString& said : {answers.lastPrompt, write.statusAfterRun}) {
        QVERIFY2(said.contains(stoppedAt), qPrintable(said));
        QVERIFY2(said.endsWith(partly), qPrintable(said));
    }
    QCOMPARE(mainStatus(*w), write.statusAfterRun);
    QCOMPARE(radio.framesReceived().last(), endFrameOnTheLine());
}

void TestLinkWindow::verifyAfterWrite_data() {
    QTest::addColumn<int>("corruptedAddress");
    QTest::addColumn<QString>("difference");
    QTest::newRow("radio holds what was sent") << -1 << QString();
    // The alias of channel 5, set by fillSomeChannels, is altered on its way, so the read back
    // differs there only and the difference names channel 5.
    QTest::newRow("an alias garbled on the line")
        << MemoryMap::aliasAddress(5) << QStringLiteral("channel 5");
}

void TestLinkWindow::verifyAfterWrite() {
    QFETCH(int, corruptedAddress);
    QFETCH(QString, difference);
    // The fixture outlives the inner scope, so its ini file can be read after the first window is
    // gone.
    UiFixture f;
    {
        auto w = f.start();
        SimulatedRadio radio;
        PortLog log;
        log.corruptedAddress = corruptedAddress;
        useRadio(*w, radio, log);
        action(w.get(), "FastLink1")->trigger();
        DialogAnswers answers(f.prompts, true);
        QStringList reported;
        // Captures the lines of the import report dialog instead of showing it; they stay empty
        // when no report appears.
        ScriptedAnswer read(f.prompts.report,
                            [&](const ImportReportDialog& d) { reported = d.lines(); });
        fillSomeChannels(w->document());
        // Queued before transfer queues its own lambda, so the verify box is ticked before start
        // is pressed.
        QTimer::singleShot(0, w->linkWindow(), [&] {
            w->linkWindow()->findChild<QCheckBox*>(QStringLiteral("linkVerify"))->click();
        });
        const Opening write = transfer(*w, "N2");
        QVERIFY2(write.result.ok(), qPrintable(write.notice));
        const LinkOutcome& outcome = w->linkWindow()->lastOutcome();
        QVERIFY(outcome.verified);
        QCOMPARE(answers.asked, 0);
        // Two transfers on one port: the write and the read back.
        QCOMPARE(radio.framesReceived().count(endFrameOnTheLine()), 2);
        const ConfigDocument& doc = w->document();
        if (difference.isEmpty()) {
            QVERIFY(outcome.differences.isEmpty());
            QVERIFY(reported.isEmpty());
            const QString verified =
                doc.text(textid::kLinkWriteVerified).section(QLatin1Char('%'), 0, 0);
            QVERIFY2(write.statusAfterRun.startsWith(verified), qPrintable(write.statusAfterRun));
        } else {
            QCOMPARE(outcome.differences.size(), 1);
            QVERIFY2(outcome.differences.first().contains(difference),
                     qPrintable(outcome.differences.first()));
            // The report shows the status line first, then each difference.
            QCOMPARE(reported, QStringList{write.statusAfterRun} + outcome.differences);
            QCOMPARE(write.statusAfterRun, doc.text(textid::kLinkVerifyDifferences).arg(1));
        }
    }
    // The choice is remembered.
    QCOMPARE(
        QSettings(f.iniPath(), QSettings::IniFormat).value(QStringLiteral("open/verify")).toInt(),
        1);
    // A second window started from the same fixture reads the stored choice back.
    auto again = f.start();
    QVERIFY(again->appSettings().verifyAfterWrite());
}

void TestLinkWindow::portError_data() {
    QTest::addColumn<bool>("inUse");
    QTest::newRow("missing device") << false;
    QTest::newRow("device in use") << true;
}

void TestLinkWindow::portError() {
    QFETCH(bool, inUse);
    UiFixture f;
    SimulatedRadio radio;
    // A pseudo-terminal serves the radio, giving a real device path that the serial adapter can
    // open.
    PtyRadioServer server(radio);
    const Result started = server.start();
    QVERIFY2(started.ok(), qPrintable(ConfigDocument().word(started.error())));
    // For the in-use row this is the server's path, which holder keeps open; for the missing row
    // it is a path under the fixture directory that the test does not create.
    const QString device = inUse ? server.devicePath() : f.dir.filePath(QStringLiteral("ttyNone"));
    // Selects port 2 in the ini and maps it to the chosen device, so the window opens that path
    // rather than a test-provided port.
    f.writeIni("[open]\ncom=2\n[ports]\ncom2=" + device.toUtf8() + "\n");
    QtSerialPortAdapter holder(server.devicePath());
    if (inUse)
        QVERIFY(holder.open());

    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(6, Ch::RxFreq, QStringLiteral("440.00000"));
    doc.FillNewChannel(6);
    QSignalSpy shown(w->linkWindow(), &LinkWindow::shownForTransfer);
    DialogAnswers answers(f.prompts, true);
    // Both read and write are tried. Each must fail at opening the port with one error prompt,
    // before the link window is shown or a frame is sent.
    for (const char* item : {"gs1", "N2"})
        action(w.get(), item)->trigger();
    QCOMPARE(answers.asked, 2);
    QCOMPARE(answers.lastTitle, doc.texts().TextErrorTitle);
    QVERIFY(answers.lastPrompt.startsWith(doc.texts().TextPortError));
    QVERIFY(answers.lastPrompt.contains(device));
    QCOMPARE(shown.count(), 0);
    QVERIFY(radio.framesReceived().isEmpty());
    // Channel 6 keeps the value set above, so the failed read did not clear it.
    QCOMPARE(doc.channels().text(6, Ch::RxFreq), QStringLiteral("440.00000"));
}

// Each value picks the radio's faults, the port's behaviour, and whether the test below writes or
// reads.
enum class Failure { NoReply, WrongReply, PortDoesNotOpen, Cancel };

void TestLinkWindow::failuresInTheUsersLanguage_data() {
    QTest::addColumn<QByteArray>("languageItem");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("failure");
    const struct {
        const char* item;
        const char* table;
    } languages[] = {{"English1", "english"}, {"Chinese1", "chinese"}, {"Chinese2", "taiwan"}};
    const struct {
        Failure failure;
        const char* name;
    } failures[] = {{Failure::NoReply, "read, no reply"},
                    {Failure::WrongReply, "write, channel 57 refused"},
                    {Failure::PortDoesNotOpen, "read, port does not open"},
                    {Failure::Cancel, "write, cancelled"}};
    // Every language is crossed with every failure, giving 12 rows named like "chinese, read, no
    // reply".
    for (const auto& l : languages) {
        for (const auto& f : failures) {
            QTest::addRow("%s, %s", l.table, f.name)
                << QByteArray(l.item) << QString::fromLatin1(l.table) << int(f.failure);
        }
    }
}

// The notice and the status line of a failed transfer in the language chosen in the menu, as
// its table words them with the step and the numbers filled in.
void TestLinkWindow::failuresInTheUsersLanguage() {
    QFETCH(QByteArray, languageItem);
    QFETCH(QString, table);
    QFETCH(int, failure);
    const Failure what = Failure(failure);
    // Expectations come from the table loaded straight from the language directory, not from the
    // document, so a menu switch that did not take effect would show.
    const std::optional<LanguageTable> language =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), table);
    QVERIFY(language);
    const auto t = [&language](int id) { return language->text(id); };
    const auto stoppedAt = [&t](const QString& step) { return t(textid::kLinkFailedAt).arg(step); };
    const QChar line = QLatin1Char('\n');
    const QChar space = QLatin1Char(' ');

    UiFixture f;
    auto w = f.start();
    SimulatedRadioOptions faults;
    // 0 makes the radio stay silent for NoReply; 1 is used in every other case.
    faults.helloAnswerFrom = what == Failure::NoReply ? 0 : 1;
    if (what == Failure::WrongReply)
        faults.refuseWriteAddress = MemoryMap::channelAddress(57);
    SimulatedRadio radio(faults);
    PortLog log;
    log.unavailable = what == Failure::PortDoesNotOpen;
    log.lineDelay = what == Failure::Cancel ? 5 : 0;
    useRadio(*w, radio, log);
    action(w.get(), "FastLink1")->trigger();
    // The language is chosen before any prompt or transfer, so every text is worded in it.
    action(w.get(), languageItem.constData())->trigger();
    DialogAnswers answers(f.prompts, true);
    fillSomeChannels(w->document());
    // Refusal and cancel need a write; no reply and a port that does not open are tested with a
    // read.
    const bool writing = what == Failure::WrongReply || what == Failure::Cancel;
    const Opening o = transfer(*w, writing ? "N2" : "gs1",
                               what == Failure::Cancel ? During::PressCancel : During::Nothing);

    QString notice;
    QString status;
    switch (what) {
    case Failure::NoReply:
        // Notices join their parts with line breaks, while status lines join them with spaces.
        notice = t(textid::kLinkError) + line + stoppedAt(t(textid::kStepHandshake)) + line +
                 t(textid::kFaultNoReply);
        status = t(textid::kLinkReadFailed) + space + stoppedAt(t(textid::kStepHandshake));
        break;
    case Failure::WrongReply: {
        const QString step = t(textid::kStepChannel).arg(57).arg(199);
        notice = t(textid::kLinkError) + line + stoppedAt(step) + line +
                 t(textid::kFaultWrongReply) + line + t(textid::kLinkPartlyWritten);
        status = t(textid::kLinkWriteFailed) + space + stoppedAt(step) + space +
                 t(textid::kLinkPartlyWritten);
        break;
    }
    case Failure::PortDoesNotOpen:
        // A port that does not open names no step: the notice is the port error alone and the
        // status only the read failure.
        notice = t(textid::kPortError);
        status = t(textid::kLinkReadFailed);
        break;
    case Failure::Cancel: {
        // Wherever the press landed among the channels.
        const LinkStepRef& at = o.result.failedStep;
        // The press can land in a channel record or an alias. The step id follows the step
        // reported, and its index and 199 fill the text.
        QVERIFY(at.step == LinkStep::ChannelRecord || at.step == LinkStep::Alias);
        const int id = at.step == LinkStep::Alias ? textid::kStepAlias : textid::kStepChannel;
        notice = t(textid::kLinkCancelled) + line + stoppedAt(t(id).arg(at.index).arg(199)) + line +
                 t(textid::kLinkPartlyWritten);
        status = t(textid::kLinkWriteCancelled) + space + t(textid::kLinkPartlyWritten);
        break;
    }
    }
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, t(58)); // the error title
    QCOMPARE(answers.lastPrompt, notice);
    QCOMPARE(o.statusAfterRun, status);
    // The main window's status panel shows the same line as the link window.
    QCOMPARE(mainStatus(*w), status);
}

QTEST_MAIN(TestLinkWindow)
#include "test_linkwindow.moc"

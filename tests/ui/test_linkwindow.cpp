#include "UiTestSupport.h"

#include "document/ConfigDocument.h"
#include "radio/PtyRadioServer.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace rq;
using Ch = ChannelTable;

namespace {

// What one opening of the link window showed and did.
struct Opening {
    bool shown = false;
    QString caption;
    QString startCaption;
    int maximumAtOpen = -1;
    int valueAtOpen = -1;
    bool closeRefused = false;
    bool closeTried = false;
    int valueAfterRun = -1;
    LinkResult result;
};

// Runs one transfer through the window as a user would: opens it with the menu item, presses
// start, tries to close it while the procedure runs, and closes it afterwards.
Opening transfer(MainWindow& w, const char* item) {
    Opening o;
    LinkWindow* link = w.linkWindow();
    auto* gauge = link->findChild<QProgressBar*>(QStringLiteral("bsSkinGauge1"));
    auto* start = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton1"));
    auto* close = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"));
    const QMetaObject::Connection tryClose =
        QObject::connect(gauge, &QProgressBar::valueChanged, link, [&](int value) {
            if (o.closeTried || value < 20)
                return;
            o.closeTried = true;
            link->close();
            close->click();
            QTest::keyClick(link, Qt::Key_Escape);
            o.closeRefused = link->isVisible();
        });
    QTimer::singleShot(0, link, [&] {
        o.shown = link->isVisible();
        o.caption = link->windowTitle();
        o.startCaption = start->text();
        o.maximumAtOpen = gauge->maximum();
        o.valueAtOpen = gauge->value();
        start->click();
        o.result = link->lastResult();
        o.valueAfterRun = gauge->value();
        close->click();
    });
    action(&w, item)->trigger();
    QObject::disconnect(tryClose);
    return o;
}

} // namespace

class TestLinkWindow : public QObject {
    Q_OBJECT
private slots:
    void writeThenReadBack();
    void linkErrorIsReported();
    void portError_data();
    void portError();
};

void TestLinkWindow::writeThenReadBack() {
    UiFixture f;
    auto w = f.start();
    SimulatedRadio radio;
    w->setPortProvider({[](const QString&) { return PortProbeResult{}; },
                        [&radio](const QString&) -> std::unique_ptr<SerialPort> {
                            return std::make_unique<SimulatedRadioPort>(radio);
                        }});
    action(w.get(), "FastLink1")->trigger();
    DialogAnswers answers(true);

    ConfigDocument& doc = w->document();
    RadioSettings& s = doc.settings();
    s.selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    doc.channels().setText(1, Ch::RxFreq, QStringLiteral("438.12500"));
    doc.FillNewChannel(1);
    doc.channels().setText(1, Ch::Power, doc.texts().TextLow);
    doc.channels().setText(2, Ch::RxFreq, QStringLiteral("445.50000"));
    doc.FillNewChannel(2);
    s.setIndex(Setting::Apo, 5);
    s.setText(callEntry(3), QStringLiteral("123"));

    const Opening write = transfer(*w, "N2");
    QVERIFY(write.shown);
    QCOMPARE(write.caption, withoutMnemonic(action(w.get(), "N2")->text()));
    QCOMPARE(write.startCaption, find<QPushButton>(w.get(), "bsSkinButton14")->text());
    QCOMPARE(write.maximumAtOpen, 218);
    QCOMPARE(write.valueAtOpen, 0);
    QVERIFY(write.closeTried);
    QVERIFY(write.closeRefused);
    QVERIFY2(write.result.ok(), qPrintable(write.result.message));
    QCOMPARE(write.valueAfterRun, 218);
    QVERIFY(!w->linkWindow()->isVisible());
    QVERIFY(!radio.framesReceived().isEmpty());

    // A write saves nothing: the changes are still unsaved, and dropped by the fixture's answer.
    action(w.get(), "fsef1")->trigger();
    QCOMPARE(f.discardChanges.asked, 1);
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QString());
    QCOMPARE(s.index(Setting::Apo), 0);

    const Opening read = transfer(*w, "gs1");
    QCOMPARE(read.startCaption, find<QPushButton>(w.get(), "bsSkinButton8")->text());
    QVERIFY(read.closeRefused);
    QVERIFY2(read.result.ok(), qPrintable(read.result.message));
    QCOMPARE(read.valueAfterRun, 218);
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QStringLiteral("438.12500"));
    QCOMPARE(doc.channels().text(1, Ch::Power), QStringLiteral("Low"));
    QCOMPARE(doc.channels().text(2, Ch::RxFreq), QStringLiteral("445.50000"));
    QCOMPARE(s.index(Setting::Apo), 5);
    QCOMPARE(s.text(callEntry(3)), QStringLiteral("123"));
    // Nothing else asked.
    QCOMPARE(answers.asked, 0);
    QCOMPARE(f.discardChanges.asked, 1);
}

void TestLinkWindow::linkErrorIsReported() {
    UiFixture f;
    auto w = f.start();
    SimulatedRadioOptions silent;
    silent.helloAnswerFrom = 0;
    SimulatedRadio radio(silent);
    w->setPortProvider({[](const QString&) { return PortProbeResult{}; },
                        [&radio](const QString&) -> std::unique_ptr<SerialPort> {
                            return std::make_unique<SimulatedRadioPort>(radio);
                        }});
    action(w.get(), "FastLink1")->trigger();
    w->document().channels().setText(4, Ch::RxFreq, QStringLiteral("440.00000"));
    w->document().FillNewChannel(4);
    DialogAnswers answers(true);
    const Opening read = transfer(*w, "gs1");
    QCOMPARE(read.result.status, LinkResult::Status::LinkError);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(answers.lastTitle, w->document().texts().TextErrorTitle);
    // The link error first, then where it stopped.
    QVERIFY(answers.lastPrompt.startsWith(w->document().texts().TextLinkError));
    QVERIFY(answers.lastPrompt.contains(read.result.failedStepText));
    QCOMPARE(w->document().channels().text(4, Ch::RxFreq), QStringLiteral("440.00000"));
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
    PtyRadioServer server(radio);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QString device = inUse ? server.devicePath() : f.dir.filePath(QStringLiteral("ttyNone"));
    f.writeIni("[open]\ncom=2\n[ports]\ncom2=" + device.toUtf8() + "\n");
    QtSerialPortAdapter holder(server.devicePath());
    if (inUse)
        QVERIFY(holder.open());

    auto w = f.start();
    ConfigDocument& doc = w->document();
    doc.channels().setText(6, Ch::RxFreq, QStringLiteral("440.00000"));
    doc.FillNewChannel(6);
    QSignalSpy shown(w->linkWindow(), &LinkWindow::shownForTransfer);
    DialogAnswers answers(true);
    for (const char* item : {"gs1", "N2"})
        action(w.get(), item)->trigger();
    QCOMPARE(answers.asked, 2);
    QCOMPARE(answers.lastTitle, doc.texts().TextErrorTitle);
    QVERIFY(answers.lastPrompt.startsWith(doc.texts().TextPortError));
    QVERIFY(answers.lastPrompt.contains(device));
    QCOMPARE(shown.count(), 0);
    QVERIFY(radio.framesReceived().isEmpty());
    QCOMPARE(doc.channels().text(6, Ch::RxFreq), QStringLiteral("440.00000"));
}

QTEST_MAIN(TestLinkWindow)
#include "test_linkwindow.moc"

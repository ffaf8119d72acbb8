// What the user did not touch stays as it was: files opened or read from the radio come back
// byte for byte after every command that changes no value, wherever the selected cell stands.

#include "UiTestSupport.h"
#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/RadioTestSupport.h"
#include "support/SimulatorProcess.h"

#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "storage/ConfigurationFile.h"
#include "storage/WholeFile.h"
#include "ui/ChannelEditing.h"
#include "ui/ChannelPage.h"
#include "ui/ImportReportDialog.h"
#include "ui/LinkWindow.h"
#include "widgets/AlignedStringGrid.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// The first line where two files differ, for a failure that can be read.
QString firstDifference(const QByteArray& got, const QByteArray& expected) {
    const QList<QByteArray> a = got.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x != y) {
            QStringDecoder gbk("GBK");
            return QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                .arg(i + 1)
                .arg(QString(gbk(x)), QString(gbk(y)));
        }
    }
    return QString();
}

void setBands(ConfigDocument& doc, int bandIndex) {
    RadioSettings& s = doc.settings();
    s.selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    s.selectOrAppend(Setting::BandRx1, QStringLiteral("136-174MHz"));
    // The band selector counts only while "Exp Freq." is on.
    s.setOn(Setting::ExpFreq, bandIndex == 0);
    s.setIndex(Setting::Band, bandIndex);
}

// Index 0 of the band selector names band 2 (136-174 MHz), index 1 band 1 (400-470 MHz).
constexpr int kBand2 = 0;
constexpr int kBand1 = 1;

std::unique_ptr<ConfigDocument> channelsInBothBands(int bandIndex) {
    auto doc = englishDocument();
    setBands(*doc, bandIndex);
    putChannel(*doc, 1, QStringLiteral("438.12500"));
    putChannel(*doc, 2, QStringLiteral("145.50000"), QStringLiteral("145.60000"));
    putChannel(*doc, 199, QStringLiteral("173.99000"), QStringLiteral("438.12500"));
    return doc;
}

std::unique_ptr<ConfigDocument> bandLimits() {
    auto doc = englishDocument();
    setBands(*doc, kBand1);
    const char* const frequencies[] = {"400.00000", "470.00000", "136.00000", "174.00000",
                                       "469.99000", "438.00100", "399.99500"};
    int row = 1;
    for (const char* f : frequencies)
        putChannel(*doc, row++, QString::fromLatin1(f));
    putChannel(*doc, 199, QStringLiteral("470.00000"), QStringLiteral("400.00000"));
    return doc;
}

std::unique_ptr<ConfigDocument> everyValueWord() {
    auto doc = radiotest::richDocument();
    setBands(*doc, kBand1);
    // A transmit frequency left empty: written to the radio as the receive one, kept empty here.
    putChannel(*doc, 4, QStringLiteral("439.00000"), QLatin1String(""));
    return doc;
}

std::unique_ptr<ConfigDocument> gbkAliases() {
    auto doc = englishDocument();
    setBands(*doc, kBand2);
    const char* const aliases[] = {"中文", "频道1", "AB-1 *", "甲乙丙"};
    int row = 1;
    for (const char* alias : aliases) {
        putChannel(*doc, row, QStringLiteral("43%1.50000").arg(row));
        doc->channels().setText(row++, Ch::Alias, QString::fromUtf8(alias));
    }
    putChannel(*doc, 199, QStringLiteral("446.00625"));
    return doc;
}

bool runCli(const QStringList& arguments) {
    return support::runCli(arguments).exitCode == 0;
}

// One run of the link window, as a user runs it: open it from the menu, press start, wait for
// the end, close it.
LinkResult transfer(MainWindow& w, const char* item) {
    LinkWindow* link = w.linkWindow();
    auto* start = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton1"));
    auto* close = link->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"));
    QTimer poll;
    poll.setInterval(20);
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, link, [&] {
        if (!link->isVisible())
            return;
        if (!started) {
            started = true;
            start->click();
        }
        if (!link->isRunning())
            close->click();
    });
    poll.start();
    action(&w, item)->trigger();
    return link->lastResult();
}

// The main window with its menus answered for it, a simulated radio behind its port.
struct Session {
    UiFixture fixture;
    SimulatedRadio radio; // outlives the window, whose link may still hold a port to it
    std::unique_ptr<MainWindow> window;
    QTemporaryDir work;
    int outputs = 0;

    Session() {
        window = fixture.start();
        window->setPortProvider({[](const QString&) { return PortProbeResult{}; },
                                 [this](const QString&) -> std::unique_ptr<SerialPort> {
                                     return std::make_unique<SimulatedRadioPort>(radio);
                                 }});
        action(window.get(), "FastLink1")->setChecked(true);
        fixture.prompts.report = [](const ImportReportDialog&) {};
    }

    ChannelPage* page() { return find<ChannelPage>(window.get(), "bsSkinTabSheet1"); }

    void runMenu(const char* item, const QString& fileName = QString()) {
        FileAnswers answer(fixture.prompts, {fileName});
        action(window.get(), item)->trigger();
    }
    QString newOutput(const char* suffix) {
        return work.filePath(QStringLiteral("out%1.%2").arg(++outputs).arg(QLatin1String(suffix)));
    }
    QByteArray saved() {
        const QString path = newOutput("q42");
        runMenu("SaveAs1", path);
        return support::readAll(path);
    }
    // The selected cell placed as a user would: a click, or the arrow keys on a two-state
    // column (a click there is the user's toggle).
    void select(Cell cell) {
        AlignedStringGrid* grid = page()->grid();
        const bool toggles = cell.column >= Ch::Power && cell.column <= Ch::PttId;
        if (!toggles) {
            // The grid widget alone puts the column first.
            grid->setCurrentCell(cell.column, cell.row);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->cellRect(cell.column, cell.row).center());
            return;
        }
        page()->editing().selectGridCell({cell.row, cell.column - 1});
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
    }
    void button(const char* name) {
        auto* b = find<QPushButton>(window.get(), name);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
};

// Commands that leave every value as it was, each with the selected cell where the caller put
// it (row 1 holds a channel; the last channel is 199).
struct Command {
    const char* name;
    std::function<void(Session&, int col)> run;
};

const Command kCommands[] = {
    {"save as", [](Session& s, int) { s.runMenu("SaveAs1", s.newOutput("q42")); }},
    {"open cancelled", [](Session& s, int) { s.runMenu("rsgg1"); }},
    {"new cancelled",
     [](Session& s, int) {
         DialogAnswers no(s.fixture.prompts, false);
         s.runMenu("fsef1");
     }},
    {"csv export", [](Session& s, int) { s.runMenu("ExportCsv1", s.newOutput("csv")); }},
    {"csv import cancelled", [](Session& s, int) { s.runMenu("ImportCsv1"); }},
    {"language there and back",
     [](Session& s, int) {
         for (const char* item : {"Chinese1", "Chinese2", "English1"})
             s.runMenu(item);
     }},
    {"every page shown and left",
     [](Session& s, int) {
         for (const char* item : {"N5", "DTMF1", "N8", "N9", "T1", "N8", "N4"})
             s.runMenu(item);
     }},
    {"fill pressed and released on the last channel",
     [](Session& s, int col) {
         s.select({kChannelCount, col});
         s.button("bsSkinButton6");
         s.select({1, col});
     }},
    {"moves that move nothing",
     [](Session& s, int col) {
         s.button("bsSkinButton3"); // up from channel 1
         s.select({kChannelCount, col});
         s.button("bsSkinButton4"); // down from the last channel
         s.select({150, col});
         s.button("bsSkinButton4"); // an empty row
         s.select({1, col});
     }},
};

const int kSelectedColumns[] = {Ch::RxFreq,    Ch::RxTone,  Ch::TxFreq, Ch::Power,
                                Ch::Bandwidth, Ch::ScanAdd, Ch::Alias,  Ch::More};

// Runs every command with the selected cell on each kind of column and checks after each
// column that a save gives back `expected`.
void auditCommands(Session& s, const QByteArray& expected) {
    for (int col : kSelectedColumns) {
        s.select({1, col});
        for (const Command& c : kCommands) {
            c.run(s, col);
            const QByteArray got = s.saved();
            QVERIFY2(got == expected,
                     qPrintable(QStringLiteral("column %1, %2: %3")
                                    .arg(col)
                                    .arg(QLatin1String(c.name), firstDifference(got, expected))));
        }
    }
    // A write to the radio sends the document and keeps it.
    const LinkResult written = transfer(*s.window, "N2");
    QVERIFY2(written.ok(), qPrintable(notice(s.window->document(), written)));
    const QByteArray got = s.saved();
    QVERIFY2(got == expected,
             qPrintable(QStringLiteral("write: ") + firstDifference(got, expected)));
}

} // namespace

class TestUntouched : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openedFileComesBackAfterEveryCommand_data();
    void openedFileComesBackAfterEveryCommand();
    void readFromRadioSavesWhatTheCommandLineReads();
    void typedEntryIsStillCheckedAndCommitted();

private:
    QTemporaryDir m_dir;
    QString m_radioImage;
    QString m_cliRead;
};

void TestUntouched::initTestCase() {
    // A radio programmed and read back by the command-line tool: the file it writes is one of
    // the files below, and what the program must save after its own read.
    m_radioImage = m_dir.filePath(QStringLiteral("radio.bin"));
    m_cliRead = m_dir.filePath(QStringLiteral("cli-read.q42"));
    const QString source = m_dir.filePath(QStringLiteral("source.q42"));
    QVERIFY(SaveConfiguration(*channelsInBothBands(kBand2), source).ok());
    support::SimulatorProcess programmed;
    QVERIFY(programmed.start({QStringLiteral("--image"), m_radioImage}));
    QVERIFY(runCli({QStringLiteral("write"), QStringLiteral("--port"), programmed.device, source,
                    QStringLiteral("--fast")}));
    QCOMPARE(programmed.stop(), 0);
    support::SimulatorProcess readBack;
    QVERIFY(readBack.start({QStringLiteral("--image"), m_radioImage}));
    QVERIFY(runCli({QStringLiteral("read"), QStringLiteral("--port"), readBack.device,
                    QStringLiteral("-o"), m_cliRead, QStringLiteral("--fast")}));
    QCOMPARE(readBack.stop(), 0);
    auto read = englishDocument();
    QVERIFY(LoadConfiguration(*read, m_cliRead).ok());
    QCOMPARE(read->channels().text(1, Ch::RxFreq), QStringLiteral("438.12500"));
    QCOMPARE(read->settings().index(Setting::Band), kBand2);
}

void TestUntouched::openedFileComesBackAfterEveryCommand_data() {
    QTest::addColumn<QString>("file");
    const auto fixture = [this](const char* name, const std::unique_ptr<ConfigDocument>& doc) {
        const QString path = m_dir.filePath(QString::fromLatin1(name) + QStringLiteral(".q42"));
        QVERIFY(SaveConfiguration(*doc, path).ok());
        QTest::newRow(name) << path;
    };
    fixture("band 1 channels, band 2 selected", channelsInBothBands(kBand2));
    fixture("band 2 channels, band 1 selected", channelsInBothBands(kBand1));
    fixture("band limits", bandLimits());
    fixture("every value word", everyValueWord());
    fixture("gbk aliases", gbkAliases());
    QTest::newRow("command-line read") << m_cliRead;
}

void TestUntouched::openedFileComesBackAfterEveryCommand() {
    QFETCH(QString, file);
    const QByteArray original = support::readAll(file);
    QVERIFY(!original.isEmpty());
    Session s;
    s.runMenu("rsgg1", file);
    auditCommands(s, original);
}

void TestUntouched::readFromRadioSavesWhatTheCommandLineReads() {
    Session s;
    QByteArray image;
    QVERIFY(readWholeFile(m_radioImage, &image).ok());
    QVERIFY(s.radio.setImage(image).ok());
    const LinkResult read = transfer(*s.window, "gs1");
    QVERIFY2(read.ok(), qPrintable(notice(s.window->document(), read)));
    const QByteArray expected = support::readAll(m_cliRead);
    const QByteArray got = s.saved();
    QVERIFY2(got == expected, qPrintable(firstDifference(got, expected)));
    auditCommands(s, expected);
}

void TestUntouched::typedEntryIsStillCheckedAndCommitted() {
    Session s;
    s.runMenu("rsgg1", m_cliRead);
    ConfigDocument& doc = s.window->document();
    auto* status = find<QLabel>(s.window.get(), "bsSkinStatusPanel1");
    // Band 2 is selected: a typed 145.5 stays, a typed 438.1 is out of band and said so.
    s.select({3, Ch::RxFreq});
    typeKeys(QStringLiteral("145.5"));
    const QByteArray saved = s.saved(); // the half-typed frequency is committed first
    auto back = englishDocument();
    const QString path = s.work.filePath(QStringLiteral("out%1.q42").arg(s.outputs));
    QVERIFY(LoadConfiguration(*back, path).ok());
    QCOMPARE(back->channels().text(3, Ch::RxFreq), QStringLiteral("145.50000"));
    QCOMPARE(back->channels().text(3, Ch::Power), doc.texts().TextHigh);
    QVERIFY(!saved.isEmpty());

    s.select({4, Ch::RxFreq});
    typeKeys(QStringLiteral("438.1"));
    s.select({6, Ch::Alias});
    QCOMPARE(doc.channels().text(4, Ch::RxFreq), QStringLiteral("173.97500"));
    QVERIFY2(status->text().contains(QStringLiteral("438.1 is outside 136-174 MHz: 173.97500")),
             qPrintable(status->text()));

    // Escape takes back what was typed over a value.
    s.select({1, Ch::RxFreq});
    typeKeys(QStringLiteral("44"));
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QStringLiteral("44"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QStringLiteral("438.12500"));
    s.select({6, Ch::Alias});
    QCOMPARE(doc.channels().text(1, Ch::RxFreq), QStringLiteral("438.12500"));
}

QTEST_MAIN(TestUntouched)
#include "test_untouched.moc"

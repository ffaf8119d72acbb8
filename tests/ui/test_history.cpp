/*
 * Covers the document's history in the main window: the title with its change mark, save and
 * save-as, the unsaved-changes question asked before each command that replaces the document, the
 * suffix added to bare names, the recent-files menu, and undo and redo for each kind of edit. The
 * helpers drive the window as a user does, with clicks in the grid, typed keys and triggered
 * actions, while the fixture's prompts answer file dialogs and questions. SavedPlan builds the
 * shared starting point of a saved plan.q42 and an exported plan.csv. readFromRadio runs a read
 * against a SimulatedRadio through the link window. The data functions expand the kReplacing and
 * kChanges tables into one row per command and answer, or one row per change.
 */
#include "UiTestSupport.h"
#include "support/FileBytes.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "ui/DocumentHistory.h"
#include "ui/LinkWindow.h"
#include "widgets/AlignedStringGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QWindow>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;
using Answer = UnsavedChangesPrompt::Answer;

namespace {

// Band 1 at 400-470 MHz in both band lists, as a user who chose it once has it.
const QByteArray kIni = "[list1_rx]\nlistcount=1\ncombo0=400-470MHz\nlistnow=0\n"
                        "[list2_rx]\nlist3count=1\ncom3bo0=400-470MHz\nlist3now=0\n";

// Looks up the channel grid by its object name; every grid helper below goes through it.
AlignedStringGrid* grid(MainWindow& w) {
    return find<AlignedStringGrid>(&w, "AlignedGrid1");
}

// Clicks the centre of the cell's rectangle. cellRect is in viewport coordinates, so the click
// goes to the viewport and not to the grid widget.
void clickCell(MainWindow& w, int col, int row) {
    AlignedStringGrid* g = grid(w);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(col, row).center());
}

// A frequency typed into the grid's editor and finished with Enter.
void typeFrequency(MainWindow& w, int row, const QString& digits) {
    clickCell(w, Ch::RxFreq, row);
    typeKeys(digits);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// FileAnswers answers the file dialog with path only while this call runs, so a later dialog gets
// no scripted answer.
void saveAs(ScriptedPrompts& prompts, MainWindow& w, const QString& path) {
    FileAnswers answer(prompts, {path});
    action(&w, "SaveAs1")->trigger();
}

// The window with channels 1 and 3 saved as plan.q42, and a list of channel 3 exported as
// plan.csv; then channel 3 is gone and the document is saved again, unchanged since.
struct SavedPlan {
    UiFixture f;
    std::unique_ptr<MainWindow> w;
    QString plan;
    QString csv;

    // Rows 1 and 3 get 431.50000 and 433.50000 from the 43%1 pattern. The CSV is exported while
    // row 3 still exists, and the plan is saved after row 3 is cleared. As a result plan.q42 lacks
    // row 3 and importing plan.csv brings it back, which the import rows of both tables check for.
    SavedPlan() {
        f.writeIni(kIni);
        w = f.start();
        plan = f.dir.filePath(QStringLiteral("plan.q42"));
        csv = f.dir.filePath(QStringLiteral("plan.csv"));
        ConfigDocument& doc = w->document();
        for (int row : {1, 3}) {
            doc.channels().setText(row, Ch::RxFreq, QStringLiteral("43%1.50000").arg(row));
            doc.FillNewChannel(row);
        }
        {
            FileAnswers answer(f.prompts, {csv});
            action(w.get(), "ExportCsv1")->trigger();
        }
        doc.ClearChannel(3);
        saveAs(f.prompts, *w, plan);
    }
};

// Runs a radio read through the link window as a user would: start, then close.
struct ReadRun {
    // shown records whether the link window was visible when the timer fired; ok is its last
    // result, and stays false when nothing ran.
    bool shown = false;
    bool ok = false;
};

// The probe returns a default PortProbeResult, and each opened port is a SimulatedRadioPort over
// radio, taken by reference, so radio must outlive the read. FastLink1 is switched on only when
// unchecked, because triggering it again would turn it off.
ReadRun readFromRadio(MainWindow& w, SimulatedRadio& radio) {
    w.setPortProvider({[](const QString&) { return PortProbeResult{}; },
                       [&radio](const QString&) -> std::unique_ptr<SerialPort> {
                           return std::make_unique<SimulatedRadioPort>(radio);
                       }});
    if (!action(&w, "FastLink1")->isChecked())
        action(&w, "FastLink1")->trigger();
    ReadRun run;
    LinkWindow* link = w.linkWindow();
    // The timer uses link as its context, so it is dropped if the window is destroyed first. When
    // the window is not visible at that moment, nothing is clicked and the caller sees shown as
    // false.
    QTimer::singleShot(0, link, [&run, link] {
        run.shown = link->isVisible();
        if (!run.shown)
            return;
        link->findChild<QPushButton*>(QStringLiteral("bsSkinButton1"))->click();
        // The link runs on its own thread; the window says when it is over.
        if (!QTest::qWaitFor([link] { return !link->isRunning(); }, 60000))
            qWarning("the read did not end");
        // The result is read before bsSkinButton2 is clicked, while the link window still holds
        // it.
        run.ok = link->lastResult().ok();
        link->findChild<QPushButton*>(QStringLiteral("bsSkinButton2"))->click();
    });
    action(&w, "gs1")->trigger();
    return run;
}

// The commands that replace the document, and what shows that one went ahead.
struct Replacing {
    // Row label used by questionBeforeReplacing_data.
    const char* name;
    std::function<void(SavedPlan&, SimulatedRadio&)> run;
    // Tells whether the command actually replaced the document or closed the window, as opposed to
    // being stopped by the question.
    std::function<bool(SavedPlan&)> wentAhead;
};

// One entry per command that replaces the document or ends the window. Each entry pairs the
// command with a sign that it went ahead: an empty row 1 after new or read, the other.q42 title
// after open, row 3 back after import, and a hidden window for the three ways of closing.
const Replacing kReplacing[] = {
    {"new", [](SavedPlan& p, SimulatedRadio&) { action(p.w.get(), "fsef1")->trigger(); },
     [](SavedPlan& p) { return p.w->document().channels().text(1, Ch::RxFreq).isEmpty(); }},
    {"open",
     [](SavedPlan& p, SimulatedRadio&) {
         // The open command uses a copy so the title can tell the opened file apart from plan.q42.
         QFile::copy(p.plan, p.f.dir.filePath(QStringLiteral("other.q42")));
         FileAnswers answer(p.f.prompts, {p.f.dir.filePath(QStringLiteral("other.q42"))});
         action(p.w.get(), "rsgg1")->trigger();
     },
     [](SavedPlan& p) { return p.w->windowTitle().startsWith(QStringLiteral("other.q42 — ")); }},
    {"read",
     [](SavedPlan& p, SimulatedRadio& radio) {
         const ReadRun run = readFromRadio(*p.w, radio);
         // A read that showed no window passes here; the question's Cancel answer keeps the link
         // window from opening.
         QVERIFY(run.ok || !run.shown);
     },
     // The radio's memory is erased: no channel.
     [](SavedPlan& p) { return p.w->document().channels().text(1, Ch::RxFreq).isEmpty(); }},
    {"import",
     [](SavedPlan& p, SimulatedRadio&) {
         FileAnswers answer(p.f.prompts, {p.csv});
         action(p.w.get(), "ImportCsv1")->trigger();
     },
     [](SavedPlan& p) { return !p.w->document().channels().text(3, Ch::RxFreq).isEmpty(); }},
    {"exit", [](SavedPlan& p, SimulatedRadio&) { action(p.w.get(), "E1")->trigger(); },
     [](SavedPlan& p) { return !p.w->isVisible(); }},
    {"close button", [](SavedPlan& p, SimulatedRadio&) { p.w->close(); },
     [](SavedPlan& p) { return !p.w->isVisible(); }},
    {"window manager",
     [](SavedPlan& p, SimulatedRadio&) {
         // What the frame's close button delivers: a close event to the window.
         QCloseEvent close;
         // The event goes to the QWindow and not to the widget, the same path a close from the
         // window frame takes.
         QApplication::sendEvent(p.w->windowHandle(), &close);
     },
     [](SavedPlan& p) { return !p.w->isVisible(); }},
};

// Searches only inside the named tab sheet, so an object name that also appears on another page is
// not found by mistake.
template <typename T> T* onPage(MainWindow& w, const char* sheet, const char* name) {
    return find<T>(find<QWidget>(&w, sheet), name);
}

// Joins the grid texts of the listed rows with '|'. For example, rows {1, 2} give "431.50000|"
// once row 2 is empty.
QString gridRows(MainWindow& w, int col, std::initializer_list<int> rows) {
    QStringList texts;
    for (int row : rows)
        texts += grid(w)->text(col, row);
    return texts.join(QLatin1Char('|'));
}

// Each kind of change a user makes, and the view that shows it.
struct Change {
    const char* name;
    std::function<void(MainWindow&, ScriptedPrompts&, const QString& csv)> make;
    // Text that must differ before and after make, and that undo and redo must restore exactly.
    std::function<QString(MainWindow&)> view;
};

// One entry per kind of edit. Each entry pairs a way of making the edit with a view that shows its
// effect. The last entry, radio read, is also the only one that is expected to leave no change
// mark.
const Change kChanges[] = {
    {"typed frequency",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         typeFrequency(w, 5, QStringLiteral("445.5"));
     },
     [](MainWindow& w) { return gridRows(w, Ch::RxFreq, {5}); }},
    {"toggle",
     [](MainWindow& w, ScriptedPrompts&, const QString&) { clickCell(w, Ch::ScanAdd, 1); },
     [](MainWindow& w) { return gridRows(w, Ch::ScanAdd, {1}); }},
    {"fill run",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         clickCell(w, Ch::RxFreq, 10);
         auto* fill = find<QPushButton>(&w, "bsSkinButton6");
         QTest::mousePress(fill, Qt::LeftButton);
         // Holding the fill button for 1500 ms lets it repeat over several rows, so rows 10 to 12
         // are viewed. Even so, the whole run must still be a single undo step.
         QTest::qWait(1500);
         QTest::mouseRelease(fill, Qt::LeftButton);
     },
     [](MainWindow& w) {
         return gridRows(w, Ch::RxFreq, {10, 11, 12});
     }},
    {"move",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         clickCell(w, Ch::RxFreq, 1);
         QTest::mouseClick(find<QPushButton>(&w, "bsSkinButton4"), Qt::LeftButton);
     },
     [](MainWindow& w) {
         return gridRows(w, Ch::RxFreq, {1, 2});
     }},
    {"delete",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         clickCell(w, Ch::RxFreq, 1);
         QTest::mouseClick(find<QPushButton>(&w, "bsSkinButton5"), Qt::LeftButton);
     },
     [](MainWindow& w) { return gridRows(w, Ch::Power, {1}); }},
    {"clear",
     [](MainWindow& w, ScriptedPrompts& prompts, const QString&) {
         DialogAnswers yes(prompts, true);
         // The clear command asks for confirmation; DialogAnswers answers yes while it runs.
         QTest::mouseClick(find<QPushButton>(&w, "bsSkinButton9"), Qt::LeftButton);
     },
     [](MainWindow& w) { return gridRows(w, Ch::RxFreq, {1}); }},
    {"paste",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         clickCell(w, Ch::Alias, 1);
         grid(w)->setFocus();
         QApplication::clipboard()->setText(QStringLiteral("AB"));
         // Shift+Insert pastes the clipboard into the Alias cell selected by the click, with the
         // grid given focus first.
         QTest::keyClick(grid(w), Qt::Key_Insert, Qt::ShiftModifier);
     },
     [](MainWindow& w) { return gridRows(w, Ch::Alias, {1}); }},
    {"option list",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         action(&w, "N5")->trigger();
         auto* apo = onPage<QComboBox>(w, "bsSkinTabSheet2", "bsSkinComboBox1");
         apo->setFocus();
         QTest::keyClick(apo, Qt::Key_Down);
     },
     [](MainWindow& w) {
         return onPage<QComboBox>(w, "bsSkinTabSheet2", "bsSkinComboBox1")->currentText();
     }},
    {"option switch",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         action(&w, "N5")->trigger();
         auto* beep = onPage<QCheckBox>(w, "bsSkinTabSheet2", "bsSkinCheckRadioBox8");
         beep->setFocus();
         QTest::keyClick(beep, Qt::Key_Space);
     },
     [](MainWindow& w) {
         return QString::number(
             onPage<QCheckBox>(w, "bsSkinTabSheet2", "bsSkinCheckRadioBox8")->isChecked());
     }},
    {"option text",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         action(&w, "N5")->trigger();
         auto* edit = onPage<QLineEdit>(w, "bsSkinTabSheet2", "bsSkinEdit27");
         QTest::mouseClick(edit, Qt::LeftButton);
         typeKeys(QStringLiteral("HI"));
         // Moving focus away from the line edit commits the typed text.
         onPage<QComboBox>(w, "bsSkinTabSheet2", "bsSkinComboBox1")->setFocus();
     },
     [](MainWindow& w) { return onPage<QLineEdit>(w, "bsSkinTabSheet2", "bsSkinEdit27")->text(); }},
    {"single channel",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         action(&w, "N8")->trigger();
         auto* power = onPage<QComboBox>(w, "bsSkinTabSheet10", "bsSkinComboBox24");
         power->setFocus();
         QTest::keyClick(power, Qt::Key_Up);
     },
     [](MainWindow& w) {
         // The view adds row 1's Power text because the single-channel page writes to channel 1,
         // which undo must restore in the grid as well.
         return onPage<QComboBox>(w, "bsSkinTabSheet10", "bsSkinComboBox24")->currentText() +
                gridRows(w, Ch::Power, {1});
     }},
    {"csv import",
     [](MainWindow& w, ScriptedPrompts& prompts, const QString& csv) {
         FileAnswers answer(prompts, {csv});
         action(&w, "ImportCsv1")->trigger();
     },
     [](MainWindow& w) { return gridRows(w, Ch::RxFreq, {3}); }},
    {"radio read",
     [](MainWindow& w, ScriptedPrompts&, const QString&) {
         SimulatedRadio radio;
         // The radio object lives only inside this lambda, and readFromRadio finishes the read
         // before returning.
         QVERIFY(readFromRadio(w, radio).ok);
     },
     [](MainWindow& w) {
         return gridRows(w, Ch::RxFreq, {1, 3});
     }},
};

} // namespace

// Each slot builds its own fixture and window, so no title, history or recent list carries over
// between tests.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void titleSaveAndSaveAs();
    void questionBeforeReplacing_data();
    void questionBeforeReplacing();
    void nameWithoutExtension_data();
    void nameWithoutExtension();
    void recentFiles();
    void undoAndRedoEachKindOfChange_data();
    void undoAndRedoEachKindOfChange();
    void stepsFollowALanguageSwitch();
    void questionSpeaksTheLanguage_data();
    void questionSpeaksTheLanguage();
};

// A fresh window shows the bare program name. Typing and then clicking elsewhere adds "Untitled*".
// The first Ctrl+S asks for a name once; after that, saves go to that file without asking.
void TestHistory::titleSaveAndSaveAs() {
    UiFixture f;
    f.writeIni(kIni);
    auto w = f.start();
    QCOMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
    typeFrequency(*w, 1, QStringLiteral("438.5"));
    clickCell(*w, Ch::Power, 1);
    // QTRY_COMPARE because the change mark may be set only after pending events are processed.
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Untitled* — RQ-7200S"));

    // The first save asks a name; the ones after it keep to that file.
    const QString plan = f.dir.filePath(QStringLiteral("plan.q42"));
    {
        FileAnswers answers(f.prompts, {plan});
        QTest::keyClick(grid(*w), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.titles.size(), 1);
    }
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42 — RQ-7200S"));
    QCOMPARE(w->filePath(), plan);
    const QByteArray saved = support::readAll(plan);
    QVERIFY(saved.contains("438.50000"));

    // A language switch rewords the document but changes nothing of the user's.
    action(w.get(), "Chinese1")->trigger();
    // A language switch must leave a saved document unmarked.
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42 — RQ-7200S"));
    action(w.get(), "English1")->trigger();

    clickCell(*w, Ch::ScanAdd, 1);
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("plan.q42* — RQ-7200S"));
    // Undone to what the file holds is no change.
    QTest::keyClick(grid(*w), Qt::Key_Z, Qt::ControlModifier);
    // Undoing back to the saved state removes the mark, and both Ctrl+Shift+Z and Ctrl+Y redo and
    // bring it back.
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42 — RQ-7200S"));
    QTest::keyClick(grid(*w), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42* — RQ-7200S"));
    QTest::keyClick(grid(*w), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grid(*w), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42* — RQ-7200S"));
    {
        FileAnswers answers(f.prompts);
        QTest::keyClick(grid(*w), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.titles.size(), 0);
    }
    QCOMPARE(w->windowTitle(), QStringLiteral("plan.q42 — RQ-7200S"));
    // The second save writes the toggled ScanAdd cell, so the bytes differ from the first save.
    QVERIFY(support::readAll(plan) != saved);

    // Save As takes a new name and leaves the old file as it was.
    const QByteArray before = support::readAll(plan);
    clickCell(*w, Ch::ScanAdd, 1);
    const QString copy = f.dir.filePath(QStringLiteral("copy.q42"));
    {
        FileAnswers answers(f.prompts, {copy});
        QTest::keyClick(grid(*w), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(answers.titles.size(), 1);
    }
    QCOMPARE(support::readAll(plan), before);
    QVERIFY(support::readAll(copy) != before);
    QCOMPARE(w->windowTitle(), QStringLiteral("copy.q42 — RQ-7200S"));

    // A save that fails keeps the name and the mark.
    clickCell(*w, Ch::ScanAdd, 1);
    {
        DialogAnswers notices(f.prompts, true);
        // The folder named "missing" was never created, so the save fails with one notice, and the
        // title keeps copy.q42 together with its mark.
        saveAs(f.prompts, *w, f.dir.filePath(QStringLiteral("missing/x.q42")));
        QCOMPARE(notices.asked, 1);
    }
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("copy.q42* — RQ-7200S"));

    action(w.get(), "Chinese1")->trigger();
    // Beep is toggled on the settings directly, not through a widget, and still counts as a
    // change.
    w->document().settings().setOn(Setting::Beep, !w->document().settings().isOn(Setting::Beep));
    {
        FileAnswers cancel(f.prompts);
        QTest::keyClick(grid(*w), Qt::Key_O, Qt::ControlModifier);
        // One file dialog is shown and cancelled, so the open does nothing and the change remains.
        QCOMPARE(cancel.titles.size(), 1);
    }
    QTest::keyClick(grid(*w), Qt::Key_N, Qt::ControlModifier); // the changes are dropped
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("RQ-7200S"));
    w->document().settings().setOn(Setting::Beep, !w->document().settings().isOn(Setting::Beep));
    // After the language switch, the untitled name in the title comes from the Chinese table.
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("未命名* — RQ-7200S"));
}

void TestHistory::questionBeforeReplacing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer"); // -1: the document was not changed
    // Each of the seven kReplacing commands is paired with each of four answers. The value -1
    // means the row makes no edit at all, so no question is expected.
    const struct {
        const char* name;
        int answer;
    } answers[] = {{"save", Answer::Save},
                   {"discard", Answer::Discard},
                   {"cancel", Answer::Cancel},
                   {"unchanged", -1}};
    for (int c = 0; c < int(std::size(kReplacing)); ++c) {
        for (const auto& a : answers) {
            QTest::addRow("%s, %s", kReplacing[c].name, a.name) << c << a.answer;
        }
    }
}

// Starts from a saved, unmarked plan and, unless the answer is -1, makes it dirty by clicking
// ScanAdd in row 1. It then runs the command and checks whether the question was asked, whether
// the command went ahead, and what plan.q42 holds afterwards.
void TestHistory::questionBeforeReplacing() {
    QFETCH(int, command);
    QFETCH(int, answer);
    const Replacing& r = kReplacing[command];
    SavedPlan p;
    const QByteArray saved = support::readAll(p.plan);
    QCOMPARE(p.w->windowTitle(), QStringLiteral("plan.q42 — RQ-7200S"));
    if (answer >= 0) {
        clickCell(*p.w, Ch::ScanAdd, 1);
        QTRY_COMPARE(p.w->windowTitle(), QStringLiteral("plan.q42* — RQ-7200S"));
    }
    // Records the two texts of row 1 that the click changes, so that after a Cancel they can be
    // compared unchanged.
    const QString changed = p.w->document().extras().text(1, Ex::TailElim) +
                            p.w->document().channels().text(1, Ch::ScanAdd);

    // For unchanged rows the answer is set to Cancel, so a question asked by mistake would stop
    // the command and make wentAhead fail.
    UnsavedAnswers asked(p.f.prompts, answer >= 0 ? Answer(answer) : Answer::Cancel);
    DialogAnswers confirmations(p.f.prompts,
                                true); // the new-document confirmation of a saved document
    // Only the read command uses the radio; the other commands ignore it.
    SimulatedRadio radio;
    r.run(p, radio);
    QCOMPARE(asked.asked, answer >= 0 ? 1 : 0);
    if (answer < 0) {
        QVERIFY(r.wentAhead(p));
        QCOMPARE(support::readAll(p.plan), saved);
        return;
    }
    QCOMPARE(asked.lastTitle, QStringLiteral("Unsaved Changes"));
    // The question must name the file it concerns.
    QVERIFY2(asked.lastPrompt.contains(QStringLiteral("plan.q42")), qPrintable(asked.lastPrompt));
    if (answer == Answer::Cancel) {
        QVERIFY(!r.wentAhead(p));
        QVERIFY(p.w->isVisible());
        QCOMPARE(p.w->document().extras().text(1, Ex::TailElim) +
                     p.w->document().channels().text(1, Ch::ScanAdd),
                 changed);
        QCOMPARE(p.w->windowTitle(), QStringLiteral("plan.q42* — RQ-7200S"));
        QCOMPARE(support::readAll(p.plan), saved);
        return;
    }
    // Both Save and Discard let the command proceed. Only Save writes the edit, so only then does
    // plan.q42 change.
    QVERIFY(r.wentAhead(p));
    if (answer == Answer::Discard) {
        QCOMPARE(support::readAll(p.plan), saved);
    } else {
        QVERIFY(support::readAll(p.plan) != saved);
    }
}

// Only a name without a suffix gets .q42 added. A different suffix is kept as typed, and the dot
// in the folder v1.2 must not count as the file's suffix.
void TestHistory::nameWithoutExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no extension") << "plan"
                                  << "plan.q42";
    QTest::newRow("own extension") << "plan.q42"
                                   << "plan.q42";
    QTest::newRow("other extension") << "plan.bak"
                                     << "plan.bak";
    QTest::newRow("dotted folder") << "v1.2/plan"
                                   << "v1.2/plan.q42";
}

void TestHistory::nameWithoutExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    UiFixture f;
    // The dotted folder is created beforehand, so that row saves into an existing folder.
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("v1.2")));
    auto w = f.start();
    saveAs(f.prompts, *w, f.dir.filePath(typed));
    QVERIFY2(QFile::exists(f.dir.filePath(stored)), qPrintable(stored));
    if (typed != stored)
        QVERIFY(!QFile::exists(f.dir.filePath(typed)));
    // filePath must report the stored name, with any added suffix.
    QCOMPARE(w->filePath(), f.dir.filePath(stored));
}

void TestHistory::recentFiles() {
    UiFixture f;
    f.writeIni(kIni);
    const QString a = f.dir.filePath(QStringLiteral("a.q42"));
    const QString b = f.dir.filePath(QStringLiteral("b.q42"));
    // Returns the menu item texts, each of the form "&N path" with native separators.
    const auto recentItems = [](MainWindow& w) {
        QStringList items;
        for (QAction* item : find<QMenu>(&w, "Recent1")->actions())
            items += item->text();
        return items;
    };
    {
        auto w = f.start();
        // The menu starts disabled because no file has been saved yet.
        QVERIFY(!find<QMenu>(w.get(), "Recent1")->isEnabled());
        typeFrequency(*w, 1, QStringLiteral("438.5"));
        saveAs(f.prompts, *w, a);
        clickCell(*w, Ch::ScanAdd, 1);
        saveAs(f.prompts, *w, b);
        QCOMPARE(recentItems(*w),
                 QStringList({QStringLiteral("&1 ") + QDir::toNativeSeparators(b),
                              QStringLiteral("&2 ") + QDir::toNativeSeparators(a)}));
        // Opening the second brings it to the top.
        action(w.get(), "Recent1_2")->trigger();
        // Recent1_2 opens a.q42, where row 1's ScanAdd is still ON, because the click was saved
        // only into b.q42.
        QCOMPARE(w->filePath(), a);
        QCOMPARE(w->document().channels().text(1, Ch::ScanAdd), QStringLiteral("ON"));
        QCOMPARE(recentItems(*w).value(0), QStringLiteral("&1 ") + QDir::toNativeSeparators(a));
        // Every later save counts, the list stays short.
        for (int i = 0; i < AppSettings::kRecentFileCount + 2; ++i)
            saveAs(f.prompts, *w, f.dir.filePath(QStringLiteral("n%1.q42").arg(i)));
        QCOMPARE(recentItems(*w).size(), AppSettings::kRecentFileCount);
        // The item opened last goes to the top and is stored as recent/file1 once the window
        // closes.
        action(w.get(), "Recent1_8")->trigger();
        QVERIFY(w->close());
    }
    {
        QSettings ini(f.iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("recent/file1")).toString(),
                 f.dir.filePath(QStringLiteral("n2.q42")));
    }
    // The list comes back at the next start; a file gone since is reported and leaves it.
    auto w = f.start();
    QCOMPARE(recentItems(*w).size(), AppSettings::kRecentFileCount);
    QVERIFY(QFile::remove(f.dir.filePath(QStringLiteral("n9.q42"))));
    const QString title = w->windowTitle();
    DialogAnswers notices(f.prompts, true);
    action(w.get(), "Recent1_2")->trigger();
    QCOMPARE(notices.asked, 1);
    QCOMPARE(notices.lastTitle, w->document().texts().TextErrorTitle);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(recentItems(*w).size(), AppSettings::kRecentFileCount - 1);
    QVERIFY(!recentItems(*w).join(QLatin1Char('\n')).contains(QStringLiteral("n9.q42")));
}

void TestHistory::undoAndRedoEachKindOfChange_data() {
    QTest::addColumn<int>("change");
    for (int c = 0; c < int(std::size(kChanges)); ++c)
        QTest::newRow(kChanges[c].name) << c;
}

// Row 2 is filled directly on the document before measuring. processEvents lets the history take
// that edit in, so it is not counted as part of the change under test.
void TestHistory::undoAndRedoEachKindOfChange() {
    QFETCH(int, change);
    const Change& c = kChanges[change];
    SavedPlan p;
    MainWindow& w = *p.w;
    w.document().channels().setText(2, Ch::RxFreq, QStringLiteral("432.00000"));
    w.document().FillNewChannel(2);
    QUndoStack& steps = w.history().stack();
    QCoreApplication::processEvents();
    const int stepsBefore = steps.count();
    const ConfigDocument::Snapshot before = w.document().snapshot();
    const QString viewBefore = c.view(w);

    c.make(w, p.f.prompts, p.csv);
    // One step, however many cells the action wrote.
    QTRY_COMPARE(steps.count(), stepsBefore + 1);
    QTest::qWait(2 * DocumentHistory::kActionPollInterval);
    QCOMPARE(steps.count(), stepsBefore + 1);
    const ConfigDocument::Snapshot after = w.document().snapshot();
    QVERIFY(after != before);
    const QString viewAfter = c.view(w);
    QVERIFY2(viewAfter != viewBefore, qPrintable(viewAfter));
    // Every change except the last, the radio read, leaves the title marked; the read replaces the
    // document and leaves it unmarked.
    QVERIFY(w.windowTitle().contains(QLatin1Char('*')) != (change == int(std::size(kChanges)) - 1));

    // Undo must restore the exact snapshot and view from before, and redo those from after. The
    // single redo then used up leaves Redo1 disabled.
    action(&w, "Undo1")->trigger();
    QVERIFY(w.document().snapshot() == before);
    QCOMPARE(c.view(w), viewBefore);
    QVERIFY(action(&w, "Redo1")->isEnabled());
    action(&w, "Redo1")->trigger();
    QVERIFY(w.document().snapshot() == after);
    QCOMPARE(c.view(w), viewAfter);
    QVERIFY(!action(&w, "Redo1")->isEnabled());
}

// Steps taken in one language come back in the language of the moment: the words in the cells
// and the items of the lists, not those they were taken in.
void TestHistory::stepsFollowALanguageSwitch() {
    // Three steps are taken in English: a typed frequency, a ScanAdd click and an Apo list change.
    // None of them belongs to the language switch.
    UiFixture f;
    f.writeIni(kIni);
    auto w = f.start();
    const QUndoStack& steps = w->history().stack();
    typeFrequency(*w, 1, QStringLiteral("438.5"));
    QTRY_COMPARE(steps.count(), 1);
    clickCell(*w, Ch::ScanAdd, 1);
    QTRY_COMPARE(steps.count(), 2);
    action(w.get(), "N5")->trigger();
    auto* apo = onPage<QComboBox>(*w, "bsSkinTabSheet2", "bsSkinComboBox1");
    apo->setFocus();
    QTest::keyClick(apo, Qt::Key_Down);
    QTRY_COMPARE(steps.count(), 3);

    action(w.get(), "Chinese1")->trigger();
    // Switching language adds no step.
    QCOMPARE(steps.count(), 3);
    const RadioSettings::State chinese = w->document().settings().state();
    QStringList apoItems;
    for (int i = 0; i < apo->count(); ++i)
        apoItems += apo->itemText(i);

    // The first undo reverts the Apo change, and the second reverts the ScanAdd click. The grid
    // then shows the Chinese cell words, and the Apo items equal the list shown in Chinese.
    action(w.get(), "Undo1")->trigger();
    QCOMPARE(apo->currentIndex(), 0);
    action(w.get(), "Undo1")->trigger();
    QCOMPARE(grid(*w)->text(Ch::ScanAdd, 1), QStringLiteral("启用"));
    QCOMPARE(grid(*w)->text(Ch::Power, 1), QStringLiteral("高功率"));
    QCOMPARE(w->document().settings().items(Setting::Apo), apoItems);
    action(w.get(), "Redo1")->trigger();
    action(w.get(), "Redo1")->trigger();
    QCOMPARE(grid(*w)->text(Ch::ScanAdd, 1), QStringLiteral("禁用"));
    // Redoing both steps must give exactly the settings state recorded right after the switch.
    QVERIFY(w->document().settings().state() == chinese);
    QCOMPARE(apo->currentIndex(), 1);
}

void TestHistory::questionSpeaksTheLanguage_data() {
    // The key is sent to the box, or 0 means the discard button is clicked instead.
    QTest::addColumn<int>("key"); // 0: a click on the discard button
    QTest::addColumn<int>("answer");
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Answer::Cancel);
    QTest::newRow("enter") << int(Qt::Key_Return) << int(Answer::Save);
    QTest::newRow("discard button") << 0 << int(Answer::Discard);
}

// The question itself, shown and answered as a user would.
void TestHistory::questionSpeaksTheLanguage() {
    // The timer fires inside the modal loop of settleUnsaved. It reads the label, collects every
    // button text, and finds the discard button by its Chinese text before answering with the
    // row's key or click.
    QFETCH(int, key);
    QFETCH(int, answer);
    ConfigDocument doc;
    const auto chinese =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("chinese"));
    QVERIFY(chinese);
    doc.applyLanguage(*chinese);
    QStringList buttons;
    QString text;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QPushButton* discard = nullptr;
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            // Escape is expected to give Cancel and Return to give Save, so Save must be the
            // default button.
            buttons += b->text();
            if (b->text() == chinese->text(textid::kDiscardChanges))
                discard = b;
        }
        if (key == 0)
            QTest::mouseClick(discard, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key(key));
    });
    // The question is built from a bare document with the Chinese table applied; no window is
    // involved, and nullptr is passed as the parent.
    const UnsavedChangesPrompt prompt(doc, QStringLiteral("plan.q42"));
    QCOMPARE(int(UserPrompts::modal().settleUnsaved(prompt, nullptr)), answer);
    QCOMPARE(text, chinese->text(textid::kUnsavedPrompt).arg(QStringLiteral("plan.q42")));
    // The texts are sorted on both sides, so only the set of buttons is compared, not their order
    // on screen.
    buttons.sort();
    QStringList expected{chinese->text(textid::kSaveChanges),
                         chinese->text(textid::kDiscardChanges),
                         chinese->text(textid::kCancelAction)};
    expected.sort();
    QCOMPARE(buttons, expected);
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"

// Every text a window shows comes from the current language's table, or from Qt's own
// translation in Qt's dialogs; numbers, frequencies, file names and value words pass.
#include "UiTestSupport.h"
#include "document/TextIds.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "ui/AboutBox.h"
#include "ui/HelpWindow.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkWindow.h"
#include "ui/SerialPortDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

using namespace rq;

namespace {

// Highest text id that either test reads. An id above it is never put into a vocabulary and never
// checked for completeness.
constexpr int kLastId = 1000;

// Words that are the same in every language: value words of cells and lists, names, and the
// Traditional Chinese language item, which names itself in its own language.
const char* const kNeutral[] = {
    "CO", "TO",       "MR",   "VFO",  "MR CH",   "MR freq.",  "VFO/ MR", "MR freq./ MR CH",
    "FM", "LED",      "DTMF", "SCAN", "PTT ID",  "VOX",       "A",       "B",
    "C",  "D",        "*",    "#",    "P1",      "P2",        "P3",      "P4",
    "P5", "RQ-7200S", ">>",   "OK",   "CTC/DCS", "中文(繁體)"};

// Brings a text to the form used for comparison. withoutMnemonic is applied, zero-width spaces are
// removed, and one trailing "..." or "[MHz]" is cut, so "Open..." becomes "Open". Shown texts and
// table texts both pass through here, so they meet in the same form.
QString normalised(QString text) {
    text = withoutMnemonic(text).remove(QChar(0x200B)).trimmed();
    // The affixes are tried in this order, so "X [MHz]..." loses the dots and then the unit. In
    // the other order, "[MHz]" would not be at the end, and the dots would stay.
    for (const char* affix : {"...", "[MHz]"}) {
        if (text.endsWith(QLatin1String(affix)))
            text.chop(static_cast<int>(qstrlen(affix)));
    }
    // Trimmed again because cutting an affix can leave the space that stood before it.
    return text.trimmed();
}

// What the windows may show in one language.
struct Vocabulary {
    // Exact texts that may be shown: the neutral words, each table text in normalised form, and
    // the description part of each text.
    QSet<QString> texts;
    QVector<QRegularExpression> patterns; // texts with placeholders filled

    // Scans ids 0 to kLastId and skips ids the table lacks. Each text adds up to two exact
    // entries, and one anchored pattern if it holds placeholders.
    explicit Vocabulary(const LanguageTable& table) {
        for (const char* word : kNeutral)
            texts.insert(QString::fromUtf8(word));
        for (int id = 0; id <= kLastId; ++id) {
            if (!table.contains(id))
                continue;
            const QString text = table.text(id);
            texts.insert(normalised(text));
            // A filter "description|pattern" shows as its description.
            texts.insert(normalised(text.section(QLatin1Char('|'), 0, 0)).simplified());
            // Splits on "%" followed by one digit. "%10" therefore splits at "%1" and leaves "0"
            // as literal text.
            static const QRegularExpression placeholder(QStringLiteral("%\\d"));
            const QStringList pieces = normalised(text).split(placeholder);
            // A text without placeholders gives one piece and no pattern. "Channel %1 of %2" gives
            // "Channel ", " of " and "", which become ^Channel .+ of .+$. Each placeholder must
            // therefore match at least one character.
            if (pieces.size() > 1) {
                QStringList escaped;
                for (const QString& piece : pieces)
                    escaped += QRegularExpression::escape(piece);
                patterns += QRegularExpression(
                    QStringLiteral("^") + escaped.join(QStringLiteral(".+")) + QStringLiteral("$"));
            }
        }
    }

    // The checks run in order: empty text, the neutral pattern, exact entries, a number with a
    // unit, placeholder patterns, and last the window-title split.
    bool allows(const QString& shown) const {
        const QString text = normalised(shown);
        // Lets through strings made only of digits, spaces and punctuation, optionally ending in
        // one listed unit or a code such as D023N. "438.50000" and "12.5kHz" pass. "12 Hz" fails,
        // because "Hz" alone is not a listed suffix.
        static const QRegularExpression neutral(QStringLiteral("^[-+\\d\\s.,:;/()*#%&\\[\\]<>|_]*"
                                                               "(kHz|kHZ|MHz|H|s|D\\d{3}[NI])?$"));
        if (text.isEmpty() || neutral.match(text).hasMatch() || texts.contains(text))
            return true;
        // A number followed by the language's unit word ("3min", "3分钟").
        static const QRegularExpression leadingNumber(QStringLiteral("^\\d+"));
        // Leading digits are stripped, and the rest must be an exact entry. A text with no leading
        // digit stays unchanged, so this branch is skipped for it.
        if (QString unit = text; unit.remove(leadingNumber) != text && texts.contains(unit))
            return true;
        for (const QRegularExpression& p : patterns) {
            if (p.match(text).hasMatch())
                return true;
        }
        // The window title: "<file name or the untitled word>[*] — <caption>".
        const QString dash = QStringLiteral(" — ");
        // Splits at the last " — ", so any earlier dash stays on the name side. at > 0 requires a
        // nonempty name. The caption is checked by a recursive call, and a failing name returns
        // false without trying anything else.
        if (const qsizetype at = text.lastIndexOf(dash); at > 0) {
            QString name = text.left(at);
            if (name.endsWith(QLatin1Char('*')))
                name.chop(1);
            // The file name must be word characters, dots and hyphens ending in ".q42", such as
            // "radio-1.q42".
            static const QRegularExpression fileName(QStringLiteral("^[\\w.-]+\\.q42$"));
            return (texts.contains(name) || fileName.match(name).hasMatch()) &&
                   allows(text.mid(at + dash.size()));
        }
        // Anything that reaches this point is reported as a stranger.
        return false;
    }
};

// Qt's own texts are not in our tables: in Chinese they hold no English word, in English no
// Chinese character. Paths and file names pass.
bool qtTextAllowed(const QString& text, bool chinese) {
    // Three or more Latin letters in a row count as an English word, so "OK" does not count as one
    // in a Chinese dialog.
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    static const QRegularExpression path(QStringLiteral("^[\\w./~-]*$"));
    // Tested first, so a text of only word characters, dots, slashes, tildes and hyphens passes in
    // either language, for example "~/radio.q42".
    if (path.match(text).hasMatch())
        return true;
    return chinese ? !text.contains(englishWord) : !text.contains(han);
}

// Collects the title, then the texts of visible, non-separator actions, descending into submenus.
// A hidden submenu action skips its whole subtree.
QStringList textsOfMenu(const QMenu* menu) {
    QStringList texts{menu->title()};
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->menu())
            texts += textsOfMenu(action->menu());
        else
            texts += action->text();
    }
    return texts;
}

// The texts a window shows: title, menus, tabs, captions, list items, grid headers.
QStringList visibleTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    // Only a main window contributes menu texts; other windows add none.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions()) {
            if (action->menu())
                texts += textsOfMenu(action->menu());
        }
    }
    // Tab texts are taken for every tab, whatever its visibility, unlike labels and buttons.
    for (auto* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts += tabs->tabText(i);
    }
    // Visibility is judged relative to the window, so a child counts even while the window itself
    // is not on screen.
    const auto shown = [window](QWidget* w) { return w->isVisibleTo(window); };
    for (auto* label : window->findChildren<QLabel*>()) {
        // Labels in rich-text format are left out.
        if (shown(label) && label->textFormat() != Qt::RichText)
            texts += label->text();
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (shown(button))
            texts += button->text();
    }
    for (auto* group : window->findChildren<QGroupBox*>()) {
        if (shown(group))
            texts += group->title();
    }
    for (auto* box : window->findChildren<QComboBox*>()) {
        if (!shown(box))
            continue;
        for (int i = 0; i < box->count(); ++i)
            texts += box->itemText(i);
    }
    for (auto* table : window->findChildren<QTableWidget*>()) {
        if (!shown(table))
            continue;
        for (int c = 0; c < table->columnCount(); ++c) {
            // Only row 0 of each visible grid is read. Empty cells have no item and are skipped.
            if (const QTableWidgetItem* item = table->item(0, c))
                texts += item->text();
        }
    }
    // Tree header labels are read even when the tree is hidden.
    for (auto* tree : window->findChildren<QTreeWidget*>()) {
        for (int c = 0; c < tree->columnCount(); ++c)
            texts += tree->headerItem()->text(c);
    }
    // The placeholder of every line edit is read, visible or not. Empty placeholders pass because
    // allows accepts empty text.
    for (auto* edit : window->findChildren<QLineEdit*>())
        texts += edit->placeholderText();
    return texts;
}

// Returns the rejected texts in their original order, keeping duplicates, so a failure message
// lists every one of them.
QStringList strangers(const QStringList& texts, const Vocabulary& words) {
    QStringList out;
    for (const QString& t : texts) {
        if (!words.allows(t))
            out += t;
    }
    return out;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void everyWindowSpeaksTheLanguage_data();
    void everyWindowSpeaksTheLanguage();
    void everyShippedLanguageHasItsTables();
};

// Each row is one order of languages, triggered one after another within one fixture.
void TestLanguage::everyWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QStringList>("order");
    // Through every language and back, so that nothing of the one before is left over.
    QTest::newRow("forth") << QStringList{QStringLiteral("Chinese1"), QStringLiteral("English1"),
                                          QStringLiteral("Chinese2")};
    QTest::newRow("back") << QStringList{QStringLiteral("Chinese2"), QStringLiteral("Chinese1"),
                                         QStringLiteral("English1")};
}

void TestLanguage::everyWindowSpeaksTheLanguage() {
    QFETCH(QStringList, order);
    // Sets up the main window, a manual directory, and a port provider backed by one simulated
    // radio. For each language, the window and each dialog are then opened, and their texts are
    // checked against that language's vocabulary.
    UiFixture f;
    auto w = f.start();
    w->setManualDirectory(QDir(QStringLiteral(RQ_LANGUAGE_DIR)).filePath(QStringLiteral("manual")));
    SimulatedRadio radio;
    // The probe returns a default result for any name. Opening any name gives a port on the shared
    // radio. The list has exactly one fixed entry, so the port dialog has a row to show.
    w->setPortProvider({[](const QString&) { return PortProbeResult{}; },
                        [&radio](const QString&) -> std::unique_ptr<SerialPort> {
                            return std::make_unique<SimulatedRadioPort>(radio);
                        },
                        [] {
                            return QList<SerialPortEntry>{{QStringLiteral("/dev/ttyUSB0"),
                                                           QStringLiteral("cp210x"),
                                                           QStringLiteral("10c4:ea60")}};
                        }});
    ConfigDocument& doc = w->document();
    // Channel 2 gets a receive frequency and is then filled, so its row has values in its columns.
    doc.channels().setText(2, ChannelTable::RxFreq, QStringLiteral("438.50000"));
    doc.FillNewChannel(2);

    for (const QString& item : order) {
        // The language is chosen by triggering the action with the item's object name.
        action(w.get(), item.toLatin1().constData())->trigger();
        // Only "English1" expects Qt's texts to be free of Chinese characters; both Chinese items
        // expect no English words.
        const bool chinese = item != QLatin1String("English1");
        // Built after each switch from the table that is current at that moment.
        const Vocabulary words(doc.language());
        QVERIFY(doc.language().size() > 100);

        // The main window on each of its pages.
        auto* pages = find<QTabWidget>(w.get(), "bsSkinPageControl1");
        // Each page is made current in turn, because isVisibleTo reports widgets on other tabs as
        // hidden.
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QStringList odd = strangers(visibleTexts(w.get()), words);
            QVERIFY2(odd.isEmpty(),
                     qPrintable(item + QStringLiteral(": ") + odd.join(QStringLiteral(" | "))));
        }
        for (int c = 0; c < ChannelTable::ColumnCount; ++c)
            QVERIFY2(words.allows(doc.channels().text(0, c)),
                     qPrintable(doc.channels().text(0, c)));
        // Row 2 is checked from column 1 onwards; row 0 is checked in every column.
        for (int c = 1; c < ChannelTable::ColumnCount; ++c)
            QVERIFY2(words.allows(doc.channels().text(2, c)),
                     qPrintable(doc.channels().text(2, c)));

        // About.
        w->aboutBox()->retranslate(doc);
        QStringList odd = strangers(visibleTexts(w->aboutBox()), words);
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));

        // The message dialog with the question of Clear All.
        QStringList asked;
        {
            // Scoped to this block so the scripted reply covers only this click. Returning false
            // refuses the Clear All question.
            ScriptedAnswer refuse(f.prompts.message, [&asked](const MessageDialog& dialog) {
                asked = visibleTexts(const_cast<MessageDialog*>(&dialog)) +
                        QStringList{dialog.prompt()};
                return false;
            });
            pages->setCurrentIndex(MainWindow::ChannelsPage);
            find<QAbstractButton>(w.get(), "bsSkinButton9")->click();
        }
        // An empty list means the dialog never appeared, and the test fails here.
        QVERIFY(!asked.isEmpty());
        odd = strangers(asked, words);
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));

        // The list of serial ports.
        QStringList listed;
        {
            // Returning an empty string answers the port dialog without choosing a port.
            ScriptedAnswer cancel(f.prompts.port, [&listed](const SerialPortDialog& dialog) {
                listed = visibleTexts(const_cast<SerialPortDialog*>(&dialog));
                return QString();
            });
            action(w.get(), "PortList1")->trigger();
        }
        QVERIFY(!listed.isEmpty());
        odd = strangers(listed, words);
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));

        // The link window, seen while it waits for its start button.
        QStringList link;
        // link is filled only if the timer fires before trigger returns. The action must therefore
        // run an event loop while the link window is open, and closing the window ends it.
        QTimer::singleShot(0, [&link, &w] {
            link = visibleTexts(w->linkWindow());
            w->linkWindow()->close();
        });
        action(w.get(), "gs1")->trigger();
        // Fails if the timer never ran while the link window was open.
        QVERIFY(!link.isEmpty());
        odd = strangers(link, words);
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));

        // The help window's own controls; the manual's page is the language's own file.
        action(w.get(), "H2")->trigger();
        QVERIFY(w->helpWindow());
        odd = strangers(visibleTexts(w->helpWindow()), words);
        // The help window's actions are checked as well; actions with empty text are skipped.
        for (QAction* a : w->helpWindow()->findChildren<QAction*>()) {
            if (!a->text().isEmpty() && !words.allows(a->text()))
                odd += a->text();
        }
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));
        w->helpWindow()->close();

        // Qt's file dialog: our title and filter, Qt's translated controls.
        QStringList dialogTexts;
        QStringList qtTexts;
        // The file dialog is found as the active modal widget. If none is a QFileDialog, nothing
        // is collected, and the emptiness checks below fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The title and name filters come from our tables and go through the vocabulary. The
            // dialog's labels, buttons and headers come from Qt.
            dialogTexts = QStringList{dialog->windowTitle()} + dialog->nameFilters();
            for (auto* label : dialog->findChildren<QLabel*>()) {
                if (label->isVisibleTo(dialog))
                    qtTexts += label->text();
            }
            for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->isVisibleTo(dialog))
                    qtTexts += button->text();
            }
            for (auto* view : dialog->findChildren<QHeaderView*>()) {
                // Header texts are read from the model's header data in the view's own
                // orientation, skipping hidden sections.
                for (int c = 0; view->model() && c < view->model()->columnCount(); ++c) {
                    if (!view->isSectionHidden(c))
                        qtTexts += view->model()->headerData(c, view->orientation()).toString();
                }
            }
            // Rejecting the dialog lets the triggered action return.
            dialog->reject();
        });
        action(w.get(), "rsgg1")->trigger();
        QVERIFY(!dialogTexts.isEmpty());
        odd = strangers(dialogTexts, words);
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(" | "))));
        QVERIFY(!qtTexts.isEmpty());
        for (const QString& t : qtTexts)
            QVERIFY2(qtTextAllowed(withoutMnemonic(t), chinese),
                     qPrintable(item + QStringLiteral(": ") + t));
    }
}

// Each language the program offers ships a complete table, and Qt's own texts can follow it.
void TestLanguage::everyShippedLanguageHasItsTables() {
    const LanguageTable& english = LanguageTable::builtinEnglish();
    // The list of base names must start with the default one.
    QCOMPARE(LanguageTable::baseNames().constFirst(), LanguageTable::defaultBaseName());
    for (const QString& baseName : LanguageTable::baseNames()) {
        const std::optional<LanguageTable> table =
            LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), baseName);
        QVERIFY2(table, qPrintable(baseName));
        // Each shipped table must hold a text at exactly the ids the built-in English table has,
        // no more and no fewer.
        for (int id = 0; id <= kLastId; ++id)
            QVERIFY2(table->contains(id) == english.contains(id),
                     qPrintable(baseName + QStringLiteral(": id ") + QString::number(id)));
        const QString qtName = LanguageApplier::qtTranslationName(baseName);
        // Only the default base name has an empty Qt translation name. Every other name must load
        // from Qt's translations directory.
        QCOMPARE(qtName.isEmpty(), baseName == LanguageTable::defaultBaseName());
        QTranslator qt;
        if (!qtName.isEmpty())
            QVERIFY2(qt.load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     qPrintable(qtName));
    }
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"

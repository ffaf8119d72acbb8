/*
 * Switches the windows' captions to a loaded language table. rows() maps each language id to
 * targets; each target names an element by objectName in one of four windows, or a header cell of
 * a grid, plus an affix that LanguageTarget::caption adds to the text. apply walks the rows in
 * table order and finds each target's elements. It keeps only those whose nearest owning window is
 * the target's, and writes the caption through setCaption, which picks the setter by element type.
 * Afterwards it hands the table to the document and swaps Qt's own translator to match.
 */
#include "ui/LanguageApplier.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QVector>

namespace rq {

using Ch = ChannelTable;

namespace {

using Window = LanguageTarget::Window;
using Affix = LanguageTarget::Affix;
using Target = LanguageTarget;

// Each helper fills a target for one window; header and callListHeader also set a cell, which
// sends the text to that column of row 0 instead of to a widget caption.
Target about(const char* name, Affix affix = Affix::None) {
    return {name, affix, Window::About};
}
Target link(const char* name, Affix affix = Affix::None) {
    return {name, affix, Window::Link};
}
Target message(const char* name) {
    return {name, Affix::None, Window::Message};
}
// A cell target named AlignedGrid1 is never looked up as a widget: apply writes it into row 0 of
// the document's channel table, whatever windows were given.
Target header(int column) {
    return {"AlignedGrid1", Affix::None, Window::Main, column};
}
// Looked up as a QTableWidget in the main window; only an item that already exists at row 0 of the
// column gets the text.
Target callListHeader(int column) {
    return {"bsSkinStringGrid1", Affix::None, Window::Main, column};
}

} // namespace

// Ids the document takes itself (slots and localised setting lists) do not appear here.
// clang-format off
const QVector<LanguageRow>& LanguageApplier::rows() {
    // Built on the first call and shared afterwards. Ids need not ascend (73 sits after 30); apply
    // goes through the rows in this order, so if two rows named the same element the later row's
    // text would stay. One row may fill several elements, e.g. id 61 reaches bsSkinStatusPanel1 in
    // both the main and the link window, each after five blanks.
    static const QVector<LanguageRow> table{
        {1,   {{"A1", Affix::Ellipsis}, about("aboutForm", Affix::Ellipsis)}},
        {2,   {about("bsSkinButton2"), link("bsSkinButton2")}},
        {3,   {about("bsSkinStdLabel3")}},
        {4,   {about("bsSkinStdLabel4")}},
        {5,   {about("bsSkinStdLabel2")}},
        {6,   {about("bsSkinStdLabel1")}},
        {7,   {message("bsSkinButton1"), {"ImportReportOk"}}},
        {8,   {message("bsSkinButton2")}},
        {9,   {{"fefs1"}}},
        {10,  {{"sgse1"}}},
        {11,  {{"N7"}}},
        {12,  {{"H1"}, {"H2"}}},
        {13,  {{"fsef1"}}},
        {14,  {{"rsgg1"}}},
        {15,  {{"segs1"}}},
        {16,  {{"E1"}}},
        {17,  {{"gs1"}}},
        {18,  {{"N2"}}},
        {19,  {{"N4"}, {"bsSkinTabSheet1"}}},
        {20,  {{"N5"}, {"bsSkinNotebook1"}, {"bsSkinTabSheet2"}}},
        {21,  {{"T1"}, {"bsSkinTabSheet3"}}},
        {22,  {{"gsegs1"}}},
        {23,  {{"Language1"}}},
        {24,  {{"S1"}}},
        {25,  {header(Ch::Number)}},
        {26,  {header(Ch::RxFreq), {"bsSkinStdLabel50", Affix::MHz}}},
        {27,  {header(Ch::RxTone), {"bsSkinStdLabel52"}}},
        {28,  {header(Ch::TxFreq), {"bsSkinStdLabel51", Affix::MHz}}},
        {29,  {header(Ch::TxTone), {"bsSkinStdLabel53"}}},
        {30,  {header(Ch::Power), {"bsSkinStdLabel54"}}},
        {73,  {header(Ch::Bandwidth), {"bsSkinStdLabel55"}}},
        {31,  {header(Ch::ScanAdd), {"bsSkinCheckRadioBox2"}}},
        {32,  {{"bsSkinCheckRadioBox7"}}},
        {76,  {{"bsSkinCheckRadioBox3"}}},
        {77,  {{"bsSkinStdLabel56"}}},
        {38,  {{"bsSkinStdLabel4"}}},
        {39,  {{"bsSkinCheckRadioBox10"}}},
        {40,  {{"bsSkinStdLabel10"}}},
        {41,  {{"bsSkinCheckRadioBox8"}}},
        {42,  {{"bsSkinCheckRadioBox13"}}},
        {43,  {{"bsSkinStdLabel17"}}},
        {45,  {{"bsSkinStdLabel24"}}},
        {46,  {{"bsSkinStdLabel25"}}},
        {47,  {{"bsSkinCheckRadioBox9"}}},
        {53,  {{"bsSkinButton8"}}},
        {54,  {{"bsSkinButton14"}}},
        {56,  {{"Chinese1"}}},
        {57,  {{"English1"}}},
        {61,  {{"bsSkinStatusPanel1", Affix::Blanks}, link("bsSkinStatusPanel1", Affix::Blanks)}},
        {65,  {{"bsSkinButton3"}}},
        {66,  {{"bsSkinButton4"}}},
        {67,  {{"bsSkinButton5"}}},
        {70,  {{"bsSkinGroupBox1"}}},
        {80,  {{"bsSkinButton6"}}},
        {81,  {{"bsSkinStdLabel18"}}},
        {82,  {{"bsSkinCheckRadioBox11"}}},
        {83,  {{"bsSkinStdLabel21"}}},
        {84,  {{"bsSkinCheckRadioBox14"}}},
        {85,  {{"bsSkinStdLabel15"}}},
        {87,  {{"bsSkinCheckRadioBox12"}}},
        {88,  {{"bsSkinNotebook4"}}},
        {89,  {{"bsSkinNotebook6"}}},
        {90,  {{"bsSkinStdLabel26"}, {"bsSkinStdLabel28"}}},
        {91,  {{"bsSkinStdLabel27"}, {"bsSkinStdLabel29"}}},
        {93,  {{"sk1"}}},
        {94,  {{"sk2"}}},
        {95,  {{"sk3"}}},
        {96,  {{"bsSkinButton9"}}},
        {97,  {{"bsSkinSpeedButton4"}}},
        {98,  {{"bsSkinSpeedButton5"}}},
        {99,  {{"bsSkinTabSheet10"}, {"bsSkinNotebook3"}, {"bsSkinStdLabel49"}, {"N8"}}},
        {100, {{"bsSkinTabSheet11"}, {"bsSkinNotebook10"}, {"N9"}}},
        {101, {header(Ch::Alias), {"bsSkinStdLabel13"}}},
        {102, {header(Ch::More)}},
        {103, {{"bsSkinStdLabel48"}}},
        {106, {{"bsSkinTabSheet28"}, {"bsSkinNotebook2"}}},
        {107, {{"bsSkinTabSheet29"}}},
        {108, {{"bsSkinStdLabel47"}}},
        {109, {{"bsSkinStdLabel30"}}},
        {110, {{"bsSkinStdLabel31"}}},
        {112, {{"bsSkinStdLabel32"}}},
        {113, {{"bsSkinStdLabel33"}}},
        {114, {{"bsSkinCheckRadioBox19"}}},
        {115, {{"bsSkinCheckRadioBox1"}}},
        {116, {{"bsSkinCheckRadioBox20"}}},
        {117, {{"bsSkinStdLabel35"}}},
        {118, {{"bsSkinStdLabel36"}}},
        {119, {{"bsSkinStdLabel37"}}},
        {121, {{"bsSkinNotebook5"}}},
        {122, {callListHeader(0)}},
        {123, {callListHeader(1)}},
        {124, {{"bsSkinNotebook11"}}},
        {125, {{"bsSkinStdLabel85"}}},
        {126, {{"bsSkinStdLabel86"}}},
        {127, {{"bsSkinStdLabel14"}}},
        {128, {{"bsSkinCheckRadioBox18"}}},
        {129, {{"bsSkinCheckRadioBox6"}}},
        {130, {{"bsSkinCheckRadioBox17"}}},
        {131, {{"bsSkinCheckRadioBox16"}}},
        {132, {{"bsSkinStdLabel88"}}},
        {133, {{"bsSkinStdLabel34"}}},
        {140, {{"bsSkinNotebook9"}}},
        {141, {{"N11"}}},
        {142, {{"N12"}}},
        {143, {{"N13"}}},
        {145, {{"bsSkinCheckRadioBox21"}}},
        {146, {{"bsSkinCheckRadioBox22"}}},
        {147, {{"bsSkinCheckRadioBox23"}}},
        {149, {{"bsSkinCheckRadioBox24"}}},
        {150, {{"bsSkinCheckRadioBox27"}}},
        {151, {{"bsSkinStdLabel44"}}},
        {LanguageApplier::kFastLinkId, {{"FastLink1"}}},
        {LanguageApplier::kImportCsvId, {{"ImportCsv1"}}},
        {LanguageApplier::kExportCsvId, {{"ExportCsv1"}}},
    };
    return table;
}
// clang-format on

QString LanguageTarget::caption(const QString& text) const {
    // Example: with Affix::MHz the text "RX" becomes "RX[MHz]"; with Affix::Blanks it becomes five
    // spaces then "RX". An empty text still gets its affix.
    switch (affix) {
    case Affix::Ellipsis:
        return text + QStringLiteral("...");
    case Affix::MHz:
        return text + QStringLiteral("[MHz]");
    case Affix::Blanks:
        return QStringLiteral("     ") + text;
    case Affix::None:
        break;
    }
    return text;
}

namespace {

// A page added to a QTabWidget is reparented to the tab widget's internal stack, so the tab widget
// is the page's grandparent; the indexOf check rejects any other widget that merely sits two
// levels below one. A page without a parent gives null.
QTabWidget* tabsHolding(QWidget* page) {
    QWidget* stack = page->parentWidget();
    auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// The typed cases come before the plain QWidget case because QMenu, buttons, labels and group
// boxes are widgets too and would otherwise lose their own setter. A widget that is neither a
// window nor a tab page is left unchanged. Only group titles, window titles and tab texts lose the
// mnemonic; actions, menus, buttons and labels keep their & markers.
void setCaption(QObject* element, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(element)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(element)) {
        menu->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(element)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(element)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(element)) {
        group->setTitle(withoutMnemonic(text));
    } else if (auto* widget = qobject_cast<QWidget*>(element)) {
        if (widget->isWindow())
            widget->setWindowTitle(withoutMnemonic(text));
        else if (QTabWidget* tabs = tabsHolding(widget))
            tabs->setTabText(tabs->indexOf(widget), withoutMnemonic(text));
    }
}

} // namespace

// Example: "Save && &Quit(&Q)" first loses "(&Q)"; "&&" is then parked as \x01 so that removing
// the lone & markers spares it, giving "Save \x01 Quit" and finally "Save & Quit".
QString withoutMnemonic(QString text) {
    // Matches a bracketed mnemonic such as "(&E)"; "(&&)" does not match because the character
    // after & must not be &.
    static const QRegularExpression group(QStringLiteral("\\(&[^&]\\)"));
    text.remove(group);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

LanguageApplier::LanguageApplier(ConfigDocument& document, LanguageWindows windows)
    : m_document(document), m_windows(windows) {}

// The translator is removed from the application before the unique_ptr deletes it.
LanguageApplier::~LanguageApplier() {
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

// Example: a base name whose locale LanguageTable reports as zh_CN gives "qtbase_zh_CN"; an empty
// locale or the default base name gives an empty name, meaning no translator.
QString LanguageApplier::qtTranslationName(const QString& baseName) {
    // Qt has no English translation: its own texts are English already.
    const QString locale = LanguageTable::locale(baseName);
    if (locale.isEmpty() || baseName == LanguageTable::defaultBaseName())
        return QString();
    return QStringLiteral("qtbase_") + locale;
}

// The old translator goes first, so a failed load leaves none installed and Qt's texts fall back
// to English. An empty name counts as success. The new translator stays owned here until the next
// call or destruction.
bool LanguageApplier::installQtTranslation(const QString& baseName) {
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    const QString name = qtTranslationName(baseName);
    if (name.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslator = std::move(translator);
    return true;
}

// The secondary windows are children of the main window, so a search from the main window
// also meets their elements; each element belongs to the nearest of the four windows above it.
QWidget* LanguageApplier::ownerWindow(QObject* element, const LanguageWindows& windows) {
    QWidget* const secondary[] = {windows.about, windows.link, windows.message};
    // Walks from the element itself up through its parents and stops at the first about, link or
    // message window met; the main window is never tested, so an element with none of them above
    // it counts as main.
    for (QObject* o = element; o; o = o->parent()) {
        for (QWidget* w : secondary) {
            if (o == w)
                return w;
        }
    }
    return windows.main;
}

// False means nothing changed because the table could not be loaded; the Qt translation's result
// is not passed on, so true only says the program's texts switched.
bool LanguageApplier::apply(const QString& directory, const QString& baseName) {
    const std::optional<LanguageTable> table = LanguageTable::load(directory, baseName);
    if (!table)
        return false;
    apply(*table);
    // Without Qt's translation its dialogs stay English; the program's own texts still switch.
    installQtTranslation(baseName);
    return true;
}

void LanguageApplier::apply(const LanguageTable& table) {
    // Maps a target's window to the pointer given at construction; a null pointer makes apply skip
    // that target, except channel table headers.
    const auto windowOf = [this](Window w) -> QWidget* {
        switch (w) {
        case Window::About:
            return m_windows.about;
        case Window::Link:
            return m_windows.link;
        case Window::Message:
            return m_windows.message;
        case Window::Main:
            break;
        }
        return m_windows.main;
    };

    for (const LanguageRow& row : rows()) {
        // An id the table lacks leaves its elements as they are.
        if (!table.contains(row.id))
            continue;
        // The text is read once per row and every target of the row gets it, each with its own
        // affix.
        const QString text = table.text(row.id);
        for (const Target& target : row.targets) {
            const QString name = QString::fromLatin1(target.name);
            const QString caption = target.caption(text);
            QWidget* window = windowOf(target.window);
            // Channel table headers go to row 0 of the document's channel table, whatever window
            // the target names.
            if (target.cell >= 0 && name == QLatin1String("AlignedGrid1")) {
                m_document.channels().setText(0, target.cell, caption);
                continue;
            }
            if (!window)
                continue;
            // Other cell targets use the first QTableWidget of that name in the window; a missing
            // grid or item leaves nothing changed.
            if (target.cell >= 0) {
                if (auto* grid = window->findChild<QTableWidget*>(name)) {
                    if (QTableWidgetItem* item = grid->item(0, target.cell))
                        item->setText(caption);
                }
                continue;
            }
            // findChildren does not return the window itself, so a target naming the window, such
            // as aboutForm for the about window's title, is handled here.
            if (window->objectName() == name)
                setCaption(window, caption);
            // A search from one window can meet same-named elements of another of the four; the
            // owner check keeps each from getting the other window's text, as with bsSkinButton2,
            // which ids 2 and 8 caption differently.
            for (QObject* element : window->findChildren<QObject*>(name)) {
                if (ownerWindow(element, m_windows) == window)
                    setCaption(element, caption);
            }
        }
    }
    // The slots, the localised setting lists and the channel words; the channel pages rebuild
    // their own lists when the document announces the new language.
    m_document.applyLanguage(table);
}

} // namespace rq

/*
 * Binds one ConfigDocument to a menu bar, a toolbar, tabbed pages and a status bar, and routes
 * each menu command to its handler. The constructor builds the widgets from static tables and
 * loads the application settings through FormCreate. It then makes the secondary windows and wires
 * every action in connectCommands; FormShow runs once, on the first show. Every document change
 * goes through m_history: replace sets a baseline with no undo step, runAsOneStep wraps loads,
 * imports and radio reads, and markSaved follows a save or a completed read. Commands that touch
 * the document first commit the open editors through m_hosted, and most of them then settle
 * unsaved changes through m_prompts.
 */
#include "ui/MainWindow.h"

#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/CsvChannelFile.h"
#include "ui/AboutBox.h"
#include "ui/AutoFill.h"
#include "ui/BandsPage.h"
#include "ui/CallListGrid.h"
#include "ui/ChannelPage.h"
#include "ui/DocumentHistory.h"
#include "ui/DtmfPage.h"
#include "ui/FunctionOptionsPage.h"
#include "ui/HelpWindow.h"
#include "ui/HostedPages.h"
#include "ui/ImportReportDialog.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkWindow.h"
#include "ui/MainMenu.h"
#include "ui/MessageDialog.h"
#include "ui/PortDevices.h"
#include "ui/SerialPortDialog.h"
#include "ui/SideKeysPage.h"
#include "ui/SkinStyles.h"
#include "ui/UnsavedChangesPrompt.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace rq {

namespace {

// Per file kind, the language text that holds the dialog's filter pairs and the suffix given to
// the chooser. kFileKinds is indexed by the FileKind value.
struct FileDialogKind {
    int filter;     // language id of "description|pattern" pairs
    QString suffix; // added to a name typed without one
};

// By MainWindow::FileKind.
const FileDialogKind kFileKinds[] = {
    {textid::kConfigurationFilter, QStringLiteral("q42")},
    {textid::kChannelListFilter, QStringLiteral("csv")},
};
// The short title. updateTitle uses FullVersionCaption instead once m_fullCaption has been set.
const QString kCaption = QStringLiteral("RQ-7200S");

// "PRW-207  文件 (*.q42)|*.q42" holds pairs of a description and its patterns; Qt's dialog
// takes the descriptions, each naming its patterns in brackets.
QStringList dialogFilters(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // The parts are read two at a time. For "A|*.q42|B (*.csv)|*.csv" this gives "A (*.q42)" and
    // "B (*.csv)". With an odd count, the last description has no pattern and is kept as it is.
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.value(i + 1).trimmed();
        if (patterns.isEmpty() || description.contains(QLatin1Char('(')))
            filters += description;
        else
            filters += description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}
// Put in front of every status text this window shows.
const QString kStatusBlanks = QStringLiteral("     ");

// A null name marks a separator. command names the menu action that a click triggers, so a button
// and its menu item run the same handler.
struct ToolButton {
    const char* name;
    const char* icon;
    const char* caption; // nullptr: icon only
    const char* command; // the menu item it stands for
};

// clang-format off
const ToolButton kToolButtons[] = {
    {"bsSkinSpeedButton1", ":/icons/new.png",   nullptr, "fsef1"},
    {"bsSkinSpeedButton2", ":/icons/open.png",  nullptr, "rsgg1"},
    {"bsSkinSpeedButton3", ":/icons/save.png",  nullptr, "segs1"},
    {nullptr,              nullptr,             nullptr, nullptr},
    {"bsSkinSpeedButton4", ":/icons/read.png",  "读频",  "gs1"},
    {"bsSkinSpeedButton5", ":/icons/write.png", "写频",  "N2"},
};

// An entry's index is its tab index, so this order must match contents[] in buildPages,
// kPageSections and the page numbers passed to showPage.
struct PageEntry {
    const char* sheet;
    const char* caption;
    const char* menuItem;
};

// In page order.
const PageEntry kPages[] = {
    {"bsSkinTabSheet1",  "信道编辑", "N4"},
    {"bsSkinTabSheet2",  "功能选项", "N5"},
    {"bsSkinTabSheet5",  "DTMF",     "DTMF1"},
    {"bsSkinTabSheet10", "信道",     "N8"},
    {"bsSkinTabSheet11", "侧键设定", "N9"},
    {"bsSkinTabSheet3",  "其它功能", "T1"},
};

// Indexed by port number minus one, for ports 1 to AppSettings::kPortCount.
const char* const kPortItems[] = {"COM11", "COM21", "COM31", "COM41"};

// The cable menu's items.
struct LinkModeItem {
    LinkMode mode;
    const char* item;
};
// Pairs each link mode with the menu item that shows it; chooseLinkMode checks the item whose mode
// matches.
const LinkModeItem kLinkModeItems[] = {{LinkMode::SingleWire, "N12"}, {LinkMode::TwoWire, "N13"}};

// The manual's section for each page, in page order; F1 opens it there.
const char* const kPageSections[] = {"channels", "functions", "dtmf",
                                     "single-channel", "side-keys", "other"};
// Indexed by skin minus one, so the skins from SkinStyles::kFirst to kLast must fall within 1 to
// 3.
const char* const kSkinItems[] = {"sk1", "sk2", "sk3"};

struct LanguageItem {
    const char* item;
    const char* baseName;
};
// Pairs each language menu item with the base name of the language table that ApplyLanguage loads.
const LanguageItem kLanguages[] = {
    {"Chinese1", "chinese"},
    {"English1", "english"},
    {"Chinese2", "taiwan"},
};
// clang-format on

} // namespace

// An empty settings path means a path found through AppSettings::locate. An empty language
// directory means the application directory.
MainWindow::MainWindow(ConfigDocument& document, const QString& settingsPath,
                       const QString& languageDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_settingsPath(settingsPath.isEmpty()
                         ? AppSettings::locate(
                               QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                         : settingsPath),
      m_languageDirectory(languageDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : languageDirectory),
      m_manualDirectory(
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manual"))),
      m_document(document), m_prompts(&UserPrompts::modal()) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/radio.png")));
    setAcceptDrops(true);
    resize(798, 596);

    m_menu = new MainMenu(menuBar());
    buildToolBar();
    // The pages must exist before FormCreate. loadAppSettings calls chooseLinkMode, which uses
    // m_functionsPage and m_hosted.
    buildPages();
    buildStatusBar();
    // Made after the pages, because its action-running hook reads the channel page's autoFill.
    m_history = std::make_unique<DocumentHistory>(m_document);
    // The fill button held down is one action, however many channels it makes.
    if (auto* channels = qobject_cast<ChannelPage*>(m_hosted->channelPage()))
        m_history->setActionRunning([channels] { return channels->autoFill().isRunning(); });

    // Runs before the secondary windows exist, so a settings notice is only kept in m_startNotice
    // here and shown later from showEvent.
    FormCreate();

    // The secondary windows live as long as this one.
    m_about = std::make_unique<AboutBox>(this);
    m_message = std::make_unique<MessageDialog>(this);
    m_report = std::make_unique<ImportReportDialog>(this);
    m_link = std::make_unique<LinkWindow>(m_document, *m_message, this);
    m_language = std::make_unique<LanguageApplier>(
        m_document, LanguageWindows{this, m_about.get(), m_link.get(), m_message.get()});
    // When the user confirms the question asked in newDocument, the message dialog runs this and
    // the document is reset.
    m_message->setModeAction(MessageMode::NewDocument, [this] { resetDocument(); });
    // The clear command goes ahead only on the answer returned from this ask.
    m_hosted->setClearConfirmation([this] {
        const TextSlots& t = m_document.texts();
        return m_message->ask(t.TextConfirmTitle, m_document.text(textid::kClearAllPrompt),
                              MessageMode::ClearChannels);
    });

    // Must come after m_link and m_history are made, because it connects to their signals.
    connectCommands();

    // Centres the window on the primary screen; when there is no screen, the position is left as
    // it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// closeEvent sets m_appSettingsSaved after it saves, so the settings are written once, also for a
// window that is destroyed without being closed.
MainWindow::~MainWindow() {
    if (!m_appSettingsSaved)
        saveAppSettings();
}

QString MainWindow::FullVersionCaption() {
    // Adds the text of the RQ_VERSION macro after the short caption.
    return QStringLiteral("RQ-7200S V") + QStringLiteral(RQ_VERSION);
}

void MainWindow::buildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("toolbar"));
    m_toolBar->setObjectName(QStringLiteral("bsSkinToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    // Hides the toolbar's own show/hide entry, so the bar cannot be hidden from a context menu.
    m_toolBar->toggleViewAction()->setVisible(false);
    for (const ToolButton& t : kToolButtons) {
        if (!t.name) {
            m_toolBar->addSeparator();
            continue;
        }
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(t.name));
        button->setIcon(QIcon(QString::fromLatin1(t.icon)));
        button->setAutoRaise(true);
        if (t.caption) {
            button->setText(QString::fromUtf8(t.caption));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        } else {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        const QString command = QString::fromLatin1(t.command);
        connect(button, &QToolButton::clicked, this,
                [this, command] { m_menu->action(command)->trigger(); });
        m_toolBar->addWidget(button);
    }
    m_toolBar->addSeparator();
    m_toolBar->addSeparator();
}

void MainWindow::buildPages() {
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("bsSkinPageControl1"));
    m_pages->setDocumentMode(false);
    RadioSettings& settings = m_document.settings();
    m_hosted = new HostedPages(m_document, this);
    m_functionsPage = new FunctionOptionsPage(settings);
    m_dtmfPage = new DtmfPage(settings);
    // Listed in kPages order; each widget becomes the tab at the same index.
    QWidget* contents[] = {m_hosted->channelPage(),
                           m_functionsPage,
                           m_dtmfPage,
                           m_hosted->singleChannelPage(),
                           new SideKeysPage(settings),
                           new BandsPage(settings)};
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        const QString name = QString::fromLatin1(kPages[i].sheet);
        // A page that already carries its sheet's name is the sheet: one element per name.
        QWidget* sheet = contents[i];
        // A widget whose objectName differs from the sheet's name is placed, with no margins,
        // inside a new widget that carries that name.
        if (sheet->objectName() != name) {
            sheet = new QWidget;
            sheet->setObjectName(name);
            auto* layout = new QVBoxLayout(sheet);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(contents[i]);
        }
        m_pages->addTab(sheet, QString::fromUtf8(kPages[i].caption));
    }
    setCentralWidget(m_pages);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("bsSkinStatusBar1"));
    bar->setSizeGripEnabled(false);
    m_status = new QLabel(kStatusBlanks + QStringLiteral("RQ-7200S 写频软件"));
    m_status->setObjectName(QStringLiteral("bsSkinStatusPanel1"));
    // A stretch of 1 lets the label take the bar's full width.
    bar->addWidget(m_status, 1);
}

void MainWindow::FormCreate() {
    loadAppSettings();
}

// Called once from showEvent, after the settings were loaded in FormCreate.
void MainWindow::FormShow() {
    // The call list's first nine entries and the PTT ID codes start over at each start.
    RadioSettings& s = m_document.settings();
    const auto startOver = [&s](Setting id) { s.setText(id, definition(id).start.toString()); };
    // Entries 0 to 8 give the nine call-list entries named in the comment above.
    for (int n = 0; n <= 8; ++n)
        startOver(callEntry(n));
    startOver(Setting::Bot);
    startOver(Setting::Eot);
    check(QStringLiteral("English1"));
    ApplyLanguage(LanguageTable::defaultBaseName());
    // Channel rows are numbered from 1 to kChannelCount.
    for (int r = 1; r <= kChannelCount; ++r)
        m_document.channels().setText(r, ChannelTable::More, QStringLiteral(">>"));
    showPage(ChannelsPage);
    m_dtmfPage->showSystemPage();
    // What the window starts with is no change of the user's.
    m_history->replace([] {});
    updateTitle();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FormShow and the start notice happen only on the first show, not when the window is
    // restored.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
    if (!m_startNotice.isEmpty()) {
        // Queued so the notice opens after the window has been shown. std::exchange empties
        // m_startNotice, so the notice is shown only once.
        QMetaObject::invokeMethod(
            this, [this] { notifyError(std::exchange(m_startNotice, QString())); },
            Qt::QueuedConnection);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // If the user cancels the unsaved-changes question, the close is ignored and the window stays
    // open.
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    const Result saved = saveAppSettings();
    // A failed settings save is reported, but the window still closes.
    if (!saved.ok())
        notifyError(m_document.word(saved.error()));
    m_appSettingsSaved = true;
    QMainWindow::closeEvent(event);
}

// Every item name used here must exist in the menu table.
void MainWindow::connectCommands() {
    struct Command {
        const char* item;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"fsef1", [this] { newDocument(); }},
        {"rsgg1", [this] { openFile(); }},
        {"segs1", [this] { saveFile(); }},
        {"SaveAs1", [this] { saveFileAs(); }},
        {"Undo1", [this] { undoOrRedo(true); }},
        {"Redo1", [this] { undoOrRedo(false); }},
        {"ImportCsv1", [this] { importCsv(); }},
        {"ExportCsv1", [this] { exportCsv(); }},
        {"E1", [this] { close(); }},
        {"gs1", [this] { transferRadio(LinkDirection::Read); }},
        {"N2", [this] { transferRadio(LinkDirection::Write); }},
        {"H2", [this] { showHelp(QString()); }},
        {"PortList1", [this] { choosePortDevice(); }},
        {"A1", [this] { showAbout(); }},
    };
    for (const Command& c : commands)
        connect(m_menu->action(QString::fromLatin1(c.item)), &QAction::triggered, this, c.run);
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        connect(m_menu->action(QString::fromLatin1(kPages[i].menuItem)), &QAction::triggered, this,
                [this, i] { showPage(i); });
    }
    // Port numbers start at 1, while kPortItems starts at 0.
    for (int port = 1; port <= AppSettings::kPortCount; ++port) {
        connect(m_menu->action(QString::fromLatin1(kPortItems[port - 1])), &QAction::triggered,
                this, [this, port] { choosePort(port); });
    }
    for (const LinkModeItem& i : kLinkModeItems) {
        connect(m_menu->action(QString::fromLatin1(i.item)), &QAction::triggered, this,
                [this, mode = i.mode] { chooseLinkMode(mode); });
    }
    for (int skin = SkinStyles::kFirst; skin <= SkinStyles::kLast; ++skin) {
        connect(m_menu->action(QString::fromLatin1(kSkinItems[skin - 1])), &QAction::triggered,
                this, [this, skin] { chooseSkin(skin); });
    }
    for (const LanguageItem& l : kLanguages) {
        const QString item = QString::fromLatin1(l.item);
        const QString base = QString::fromLatin1(l.baseName);
        connect(m_menu->action(item), &QAction::triggered, this,
                [this, item, base] { chooseLanguage(item, base); });
    }
    // toggled also fires from setChecked, but the settings set the item's check in FormCreate,
    // before this connection exists.
    connect(m_menu->action(QStringLiteral("FastLink1")), &QAction::toggled, this,
            [this](bool on) { m_appSettings.setFastLink(on); });
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);
    // Once asked for, the full version caption stays in the title.
    connect(&m_document.settings(), &RadioSettings::captionChangeRequested, this, [this] {
        m_fullCaption = true;
        updateTitle();
    });
    connect(m_history.get(), &DocumentHistory::modifiedChanged, this, &MainWindow::updateTitle);
    // The single-channel page shows a channel only when told to.
    connect(m_history.get(), &DocumentHistory::restored, m_hosted, &HostedPages::channelsRead);
    QUndoStack& steps = m_history->stack();
    QAction* undo = m_menu->action(QStringLiteral("Undo1"));
    QAction* redo = m_menu->action(QStringLiteral("Redo1"));
    // Both stay disabled until the undo stack reports that it can undo or redo.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(&steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&m_document, &ConfigDocument::languageApplied, this, [this] {
        retitleHistoryItems();
        updateTitle();
    });
    // transferRadio clears this flag before a transfer and reads it afterwards, to tell whether a
    // read reached the document.
    connect(m_link.get(), &LinkWindow::channelsRead, this, [this] { m_readCompleted = true; });
    // The port items are refreshed each time that submenu opens, so the presence of each device is
    // current.
    connect(m_menu->menu(QStringLiteral("gsegs1")), &QMenu::aboutToShow, this,
            &MainWindow::refreshPortItems);
    // F1 opens the manual at the page in view.
    auto* pageHelp = new QAction(this);
    pageHelp->setShortcut(QKeySequence::HelpContents);
    pageHelp->setShortcutContext(Qt::WindowShortcut);
    addAction(pageHelp);
    // currentIndex is -1 when there is no tab; qBound then picks the first section.
    connect(pageHelp, &QAction::triggered, this, [this] {
        showHelp(QString::fromLatin1(
            kPageSections[qBound(0, m_pages->currentIndex(), int(std::size(kPageSections)) - 1)]));
    });
    connect(m_hosted, &HostedPages::noticeRaised, this, &MainWindow::notifyError);
    connect(m_hosted, &HostedPages::statusReported, m_status,
            [this](const QString& text) { m_status->setText(kStatusBlanks + text); });
    connect(m_link.get(), &LinkWindow::shownForTransfer, m_dtmfPage->callList(),
            &CallListGrid::hideEditor);
    connect(m_link.get(), &LinkWindow::channelsRead, m_hosted, &HostedPages::channelsRead);
    connect(m_hosted, &HostedPages::singleChannelPageRequested, this,
            [this] { showPage(SingleChannel); });
}

void MainWindow::loadAppSettings() {
    // The first-start defaults travel with the language tables.
    const AppSettings::Start start = m_appSettings.loadOrStart(
        m_settingsPath, QDir(m_languageDirectory).filePath(QStringLiteral("myini-default.ini")),
        m_document.settings());
    PortDevices::forgetDefaults(m_appSettings);
    // Only these two start statuses produce a notice. %1 is the settings path and %2 is the path
    // it was set aside to.
    if (start.status == AppSettings::Start::SetAside ||
        start.status == AppSettings::Start::NotSetAside) {
        const int id = start.status == AppSettings::Start::SetAside ? textid::kSettingsSetAside
                                                                    : textid::kSettingsNotSetAside;
        m_startNotice = m_document.text(id).arg(QDir::toNativeSeparators(m_settingsPath),
                                                QDir::toNativeSeparators(start.asidePath));
    }
    // Applies the loaded port, mode, skin and fast-link setting to the menus and the pages.
    choosePort(m_appSettings.port());
    chooseLinkMode(m_appSettings.linkMode());
    chooseSkin(m_appSettings.skin());
    m_menu->action(QStringLiteral("FastLink1"))->setChecked(m_appSettings.fastLink());
    rebuildRecentMenu();
}

Result MainWindow::saveAppSettings() {
    return m_appSettings.save(m_settingsPath, m_document.settings());
}

QString MainWindow::portDevice(int port) const {
    return PortDevices::device(m_appSettings, port);
}

// The language is applied inside m_history's switchLanguage. If apply fails, nothing else changes
// and m_languageName keeps the previous name.
void MainWindow::ApplyLanguage(const QString& baseName) {
    bool applied = false;
    m_history->switchLanguage([&] { applied = m_language->apply(m_languageDirectory, baseName); });
    if (!applied)
        return;
    m_languageName = baseName;
    m_about->retranslate(m_document);
    if (m_help) {
        m_help->retranslate(m_document);
        // An open manual turns to the new language's, from its start.
        if (m_help->isVisible())
            m_help->showManual(m_manualDirectory, baseName, QString());
    }
    // The port item texts come from the language table, so they are written again.
    refreshPortItems();
}

// Editors are only hidden here, without a commit, because the document is about to be replaced.
void MainWindow::newDocument() {
    m_dtmfPage->callList()->hideEditor();
    m_hosted->hideToneEditor();
    // Changes that were not saved get the three-way question instead of the confirmation.
    if (m_history->isModified()) {
        if (settleUnsavedChanges())
            resetDocument();
        return;
    }
    const TextSlots& t = m_document.texts();
    // Asked in NewDocument mode; the reset itself runs from the mode action set in the
    // constructor.
    m_message->ask(t.TextConfirmTitle, t.TextConfirmPrompt, MessageMode::NewDocument);
}

// The reset happens inside replace, so it is not an undo step. Clearing the path makes the title
// show the untitled name.
void MainWindow::resetDocument() {
    m_history->replace([this] {
        m_document.ResetDocument();
        m_hosted->afterReset();
    });
    m_filePath.clear();
    updateTitle();
}

// Returns true when the caller may go on. With Save, a failed save or a cancelled save-as dialog
// returns false and stops the caller.
bool MainWindow::settleUnsavedChanges() {
    if (!m_history->isModified())
        return true;
    const QString name = m_filePath.isEmpty() ? m_document.text(textid::kUntitled)
                                              : QFileInfo(m_filePath).fileName();
    switch (m_prompts->settleUnsaved(UnsavedChangesPrompt(m_document, name), this)) {
    case UnsavedChangesPrompt::Save:
        return saveFile();
    case UnsavedChangesPrompt::Discard:
        return true;
    case UnsavedChangesPrompt::Cancel:
        break;
    }
    return false;
}

void MainWindow::openFile() {
    showPage(ChannelsPage);
    // The editors are committed before the question, so their pending edits count as changes.
    if (!m_hosted->commitAndHideEditors() || !settleUnsavedChanges())
        return;
    const QString path = askFileName(m_document.text(textid::kOpenTitle), false);
    if (!path.isEmpty())
        loadFile(path, false);
}

void MainWindow::openRecentFile(const QString& path) {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors() || !settleUnsavedChanges())
        return;
    // A file that is gone is removed from the list, but the load still runs, so loadFile reports
    // the error.
    if (!QFileInfo::exists(path)) {
        // Gone since: it leaves the list.
        QStringList recent = m_appSettings.recentFiles();
        recent.removeAll(path);
        m_appSettings.setRecentFiles(recent);
        rebuildRecentMenu();
    }
    loadFile(path, false);
}

void MainWindow::loadFile(const QString& path, bool sayWrongHeader) {
    ConfigurationLoad load;
    // A load that fails halfway is a change like any other, to be undone.
    m_history->runAsOneStep([&] { load = LoadConfiguration(m_document, path); });
    // The caption flag follows the load even when the load fails.
    if (load.captionChanged)
        m_fullCaption = true;
    if (load.ok()) {
        // After a successful load, the loaded state becomes the new baseline.
        m_history->replace([] {});
        m_filePath = path;
        rememberRecentFile(path);
    }
    updateTitle();
    // A wrong header is reported only when sayWrongHeader is set, which openPath does. Coming from
    // the open commands, it passes without a notice.
    if (load.wrongHeader) {
        if (sayWrongHeader)
            notifyError(m_document.word(
                Message(textid::kNotConfigurationFile, {QDir::toNativeSeparators(path)})));
    } else if (!load.ok()) {
        notifyError(m_document.word(load.result.error()));
    }
}

// Checks for a file and for the .q42 suffix before touching the document. The suffix test ignores
// case, so "a.Q42" passes and "a.csv" is refused.
void MainWindow::openPath(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        notifyError(m_document.text(textid::kFileMissing).arg(shown));
        return;
    }
    if (info.suffix().compare(QStringLiteral("q42"), Qt::CaseInsensitive) != 0) {
        notifyError(m_document.text(textid::kNotConfigurationFile).arg(shown));
        return;
    }
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors() || !settleUnsavedChanges())
        return;
    loadFile(path, true);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a drag whose first URL is a local file is accepted.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first dropped URL is opened.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to end; a notice must not hold it.
    const QString path = urls.first().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { openPath(path); }, Qt::QueuedConnection);
}

bool MainWindow::saveFile() {
    // With no file path yet, saving works like Save As.
    if (m_filePath.isEmpty())
        return saveFileAs();
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return false;
    return saveTo(m_filePath);
}

bool MainWindow::saveFileAs() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return false;
    QString path = askFileName(m_document.text(textid::kSaveTitle), true);
    if (path.isEmpty())
        return false;
    // Without it the file would not show in the open dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".q42");
    return saveTo(path);
}

bool MainWindow::saveTo(const QString& path) {
    const Result saved = SaveConfiguration(m_document, path);
    // On failure, the path and the modified state stay as they were.
    if (!saved.ok()) {
        notifyError(m_document.word(saved.error()));
        return false;
    }
    // The saved state becomes the point the modified flag is measured from.
    m_history->markSaved();
    m_filePath = path;
    rememberRecentFile(path);
    updateTitle();
    return true;
}

// Pending edits are committed first. If the commit is refused, nothing is undone or redone.
void MainWindow::undoOrRedo(bool undo) {
    m_dtmfPage->callList()->hideEditor();
    if (!m_hosted->commitAndHideEditors())
        return;
    if (undo)
        m_history->undo();
    else
        m_history->redo();
}

// Without a path and unmodified, the title is the caption alone. With path "/x/a.q42" and changes,
// it reads "a.q42* — " followed by the caption. With no path but changes, the untitled text takes
// the file name's place.
void MainWindow::updateTitle() {
    const QString caption = m_fullCaption ? FullVersionCaption() : kCaption;
    const bool modified = m_history->modifiedSoFar();
    if (m_filePath.isEmpty() && !modified) {
        setWindowTitle(caption);
        return;
    }
    const QString name = m_filePath.isEmpty() ? m_document.text(textid::kUntitled)
                                              : QFileInfo(m_filePath).fileName();
    setWindowTitle(name + (modified ? QStringLiteral("*") : QString()) + QStringLiteral(" — ") +
                   caption);
}

// Paths are stored absolute, so a file reached by two relative paths gives one entry. An entry
// that already exists moves to the front.
void MainWindow::rememberRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = m_appSettings.recentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    m_appSettings.setRecentFiles(recent);
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    QMenu* menu = m_menu->menu(QStringLiteral("Recent1"));
    menu->clear();
    const QStringList recent = m_appSettings.recentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        // Each entry gets its position as the mnemonic, so the first is "&1" followed by its path.
        QAction* item = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        item->setObjectName(QStringLiteral("Recent1_%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    // An empty list leaves the menu disabled.
    menu->setEnabled(!recent.isEmpty());
}

// These captions come from language texts rather than the menu table, so they are set again after
// each language change.
void MainWindow::retitleHistoryItems() {
    struct Item {
        const char* name;
        int id;
    };
    const Item actions[] = {
        {"SaveAs1", textid::kSaveAs}, {"Undo1", textid::kUndo}, {"Redo1", textid::kRedo}};
    for (const Item& a : actions)
        m_menu->action(QString::fromLatin1(a.name))->setText(m_document.text(a.id));
    const Item menus[] = {{"Recent1", textid::kRecentFiles}, {"History1", textid::kEditMenu}};
    for (const Item& m : menus)
        m_menu->menu(QString::fromLatin1(m.name))->setTitle(m_document.text(m.id));
}

// The channel list goes into the document as it is, like a radio read: its band and raster
// check the frequencies, and the rows the list does not name stay.
void MainWindow::importCsv() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    // The import goes straight into the document, so unsaved changes are settled first.
    if (!settleUnsavedChanges())
        return;
    const QString caption = commandCaption(QStringLiteral("ImportCsv1"));
    const QString path = askFileName(caption, false, FileKind::ChannelList);
    if (path.isEmpty())
        return;
    CsvFileResult result;
    // The whole import is one undo step.
    m_history->runAsOneStep([&] { result = CsvChannelFile::importFile(path, m_document); });
    if (!result.result.ok()) {
        notifyError(m_document.word(result.result.error()));
        return;
    }
    // The hosted pages are told, as they are after a radio read.
    m_hosted->channelsRead();
    // For example, 40 channels with 2 refused gives the refused summary with 40 and 2. With none
    // refused, only the count is shown.
    const Message summary =
        result.refused > 0
            ? Message(textid::kImportRefusedSummary,
                      {QString::number(result.channels), QString::number(result.refused)})
            : Message(textid::kChannelsImported, {QString::number(result.channels)});
    showReport(caption, summary, result);
}

void MainWindow::exportCsv() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString caption = commandCaption(QStringLiteral("ExportCsv1"));
    const QString path = askFileName(caption, true, FileKind::ChannelList);
    if (path.isEmpty())
        return;
    const CsvFileResult result = CsvChannelFile::exportFile(m_document, path);
    if (!result.result.ok()) {
        notifyError(m_document.word(result.result.error()));
        return;
    }
    showReport(caption, Message(textid::kChannelsWritten, {QString::number(result.channels)}),
               result);
}

// Quiet when every channel went through as it was; the report is there for what did not, and
// for a list that carried no channel at all.
void MainWindow::showReport(const QString& caption, const Message& summary,
                            const CsvFileResult& result) {
    // No notes with at least one channel means no report. A list of zero channels always gets one.
    if (result.result.notes().empty() && result.channels > 0)
        return;
    std::vector<Message> lines{summary};
    lines.insert(lines.end(), result.result.notes().begin(), result.result.notes().end());
    m_report->report(caption, lines, m_document);
}

// The mnemonic is removed and a trailing "..." is dropped, so "Export CSV..." becomes "Export
// CSV".
QString MainWindow::commandCaption(const QString& actionName) const {
    QString caption = withoutMnemonic(m_menu->action(actionName)->text());
    if (caption.endsWith(QStringLiteral("...")))
        caption.chop(3);
    return caption;
}

QString MainWindow::askFileName(const QString& title, bool forSaving, FileKind kind) {
    // The FileKind value indexes kFileKinds, so the enum's values must follow that table's order.
    const FileDialogKind& k = kFileKinds[static_cast<int>(kind)];
    return m_prompts->chooseFile(
        {title, forSaving, dialogFilters(m_document.text(k.filter)), k.suffix}, this);
}

void MainWindow::transferRadio(LinkDirection direction) {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString device = portDevice(m_appSettings.port());
    // The port is probed before anything else, so a missing or busy device stops the transfer with
    // a message.
    const PortProbeResult probe = m_ports.probe(device);
    if (!probe.ok) {
        const TextSlots& t = m_document.texts();
        m_message->notify(t.TextErrorTitle,
                          probe.accessDenied
                              ? m_document.text(textid::kPortAccessDenied).arg(device)
                              : t.TextPortError + QStringLiteral("\n(") + device +
                                    QLatin1Char(')'));
        return;
    }
    const bool reading = direction == LinkDirection::Read;
    // Only a read replaces the document, so only a read settles unsaved changes first.
    if (reading && !settleUnsavedChanges())
        return;
    const QString caption = withoutMnemonic(
        m_menu->action(reading ? QStringLiteral("gs1") : QStringLiteral("N2"))->text());
    // The start button is found by name; if it is absent, the link window gets an empty text.
    const auto* startButton = findChild<QPushButton*>(reading ? QStringLiteral("bsSkinButton8")
                                                              : QStringLiteral("bsSkinButton14"));
    LinkOptions options;
    options.singleWire = m_appSettings.linkMode() == LinkMode::SingleWire;
    options.timing = m_appSettings.fastLink() ? LinkTiming::fast() : LinkTiming::standard();
    m_readCompleted = false;
    m_link->setVerifyAfterWrite(m_appSettings.verifyAfterWrite());
    // Connected only for this transfer and disconnected after run returns.
    const QMetaObject::Connection status =
        connect(m_link.get(), &LinkWindow::statusChanged, this,
                [this](const QString& text) { m_status->setText(kStatusBlanks + text); });
    // A read can be undone as one step; the radio now holds what the document holds.
    m_history->runAsOneStep([&] {
        m_link->run(
            reading ? LinkWindow::Read : LinkWindow::Write, caption,
            startButton ? startButton->text() : QString(),
            [create = m_ports.create, device] { return create(device); }, options);
    });
    disconnect(status);
    m_appSettings.setVerifyAfterWrite(m_link->verifyAfterWrite());
    // The document counts as saved only when a read reached the document and succeeded. The file
    // path is cleared, because the contents now come from the radio.
    if (reading && m_readCompleted && m_link->lastResult().ok()) {
        m_history->markSaved();
        m_filePath.clear();
        updateTitle();
    }
}

void MainWindow::showPage(int page) {
    m_pages->setCurrentIndex(page);
}

void MainWindow::onPageChanged(int page) {
    // The VOX panel is hidden each time the functions page opens in single-wire mode.
    if (page == FunctionsPage && m_appSettings.linkMode() == LinkMode::SingleWire)
        m_functionsPage->setVoxPanelVisible(false);
}

void MainWindow::check(const QString& actionName) {
    // An unknown action name is ignored.
    if (QAction* action = m_menu->action(actionName))
        action->setChecked(true);
}

void MainWindow::choosePort(int port) {
    m_appSettings.setPort(port);
    // The index uses the port read back from the settings rather than the argument, so the checked
    // item follows what the settings kept.
    check(QString::fromLatin1(kPortItems[m_appSettings.port() - 1]));
}

void MainWindow::setPortProvider(PortProvider provider) {
    m_ports = std::move(provider);
    refreshPortItems();
}

// The prompts go to every dialog that asks the user, so they all use the same prompts.
void MainWindow::setUserPrompts(UserPrompts& prompts) {
    m_prompts = &prompts;
    m_message->setUserPrompts(prompts);
    m_report->setUserPrompts(prompts);
    m_link->setUserPrompts(prompts);
}

QList<SerialPortEntry> MainWindow::availablePorts() const {
    // Empty when the provider has no function for listing ports.
    return m_ports.available ? m_ports.available() : QList<SerialPortEntry>();
}

// Each port item names its device and is greyed when the machine does not have it.
void MainWindow::refreshPortItems() {
    QStringList present;
    for (const SerialPortEntry& p : availablePorts())
        present += p.device;
    for (int port = 1; port <= AppSettings::kPortCount; ++port) {
        QAction* item = m_menu->action(QString::fromLatin1(kPortItems[port - 1]));
        const QString device = portDevice(port);
        const QString name = QStringLiteral("COM&") + QString::number(port);
        // A link such as /dev/serial/by-id/... names the device the system lists.
        const QString target = QFileInfo(device).canonicalFilePath();
        const bool exists =
            present.contains(device) || (!target.isEmpty() && present.contains(target));
        item->setText(m_document.text(exists ? textid::kPortPresent : textid::kPortMissing)
                          .arg(name, device));
        // The current port stays enabled even when its device is missing, so its check mark stays
        // reachable.
        item->setEnabled(exists || port == m_appSettings.port());
    }
    m_menu->action(QStringLiteral("PortList1"))->setText(m_document.text(textid::kPortListItem));
}

// The chosen device becomes the current port number's, kept in myini.ini.
void MainWindow::choosePortDevice() {
    SerialPortDialog dialog(this);
    dialog.setUserPrompts(*m_prompts);
    const int port = m_appSettings.port();
    const QString device = dialog.choose(m_document, port, availablePorts(), portDevice(port));
    // An empty device means the dialog was cancelled.
    if (device.isEmpty())
        return;
    PortDevices::choose(m_appSettings, port, device);
    refreshPortItems();
}

void MainWindow::chooseLinkMode(LinkMode mode) {
    m_appSettings.setLinkMode(mode);
    const bool singleWire = mode == LinkMode::SingleWire;
    for (const LinkModeItem& i : kLinkModeItems) {
        if (i.mode == mode)
            check(QString::fromLatin1(i.item));
    }
    // The VOX panel shows only in two-wire mode.
    m_functionsPage->setVoxPanelVisible(!singleWire);
    // The single-channel page turns its VOX switch and every channel's VOX off.
    m_hosted->setSingleWire(singleWire);
}

void MainWindow::chooseLanguage(const QString& actionName, const QString& baseName) {
    check(actionName);
    ApplyLanguage(baseName);
}

void MainWindow::chooseSkin(int skin) {
    m_appSettings.setSkin(skin);
    // As in choosePort, the item and the style follow the skin read back from the settings.
    check(QString::fromLatin1(kSkinItems[m_appSettings.skin() - 1]));
    SkinStyles::apply(m_appSettings.skin());
}

void MainWindow::showHelp(const QString& section) {
    // The help window is made on first use, with this window as its parent, and keeps living after
    // it is closed.
    if (!m_help) {
        m_help = new HelpWindow(this);
        m_help->retranslate(m_document);
    }
    const QString language =
        m_languageName.isEmpty() ? LanguageTable::defaultBaseName() : m_languageName;
    // If the manual is missing, the notice names the file that was looked for: the manual
    // directory joined with the language name and ".html".
    if (!m_help->showManual(m_manualDirectory, language, section)) {
        notifyError(m_document.text(textid::kHelpMissing)
                        .arg(QDir(m_manualDirectory).filePath(language + QStringLiteral(".html"))));
        return;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindow::showAbout() {
    // Retranslated each time, so the box shows the current language before its modal exec.
    m_about->retranslate(m_document);
    m_about->exec();
}

void MainWindow::notifyError(const QString& prompt) {
    m_message->notify(m_document.texts().TextErrorTitle, prompt);
}

} // namespace rq

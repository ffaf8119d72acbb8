#include "ui/MainWindow.h"

#include "storage/ConfigurationFile.h"
#include "storage/CsvChannelFile.h"
#include "ui/AboutBox.h"
#include "ui/BandsPage.h"
#include "ui/CallListGrid.h"
#include "ui/DtmfPage.h"
#include "ui/FunctionOptionsPage.h"
#include "ui/HostedPages.h"
#include "ui/ImportReportDialog.h"
#include "ui/LanguageApplier.h"
#include "ui/LinkWindow.h"
#include "ui/MainMenu.h"
#include "ui/MessageDialog.h"
#include "ui/SideKeysPage.h"
#include "ui/SkinStyles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace rq {

std::function<QString(const QString&)> MainWindow::testFileName;

namespace {

struct FileDialogKind {
    QString filter;
    QString suffix; // added to a name typed without one
    QFileDialog::Options saveOptions;
};

// By MainWindow::FileKind.
const FileDialogKind kFileKinds[] = {
    {QStringLiteral("PRW-207  文件 (*.q42)"), QString(), QFileDialog::DontConfirmOverwrite},
    {QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"), {}},
};
const QString kStatusBlanks = QStringLiteral("     ");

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

const char* const kPortItems[] = {"COM11", "COM21", "COM31", "COM41"};
const char* const kSkinItems[] = {"sk1", "sk2", "sk3"};

struct LanguageItem {
    const char* item;
    const char* baseName;
};
const LanguageItem kLanguages[] = {
    {"Chinese1", "chinese"},
    {"English1", "english"},
    {"Chinese2", "taiwan"},
};
// clang-format on

QString besideExecutable(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace

PortProvider PortProvider::serialPorts() {
    return {&QtSerialPortAdapter::probe, [](const QString& device) -> std::unique_ptr<SerialPort> {
                return std::make_unique<QtSerialPortAdapter>(device);
            }};
}

MainWindow::MainWindow(const QString& settingsPath, const QString& languageDirectory,
                       QWidget* parent)
    : QMainWindow(parent),
      m_settingsPath(settingsPath.isEmpty() ? besideExecutable(QStringLiteral("myini.ini"))
                                            : settingsPath),
      m_languageDirectory(languageDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : languageDirectory) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("RQ-7200S"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/radio.png")));
    resize(798, 596);

    m_menu = new MainMenu(menuBar());
    buildToolBar();
    buildPages();
    buildStatusBar();

    FormCreate();

    // The secondary windows live as long as this one.
    m_about = new AboutBox(this);
    m_message = new MessageDialog(this);
    m_report = new ImportReportDialog(this);
    m_link = new LinkWindow(m_document, *m_message, this);
    m_language = new LanguageApplier(m_document, {this, m_about, m_link, m_message});
    m_message->setModeAction(MessageMode::NewDocument, [this] { resetDocument(); });
    m_hosted->setClearConfirmation([this] {
        const TextSlots& t = m_document.texts();
        return m_message->ask(t.TextConfirmTitle, t.TextConfirmPrompt, MessageMode::ClearChannels);
    });

    connectCommands();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    if (!m_appSettingsSaved)
        saveAppSettings(nullptr);
    delete m_language;
    // The windows and pages view the document: they go while it still exists.
    delete m_link;
    delete m_about;
    delete m_message;
    delete takeCentralWidget();
}

QString MainWindow::FullVersionCaption() {
    return QStringLiteral("RQ-7200S V") + QStringLiteral(RQ_VERSION);
}

void MainWindow::buildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("toolbar"));
    m_toolBar->setObjectName(QStringLiteral("bsSkinToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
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
    bar->addWidget(m_status, 1);
}

void MainWindow::FormCreate() {
    loadAppSettings();
}

void MainWindow::FormShow() {
    RadioSettings& s = m_document.settings();
    s.setText(callEntry(0), QStringLiteral("1000"));
    for (int n = 1; n <= 8; ++n)
        s.setText(callEntry(n), QString());
    s.setText(Setting::Bot, QStringLiteral("79018"));
    s.setText(Setting::Eot, QStringLiteral("79018"));
    check(QStringLiteral("English1"));
    ApplyLanguage(QStringLiteral("english"));
    for (int r = 1; r <= kChannelCount; ++r)
        m_document.channels().setText(r, ChannelTable::More, QStringLiteral(">>"));
    showPage(ChannelsPage);
    m_dtmfPage->showSystemPage();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QString error;
    if (!saveAppSettings(&error))
        notifyError(error);
    m_appSettingsSaved = true;
    QMainWindow::closeEvent(event);
}

void MainWindow::connectCommands() {
    struct Command {
        const char* item;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"fsef1", [this] { newDocument(); }},
        {"rsgg1", [this] { openFile(); }},
        {"segs1", [this] { saveFile(); }},
        {"ImportCsv1", [this] { importCsv(); }},
        {"ExportCsv1", [this] { exportCsv(); }},
        {"E1", [this] { close(); }},
        {"gs1", [this] { transferRadio(LinkDirection::Read); }},
        {"N2", [this] { transferRadio(LinkDirection::Write); }},
        {"N12", [this] { chooseLinkMode(AppSettings::kSingleWire); }},
        {"N13", [this] { chooseLinkMode(AppSettings::kTwoWire); }},
        {"H2", [this] { showHelp(); }},
        {"A1", [this] { showAbout(); }},
    };
    for (const Command& c : commands)
        connect(m_menu->action(QString::fromLatin1(c.item)), &QAction::triggered, this, c.run);
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        connect(m_menu->action(QString::fromLatin1(kPages[i].menuItem)), &QAction::triggered, this,
                [this, i] { showPage(i); });
    }
    for (int port = 1; port <= AppSettings::kPortCount; ++port) {
        connect(m_menu->action(QString::fromLatin1(kPortItems[port - 1])), &QAction::triggered,
                this, [this, port] { choosePort(port); });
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
    connect(m_menu->action(QStringLiteral("FastLink1")), &QAction::toggled, this,
            [this](bool on) { m_appSettings.setFastLink(on); });
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);
    connect(&m_document.settings(), &RadioSettings::captionChangeRequested, this,
            [this] { setWindowTitle(FullVersionCaption()); });
    connect(m_hosted, &HostedPages::noticeRaised, this, &MainWindow::notifyError);
    connect(m_link, &LinkWindow::shownForTransfer, m_dtmfPage->callList(),
            &CallListGrid::hideEditor);
    connect(m_link, &LinkWindow::channelsRead, m_hosted, &HostedPages::channelsRead);
    connect(m_hosted, &HostedPages::singleChannelPageRequested, this,
            [this] { showPage(SingleChannel); });
}

void MainWindow::loadAppSettings() {
    QString error;
    m_appSettings.load(m_settingsPath, m_document.settings(), &error);
    choosePort(m_appSettings.port());
    chooseLinkMode(m_appSettings.linkMode());
    chooseSkin(m_appSettings.skin());
    m_menu->action(QStringLiteral("FastLink1"))->setChecked(m_appSettings.fastLink());
}

bool MainWindow::saveAppSettings(QString* error) {
    return m_appSettings.save(m_settingsPath, m_document.settings(), error);
}

void MainWindow::ApplyLanguage(const QString& baseName) {
    m_language->apply(m_languageDirectory, baseName);
}

void MainWindow::newDocument() {
    m_dtmfPage->callList()->hideEditor();
    m_hosted->hideToneEditor();
    const TextSlots& t = m_document.texts();
    m_message->ask(t.TextConfirmTitle, t.TextConfirmPrompt, MessageMode::NewDocument);
}

void MainWindow::resetDocument() {
    m_document.ResetDocument();
    m_hosted->afterReset();
}

void MainWindow::openFile() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString path = askFileName(QStringLiteral("打开"), false);
    if (path.isEmpty())
        return;
    const ConfigurationResult result = LoadConfiguration(m_document, path);
    if (result.captionChanged)
        setWindowTitle(FullVersionCaption());
    if (result.status == ConfigurationResult::Failed)
        notifyError(result.message);
}

void MainWindow::saveFile() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString path = askFileName(QStringLiteral("保存"), true);
    if (path.isEmpty())
        return;
    const ConfigurationResult result = SaveConfiguration(m_document, path);
    if (result.status == ConfigurationResult::Failed)
        notifyError(result.message);
}

// The channel list goes into the document as it is, like a radio read: its band and raster
// check the frequencies, and the rows the list does not name stay.
void MainWindow::importCsv() {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString caption = commandCaption(QStringLiteral("ImportCsv1"));
    const QString path = askFileName(caption, false, FileKind::ChannelList);
    if (path.isEmpty())
        return;
    const CsvFileResult result = CsvChannelFile::importFile(path, m_document);
    if (!result.ok) {
        notifyError(result.error);
        return;
    }
    m_hosted->channelsRead();
    showReport(caption, QStringLiteral("Channels imported: %1").arg(result.channels), result);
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
    if (!result.ok) {
        notifyError(result.error);
        return;
    }
    showReport(caption, QStringLiteral("Channels written: %1").arg(result.channels), result);
}

// Quiet when every channel went through as it was; the report is there for what did not, and
// for a list that carried no channel at all.
void MainWindow::showReport(const QString& caption, const QString& summary,
                            const CsvFileResult& result) {
    if (result.notes.isEmpty() && result.channels > 0)
        return;
    m_report->report(caption, QStringList{summary} + result.notes);
}

QString MainWindow::commandCaption(const QString& actionName) const {
    QString caption = withoutMnemonic(m_menu->action(actionName)->text());
    if (caption.endsWith(QStringLiteral("...")))
        caption.chop(3);
    return caption;
}

QString MainWindow::askFileName(const QString& title, bool forSaving, FileKind kind) {
    if (testFileName)
        return testFileName(title);
    const FileDialogKind& k = kFileKinds[static_cast<int>(kind)];
    QFileDialog dialog(this, title, QString(), k.filter);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (forSaving)
        dialog.setOptions(k.saveOptions);
    dialog.setDefaultSuffix(k.suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void MainWindow::transferRadio(LinkDirection direction) {
    showPage(ChannelsPage);
    if (!m_hosted->commitAndHideEditors())
        return;
    const QString device = m_appSettings.devicePath(m_appSettings.port());
    if (!m_ports.probe(device).ok) {
        const TextSlots& t = m_document.texts();
        m_message->notify(t.TextErrorTitle,
                          t.TextPortError + QStringLiteral("\n(") + device + QLatin1Char(')'));
        return;
    }
    const bool reading = direction == LinkDirection::Read;
    const QString caption = withoutMnemonic(
        m_menu->action(reading ? QStringLiteral("gs1") : QStringLiteral("N2"))->text());
    const auto* startButton = findChild<QPushButton*>(reading ? QStringLiteral("bsSkinButton8")
                                                              : QStringLiteral("bsSkinButton14"));
    LinkOptions options;
    options.singleWire = m_appSettings.linkMode() == AppSettings::kSingleWire;
    options.timing = m_appSettings.fastLink() ? LinkTiming::fast() : LinkTiming::standard();
    m_link->setVerifyAfterWrite(m_appSettings.verifyAfterWrite());
    const QMetaObject::Connection status =
        connect(m_link, &LinkWindow::statusChanged, this,
                [this](const QString& text) { m_status->setText(kStatusBlanks + text); });
    m_link->run(
        reading ? LinkWindow::Read : LinkWindow::Write, caption,
        startButton ? startButton->text() : QString(),
        [create = m_ports.create, device] { return create(device); }, options);
    disconnect(status);
    m_appSettings.setVerifyAfterWrite(m_link->verifyAfterWrite());
}

void MainWindow::showPage(int page) {
    m_pages->setCurrentIndex(page);
}

void MainWindow::onPageChanged(int page) {
    if (page == FunctionsPage && m_appSettings.linkMode() == AppSettings::kSingleWire)
        m_functionsPage->setVoxPanelVisible(false);
}

void MainWindow::check(const QString& actionName) {
    if (QAction* action = m_menu->action(actionName))
        action->setChecked(true);
}

void MainWindow::choosePort(int port) {
    m_appSettings.setPort(port);
    check(QString::fromLatin1(kPortItems[m_appSettings.port() - 1]));
}

void MainWindow::chooseLinkMode(int mode) {
    m_appSettings.setLinkMode(mode);
    const bool singleWire = m_appSettings.linkMode() == AppSettings::kSingleWire;
    check(singleWire ? QStringLiteral("N12") : QStringLiteral("N13"));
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
    check(QString::fromLatin1(kSkinItems[m_appSettings.skin() - 1]));
    SkinStyles::apply(m_appSettings.skin());
}

void MainWindow::showHelp() {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("kV5800.chm"))));
}

void MainWindow::showAbout() {
    m_about->exec();
}

void MainWindow::notifyError(const QString& prompt) {
    m_message->notify(m_document.texts().TextErrorTitle, prompt);
}

} // namespace rq

#pragma once

#include "document/ConfigDocument.h"
#include "document/Result.h"
#include "storage/AppSettings.h"
#include "ui/PortProvider.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QToolBar;

namespace rq {

class AboutBox;
class DocumentHistory;
class HelpWindow;
class HostedPages;
class DtmfPage;
class FunctionOptionsPage;
class ImportReportDialog;
class LanguageApplier;
class LinkWindow;
class MainMenu;
class MessageDialog;
class UserPrompts;
struct CsvFileResult;

// The main window (form1): menus, toolbar, the six pages, the status bar, and the commands.
// It views the document it is given, which must outlive it, and owns the secondary windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Page { ChannelsPage, FunctionsPage, DtmfOptionsPage, SingleChannel, SideKeys, Bands };
    enum class LinkDirection { Read = 1, Write = 2 };

    // myini.ini and the language tables live beside the executable unless told otherwise.
    explicit MainWindow(ConfigDocument& document, const QString& settingsPath = QString(),
                        const QString& languageDirectory = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString FullVersionCaption();

    ConfigDocument& document() { return m_document; }
    const AppSettings& appSettings() const { return m_appSettings; }
    // The device behind port number 1..4: the user's choice or the default.
    QString portDevice(int port) const;
    MessageDialog* messageDialog() const { return m_message.get(); }
    AboutBox* aboutBox() const { return m_about.get(); }
    LinkWindow* linkWindow() const { return m_link.get(); }
    HelpWindow* helpWindow() const { return m_help; }
    void setManualDirectory(const QString& directory) { m_manualDirectory = directory; }
    MainMenu* mainMenu() const { return m_menu; }
    DocumentHistory& history() const { return *m_history; }
    // The configuration file the document was last loaded from or saved to; empty for none.
    QString filePath() const { return m_filePath; }

    void ApplyLanguage(const QString& baseName);
    // Opens a configuration named from outside the program (command line, drop); anything that
    // is not one gets a notice instead of silence.
    void openPath(const QString& path);
    void setPortProvider(PortProvider provider);
    // Who answers the questions of this window and its dialogs; they must outlive the window.
    void setUserPrompts(UserPrompts& prompts);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void buildToolBar();
    void buildPages();
    void buildStatusBar();
    void connectCommands();
    void loadAppSettings();
    Result saveAppSettings();

    // Commands.
    void newDocument();
    void resetDocument();
    void openFile();
    void openRecentFile(const QString& path);
    void loadFile(const QString& path, bool sayWrongHeader);
    bool saveFile();
    bool saveFileAs();
    bool saveTo(const QString& path);
    // Before a command replaces a modified document: false when the user keeps it as it is.
    bool settleUnsavedChanges();
    void undoOrRedo(bool undo);
    void importCsv();
    void exportCsv();
    void transferRadio(LinkDirection direction);
    void showPage(int page);
    void choosePort(int port);
    void chooseLinkMode(LinkMode mode);
    void chooseLanguage(const QString& actionName, const QString& baseName);
    void chooseSkin(int skin);
    void showHelp(const QString& section);
    void refreshPortItems();
    QList<SerialPortEntry> availablePorts() const;
    void choosePortDevice();
    void showAbout();
    void onPageChanged(int page);

    enum class FileKind { Configuration, ChannelList };
    QString askFileName(const QString& title, bool forSaving,
                        FileKind kind = FileKind::Configuration);
    QString commandCaption(const QString& actionName) const;
    void updateTitle();
    void rememberRecentFile(const QString& path);
    void rebuildRecentMenu();
    void retitleHistoryItems();
    void showReport(const QString& caption, const Message& summary, const CsvFileResult& result);
    void check(const QString& actionName);
    void notifyError(const QString& prompt);

    QString m_settingsPath;
    QString m_languageDirectory;
    QString m_manualDirectory;
    QString m_languageName;
    ConfigDocument& m_document;
    AppSettings m_appSettings;
    bool m_appSettingsSaved = false;
    QString m_startNotice; // about myini.ini, shown once the window is up
    bool m_shown = false;
    bool m_fullCaption = false;
    bool m_readCompleted = false;
    QString m_filePath;
    PortProvider m_ports = PortProvider::serialPorts();
    UserPrompts* m_prompts;

    MainMenu* m_menu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QTabWidget* m_pages = nullptr;
    QLabel* m_status = nullptr;
    HostedPages* m_hosted = nullptr;
    FunctionOptionsPage* m_functionsPage = nullptr;
    DtmfPage* m_dtmfPage = nullptr;
    HelpWindow* m_help = nullptr;
    // Members go in reverse order, before the pages (Qt's children) go: the link window before
    // the message dialog it speaks through, the language before the windows it reaches, and the
    // history, which looks at the pages on every move of the focus, first.
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<MessageDialog> m_message;
    std::unique_ptr<ImportReportDialog> m_report;
    std::unique_ptr<LinkWindow> m_link;
    std::unique_ptr<LanguageApplier> m_language;
    std::unique_ptr<DocumentHistory> m_history;
};

} // namespace rq

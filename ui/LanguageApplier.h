#pragma once

#include <QString>
#include <QVector>
#include <memory>

class QObject;
class QTranslator;
class QWidget;

namespace rq {

class ConfigDocument;
class LanguageTable;

// A caption without its menu mnemonic, for window titles, tabs and group titles:
// "信道编辑(&E)" becomes "信道编辑", "&Channel List" becomes "Channel List".
QString withoutMnemonic(QString text);

// The four windows a language reaches; elements are looked up by objectName within each.
struct LanguageWindows {
    QWidget* main = nullptr;
    QWidget* about = nullptr;
    QWidget* link = nullptr;
    QWidget* message = nullptr;
};

// Where a text of a language table goes: an element of one of the four windows, or a header
// cell of a grid, each showing the text with what it adds.
struct LanguageTarget {
    enum class Window { Main, About, Link, Message };
    enum class Affix { None, Ellipsis, MHz, Blanks };

    const char* name;
    Affix affix = Affix::None;
    Window window = Window::Main;
    // >= 0: a header cell, of the channel table for "AlignedGrid1", of the grid itself otherwise.
    int cell = -1;

    QString caption(const QString& text) const;
};

struct LanguageRow {
    int id;
    QVector<LanguageTarget> targets;
};

// The window side of ApplyLanguage: puts each text of a language table into the captions that
// its id names, then lets the document take its slots, lists and channel words.
class LanguageApplier {
public:
    LanguageApplier(ConfigDocument& document, LanguageWindows windows);
    ~LanguageApplier();

    // Qt's own texts (file dialog, standard buttons) follow the language: the translation of
    // Qt installed on the machine for Chinese, none (Qt's English) otherwise.
    static QString qtTranslationName(const QString& baseName);
    // Swaps the application's Qt translator; false when the language has one that is missing.
    bool installQtTranslation(const QString& baseName);

    // Nothing changes when "<directory>/<baseName>.lang" does not exist; returns false then.
    bool apply(const QString& directory, const QString& baseName);
    void apply(const LanguageTable& table);

    // The ids the windows take and where each goes; the document takes the others itself.
    static const QVector<LanguageRow>& rows();
    // The one of the four windows an element belongs to: the nearest above it.
    static QWidget* ownerWindow(QObject* element, const LanguageWindows& windows);

    // The language id of the fast link menu item.
    static constexpr int kFastLinkId = 160;
    // The language ids of the channel list import and export menu items.
    static constexpr int kImportCsvId = 161;
    static constexpr int kExportCsvId = 162;

private:
    ConfigDocument& m_document;
    LanguageWindows m_windows;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace rq

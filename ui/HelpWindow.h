#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;

namespace rq {

class ConfigDocument;

// The manual in the program's own window: contents, links, back and forward, and a search
// within the page. Nothing outside the program is needed to read it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The manual of a language is "<directory>/<baseName>.html". Shows it at the section
    // `anchor` (its start when empty); false when the file is missing, and nothing changes.
    bool showManual(const QString& directory, const QString& baseName, const QString& anchor);
    void retranslate(const ConfigDocument& document);

    QTextBrowser* browser() const { return m_browser; }
    // Selects the next match after the cursor, wrapping once; false when there is none.
    bool findNext();

private:
    QTextBrowser* m_browser;
    QAction* m_contents;
    QAction* m_back;
    QAction* m_forward;
    QLabel* m_findLabel;
    QLineEdit* m_find;
    QAction* m_findNext;
    QLabel* m_findResult;
    QString m_notFound;
};

} // namespace rq

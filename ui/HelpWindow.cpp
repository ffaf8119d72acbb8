/*
 * Shows an HTML manual in a window of its own around a QTextBrowser, with a tool bar for contents,
 * back, forward and search within the page. showManual loads a local file and starts a new history
 * when the file changes. The browser's own signals keep back and forward enabled only when they
 * can act, and findNext searches from the cursor with one wrap to the top. Captions start in
 * English until retranslate replaces them, together with the not-found text that findNext shows.
 */
#include "ui/HelpWindow.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace rq {

// Qt::Window makes it a top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(860, 640);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Activated links open inside the browser through setSource and are not handed to the
    // desktop's handler.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);

    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    m_contents = bar->addAction(QStringLiteral("Contents"));
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_back = bar->addAction(QStringLiteral("Back"));
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_back->setShortcut(QKeySequence::Back);
    // Both start disabled and are enabled only through the browser's availability signals
    // connected below.
    m_back->setEnabled(false);
    m_forward = bar->addAction(QStringLiteral("Forward"));
    m_forward->setObjectName(QStringLiteral("HelpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    bar->addSeparator();
    m_findLabel = new QLabel(QStringLiteral("Find:"));
    m_findLabel->setObjectName(QStringLiteral("HelpFindLabel"));
    bar->addWidget(m_findLabel);
    m_find = new QLineEdit;
    m_find->setObjectName(QStringLiteral("HelpFind"));
    m_find->setMaximumWidth(220);
    bar->addWidget(m_find);
    m_findNext = bar->addAction(QStringLiteral("Next"));
    m_findNext->setObjectName(QStringLiteral("HelpFindNext"));
    m_findNext->setShortcut(QKeySequence::FindNext);
    m_findResult = new QLabel;
    m_findResult->setObjectName(QStringLiteral("HelpFindResult"));
    bar->addWidget(m_findResult);

    // The find shortcut is an action on the whole window, so it works wherever the focus is inside
    // it; selecting the old text lets new typing replace it.
    auto* findShortcut = new QAction(this);
    findShortcut->setShortcut(QKeySequence::Find);
    addAction(findShortcut);
    connect(findShortcut, &QAction::triggered, m_find, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });

    connect(m_contents, &QAction::triggered, m_browser, &QTextBrowser::home);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_findNext, &QAction::triggered, this, &HelpWindow::findNext);
    connect(m_find, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // Editing the search text clears a stale not-found message.
    connect(m_find, &QLineEdit::textEdited, m_findResult, &QLabel::clear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser, 1);
}

bool HelpWindow::showManual(const QString& directory, const QString& baseName,
                            const QString& anchor) {
    // For directory "/m", base name "en" and anchor "vox", the file is /m/en.html and the final
    // URL carries the fragment "vox".
    const QFileInfo file(QDir(directory).filePath(baseName + QStringLiteral(".html")));
    if (!file.isFile() || !file.isReadable())
        return false;
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // A new language starts a new history; Contents returns to its first page.
    if (m_browser->source().adjusted(QUrl::RemoveFragment) != url) {
        // Comparing without the fragment keeps the history when only the section within the same
        // file changes.
        m_browser->setSource(url);
        m_browser->clearHistory();
    }
    if (!anchor.isEmpty()) {
        // Setting the source again with a fragment adds a history entry, so Back returns to the
        // place before.
        url.setFragment(anchor);
        m_browser->setSource(url);
    } else {
        m_browser->scrollToAnchor(QString());
    }
    return true;
}

void HelpWindow::retranslate(const ConfigDocument& document) {
    setWindowTitle(document.text(textid::kHelpTitle));
    m_contents->setText(document.text(textid::kHelpContents));
    m_back->setText(document.text(textid::kHelpBack));
    m_forward->setText(document.text(textid::kHelpForward));
    m_findLabel->setText(document.text(textid::kHelpFind));
    m_findNext->setText(document.text(textid::kHelpFindNext));
    // The not-found text is kept for findNext, and the result label is cleared so no message in
    // the old language stays on screen.
    m_notFound = document.text(textid::kHelpNotFound);
    m_findResult->clear();
}

bool HelpWindow::findNext() {
    const QString needle = m_find->text();
    // An empty search returns at once and leaves the result label as it was.
    if (needle.isEmpty())
        return false;
    // find searches forward from the current cursor and selects the match; when it fails, the
    // cursor goes to the start and one more search is made, so a match before the cursor is still
    // found.
    bool found = m_browser->find(needle);
    if (!found) {
        QTextCursor start = m_browser->textCursor();
        start.movePosition(QTextCursor::Start);
        m_browser->setTextCursor(start);
        found = m_browser->find(needle);
    }
    // A match clears the label, and a miss shows the stored message after two spaces.
    m_findResult->setText(found ? QString() : QStringLiteral("  ") + m_notFound);
    return found;
}

} // namespace rq

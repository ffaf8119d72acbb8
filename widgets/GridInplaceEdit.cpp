/*
 * Wraps either a QLineEdit or a QTextEdit as the single child of a widget that the grid positions
 * over the cell being edited. rebuild() swaps one inner editor for the other and carries the text
 * across; after construction exactly one of m_line and m_multi is set, and the other methods
 * branch on which. Text set by code goes through setText(), whose m_loading flag keeps QTextEdit's
 * textChanged from being reported; user edits reach textEdited() through reportEdit(). An event
 * filter on the inner editor turns Enter, Esc, Tab and leaving arrow keys into signals. open(),
 * placeOver() and close() control visibility.
 */
#include "widgets/GridInplaceEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

namespace rq {

namespace {
// Default and any other value fall back to left alignment.
Qt::Alignment qtAlignment(CellAlign alignment) {
    switch (alignment) {
    case CellAlign::Right:
        return Qt::AlignRight;
    case CellAlign::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}
} // namespace

GridInplaceEdit::GridInplaceEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GridInplaceEdit"));
    // Stays hidden until open() places it.
    hide();
    rebuild();
}

void GridInplaceEdit::rebuild() {
    // The text is read before the old editor is deleted so that switching modes keeps it.
    const QString keep = text();
    delete m_line;
    delete m_multi;
    m_line = nullptr;
    m_multi = nullptr;
    QWidget* input = nullptr;
    if (m_multiline) {
        m_multi = new QTextEdit(this);
        m_multi->setAcceptRichText(false);
        m_multi->setFrameShape(QFrame::NoFrame);
        m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // QTextEdit also reports changes made by code, so m_loading filters out those from
        // setText().
        connect(m_multi, &QTextEdit::textChanged, this, [this] {
            if (!m_loading)
                reportEdit();
        });
        input = m_multi;
    } else {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        // textEdited fires only for user edits, so the line edit needs no m_loading check.
        connect(m_line, &QLineEdit::textEdited, this, [this] { reportEdit(); });
        input = m_line;
    }
    // Key presses reach eventFilter() before the inner editor handles them.
    input->installEventFilter(this);
    input->setGeometry(rect());
    input->show();
    // Focus given to this widget passes on to the inner editor.
    setFocusProxy(input);
    setText(keep);
    applyAlignment();
}

void GridInplaceEdit::setCellAlignment(CellAlign alignment) {
    // Default is treated as Left, so the editor never stores Default.
    if (alignment == CellAlign::Default)
        alignment = CellAlign::Left;
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    applyAlignment();
}

void GridInplaceEdit::applyAlignment() {
    const Qt::Alignment a = qtAlignment(m_alignment);
    if (m_line) {
        // Vertical centring keeps the single line in the middle of a taller cell.
        m_line->setAlignment(a | Qt::AlignVCenter);
    } else {
        // Set through the document's default option so it applies to every paragraph, not just the
        // current one.
        QTextOption option = m_multi->document()->defaultTextOption();
        option.setAlignment(a);
        m_multi->document()->setDefaultTextOption(option);
    }
}

void GridInplaceEdit::setMultiline(bool multiline) {
    if (multiline == m_multiline)
        return;
    // Focus is read before rebuild() deletes the focused editor, then given to the new one.
    const bool focused = input()->hasFocus();
    m_multiline = multiline;
    rebuild();
    if (focused)
        input()->setFocus();
}

QString GridInplaceEdit::text() const {
    if (m_line)
        return m_line->text();
    if (m_multi)
        return m_multi->toPlainText();
    return {};
}

void GridInplaceEdit::setText(const QString& text) {
    m_loading = true;
    if (m_line)
        m_line->setText(text);
    else if (m_multi)
        m_multi->setPlainText(text);
    m_loading = false;
}

void GridInplaceEdit::reloadText(const QString& text) {
    if (text != this->text())
        setText(text);
    // The starting text is replaced even when the shown text already matched.
    m_startingText = text;
}

void GridInplaceEdit::typeCharacter(QChar ch) {
    const bool erase = ch == QLatin1Char('\b');
    if (m_line) {
        if (erase)
            m_line->backspace();
        else
            m_line->insert(QString(ch));
        // The line edit's change is reported here; the text edit's cursor edit reaches
        // reportEdit() through its textChanged connection, because m_loading is false.
        reportEdit();
    } else {
        QTextCursor cursor = m_multi->textCursor();
        if (erase)
            cursor.deletePreviousChar();
        else
            cursor.insertText(QString(ch));
        m_multi->setTextCursor(cursor);
    }
}

void GridInplaceEdit::reportEdit() {
    emit textEdited(text());
}

int GridInplaceEdit::selectionStart() const {
    // With no selection, the caret position serves as the start and the length is 0.
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_multi->textCursor().selectionStart();
}

int GridInplaceEdit::selectionLength() const {
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionLength() : 0;
    const QTextCursor c = m_multi->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void GridInplaceEdit::setSelection(int start, int length) {
    const int size = static_cast<int>(text().size());
    // A negative length selects everything, whatever start was given.
    if (length < 0) {
        start = 0;
        length = size;
    }
    start = qBound(0, start, size);
    // Both values are clamped to the text: with 5 characters, start 3 and length 10 select
    // characters 3 to 5.
    length = qBound(0, length, size - start);
    if (m_line) {
        m_line->setSelection(start, length);
        // An empty selection only moves the caret to start.
        if (length == 0)
            m_line->setCursorPosition(start);
    } else {
        QTextCursor c = m_multi->textCursor();
        c.setPosition(start);
        // KeepAnchor extends the selection from start to start plus length.
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
    }
}

void GridInplaceEdit::moveCaretToEnd() {
    setSelection(static_cast<int>(text().size()), 0);
}

void GridInplaceEdit::setLook(const QFont& font, const QColor& text, const QColor& background) {
    QWidget* w = input();
    w->setFont(font);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, background);
    w->setPalette(pal);
}

void GridInplaceEdit::placeOver(const QRect& rect) {
    // Ignored while closed, so layout updates with no edit running never show the editor.
    if (!m_open)
        return;
    // An empty rectangle means the cell is out of view; the editor hides but stays open and
    // reappears on the next non-empty one.
    if (rect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(rect);
    show();
}

void GridInplaceEdit::open(const QRect& rect) {
    m_open = true;
    placeOver(rect);
}

void GridInplaceEdit::close() {
    m_open = false;
    // Forgetting the cell makes eventFilter() swallow Enter, Esc and typed text until a new cell
    // is set.
    m_editCell = QPoint(-1, -1);
    hide();
}

QWidget* GridInplaceEdit::input() const {
    return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_multi);
}

void GridInplaceEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the inner editor filling this widget.
    input()->setGeometry(rect());
}

bool GridInplaceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!hasEditCell())
            return true;
        if (m_multiline)
            return false; // a new line
        emit confirmed();
        return true;
    case Qt::Key_Escape:
        if (!hasEditCell())
            return true;
        emit cancelled();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Alt+Tab, or Tab with navigation off, is left to normal focus handling.
        if (mods.testFlag(Qt::AltModifier) || !m_tabNavigation)
            return false; // the window moves the focus on
        // Shift+Tab can arrive as Backtab or as Tab with Shift, so both count as backwards.
        emit tabbed(key->key() == Qt::Key_Backtab || mods.testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // In multi-line mode these keys move the caret within the text.
        if (m_multiline)
            return false;
        emit navigationKey(key->key(), mods);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // With a selection, the arrow first collapses it inside the editor.
        if (m_multiline || !m_line || m_line->hasSelectedText())
            return false;
        // Left leaves the cell only from position 0 and Right only from the end; Right with the
        // caret at 4 in a 4-character text emits navigationKey.
        const bool atEdge = key->key() == Qt::Key_Left
                                ? m_line->cursorPosition() == 0
                                : m_line->cursorPosition() == m_line->text().size();
        if (!atEdge)
            return false;
        emit navigationKey(key->key(), mods);
        return true;
    }
    default:
        // Without a cell to edit, typed characters go nowhere.
        return !hasEditCell() && !key->text().isEmpty();
    }
}

} // namespace rq

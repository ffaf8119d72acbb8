/*
 * A line edit for frequencies that turns Enter and Escape into signals and swallows clipboard
 * shortcuts. Each other one-character key is passed to FrequencyKeyAccepted with the current text,
 * and refused keys are dropped. The constructor shuts the context menu, drops and input methods,
 * so keys are the only way text gets in. Focus signals fire only for moves between controls.
 */
#include "ui/ChannelFrequencyEdit.h"

#include "document/KeyFilters.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace rq {

namespace {

// Besides the standard sequences, Insert with any modifier and Delete with Shift are also treated
// as clipboard keys.
bool isClipboardKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Copy) ||
           (event->key() == Qt::Key_Insert && event->modifiers() != Qt::NoModifier) ||
           (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ShiftModifier));
}

} // namespace

ChannelFrequencyEdit::ChannelFrequencyEdit(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers);
    // textEdited fires for user edits only, so setText from the owner never raises typed.
    connect(this, &QLineEdit::textEdited, this, &ChannelFrequencyEdit::typed);
}

void ChannelFrequencyEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    if (isClipboardKey(event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    // Keys without one-character text, such as arrows and Home, skip the filter. Delete always
    // reaches QLineEdit. Control characters such as Backspace go to the filter.
    const bool character = text.size() == 1 && event->key() != Qt::Key_Delete &&
                           (text.front().isPrint() || text.front() == QLatin1Char('\b') ||
                            text.front().unicode() < 0x20);
    if (character && !FrequencyKeyAccepted(this->text(), text.front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool ChannelFrequencyEdit::movesBetweenControls(const QFocusEvent* event) {
    // Another window or a popup taking the keyboard for a while is no entering or leaving.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

void ChannelFrequencyEdit::focusInEvent(QFocusEvent* event) {
    // The base handler runs first, so the edit has the focus before owners react.
    QLineEdit::focusInEvent(event);
    if (movesBetweenControls(event))
        emit focusEntered();
}

void ChannelFrequencyEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (movesBetweenControls(event))
        emit focusLeft();
}

} // namespace rq

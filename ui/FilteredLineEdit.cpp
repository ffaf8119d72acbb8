/*
 * Keeps a one-line edit's text within a key filter and a byte limit at two points: keyPressEvent
 * filters or rewrites each typed character, and a validator rejects any text that breaks either
 * rule, however it arrives. The edit also reports Enter, key release and focus loss as signals
 * instead of acting on them.
 */
#include "ui/FilteredLineEdit.h"

#include <QKeyEvent>
#include <QValidator>

namespace rq {

namespace {

class FilterValidator : public QValidator {
public:
    FilterValidator(KeyFilter filter, int maxBytes, QObject* parent)
        : QValidator(parent), m_filter(filter), m_maxBytes(maxBytes) {}

    // The byte limit is checked first, then every character must come through the filter
    // unchanged, so a character the filter would rewrite is refused here. With maxBytes 6, "ab"
    // plus two CJK characters counts 1+1+2+2 = 6 and passes, and one more letter makes 7 and
    // fails.
    State validate(QString& input, int&) const override {
        if (m_maxBytes > 0 && FilteredLineEdit::gbkLength(input) > m_maxBytes)
            return Invalid;
        for (QChar c : input) {
            const std::optional<QChar> admitted = applyKeyFilter(m_filter, c);
            if (!admitted || *admitted != c)
                return Invalid;
        }
        return Acceptable;
    }

private:
    KeyFilter m_filter;
    int m_maxBytes;
};

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

FilteredLineEdit::FilteredLineEdit(KeyFilter filter, int maxBytes, QWidget* parent)
    : QLineEdit(parent), m_filter(filter) {
    // setMaxLength counts characters, and each character counts at least one byte, so this cap is
    // never tighter than the validator's.
    if (maxBytes > 0)
        setMaxLength(maxBytes);
    setValidator(new FilterValidator(filter, maxBytes, this));
    if (filter != KeyFilter::None) {
        setAcceptDrops(false);
        setDragEnabled(false);
    }
}

int FilteredLineEdit::gbkLength(const QString& text) {
    int bytes = 0;
    for (QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is taken before any filtering, so QLineEdit never sees it and its own Return handling
    // does not run.
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (m_filter == KeyFilter::None) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Keys with no single character of text, such as arrows, and Delete go to QLineEdit
    // unfiltered.
    if (typed.size() != 1 || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<QChar> admitted = applyKeyFilter(m_filter, typed.front());
    if (!admitted) {
        event->accept();
        return;
    }
    if (*admitted == typed.front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A rewritten character goes in a copy of the event that carries the new text, and the copy's
    // accepted state is passed back.
    QKeyEvent transformed(event->type(), event->key(), event->modifiers(), QString(*admitted),
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&transformed);
    event->setAccepted(transformed.isAccepted());
}

void FilteredLineEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void FilteredLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLeft();
}

} // namespace rq

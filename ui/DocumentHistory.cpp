#include "ui/DocumentHistory.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QUndoCommand>
#include <algorithm>
#include <utility>

namespace rq {

// One user action: the document before and after it. Pushed after the action has happened, so
// the first redo has nothing to do.
class DocumentHistory::Step : public QUndoCommand {
public:
    Step(DocumentHistory& history, Stamped before, Stamped after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { m_history.apply(m_before); }
    void redo() override {
        if (m_pushed)
            m_history.apply(m_after);
        m_pushed = true;
    }

private:
    DocumentHistory& m_history;
    Stamped m_before;
    Stamped m_after;
    bool m_pushed = false;
};

DocumentHistory::DocumentHistory(ConfigDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_base(current()), m_saved(m_base) {
    m_stack.setUndoLimit(kUndoLimit);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DocumentHistory::onTimer);
    for (TextTable* table : {static_cast<TextTable*>(&document.channels()),
                             static_cast<TextTable*>(&document.extras())})
        connect(table, &TextTable::dataChanged, this, &DocumentHistory::onChanged);
    connect(&document.settings(), &RadioSettings::changed, this, &DocumentHistory::onChanged);
    // Leaving a field ends its typing, together with what the same event does after the move
    // (a typed frequency is normalised once the grid has the focus).
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!m_pending)
            return;
        m_focusMoved = true;
        m_timer.start(0);
    });
}

void DocumentHistory::onChanged() {
    if (m_quiet > 0)
        return;
    m_pending = true;
    m_markStale = true;
    if (!m_timer.isActive())
        m_timer.start(0);
}

bool DocumentHistory::typing() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus &&
           (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
            qobject_cast<const QAbstractSpinBox*>(focus->parentWidget()));
}

void DocumentHistory::onTimer() {
    const bool focusMoved = std::exchange(m_focusMoved, false);
    if ((m_actionRunning && m_actionRunning()) || (!focusMoved && typing())) {
        // The mark shows the change at once; the step waits for the action's end.
        if (m_markStale) {
            m_markStale = false;
            updateModified(m_document.snapshot());
        }
        m_timer.start(kActionPollInterval);
        return;
    }
    commitPending();
}

void DocumentHistory::commitPending() {
    m_timer.stop();
    if (!m_pending)
        return;
    m_pending = false;
    m_markStale = false;
    m_focusMoved = false;
    Stamped now = current();
    if (now.snapshot == m_base.snapshot) {
        updateModified();
        return;
    }
    Stamped before = std::move(m_base);
    m_base = now;
    m_stack.push(new Step(*this, std::move(before), std::move(now)));
    updateModified();
}

void DocumentHistory::runAsOneStep(const std::function<void()>& change) {
    commitPending();
    ++m_quiet;
    change();
    --m_quiet;
    m_pending = true;
    commitPending();
}

void DocumentHistory::replace(const std::function<void()>& change) {
    commitPending();
    ++m_quiet;
    change();
    --m_quiet;
    m_stack.clear();
    m_base = current();
    markSaved();
}

void DocumentHistory::markSaved() {
    commitPending();
    m_saved = m_base;
    updateModified();
}

void DocumentHistory::switchLanguage(const std::function<void()>& apply) {
    commitPending();
    ++m_quiet;
    apply();
    --m_quiet;
    ++m_language;
    m_base = current();
    bringToLanguage(m_saved);
    updateModified();
}

bool DocumentHistory::isModified() {
    commitPending();
    return m_modified;
}

void DocumentHistory::undo() {
    commitPending();
    m_stack.undo();
}

void DocumentHistory::redo() {
    commitPending();
    m_stack.redo();
}

void DocumentHistory::apply(Stamped& state) {
    bringToLanguage(state);
    ++m_quiet;
    m_document.restore(state.snapshot);
    --m_quiet;
    m_base = state;
    updateModified();
    emit restored();
}

// Reworded when it is needed: the words and lists a snapshot holds are those of the language
// it was taken in.
void DocumentHistory::bringToLanguage(Stamped& state) const {
    if (state.language == m_language)
        return;
    ConfigDocument reworded;
    reworded.restore(state.snapshot);
    reworded.applyLanguage(m_document.language());
    ConfigDocument::Snapshot snapshot = reworded.snapshot();
    // The column headers (row 0) are the window's captions, set apart from the words.
    const QVector<QString>& live = m_document.channels().cells();
    std::copy_n(live.cbegin(), m_document.channels().columns(), snapshot.channels.begin());
    state = {std::move(snapshot), m_language};
}

void DocumentHistory::updateModified() {
    updateModified(m_base.snapshot);
}

void DocumentHistory::updateModified(const ConfigDocument::Snapshot& now) {
    const bool modified = now != m_saved.snapshot;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace rq

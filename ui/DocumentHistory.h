#pragma once

#include "document/ConfigDocument.h"

#include <QObject>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace rq {

// Undo and redo of the document, and whether it differs from what was last loaded, saved, read
// or made new. It watches the document's change announcements instead of the editors: the
// changes of one user action become one step holding the document before and after, so no
// editor needs to know about it. An action ends at the next turn of the event loop, unless the
// keyboard is in a text or number field (typing goes on until the focus moves) or a held button
// still runs.
class DocumentHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 100;
    // How often a step still being gathered looks again whether its action has ended.
    static constexpr int kActionPollInterval = 50;

    explicit DocumentHistory(ConfigDocument& document, QObject* parent = nullptr);

    QUndoStack& stack() { return m_stack; }

    // While this answers true the user's action goes on (a held fill button) and its changes
    // keep gathering into the same step.
    void setActionRunning(std::function<bool()> running) { m_actionRunning = std::move(running); }

    // Ends the step being gathered now, before a command looks at or replaces the document.
    void commitPending();
    // Runs a change of the whole document (a radio read, a list import) as one step.
    void runAsOneStep(const std::function<void()>& change);
    // Runs a change that no one undoes (a new document, a loaded file); then the document as it
    // is counts as unchanged and the steps before it are gone.
    void replace(const std::function<void()>& change);
    // The document as it is now is what the file or the radio holds.
    void markSaved();
    // A language switch rewords the document's words and lists; the steps and the saved state
    // are reworded alike, so switching is neither a change nor a loss of the steps.
    void switchLanguage(const std::function<void()>& apply);

    // Ends the step being gathered first; modifiedSoFar() answers without ending it.
    bool isModified();
    bool modifiedSoFar() const { return m_modified; }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    void undo();
    void redo();

signals:
    void modifiedChanged(bool modified);
    // Undo or redo put an earlier state back.
    void restored();

private:
    class Step;
    struct Stamped {
        ConfigDocument::Snapshot snapshot;
        int language = 0; // the language switch it was taken after
    };

    void onChanged();
    void onTimer();
    bool typing() const;
    void apply(Stamped& state);
    Stamped current() const { return {m_document.snapshot(), m_language}; }
    void bringToLanguage(Stamped& state) const;
    void updateModified();
    void updateModified(const ConfigDocument::Snapshot& now);

    ConfigDocument& m_document;
    QUndoStack m_stack;
    QTimer m_timer;
    std::function<bool()> m_actionRunning;
    Stamped m_base;  // the document after the last step
    Stamped m_saved; // the document as last loaded, saved, read or made new
    int m_language = 0;
    int m_quiet = 0;
    bool m_pending = false;
    bool m_markStale = false;  // changed since the modified mark was last worked out
    bool m_focusMoved = false; // the action ends with the event that moved the focus
    bool m_modified = false;
};

} // namespace rq

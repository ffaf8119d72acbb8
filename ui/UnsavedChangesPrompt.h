#pragma once

#include <QString>

class QWidget;

namespace rq {

class ConfigDocument;

// The question before a command replaces a document that has unsaved changes: save them first,
// drop them, or leave the command.
class UnsavedChangesPrompt {
public:
    enum Answer { Save, Discard, Cancel };

    // Worded in the document's language, about the document called name.
    UnsavedChangesPrompt(const ConfigDocument& document, const QString& name);

    QString title() const { return m_title; }
    QString prompt() const { return m_prompt; }

    // Shows the question modally.
    Answer exec(QWidget* parent) const;

private:
    QString m_title;
    QString m_prompt;
    QString m_save;
    QString m_discard;
    QString m_cancel;
};

} // namespace rq

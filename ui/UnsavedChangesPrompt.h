#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace rq {

class ConfigDocument;

// The question before a command replaces a document that has unsaved changes: save them first,
// drop them, or leave the command.
class UnsavedChangesPrompt {
public:
    enum Answer { Save, Discard, Cancel };

    // Asks in the document's language about the document called name.
    static Answer ask(QWidget* parent, const ConfigDocument& document, const QString& name);

    // When set, answers in place of the user and nothing is shown. For tests.
    static std::function<Answer(const QString& title, const QString& prompt)> testAnswer;
};

} // namespace rq

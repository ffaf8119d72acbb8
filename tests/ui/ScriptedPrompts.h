#pragma once

#include "ui/ImportReportDialog.h"
#include "ui/MessageDialog.h"
#include "ui/SerialPortDialog.h"
#include "ui/UserPrompts.h"

#include <functional>
#include <utility>

// Answers in place of the user where a test has set an answer; shows the real dialog otherwise,
// for a test that clicks it.
struct ScriptedPrompts : rq::UserPrompts {
    std::function<bool(const rq::MessageDialog&)> message;
    std::function<rq::UnsavedChangesPrompt::Answer(const rq::UnsavedChangesPrompt&)> unsaved;
    std::function<QString(const rq::FileQuestion&)> fileName;
    std::function<QString(const rq::SerialPortDialog&)> port;
    std::function<void(const rq::ImportReportDialog&)> report;

    bool confirm(rq::MessageDialog& dialog) override {
        return message ? message(dialog) : modal().confirm(dialog);
    }
    rq::UnsavedChangesPrompt::Answer settleUnsaved(const rq::UnsavedChangesPrompt& prompt,
                                                   QWidget* parent) override {
        return unsaved ? unsaved(prompt) : modal().settleUnsaved(prompt, parent);
    }
    QString chooseFile(const rq::FileQuestion& question, QWidget* parent) override {
        return fileName ? fileName(question) : modal().chooseFile(question, parent);
    }
    QString choosePort(rq::SerialPortDialog& dialog) override {
        return port ? port(dialog) : modal().choosePort(dialog);
    }
    void showReport(rq::ImportReportDialog& dialog) override {
        if (report)
            report(dialog);
        else
            modal().showReport(dialog);
    }
};

// Sets one answer of a ScriptedPrompts for its lifetime; the answer it replaced comes back when
// it goes.
template <typename Answer> class ScriptedAnswer {
public:
    ScriptedAnswer(Answer& slot, Answer answer)
        : m_slot(slot), m_previous(std::exchange(slot, std::move(answer))) {}
    ~ScriptedAnswer() { m_slot = std::move(m_previous); }
    ScriptedAnswer(const ScriptedAnswer&) = delete;
    ScriptedAnswer& operator=(const ScriptedAnswer&) = delete;

private:
    Answer& m_slot;
    Answer m_previous;
};
template <typename Answer, typename Given> ScriptedAnswer(Answer&, Given) -> ScriptedAnswer<Answer>;

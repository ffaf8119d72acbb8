/*
 * Shows each question to the user as a modal dialog and turns the dialog's result into the answer
 * the UserPrompts interface returns. Every caller gets the same ModalPrompts object from modal().
 * It keeps no state, so the calls may come in any order. Cancelling a file or port choice yields
 * an empty string.
 */
#include "ui/UserPrompts.h"

#include "ui/ImportReportDialog.h"
#include "ui/MessageDialog.h"
#include "ui/SerialPortDialog.h"

#include <QFileDialog>

namespace rq {

namespace {

class ModalPrompts : public UserPrompts {
public:
    bool confirm(MessageDialog& dialog) override { return dialog.exec() == QDialog::Accepted; }

    UnsavedChangesPrompt::Answer settleUnsaved(const UnsavedChangesPrompt& prompt,
                                               QWidget* parent) override {
        return prompt.exec(parent);
    }

    QString chooseFile(const FileQuestion& question, QWidget* parent) override {
        QFileDialog dialog(parent, question.title);
        // Qt's own dialog, so that its texts follow the program's language.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(question.filters);
        dialog.setAcceptMode(question.forSaving ? QFileDialog::AcceptSave
                                                : QFileDialog::AcceptOpen);
        // Saving accepts a name that does not exist yet, while opening accepts only an existing
        // file.
        dialog.setFileMode(question.forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(question.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // value(0) gives an empty string when nothing is selected, so the result stays empty in
        // that case too.
        return dialog.selectedFiles().value(0);
    }

    QString choosePort(SerialPortDialog& dialog) override {
        return dialog.exec() == QDialog::Accepted ? dialog.chosenDevice() : QString();
    }

    void showReport(ImportReportDialog& dialog) override { dialog.exec(); }
};

} // namespace

UserPrompts& UserPrompts::modal() {
    // A function-local static is built on the first call and lives until the program exits.
    static ModalPrompts prompts;
    return prompts;
}

} // namespace rq

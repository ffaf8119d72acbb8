#include "ui/UnsavedChangesPrompt.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"

#include <QMessageBox>
#include <QPushButton>

namespace rq {

std::function<UnsavedChangesPrompt::Answer(const QString&, const QString&)>
    UnsavedChangesPrompt::testAnswer;

UnsavedChangesPrompt::Answer
UnsavedChangesPrompt::ask(QWidget* parent, const ConfigDocument& document, const QString& name) {
    const QString title = document.text(textid::kUnsavedTitle);
    const QString prompt = document.text(textid::kUnsavedPrompt).arg(name);
    if (testAnswer)
        return testAnswer(title, prompt);

    QMessageBox box(QMessageBox::Warning, title, prompt, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    QPushButton* save = box.addButton(document.text(textid::kSaveChanges), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(document.text(textid::kDiscardChanges), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(document.text(textid::kCancelAction), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return Save;
    if (box.clickedButton() == discard)
        return Discard;
    return Cancel;
}

} // namespace rq

/*
 * Asks whether to save, discard or cancel before unsaved changes are lost, with every word taken
 * from the document's texts when the prompt is built. exec shows a warning box and maps the
 * clicked button to an Answer.
 */
#include "ui/UnsavedChangesPrompt.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"

#include <QMessageBox>
#include <QPushButton>

namespace rq {

// The texts are read once here, with the name filled into the prompt's placeholder.
UnsavedChangesPrompt::UnsavedChangesPrompt(const ConfigDocument& document, const QString& name)
    : m_title(document.text(textid::kUnsavedTitle)),
      m_prompt(document.text(textid::kUnsavedPrompt).arg(name)),
      m_save(document.text(textid::kSaveChanges)),
      m_discard(document.text(textid::kDiscardChanges)),
      m_cancel(document.text(textid::kCancelAction)) {}

UnsavedChangesPrompt::Answer UnsavedChangesPrompt::exec(QWidget* parent) const {
    QMessageBox box(QMessageBox::Warning, m_title, m_prompt, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    QPushButton* save = box.addButton(m_save, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(m_discard, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(m_cancel, QMessageBox::RejectRole);
    // Enter picks save; Escape picks cancel.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return Save;
    if (box.clickedButton() == discard)
        return Discard;
    // Any other outcome, including closing the box, answers Cancel.
    return Cancel;
}

} // namespace rq

#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace rq {

class UserPrompts;

// The lines an import or export leaves for the user to read: values the list could not carry
// or that were changed on the way. Read-only and scrollable, since a list may give many.
class ImportReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportReportDialog(QWidget* parent = nullptr);

    // Shows the lines modally under the title, in the order given, refusals in bold; returns
    // when the user closes the dialog.
    void report(const QString& title, const QStringList& lines);

    QStringList lines() const;

    // Who reads the report: the user, unless set otherwise.
    void setUserPrompts(UserPrompts& prompts) { m_prompts = &prompts; }

private:
    UserPrompts* m_prompts;
    QPlainTextEdit* m_text;
};

} // namespace rq

#pragma once

#include "document/Result.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <vector>

class QPlainTextEdit;

namespace rq {

class ConfigDocument;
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
    // The same for a report kept as messages, worded in the document's current language.
    void report(const QString& title, const std::vector<Message>& lines, const ConfigDocument& doc);

    QStringList lines() const;

    // Who reads the report: the user, unless set otherwise.
    void setUserPrompts(UserPrompts& prompts) { m_prompts = &prompts; }

private:
    void present(const QString& title, const QStringList& lines, const QVector<bool>& refused);

    UserPrompts* m_prompts;
    QPlainTextEdit* m_text;
};

} // namespace rq

#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QPlainTextEdit;

namespace rq {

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

    // When set, receives the dialog in place of the user, and the dialog is not shown. For tests.
    static std::function<void(const ImportReportDialog&)> testShown;

private:
    QPlainTextEdit* m_text;
};

} // namespace rq

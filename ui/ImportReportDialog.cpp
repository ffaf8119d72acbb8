/*
 * Shows a read-only list of report lines in a modal dialog, with refused lines in bold. Both
 * report overloads turn their input into text lines plus one refusal flag per line. present then
 * writes them into the text edit and hands the dialog to the UserPrompts object to show.
 */
#include "ui/ImportReportDialog.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "ui/UserPrompts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace rq {

ImportReportDialog::ImportReportDialog(QWidget* parent)
    : QDialog(parent), m_prompts(&UserPrompts::modal()) {
    setObjectName(QStringLiteral("ImportReport1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 320);

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("ImportReportText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("ImportReportOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
}

void ImportReportDialog::report(const QString& title, const QStringList& lines) {
    QVector<bool> refused;
    for (const QString& line : lines)
        refused += line.startsWith(QLatin1String("refused: "));
    present(title, lines, refused);
}

void ImportReportDialog::report(const QString& title, const std::vector<Message>& lines,
                                const ConfigDocument& doc) {
    QStringList words;
    QVector<bool> refused;
    for (const Message& line : lines) {
        words += doc.word(line);
        // Here refusal comes from the message id, not from the worded text, so it holds in any
        // language.
        refused += line.id == textid::kReportRefused;
    }
    present(title, words, refused);
}

void ImportReportDialog::present(const QString& title, const QStringList& lines,
                                 const QVector<bool>& refused) {
    setWindowTitle(title);
    m_text->clear();
    // What was refused is what the user must act on: it comes first and stands out.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(m_text->document());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A block break goes before every line but the first, so the text has no leading empty
        // line.
        if (i > 0)
            cursor.insertBlock();
        // value(i) gives false past the end of refused, so a shorter flag list leaves the
        // remaining lines plain.
        cursor.insertText(lines.at(i), refused.value(i) ? bold : QTextCharFormat());
    }
    // The view opens at the first line instead of where insertion ended.
    m_text->moveCursor(QTextCursor::Start);
    m_prompts->showReport(*this);
}

QStringList ImportReportDialog::lines() const {
    // Empty lines are dropped, so lines "a", "", "b" read back as "a", "b".
    return m_text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace rq

#pragma once

#include "ui/UnsavedChangesPrompt.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace rq {

class ImportReportDialog;
class MessageDialog;
class SerialPortDialog;

// What a file dialog asks for.
struct FileQuestion {
    QString title;
    bool forSaving = false;
    QStringList filters; // "description (patterns)"
    QString defaultSuffix;
};

// Where the windows wait for the user. Each question arrives worded and filled in; the real
// dialogs show it modally, and tests answer in place of the user.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // True for OK.
    virtual bool confirm(MessageDialog& dialog) = 0;
    virtual UnsavedChangesPrompt::Answer settleUnsaved(const UnsavedChangesPrompt& prompt,
                                                       QWidget* parent) = 0;
    // The name taken; empty when cancelled.
    virtual QString chooseFile(const FileQuestion& question, QWidget* parent) = 0;
    // The device taken; empty when cancelled or none chosen.
    virtual QString choosePort(SerialPortDialog& dialog) = 0;
    // Returns once the user has read the lines.
    virtual void showReport(ImportReportDialog& dialog) = 0;

    // The program's dialogs, shown modally. Holds no state.
    static UserPrompts& modal();
};

} // namespace rq

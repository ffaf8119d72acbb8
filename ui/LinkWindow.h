#pragma once

#include "ui/LinkWorker.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace rq {

class ConfigDocument;
class ImportReportDialog;
class MessageDialog;
class SerialPort;
class UserPrompts;

// The radio link window (R_and_W): a start button that runs the read or the write on a worker
// thread, a progress bar with the step being done, a cancel button while it runs, and a close
// button. Closing while a procedure runs cancels it and closes once the end frame is sent.
class LinkWindow : public QDialog {
    Q_OBJECT
public:
    enum Mode { Idle = 0, Read = 1, Write = 2 };
    // Makes the port; called in the worker thread at each start.
    using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

    LinkWindow(ConfigDocument& document, MessageDialog& messages, QWidget* parent = nullptr);
    ~LinkWindow() override;

    // One opening: caption, start caption, mode, progress at 0 of kProgressMaximum, the
    // instruction; then the window is shown modally. Returns when the window has closed.
    void run(Mode mode, const QString& caption, const QString& startCaption, PortFactory createPort,
             const LinkOptions& options);

    Mode mode() const { return m_mode; }
    bool isRunning() const { return m_running; }
    // What the last procedure ended with, and everything the worker gave back.
    const LinkResult& lastResult() const { return m_lastOutcome.result; }
    const LinkOutcome& lastOutcome() const { return m_lastOutcome; }
    // The instruction, the step being done or how the last transfer ended.
    QString statusText() const;

    bool verifyAfterWrite() const;
    void setVerifyAfterWrite(bool on);

    // Asks a running procedure to stop at its next exchange.
    void cancel();

    // Who reads the differences a verify finds: the user, unless set otherwise.
    void setUserPrompts(UserPrompts& prompts);

    static constexpr int kProgressMaximum = RadioProcedure::kProgressMaximum;

signals:
    // The window was shown: editors of the main window that overlap the document close now.
    void shownForTransfer();
    // A read replaced the document.
    void channelsRead();
    void statusChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void start();
    void showProgress(int value, int maximum);
    void finish(const LinkOutcome& outcome);
    void report(const LinkOutcome& outcome);
    void setStatus(const QString& text);
    void setRunning(bool running);

    ConfigDocument& m_document;
    MessageDialog& m_messages;
    LinkWorker m_worker;
    ImportReportDialog* m_differences;
    QProgressBar* m_progress;
    QLabel* m_step;
    QCheckBox* m_verify;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QPushButton* m_close;
    QLabel* m_status;
    Mode m_mode = Idle;
    LinkOutcome::Phase m_phase = LinkOutcome::Phase::Transfer;
    bool m_running = false;
    bool m_closeWhenDone = false;
    PortFactory m_createPort;
    LinkOptions m_options;
    QString m_startCaption;
    LinkOutcome m_lastOutcome;
};

} // namespace rq

#pragma once

#include "radio/RadioProcedure.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rq {

class ConfigDocument;
class MessageDialog;
class SerialPort;

// The radio link window (R_and_W): a start button that runs the read or the write, a progress
// bar, and a close button. It refuses to close while a procedure runs and closes the port when
// it closes.
class LinkWindow : public QDialog {
    Q_OBJECT
public:
    enum Mode { Idle = 0, Read = 1, Write = 2 };

    LinkWindow(ConfigDocument& document, MessageDialog& messages, QWidget* parent = nullptr);

    // One opening: caption, start caption, mode, progress at 0 of 218; then the port is opened
    // and the window shown modally. Returns when the window has closed.
    void run(Mode mode, const QString& caption, const QString& startCaption,
             std::unique_ptr<SerialPort> port, const LinkOptions& options);

    Mode mode() const { return m_mode; }
    bool isRunning() const { return m_procedure.isRunning(); }
    // What the last procedure ended with.
    const LinkResult& lastResult() const { return m_lastResult; }

    static constexpr int kProgressMaximum = RadioProcedure::kProgressMaximum;

signals:
    // The window was shown: editors of the main window that overlap the document close now.
    void shownForTransfer();
    void channelsRead();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void start();

    ConfigDocument& m_document;
    MessageDialog& m_messages;
    RadioProcedure m_procedure;
    QProgressBar* m_progress;
    QPushButton* m_start;
    QPushButton* m_close;
    QLabel* m_status;
    Mode m_mode = Idle;
    std::unique_ptr<SerialPort> m_port;
    LinkOptions m_options;
    LinkResult m_lastResult;
};

} // namespace rq

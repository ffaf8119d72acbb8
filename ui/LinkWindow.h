#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rq {

class ConfigDocument;

// The radio link window (R_and_W): a start button that runs the read or the write, a progress
// bar, and a close button. It refuses to close while a procedure runs.
class LinkWindow : public QDialog {
    Q_OBJECT
public:
    enum Mode { Idle = 0, Read = 1, Write = 2 };

    explicit LinkWindow(ConfigDocument& document, QWidget* parent = nullptr);

    // Prepares the window for one opening: caption, start caption, mode, progress at 0 of 218.
    void prepare(Mode mode, const QString& caption, const QString& startCaption);
    Mode mode() const { return m_mode; }
    bool isRunning() const { return m_running; }

    static constexpr int kProgressMaximum = 218;

signals:
    // The window was shown: editors of the main window that overlap the document close now.
    void shownForTransfer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void start();

    ConfigDocument& m_document;
    QProgressBar* m_progress;
    QPushButton* m_start;
    QPushButton* m_close;
    QLabel* m_status;
    Mode m_mode = Idle;
    bool m_running = false;
};

} // namespace rq

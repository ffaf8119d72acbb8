/*
 * Runs one radio read, write or handshake per opening of a modal dialog. run prepares captions and
 * options, then blocks in exec; start packs a LinkJob from the document and hands it to the
 * LinkWorker thread, whose progress, phaseChanged and done signals come back to this window.
 * finish waits for the thread, restores a read's document into the shared ConfigDocument, and
 * report writes the ending into the step line, adding a notice or the differences dialog where
 * needed. While a job runs, closing only asks it to stop; the window closes when done arrives.
 */
#include "ui/LinkWindow.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "radio/FirstBandChannel.h"
#include "radio/SerialPort.h"
#include "ui/ImportReportDialog.h"
#include "ui/LinkStepText.h"
#include "ui/MessageDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace rq {

namespace {

// Example: 1234 milliseconds gives "1.2", one decimal place.
QString seconds(qint64 milliseconds) {
    return QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 1);
}

} // namespace

// The start caption set here is replaced by each run.
LinkWindow::LinkWindow(ConfigDocument& document, MessageDialog& messages, QWidget* parent)
    : QDialog(parent), m_document(document), m_messages(messages),
      m_differences(new ImportReportDialog(this)), m_progress(new QProgressBar), m_step(new QLabel),
      m_verify(new QCheckBox), m_start(new QPushButton(QStringLiteral("读频"))),
      m_cancel(new QPushButton), m_close(new QPushButton(QStringLiteral("关闭"))),
      m_status(new QLabel) {
    setObjectName(QStringLiteral("R_and_W"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Room for the step line and the verify option under the designed 332 x 220.
    setFixedSize(332, 260);

    m_progress->setObjectName(QStringLiteral("bsSkinGauge1"));
    m_progress->setRange(0, kProgressMaximum);
    m_progress->setTextVisible(false);
    m_step->setObjectName(QStringLiteral("linkStep"));
    m_step->setWordWrap(true);
    // Two lines of height, so a step text that wraps does not make the layout jump.
    m_step->setMinimumHeight(2 * m_step->fontMetrics().lineSpacing());
    m_verify->setObjectName(QStringLiteral("linkVerify"));
    m_start->setObjectName(QStringLiteral("bsSkinButton1"));
    m_cancel->setObjectName(QStringLiteral("linkCancel"));
    // Hidden until setRunning shows it in place of the close button.
    m_cancel->hide();
    m_close->setObjectName(QStringLiteral("bsSkinButton2"));
    m_status->setObjectName(QStringLiteral("bsSkinStatusPanel1"));
    for (QPushButton* b : {m_start, m_cancel, m_close})
        b->setMinimumSize(96, 30);
    connect(m_start, &QPushButton::clicked, this, &LinkWindow::start);
    connect(m_cancel, &QPushButton::clicked, this, &LinkWindow::cancel);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The worker's signals are emitted from its thread; with the default connection they are
    // queued and handled here in the window's thread.
    connect(&m_worker, &LinkWorker::progress, this, &LinkWindow::showProgress);
    // The verify after a write restarts the bar at zero, and showProgress then uses the verifying
    // wording.
    connect(&m_worker, &LinkWorker::phaseChanged, this, [this](LinkOutcome::Phase phase) {
        m_phase = phase;
        showProgress(0, kProgressMaximum);
    });
    connect(&m_worker, &LinkWorker::done, this, &LinkWindow::finish);

    // bsSkinStatusPanel1 is the name LanguageApplier::rows gives a link-window target, prefixed
    // with blanks.
    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("bsSkinStatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->addWidget(m_status, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);
    buttons->addStretch(1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 12, 24, 12);
    body->setSpacing(10);
    body->addWidget(m_step);
    body->addWidget(m_progress);
    body->addWidget(m_verify);
    body->addStretch(1);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar);
}

void LinkWindow::setUserPrompts(UserPrompts& prompts) {
    m_differences->setUserPrompts(prompts);
}

LinkWindow::~LinkWindow() {
    // The worker's destructor stops a running job; nothing it still sends is wanted here.
    disconnect(&m_worker, nullptr, this, nullptr);
}

// Resets what one opening needs, m_closeWhenDone included, before exec blocks. Once the window
// closes the port factory is dropped, so start does nothing until the next run.
void LinkWindow::run(Mode mode, const QString& caption, const QString& startCaption,
                     PortFactory createPort, const LinkOptions& options) {
    setWindowTitle(caption);
    m_start->setEnabled(true);
    m_start->setText(startCaption);
    m_startCaption = startCaption;
    m_mode = mode;
    m_progress->setRange(0, kProgressMaximum);
    m_progress->setValue(0);
    m_options = options;
    m_createPort = std::move(createPort);
    m_closeWhenDone = false;
    // Read from the document on each opening, so these texts follow the current language.
    m_verify->setText(m_document.text(textid::kLinkVerifyOption));
    m_verify->setVisible(mode == Write);
    m_cancel->setText(m_document.text(textid::kLinkCancel));
    // The main window's status line follows the transfers, not the instruction.
    m_step->setText(m_document.word(Message(textid::kLinkInstruction, {startCaption})));
    exec();
    m_createPort = nullptr;
}

QString LinkWindow::statusText() const {
    return m_step->text();
}

bool LinkWindow::verifyAfterWrite() const {
    return m_verify->isChecked();
}

void LinkWindow::setVerifyAfterWrite(bool on) {
    m_verify->setChecked(on);
}

void LinkWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Fixed while the window stays open; a write sends it.
    m_options.firstBandChannel = FirstBandChannel(m_document);
    m_start->setFocus();
    emit shownForTransfer();
}

void LinkWindow::closeEvent(QCloseEvent* event) {
    // The close is refused while running; finish calls close again once done arrives, when
    // m_running is false.
    if (m_running) {
        m_closeWhenDone = true;
        cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void LinkWindow::reject() {
    // Escape and the frame's close button end up here too.
    if (m_running) {
        m_closeWhenDone = true;
        cancel();
        return;
    }
    QDialog::reject();
}

// Does nothing when idle or already cancelling, so a second press or a close after Cancel sends no
// second request.
void LinkWindow::cancel() {
    if (!m_running || m_worker.cancelRequested())
        return;
    m_worker.requestCancel();
    m_cancel->setEnabled(false);
    setStatus(m_document.text(textid::kLinkStopping));
}

void LinkWindow::start() {
    if (!m_createPort || m_running)
        return;
    // Indexed by Mode: Idle (0) runs a handshake only, Read (1) a read, Write (2) a write.
    static const RadioProcedure::Mode kModes[] = {RadioProcedure::Mode::HandshakeOnly,
                                                  RadioProcedure::Mode::Read,
                                                  RadioProcedure::Mode::Write};
    LinkJob job;
    job.mode = kModes[m_mode];
    job.options = m_options;
    // Verify is asked for only on a write with the option ticked.
    job.verify = m_mode == Write && m_verify->isChecked();
    job.language = m_document.language();
    job.document = m_document.snapshot();
    job.createPort = m_createPort;
    m_phase = LinkOutcome::Phase::Transfer;
    m_progress->setValue(0);
    setRunning(true);
    setStatus(m_document.text(textid::kLinkConnecting));
    // The worker refuses while its thread still runs; the buttons then return to idle.
    if (!m_worker.start(std::move(job)))
        setRunning(false);
}

// The bar follows every report, but once a cancel is asked the step line keeps the stopping text.
// The verify phase overrides the mode, so a write's read-back shows the verifying texts.
void LinkWindow::showProgress(int value, int maximum) {
    m_progress->setMaximum(maximum);
    m_progress->setValue(value);
    if (m_worker.cancelRequested())
        return;
    LinkActivity activity = m_mode == Write ? LinkActivity::Writing : LinkActivity::Reading;
    if (m_phase == LinkOutcome::Phase::Verify)
        activity = LinkActivity::Verifying;
    setStatus(linkStepText(m_document, activity, value));
}

void LinkWindow::finish(const LinkOutcome& outcome) {
    // The job has ended; its thread is a moment from ending.
    m_worker.wait();
    m_lastOutcome = outcome;
    setRunning(false);
    // Only a whole read replaces what the user had.
    if (outcome.document) {
        m_document.restore(*outcome.document);
        emit channelsRead();
    }
    report(outcome);
    // close now passes through closeEvent with m_running false, so the window really closes.
    if (m_closeWhenDone)
        close();
}

void LinkWindow::report(const LinkOutcome& outcome) {
    const LinkResult& r = outcome.result;
    const bool writing = m_mode == Write;
    // A start refused because a job was running leaves the status as it is.
    if (r.status == LinkResult::Status::AlreadyRunning)
        return;
    if (!r.ok()) {
        const bool cancelled = r.status == LinkResult::Status::Cancelled;
        // Rows by writing, columns by cancelled: e.g. a write the user cancelled picks
        // kLinkWriteCancelled.
        static const int kEnded[2][2] = {{textid::kLinkReadFailed, textid::kLinkReadCancelled},
                                         {textid::kLinkWriteFailed, textid::kLinkWriteCancelled}};
        QStringList status{m_document.word(Message(kEnded[writing][cancelled]))};
        // The failure point is added only for real failures; all parts become one status line
        // joined by spaces.
        if (!cancelled && !r.failedAt().isNull())
            status += m_document.word(r.failedAt());
        if (r.radioMayBePartlyWritten)
            status += m_document.word(Message(textid::kLinkPartlyWritten));
        setStatus(status.join(QLatin1Char(' ')));
        // A cancel the user asked for needs no notice, unless it left the radio half written.
        if (!cancelled || r.radioMayBePartlyWritten)
            m_messages.notify(m_document.texts().TextErrorTitle, linkNotice(m_document, r.result));
        return;
    }
    if (m_mode == Read) {
        setStatus(
            m_document.word(Message(textid::kLinkReadComplete, {seconds(outcome.milliseconds)})));
        return;
    }
    // A handshake (Idle) adds no ending, so the last step text stays.
    if (!writing)
        return;
    const LinkResult& v = outcome.verifyResult;
    // Four endings of a write: verified with no differences; verified with differences, listed
    // after the status line in the differences dialog; a verify that failed other than by cancel,
    // with a notice; or no verify or a cancelled one, shown as a completed write.
    if (outcome.verified && outcome.differences.isEmpty()) {
        setStatus(
            m_document.word(Message(textid::kLinkWriteVerified, {seconds(outcome.milliseconds)})));
    } else if (outcome.verified) {
        setStatus(m_document.word(Message(textid::kLinkVerifyDifferences,
                                          {QString::number(outcome.differences.size())})));
        m_differences->report(m_document.texts().TextErrorTitle,
                              QStringList{statusText()} + outcome.differences);
    } else if (!v.ok() && v.status != LinkResult::Status::Cancelled) {
        setStatus(m_document.text(textid::kLinkVerifyFailed));
        m_messages.notify(m_document.texts().TextErrorTitle,
                          statusText() + QLatin1Char('\n') + linkNotice(m_document, v.result));
    } else {
        setStatus(
            m_document.word(Message(textid::kLinkWriteComplete, {seconds(outcome.milliseconds)})));
    }
}

void LinkWindow::setStatus(const QString& text) {
    m_step->setText(text);
    // Listeners such as the main window's status line get every step and ending too.
    emit statusChanged(text);
}

void LinkWindow::setRunning(bool running) {
    m_running = running;
    m_start->setEnabled(!running);
    m_verify->setEnabled(!running);
    m_close->setVisible(!running);
    m_cancel->setVisible(running);
    m_cancel->setEnabled(running);
    // Focus goes to whichever of cancel or start is usable.
    if (running)
        m_cancel->setFocus();
    else
        m_start->setFocus();
}

} // namespace rq

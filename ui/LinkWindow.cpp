#include "ui/LinkWindow.h"

#include "document/ConfigDocument.h"
#include "radio/FirstBandChannel.h"
#include "radio/SerialPort.h"
#include "ui/MessageDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace rq {

LinkWindow::LinkWindow(ConfigDocument& document, MessageDialog& messages, QWidget* parent)
    : QDialog(parent), m_document(document), m_messages(messages), m_progress(new QProgressBar),
      m_start(new QPushButton(QStringLiteral("读频"))),
      m_close(new QPushButton(QStringLiteral("关闭"))), m_status(new QLabel) {
    setObjectName(QStringLiteral("R_and_W"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(332, 220);

    m_progress->setObjectName(QStringLiteral("bsSkinGauge1"));
    m_progress->setRange(0, kProgressMaximum);
    m_progress->setTextVisible(false);
    m_start->setObjectName(QStringLiteral("bsSkinButton1"));
    m_close->setObjectName(QStringLiteral("bsSkinButton2"));
    m_status->setObjectName(QStringLiteral("bsSkinStatusPanel1"));
    for (QPushButton* b : {m_start, m_close})
        b->setMinimumSize(96, 30);
    connect(m_start, &QPushButton::clicked, this, &LinkWindow::start);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_procedure, &RadioProcedure::progress, m_progress, [this](int value, int maximum) {
        m_progress->setMaximum(maximum);
        m_progress->setValue(value);
    });
    connect(&m_procedure, &RadioProcedure::channelsRead, this, &LinkWindow::channelsRead);

    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("bsSkinStatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->addWidget(m_status, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addSpacing(24);
    buttons->addWidget(m_close);
    buttons->addStretch(1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 16, 24, 16);
    body->setSpacing(28);
    body->addStretch(1);
    body->addWidget(m_progress);
    body->addLayout(buttons);
    body->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar);
}

void LinkWindow::run(Mode mode, const QString& caption, const QString& startCaption,
                     std::unique_ptr<SerialPort> port, const LinkOptions& options) {
    setWindowTitle(caption);
    m_start->setEnabled(true);
    m_start->setText(startCaption);
    m_mode = mode;
    m_progress->setRange(0, kProgressMaximum);
    m_progress->setValue(0);
    m_options = options;
    m_port = std::move(port);
    // A port that fails to open now is reported by the procedure, which reopens it first.
    m_port->open();
    exec();
    m_port.reset();
}

void LinkWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Fixed while the window stays open; a write sends it.
    m_options.firstBandChannel = FirstBandChannel(m_document);
    m_start->setFocus();
    emit shownForTransfer();
}

void LinkWindow::closeEvent(QCloseEvent* event) {
    if (isRunning()) {
        event->ignore();
        return;
    }
    if (m_port)
        m_port->close();
    QDialog::closeEvent(event);
}

void LinkWindow::reject() {
    // Escape and the frame's close button end up here too.
    if (isRunning())
        return;
    if (m_port)
        m_port->close();
    QDialog::reject();
}

void LinkWindow::start() {
    if (!m_port || isRunning())
        return;
    static const RadioProcedure::Mode kModes[] = {RadioProcedure::Mode::HandshakeOnly,
                                                  RadioProcedure::Mode::Read,
                                                  RadioProcedure::Mode::Write};
    m_start->setEnabled(false);
    m_progress->setValue(0);
    // The procedure's waits keep the event loop running: the window repaints and refuses to
    // close meanwhile.
    m_lastResult = m_procedure.run(kModes[m_mode], m_document, *m_port, m_options);
    m_start->setEnabled(true);
    if (!m_lastResult.ok() && m_lastResult.status != LinkResult::Status::AlreadyRunning)
        m_messages.notify(m_lastResult.title, m_lastResult.message);
}

} // namespace rq

#include "ui/LinkWindow.h"

#include "document/ConfigDocument.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace rq {

LinkWindow::LinkWindow(ConfigDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_progress(new QProgressBar),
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
    body->setContentsMargins(24, 28, 24, 16);
    body->setSpacing(28);
    body->addWidget(m_progress);
    body->addLayout(buttons);
    body->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar);
}

void LinkWindow::prepare(Mode mode, const QString& caption, const QString& startCaption) {
    setWindowTitle(caption);
    m_start->setEnabled(true);
    m_start->setText(startCaption);
    m_mode = mode;
    m_progress->setRange(0, kProgressMaximum);
    m_progress->setValue(0);
}

void LinkWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_start->setFocus();
    emit shownForTransfer();
}

void LinkWindow::closeEvent(QCloseEvent* event) {
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void LinkWindow::reject() {
    // Escape and the frame's close button end up here too.
    if (!m_running)
        QDialog::reject();
}

void LinkWindow::start() {}

} // namespace rq

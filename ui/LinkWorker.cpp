/*
 * Runs one LinkJob on its own thread. start stores the job and clears the cancel flag, then
 * QThread::start calls run, which rebuilds a private ConfigDocument from the job, makes the port,
 * runs the procedure and, after a successful write, may read back into a second document to
 * compare. The mutex guards the cancel flag and the attached procedure, which both threads touch.
 */
#include "ui/LinkWorker.h"

#include "document/DocumentDiff.h"
#include "radio/SerialPort.h"

#include <QElapsedTimer>
#include <QMutexLocker>

namespace rq {

LinkWorker::LinkWorker(QObject* parent) : QThread(parent) {
    // Registered so these types can travel through queued connections to the window's thread.
    qRegisterMetaType<LinkOutcome>();
    qRegisterMetaType<LinkOutcome::Phase>();
}

// Stops and joins the thread so run never outlives the object.
LinkWorker::~LinkWorker() {
    requestCancel();
    wait();
}

bool LinkWorker::start(LinkJob job) {
    if (isRunning())
        return false;
    m_job = std::move(job);
    {
        QMutexLocker lock(&m_mutex);
        m_cancelRequested = false;
    }
    QThread::start();
    return true;
}

void LinkWorker::requestCancel() {
    QMutexLocker lock(&m_mutex);
    m_cancelRequested = true;
    if (m_procedure)
        m_procedure->requestCancel();
}

bool LinkWorker::cancelRequested() const {
    QMutexLocker lock(&m_mutex);
    return m_cancelRequested;
}

void LinkWorker::attach(RadioProcedure* procedure) {
    QMutexLocker lock(&m_mutex);
    m_procedure = procedure;
    // A cancel that came before the procedure existed still counts.
    if (procedure && m_cancelRequested)
        procedure->requestCancel();
}

void LinkWorker::run() {
    QElapsedTimer clock;
    clock.start();
    LinkOutcome outcome;
    ConfigDocument doc;
    doc.applyLanguage(m_job.language);
    doc.restore(m_job.document);
    // Made in this thread; without a port, done reports a port error and no procedure runs.
    const std::unique_ptr<SerialPort> port = m_job.createPort ? m_job.createPort() : nullptr;
    if (!port) {
        outcome.result = LinkResult::portError();
        emit done(outcome);
        return;
    }
    RadioProcedure procedure;
    // Direct, so progress is re-emitted at once from this thread.
    connect(&procedure, &RadioProcedure::progress, this, &LinkWorker::progress,
            Qt::DirectConnection);
    attach(&procedure);

    outcome.result = procedure.run(m_job.mode, doc, *port, m_job.options);
    if (outcome.result.ok() && m_job.mode == RadioProcedure::Mode::Read)
        outcome.document = doc.snapshot();

    if (outcome.result.ok() && m_job.mode == RadioProcedure::Mode::Write && m_job.verify &&
        !cancelRequested()) {
        emit phaseChanged(LinkOutcome::Phase::Verify);
        // Read into a copy of what was written, so only what the radio holds can differ.
        ConfigDocument back;
        back.applyLanguage(m_job.language);
        back.restore(m_job.document);
        outcome.verifyResult =
            procedure.run(RadioProcedure::Mode::Read, back, *port, m_job.options);
        outcome.verified = outcome.verifyResult.ok();
        if (outcome.verified)
            outcome.differences =
                DocumentDiff::compare(doc, back, DocumentDiff::Scope::WhatAWriteStores);
    }
    // Detached before the procedure leaves scope, so a later requestCancel cannot reach it.
    attach(nullptr);
    port->close();
    outcome.statistics = procedure.statistics();
    outcome.milliseconds = clock.elapsed();
    emit done(outcome);
}

} // namespace rq

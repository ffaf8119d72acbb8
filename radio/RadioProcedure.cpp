#include "radio/RadioProcedure.h"

#include "document/ConfigDocument.h"
#include "radio/FirstBandChannel.h"
#include "radio/ProcedureSteps.h"
#include "radio/SerialPort.h"

namespace rq {

RadioProcedure::RadioProcedure(QObject* parent) : QObject(parent) {}

LinkResult RadioProcedure::read(ConfigDocument& doc, SerialPort& port, const LinkOptions& options) {
    return run(Mode::Read, doc, port, options);
}

LinkResult RadioProcedure::write(ConfigDocument& doc, SerialPort& port,
                                 const LinkOptions& options) {
    return run(Mode::Write, doc, port, options);
}

LinkResult RadioProcedure::run(Mode mode, ConfigDocument& doc, SerialPort& port,
                               const LinkOptions& options) {
    LinkResult result;
    if (m_running) {
        result.status = LinkResult::Status::AlreadyRunning;
        return result;
    }
    m_running = true;
    const QString firstBandChannel = mode == Mode::Write && options.firstBandChannel.isEmpty()
                                         ? FirstBandChannel(doc)
                                         : options.firstBandChannel;

    LinkSession link(port, options.timing, options.singleWire);
    ProcedureProgress progress([this](int value) { emit this->progress(value, kProgressMaximum); });
    const bool opened = link.resetPort();
    progress.set(0);
    link.setRetryBudget(LinkSession::kFullBudget);
    if (opened) {
        link.enterProgrammingMode();
        if (link.success() && mode == Mode::Read)
            runReadSteps(link, doc, progress, [this] { emit channelsRead(); });
        else if (link.success() && mode == Mode::Write)
            runWriteSteps(link, doc, progress, firstBandChannel);
        link.leaveProgrammingMode();
    }

    const TextSlots& texts = doc.texts();
    if (!opened) {
        result.status = LinkResult::Status::PortError;
        result.message = texts.TextPortError;
    } else if (!link.success()) {
        result.status = LinkResult::Status::LinkError;
        result.message = texts.TextLinkError;
    }
    if (!result.ok())
        result.title = texts.TextErrorTitle;
    m_statistics = link.statistics();
    m_running = false;
    emit finished(result);
    return result;
}

} // namespace rq

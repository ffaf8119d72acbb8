/*
 * Runs one read or write from start to finish and turns the link's outcome into a LinkResult that
 * carries a notice for the user. run() uses an atomic flag to refuse overlapping procedures. It
 * resets the port, enters programming mode, hands the block sequence to the read or write steps,
 * and leaves programming mode whenever the port opened. Two tables map the link's failed step and
 * fault to language messages. Statistics, the cancel flag and the running flag are settled before
 * finished is emitted.
 */
#include "radio/RadioProcedure.h"

#include "document/TextIds.h"
#include "radio/FirstBandChannel.h"
#include "radio/ProcedureSteps.h"
#include "radio/SerialPort.h"

namespace rq {

namespace {

struct StepText {
    LinkStep step;
    int id;
};

// LinkStep::None has no entry, so stepMessage returns a null message for it.
const StepText kStepTexts[] = {
    {LinkStep::Handshake, textid::kStepHandshake},
    {LinkStep::BandRanges, textid::kStepBandRanges},
    {LinkStep::ChannelRecord, textid::kStepChannel},
    {LinkStep::Alias, textid::kStepAlias},
    {LinkStep::OpenMessage, textid::kStepOpenMessage},
    {LinkStep::Settings, textid::kStepSettings},
    {LinkStep::CallList, textid::kStepCallList},
    {LinkStep::MemoryClear, textid::kStepMemoryClear},
    {LinkStep::Password, textid::kStepPassword},
    {LinkStep::IdentityCodes, textid::kStepIdentityCodes},
    {LinkStep::PttIdCodes, textid::kStepPttIdCodes},
};

struct FaultText {
    LinkFault fault;
    int id;
};

// None and Cancelled have no entry: a cancel shows in the notice's first message, not in a note.
const FaultText kFaultTexts[] = {
    {LinkFault::NoReply, textid::kFaultNoReply},
    {LinkFault::WrongReply, textid::kFaultWrongReply},
    {LinkFault::EchoMismatch, textid::kFaultEchoMismatch},
    {LinkFault::BadRecord, textid::kFaultBadRecord},
    {LinkFault::NoBandRanges, textid::kFaultNoBandRanges},
};

// The notice of a procedure that did not succeed: what happened, where, why, what to do.
Result failureNotice(const LinkResult& result) {
    Result notice = Result::failure(Message(result.status == LinkResult::Status::Cancelled
                                                ? textid::kLinkCancelled
                                                : textid::kLinkError));
    const Message failedAt = result.failedAt();
    // The notes follow in a fixed order: the step, then the fault, then the partly-written
    // warning.
    if (!failedAt.isNull())
        notice.addNote(failedAt);
    for (const FaultText& f : kFaultTexts) {
        if (f.fault == result.fault)
            notice.addNote(Message(f.id));
    }
    if (result.radioMayBePartlyWritten)
        notice.addNote(Message(textid::kLinkPartlyWritten));
    return notice;
}

} // namespace

LinkResult LinkResult::portError() {
    LinkResult result;
    result.status = Status::PortError;
    result.result = Result::failure(Message(textid::kPortError));
    return result;
}

Message LinkResult::failedAt() const {
    const Message step = stepMessage(failedStep);
    return step.isNull() ? Message() : Message(textid::kLinkFailedAt, {}, {step});
}

Message stepMessage(const LinkStepRef& step) {
    for (const StepText& s : kStepTexts) {
        if (s.step != step.step)
            continue;
        // A count adds index and count as arguments: ChannelRecord with index 57 and count 199
        // gives 57 and 199, while a step without a count gives none.
        if (step.count > 0)
            return Message(s.id, {QString::number(step.index), QString::number(step.count)});
        return Message(s.id);
    }
    return Message();
}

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
    // exchange sets the flag and returns its old value in one step, so of two concurrent calls
    // only one proceeds. The other touches neither the port nor the cancel flag and emits no
    // finished.
    if (m_running.exchange(true)) {
        result.status = LinkResult::Status::AlreadyRunning;
        result.result = Result::failure(Message(textid::kLinkAlreadyRunning));
        return result;
    }
    // Only a write needs the first band channel, and it is computed here only when the caller left
    // it empty.
    const QString firstBandChannel = mode == Mode::Write && options.firstBandChannel.isEmpty()
                                         ? FirstBandChannel(doc)
                                         : options.firstBandChannel;

    LinkSession link(port, options.timing, options.singleWire, &m_cancel);
    ProcedureProgress progress([this](int value) { emit this->progress(value, kProgressMaximum); });
    // The port reset also tells whether the port opened, and progress is reset only after it.
    const bool opened = link.resetPort();
    progress.set(0);
    link.setRetryBudget(LinkSession::kFullBudget);
    if (opened) {
        link.enterProgrammingMode();
        // Mode HandshakeOnly runs neither list of steps: it only enters and leaves programming
        // mode.
        if (link.success() && mode == Mode::Read)
            runReadSteps(link, doc, progress, [this] { emit channelsRead(); });
        else if (link.success() && mode == Mode::Write)
            runWriteSteps(link, doc, progress, firstBandChannel);
        // Sent whatever happened before, a cancel included: the radio leaves programming mode.
        link.leaveProgrammingMode();
    }

    // When the port did not open, nothing was sent, not even the end frame, so no step is named. A
    // run that succeeded keeps the default Ok result.
    if (!opened) {
        result = LinkResult::portError();
    } else if (!link.success()) {
        result.status =
            link.cancelled() ? LinkResult::Status::Cancelled : LinkResult::Status::LinkError;
        result.failedStep = link.failedStep();
        result.fault = link.fault();
        // Only a write that had already sent data can leave the radio mixed; a read never sets
        // this.
        result.radioMayBePartlyWritten = mode == Mode::Write && link.dataSent();
        result.result = failureNotice(result);
    }
    m_statistics = link.statistics();
    // Clearing the cancel flag here keeps a cancel made during this run from stopping the next
    // one. The running flag is cleared before finished is emitted, so a slot connected to finished
    // may start another procedure.
    m_cancel.store(false);
    m_running.store(false);
    emit finished(result);
    return result;
}

} // namespace rq

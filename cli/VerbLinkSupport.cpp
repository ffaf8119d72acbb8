/*
 * Shared code of the verbs that talk to a radio over a serial cable. addLinkOptions registers the
 * link options. runLinkProcedure checks and opens the port, builds LinkOptions from those options
 * and drives a RadioProcedure with progress on stderr. SIGINT or SIGTERM cancel it through
 * StopSignals, and the outcome becomes an exit status.
 */
#include "cli/VerbLinkSupport.h"

#include "cli/CliSupport.h"
#include "cli/StopSignals.h"
#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "radio/QtSerialPortAdapter.h"

#include <cstdio>

#if defined(Q_OS_WIN)
#include <io.h>
// On Windows, isatty and fileno carry a leading underscore; these names hide the difference.
#define RQ_ISATTY _isatty
#define RQ_FILENO _fileno
#else
#include <unistd.h>
#define RQ_ISATTY isatty
#define RQ_FILENO fileno
#endif

namespace rq::cli {

namespace {

void writeError(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// A bar redrawn in place on a terminal; one percentage line per step elsewhere (logs, pipes).
void showProgress(int value, int maximum, bool terminal) {
    // Integer percentage: for example, value 30 of 120 gives 25, which fills 10 of the 40 cells. A
    // maximum of zero shows 0% rather than dividing by it.
    const int percent = maximum > 0 ? value * 100 / maximum : 0;
    if (!terminal) {
        writeError(QByteArray::number(percent) + "%\n");
        return;
    }
    constexpr int kWidth = 40;
    const int filled = percent * kWidth / 100;
    // The carriage return redraws over the same line; a newline follows only at the last step, so
    // later output starts on a fresh line.
    writeError("\r[" + QByteArray(filled, '#') + QByteArray(kWidth - filled, '.') + "] " +
               QByteArray::number(percent).rightJustified(3) + "%" +
               (value >= maximum ? "\n" : ""));
}

} // namespace

void addLinkOptions(VerbParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("port"),
                                        QStringLiteral("Serial device of the programming cable."),
                                        QStringLiteral("device")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("single-wire"),
        QStringLiteral("Single-wire cable: every byte sent comes back and is dropped.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("fast"),
        QStringLiteral(
            "Judge each reply as soon as it has arrived whole, within the same waits.")));
}

int runLinkProcedure(RadioProcedure::Mode mode, ConfigDocument& doc, const VerbParser& parser) {
    const QString device = parser.value(QStringLiteral("port"));
    if (device.isEmpty())
        return fail(QStringLiteral("--port DEVICE is required"), kExitUsage);
    // The port error with the device and the system's reason.
    const auto portFailure = [&doc, &device](const QString& reason) {
        return fail(doc.word(Message(textid::kPortErrorOn, {device, reason},
                                     {LinkResult::portError().result.error()})));
    };
    // Probed before opening so that a permission problem gets its own message instead of the
    // generic port error.
    const PortProbeResult probe = QtSerialPortAdapter::probe(device);
    if (probe.accessDenied)
        return fail(doc.word(Message(textid::kPortAccessDenied, {device})));
    if (!probe.ok)
        return portFailure(probe.detail);

    QtSerialPortAdapter port(device);
    if (!port.open())
        return portFailure(port.errorString());
    LinkOptions options;
    options.singleWire = parser.isSet(QStringLiteral("single-wire"));
    options.timing =
        parser.isSet(QStringLiteral("fast")) ? LinkTiming::fast() : LinkTiming::standard();
    // Decided by whether stderr itself is a terminal, since that is where the bar goes.
    const bool terminal = RQ_ISATTY(RQ_FILENO(stderr)) != 0;
    RadioProcedure procedure;
    QObject::connect(&procedure, &RadioProcedure::progress, [terminal](int value, int maximum) {
        showProgress(value, maximum, terminal);
    });
    // Interrupted, the procedure still sends the end frame: the radio leaves programming mode.
    const StopSignals stop([&procedure] { procedure.requestCancel(); });
    const LinkResult result = procedure.run(mode, doc, port, options);
    port.close();
    // A failure can cut the bar off mid-line; this ends that line before the message.
    if (terminal && !result.ok())
        writeError("\n");
    if (result.status == LinkResult::Status::PortError)
        return portFailure(port.errorString());
    if (!result.ok()) {
        QStringList lines{doc.word(result.result.error())};
        for (const Message& note : result.result.notes())
            lines += doc.word(note);
        return fail(lines.join(QLatin1Char('\n')));
    }
    return 0;
}

} // namespace rq::cli

/*
 * The simulate verb builds SimulatedRadioOptions from its switches and creates a SimulatedRadio,
 * optionally loaded from a memory image. It serves the radio through a PtyRadioServer and prints
 * the server's device path to stdout. The event loop then runs until SIGINT or SIGTERM quits it
 * via StopSignals. Afterwards the server stops, the image is saved when --image was given, and
 * traffic counts go to stderr. A ConfigDocument serves only to word messages.
 */
#include "cli/CliSupport.h"
#include "cli/StopSignals.h"
#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "radio/MemoryMap.h"
#include "radio/PtyRadioServer.h"
#include "radio/SimulatedRadio.h"
#include "storage/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rq::cli {

namespace {

// One integer fault switch: its option name and help, the options field it fills, and whether its
// value is read as an address.
struct IntSwitch {
    const char* name;
    const char* help;
    // Pointer to member, so one loop can register every switch and store each parsed value in the
    // right field.
    int SimulatedRadioOptions::*field;
    bool address; // hexadecimal, "0x" optional
};

// The fault switches, each setting one field of the options.
const IntSwitch kIntSwitches[] = {
    {"hello-from", "Answer the hello only from the n-th try (0: never).",
     &SimulatedRadioOptions::helloAnswerFrom, false},
    {"busy-confirmations", "Answer the mode confirmation busy n times.",
     &SimulatedRadioOptions::busyConfirmations, false},
    {"busy-every", "Answer every k-th request or write busy.", &SimulatedRadioOptions::busyEvery,
     false},
    {"bad-checksum", "Answer a read of this address with a bad checksum, once.",
     &SimulatedRadioOptions::badChecksumAddress, true},
    {"non-data", "Answer a read of this address with an acknowledgement, once.",
     &SimulatedRadioOptions::nonDataAddress, true},
    {"refuse-write", "Refuse every write to this address.",
     &SimulatedRadioOptions::refuseWriteAddress, true},
    {"silent-after", "Fall silent after n frames, like a pulled cable.",
     &SimulatedRadioOptions::silentAfterFrames, false},
    {"stray-bytes", "Put noise on the line before the first reply to this address.",
     &SimulatedRadioOptions::strayBytesAddress, true},
    {"forget-write", "Acknowledge writes to this address without storing them.",
     &SimulatedRadioOptions::forgetWriteAddress, true},
};

// Milliseconds between the pieces of a split reply: a USB adapter's latency.
constexpr int kSplitGapMilliseconds = 8;

// "A:B" with the parts parsed by `first` and `second`; false when either does not parse.
bool parsePair(const QString& text, QChar separator, bool firstIsAddress, int* first, int* second);

// An address is hexadecimal with an optional 0x or 0X and must lie in 0 to 0xFFFF; a count is
// decimal and non-negative. For example, '0x1A0' and '1A0' both give 416, while '10000' as an
// address gives 65536 and is refused. *value is written even on failure.
bool parseNumber(const QString& text, bool address, int* value) {
    bool ok = false;
    QString digits = text;
    if (address && digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    *value = digits.toInt(&ok, address ? 16 : 10);
    return ok && *value >= 0 && (!address || *value <= 0xFFFF);
}

bool parsePair(const QString& text, QChar separator, bool firstIsAddress, int* first, int* second) {
    // Exactly two parts are required, so with '-' as the separator a negative number splits into
    // extra parts and fails; the second part is always a decimal count.
    const QStringList parts = text.split(separator);
    return parts.size() == 2 && parseNumber(parts.at(0), firstIsAddress, first) &&
           parseNumber(parts.at(1), false, second);
}

} // namespace

int runSimulate(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Serves a simulated radio on a pseudo-terminal and "
                                           "prints its device path; stops on SIGINT or SIGTERM."));
    parser.addOption(QCommandLineOption(
        QStringLiteral("image"),
        QStringLiteral("Memory image (64 KiB) kept across runs: loaded when it exists, saved "
                       "when stopped."),
        QStringLiteral("file")));
    parser.addOption(QCommandLineOption(QStringLiteral("echo"),
                                        QStringLiteral("Echo every byte (single-wire cable).")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-bands"),
                                        QStringLiteral("A radio without band ranges.")));
    parser.addOption(QCommandLineOption(QStringLiteral("line-rate"),
                                        QStringLiteral("Take the time of 9600 baud on the line.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("late"),
        QStringLiteral("Hold the first reply to this address back by MS milliseconds."),
        QStringLiteral("address:ms")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("jitter"),
                           QStringLiteral("Delay every reply by a random time in this range."),
                           QStringLiteral("min-max ms")));
    parser.addOption(QCommandLineOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the jitter (default 1)."),
                                        QStringLiteral("n")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("split-replies"),
        QStringLiteral("Send every reply in three pieces with %1 ms between them.")
            .arg(kSplitGapMilliseconds)));
    for (const IntSwitch& s : kIntSwitches) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(s.name), QString::fromLatin1(s.help),
                               s.address ? QStringLiteral("address") : QStringLiteral("n")));
    }
    if (!parser.parse(0))
        return parser.exitCode();

    SimulatedRadioOptions options;
    options.echo = parser.isSet(QStringLiteral("echo"));
    options.bands = !parser.isSet(QStringLiteral("no-bands"));
    options.lineRate = parser.isSet(QStringLiteral("line-rate"));
    for (const IntSwitch& s : kIntSwitches) {
        const QString name = QString::fromLatin1(s.name);
        if (!parser.isSet(name))
            continue;
        // The parsed number goes straight into the field the switch points at; the first bad value
        // ends the verb with a usage error.
        if (!parseNumber(parser.value(name), s.address, &(options.*s.field)))
            return fail(QStringLiteral("--%1: '%2' is not a valid %3")
                            .arg(name, parser.value(name),
                                 s.address ? QStringLiteral("address") : QStringLiteral("count")),
                        kExitUsage);
    }
    options.refuseWriteTimes = -1;
    const auto invalid = [](const char* name, const QString& value) {
        return fail(QStringLiteral("--%1: '%2' is not valid").arg(QLatin1String(name), value),
                    kExitUsage);
    };
    // For example, '--late 0x100:250' sets lateAddress to 256 and lateMilliseconds to 250.
    if (parser.isSet(QStringLiteral("late")) &&
        !parsePair(parser.value(QStringLiteral("late")), QLatin1Char(':'), true,
                   &options.lateAddress, &options.lateMilliseconds))
        return invalid("late", parser.value(QStringLiteral("late")));
    // '--jitter 5-20' gives a range of 5 to 20 ms; '20-5' parses but is refused because its
    // minimum exceeds its maximum.
    if (parser.isSet(QStringLiteral("jitter")) &&
        (!parsePair(parser.value(QStringLiteral("jitter")), QLatin1Char('-'), false,
                    &options.jitterMinimum, &options.jitterMaximum) ||
         options.jitterMinimum > options.jitterMaximum))
        return invalid("jitter", parser.value(QStringLiteral("jitter")));
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // Read as an unsigned decimal; without --seed the field keeps the value
        // SimulatedRadioOptions starts with.
        options.seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return invalid("seed", parser.value(QStringLiteral("seed")));
    }
    if (parser.isSet(QStringLiteral("split-replies")))
        options.splitGapMilliseconds = kSplitGapMilliseconds;

    SimulatedRadio radio(options);
    const QString image = parser.value(QStringLiteral("image"));
    ConfigDocument words;
    // This document only words messages; the radio's data never passes through it.
    const Result language = applyLanguage(words, parser.language());
    if (!language.ok())
        return fail(words, language);
    // A missing image file is not an error: the run starts from the radio's own memory, and the
    // file is written on stop.
    if (!image.isEmpty() && QFileInfo::exists(image)) {
        QByteArray bytes;
        Result r = readWholeFile(image, &bytes);
        if (r.ok()) {
            r = radio.setImage(bytes);
            // An image the radio refuses is reported with the file's name, keeping the radio's
            // reason as the detail.
            if (!r.ok())
                r = Result::failure(Message(textid::kFileProblem, {image}, {r.error()}));
        }
        if (!r.ok())
            return fail(words, r);
    }
    if (!options.bands)
        radio.write(MemoryMap::kBandLimitBlock, QByteArray(MemoryMap::kBlockSize, '\xFF'));

    PtyRadioServer server(radio);
    // Started before printing, so the printed path is already being served.
    if (const Result started = server.start(); !started.ok())
        return fail(words, started);
    // A script reads the path from here; without it the radio is of no use.
    if (const int status = print(server.devicePath() + QLatin1Char('\n')))
        return status;

    // Blocks in the event loop until a signal quits it; the server does its work inside this loop.
    const StopSignals stop([] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    // The server stops before memory is saved, so the saved image no longer changes under serving.
    server.stop();

    if (!image.isEmpty()) {
        const Result saved = writeWholeFile(image, radio.memory());
        if (!saved.ok())
            return fail(words, saved);
    }
    // With --echo every byte from the host comes back, so the echo count equals bytesIn; without
    // it, the count is zero.
    const qint64 echoed = options.echo ? radio.bytesIn() : 0;
    std::fprintf(stderr, "frames %lld, bytes from host %lld, bytes to host %lld (echo %lld)\n",
                 static_cast<long long>(radio.framesReceived().size()),
                 static_cast<long long>(radio.bytesIn()), static_cast<long long>(radio.bytesOut()),
                 static_cast<long long>(echoed));
    return 0;
}

} // namespace rq::cli

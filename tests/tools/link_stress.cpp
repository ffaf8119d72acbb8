// Drives the desktop program's link (the link window and its worker thread) against the
// simulated radio of `rq7200s-cli simulate`, over a pseudo-terminal at line rate, while
// CPU-bound processes load the machine. Every read is compared with the document the radio was
// written with, every write with the image a quiet reference write stored; a transfer that ends
// without a message but with other data counts as wrong.
//
//   linkui_stress CLI [--runs N] [--load K] [--fast] [--single-wire] [-- simulate options...]
//
// Prints one Markdown table row for the reads and one for the writes.

#include "../ui/ScriptedPrompts.h"
#include "support/RadioTestSupport.h"

#include "document/DocumentDiff.h"
#include "radio/QtSerialPortAdapter.h"
#include "ui/LinkWindow.h"
#include "ui/MessageDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace rq;

namespace {

struct Config {
    QString cli;
    int runs = 20;
    int load = 2;
    bool fast = false;
    bool singleWire = false;
    QStringList simulateArgs;
};

// One simulated radio process on a pseudo-terminal, with its memory kept in an image file.
class Radio {
public:
    bool start(const Config& c, const QString& image, const QStringList& extra) {
        QStringList args{QStringLiteral("simulate"), QStringLiteral("--line-rate"),
                         QStringLiteral("--image"), image};
        if (c.singleWire)
            args << QStringLiteral("--echo");
        m_process.start(c.cli, args + extra);
        if (!m_process.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100 && !m_process.canReadLine(); ++i)
            m_process.waitForReadyRead(50);
        m_device = QString::fromUtf8(m_process.readLine()).trimmed();
        return !m_device.isEmpty();
    }
    // Stops it; the image is saved then.
    void stop() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    const QString& device() const { return m_device; }

private:
    QProcess m_process;
    QString m_device;
};

struct Run {
    bool ok = false;
    QString message;
    qint64 milliseconds = 0;
};

// One transfer through the link window, as the program runs it.
Run transfer(LinkWindow& window, LinkWindow::Mode mode, const QString& device, bool singleWire,
             bool fast) {
    Run run;
    LinkOptions options;
    options.singleWire = singleWire;
    options.timing = fast ? LinkTiming::fast() : LinkTiming::standard();
    QTimer::singleShot(0, &window, [&] {
        window.findChild<QPushButton*>(QStringLiteral("bsSkinButton1"))->click();
        const bool ended = QTest::qWaitFor([&] { return !window.isRunning(); }, 600000);
        run.ok = ended && window.lastResult().ok();
        run.message =
            ended ? notice(*englishDocument(), window.lastResult()) : QStringLiteral("did not end");
        run.milliseconds = window.lastOutcome().milliseconds;
        window.close();
    });
    window.run(
        mode, QStringLiteral("stress"), QStringLiteral("Start"),
        [device] { return std::make_unique<QtSerialPortAdapter>(device); }, options);
    return run;
}

// Each run its own random line.
QStringList seed(int run) {
    return {QStringLiteral("--seed"), QString::number(run + 1)};
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Tally {
    int succeeded = 0;
    int wrong = 0;
    int failed = 0;
    qint64 milliseconds = 0; // of the successful ones
    QStringList messages;

    void row(const char* procedure, const Config& c) const {
        std::printf("| desktop link | %s | %s | %s | %d / %d | %d | %d | %.2f s |\n", procedure,
                    c.singleWire ? "single-wire" : "two-wire", c.fast ? "fast" : "standard",
                    succeeded, succeeded + wrong + failed, wrong, failed,
                    succeeded ? static_cast<double>(milliseconds) / succeeded / 1000.0 : 0.0);
    }
};

int parse(int argc, char** argv, Config& c) {
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 2;
    c.cli = args.at(1);
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--runs") && i + 1 < args.size())
            c.runs = args.at(++i).toInt();
        else if (a == QLatin1String("--load") && i + 1 < args.size())
            c.load = args.at(++i).toInt();
        else if (a == QLatin1String("--fast"))
            c.fast = true;
        else if (a == QLatin1String("--single-wire"))
            c.singleWire = true;
        else if (a == QLatin1String("--")) {
            c.simulateArgs = args.mid(i + 1);
            break;
        } else
            return 2;
    }
    (void)argc;
    (void)argv;
    return c.runs > 0 ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Config c;
    if (parse(argc, argv, c) != 0) {
        std::fprintf(stderr, "usage: linkui_stress CLI [--runs N] [--load K] [--fast] "
                             "[--single-wire] [-- simulate options...]\n");
        return 2;
    }
    QTemporaryDir dir;
    const auto doc = radiotest::richDocument();
    QString lastNotice;
    ScriptedPrompts notices;
    notices.message = [&](const MessageDialog& d) {
        lastNotice = d.prompt();
        return true;
    };
    MessageDialog messages;
    messages.setUserPrompts(notices);
    LinkWindow window(*doc, messages);

    // The reference: a write on a quiet line in standard timing. A busy machine may make it
    // fail; it is only the yardstick, so it may take a few tries.
    const QString reference = dir.filePath(QStringLiteral("reference.bin"));
    Run referenceWrite;
    for (int attempt = 0; attempt < 5 && !referenceWrite.ok; ++attempt) {
        QFile::remove(reference);
        Radio radio;
        if (!radio.start(c, reference, {}))
            return std::fprintf(stderr, "the simulated radio did not start\n"), 1;
        referenceWrite = transfer(window, LinkWindow::Write, radio.device(), c.singleWire, false);
        radio.stop();
    }
    if (!referenceWrite.ok)
        return std::fprintf(stderr, "reference write failed: %s\n",
                            qPrintable(referenceWrite.message)),
               1;

    std::vector<QProcess*> load;
    for (int i = 0; i < c.load; ++i) {
        auto* p = new QProcess(&app);
        p->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        load.push_back(p);
    }

    Tally reads;
    const auto original = doc->snapshot();
    for (int i = 0; i < c.runs; ++i) {
        const QString image = dir.filePath(QStringLiteral("read.bin"));
        QFile::remove(image);
        QFile::copy(reference, image);
        doc->ResetDocument();
        Radio radio;
        if (!radio.start(c, image, c.simulateArgs + seed(i)))
            return std::fprintf(stderr, "the simulated radio did not start\n"), 1;
        const Run r = transfer(window, LinkWindow::Read, radio.device(), c.singleWire, c.fast);
        radio.stop();
        ConfigDocument expected;
        expected.applyLanguage(doc->language());
        expected.restore(original);
        if (!r.ok) {
            ++reads.failed;
            reads.messages << r.message;
        } else if (!DocumentDiff::compare(expected, *doc, DocumentDiff::Scope::WhatAWriteStores)
                        .isEmpty()) {
            ++reads.wrong;
        } else {
            ++reads.succeeded;
            reads.milliseconds += r.milliseconds;
        }
    }
    doc->restore(original);

    Tally writes;
    const QByteArray expectedImage = fileBytes(reference);
    for (int i = 0; i < c.runs; ++i) {
        const QString image = dir.filePath(QStringLiteral("write.bin"));
        QFile::remove(image);
        Radio radio;
        if (!radio.start(c, image, c.simulateArgs + seed(c.runs + i)))
            return std::fprintf(stderr, "the simulated radio did not start\n"), 1;
        const Run w = transfer(window, LinkWindow::Write, radio.device(), c.singleWire, c.fast);
        radio.stop();
        if (!w.ok) {
            ++writes.failed;
            writes.messages << w.message;
        } else if (fileBytes(image) != expectedImage) {
            ++writes.wrong;
        } else {
            ++writes.succeeded;
            writes.milliseconds += w.milliseconds;
        }
    }

    for (QProcess* p : load) {
        p->kill();
        p->waitForFinished(1000);
    }
    reads.row("read", c);
    writes.row("write", c);
    for (const QString& m : reads.messages + writes.messages)
        std::fprintf(stderr, "failure: %s\n", qPrintable(m));
    return reads.wrong + writes.wrong == 0 ? 0 : 1;
}

/*
 * Starts the tool that sits beside the test binary, writes the given input to its standard input,
 * waits up to a minute for it to end, and collects its exit code, its standard output and its
 * standard error.
 */
#include "support/CliProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace support {

QString cliPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/rq7200s-cli");
}

CliRun runCli(const QStringList& arguments, const QByteArray& input, const QString& stdoutFile) {
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(cliPath(), arguments);
    CliRun r;
    if (!p.waitForStarted())
        return r;
    p.write(input);
    // Closing the channel gives the tool end of input. Without it, a tool that reads its input to
    // the end would wait until the timeout.
    p.closeWriteChannel();
    // A simulated link under a loaded machine may take a while.
    if (!p.waitForFinished(60000))
        return r;
    // A crash gives -1, the same as a failed start or a timeout.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace support

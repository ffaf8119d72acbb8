#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace support {

// The command-line tool built beside the running test.
QString cliPath();

struct CliRun {
    int exitCode = -1; // -1: it did not start, did not end in time, or crashed
    QByteArray out;
    QString err;
};

// Runs the tool to its end with `input` on its standard input; its standard output goes to
// `stdoutFile` when one is named, and into `out` otherwise.
CliRun runCli(const QStringList& arguments, const QByteArray& input = QByteArray(),
              const QString& stdoutFile = QString());

} // namespace support

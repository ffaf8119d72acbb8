#pragma once

#include <QString>
#include <QStringList>

namespace rq::cli {

// Prints a conversion's report to stderr, one "source: note" line each, the way compilers
// point at a place in a file.
void printNotes(const QString& source, const QStringList& notes);

} // namespace rq::cli

#pragma once

#include "document/Result.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <vector>

namespace rq {

class ConfigDocument;

struct InterchangeResult {
    // A failure names the key, channel or place at fault. The notes are the values a form could
    // not carry or had to change, one report line each.
    Result result;
    // Channels left out; the rest was still read in.
    int refused = 0;
};

// A form other tools read and write the document in, besides the .q42 file itself. A reader
// checks everything before it changes anything: on an error the document is as it was.
struct InterchangeFormat {
    QString name;      // as --format names it
    QString extension; // an input file with this suffix is read in this form
    InterchangeResult (*write)(const ConfigDocument& doc, QByteArray* out);
    InterchangeResult (*read)(ConfigDocument& doc, const QByteArray& in);
    // Run on a new document before a read, for forms that need more than start values.
    void (*prepareNew)(ConfigDocument& doc, std::vector<Message>* notes) = nullptr;
};

// Every form, the default (JSON) first.
const QVector<InterchangeFormat>& interchangeFormats();
// The form of that name, or nullptr.
const InterchangeFormat* interchangeFormat(const QString& name);
// The form whose extension the file has; the default for any other file (such as a pipe).
const InterchangeFormat& interchangeFormatForFile(const QString& path);

} // namespace rq

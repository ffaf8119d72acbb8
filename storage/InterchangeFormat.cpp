/*
 * Keeps the table of interchange forms in a function-local static built on first use, and finds a
 * form by name or by a file's suffix.
 */
#include "storage/InterchangeFormat.h"

#include "storage/CsvInterchange.h"
#include "storage/DocumentJson.h"

#include <QFileInfo>

namespace rq {

const QVector<InterchangeFormat>& interchangeFormats() {
    static const QVector<InterchangeFormat> formats{
        {QStringLiteral("json"), QStringLiteral("json"), writeDocumentJson, readDocumentJson},
        {QStringLiteral("csv"), QStringLiteral("csv"), writeChannelListCsv, readChannelListCsv,
         prepareNewChannelListDocument},
    };
    return formats;
}

// The pointer is into the static table, so it stays valid for the rest of the program.
const InterchangeFormat* interchangeFormat(const QString& name) {
    for (const InterchangeFormat& f : interchangeFormats()) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

const InterchangeFormat& interchangeFormatForFile(const QString& path) {
    // The suffix is compared in lower case, so "LIST.CSV" picks CSV; a path with no known suffix
    // gets the first entry, JSON.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const InterchangeFormat& f : interchangeFormats()) {
        if (f.extension == suffix)
            return f;
    }
    return interchangeFormats().first();
}

} // namespace rq

// Times loading and saving a full 199-channel .q42 file and its JSON form in process. Not a
// test: run it by hand (see docs/benchmarks.md). With --write-sample PATH it only writes the
// full sample file, for timing the command-line tool.
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "storage/ConfigurationFile.h"
#include "storage/DocumentJson.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace rq;

namespace {

// Median and fastest of `runs` runs, in microseconds.
void time(QTextStream& out, const QString& name, int runs, const std::function<void()>& work) {
    QVector<qint64> us;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        us += t.nsecsElapsed() / 1000;
    }
    std::sort(us.begin(), us.end());
    out << QStringLiteral("| %1 | %2 | %3 |\n").arg(name).arg(us.at(us.size() / 2)).arg(us.first());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();

    ConfigDocument full;
    sample::applyLanguage(full, QStringLiteral("english"));
    sample::fill(full);
    if (args.size() == 3 && args.at(1) == QLatin1String("--write-sample")) {
        const Result r = SaveConfiguration(full, args.at(2));
        if (!r.ok())
            out << full.word(r.error()) << '\n';
        return r.ok() ? 0 : 1;
    }

    const int runs = args.size() > 1 ? args.at(1).toInt() : 200;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.q42"));
    SaveConfiguration(full, path);
    QByteArray json;
    writeDocumentJson(full, &json);

    out << QStringLiteral("| Operation (199 channels, %1 runs) | Median µs | Fastest µs |\n"
                          "|---|---|---|\n")
               .arg(runs);
    time(out, QStringLiteral("configurationToBytes (no file)"), runs, [&] {
        QByteArray bytes;
        configurationToBytes(full, &bytes);
    });
    time(out, QStringLiteral("SaveConfiguration (QSaveFile)"), runs,
         [&] { SaveConfiguration(full, path); });
    time(out, QStringLiteral("LoadConfiguration"), runs, [&] {
        ConfigDocument doc;
        LoadConfiguration(doc, path);
    });
    time(out, QStringLiteral("writeDocumentJson"), runs, [&] {
        QByteArray bytes;
        writeDocumentJson(full, &bytes);
    });
    time(out, QStringLiteral("readDocumentJson"), runs, [&] {
        ConfigDocument doc;
        readDocumentJson(doc, json);
    });
    return 0;
}

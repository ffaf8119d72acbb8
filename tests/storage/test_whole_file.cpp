/*
 * Checks writeWholeFile and readWholeFile directly. It then checks that every writer, both library
 * calls and the command line, fails with a message naming the target and leaves an existing file
 * byte for byte unchanged when the folder is full or read-only. initTestCase builds one sample
 * document and saves it as q42, JSON and CSV inputs for the command-line rows to import or export.
 * HostileFolder supplies the full or read-only folder, and its rows skip when mounting fails. The
 * last rows send the tool's stdout to /dev/full and expect exit code 1.
 */
#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SampleDocument.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"
#include "storage/ConfigurationFile.h"
#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelFile.h"
#include "storage/DocumentJson.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace rq;

namespace {

using support::readAll;

// True only when open, a write of every byte and flush all succeed, so a short write counts as
// failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Only exit code 0 counts as success; QProcess::execute returns negative values when the program
// cannot start or crashes.
bool run(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments) == 0;
}

// A small tmpfs of its own, so that a test can fill it or make it read-only without touching
// the machine's disks. Mounting needs root, as CI has.
class HostileFolder {
public:
    enum class Kind { Full, ReadOnly };

    explicit HostileFolder(Kind kind) {
        if (!m_dir.isValid() ||
            !run(QStringLiteral("mount"),
                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                  QStringLiteral("size=64k"), QStringLiteral("tmpfs"), m_dir.path()}))
            return;
        // Set as soon as the mount succeeds, so the destructor unmounts even if a later step
        // leaves the folder not ready.
        m_mounted = true;
        // The old file is written before filling or remounting, so it is in place for the final
        // byte comparison.
        m_ready = writeFile(target(), oldBytes());
        if (kind == Kind::Full) {
            // Fill every byte left, so that any write fails as on a full disk.
            QFile filler(m_dir.filePath(QStringLiteral("filler")));
            const QByteArray block(4096, 'F');
            // Unbuffered, so each block reaches the filesystem and the loop ends at the first
            // short write instead of hiding the failure in a buffer.
            m_ready = m_ready && filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            while (m_ready && filler.write(block) == block.size()) {
            }
        } else {
            // Remounting read-only comes after the old file is written, since nothing can be
            // written afterwards.
            m_ready =
                m_ready && run(QStringLiteral("mount"),
                               {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()});
        }
    }
    ~HostileFolder() {
        // Unmounts while m_dir still exists, before QTemporaryDir removes the directory.
        if (m_mounted)
            run(QStringLiteral("umount"), {m_dir.path()});
    }
    // Not copyable, so no second object can unmount the same folder.
    HostileFolder(const HostileFolder&) = delete;
    HostileFolder& operator=(const HostileFolder&) = delete;

    bool ready() const { return m_ready; }
    QString target() const { return m_dir.filePath(QStringLiteral("old.q42")); }
    // Bytes no writer produces, of the size of a real configuration file.
    static QByteArray oldBytes() {
        QByteArray bytes = "OLD FILE\r\n";
        while (bytes.size() < 13626)
            bytes += "CH001 | 438.50000 | OFF\r\n";
        return bytes.left(13626);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_ready = false;
};

using Cli = support::CliRun;

// Sends no stdin bytes and passes the optional stdout file through to support::runCli.
Cli cli(const QStringList& arguments, const QString& stdoutFile = QString()) {
    return support::runCli(arguments, QByteArray(), stdoutFile);
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writesAndReplaces();
    void hostileFolderKeepsTheOldFile_data();
    void hostileFolderKeepsTheOldFile();
    void fullStdoutFails_data();
    void fullStdoutFails();

private:
    // Holds the sample inputs for the whole test case, filled once in initTestCase.
    QTemporaryDir m_inputs;
    // Shared by every row, so writers and error-word lookups all use the same sample document.
    ConfigDocument m_doc;
    QString input(const char* name) const { return m_inputs.filePath(QString::fromLatin1(name)); }
};

void TestWholeFile::initTestCase() {
    QVERIFY(sample::applyLanguage(m_doc, QStringLiteral("english")));
    sample::fill(m_doc);
    // Saved with SaveConfiguration, so the export rows read a real configuration file.
    QVERIFY(SaveConfiguration(m_doc, input("sample.q42")).ok());
    QByteArray json;
    QVERIFY(writeDocumentJson(m_doc, &json).result.ok());
    QVERIFY(writeFile(input("sample.json"), json));
    QVERIFY(writeFile(input("sample.csv"), CsvChannelExport::exportChannels(m_doc).data));
}

void TestWholeFile::writesAndReplaces() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.bin"));
    QVERIFY(writeWholeFile(path, "first").ok());
    // A longer second write must fully replace the first.
    QVERIFY(writeWholeFile(path, "second, longer").ok());
    QCOMPARE(readAll(path), QByteArray("second, longer"));
    // An empty buffer still succeeds and truncates the file to size 0.
    QVERIFY(writeWholeFile(path, QByteArray()).ok());
    QCOMPARE(QFileInfo(path).size(), 0);
    // No temporary is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.bin")});

    // A missing parent folder gives kCannotWriteFile, whose first argument ends with the requested
    // path.
    const Result missing = writeWholeFile(dir.filePath(QStringLiteral("no/such/x.q42")), "x");
    QVERIFY(!missing.ok());
    QCOMPARE(missing.error().id, textid::kCannotWriteFile);
    QVERIFY(missing.error().args.at(0).endsWith(QStringLiteral("no/such/x.q42")));

    // A read that fails leaves the buffer as it was.
    QByteArray bytes("kept");
    const Result unread = readWholeFile(dir.filePath(QStringLiteral("none.q42")), &bytes);
    QCOMPARE(unread.error().id, textid::kCannotOpenFile);
    QCOMPARE(bytes, QByteArray("kept"));
    // Reading the empty file succeeds and replaces "kept" with an empty array.
    QVERIFY(readWholeFile(path, &bytes).ok());
    QCOMPARE(bytes, QByteArray());
}

// Every writer, library and command line, on a full disk and in a read-only folder: a failure
// that names the file, and the old file byte for byte as it was.
void TestWholeFile::hostileFolderKeepsTheOldFile_data() {
    // Two kinds times seven writers give 14 rows, named like "read-only, export csv".
    QTest::addColumn<HostileFolder::Kind>("kind");
    QTest::addColumn<QString>("writer");
    const QStringList writers{QStringLiteral("writeWholeFile"), QStringLiteral("SaveConfiguration"),
                              QStringLiteral("CsvChannelFile"), QStringLiteral("import json"),
                              QStringLiteral("import csv"),     QStringLiteral("export json"),
                              QStringLiteral("export csv")};
    for (const auto& [kind, name] : {std::pair{HostileFolder::Kind::Full, "full disk"},
                                     std::pair{HostileFolder::Kind::ReadOnly, "read-only"}}) {
        for (const QString& writer : writers)
            QTest::addRow("%s, %s", name, qPrintable(writer)) << kind << writer;
    }
}

void TestWholeFile::hostileFolderKeepsTheOldFile() {
    QFETCH(HostileFolder::Kind, kind);
    QFETCH(QString, writer);
    HostileFolder folder(kind);
    if (!folder.ready())
        QSKIP("cannot mount a small tmpfs here (needs root, as in CI)");
    const QString target = folder.target();

    QString error;
    if (writer == QLatin1String("writeWholeFile")) {
        // 2000 bytes cannot fit once the filler has used up the tmpfs.
        const Result r = writeWholeFile(target, QByteArray(2000, 'n'));
        QVERIFY(!r.ok());
        error = r.error().args.join(QLatin1Char(' '));
    } else if (writer == QLatin1String("SaveConfiguration")) {
        const Result r = SaveConfiguration(m_doc, target);
        QVERIFY(!r.ok());
        // SaveConfiguration's error is turned into text through the document's word lookup, not by
        // joining its arguments.
        error = m_doc.word(r.error());
    } else if (writer == QLatin1String("CsvChannelFile")) {
        const CsvFileResult r = CsvChannelFile::exportFile(m_doc, target);
        QVERIFY(!r.result.ok());
        error = r.result.error().args.join(QLatin1Char(' '));
    } else {
        // A name such as "export csv" splits into the verb and the format; import reads the
        // matching sample, and export reads sample.q42 with --format.
        const QStringList words = writer.split(QLatin1Char(' '));
        QStringList arguments;
        if (words.at(0) == QLatin1String("import"))
            arguments = {
                QStringLiteral("import"),
                input(words.at(1) == QLatin1String("json") ? "sample.json" : "sample.csv")};
        else
            arguments = {QStringLiteral("export"), input("sample.q42"), QStringLiteral("--format"),
                         words.at(1)};
        const Cli r = cli(arguments + QStringList{QStringLiteral("-o"), target});
        // The command line reports failure as exit code 1 and its message on stderr.
        QCOMPARE(r.exitCode, 1);
        error = r.err;
    }
    // The message must carry the full target path.
    QVERIFY2(error.contains(target), qPrintable(error));
    const QString reason = kind == HostileFolder::Kind::Full
                               ? QStringLiteral("No space left on device")
                               : QStringLiteral("(Read-only file system|is not writable)");
    QVERIFY2(error.contains(QRegularExpression(reason)), qPrintable(error));
    // The old file must be byte for byte what HostileFolder wrote.
    QCOMPARE(readAll(target), HostileFolder::oldBytes());
}

// Rows cover document output as well as help and version text, all of which go to stdout.
void TestWholeFile::fullStdoutFails_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString q42 = input("sample.q42");
    QTest::newRow("show") << QStringList{QStringLiteral("show"), q42};
    QTest::newRow("export to stdout") << QStringList{QStringLiteral("export"), q42};
    QTest::newRow("export csv to -")
        << QStringList{QStringLiteral("export"),   q42,
                       QStringLiteral("--format"), QStringLiteral("csv"),
                       QStringLiteral("-o"),       QStringLiteral("-")};
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("verb help") << QStringList{QStringLiteral("show"), QStringLiteral("--help")};
    QTest::newRow("version") << QStringList{QStringLiteral("--version")};
}

void TestWholeFile::fullStdoutFails() {
    QFETCH(QStringList, arguments);
    // /dev/full fails every write with "No space left on device"; systems without it skip.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const Cli r = cli(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("stdout: No space left on device")), qPrintable(r.err));
    // Written as a device rather than as stdout, the same.
    if (arguments.first() == QLatin1String("export")) {
        // mid(0, 2) keeps only "export" and the q42 path, dropping any --format or -o, so
        // /dev/full is given as the output file.
        const Cli device = cli(arguments.mid(0, 2) +
                               QStringList{QStringLiteral("-o"), QStringLiteral("/dev/full")});
        QCOMPARE(device.exitCode, 1);
        // Here the error must name the device path rather than stdout.
        QVERIFY2(device.err.contains(QStringLiteral("/dev/full")), qPrintable(device.err));
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"

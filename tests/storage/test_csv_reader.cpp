/*
 * Checks CsvReader::read on raw bytes: the fields of each record, the line each record starts on,
 * and the error for malformed input, worded through the built-in English table. The data slots
 * hold the cases, and writtenFieldsReadBack checks that the output of CsvWriter::record reads back
 * to the same fields.
 */
#include "document/LanguageTable.h"
#include "storage/CsvReader.h"
#include "storage/CsvWriter.h"

#include <QtTest>

using namespace rq;

using Records = QList<QStringList>;
using Lines = QList<int>;

namespace {

// Words a reader error with the built-in English table, so the checks need no language files on
// disk.
QString english(const Message& m) {
    return wordMessage(m, [](int id) { return LanguageTable::builtinEnglish().text(id); });
}

// Builds a field list from UTF-8 literals, which keeps the data rows short.
QStringList f(std::initializer_list<const char*> fields) {
    QStringList out;
    for (const char* field : fields)
        out += QString::fromUtf8(field);
    return out;
}

} // namespace

class TestCsvReader : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void malformed_data();
    void malformed();
    void writtenFieldsReadBack();
};

// Columns: the input bytes, the expected fields of each record, and the line each record starts
// on, one entry per record.
void TestCsvReader::read_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Records>("records");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("LF") << QByteArray("a,b\n1,2\n") << Records{f({"a", "b"}), f({"1", "2"})}
                        << Lines{1, 2};
    QTest::newRow("CR LF, no final break")
        << QByteArray("a,b\r\n1,2") << Records{f({"a", "b"}), f({"1", "2"})} << Lines{1, 2};
    // A lone CR ends a record and counts as a line, just like LF and CR LF.
    QTest::newRow("lone CR") << QByteArray("a\r1\r") << Records{f({"a"}), f({"1"})} << Lines{1, 2};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFLocation,Name\n")
                                     << Records{f({"Location", "Name"})} << Lines{1};
    QTest::newRow("empty fields kept")
        << QByteArray("a,,c,\n") << Records{f({"a", "", "c", ""})} << Lines{1};
    QTest::newRow("quoted separator and quote") << QByteArray("\"A,B\",\"say \"\"hi\"\"\"\n")
                                                << Records{f({"A,B", "say \"hi\""})} << Lines{1};
    QTest::newRow("quoted empty field is a record")
        << QByteArray("\"\"\n") << Records{f({""})} << Lines{1};
    QTest::newRow("line break inside quotes counts lines")
        << QByteArray("h\r\n\"x\r\ny\"\r\nz\r\n") << Records{f({"h"}), f({"x\r\ny"}), f({"z"})}
        << Lines{1, 2, 4};
    QTest::newRow("blank and separator-only lines skipped")
        << QByteArray("h\n\n,,,\r\n5\n") << Records{f({"h"}), f({"5"})} << Lines{1, 4};
    QTest::newRow("UTF-8 text") << QByteArray("\xE4\xB8\xAD,\xC3\xA9\n")
                                << Records{f({"\xE4\xB8\xAD", "\xC3\xA9"})} << Lines{1};
}

void TestCsvReader::read() {
    QFETCH(QByteArray, input);
    QFETCH(Records, records);
    QFETCH(Lines, lines);
    const CsvReadResult r = CsvReader::read(input);
    // On failure, the English error text becomes the test's message.
    QVERIFY2(r.result.ok(), qPrintable(english(r.result.error())));
    QCOMPARE(r.records.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(r.records.at(i).fields, records.at(i));
        QCOMPARE(r.records.at(i).line, lines.at(i));
    }
}

void TestCsvReader::malformed_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("error");
    QTest::newRow("quote never closed")
        << QByteArray("h\n1\n\"abc\n\n") << QStringLiteral("line 3: a quoted field is not closed");
    QTest::newRow("text after closing quote")
        << QByteArray("h\n\"a\"b\n") << QStringLiteral("line 2: text after the closing quote");
    QTest::newRow("quote in unquoted field")
        << QByteArray("h\nab\"c\n") << QStringLiteral("line 2: a quote inside an unquoted field");
    QTest::newRow("not UTF-8") << QByteArray("h\n1\n\xB2\xE2\n")
                               << QStringLiteral("line 3: not UTF-8 text");
}

void TestCsvReader::malformed() {
    QFETCH(QByteArray, input);
    QFETCH(QString, error);
    const CsvReadResult r = CsvReader::read(input);
    QVERIFY(!r.result.ok());
    // startsWith leaves room for detail after the line and the reason.
    QVERIFY2(english(r.result.error()).startsWith(error), qPrintable(english(r.result.error())));
    // A failed read returns no records at all, not even the ones read before the fault.
    QVERIFY(r.records.isEmpty());
}

void TestCsvReader::writtenFieldsReadBack() {
    // The fields cover a separator, quotes, a CR LF, an empty field and surrounding spaces; the
    // prefix check shows that plain is written bare while the others are quoted, with their quotes
    // doubled.
    const QStringList fields = f({"plain", "a,b", "say \"x\"", "two\r\nlines", "", " spaced "});
    const QString text = CsvWriter::record(fields) + CsvWriter::record(f({"next"}));
    QVERIFY(text.startsWith(QStringLiteral("plain,\"a,b\",\"say \"\"x\"\"\",")));
    const CsvReadResult r = CsvReader::read(text.toUtf8());
    QVERIFY2(r.result.ok(), qPrintable(english(r.result.error())));
    QCOMPARE(r.records.size(), 2);
    QCOMPARE(r.records.at(0).fields, fields);
    QCOMPARE(r.records.at(1).line, 3);
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "test_csv_reader.moc"

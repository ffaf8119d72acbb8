/*
 * Drives the file menu's CSV import and export items end to end through a started main window,
 * with file dialogs, message boxes and the import report answered by scripted handlers instead of
 * a user. Channels are written straight into the document's tables and then exported or imported
 * through the menu actions. Every channel cell is snapshotted and compared before and after each
 * action. Expected report and error lines are built as Message trees and worded through the loaded
 * language table, so the checks follow each language's own text rather than fixed English.
 */
#include "UiTestSupport.h"

#include "document/ConfigDocument.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "ui/ImportReportDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

using namespace rq;
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// Every report dialog shown, in place of the user.
struct ReportCapture {
    // Counts the reports shown; title and lines hold only the last report, because each call
    // overwrites them.
    int shown = 0;
    QString title;
    QStringList lines;

    ScriptedAnswer<decltype(ScriptedPrompts::report)> scripted;

    // The handler captures this, so a ReportCapture has to stay in scope for as long as reports
    // may be shown to it.
    explicit ReportCapture(ScriptedPrompts& prompts)
        : scripted(prompts.report, [this](const ImportReportDialog& dialog) {
              ++shown;
              title = dialog.windowTitle();
              lines = dialog.lines();
          }) {}
};

// Answers each file dialog with `path` and remembers its title.
struct FileAnswer {
    // Titles are appended in the order the dialogs ask, so one FileAnswer can check several items
    // in sequence.
    QStringList titles;

    ScriptedAnswer<decltype(ScriptedPrompts::fileName)> scripted;

    // An empty path stands for a cancelled dialog. The tests put each answer in its own block
    // around a single trigger.
    FileAnswer(ScriptedPrompts& prompts, const QString& path)
        : scripted(prompts.fileName, [this, path](const FileQuestion& question) {
              titles += question.title;
              return path;
          }) {}
};

// Every channel cell, the hidden attributes included.
QStringList channelCells(const ConfigDocument& doc) {
    QStringList cells;
    // For every row from 1 to kChannelCount, the visible columns from RxFreq to Alias and the
    // extra columns from TailElim to ShowAlias are appended in turn. One list comparison then
    // covers all cells, relying on both enum ranges being contiguous.
    for (int row = 1; row <= kChannelCount; ++row) {
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            cells += doc.channels().text(row, c);
        for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
            cells += doc.extras().text(row, c);
    }
    return cells;
}

// Both receive band settings get the same range. Without a selected band an import is refused, as
// the "no band selected" row expects.
void selectBand(ConfigDocument& doc) {
    doc.settings().selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    doc.settings().selectOrAppend(Setting::BandRx1, QStringLiteral("400-470MHz"));
}

// One channel as a test wants it: frequencies as 5-decimal strings, tones as list texts, and three
// flags that choose between the document's own words.
struct PlannedChannel {
    int row;
    const char* rx;
    const char* tx;
    QString rxTone;
    QString txTone;
    bool high;
    bool wide;
    bool scan;
    const char* alias;
};

void enter(ConfigDocument& doc, const PlannedChannel& p) {
    const TextSlots& t = doc.texts();
    ChannelTable& ch = doc.channels();
    // The receive frequency goes in first, and FillNewChannel runs before the other fields, so the
    // planned values are written over whatever the fill sets.
    ch.setText(p.row, Ch::RxFreq, QString::fromLatin1(p.rx));
    doc.FillNewChannel(p.row);
    ch.setText(p.row, Ch::TxFreq, QString::fromLatin1(p.tx));
    ch.setText(p.row, Ch::RxTone, p.rxTone);
    ch.setText(p.row, Ch::TxTone, p.txTone);
    ch.setText(p.row, Ch::Power, p.high ? t.TextHigh : t.TextLow);
    ch.setText(p.row, Ch::Bandwidth, p.wide ? t.TextWide : t.TextNarrow);
    ch.setText(p.row, Ch::ScanAdd, p.scan ? t.TextOn : t.TextOff);
    ch.setText(p.row, Ch::Alias, QString::fromUtf8(p.alias));
    // The hidden tone codes are the tone's index in ToneList, with the document's off word passed
    // for the off entry, so that they agree with the tone texts just entered.
    doc.extras().setText(p.row, Ex::RxCode,
                         QString::number(ToneList::indexOf(p.rxTone, t.TextOff)));
    doc.extras().setText(p.row, Ex::TxCode,
                         QString::number(ToneList::indexOf(p.txTone, t.TextOff)));
}

// A message as a window in that language words it: English where the table lacks the id.
QString worded(const LanguageTable& table, const Message& message) {
    // Each id is looked up in the given table, falling back to the built-in English text for that
    // id.
    return wordMessage(
        message, [&](int id) { return table.text(id, LanguageTable::builtinEnglish().text(id)); });
}

LanguageTable tableOf(const UiFixture& f, const QString& base) {
    const auto table = LanguageTable::load(f.languageDir(), base);
    // A missing table stops the run, so no later comparison is made against an absent table.
    if (!table)
        qFatal("no %s table", qPrintable(base));
    return *table;
}

// A message carrying only an id, used for side and attribute words nested inside other messages.
Message side(int id) {
    return Message(id);
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A failed QVERIFY or QCOMPARE returns from this helper only, and records the failure for the
    // running test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestCsvMenu : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheLanguage_data();
    void itemsFollowTheLanguage();
    void exportThenImportGivesThePlanBack();
    void listOfAnotherToolIsEnteredWithAReport();
    void failedImportChangesNothing_data();
    void failedImportChangesNothing();
    void exportReportsWhatTheListCannotCarry();
    void reportAndErrorsSpeakTheLanguage_data();
    void reportAndErrorsSpeakTheLanguage();
};

void TestCsvMenu::itemsFollowTheLanguage_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("importCaption");
    QTest::addColumn<QString>("exportCaption");
    // Each row gives the language action's name, the base name of its language file, and the two
    // captions expected in that language.
    QTest::newRow("chinese") << "Chinese1"
                             << "chinese"
                             << "导入CSV..."
                             << "导出CSV...";
    QTest::newRow("english") << "English1"
                             << "english"
                             << "Import CSV..."
                             << "Export CSV...";
    QTest::newRow("taiwan") << "Chinese2"
                            << "taiwan"
                            << "匯入CSV..."
                            << "匯出CSV...";
}

void TestCsvMenu::itemsFollowTheLanguage() {
    QFETCH(QString, item);
    QFETCH(QString, base);
    QFETCH(QString, importCaption);
    QFETCH(QString, exportCaption);
    UiFixture f;
    auto w = f.start();
    // Away from the start language first, so that the captions come from the switch.
    action(w.get(), item == QLatin1String("English1") ? "Chinese1" : "English1")->trigger();
    action(w.get(), item.toLatin1().constData())->trigger();

    QAction* importItem = action(w.get(), "ImportCsv1");
    QAction* exportItem = action(w.get(), "ExportCsv1");
    QCOMPARE(importItem->text(), importCaption);
    QCOMPARE(exportItem->text(), exportCaption);
    // In the file menu after save as, before the separator and exit.
    const QList<QAction*> file = find<QMenu>(w.get(), "fefs1")->actions();
    // Import must sit directly after Save As and export after it, with a separator at the third
    // place after Save As.
    const qsizetype save = file.indexOf(action(w.get(), "SaveAs1"));
    QCOMPARE(file.indexOf(importItem), save + 1);
    QCOMPARE(file.indexOf(exportItem), save + 2);
    QVERIFY(file.at(save + 3)->isSeparator());

    // The file dialogs are titled by the items, without the dots; a cancel changes nothing.
    FileAnswer cancel{f.prompts, QString()};
    const QStringList before = channelCells(w->document());
    importItem->trigger();
    exportItem->trigger();
    // chopped(3) removes the trailing three dots, so for example "Import CSV..." is expected as
    // the title "Import CSV".
    QCOMPARE(cancel.titles, QStringList({importCaption.chopped(3), exportCaption.chopped(3)}));
    QCOMPARE(channelCells(w->document()), before);

    // The report's OK button speaks the language too.
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("ImportReportOk"))->text(),
             LanguageTable::load(f.languageDir(), base)->text(7));
}

void TestCsvMenu::exportThenImportGivesThePlanBack() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    selectBand(doc);
    const QString off = doc.texts().TextOff;
    // One entry is taken from each DCS range, counted from that range's first index, so both
    // normal and inverted codes go through the round trip.
    const QString dcs = ToneList::entryText(ToneList::kFirstDcsNormal + 1);
    const QString dcsInverted = ToneList::entryText(ToneList::kFirstDcsInverted + 5);
    // The plan covers the first and last rows, a split transmit frequency, both DCS kinds, an
    // empty alias and a non-Latin one.
    const PlannedChannel plan[] = {
        {1, "438.12500", "438.12500", off, off, true, true, true, ""},
        {2, "439.00000", "434.00000", QStringLiteral("88.5"), QStringLiteral("88.5"), false, false,
         false, "RPT-1"},
        {7, "446.02500", "446.02500", off, QStringLiteral("67.0"), true, false, true, "中文"},
        {120, "430.05000", "440.05000", dcs, dcsInverted, false, true, true, "AB"},
        {199, "469.97500", "401.00000", QStringLiteral("254.1"), off, true, true, false, "Z"},
    };
    for (const PlannedChannel& p : plan)
        enter(doc, p);
    const QStringList planned = channelCells(doc);
    const QString path = f.dir.filePath(QStringLiteral("plan.csv"));
    // A single capture spans both actions; a count of 0 after each means neither the export nor
    // the import had anything to report.
    ReportCapture report(f.prompts);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ExportCsv1")->trigger();
    }
    QVERIFY(QFile::exists(path));
    QCOMPARE(report.shown, 0);

    // After clearing, the import alone has to bring back every cell, the hidden extras included.
    doc.ClearAllChannels();
    DialogAnswers messages(f.prompts, true);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ImportCsv1")->trigger();
    }
    // No message box may be asked, which means the import raised no error.
    QCOMPARE(messages.asked, 0);
    QCOMPARE(report.shown, 0);
    QCOMPARE(channelCells(doc), planned);
    // The single-channel page shows the imported channel, as after a radio read.
    QCOMPARE(find<QLineEdit>(w.get(), "bsSkinEdit11")->text(), QStringLiteral("438.12500"));
}

void TestCsvMenu::listOfAnotherToolIsEnteredWithAReport() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    selectBand(doc);
    // Row 10 is not named by the file, and it must keep its alias afterwards.
    enter(doc, {10, "440.00000", "440.00000", doc.texts().TextOff, doc.texts().TextOff, true, true,
                true, "KEEP"});
    const QString path = f.dir.filePath(QStringLiteral("other.csv"));
    // Fewer columns, in an order of their own, with values this radio cannot hold.
    writeFile(path, "Location,Frequency,Name,Duplex,Offset,Tone,rToneFreq,Mode,Power,Comment\r\n"
                    "3,438.500000,Repeater,-,5.000000,Tone,88.5,NFM,2.5W,club\r\n"
                    "4,446.006250,simplex,,,,,AM,5W,\r\n"
                    "250,440.000000,far,,,,,FM,5W,\r\n");
    ReportCapture report(f.prompts);
    DialogAnswers messages(f.prompts, true);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ImportCsv1")->trigger();
    }
    QCOMPARE(messages.asked, 0);
    // Exactly one report is shown, with both the summary and the refusal in it.
    QCOMPARE(report.shown, 1);
    QCOMPARE(report.title, QStringLiteral("Import CSV"));
    QVERIFY(report.lines.size() > 1);
    // Location 250 lies outside channels 1 to 199, so it is refused while the other two records
    // are entered.
    QCOMPARE(report.lines.first(),
             QStringLiteral("Channels imported: 2. Refused and left as they were: 1 (listed "
                            "first)."));
    // The refusal comes first, then the changes by channel.
    QCOMPARE(report.lines.value(1),
             QStringLiteral("refused: line 4, channel 250: location 250 is no channel (channels "
                            "are 1-199); line not imported"));
    // After the summary and the refusal, every line must name its file line.
    for (const QString& line : report.lines.mid(2))
        QVERIFY2(line.startsWith(QStringLiteral("line ")), qPrintable(line));
    const auto reported = [&](const char* start) {
        for (const QString& line : report.lines) {
            if (line.startsWith(QLatin1String(start)))
                return true;
        }
        return false;
    };
    for (const char* place :
         {"line 2, channel 3: ", "line 3, channel 4: ", "refused: line 4, channel 250: "})
        QVERIFY2(reported(place), place);

    const ChannelTable& ch = doc.channels();
    QCOMPARE(ch.text(3, Ch::RxFreq), QStringLiteral("438.50000"));
    // Duplex "-" with an offset of 5 gives a transmit frequency of 438.5 − 5 = 433.5. The name
    // "Repeater" is expected upper-cased and cut to "REPEAT", 2.5W as low power and NFM as narrow.
    QCOMPARE(ch.text(3, Ch::TxFreq), QStringLiteral("433.50000"));
    QCOMPARE(ch.text(3, Ch::Alias), QStringLiteral("REPEAT"));
    QCOMPARE(ch.text(3, Ch::Power), doc.texts().TextLow);
    QCOMPARE(ch.text(3, Ch::Bandwidth), doc.texts().TextNarrow);
    QCOMPARE(ch.text(3, Ch::TxTone), QStringLiteral("88.5"));
    QVERIFY(doc.ChannelExists(4));
    // A row the list does not name stays as it was.
    QCOMPARE(ch.text(10, Ch::Alias), QStringLiteral("KEEP"));
}

void TestCsvMenu::failedImportChangesNothing_data() {
    // An empty content means no file is written, so the import meets a path that does not exist.
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("error");
    const QByteArray header = "Location,Name,Frequency,Duplex,Offset,Mode,Power\r\n";
    QTest::newRow("no file") << QByteArray() << true << "Cannot open ";
    QTest::newRow("frequency not a number") << header + "1,A,438.5xx,,,FM,5W\r\n"
                                            << true << "line 2: Frequency \"438.5xx\"";
    // Good records before the bad one are not entered either.
    QTest::newRow("bad record after good ones")
        << header + "1,A,438.500000,,,FM,5W\r\n2,B,439.000000,,,FM,5W\r\n3,C,440,,,FM,lots\r\n"
        << true << "line 4: Power \"lots\"";
    QTest::newRow("no frequency column")
        << QByteArray("Location,Name\r\n1,A\r\n") << true << "line 1: no Frequency column";
    // Only the "line " prefix is required here, since the line the error names is left open.
    QTest::newRow("unclosed quote") << header + "1,\"A,438.500000,,,FM,5W\r\n" << true << "line ";
    QTest::newRow("no band selected") << header + "1,A,438.500000,,,FM,5W\r\n"
                                      << false << "line 2: no band is selected";
}

void TestCsvMenu::failedImportChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(bool, band);
    QFETCH(QString, error);
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    // The band is selected only in rows that expect the failure to come from something else.
    if (band)
        selectBand(doc);
    // Row 1 is the grid's current row, which the commit before an import would check itself.
    enter(doc, {5, "445.00000", "445.00000", doc.texts().TextOff, doc.texts().TextOff, true, true,
                true, "OLD"});
    const QStringList before = channelCells(doc);
    const QString path = f.dir.filePath(QStringLiteral("bad.csv"));
    if (!content.isEmpty())
        writeFile(path, content);

    ReportCapture report(f.prompts);
    DialogAnswers messages(f.prompts, true);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ImportCsv1")->trigger();
    }
    // Each case gives exactly one message box with the error title and the expected prefix, no
    // report, and unchanged cells. This holds even when good records come before the bad one.
    QCOMPARE(messages.asked, 1);
    QCOMPARE(messages.lastTitle, doc.texts().TextErrorTitle);
    QVERIFY2(messages.lastPrompt.startsWith(error), qPrintable(messages.lastPrompt));
    QCOMPARE(report.shown, 0);
    QCOMPARE(channelCells(doc), before);
}

void TestCsvMenu::exportReportsWhatTheListCannotCarry() {
    UiFixture f;
    auto w = f.start();
    ConfigDocument& doc = w->document();
    // The switch to Chinese1 makes the report title and lines come out in that language.
    action(w.get(), "Chinese1")->trigger();
    selectBand(doc);
    enter(doc, {4, "438.00000", "438.00000", doc.texts().TextOff, doc.texts().TextOff, true, true,
                true, ""});
    // DTMF is switched on, which the export has no column for, so the report has to name it.
    doc.channels().setText(4, Ch::Dtmf, doc.texts().TextOn);
    const QString path = f.dir.filePath(QStringLiteral("notes.csv"));
    ReportCapture report(f.prompts);
    DialogAnswers messages(f.prompts, true);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ExportCsv1")->trigger();
    }
    QCOMPARE(messages.asked, 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(report.shown, 1);
    QCOMPARE(report.title, QStringLiteral("导出CSV"));
    const LanguageTable chinese = tableOf(f, QStringLiteral("chinese"));
    // Expected: the count of channels written, then a line for channel 4 holding the value and the
    // DTMF attribute that could not be carried.
    QCOMPARE(
        report.lines,
        QStringList({worded(chinese, Message(textid::kChannelsWritten, {QStringLiteral("1")})),
                     worded(chinese, Message(textid::kReportChannel, {QStringLiteral("4")},
                                             {Message(textid::kExportNoColumn, {doc.texts().TextOn},
                                                      {side(textid::kAttributeDtmf)})}))}));

    // A place that cannot be written is reported, and an earlier export stays whole.
    {
        // This path lies in directories that do not exist, so the write has to fail.
        FileAnswer answer(f.prompts, f.dir.filePath(QStringLiteral("missing/dir/x.csv")));
        action(w.get(), "ExportCsv1")->trigger();
    }
    QCOMPARE(messages.asked, 1);
    QCOMPARE(messages.lastTitle, doc.texts().TextErrorTitle);
    // Only the part of the language's cannot-write text before "%1" is compared, because the rest
    // holds the path.
    QVERIFY2(messages.lastPrompt.startsWith(
                 chinese.text(textid::kCannotWriteFile).section(QStringLiteral("%1"), 0, 0)),
             qPrintable(messages.lastPrompt));
    // The count stays at 1, so a failed export shows no report of its own.
    QCOMPARE(report.shown, 1);
}

// The import report and an import's error in the window's language, the places and values
// filled in, the refusal still first and in bold.
void TestCsvMenu::reportAndErrorsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("base");
    QTest::newRow("english") << "English1"
                             << "english";
    QTest::newRow("chinese") << "Chinese1"
                             << "chinese";
    QTest::newRow("taiwan") << "Chinese2"
                            << "taiwan";
}

void TestCsvMenu::reportAndErrorsSpeakTheLanguage() {
    QFETCH(QString, item);
    QFETCH(QString, base);
    UiFixture f;
    auto w = f.start();
    action(w.get(), item.toLatin1().constData())->trigger();
    const LanguageTable table = tableOf(f, base);
    ConfigDocument& doc = w->document();
    selectBand(doc);
    // Band 2 unselected, so that its range is named by the "none selected" word.
    doc.settings().setIndex(Setting::BandRx1, -1);
    const QString path = f.dir.filePath(QStringLiteral("list.csv"));
    // Record 3 needs several adjustments, record 4 is off the frequency raster, and record 5 at
    // 500 MHz is outside the selected band.
    writeFile(path, "Location,Frequency,Name,Duplex,Mode,Power,TStep\r\n"
                    "3,438.500000,ab,off,AM,2.5W,12.5\r\n"
                    "4,446.006300,,,,,\r\n"
                    "5,500.000000,,,,,\r\n");
    ReportCapture report(f.prompts);
    DialogAnswers messages(f.prompts, true);
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ImportCsv1")->trigger();
    }
    QCOMPARE(messages.asked, 0);
    QCOMPARE(report.shown, 1);
    // Wraps a message with its file line and channel number, as the report places each change.
    const auto at = [](int line, int channel, const Message& text) {
        return Message(textid::kReportLineChannel,
                       {QString::number(line), QString::number(channel)}, {text});
    };
    const TextSlots& t = doc.texts();
    // The order is the summary, then the refusal, then each change by line. Record 5 falls outside
    // 400-470MHz, with band 2 named as none selected. 2.5W becomes low at 1.0W, step 12.5 gives
    // way to 25.00, AM falls back to wide, "ab" is stored as "AB", and 446.006300 snaps to
    // 446.00625.
    const std::vector<Message> expected{
        Message(textid::kImportRefusedSummary, {QStringLiteral("2"), QStringLiteral("1")}),
        Message(
            textid::kReportRefused, {},
            {at(4, 5,
                Message(textid::kCsvChannelLeft, {},
                        {Message(textid::kFrequencyOutsideRanges, {QStringLiteral("500.000000")},
                                 {Message(textid::kVerbatim, {QStringLiteral("400-470MHz")}),
                                  Message(textid::kNoneSelected), side(textid::kSideReceive)})}))}),
        at(2, 3, Message(textid::kCsvTransmitOff)),
        at(2, 3,
           Message(textid::kCsvPowerTaken,
                   {QStringLiteral("2.5W"), t.TextLow, QStringLiteral("1.0W")})),
        at(2, 3,
           Message(textid::kCsvStepNotTaken, {QStringLiteral("12.5"), QStringLiteral("25.00")})),
        at(2, 3, Message(textid::kCsvModeUnknown, {QStringLiteral("AM"), t.TextWide})),
        at(2, 3,
           Message(textid::kCsvNameStored, {QStringLiteral("ab"), QStringLiteral("AB")},
                   {Message(textid::kCsvAliasUpper)})),
        at(3, 4,
           Message(textid::kFrequencyOffRaster,
                   {QStringLiteral("446.006300"), QStringLiteral("446.00625")},
                   {side(textid::kSideReceive)})),
    };
    QStringList lines;
    for (const Message& m : expected)
        lines += worded(table, m);
    QCOMPARE(report.lines, lines);
    const auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("ImportReportText"));
    QTextCursor cursor(text->document()->findBlockByNumber(1));
    // Moving one character forward lets charFormat read the format of the block's first character;
    // block 1 is the refusal and must be bold.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    cursor = QTextCursor(text->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::NextCharacter);
    // Block 2, the first change, must not be bold.
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));

    // An error names its line in the same language.
    writeFile(path, "Location,Frequency\r\n1,438.5xx\r\n");
    {
        FileAnswer answer(f.prompts, path);
        action(w.get(), "ImportCsv1")->trigger();
    }
    // The earlier import asked nothing, so this error is the first message box.
    QCOMPARE(messages.asked, 1);
    QCOMPARE(messages.lastPrompt,
             worded(table,
                    Message(textid::kCsvAtLine, {QStringLiteral("2")},
                            {Message(textid::kCsvNotANumber,
                                     {QStringLiteral("Frequency"), QStringLiteral("438.5xx")})})));
}

QTEST_MAIN(TestCsvMenu)
#include "test_csv_menu.moc"

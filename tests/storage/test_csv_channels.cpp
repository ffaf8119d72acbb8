/*
 * Tests importing channels from, and exporting them to, comma-separated lists. Records are built
 * from a fixed header and a base record with named fields replaced, imported into an English
 * document with band 1 selected, and the resulting channel and extra cells, notes and errors are
 * compared. Messages are turned into English text through the built-in table, so expectations are
 * fixed strings. Import is checked for tone modes, values it cannot take, other file shapes,
 * locations, dual-band ranges, malformed files and the band default. Export is checked on its
 * record layout and notes, a round trip must return the same cells and bytes, and every list text
 * must exist in each language with the same placeholders.
 */
#include "document/ConfigDocument.h"
#include "document/FrequencyNormaliser.h"
#include "document/LanguageTable.h"
#include "document/TextIds.h"
#include "document/ToneList.h"
#include "storage/CsvChannelExport.h"
#include "storage/CsvChannelImport.h"
#include "storage/CsvColumns.h"
#include "storage/CsvReader.h"

#include <QtTest>
#include <memory>

using namespace rq;

// Lets Message travel as a data column in reportInTheDocumentsLanguage.
Q_DECLARE_METATYPE(rq::Message)
using Ch = ChannelTable;
using Ex = ChannelExtraTable;

namespace {

// record() finds a field's column by its name here, so the header and kBaseRecord must keep the
// same order and count.
const QString kHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
// A simplex channel 1 with every column at the value a list writes when it has nothing to say.
const QString kBaseRecord =
    QStringLiteral("1,,438.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5.0W,,,,,");

// An English document with band 1 "400-470MHz" selected and the 25 kHz step.
std::unique_ptr<ConfigDocument> newDocument() {
    // Without the English table no case can give its expected text, so the run stops at once
    // through qFatal.
    auto doc = std::make_unique<ConfigDocument>();
    const auto english =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("english"));
    if (!english)
        qFatal("english language table missing");
    doc->applyLanguage(*english);
    // selectOrAppend adds the band text when the list lacks it and selects it; imports check each
    // receive frequency against the selected band.
    doc->settings().selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    return doc;
}

// The base record with some fields replaced: "Duplex=+;Offset=5.000000". A value is the raw CSV
// field, quotes included.
QString record(const QString& changes) {
    // Example: "Duplex=+;Offset=5.000000" puts "+" at column 3 and "5.000000" at column 4; an
    // empty part after a trailing semicolon is skipped.
    QStringList fields = kBaseRecord.split(QLatin1Char(','));
    const QStringList header = kHeader.split(QLatin1Char(','));
    for (const QString& change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const qsizetype at = header.indexOf(change.left(eq));
        // A misspelt column name stops the run instead of leaving the base value in place
        // unnoticed.
        if (at < 0)
            qFatal("no column %s", qPrintable(change.left(eq)));
        // Everything after the first "=" is the value, so a value may itself hold "=".
        fields[at] = change.mid(eq + 1);
    }
    return fields.join(QLatin1Char(','));
}

QString record(const char* changes) {
    return record(QString::fromUtf8(changes));
}

// Converts UTF-8 literals, so expectations can be written with non-ASCII bytes.
QStringList list(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out += QString::fromUtf8(t);
    return out;
}

// Passed with a tone text to ToneList::indexOf, here and when filling the extras, so the stored
// code matches the tone cell.
const QString kOff = QStringLiteral("OFF");

QByteArray csv(const QStringList& records) {
    return (kHeader + QLatin1Char('\n') + records.join(QLatin1Char('\n')) + QLatin1Char('\n'))
        .toUtf8();
}

// Words a Message with the built-in English table rather than a loaded one, so the expected
// strings stay fixed.
QString english(const Message& m) {
    return wordMessage(m, [](int id) { return LanguageTable::builtinEnglish().text(id); });
}

QStringList english(const std::vector<Message>& messages) {
    QStringList out;
    for (const Message& m : messages)
        out += english(m);
    return out;
}

// All notes joined by newlines, for substring checks and for failure output.
QString notesOf(const CsvImportResult& r) {
    return english(r.result.notes()).join(QLatin1Char('\n'));
}

QString errorOf(const CsvImportResult& r) {
    return english(r.result.error());
}

// Every data cell of both tables, to prove that a failed import changed nothing.
QStringList allCells(const ConfigDocument& doc) {
    QStringList cells;
    // Reads RxFreq to Alias and TailElim to ShowAlias for rows 1 to kChannelCount; equal lists
    // before and after show that nothing was written.
    for (int r = 1; r <= kChannelCount; ++r) {
        for (int c = Ch::RxFreq; c <= Ch::Alias; ++c)
            cells += doc.channels().text(r, c);
        for (int c = Ex::TailElim; c <= Ex::ShowAlias; ++c)
            cells += doc.extras().text(r, c);
    }
    return cells;
}

// The exported record of one channel, split into its fields.
QStringList exportedFields(const ConfigDocument& doc, int channel) {
    // Exports the whole document and reads it back; the first record whose Location equals the
    // channel number is returned, and a channel not exported gives an empty list.
    const CsvReadResult read = CsvReader::read(CsvChannelExport::exportChannels(doc).data);
    for (const CsvRecord& r : read.records) {
        if (r.fields.value(0) == QString::number(channel))
            return r.fields;
    }
    return {};
}

} // namespace

class TestCsvChannels : public QObject {
    Q_OBJECT
private slots:
    void toneModes_data();
    void toneModes();
    void tonesNotTaken_data();
    void tonesNotTaken();
    void channelValues_data();
    void channelValues();
    void otherFileShapes_data();
    void otherFileShapes();
    void locations();
    void dualBandLists_data();
    void dualBandLists();
    void malformed_data();
    void malformed();
    void noBandSelected();
    void exportedRecord();
    void exportNotesWhatItCannotCarry();
    void roundTrip();
    void everyTextInEveryLanguage();
    void reportInTheDocumentsLanguage_data();
    void reportInTheDocumentsLanguage();
};

// Tone columns as a list writes them: Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity,
// RxDtcsCode, CrossMode. Each row is canonical, so exporting the imported channel must give the
// same seven fields back.
void TestCsvChannels::toneModes_data() {
    QTest::addColumn<QString>("tones");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");

    // Each row: the seven tone fields, then the RxTone and TxTone cells the import must give.
    QTest::newRow("none") << ",88.5,88.5,023,NN,023,Tone->Tone"
                          << "OFF"
                          << "OFF";
    QTest::newRow("Tone: transmit only") << "Tone,88.5,88.5,023,NN,023,Tone->Tone"
                                         << "OFF"
                                         << "88.5";
    QTest::newRow("TSQL") << "TSQL,100.0,100.0,023,NN,023,Tone->Tone"
                          << "100.0"
                          << "100.0";
    QTest::newRow("TSQL lowest tone") << "TSQL,63.0,63.0,023,NN,023,Tone->Tone"
                                      << "63.0"
                                      << "63.0";
    QTest::newRow("DTCS NN") << "DTCS,88.5,88.5,023,NN,023,Tone->Tone"
                             << "D023N"
                             << "D023N";
    // The first polarity letter is transmit and the second receive: NR gives D754N on transmit and
    // D754I on receive.
    QTest::newRow("DTCS NR") << "DTCS,88.5,88.5,754,NR,023,Tone->Tone"
                             << "D754I"
                             << "D754N";
    QTest::newRow("DTCS RN") << "DTCS,88.5,88.5,017,RN,023,Tone->Tone"
                             << "D017N"
                             << "D017I";
    QTest::newRow("DTCS RR") << "DTCS,88.5,88.5,023,RR,023,Tone->Tone"
                             << "D023I"
                             << "D023I";
    // In Cross mode rToneFreq is the transmit tone and cToneFreq the receive tone, so 67.0 is sent
    // and 254.1 received.
    QTest::newRow("Cross Tone->Tone") << "Cross,67.0,254.1,023,NN,023,Tone->Tone"
                                      << "254.1"
                                      << "67.0";
    // Tone->DTCS sends rToneFreq and receives RxDtcsCode with the second polarity letter; the
    // unused fields keep the base values.
    QTest::newRow("Cross Tone->DTCS") << "Cross,67.0,88.5,023,NN,754,Tone->DTCS"
                                      << "D754N"
                                      << "67.0";
    QTest::newRow("Cross Tone->DTCS inverted") << "Cross,67.0,88.5,023,NR,754,Tone->DTCS"
                                               << "D754I"
                                               << "67.0";
    QTest::newRow("Cross DTCS->Tone") << "Cross,88.5,71.9,025,RN,023,DTCS->Tone"
                                      << "71.9"
                                      << "D025I";
    QTest::newRow("Cross DTCS->DTCS") << "Cross,88.5,88.5,023,NR,754,DTCS->DTCS"
                                      << "D754I"
                                      << "D023N";
    // The same code on both sides with different polarities is written as plain DTCS with RN, the
    // form export gives back.
    QTest::newRow("Cross DTCS->DTCS same code, other polarity only as DTCS")
        << "DTCS,88.5,88.5,023,RN,023,Tone->Tone"
        << "D023N"
        << "D023I";
    // An empty side before "->" leaves transmit off.
    QTest::newRow("Cross ->Tone") << "Cross,88.5,123.0,023,NN,023,->Tone"
                                  << "123.0"
                                  << "OFF";
    QTest::newRow("Cross ->DTCS") << "Cross,88.5,88.5,023,NR,131,->DTCS"
                                  << "D131I"
                                  << "OFF";
    QTest::newRow("Cross DTCS->") << "Cross,88.5,88.5,654,RN,023,DTCS->"
                                  << "OFF"
                                  << "D654I";
}

void TestCsvChannels::toneModes() {
    QFETCH(QString, tones);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    const QStringList t = tones.split(QLatin1Char(','));
    const QString row = record(QStringLiteral("Tone=%1;rToneFreq=%2;cToneFreq=%3;DtcsCode=%4;"
                                              "DtcsPolarity=%5;RxDtcsCode=%6;CrossMode=%7")
                                   .arg(t[0], t[1], t[2], t[3], t[4], t[5], t[6]));
    auto doc = newDocument();
    const CsvImportResult r = CsvChannelImport::importChannels(csv({row}), *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QVERIFY2(r.result.notes().empty(), qPrintable(notesOf(r)));
    QCOMPARE(doc->channels().text(1, Ch::RxTone), rx);
    QCOMPARE(doc->channels().text(1, Ch::TxTone), tx);
    // The extras hold each tone's list index, which indexOf gives for the expected cell text.
    QCOMPARE(doc->extras().text(1, Ex::RxCode), QString::number(ToneList::indexOf(rx, kOff)));
    QCOMPARE(doc->extras().text(1, Ex::TxCode), QString::number(ToneList::indexOf(tx, kOff)));

    // Fields 5 to 11 of the exported record are the seven tone columns; getting the row's fields
    // back shows each row is canonical.
    QCOMPARE(exportedFields(*doc, 1).mid(5, 7), t);
}

void TestCsvChannels::tonesNotTaken_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("note");

    // Tone mode sends rToneFreq; 69.4 is not in the list, so transmit stays off and one note says
    // so.
    QTest::newRow("CTCSS not in the list")
        << "Tone=Tone;rToneFreq=69.4"
        << "OFF"
        << "OFF"
        << "line 2, channel 1: transmit tone 69.4 Hz is not in the tone list; transmit tone off";
    QTest::newRow("TSQL not in the list")
        << "Tone=TSQL;cToneFreq=62.5"
        << "OFF"
        << "OFF"
        << "transmit and receive tone 62.5 Hz is not in the tone list";
    // Only the receive code is refused; the transmit tone 67.0 on the other side is kept.
    QTest::newRow("Cross keeps the side it can take")
        << "Tone=Cross;CrossMode=Tone->DTCS;rToneFreq=67.0;RxDtcsCode=777"
        << "OFF"
        << "67.0"
        << "receive DCS code 777 is not in the tone list; receive tone off";
    QTest::newRow("DCS code not in the list")
        << "Tone=DTCS;DtcsCode=024"
        << "OFF"
        << "OFF"
        << "transmit and receive DCS code 024 is not in the tone list";
    QTest::newRow("unknown cross mode") << "Tone=Cross;CrossMode=Tone->Tome"
                                        << "OFF"
                                        << "OFF"
                                        << "CrossMode \"Tone->Tome\" is not known; tones off";
    QTest::newRow("unknown tone mode") << "Tone=DV"
                                       << "OFF"
                                       << "OFF"
                                       << "tone mode \"DV\" is not known; tones off";
    // A polarity whose receive letter is neither N nor R takes normal on that side, with a note.
    QTest::newRow("bad polarity letter")
        << "Tone=DTCS;DtcsCode=023;DtcsPolarity=NX"
        << "D023N"
        << "D023N"
        << "DtcsPolarity \"NX\" has no receive polarity N or R; normal taken";
    // Values that differ only in form, 100 for 100.0 or 23 for 023, are taken without a note.
    QTest::newRow("tone written without decimals") << "Tone=Tone;rToneFreq=100"
                                                   << "OFF"
                                                   << "100.0"
                                                   << "";
    QTest::newRow("DCS code without leading zero") << "Tone=DTCS;DtcsCode=23"
                                                   << "D023N"
                                                   << "D023N"
                                                   << "";
}

void TestCsvChannels::tonesNotTaken() {
    QFETCH(QString, changes);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, note);
    auto doc = newDocument();
    const CsvImportResult r = CsvChannelImport::importChannels(csv({record(changes)}), *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QCOMPARE(doc->channels().text(1, Ch::RxTone), rx);
    QCOMPARE(doc->channels().text(1, Ch::TxTone), tx);
    if (note.isEmpty()) {
        QVERIFY2(r.result.notes().empty(), qPrintable(notesOf(r)));
    } else {
        // Exactly one note, and the expected text need only be part of it, so a row can name just
        // its distinctive words.
        QCOMPARE(r.result.notes().size(), size_t(1));
        QVERIFY2(notesOf(r).contains(note), qPrintable(notesOf(r)));
    }
}

// Cells compared: RxFreq, TxFreq, Power, Bandwidth, ScanAdd, Alias.
void TestCsvChannels::channelValues_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("note"); // empty: no note at all

    // An empty note means the row must give no note at all.
    const QString ok;
    QTest::newRow("simplex") << ""
                             << "438.12500|438.12500|High|Wide|ON|" << ok;
    QTest::newRow("duplex +") << "Duplex=+;Offset=5.000000"
                              << "438.12500|443.12500|High|Wide|ON|" << ok;
    QTest::newRow("duplex -") << "Duplex=-;Offset=7.600000"
                              << "438.12500|430.52500|High|Wide|ON|" << ok;
    QTest::newRow("split") << "Duplex=split;Offset=462.562500"
                           << "438.12500|462.56250|High|Wide|ON|" << ok;
    // Duplex "off" keeps transmit on the receive frequency and notes that a channel cannot switch
    // transmit off.
    QTest::newRow("duplex off") << "Duplex=off"
                                << "438.12500|438.12500|High|Wide|ON|"
                                << "transmit off cannot be set per channel";
    // 438.123400 is off the raster and moves to the nearest point 438.12500; the next two rows
    // show a 250 Hz step and a 6.25 kHz step held as they are.
    QTest::newRow("receive off the raster")
        << "Frequency=438.123400"
        << "438.12500|438.12500|High|Wide|ON|"
        << "line 2, channel 1: receive frequency 438.123400 MHz is not a step the radio holds; "
           "stored as 438.12500 MHz, the nearest channel raster point";
    QTest::newRow("a 250 Hz step kept") << "Frequency=438.123250"
                                        << "438.12325|438.12325|High|Wide|ON|" << ok;
    QTest::newRow("6.25 kHz raster kept") << "Frequency=446.006250"
                                          << "446.00625|446.00625|High|Wide|ON|" << ok;
    QTest::newRow("narrow") << "Mode=NFM"
                            << "438.12500|438.12500|High|Narrow|ON|" << ok;
    QTest::newRow("AM") << "Mode=AM"
                        << "438.12500|438.12500|High|Wide|ON|"
                        << "mode \"AM\" is not available; Wide taken";
    QTest::newRow("skipped") << "Skip=S"
                             << "438.12500|438.12500|High|Wide|OFF|" << ok;
    QTest::newRow("priority") << "Skip=P"
                              << "438.12500|438.12500|High|Wide|ON|"
                              << "priority scan (Skip \"P\") is not available";
    QTest::newRow("low power") << "Power=1.0W"
                               << "438.12500|438.12500|Low|Wide|ON|" << ok;
    // 3.0W is taken as High and 0.5W as Low, each with a note; 5 without a unit needs none.
    QTest::newRow("3 W is high") << "Power=3.0W"
                                 << "438.12500|438.12500|High|Wide|ON|"
                                 << "power 3.0W taken as High (5.0W)";
    QTest::newRow("0.5 W is low") << "Power=0.5W"
                                  << "438.12500|438.12500|Low|Wide|ON|"
                                  << "power 0.5W taken as Low (1.0W)";
    QTest::newRow("power without unit") << "Power=5"
                                        << "438.12500|438.12500|High|Wide|ON|" << ok;
    // Quotes let the name hold a comma; characters the alias cannot hold are dropped and the rest
    // is upper-cased, each reason listed in the note.
    QTest::newRow("name with a comma in quotes")
        << "Name=\"RPT,1\""
        << "438.12500|438.12500|High|Wide|ON|RPT1"
        << "name \"RPT,1\" stored as \"RPT1\" (\",\" not allowed in an alias)";
    QTest::newRow("name in lower case with signs")
        << "Name=ab-1!/x"
        << "438.12500|438.12500|High|Wide|ON|AB-1/X"
        << "name \"ab-1!/x\" stored as \"AB-1/X\" (\"!\" not allowed in an alias, upper case)";
    // The alias holds six bytes, so REPEATER is cut to REPEAT; a name of double-byte characters
    // keeps only what fits in six bytes.
    QTest::newRow("name too long") << "Name=REPEATER"
                                   << "438.12500|438.12500|High|Wide|ON|REPEAT"
                                   << "(cut to 6 bytes)";
    QTest::newRow("name of double-byte characters")
        << "Name=\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0\xE4\xB8\x80"
        << "438.12500|438.12500|High|Wide|ON|\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0"
        << "(cut to 6 bytes)";
    // A character GBK cannot hold is dropped like any other character the alias does not allow.
    QTest::newRow("name GBK cannot hold") << "Name=A\xF0\x9F\x98\x80"
                                          << "438.12500|438.12500|High|Wide|ON|A"
                                          << "not allowed in an alias";
    // The step is one setting for every channel, so a record's other step is noted and not taken.
    QTest::newRow("other step") << "TStep=12.50"
                                << "438.12500|438.12500|High|Wide|ON|"
                                << "TStep 12.50 kHz not taken: the step is one setting for all "
                                   "channels (25.00 kHz)";
    QTest::newRow("comment") << "Comment=club net"
                             << "438.12500|438.12500|High|Wide|ON|"
                             << "Comment \"club net\" has no place in a channel; not taken";
}

void TestCsvChannels::channelValues() {
    QFETCH(QString, changes);
    QFETCH(QString, cells);
    QFETCH(QString, note);
    auto doc = newDocument();
    const CsvImportResult r = CsvChannelImport::importChannels(csv({record(changes)}), *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    // r.channels counts the channels written, here the single record's.
    QCOMPARE(r.channels, 1);
    const ChannelTable& ch = doc->channels();
    const QStringList got{ch.text(1, Ch::RxFreq),  ch.text(1, Ch::TxFreq),
                          ch.text(1, Ch::Power),   ch.text(1, Ch::Bandwidth),
                          ch.text(1, Ch::ScanAdd), ch.text(1, Ch::Alias)};
    QCOMPARE(got.join(QLatin1Char('|')), cells);
    if (note.isEmpty()) {
        QVERIFY2(r.result.notes().empty(), qPrintable(notesOf(r)));
    } else {
        QCOMPARE(r.result.notes().size(), size_t(1));
        QVERIFY2(notesOf(r).contains(note), qPrintable(notesOf(r)));
    }
    // What the list cannot say is the new-channel default.
    QCOMPARE(ch.text(1, Ch::Dtmf), QStringLiteral("OFF"));
    QCOMPARE(doc->extras().text(1, Ex::TailElim), QStringLiteral("ON"));
}

void TestCsvChannels::otherFileShapes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("rxFreq");
    QTest::addColumn<QString>("alias");

    // Columns a file lacks take the new-channel defaults checked below: transmit on the receive
    // frequency, no tone, High.
    QTest::newRow("only Location and Frequency")
        << QByteArray("Location,Frequency\n7,446.006250\n") << 7 << "446.00625"
        << "";
    // A UTF-8 byte-order mark before the header and CR LF line ends must change neither column
    // names nor values.
    QTest::newRow("byte-order mark and CR LF")
        << (QByteArray("\xEF\xBB\xBF") + csv({record("Location=9;Name=BOM")}).replace('\n', "\r\n"))
        << 9 << "438.12500"
        << "BOM";
    // Columns are matched by name whatever their order, "name" in lower case included; the unknown
    // Extra column is ignored.
    QTest::newRow("columns in another order, unknown ones ignored")
        << QByteArray("Frequency,Extra,name,Location\r\n439.000000,x,far,12\r\n") << 12
        << "439.00000"
        << "FAR";
}

void TestCsvChannels::otherFileShapes() {
    QFETCH(QByteArray, file);
    QFETCH(int, channel);
    QFETCH(QString, rxFreq);
    QFETCH(QString, alias);
    auto doc = newDocument();
    const CsvImportResult r = CsvChannelImport::importChannels(file, *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QCOMPARE(r.channels, 1);
    const ChannelTable& ch = doc->channels();
    QCOMPARE(ch.text(channel, Ch::RxFreq), rxFreq);
    QCOMPARE(ch.text(channel, Ch::TxFreq), rxFreq);
    QCOMPARE(ch.text(channel, Ch::Alias), alias);
    // With no tone columns the channel has no tone: OFF with RxCode 0.
    QCOMPARE(ch.text(channel, Ch::RxTone), QStringLiteral("OFF"));
    QCOMPARE(ch.text(channel, Ch::Power), QStringLiteral("High"));
    QCOMPARE(doc->extras().text(channel, Ex::RxCode), QStringLiteral("0"));
}

void TestCsvChannels::locations() {
    auto doc = newDocument();
    doc->channels().setText(5, Ch::RxFreq, QStringLiteral("420.00000"));
    doc->FillNewChannel(5);
    doc->channels().setText(6, Ch::RxFreq, QStringLiteral("421.00000"));
    doc->FillNewChannel(6);
    doc->channels().setText(6, Ch::Alias, QStringLiteral("KEEP"));
    // Locations 0 and 200 lie outside 1-199 and are refused; location 5 comes twice, and the later
    // line replaces the first with a note.
    const CsvImportResult r = CsvChannelImport::importChannels(
        csv({record("Location=0"), record("Location=200"), record("Location=5;Name=FIRST"),
             record("Location=5;Name=SECOND;Frequency=430.000000")}),
        *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QCOMPARE(english(r.result.notes()),
             list({"refused: line 2, channel 0: location 0 is no channel (channels are 1-199); "
                   "line not imported",
                   "refused: line 3, channel 200: location 200 is no channel (channels are "
                   "1-199); line not imported",
                   "line 5, channel 5: replaces the channel of line 4"}));
    // refused counts refused lines, and channels counts channels written, so the two lines for
    // channel 5 count once.
    QCOMPARE(r.refused, 2);
    QCOMPARE(r.channels, 1);
    QCOMPARE(doc->channels().text(5, Ch::Alias), QStringLiteral("SECOND"));
    QCOMPARE(doc->channels().text(5, Ch::RxFreq), QStringLiteral("430.00000"));
    // A row the list does not name stays as it was.
    QCOMPARE(doc->channels().text(6, Ch::Alias), QStringLiteral("KEEP"));
}

// Lists as clubs and other radios write them, into a radio with band 1 400-470 MHz and band 2
// 136-174 MHz. Rows: "channel:rx|tx|alias" of every channel that is not empty afterwards; row 9
// holds "420.00000|420.00000|KEEP" before the import, to show a refused channel leaves it alone.
void TestCsvChannels::dualBandLists_data() {
    QTest::addColumn<int>("band"); // the "Band" index: 1 selects band 1, 0 band 2
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("report");

    // The lines give only Location, Name, Frequency, Duplex, Offset and an empty TStep; 2 m and 70
    // cm channels import whichever band is selected.
    const QString mixed = QStringLiteral("1,W1AW,146.940000,-,0.600000,\n"
                                         "2,UHF,444.100000,+,5.000000,\n"
                                         "3,CALL,146.520000,,,\n"
                                         "4,GMRS,462.562500,+,5.000000,\n"
                                         "5,FRS,467.712500,,,");
    const QString mixedRows = QStringLiteral("1:146.94000|146.34000|W1AW\n"
                                             "2:444.10000|449.10000|UHF\n"
                                             "3:146.52000|146.52000|CALL\n"
                                             "4:462.56250|467.56250|GMRS\n"
                                             "5:467.71250|467.71250|FRS\n"
                                             "9:420.00000|420.00000|KEEP");
    QTest::newRow("2 m and 70 cm, band 1 selected") << 1 << mixed << mixedRows << "";
    QTest::newRow("2 m and 70 cm, band 2 selected") << 0 << mixed << mixedRows << "";
    // 223.5 MHz fits neither receive range, so that line is refused and channel 9 keeps its
    // earlier content.
    QTest::newRow("outside both ranges")
        << 1
        << "1,SAT,435.300000,,,\n"
           "9,1.25M,223.500000,-,1.600000,"
        << "1:435.30000|435.30000|SAT\n"
           "9:420.00000|420.00000|KEEP"
        << "refused: line 3, channel 9: receive frequency 223.500000 MHz is outside both receive "
           "ranges (band 1: 400-470MHz, band 2: 136-174MHz); the channel was left as it was";
    QTest::newRow("offset leaves the transmit range")
        << 1
        << "9,EDGE,173.900000,+,0.600000,\n"
           "2,OK,173.900000,-,0.600000,"
        << "2:173.90000|173.30000|OK\n"
           "9:420.00000|420.00000|KEEP"
        << "refused: line 2, channel 9: transmit frequency 174.500000 MHz is outside both "
           "transmit ranges (band 1: 400-470MHz, band 2: 136-174MHz); the channel was left as "
           "it was";
    // A list numbered from 0 loses only its first line; the others keep their own locations, with
    // no shift.
    QTest::newRow("locations from 0")
        << 1
        << "0,ZERO,146.520000,,,\n"
           "1,ONE,438.500000,,,"
        << "1:438.50000|438.50000|ONE\n"
           "9:420.00000|420.00000|KEEP"
        << "refused: line 2, channel 0: location 0 is no channel (channels are 1-199); line not "
           "imported";
    QTest::newRow("locations from 1") << 1
                                      << "1,ONE,438.500000,,,\n"
                                         "2,TWO,146.520000,,,"
                                      << "1:438.50000|438.50000|ONE\n"
                                         "2:146.52000|146.52000|TWO\n"
                                         "9:420.00000|420.00000|KEEP"
                                      << "";
    QTest::newRow("name longer than the alias")
        << 1 << "1,REPEATER,438.500000,,,"
        << "1:438.50000|438.50000|REPEAT\n"
           "9:420.00000|420.00000|KEEP"
        << "line 2, channel 1: name \"REPEATER\" stored as \"REPEAT\" (cut to 6 bytes)";
    // The "1" after the second name stands in its own literal, since inside one literal the hex
    // escape before it would take it as one more hex digit.
    QTest::newRow("GBK names")
        << 1
        << "1,\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0\xE4\xB8\x80,438.500000,,,\n"
           "2,\xE5\x8C\x97\xE4\xBA\xAC"
           "1,146.520000,,,"
        << "1:438.50000|438.50000|\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0\n"
           "2:146.52000|146.52000|\xE5\x8C\x97\xE4\xBA\xAC"
           "1\n"
           "9:420.00000|420.00000|KEEP"
        << "line 2, channel 1: name \"\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0\xE4\xB8\x80\" stored "
           "as \"\xE4\xB8\xAD\xE7\xBB\xA7\xE5\x8F\xB0\" (cut to 6 bytes)";
    // Refusals first whatever their place in the file, then changes by channel, then each
    // repeated kind of note once.
    QTest::newRow("report order")
        << 1
        << "3,A,438.500000,,,12.50\n"
           "2,B,438.501100,,,12.50\n"
           "1,C,438.500000,,,12.50\n"
           "7,D,520.000000,,,"
        << "1:438.50000|438.50000|C\n"
           "2:438.50000|438.50000|B\n"
           "3:438.50000|438.50000|A\n"
           "9:420.00000|420.00000|KEEP"
        << "refused: line 5, channel 7: receive frequency 520.000000 MHz is outside both receive "
           "ranges (band 1: 400-470MHz, band 2: 136-174MHz); the channel was left as it was\n"
           "line 3, channel 2: receive frequency 438.501100 MHz is not a step the radio holds; "
           "stored as 438.50000 MHz, the nearest channel raster point\n"
           "TStep not taken on 3 lines: the step is one setting for all channels (25.00 kHz)";
}

void TestCsvChannels::dualBandLists() {
    QFETCH(int, band);
    QFETCH(QString, records);
    QFETCH(QString, rows);
    QFETCH(QString, report);
    auto doc = newDocument();
    RadioSettings& s = doc->settings();
    // Both bands get receive and transmit ranges, so every frequency is checked against two pairs
    // of ranges.
    s.selectOrAppend(Setting::BandRx1, QStringLiteral("136-174MHz"));
    s.selectOrAppend(Setting::BandTx, QStringLiteral("400-470MHz"));
    s.selectOrAppend(Setting::BandTx1, QStringLiteral("136-174MHz"));
    s.setIndex(Setting::Band, band);
    doc->channels().setText(9, Ch::RxFreq, QStringLiteral("420.00000"));
    doc->FillNewChannel(9);
    doc->channels().setText(9, Ch::Alias, QStringLiteral("KEEP"));

    const QByteArray file =
        "Location,Name,Frequency,Duplex,Offset,TStep\n" + records.toUtf8() + "\n";
    const CsvImportResult r = CsvChannelImport::importChannels(file, *doc);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QStringList got;
    const ChannelTable& ch = doc->channels();
    // Every row with a receive frequency is listed in row order, so the untouched row 9 appears in
    // each expected list.
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!ch.text(row, Ch::RxFreq).isEmpty())
            got += QStringLiteral("%1:%2|%3|%4")
                       .arg(row)
                       .arg(ch.text(row, Ch::RxFreq), ch.text(row, Ch::TxFreq),
                            ch.text(row, Ch::Alias));
    }
    QCOMPARE(got.join(QLatin1Char('\n')), rows);
    QCOMPARE(notesOf(r), report);
    // Each refusal note begins with "refused:", so counting that word in the report gives the
    // expected refused count.
    QCOMPARE(r.refused, static_cast<int>(report.count(QStringLiteral("refused:"))));
}

void TestCsvChannels::malformed_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    const QString good = record("Location=3");
    QTest::newRow("no Location column")
        << QByteArray("Name,Frequency\nA,438.0\n") << "line 1: no Location column";
    QTest::newRow("no Frequency column")
        << QByteArray("Location,Name\n1,A\n") << "line 1: no Frequency column";
    QTest::newRow("empty file") << QByteArray() << "line 1: no header line";
    QTest::newRow("Location not a number")
        << csv({good, record("Location=x1")}) << "line 3: Location \"x1\" is not a whole number";
    QTest::newRow("Location not whole")
        << csv({good, record("Location=1.5")}) << "line 3: Location \"1.5\" is not a whole number";
    QTest::newRow("Frequency not a number") << csv({good, record("Frequency=438.1O")})
                                            << "line 3: Frequency \"438.1O\" is not a number";
    // The message escapes control characters, so byte 0x01 appears as the visible text \x01.
    QTest::newRow("control character shown escaped")
        << csv({good, record("Frequency=438.1\x01")})
        << "line 3: Frequency \"438.1\\x01\" is not a number";
    QTest::newRow("Frequency empty")
        << csv({good, record("Frequency=")}) << "line 3: Frequency \"\" is not a number";
    QTest::newRow("Offset not a number")
        << csv({good, record("Duplex=+;Offset=five")}) << "line 3: Offset \"five\" is not a number";
    QTest::newRow("tone not a number") << csv({good, record("Tone=Tone;rToneFreq=abc")})
                                       << "line 3: rToneFreq \"abc\" is not a number";
    QTest::newRow("DCS code not a number")
        << csv({good, record("Tone=Cross;CrossMode=DTCS->;DtcsCode=D23")})
        << "line 3: DtcsCode \"D23\" is not a number";
    QTest::newRow("Power not a number")
        << csv({good, record("Power=High")}) << "line 3: Power \"High\" is not a number";
    QTest::newRow("TStep not a number")
        << csv({good, record("TStep=fine")}) << "line 3: TStep \"fine\" is not a number";
    QTest::newRow("quote never closed")
        << csv({good, record("Name=\"OPEN")}) << "line 3: a quoted field is not closed";
}

void TestCsvChannels::malformed() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    auto doc = newDocument();
    // Channel 3 holds content and is also the good record's location, so a failed import that
    // wrote anything would change the cells.
    doc->channels().setText(3, Ch::RxFreq, QStringLiteral("420.00000"));
    doc->FillNewChannel(3);
    const QStringList before = allCells(*doc);
    const CsvImportResult r = CsvChannelImport::importChannels(file, *doc);
    QVERIFY(!r.result.ok());
    QCOMPARE(errorOf(r), error);
    // A failed import carries only the error, no notes, and changes no cell.
    QVERIFY(r.result.notes().empty());
    QCOMPARE(allCells(*doc), before);
}

void TestCsvChannels::noBandSelected() {
    ConfigDocument doc;
    const QStringList before = allCells(doc);
    const QByteArray file = csv({record("Location=4")});
    const CsvImportResult r = CsvChannelImport::importChannels(file, doc);
    QVERIFY(!r.result.ok());
    // With no band selected nothing can be checked, and the error quotes the first receive
    // frequency as the file writes it.
    QCOMPARE(errorOf(r),
             QStringLiteral("line 2: no band is selected to check the receive frequency "
                            "438.125000 MHz against; select a band first"));
    QCOMPARE(allCells(doc), before);

    // A new document gets the radio's own range, once.
    QCOMPARE(english(CsvChannelImport::useDefaultBand(doc)),
             QStringLiteral("no band was selected; band 1 set to 400-470MHz"));
    QCOMPARE(doc.settings().currentText(Setting::BandRx), QStringLiteral("400-470MHz"));
    QCOMPARE(doc.settings().currentText(Setting::BandTx), QStringLiteral("400-470MHz"));
    // When a band is already selected, useDefaultBand returns a null Message and changes nothing,
    // so a second call is harmless.
    QVERIFY(CsvChannelImport::useDefaultBand(doc).isNull());
    QVERIFY(CsvChannelImport::importChannels(file, doc).result.ok());
    QCOMPARE(doc.channels().text(4, Ch::RxFreq), QStringLiteral("438.12500"));

    // A chosen band is never replaced.
    auto chosen = newDocument();
    chosen->settings().selectOrAppend(Setting::BandRx, QStringLiteral("430-440MHz"));
    QVERIFY(CsvChannelImport::useDefaultBand(*chosen).isNull());
    QCOMPARE(selectedBandText(chosen->settings()), QStringLiteral("430-440MHz"));
}

void TestCsvChannels::exportedRecord() {
    auto doc = newDocument();
    ChannelTable& ch = doc->channels();
    ch.setText(5, Ch::RxFreq, QStringLiteral("446.00625"));
    doc->FillNewChannel(5);
    ch.setText(5, Ch::Alias, QStringLiteral("XTONE"));
    ch.setText(5, Ch::TxTone, QStringLiteral("67.0"));
    ch.setText(5, Ch::RxTone, QStringLiteral("D754N"));
    ch.setText(5, Ch::Bandwidth, QStringLiteral("Narrow"));
    ch.setText(5, Ch::Power, QStringLiteral("Low"));
    ch.setText(9, Ch::RxFreq, QStringLiteral("438.50000"));
    doc->FillNewChannel(9);
    ch.setText(9, Ch::TxFreq, QStringLiteral("430.90000"));
    ch.setText(9, Ch::ScanAdd, QStringLiteral("OFF"));
    ch.setText(9, Ch::Alias, QStringLiteral("A,B"));

    // Only rows with a receive frequency are written, so two channels.
    const CsvExportResult e = CsvChannelExport::exportChannels(*doc);
    QCOMPARE(e.channels, 2);
    QVERIFY2(e.result.notes().empty(),
             qPrintable(english(e.result.notes()).join(QLatin1Char('\n'))));
    // Different tones on each side become Cross Tone->DTCS with 754 in RxDtcsCode; 438.5 - 430.9
    // gives "-" with offset 7.600000; a comma forces quotes; ScanAdd OFF writes Skip S; Low is
    // 1.0W; Narrow is NFM; lines end in CR LF.
    QCOMPARE(QString::fromUtf8(e.data),
             kHeader + QStringLiteral("\r\n"
                                      "5,XTONE,446.006250,,0.000000,Cross,67.0,88.5,023,NN,754,"
                                      "Tone->DTCS,NFM,25.00,,1.0W,,,,,\r\n"
                                      "9,\"A,B\",438.500000,-,7.600000,,88.5,88.5,023,NN,023,"
                                      "Tone->Tone,FM,25.00,S,5.0W,,,,,\r\n"));
}

void TestCsvChannels::exportNotesWhatItCannotCarry() {
    auto doc = newDocument();
    ChannelTable& ch = doc->channels();
    ch.setText(2, Ch::RxFreq, QStringLiteral("438.00000"));
    doc->FillNewChannel(2);
    ch.setText(2, Ch::Dtmf, QStringLiteral("ON"));
    // An empty transmit frequency is written as Duplex "off" in field 3, and a receive tone not in
    // the list leaves the Tone field 5 empty.
    ch.setText(2, Ch::TxFreq, QString());
    ch.setText(2, Ch::RxTone, QStringLiteral("67.1"));
    doc->extras().setText(2, Ex::VoiceMode, QStringLiteral("Comp"));

    const CsvExportResult e = CsvChannelExport::exportChannels(*doc);
    QCOMPARE(english(e.result.notes()),
             list({"channel 2: no transmit frequency; written as transmit off",
                   "channel 2: receive tone \"67.1\" is not in the tone list; written as "
                   "no tone",
                   "channel 2: DTMF \"ON\" has no column; not written",
                   "channel 2: voice mode \"Comp\" has no column; not written"}));
    const QStringList f = exportedFields(*doc, 2);
    QCOMPARE(f.value(3), QStringLiteral("off"));
    QCOMPARE(f.value(5), QString());
}

// Every channel the list can express comes back cell for cell, with nothing to report.
void TestCsvChannels::roundTrip() {
    auto doc = newDocument();
    ChannelTable& ch = doc->channels();
    const QStringList tones = list({"OFF", "67.0", "254.1", "D023N", "D023I", "D754N"});
    const QStringList transmitShifts = list({"", "+5", "-10", "split 469.99375", "+0.00625"});
    const QStringList aliases =
        list({"", "A", "CH-1", "RPT 2", "*+_./", "\xE4\xB8\xAD\xE7\xBB\xA7"});
    int row = 0;
    // Six tones on each side give 36 rows, one for each receive and transmit pair.
    for (const QString& rx : tones) {
        for (const QString& tx : tones) {
            ++row;
            // Row 2, for example, gets 400 + 2 × 0.53125 = 401.06250 MHz, so each row has its own
            // receive frequency.
            const double mhz = 400.0 + row * 0.53125;
            ch.setText(row, Ch::RxFreq, QString::number(mhz, 'f', 5));
            // The receive and transmit cells go through sendcell, whose result must be ok, so only
            // values the document accepts enter the list.
            QVERIFY(sendcell(*doc, {row, Ch::RxFreq}).result.ok());
            doc->FillNewChannel(row);
            // Shifts cycle with row % 5: row 1 gets +5, row 2 -10, row 3 a split to 469.99375, row
            // 4 +0.00625 and row 5 none.
            const QString shift = transmitShifts.at(row % transmitShifts.size());
            QString txFreq = ch.text(row, Ch::RxFreq);
            if (shift.startsWith(QLatin1String("split")))
                txFreq = shift.mid(6);
            else if (!shift.isEmpty())
                txFreq = QString::number(mhz + shift.toDouble(), 'f', 5);
            ch.setText(row, Ch::TxFreq, txFreq);
            QVERIFY(sendcell(*doc, {row, Ch::TxFreq}).result.ok());
            ch.setText(row, Ch::RxTone, rx);
            ch.setText(row, Ch::TxTone, tx);
            doc->extras().setText(row, Ex::RxCode, QString::number(ToneList::indexOf(rx, kOff)));
            doc->extras().setText(row, Ex::TxCode, QString::number(ToneList::indexOf(tx, kOff)));
            // Power, bandwidth, scan and alias vary with row % 2, % 3, % 4 and % 6, so the rows
            // mix their combinations.
            ch.setText(row, Ch::Power, row % 2 ? QStringLiteral("Low") : QStringLiteral("High"));
            ch.setText(row, Ch::Bandwidth,
                       row % 3 ? QStringLiteral("Wide") : QStringLiteral("Narrow"));
            ch.setText(row, Ch::ScanAdd, row % 4 ? QStringLiteral("ON") : QStringLiteral("OFF"));
            ch.setText(row, Ch::Alias, aliases.at(row % aliases.size()));
        }
    }
    // The last row, so that the full range of locations is covered.
    ch.setText(kChannelCount, Ch::RxFreq, QStringLiteral("470.00000"));
    doc->FillNewChannel(kChannelCount);

    const CsvExportResult first = CsvChannelExport::exportChannels(*doc);
    QVERIFY2(first.result.notes().empty(),
             qPrintable(english(first.result.notes()).join(QLatin1Char('\n'))));
    // The 36 tone rows plus the last row.
    QCOMPARE(first.channels, row + 1);

    auto back = newDocument();
    const CsvImportResult r = CsvChannelImport::importChannels(first.data, *back);
    QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
    QVERIFY2(r.result.notes().empty(), qPrintable(notesOf(r)));
    QCOMPARE(r.channels, row + 1);
    QCOMPARE(allCells(*back), allCells(*doc));
    // Exporting the imported document must give the first export's bytes again.
    QCOMPARE(CsvChannelExport::exportChannels(*back).data, first.data);
}

// The texts of the lists and forms exist in the three tables and take the same arguments there,
// so that no language drops a line number or a value.
void TestCsvChannels::everyTextInEveryLanguage() {
    // Collects the distinct %1 to %9 of a text, sorted, so each language may place them anywhere
    // but must use the same set as English.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
            found += m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    const auto english =
        LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QStringLiteral("english"));
    QVERIFY(english);
    for (const char* base : {"english", "chinese", "taiwan"}) {
        const auto table =
            LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), QString::fromLatin1(base));
        QVERIFY(table);
        // Every id from kCsvAtLine through kListingNone must exist, hold text and match English in
        // its placeholders.
        for (int id = textid::kCsvAtLine; id <= textid::kListingNone; ++id) {
            const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(base)).arg(id);
            QVERIFY2(table->contains(id) && !table->text(id).isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(table->text(id)) == placeholders(english->text(id)),
                     qPrintable(where + QStringLiteral(": ") + table->text(id)));
        }
    }
}

void TestCsvChannels::reportInTheDocumentsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<Message>("expected"); // the note, or the error
    const auto at = [](const Message& text) {
        return Message(textid::kReportLineChannel, {QStringLiteral("2"), QStringLiteral("1")},
                       {text});
    };
    const auto line = [](const Message& text) {
        return Message(textid::kCsvAtLine, {QStringLiteral("2")}, {text});
    };
    const struct {
        const char* name;
        const char* changes;
        bool fails;
        Message expected;
    } cases[] = {
        {"tone not listed", "Tone=TSQL;cToneFreq=60.0", false,
         at(Message(textid::kCtcssNotInList, {QStringLiteral("60.0")},
                    {Message(textid::kSideBoth)}))},
        {"column not kept", "Comment=club", false,
         at(Message(textid::kCsvNotKept, {QStringLiteral("Comment"), QStringLiteral("club")}))},
        {"alias cut", "Name=ABCDEFGH", false,
         at(Message(textid::kCsvNameStored, {QStringLiteral("ABCDEFGH"), QStringLiteral("ABCDEF")},
                    {Message(textid::kCsvAliasCut, {QStringLiteral("6")})}))},
        {"power not a number", "Power=lots", true,
         line(Message(textid::kCsvNotANumber, {QStringLiteral("Power"), QStringLiteral("lots")}))},
        {"location not whole", "Location=x", true,
         line(Message(textid::kCsvLocationNotWhole, {QStringLiteral("x")}))},
    };
    // Each case runs once per language table.
    for (const char* language : {"english", "chinese", "taiwan"}) {
        for (const auto& c : cases)
            QTest::addRow("%s, %s", language, c.name)
                << QString::fromLatin1(language) << QString::fromUtf8(c.changes) << c.fails
                << c.expected;
    }
}

// A note and an error as a document in that language words them: the table's text with the
// line, channel and values filled in.
void TestCsvChannels::reportInTheDocumentsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, changes);
    QFETCH(bool, fails);
    QFETCH(Message, expected);
    const auto table = LanguageTable::load(QStringLiteral(RQ_LANGUAGE_DIR), language);
    QVERIFY(table);
    auto doc = newDocument();
    doc->applyLanguage(*table);
    const CsvImportResult r = CsvChannelImport::importChannels(csv({record(changes)}), *doc);
    // The expected Message worded with the loaded table must equal the document's own wording, so
    // the import hands back ids and arguments rather than finished text.
    const QString want = wordMessage(expected, [&](int id) { return table->text(id); });
    if (fails) {
        QVERIFY(!r.result.ok());
        QCOMPARE(doc->word(r.result.error()), want);
    } else {
        QVERIFY2(r.result.ok(), qPrintable(errorOf(r)));
        QCOMPARE(r.result.notes().size(), size_t(1));
        QCOMPARE(doc->word(r.result.notes().front()), want);
    }
}

QTEST_GUILESS_MAIN(TestCsvChannels)
#include "test_csv_channels.moc"

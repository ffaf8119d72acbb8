/*
 * Tests importFrequency, which checks a frequency text from an import against two band ranges for
 * the receive or transmit side. It yields an outcome (Taken, Rastered or Refused), the cell text
 * with five decimals, and a note Message. The test words the note with the built-in English table.
 * Rows cover texts taken as they are, texts moved to the nearest raster point, texts refused for
 * lying outside both ranges, and texts that are not plain decimal numbers.
 */
#include "document/ImportedFrequency.h"
#include "document/LanguageTable.h"

#include <QtTest>

using namespace rq;

Q_DECLARE_METATYPE(rq::ImportedFrequency::Outcome)

class TestImportedFrequency : public QObject {
    Q_OBJECT
private slots:
    void frequency_data();
    void frequency();
};

void TestImportedFrequency::frequency_data() {
    using O = ImportedFrequency::Outcome;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side"); // 0 receive, 1 transmit
    QTest::addColumn<QString>("band1");
    QTest::addColumn<QString>("band2");
    QTest::addColumn<O>("outcome");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("noteHas"); // a part of the note; empty: no note at all

    const QString uhf = QStringLiteral("400-470MHz");
    const QString vhf = QStringLiteral("136-174MHz");
    // An empty QString stands for a band that has no selection.
    const QString none;
    // Either band holds it, whichever is selected for typing: taken as it is.
    QTest::newRow("2 m in band 2") << "146.880000" << 0 << uhf << vhf << O::Taken << "146.88000"
                                   << "";
    QTest::newRow("2 m in band 1") << "146.88" << 0 << vhf << uhf << O::Taken << "146.88000"
                                   << "";
    QTest::newRow("70 cm") << "438.5" << 0 << uhf << vhf << O::Taken << "438.50000"
                           << "";
    QTest::newRow("6.25 kHz point") << "462.5625" << 0 << uhf << vhf << O::Taken << "462.56250"
                                    << "";
    // 146.52 must come out as exactly 146.52000, with no binary rounding error in the fifth
    // decimal.
    QTest::newRow("no float drift") << "146.52" << 0 << uhf << vhf << O::Taken << "146.52000"
                                    << "";
    QTest::newRow("lower limit") << "400" << 0 << uhf << none << O::Taken << "400.00000"
                                 << "";
    QTest::newRow("upper limit") << "470.000000" << 0 << uhf << none << O::Taken << "470.00000"
                                 << "";
    QTest::newRow("spaces around") << " 145.5 " << 0 << uhf << vhf << O::Taken << "145.50000"
                                   << "";
    // An empty text is taken and stays empty, with no note.
    QTest::newRow("empty stays empty") << "" << 0 << uhf << vhf << O::Taken << ""
                                       << "";
    // Off the raster: the nearest point, never a band edge.
    QTest::newRow("nearest below") << "146.5212" << 0 << uhf << vhf << O::Rastered << "146.52000"
                                   << "stored as 146.52000 MHz, the nearest";
    // 146.5238 is moved up to 146.52500, and the note names the typed value.
    QTest::newRow("nearest above") << "146.5238" << 0 << uhf << vhf << O::Rastered << "146.52500"
                                   << "146.5238 MHz";
    // 146.52125 lies off the raster but is kept unchanged, with no note.
    QTest::newRow("250 Hz step kept off the raster")
        << "146.52125" << 0 << uhf << vhf << O::Taken << "146.52125"
        << "";
    QTest::newRow("halfway goes up")
        << "430.005625" << 0 << uhf << vhf << O::Rastered << "430.00625"
        << "raster";
    // Even a deviation of 0.1 Hz counts as off the raster and produces a note.
    QTest::newRow("below one hertz")
        << "438.5000001" << 0 << uhf << vhf << O::Rastered << "438.50000"
        << "raster";
    // 469.9999 is moved up to 470.00000, which is still inside the 400-470MHz range.
    QTest::newRow("raster at the upper edge")
        << "469.9999" << 0 << uhf << vhf << O::Rastered << "470.00000"
        << "raster";
    // Inside neither range: refused, both ranges named.
    QTest::newRow("between the bands") << "220.000000" << 0 << uhf << vhf << O::Refused << ""
                                       << "band 1: 400-470MHz, band 2: 136-174MHz";
    // 470.00625 lies above 470, so it is refused even though the limit itself is taken.
    QTest::newRow("just above") << "470.00625" << 0 << uhf << vhf << O::Refused << ""
                                << "outside both receive ranges";
    // An unselected band 2 cannot hold 146.88, and the note says it has no selection.
    QTest::newRow("2 m, band 2 unset") << "146.88" << 0 << uhf << none << O::Refused << ""
                                       << "band 2: none selected";
    // A range text that cannot be read is named as it stands in the note.
    QTest::newRow("unreadable range")
        << "146.88" << 0 << QStringLiteral("FFF-FFFMHz") << none << O::Refused << ""
        << "band 1: FFF-FFFMHz";
    // 150.0 lies above 149, the top of band 2, so the transmit check refuses it.
    QTest::newRow("transmit side")
        << "150.0" << 1 << uhf << QStringLiteral("136-149MHz") << O::Refused << ""
        << "outside both transmit ranges";
    // A comma, a minus sign, an exponent, a second point, a bare point and a 20-digit number are
    // each refused as not a frequency.
    QTest::newRow("not a number") << "146,88" << 0 << uhf << vhf << O::Refused << ""
                                  << "\"146,88\" is not a frequency";
    QTest::newRow("negative") << "-146.88" << 0 << uhf << vhf << O::Refused << ""
                              << "not a frequency";
    QTest::newRow("exponent") << "1.4688e2" << 0 << uhf << vhf << O::Refused << ""
                              << "not a frequency";
    QTest::newRow("two points") << "146.8.8" << 0 << uhf << vhf << O::Refused << ""
                                << "not a frequency";
    QTest::newRow("just a point") << "." << 0 << uhf << vhf << O::Refused << ""
                                  << "not a frequency";
    QTest::newRow("huge") << "99999999999999999999" << 0 << uhf << vhf << O::Refused << ""
                          << "not a frequency";
}

void TestImportedFrequency::frequency() {
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(QString, band1);
    QFETCH(QString, band2);
    QFETCH(ImportedFrequency::Outcome, outcome);
    QFETCH(QString, cell);
    QFETCH(QString, noteHas);

    const ImportedFrequency r = importFrequency(
        text, side == 0 ? FrequencySide::Receive : FrequencySide::Transmit, {band1, band2});
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.text, cell);
    // A null note words to an empty string, and an empty noteHas demands exactly that.
    const QString note = r.note.isNull() ? QString() : wordMessage(r.note, [](int id) {
        return LanguageTable::builtinEnglish().text(id);
    });
    if (noteHas.isEmpty())
        QVERIFY2(note.isEmpty(), qPrintable(note));
    else
        QVERIFY2(note.contains(noteHas), qPrintable(note));
}

QTEST_GUILESS_MAIN(TestImportedFrequency)
#include "test_imported_frequency.moc"

/*
 * Tests normaliseFrequency, which fits a typed frequency to one band range at a given step, and
 * the key filters that screen typed characters. A valid text comes back with five decimals. An
 * unreadable text, or one with no band, comes back unchanged with a kNotValidFloat error. The key
 * tests feed characters one at a time, the way typing does.
 */
#include "document/FrequencyNormaliser.h"
#include "document/KeyFilters.h"
#include "document/TextIds.h"

#include <QtTest>

using namespace rq;

class TestNormaliser : public QObject {
    Q_OBJECT
private slots:
    void normalise_data();
    void normalise();
    void keyFilters();
};

void TestNormaliser::normalise_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("expected"); // empty: a notice
    const QString band1 = QStringLiteral("400-470MHz");
    // 380 lies below the band, so it is raised to the lower edge, 400.
    QTest::newRow("below band") << "380" << 0.025 << band1 << "400.00000";
    QTest::newRow("upper limit legal") << "470" << 0.025 << band1 << "470.00000";
    // Above the upper edge the result is the highest step point below it: 470 - 0.025 = 469.975,
    // and with a 12.5 kHz step, 470 - 0.0125 = 469.9875.
    QTest::newRow("above, 25 kHz") << "470.001" << 0.025 << band1 << "469.97500";
    QTest::newRow("above, 12.5 kHz") << "470.001" << 0.0125 << band1 << "469.98750";
    // 430.0031 is not on a step and comes out as 430.00500. 430.00625 stays unchanged, and
    // 430.0063 becomes 430.01000.
    QTest::newRow("up to 5 kHz") << "430.0031" << 0.025 << band1 << "430.00500";
    QTest::newRow("6.25 kHz stays") << "430.00625" << 0.025 << band1 << "430.00625";
    QTest::newRow("next raster point") << "430.0063" << 0.025 << band1 << "430.01000";
    // "4001." reads as 4001 MHz, which lies above the band and gives the same result as 470.001.
    QTest::newRow("four digits and point") << "4001." << 0.025 << band1 << "469.97500";
    QTest::newRow("whole") << "438.125" << 0.025 << band1 << "438.12500";
    QTest::newRow("vhf") << "145.00625" << 0.025 << QStringLiteral("136-174MHz") << "145.00625";
    QTest::newRow("just a point") << "." << 0.025 << band1 << "";
    QTest::newRow("letters") << "4x0" << 0.025 << band1 << "";
    // 1e999 overflows to infinity and is reported as not valid. A 20-digit finite number instead
    // lies above the band and is brought down to the top step.
    QTest::newRow("not finite") << "1e999" << 0.025 << band1 << "";
    QTest::newRow("no band") << "430" << 0.025 << QString() << "";
    QTest::newRow("huge") << "99999999999999999999" << 0.025 << band1 << "469.97500";
}

void TestNormaliser::normalise() {
    QFETCH(QString, typed);
    QFETCH(double, step);
    QFETCH(QString, band);
    QFETCH(QString, expected);
    const NormalisedFrequency r = normaliseFrequency(typed, step, band);
    if (expected.isEmpty()) {
        QVERIFY(!r.result.ok());
        // On failure the typed text is returned unchanged, so nothing the user typed is lost.
        QCOMPARE(r.text, typed);
        QCOMPARE(r.result.error().id, textid::kNotValidFloat);
    } else {
        QVERIFY(r.result.ok());
        QVERIFY(r.result.error().isNull());
        QCOMPARE(r.text, expected);
    }
    // An emptied frequency is left alone without a notice.
    QVERIFY(normaliseFrequency(QString(), step, band).result.ok());
}

void TestNormaliser::keyFilters() {
    // Each key passes through applyKeyFilter in turn. A returned character, which may differ from
    // the key, is kept, and an empty result drops the key.
    const auto typed = [](KeyFilter filter, const QString& keys) {
        QString out;
        for (QChar k : keys) {
            if (const auto c = applyKeyFilter(filter, k))
                out += *c;
        }
        return out;
    };
    // The DTMF filter uppercases a to d and drops e and "!", keeping digits, "*" and "#".
    QCOMPARE(typed(KeyFilter::Dtmf, QStringLiteral("abcd")), QStringLiteral("ABCD"));
    QCOMPARE(typed(KeyFilter::Dtmf, QStringLiteral("e5!*#")), QStringLiteral("5*#"));
    // The name filter drops "!" and "," but keeps "-", "_", "/", the space and CJK characters.
    QCOMPARE(typed(KeyFilter::Name, QStringLiteral("ab-1!,_/ 中")), QStringLiteral("ab-1_/ 中"));
    QCOMPARE(typed(KeyFilter::Digits, QStringLiteral("12a3")), QStringLiteral("123"));
    // asciiUpper changes only ASCII letters and leaves the CJK character as it is.
    QCOMPARE(asciiUpper(QStringLiteral("ab-1中")), QStringLiteral("AB-1中"));
    // Clipboard control keys (Ctrl+V is 22) never pass a filter.
    QVERIFY(!NameKeyFilter(QChar(22)));
    QVERIFY(!DtmfKeyFilter(QChar(22)));

    // FrequencyKeyAccepted checks a key against the text already typed. A point is refused after
    // "40" and accepted after the four digits "4001".
    QVERIFY(!FrequencyKeyAccepted(QStringLiteral("40"), QLatin1Char('.')));
    QVERIFY(FrequencyKeyAccepted(QStringLiteral("4001"), QLatin1Char('.')));
    // A second point is refused. A digit into an empty field and backspace (8) are accepted, while
    // a letter is refused.
    QVERIFY(!FrequencyKeyAccepted(QStringLiteral("400.1"), QLatin1Char('.')));
    QVERIFY(FrequencyKeyAccepted(QString(), QLatin1Char('7')));
    QVERIFY(FrequencyKeyAccepted(QStringLiteral("4"), QChar(8)));
    QVERIFY(!FrequencyKeyAccepted(QStringLiteral("4"), QLatin1Char('a')));
}

QTEST_GUILESS_MAIN(TestNormaliser)
#include "test_normaliser.moc"

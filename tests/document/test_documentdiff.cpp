/*
 * Table-driven test of DocumentDiff::compare. Each row holds an edit applied to a second fresh
 * ConfigDocument, a scope, and the exact lines expected. Lines have the form "what: 'old' ->
 * 'new'", with channel cells listed in row order. The WhatAWriteStores scope leaves out the band
 * ranges, and it leaves out the password unless a change was asked for.
 */
#include "document/ConfigDocument.h"
#include "document/DocumentDiff.h"

#include <QtTest>
#include <functional>

using namespace rq;
using Scope = DocumentDiff::Scope;

using Edit = std::function<void(ConfigDocument&)>;
// These declarations let a std::function and the Scope enum serve as test data columns.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Scope)

class TestDocumentDiff : public QObject {
    Q_OBJECT
private slots:
    void differences_data();
    void differences();
};

void TestDocumentDiff::differences_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Scope>("scope");
    QTest::addColumn<QStringList>("expected");

    const auto all = Scope::Everything;
    const auto stored = Scope::WhatAWriteStores;
    QTest::newRow("equal") << Edit([](ConfigDocument&) {}) << all << QStringList();
    // The alias of channel 199 is set before the RX frequency of channel 57, but the lines still
    // come out in row order.
    QTest::newRow("channel cells, in row order")
        << Edit([](ConfigDocument& d) {
               d.channels().setText(199, ChannelTable::Alias, QStringLiteral("Z"));
               d.channels().setText(57, ChannelTable::RxFreq, QStringLiteral("438.13000"));
           })
        << all
        << QStringList{QStringLiteral("channel 57 RX frequency: '' -> '438.13000'"),
                       QStringLiteral("channel 199 alias: '' -> 'Z'")};
    QTest::newRow("extra cell") << Edit([](ConfigDocument& d) {
        d.extras().setText(3, ChannelExtraTable::VoiceMode, QStringLiteral("Comp"));
    }) << all << QStringList{QStringLiteral("channel 3 voice mode: '' -> 'Comp'")};
    // A list setting is expected as "2 (2)", while a text setting shows just its text.
    QTest::newRow("settings of each kind")
        << Edit([](ConfigDocument& d) {
               d.settings().setIndex(Setting::Squelch, 5);
               d.settings().setText(Setting::OpenMsgName, QStringLiteral("HELLO"));
           })
        << all
        << QStringList{QStringLiteral("setting Squelch: '2 (2)' -> '5 (5)'"),
                       QStringLiteral("setting OPEN MSG NAM: '' -> 'HELLO'")};
    const Edit bandAndPassword = [](ConfigDocument& d) {
        d.settings().selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
        d.settings().setText(Setting::Password, QStringLiteral("123456"));
    };
    QTest::newRow("band and password, whole documents")
        << bandAndPassword << all
        << QStringList{QStringLiteral("setting BAND_Rx: '' -> '400-470MHz'"),
                       QStringLiteral("setting password: '583016' -> '123456'")};
    // The radio's band ranges are its own, and its password stays unless a change was asked.
    QTest::newRow("band and password, after a write") << bandAndPassword << stored << QStringList();
    // With PasswordChange on, the password is compared after a write. The edited document comes
    // first, so the old side is '123456' and the new side is the default '583016'.
    QTest::newRow("password change asked, after a write") << Edit([](ConfigDocument& d) {
        d.settings().setOn(Setting::PasswordChange, true);
        d.settings().setText(Setting::Password, QStringLiteral("123456"));
    }) << stored << QStringList{QStringLiteral("setting password: '123456' -> '583016'")};
}

void TestDocumentDiff::differences() {
    QFETCH(Edit, edit);
    QFETCH(Scope, scope);
    QFETCH(QStringList, expected);
    // The edited document is compared with a fresh one, in both directions for whole documents;
    // after a write the written document is the first.
    ConfigDocument fresh;
    ConfigDocument edited;
    edit(edited);
    // After a write only one direction is meaningful: the written document is passed first.
    if (scope == Scope::WhatAWriteStores) {
        QCOMPARE(DocumentDiff::compare(edited, fresh, scope), expected);
        return;
    }
    QCOMPARE(DocumentDiff::compare(fresh, edited, scope), expected);
    // Swapping the documents swaps old and new in each line, so the reverse direction is checked
    // only by its count.
    QCOMPARE(DocumentDiff::compare(edited, fresh, scope).size(), expected.size());
}

QTEST_GUILESS_MAIN(TestDocumentDiff)
#include "test_documentdiff.moc"

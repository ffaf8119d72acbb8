/*
 * Hosts the channel list page and the single-channel page in one tab widget over an English
 * document and shows it offscreen. Tests get helpers to fill channels, click grid cells and type
 * keys. A request from the list page switches the tabs to the single page.
 */
#pragma once

// The two channel pages hosted as the main window hosts them, shown offscreen.

#include "ChannelTestSupport.h"

#include "ui/ChannelPage.h"
#include "ui/SingleChannelPage.h"
#include "widgets/AlignedStringGrid.h"

#include <QApplication>
#include <QTabWidget>

namespace rqtest {

struct ChannelPageRig {
    rq::ConfigDocument doc;
    QTabWidget tabs;
    rq::ChannelPage* page = nullptr;
    rq::SingleChannelPage* single = nullptr;

    ChannelPageRig() {
        prepareDocument(doc);
        page = new rq::ChannelPage(doc);
        // The single page is built from page->editing(), so both pages edit through one object,
        // and page must exist first.
        single = new rq::SingleChannelPage(doc, page->editing());
        tabs.addTab(page, QStringLiteral("channels"));
        tabs.addTab(single, QStringLiteral("channel"));
        QObject::connect(page, &rq::ChannelPage::singleChannelPageRequested, &tabs,
                         [this] { tabs.setCurrentWidget(single); });
        tabs.resize(800, 560);
        tabs.show();
        // An inactive window would not get the typed keys. The rig only warns and carries on.
        if (!QTest::qWaitForWindowActive(&tabs))
            qWarning("window not active");
    }

    rq::ChannelTable& ch() { return doc.channels(); }
    rq::ChannelExtraTable& ex() { return doc.extras(); }
    rq::AlignedStringGrid* grid() { return page->grid(); }
    template <typename T> T* find(const char* name) {
        return tabs.findChild<T*>(QString::fromLatin1(name));
    }
    void makeChannel(int row, const QString& freq) {
        ch().setText(row, rq::ChannelTable::RxFreq, freq);
        // The frequency is set before FillNewChannel, the same order putChannel uses.
        doc.FillNewChannel(row);
    }
    // The grid widget alone puts the column first.
    QRect cellRect(rq::Cell cell) { return grid()->cellRect(cell.column, cell.row); }
    QPoint cellCentre(rq::Cell cell) { return cellRect(cell).center(); }
    void clickCell(rq::Cell cell) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(cell));
    }
    // Typed keys go wherever the focus is, as a user's would.
    static void type(const QString& keys) {
        // toLatin1 gives 0 for characters outside Latin-1, so only Latin-1 text types as written.
        for (QChar k : keys)
            QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
};

} // namespace rqtest

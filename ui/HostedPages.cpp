/*
 * Holds the channel page and the single-channel page, passes on their notices, status text and
 * page requests as its own signals, and sends each of the main window's commands to the page that
 * handles it.
 */
#include "ui/HostedPages.h"

#include "ui/ChannelEditing.h"
#include "ui/ChannelPage.h"
#include "ui/SingleChannelPage.h"

namespace rq {

HostedPages::HostedPages(ConfigDocument& document, QObject* parent)
    : QObject(parent), m_channelPage(new ChannelPage(document)),
      m_singleChannelPage(new SingleChannelPage(document, m_channelPage->editing())) {
    connect(m_channelPage, &ChannelPage::noticeRaised, this, &HostedPages::noticeRaised);
    connect(m_singleChannelPage, &SingleChannelPage::noticeRaised, this,
            &HostedPages::noticeRaised);
    connect(m_channelPage, &ChannelPage::singleChannelPageRequested, this,
            &HostedPages::singleChannelPageRequested);
    connect(m_channelPage, &ChannelPage::statusReported, this, &HostedPages::statusReported);
}

QWidget* HostedPages::channelPage() const {
    return m_channelPage;
}

QWidget* HostedPages::singleChannelPage() const {
    return m_singleChannelPage;
}

bool HostedPages::commitAndHideEditors() {
    return m_channelPage->commitAndHideEditors();
}

void HostedPages::hideToneEditor() {
    // Only the tone list: a frequency being typed stays where it is.
    if (auto* toneList = m_channelPage->findChild<QWidget*>(QStringLiteral("ComboBox1")))
        toneList->hide();
}

void HostedPages::afterReset() {
    // The channel page is reset first, then the single-channel page returns to channel 1.
    m_channelPage->afterReset();
    m_singleChannelPage->setChannel(1);
}

void HostedPages::setClearConfirmation(std::function<bool()> confirm) {
    m_channelPage->setClearConfirmation(std::move(confirm));
}

void HostedPages::setSingleWire(bool singleWire) {
    m_singleChannelPage->setSingleWire(singleWire);
}

void HostedPages::channelsRead() {
    m_singleChannelPage->load();
}

} // namespace rq

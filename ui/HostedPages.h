#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace rq {

class ChannelPage;
class ConfigDocument;
class SingleChannelPage;

// The channel page and the single-channel page, hosted by the main window. Everything the main
// window's commands need of them goes through here.
class HostedPages : public QObject {
    Q_OBJECT
public:
    explicit HostedPages(ConfigDocument& document, QObject* parent = nullptr);

    QWidget* channelPage() const;
    QWidget* singleChannelPage() const;

    // Before the table is read or replaced as a whole: commits the cell being edited and hides
    // the inline editors. False when the commit met a text that is not a number.
    bool commitAndHideEditors();
    void hideToneEditor();
    // After the document's own part of the new-document reset.
    void afterReset();
    // The clear-channels button asks this before it empties every channel.
    void setClearConfirmation(std::function<bool()> confirm);
    // Single-wire link mode disables the channel VOX switch and turns it off.
    void setSingleWire(bool singleWire);
    // A radio read replaced the channels: the single-channel page shows them anew.
    void channelsRead();

signals:
    void noticeRaised(const QString& notice);
    void singleChannelPageRequested();
    // For the status line: what an edit or a paste on the channel page corrected or refused.
    void statusReported(const QString& text);

private:
    ChannelPage* m_channelPage;
    SingleChannelPage* m_singleChannelPage;
};

} // namespace rq

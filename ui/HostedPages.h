#pragma once

#include <QObject>

class QWidget;

namespace rq {

class ConfigDocument;

// The channel page and the single-channel page, built elsewhere and hosted by the main window.
// Everything the main window's commands need of them goes through here.
class HostedPages : public QObject {
    Q_OBJECT
public:
    explicit HostedPages(ConfigDocument& document, QObject* parent = nullptr);

    QWidget* channelPage() const { return m_channelPage; }
    QWidget* singleChannelPage() const { return m_singleChannelPage; }

    // Before the table is read or replaced as a whole: commits the cell being edited and hides
    // the inline editors. False when the commit met a text that is not a number.
    bool commitAndHideEditors();
    void hideToneEditor();
    // The new-document reset around the document's own part.
    void beforeReset();
    void afterReset();
    // After every channel was emptied by the clear-channels confirmation.
    void afterClearAll();
    // Single-wire link mode disables the channel VOX switch and turns it off.
    void setSingleWire(bool singleWire);

signals:
    void noticeRaised(const QString& notice);

private:
    ConfigDocument& m_document;
    QWidget* m_channelPage = nullptr;
    QWidget* m_singleChannelPage = nullptr;
};

} // namespace rq

#include "ui/HostedPages.h"

#include "document/ConfigDocument.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace rq {

HostedPages::HostedPages(ConfigDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("AlignedGrid1"));
    table->setModel(&m_document.channels());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    m_channelPage = new QWidget;
    auto* layout = new QVBoxLayout(m_channelPage);
    layout->addWidget(table);
    m_singleChannelPage = new QWidget;
}

bool HostedPages::commitAndHideEditors() {
    return true;
}

void HostedPages::hideToneEditor() {}

void HostedPages::beforeReset() {}

void HostedPages::afterReset() {}

void HostedPages::afterClearAll() {}

void HostedPages::setSingleWire(bool) {}

} // namespace rq

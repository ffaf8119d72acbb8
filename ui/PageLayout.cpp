/*
 * Creates the labels and group boxes that option pages are built from, each named by its
 * objectName, and appends a labelled control to a grid as one row.
 */
#include "ui/PageLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace rq::PageLayout {

QLabel* label(const char* name, const QString& caption) {
    auto* l = new QLabel(caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox* group(const char* name, const QString& title) {
    auto* g = new QGroupBox(title);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

void addRow(QGridLayout* grid, const char* labelName, const QString& caption, QWidget* control) {
    // Each call takes the row after those the grid already has, so successive calls stack the rows
    // in call order.
    const int row = grid->rowCount();
    QLabel* l = label(labelName, caption);
    l->setBuddy(control);
    grid->addWidget(l, row, 0);
    grid->addWidget(control, row, 1);
}

} // namespace rq::PageLayout

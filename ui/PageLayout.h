#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace rq {

// Small pieces every option page is built from.
namespace PageLayout {

QLabel* label(const char* name, const QString& caption);
QGroupBox* group(const char* name, const QString& title);
// A label in column 0 and its control in column 1 of the next free row.
void addRow(QGridLayout* grid, const char* labelName, const QString& caption, QWidget* control);

} // namespace PageLayout
} // namespace rq

#pragma once

#include <QDialog>

namespace rq {

// The about box (aboutForm): icon, two product lines, the rights and maker lines and OK. Its
// texts come from the language switch; until then the designed ones stand.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace rq

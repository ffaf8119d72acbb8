#pragma once

#include <QDialog>

class QLabel;

namespace rq {

class ConfigDocument;

// The about box (aboutForm): icon, two product lines, the rights and maker lines and OK. Its
// texts come from the language switch; until then the designed ones stand.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The version and build lines, worded in the language of `document`.
    void retranslate(const ConfigDocument& document);

    static QString version();
    static QString buildDate();

private:
    QLabel* m_version;
    QLabel* m_build;
};

} // namespace rq

#pragma once

#include <QWidget>

class QTabWidget;

namespace rq {

class CallListGrid;
class RadioSettings;
class SettingBinder;

// The DTMF page: the system page (timing, PTT ID, call list) and the parameter page (decode and
// remote kill/stun).
class DtmfPage : public QWidget {
    Q_OBJECT
public:
    explicit DtmfPage(RadioSettings& settings, QWidget* parent = nullptr);

    CallListGrid* callList() const { return m_callList; }
    void showSystemPage();

private:
    QWidget* buildSystemPage();
    QWidget* buildParameterPage();

    SettingBinder* m_binder;
    QTabWidget* m_pages;
    CallListGrid* m_callList = nullptr;
};

} // namespace rq

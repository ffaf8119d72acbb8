#pragma once

#include <QWidget>

namespace rq {

class RadioSettings;
class SettingBinder;

// The function options page: the general settings in one group, the band expansion and
// password panel, and the VOX panel that single-wire link mode hides.
class FunctionOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit FunctionOptionsPage(RadioSettings& settings, QWidget* parent = nullptr);

    void setVoxPanelVisible(bool visible);

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildBandPanel();
    QWidget* buildVoxPanel();

    SettingBinder* m_binder;
    QWidget* m_voxPanel = nullptr;
};

} // namespace rq

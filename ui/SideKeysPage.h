#pragma once

#include <QWidget>

namespace rq {

class RadioSettings;

// The side keys page: one function list per key; P3 to P5 exist but are never shown.
class SideKeysPage : public QWidget {
    Q_OBJECT
public:
    explicit SideKeysPage(RadioSettings& settings, QWidget* parent = nullptr);
};

} // namespace rq

#pragma once

#include <QWidget>

namespace rq {

class RadioSettings;

// The bands page: receive and transmit ranges of both bands, and the two hidden buttons that
// only carry the link window's localised start captions.
class BandsPage : public QWidget {
    Q_OBJECT
public:
    explicit BandsPage(RadioSettings& settings, QWidget* parent = nullptr);
};

} // namespace rq

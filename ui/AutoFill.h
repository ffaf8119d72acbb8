#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace rq {

class ChannelEditing;
struct Message;

// Creates a run of channels one step apart while its button is held: one at the press, then one
// per tick, the first tick after a second and the others every 200 ms. The run starts at band
// 1's lower limit and wraps back to it past band 1's upper limit.
class AutoFill : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirstInterval = 1000;
    static constexpr int kRepeatInterval = 200;

    explicit AutoFill(ChannelEditing& editing, QObject* parent = nullptr);

    void press();
    void tick();
    void release();

    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

signals:
    void noticeRaised(const QString& notice);

private:
    bool startRun();
    bool appendNextChannel();
    void followWithEditor();
    // Band 1's limits in MHz; false (with the notice raised) when they are not numbers.
    bool bandLimits(double* lower, double* upper);
    bool fail(const Message& notice);

    ChannelEditing& m_editing;
    QTimer m_timer;
};

} // namespace rq

#pragma once

#include <QTimer>
#include <csignal>
#include <functional>

namespace rq::cli {

// While it lives, SIGINT and SIGTERM no longer end the process at once: `onStop` runs from the
// event loop soon after either arrives. The handlers before it come back when it goes.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    using Handler = void (*)(int);
    Handler m_previousInt;
    Handler m_previousTerm;
    QTimer m_watch;
};

} // namespace rq::cli

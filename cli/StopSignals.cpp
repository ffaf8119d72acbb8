/*
 * The handler only sets a flag; a 50 ms timer polls it on the event loop and calls onStop there,
 * so the callback never runs inside the signal handler itself.
 */
#include "cli/StopSignals.h"

namespace rq::cli {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void requestStop(int) {
    g_stopRequested = 1;
}

// Often enough that a stop feels immediate, seldom enough to cost nothing.
constexpr int kWatchMilliseconds = 50;

} // namespace

StopSignals::StopSignals(std::function<void()> onStop) {
    // Cleared first, so a stop caught by an earlier instance does not fire this one at once.
    g_stopRequested = 0;
    m_previousInt = std::signal(SIGINT, requestStop);
    m_previousTerm = std::signal(SIGTERM, requestStop);
    QObject::connect(&m_watch, &QTimer::timeout, [this, onStop = std::move(onStop)] {
        if (!g_stopRequested)
            return;
        m_watch.stop();
        onStop();
    });
    m_watch.start(kWatchMilliseconds);
}

StopSignals::~StopSignals() {
    std::signal(SIGINT, m_previousInt);
    std::signal(SIGTERM, m_previousTerm);
}

} // namespace rq::cli

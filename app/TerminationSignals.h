#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log out, kill, Ctrl+C in a terminal) into closing the
// program's windows, so the ordinary close runs and myini.ini is written instead of lost.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals from the very start of main(); one that arrives before the event loop
    // runs waits for it. Call before the application object exists.
    static void catchFromNowOn();
    // Acts on them once the event loop runs.
    explicit TerminationSignals(QObject* parent = nullptr);

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};

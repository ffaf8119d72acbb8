#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log out, kill, Ctrl+C in a terminal) into closing the
// program's windows, so the ordinary close runs and myini.ini is written instead of lost.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};

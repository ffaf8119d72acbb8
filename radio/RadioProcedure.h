#pragma once

#include "radio/LinkSession.h"
#include "radio/LinkTiming.h"

#include <QObject>
#include <QString>

namespace rq {

class ConfigDocument;
class SerialPort;

struct LinkOptions {
    bool singleWire = false; // the cable echoes every byte sent
    LinkTiming timing = LinkTiming::standard();
    // For a write: the value computed when the link window opened (FirstBandChannel); empty:
    // computed when the write starts.
    QString firstBandChannel;
};

// How a procedure ended. A failure carries the notice to show: the error title and the link
// error (or the port error when the port would not reopen), in the document's language.
struct LinkResult {
    enum class Status { Ok, LinkError, PortError, AlreadyRunning };
    Status status = Status::Ok;
    QString title;
    QString message;

    bool ok() const { return status == Status::Ok; }
};

// Runs a read or a write of the radio on the document over a serial port: port reset,
// handshake, the blocks in their order, the end frame. The waits run an event loop, so the
// user interface stays live; the caller must not start another procedure meanwhile.
class RadioProcedure : public QObject {
    Q_OBJECT
public:
    enum class Mode { HandshakeOnly = 0, Read = 1, Write = 2 };
    static constexpr int kProgressMaximum = 218;

    explicit RadioProcedure(QObject* parent = nullptr);

    LinkResult read(ConfigDocument& doc, SerialPort& port, const LinkOptions& options);
    LinkResult write(ConfigDocument& doc, SerialPort& port, const LinkOptions& options);
    LinkResult run(Mode mode, ConfigDocument& doc, SerialPort& port, const LinkOptions& options);

    bool isRunning() const { return m_running; }
    // What crossed the line during the last procedure.
    const LinkStatistics& statistics() const { return m_statistics; }

signals:
    void progress(int value, int maximum);
    // The channel loop of a read is over: the single-channel page may refresh from the table.
    void channelsRead();
    void finished(const rq::LinkResult& result);

private:
    bool m_running = false;
    LinkStatistics m_statistics;
};

} // namespace rq

/*
 * Exposes a SimulatedRadio through a Linux pseudo-terminal. Bytes the host writes to the slave end
 * are read from the master and fed to the radio, and the radio's output is written back to the
 * master. Nothing is read until start() succeeds, because the notifier that drives reading exists
 * only from then on. stop() tears everything down; the destructor and each failing start step call
 * it. On other systems start() reports the pseudo-terminal as unavailable and the other methods do
 * nothing.
 */
#include "radio/PtyRadioServer.h"

#include "document/TextIds.h"
#include "radio/SimulatedRadio.h"

#include <QSocketNotifier>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace rq {

PtyRadioServer::PtyRadioServer(SimulatedRadio& radio, QObject* parent)
    : QObject(parent), m_radio(radio) {
    // Output is forwarded from construction on; before start() or after stop(), sendToHost drops
    // it because the master is closed.
    connect(&m_radio, &SimulatedRadio::output, this, &PtyRadioServer::sendToHost);
}

PtyRadioServer::~PtyRadioServer() {
    stop();
}

#if defined(Q_OS_LINUX)

Result PtyRadioServer::start() {
    const auto failed = [&](const char* what) {
        // errno is read before stop(), because its close calls could overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        stop();
        return Result::failure(
            Message(textid::kPtyCannotStart, {QString::fromLatin1(what), reason}));
    };
    // Non-blocking, so the drain loop in onReadable ends on an empty line instead of waiting.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return failed("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return failed("unlockpt");
    char name[128] = {};
    if (ptsname_r(m_master, name, sizeof name) != 0)
        return failed("ptsname");
    // The line is raw: no echo, no translation of bytes, whatever the host does to it.
    termios settings{};
    if (tcgetattr(m_master, &settings) != 0)
        return failed("tcgetattr");
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    if (tcsetattr(m_master, TCSANOW, &settings) != 0)
        return failed("tcsetattr");
    // Holding the other end open keeps the master readable across the host's close and reopen.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return failed("open");
    m_devicePath = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyRadioServer::onReadable);
    return Result();
}

void PtyRadioServer::stop() {
    delete m_notifier;
    m_notifier = nullptr;
    // The descriptors are reset to -1 below, so a second call closes nothing.
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

void PtyRadioServer::onReadable() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_radio.feed(QByteArray(buffer, static_cast<int>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A return of zero, or an error such as EAGAIN on the drained non-blocking master, ends
        // the drain.
        return;
    }
}

void PtyRadioServer::sendToHost(const QByteArray& bytes) {
    if (m_master < 0)
        return;
    qsizetype done = 0;
    // Loops because a single write may accept only part of the buffer.
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return; // nobody reads the line: the rest is lost, as on a real one
        }
    }
}

#else

Result PtyRadioServer::start() {
    return Result::failure(Message(textid::kPtyUnavailable));
}

void PtyRadioServer::stop() {}
void PtyRadioServer::onReadable() {}
void PtyRadioServer::sendToHost(const QByteArray&) {}

#endif

} // namespace rq

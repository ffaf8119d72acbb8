#pragma once

#include "document/LinkMode.h"
#include "document/Result.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace rq {

class RadioSettings;

// The choices that survive a restart (myini.ini): serial port, link mode, skin, fast link, the
// device the user chose for a port number and the four band lists, which live in RadioSettings.
// The devices a port number has by default are the radio link's; this file keeps only the user's.
class AppSettings {
public:
    static constexpr int kPortCount = 4;
    static constexpr int kSkinCount = 3;
    static constexpr int kRecentFileCount = 8;

    // How loadOrStart found the file.
    struct Start {
        enum Status {
            Loaded,      // the user's own file
            FirstStart,  // no file yet: the shipped defaults
            SetAside,    // unreadable; moved to asidePath, a fresh file written
            NotSetAside, // unreadable and could not be moved; defaults for this run
        };
        Status status = Loaded;
        QString asidePath;
    };

    AppSettings();

    // Where myini.ini lives: beside the executable while that folder takes new files (a copy
    // unpacked anywhere), else in the user's configuration folder (an installed program).
    static QString locate(const QString& executableDir, const QString& userConfigDir);
    // True when a new file can really be created in dir; permission bits say nothing for root.
    static bool folderTakesFiles(const QString& dir);

    // The start of a run: the user's file when there is one; on a first start the defaults
    // shipped beside the program; a file that cannot be parsed is set aside once (".bad") and
    // replaced by a fresh one, so the user's edits are neither lost nor fought every start.
    Start loadOrStart(const QString& path, const QString& defaultsPath, RadioSettings& settings);

    // A missing file reads as all defaults; fails only when an existing file cannot be read.
    Result load(const QString& path, RadioSettings& settings);
    // Writes every value, replacing the file whole; keys it does not know stay as they were.
    Result save(const QString& path, const RadioSettings& settings) const;

    int port() const { return m_port; }
    void setPort(int port);
    LinkMode linkMode() const { return m_linkMode; }
    void setLinkMode(LinkMode mode) { m_linkMode = mode; }
    int skin() const { return m_skin; }
    void setSkin(int skin);
    bool fastLink() const { return m_fastLink; }
    void setFastLink(bool on) { m_fastLink = on; }
    // Read the radio back after a write and compare.
    bool verifyAfterWrite() const { return m_verifyAfterWrite; }
    void setVerifyAfterWrite(bool on) { m_verifyAfterWrite = on; }

    // The device the user chose for port number 1..4; empty when the port keeps its default,
    // and for any other number. An empty device forgets the choice.
    QString deviceOverride(int port) const;
    void setDeviceOverride(int port, const QString& device);

    // The configuration files opened or saved last, newest first; empty names are dropped and
    // the list is cut to kRecentFileCount.
    QStringList recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList& files);

private:
    int m_port = 1;
    LinkMode m_linkMode = LinkMode::TwoWire;
    int m_skin = 1;
    bool m_fastLink = false;
    bool m_verifyAfterWrite = false;
    QMap<int, QString> m_devices;
    QStringList m_recentFiles;
};

} // namespace rq

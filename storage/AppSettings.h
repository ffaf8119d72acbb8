#pragma once

#include "radio/LinkMode.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace rq {

class RadioSettings;

// The choices that survive a restart (myini.ini): serial port, link mode, skin, fast link, the
// device of each port number and the four band lists, which live in RadioSettings.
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

    // A missing file reads as all defaults. Returns false with *error set only when an existing
    // file cannot be read.
    bool load(const QString& path, RadioSettings& settings, QString* error = nullptr);
    // Writes every value; false with *error set when the file cannot be written.
    bool save(const QString& path, const RadioSettings& settings, QString* error = nullptr) const;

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

    // The device behind port number 1..4 ("/dev/ttyUSB0" or "COM1" unless myini.ini names
    // another); empty for any other number.
    QString devicePath(int port) const;
    void setDevicePath(int port, const QString& device);
    static QString defaultDevicePath(int port);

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

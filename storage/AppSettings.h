#pragma once

#include <QMap>
#include <QString>

namespace rq {

class RadioSettings;

// The choices that survive a restart (myini.ini): serial port, link mode, skin, fast link, the
// device of each port number and the four band lists, which live in RadioSettings.
class AppSettings {
public:
    static constexpr int kPortCount = 4;
    static constexpr int kSingleWire = 12;
    static constexpr int kTwoWire = 13;
    static constexpr int kSkinCount = 3;

    AppSettings();

    // A missing file reads as all defaults. Returns false with *error set only when an existing
    // file cannot be read.
    bool load(const QString& path, RadioSettings& settings, QString* error = nullptr);
    // Writes every value; false with *error set when the file cannot be written.
    bool save(const QString& path, const RadioSettings& settings, QString* error = nullptr) const;

    int port() const { return m_port; }
    void setPort(int port);
    int linkMode() const { return m_linkMode; }
    void setLinkMode(int mode);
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

private:
    int m_port = 1;
    int m_linkMode = kTwoWire;
    int m_skin = 1;
    bool m_fastLink = false;
    bool m_verifyAfterWrite = false;
    QMap<int, QString> m_devices;
};

} // namespace rq

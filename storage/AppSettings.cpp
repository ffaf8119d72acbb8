#include "storage/AppSettings.h"

#include "radio/PortNames.h"

#include "document/RadioSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace rq {

namespace {

const QString kDefaultBand = QStringLiteral("400-470MHz");
// A damaged count must not make the program build millions of items.
constexpr int kMaxBandItems = 1000;

// The four band lists with their sections and keys.
struct BandListKeys {
    Setting id;
    const char* section;
    const char* count;
    const char* item; // followed by the item number
    const char* selection;
};

const BandListKeys kBandLists[] = {
    {Setting::BandRx, "list1_rx", "listcount", "combo", "listnow"},
    {Setting::BandTx, "list1_tx", "list2count", "com2bo", "list2now"},
    {Setting::BandRx1, "list2_rx", "list3count", "com3bo", "list3now"},
    {Setting::BandTx1, "list2_tx", "list4count", "com4bo", "list4now"},
};

QString key(const char* section, const char* name) {
    return QLatin1String(section) + QLatin1Char('/') + QLatin1String(name);
}

// An integer as GetPrivateProfileInt reads it; anything else is the fallback.
int readInt(const QSettings& ini, const QString& key, int fallback) {
    bool ok = false;
    const int value = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// QSettings reads an unquoted comma as a list; the file meant the plain text.
QString readString(const QSettings& ini, const QString& key, const QString& fallback) {
    const QVariant value = ini.value(key);
    if (!value.isValid())
        return fallback;
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

const QString kFileName = QStringLiteral("myini.ini");
const QString kAsideSuffix = QStringLiteral(".bad");

// Content the INI reader gives up on; a file that merely cannot be opened is not "bad".
bool unparsable(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    return ini.status() == QSettings::FormatError;
}

QString recentKey(int i) {
    return QStringLiteral("recent/file") + QString::number(i);
}

} // namespace

QString AppSettings::locate(const QString& executableDir, const QString& userConfigDir) {
    if (folderTakesFiles(executableDir))
        return QDir(executableDir).filePath(kFileName);
    QDir().mkpath(userConfigDir);
    return QDir(userConfigDir).filePath(kFileName);
}

bool AppSettings::folderTakesFiles(const QString& dir) {
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".myini-probe-XXXXXX")));
    return probe.open();
}

AppSettings::Start AppSettings::loadOrStart(const QString& path, const QString& defaultsPath,
                                            RadioSettings& settings) {
    Start start;
    if (QFileInfo::exists(path) && !unparsable(path)) {
        load(path, settings);
        return start;
    }
    if (!QFileInfo::exists(path)) {
        start.status = Start::FirstStart;
    } else {
        start.asidePath = path + kAsideSuffix;
        // Only the latest damaged file is kept: an older one was already reported.
        QFile::remove(start.asidePath);
        start.status = QFile::rename(path, start.asidePath) ? Start::SetAside : Start::NotSetAside;
    }
    load(QFileInfo::exists(defaultsPath) ? defaultsPath : path, settings);
    if (start.status == Start::SetAside)
        save(path, settings);
    return start;
}

AppSettings::AppSettings() {
    for (int port = 1; port <= kPortCount; ++port)
        m_devices.insert(port, defaultDevicePath(port));
}

void AppSettings::setRecentFiles(const QStringList& files) {
    m_recentFiles.clear();
    for (const QString& file : files) {
        if (!file.isEmpty() && m_recentFiles.size() < kRecentFileCount)
            m_recentFiles += file;
    }
}

void AppSettings::setPort(int port) {
    m_port = (port >= 1 && port <= kPortCount) ? port : 1;
}

void AppSettings::setSkin(int skin) {
    m_skin = (skin >= 1 && skin <= kSkinCount) ? skin : 1;
}

QString AppSettings::devicePath(int port) const {
    return m_devices.value(port);
}

void AppSettings::setDevicePath(int port, const QString& device) {
    if (port < 1 || port > kPortCount)
        return;
    m_devices.insert(port, device.isEmpty() ? defaultDevicePath(port) : device);
}

QString AppSettings::defaultDevicePath(int port) {
    if (port < 1 || port > kPortCount)
        return QString();
    return rq::defaultDevicePath(port);
}

bool AppSettings::load(const QString& path, RadioSettings& settings, QString* error) {
    const QFileInfo info(path);
    if (info.exists() && !info.isReadable()) {
        if (error)
            *error = QStringLiteral("Cannot read %1.").arg(path);
        return false;
    }
    // A damaged file gives what it holds and defaults for the rest, as a missing one does.
    const QSettings ini(path, QSettings::IniFormat);

    setPort(readInt(ini, key("open", "com"), 1));
    setLinkMode(linkModeFromStored(
        readInt(ini, key("open", "commode"), storedLinkMode(LinkMode::TwoWire))));
    setSkin(readInt(ini, key("open", "skin"), 1));
    setFastLink(readInt(ini, key("open", "fastlink"), 0) == 1);
    setVerifyAfterWrite(readInt(ini, key("open", "verify"), 0) == 1);
    for (int port = 1; port <= kPortCount; ++port) {
        const QByteArray name = "com" + QByteArray::number(port);
        setDevicePath(port, readString(ini, key("ports", name.constData()), QString()));
    }

    QStringList recent;
    for (int i = 1; i <= kRecentFileCount; ++i)
        recent += readString(ini, recentKey(i), QString());
    setRecentFiles(recent);

    for (const BandListKeys& list : kBandLists) {
        const int count = qBound(0, readInt(ini, key(list.section, list.count), 0), kMaxBandItems);
        QStringList items;
        for (int i = 0; i < count; ++i) {
            const QByteArray name = list.item + QByteArray::number(i);
            items += readString(ini, key(list.section, name.constData()), kDefaultBand);
        }
        settings.setItems(list.id, items);
        settings.setIndex(list.id, readInt(ini, key(list.section, list.selection), 0));
    }
    return true;
}

bool AppSettings::save(const QString& path, const RadioSettings& settings, QString* error) const {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(key("open", "com"), m_port);
    ini.setValue(key("open", "commode"), storedLinkMode(m_linkMode));
    ini.setValue(key("open", "skin"), m_skin);
    ini.setValue(key("open", "fastlink"), m_fastLink ? 1 : 0);
    ini.setValue(key("open", "verify"), m_verifyAfterWrite ? 1 : 0);
    for (int port = 1; port <= kPortCount; ++port) {
        const QByteArray name = "com" + QByteArray::number(port);
        ini.setValue(key("ports", name.constData()), devicePath(port));
    }
    // A shorter list leaves no older names behind.
    ini.remove(QStringLiteral("recent"));
    for (int i = 1; i <= m_recentFiles.size(); ++i)
        ini.setValue(recentKey(i), m_recentFiles.at(i - 1));
    // Item keys beyond the count, left from an earlier run, stay and are ignored.
    for (const BandListKeys& list : kBandLists) {
        const QStringList items = settings.items(list.id);
        ini.setValue(key(list.section, list.selection), settings.index(list.id));
        ini.setValue(key(list.section, list.count), items.size());
        for (int i = 0; i < items.size(); ++i) {
            const QByteArray name = list.item + QByteArray::number(i);
            ini.setValue(key(list.section, name.constData()), items.at(i));
        }
    }
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("Cannot write %1.").arg(path);
        return false;
    }
    return true;
}

} // namespace rq

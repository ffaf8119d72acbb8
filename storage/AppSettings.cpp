#include "storage/AppSettings.h"

#include "document/RadioSettings.h"
#include "document/TextIds.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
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

// QSettings parses and writes only files it opens itself, so it works on a private copy of
// myini.ini; the real file is read and replaced whole, and keys this version does not know stay.
// A failure of the copy names the user's file, not the scratch one.
class IniCopy {
public:
    // Fills the copy for `path` with `bytes`, empty when there is no such file yet.
    Result create(const QString& path, const QByteArray& bytes) {
        m_for = path;
        if (!m_dir.isValid())
            return failure(m_dir.errorString());
        return scratch(writeWholeFile(this->path(), bytes));
    }
    QString path() const { return m_dir.filePath(kFileName); }
    Result bytes(QByteArray* out) const { return scratch(readWholeFile(path(), out)); }

private:
    Result failure(const QString& reason) const {
        return Result::failure(
            Message(textid::kSettingsNoWorkingCopy, {QDir::toNativeSeparators(m_for), reason}));
    }
    Result scratch(const Result& r) const { return r.ok() ? r : failure(r.error().args.value(1)); }

    QTemporaryDir m_dir;
    QString m_for;
};

// Reads the file at `path` into `copy`; a missing file is an empty one.
Result copyOf(const QString& path, IniCopy& copy) {
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        const Result read = readWholeFile(path, &bytes);
        if (!read.ok())
            return read;
    }
    return copy.create(path, bytes);
}

// Content the INI reader gives up on; a file that merely cannot be opened is not "bad".
bool unparsable(const QString& path) {
    IniCopy copy;
    if (!copyOf(path, copy).ok())
        return false;
    const QSettings ini(copy.path(), QSettings::IniFormat);
    return ini.status() == QSettings::FormatError;
}

QString portKey(int port) {
    return QStringLiteral("ports/com") + QString::number(port);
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

AppSettings::AppSettings() = default;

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

QString AppSettings::deviceOverride(int port) const {
    return m_devices.value(port);
}

void AppSettings::setDeviceOverride(int port, const QString& device) {
    if (port < 1 || port > kPortCount)
        return;
    if (device.isEmpty())
        m_devices.remove(port);
    else
        m_devices.insert(port, device);
}

Result AppSettings::load(const QString& path, RadioSettings& settings) {
    IniCopy copy;
    const Result copied = copyOf(path, copy);
    if (!copied.ok())
        return copied;
    // A damaged file gives what it holds and defaults for the rest, as a missing one does.
    const QSettings ini(copy.path(), QSettings::IniFormat);

    setPort(readInt(ini, key("open", "com"), 1));
    setLinkMode(linkModeFromStored(
        readInt(ini, key("open", "commode"), storedLinkMode(LinkMode::TwoWire))));
    setSkin(readInt(ini, key("open", "skin"), 1));
    setFastLink(readInt(ini, key("open", "fastlink"), 0) == 1);
    setVerifyAfterWrite(readInt(ini, key("open", "verify"), 0) == 1);
    // Files of earlier versions name every port's device, the defaults too; all read as chosen.
    for (int port = 1; port <= kPortCount; ++port)
        setDeviceOverride(port, readString(ini, portKey(port), QString()));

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
    return Result();
}

Result AppSettings::save(const QString& path, const RadioSettings& settings) const {
    IniCopy copy;
    const Result copied = copyOf(path, copy);
    if (!copied.ok())
        return copied;
    QSettings ini(copy.path(), QSettings::IniFormat);
    ini.setValue(key("open", "com"), m_port);
    ini.setValue(key("open", "commode"), storedLinkMode(m_linkMode));
    ini.setValue(key("open", "skin"), m_skin);
    ini.setValue(key("open", "fastlink"), m_fastLink ? 1 : 0);
    ini.setValue(key("open", "verify"), m_verifyAfterWrite ? 1 : 0);
    for (int port = 1; port <= kPortCount; ++port) {
        const QString device = deviceOverride(port);
        if (device.isEmpty())
            ini.remove(portKey(port));
        else
            ini.setValue(portKey(port), device);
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
        return Result::failure(
            Message(textid::kSettingsNotWritten, {QDir::toNativeSeparators(path)}));
    }
    QByteArray bytes;
    const Result written = copy.bytes(&bytes);
    if (!written.ok())
        return written;
    return writeWholeFile(path, bytes);
}

} // namespace rq

#include "app/settingsstore.h"

#include "app/storedindex.h"
#include "common/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::app {

namespace {

const QString kApplication = QStringLiteral("Tovrin");
const QString kDPSection = QStringLiteral("DP");
const QString kDPKey = QStringLiteral("Index");
const QString kSoundSection = QStringLiteral("Sound");
const QString kSoundKey = QStringLiteral("Snd");
const QString kYes = QStringLiteral("Y");
const QString kNo = QStringLiteral("N");

// `values` as an INI file holds them, written through a file in the
// system's temporary folder, so that they read back exactly as the store's
// own reading takes them.
std::optional<QByteArray> iniBytes(const std::map<QString, QVariant>& values) {
    const QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings copy(path, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            copy.setValue(key, value);
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// What a read of the settings file finds.
struct ReadFile {
    bool damaged = false;
    std::map<QString, QVariant> values;
};

// One version of a file: a file replaced or changed is another.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileVersion& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

// Reads the file at `path`. Anything but a regular file reads as absent;
// one larger than `maxBytes` is damaged without being read.
ReadFile readIni(const QString& path, qint64 maxBytes) {
    ReadFile read;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return read;
    if (st.st_size > maxBytes) {
        read.damaged = true;
        return read;
    }
    // The toolkit parses a file once per process, and hands the next
    // reader of the unchanged file that parse without telling again that
    // it was damaged: what the first parse found is kept here.
    static std::map<QString, std::pair<FileVersion, bool>> damagedVersions;
    const FileVersion version{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    const auto known = damagedVersions.find(path);
    if (known != damagedVersions.end() && known->second.first == version && known->second.second) {
        read.damaged = true;
        return read;
    }
    QSettings ini(path, QSettings::IniFormat);
    // Sections are parsed when first looked into; listing every key parses
    // them all and tells whether the file is damaged anywhere.
    const QStringList keys = ini.allKeys();
    read.damaged = ini.status() == QSettings::FormatError;
    damagedVersions[path] = {version, read.damaged};
    if (read.damaged)
        return read;
    for (const QString& key : keys)
        read.values[key] = ini.value(key);
    return read;
}

// The file's lock, taken or not.
enum class Lock {
    Taken,
    Impossible, // no lock file can be made: the folder takes no new files
    Held,       // a running program holds it
};

// Takes `lock`, waiting 200 ms at most. A lock file that names no program
// (empty, or garbage) is what a crash while taking it leaves: once it has
// stayed so for the first wait, long past the moment a program writes its
// name into a lock it has just made, it is taken over.
Lock takeLock(QLockFile& lock) {
    using namespace std::chrono_literals;
    if (lock.tryLock(50ms))
        return Lock::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return Lock::Impossible;
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
    return lock.tryLock(150ms) ? Lock::Taken : Lock::Held;
}

bool readAll(int fd, QByteArray& out) {
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, n);
        at += n;
    }
}

// Puts `bytes` at the start of the file, cuts it after them and waits
// until they are on the disk.
bool putAll(int fd, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
}

} // namespace

InPlace writeInPlace(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return InPlace::Kept;
    // Past a file-size limit the kernel would end the program in the middle
    // of the write; ignored, the write fails and the old content goes back.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous);
    InPlace result = InPlace::Kept;
    QByteArray old;
    if (readAll(fd, old)) {
        if (putAll(fd, bytes))
            result = InPlace::Written;
        else
            result = putAll(fd, old) ? InPlace::Kept : InPlace::Lost;
    }
    ::sigaction(SIGXFSZ, &previous, nullptr);
    ::close(fd);
    return result;
}

StoredSettings StoredSettings::load(SettingsStore& store) {
    StoredSettings s;
    const QString index = store.ReadSetting(kApplication, kDPSection, kDPKey,
                                            QString::number(StoredSettings{}.decimalPlaces));
    s.decimalPlaces = storedDecimalPlaces(utf16View(index));
    // Only exactly "Y" turns the sound on.
    s.sound = store.ReadSetting(kApplication, kSoundSection, kSoundKey, kYes) == kYes;
    return s;
}

void StoredSettings::save(SettingsStore& store) const {
    store.WriteSetting(kApplication, kDPSection, kDPKey, QString::number(decimalPlaces));
    store.WriteSetting(kApplication, kSoundSection, kSoundKey, sound ? kYes : kNo);
    store.flush();
}

IniSettingsStore::IniSettingsStore(QString configFolder) : folder_(std::move(configFolder)) {}

IniSettingsStore::~IniSettingsStore() = default;

IniSettingsStore::File& IniSettingsStore::file(const QString& application) {
    const auto found = files_.find(application);
    if (found != files_.end())
        return found->second;
    File& f = files_[application];
    f.path = filePath(application);
    removeLeftoverTemporaries(f.path);
    ReadFile read = readIni(f.path, kMaxFileBytes);
    f.damaged = read.damaged;
    f.values = std::move(read.values);
    return f;
}

QString IniSettingsStore::userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::filePath(const QString& application) const {
    return folder_ + QLatin1Char('/') + application + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

QString IniSettingsStore::ReadSetting(const QString& application, const QString& section,
                                      const QString& key, const QString& fallback) {
    const File& f = file(application);
    // What a damaged file seems to say is not trusted: a line lost or a
    // header broken can put a value under another name. Every value takes
    // its default, the same for all damage.
    if (f.damaged)
        return fallback;
    const auto found = f.values.find(section + QLatin1Char('/') + key);
    if (found == f.values.end() || !found->second.isValid())
        return fallback;
    // A value with a comma comes back as a list; the store holds strings.
    if (found->second.typeId() == QMetaType::QStringList)
        return found->second.toStringList().join(QLatin1Char(','));
    return found->second.toString();
}

void IniSettingsStore::WriteSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& value) {
    // A damaged file holds nothing to keep: the values written alone make
    // the new file that takes its place.
    file(application).values[section + QLatin1Char('/') + key] = value;
}

void IniSettingsStore::flush() {
    for (auto& [application, f] : files_)
        save(f);
}

void IniSettingsStore::save(File& f) {
    const std::optional<QByteArray> bytes = iniBytes(f.values);
    if (!bytes) {
        warn(f.path);
        return;
    }
    QDir().mkpath(QFileInfo(f.path).path());
    QLockFile lock(f.path + QStringLiteral(".lock"));
    if (takeLock(lock) == Lock::Held) {
        warn(f.path, "; its lock is held by another program, and it keeps what it held");
        return;
    }
    if (f.damaged) {
        // A damaged file is kept beside as .broken, as it was, once: a file
        // that is no longer damaged (another copy of the program has
        // replaced it meanwhile) is not set aside over it.
        const QString aside = f.path + QStringLiteral(".broken");
        if (readIni(f.path, kMaxFileBytes).damaged) {
            QFile::remove(aside);
            if (!QFile::rename(f.path, aside)) {
                warn(f.path, "; it keeps what it held");
                return;
            }
        }
        f.damaged = false;
    }
    QSaveFile out(f.path);
    if (out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size() && out.commit())
        return;
    // The file is there and writable but no new one can be made beside it
    // to take its place (the folder takes no new files): write it in place.
    const QFileInfo info(f.path);
    if (info.isFile() && info.isWritable())
        saveInPlace(f.path, *bytes);
    else
        warn(f.path);
}

void IniSettingsStore::saveInPlace(const QString& path, const QByteArray& bytes) {
    std::fprintf(stderr, "tovrin: cannot replace %s with a new file; writing it in place\n",
                 qPrintable(path));
    switch (writeInPlace(path, bytes)) {
    case InPlace::Written:
        break;
    case InPlace::Kept:
        warn(path, "; it keeps what it held");
        break;
    case InPlace::Lost:
        warn(path, "; its earlier content could not be put back");
        break;
    }
}

void IniSettingsStore::warn(const QString& path, const char* detail) {
    if (warned_)
        return; // one warning, however many settings fail
    warned_ = true;
    std::fprintf(stderr, "tovrin: could not save the settings to %s%s\n", qPrintable(path), detail);
}

void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo info(path);
    QDir folder = info.dir();
    const QString name = info.fileName();
    // Six random letters and digits; a suffix of small letters alone may be
    // a word a user chose ("backup"), and is left alone.
    const QRegularExpression temporary(QStringLiteral("^") + QRegularExpression::escape(name) +
                                       QStringLiteral("\\.(?![a-z]{6}$)[A-Za-z0-9]{6}$"));
    const QString aside = name + QStringLiteral(".broken");
    QStringList leftovers;
    for (const QString& entry : folder.entryList({name + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden | QDir::System))
        if (entry != aside && temporary.match(entry).hasMatch() &&
            QFileInfo(folder.filePath(entry)).size() <= IniSettingsStore::kMaxFileBytes)
            leftovers << entry;
    if (leftovers.isEmpty())
        return;
    // A copy of the program saving right now has its temporary file there
    // too, under the lock: the leftovers go under the lock as well.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (takeLock(lock) != Lock::Taken)
        return;
    for (const QString& entry : leftovers)
        folder.remove(entry);
}

} // namespace tovrin::app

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

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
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

// What a read of the settings file finds.
struct ReadFile {
    bool damaged = false;
    std::map<QString, QVariant> values;
};

// The INI text goes both ways through a file of its own in a fresh
// temporary folder: the toolkit keeps a parse per path for the process, and
// would not tell a second reader of the same damaged file that it is
// damaged; a new path is parsed anew every time.
struct ScratchIni {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("settings.ini"));
};

std::optional<QByteArray> iniBytes(const std::map<QString, QVariant>& values) {
    const ScratchIni scratch;
    {
        QSettings ini(scratch.path, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            ini.setValue(key, value);
        ini.sync();
        if (!scratch.dir.isValid() || ini.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(scratch.path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// Reads the file at `path`. Anything but a readable regular file reads as
// absent; one larger than the limit is damaged, and no more of it than the
// limit is read.
ReadFile readIni(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(IniSettingsStore::kMaxFileBytes + 1);
    if (bytes.size() > IniSettingsStore::kMaxFileBytes)
        return {true, {}};
    const ScratchIni scratch;
    QFile copy(scratch.path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush())
        return {};
    QSettings ini(scratch.path, QSettings::IniFormat);
    // Sections are parsed when first looked into; listing every key parses
    // them all and tells whether the file is damaged anywhere.
    const QStringList keys = ini.allKeys();
    if (ini.status() == QSettings::FormatError)
        return {true, {}};
    ReadFile read;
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
// name into a lock it has just made, it is taken over. The toolkit takes
// over a lock of an ended program at once, but one that names no program
// only when it is 30 s old.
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

// Whether a file of `bytes` stays within the process's file-size limit. A
// write past it would have the kernel end the program in the middle of it,
// so such a write is not begun.
bool withinFileSizeLimit(qint64 bytes) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           static_cast<rlim_t>(bytes) <= limit.rlim_cur;
}

} // namespace

InPlace writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return InPlace::Kept;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError ||
        !withinFileSizeLimit(std::max(old.size(), bytes.size())))
        return InPlace::Kept;
    // The new bytes go over the old ones, which keeps the file's blocks for
    // putting the old content back when the disk fills up part-way.
    const auto put = [&file](const QByteArray& content) {
        return file.seek(0) && file.write(content) == content.size() &&
               file.resize(content.size()) && ::fsync(file.handle()) == 0;
    };
    if (put(bytes))
        return InPlace::Written;
    return put(old) ? InPlace::Kept : InPlace::Lost;
}

StoredSettings StoredSettings::load(SettingsStore& store) {
    StoredSettings s;
    const QString index = store.ReadSetting(kApplication, kDPSection, kDPKey,
                                            QString::number(markers::kDefaultDecimalPlaces));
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

IniSettingsStore::File& IniSettingsStore::file(const QString& application) {
    const auto found = files_.find(application);
    if (found != files_.end())
        return found->second;
    File& f = files_[application];
    f.path = filePath(application);
    removeLeftoverTemporaries(f.path);
    ReadFile read = readIni(f.path);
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
    if (!bytes || !withinFileSizeLimit(bytes->size())) {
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
        if (readIni(f.path).damaged) {
            QFile::remove(aside);
            if (!QFile::rename(f.path, aside)) {
                warn(f.path, "; it keeps what it held");
                return;
            }
        }
        f.damaged = false;
    }
    // The toolkit's own fallback for a folder that takes no new file
    // truncates the file before writing it, and only where the folder is
    // not writable, not where it is immutable: this store writes in place
    // itself.
    QSaveFile out(f.path);
    if (out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size() && out.commit())
        return;
    const QFileInfo info(f.path);
    if (!info.isFile() || !info.isWritable()) {
        warn(f.path);
        return;
    }
    std::fprintf(stderr, "tovrin: cannot replace %s with a new file; writing it in place\n",
                 qPrintable(f.path));
    const InPlace result = writeInPlace(f.path, *bytes);
    if (result != InPlace::Written)
        warn(f.path, result == InPlace::Kept ? "; it keeps what it held"
                                             : "; its earlier content could not be put back");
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
    QStringList leftovers;
    for (const QString& entry : folder.entryList({name + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden | QDir::System))
        if (temporary.match(entry).hasMatch() &&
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

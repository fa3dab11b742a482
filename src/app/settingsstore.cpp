#include "app/settingsstore.h"

#include "app/storedindex.h"
#include "common/text.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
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

// The values of `ini` as its INI file holds them, written through a copy
// in the system's temporary folder, so that they read back exactly as the
// atomic save would have written them.
std::optional<QByteArray> iniBytes(const QSettings& ini) {
    const QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings copy(path, QSettings::IniFormat);
        for (const QString& key : ini.allKeys())
            copy.setValue(key, ini.value(key));
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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

QSettings& IniSettingsStore::file(const QString& application) {
    auto& slot = files_[application];
    if (!slot) {
        slot = std::make_unique<QSettings>(filePath(application), QSettings::IniFormat);
        // Sections are parsed when first looked into; parsing them all now
        // tells at once whether the file is damaged anywhere.
        (void)slot->allKeys();
    }
    return *slot;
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
    QSettings& ini = file(application);
    // What a damaged file seems to say is not trusted: a line lost or a
    // header broken can put a value under another name. Every value takes
    // its default, the same for all damage.
    if (ini.status() == QSettings::FormatError)
        return fallback;
    const QVariant value = ini.value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return fallback;
    // A value with a comma comes back as a list; the store holds strings.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void IniSettingsStore::WriteSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& value) {
    const QString name = section + QLatin1Char('/') + key;
    QSettings& ini = file(application);
    // A damaged file is left as it is until flush() has set it aside.
    if (ini.status() != QSettings::FormatError)
        ini.setValue(name, value);
    written_[application][name] = value;
}

void IniSettingsStore::flush() {
    for (auto& [application, ini] : files_) {
        if (ini->status() == QSettings::FormatError) {
            // A damaged file is kept beside as .broken, as it was, and the
            // values go to a new file.
            const QString path = ini->fileName();
            const QString aside = path + QStringLiteral(".broken");
            QFile::remove(aside);
            if (!QFile::rename(path, aside)) {
                warn(path, "; it keeps what it held");
                continue;
            }
            ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
            for (const auto& [name, value] : written_[application])
                ini->setValue(name, value);
        }
        ini->sync();
        // The file is there and writable but no new one can be made beside
        // it to take its place (the folder takes no new files): write it in
        // place.
        const QFileInfo info(ini->fileName());
        if (ini->status() == QSettings::AccessError && info.isFile() && info.isWritable())
            saveInPlace(*ini);
        else if (ini->status() != QSettings::NoError)
            warn(ini->fileName());
    }
}

void IniSettingsStore::saveInPlace(QSettings& ini) {
    const QString path = ini.fileName();
    std::fprintf(stderr, "tovrin: cannot replace %s with a new file; writing it in place\n",
                 qPrintable(path));
    const std::optional<QByteArray> bytes = iniBytes(ini);
    switch (bytes ? writeInPlace(path, *bytes) : InPlace::Kept) {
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

} // namespace tovrin::app

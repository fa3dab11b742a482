#include "app/settingsstore.h"

#include "app/storedindex.h"
#include "common/text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::app {

namespace {

constexpr qint64 kMaxFileBytes = 1024 * 1024;
using Values = QHash<QString, QString>; // "section/key" -> value

// The file's values; none of a damaged one, where a lost line or a broken
// header can put a value under another name.
std::optional<Values> readIni(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Values();
    QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        return std::nullopt;
    Values values;
    QString section;
    for (const QByteArray& raw : bytes.replace('\r', '\n').split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype end = line.indexOf(u']'), equals = line.indexOf(u'=');
        if (line.isEmpty() || line.startsWith(u';')) // a blank line, a comment
            continue;
        if (line.startsWith(u'[') && end > 0) {
            section = line.sliced(1, end - 1).trimmed();
            continue;
        }
        if (line.startsWith(u'[') || equals < 0)
            return std::nullopt;
        QString value = line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        values[section + u'/' + line.first(equals).trimmed()] = value;
    }
    return values;
}

// Takes `lock` within 0.2 s; false when a running program holds it. The
// toolkit takes over an ended program's lock at once, but one naming none
// (empty or garbage, as a crash can leave) only when 30 s old: here, after
// a first wait. Where no lock can be made (no new file in the folder), none.
bool takeLock(QLockFile& lock) {
    if (lock.tryLock(50) || lock.error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
    return lock.tryLock(150) || lock.error() != QLockFile::LockFailedError;
}

// One line on standard error for a save that failed; the program goes on.
void warn(const QString& path, const QByteArray& detail) {
    std::fprintf(stderr, "tovrin: could not save the settings to %s%s\n", qPrintable(path),
                 detail.constData());
}

QByteArray keptBecause(int error) {
    return QByteArray(" (") + std::strerror(error) + "); it keeps what it held";
}

// What a save writes: the settings path with its links followed, so that a
// link to a file kept elsewhere is written through and stays a link, and
// what stands there now. `error` is set where the chain cannot be followed
// (a loop, a folder that cannot be entered).
struct Target {
    QByteArray path;
    std::optional<struct stat> existing;
    bool viaLink = false;
    int error = 0;
};

Target resolveLinks(QByteArray path) {
    Target target;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        target.path = path;
        if (::lstat(path.constData(), &st) != 0) {
            target.error = errno == ENOENT ? 0 : errno;
            return target;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.existing = st;
            return target;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0 || n == link.size()) {
            target.error = n < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        link.truncate(n);
        path = link.startsWith('/') ? link : path.left(path.lastIndexOf('/') + 1) + link;
        target.viaLink = true;
    }
    target.error = ELOOP;
    return target;
}

const char* kindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a FIFO"
           : S_ISSOCK(mode) ? "a socket"
                            : "a device";
}

// Writes `bytes` at `offset`; `written` counts what reached the file. False
// with errno set where a write fails or is cut short.
bool writeAll(int fd, const QByteArray& bytes, qsizetype& written, off_t offset = 0) {
    for (written = 0; written < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, size_t(bytes.size() - written),
                                   offset + written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            errno = n == 0 ? ENOSPC : errno;
            return false;
        }
        written += n;
    }
    return true;
}

// Writes the whole new file beside the target, syncs it to the disk and
// renames it into place, every step checked: the target is the old file
// or the whole new one, never an empty or a partial one. 0, or the error of
// the step that failed, the new file removed; EACCES or EPERM from the
// first step where the folder takes no new file.
int replaceWhole(const Target& target, const QByteArray& bytes) {
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 8; ++tries) {
        temporary = target.path + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate() & 0xffffff, 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    if (target.existing) { // the old file's owner, where root saves, and its permissions
        const struct stat& old = *target.existing;
        [[maybe_unused]] const int owned =
            ::geteuid() == 0 ? ::fchown(fd, old.st_uid, old.st_gid) : 0;
        [[maybe_unused]] const int moded = ::fchmod(fd, old.st_mode & 0777);
    }
    qsizetype written = 0;
    int error = writeAll(fd, bytes, written) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.path.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

// Writes over the target itself, where its folder takes no new file. The
// old bytes are read first, and where a step fails the part written over
// is put back and the old length restored: a failed save leaves the file
// as it was. A crash in the middle can still leave part of a file.
int writeOver(const Target& target, const QByteArray& bytes) {
    // Not blocking, in case a FIFO has taken the file's place meanwhile.
    const int fd = ::open(target.path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat st {};
    QByteArray old;
    int error = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error == 0 && st.st_size > kMaxFileBytes)
        error = EFBIG;
    for (ssize_t n = 1; error == 0 && n > 0 && old.size() < st.st_size;) {
        old.resize(st.st_size);
        n = ::pread(fd, old.data(), size_t(st.st_size), 0);
        if (n < 0 && errno != EINTR)
            error = errno;
        old.truncate(std::max<ssize_t>(n, 0));
    }
    qsizetype written = 0;
    if (error == 0 &&
        !(writeAll(fd, bytes, written) && ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0)) {
        error = errno;
        qsizetype restored = 0;
        if (writeAll(fd, old.first(std::min(written, old.size())), restored) &&
            ::ftruncate(fd, old.size()) == 0)
            ::fsync(fd);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Whether the stored "Digits" value hides the digit boxes: "hidden" or
// "shown", in any case; anything else has not been chosen.
std::optional<bool> storedDigitsHidden(const QString& value) {
    if (value.compare(u"hidden", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"shown", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

StoredSettings IniSettingsStore::load() {
    const Values values = readIni(path_).value_or(Values());
    const QString index =
        values.value(QStringLiteral("DP/Index"), QString::number(markers::kDefaultDecimalPlaces));
    return {.decimalPlaces = storedDecimalPlaces(utf16View(index)),
            .sound = values.value(QStringLiteral("Sound/Snd"), QStringLiteral("Y")) == u"Y",
            .lesson = storedLesson(utf16View(values.value(QStringLiteral("Lesson/Level")))),
            .digitsHidden = storedDigitsHidden(values.value(QStringLiteral("Lesson/Digits")))};
}

void IniSettingsStore::save(const StoredSettings& settings) {
    QByteArray bytes = "[DP]\nIndex=" + QByteArray::number(settings.decimalPlaces) +
                       "\n[Sound]\nSnd=" + (settings.sound ? "Y" : "N") + "\n";
    // The lesson and the digits only once each has been chosen: the file
    // stays as it was for whoever never takes a lesson.
    if (!settings.lesson.empty() || settings.digitsHidden)
        bytes += "[Lesson]\n";
    if (!settings.lesson.empty())
        bytes += "Level=" + QByteArray::fromStdString(settings.lesson) + "\n";
    if (settings.digitsHidden)
        bytes += QByteArray("Digits=") + (*settings.digitsHidden ? "hidden" : "shown") + "\n";
    QDir().mkpath(QFileInfo(path_).path());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!takeLock(lock))
        return warn(path_, "; its lock is held by another program, and it keeps what it held");
    const Target target = resolveLinks(QFile::encodeName(path_));
    if (target.error != 0)
        return warn(path_, keptBecause(target.error));
    // Only a regular file is ever replaced: a device, a FIFO, a socket or a
    // folder in its place, or at the end of its link, is left as it is.
    if (target.existing && !S_ISREG(target.existing->st_mode)) {
        const QByteArray what =
            target.viaLink ? ": it links to " + QByteArray(kindOf(target.existing->st_mode)) +
                                 " (" + target.path + ")"
                           : ": it is " + QByteArray(kindOf(target.existing->st_mode));
        return warn(path_, what + ", not a file, and is left alone");
    }
    // A damaged file is kept beside at the first save; later ones find a
    // whole file.
    bool present = target.existing.has_value();
    if (present && !readIni(path_)) {
        if (::rename(target.path.constData(), target.path + ".broken") != 0)
            return warn(path_, keptBecause(errno));
        present = false;
    }
    int error = replaceWhole(target, bytes);
    if ((error == EACCES || error == EPERM) && present)
        error = writeOver(target, bytes);
    if (error != 0)
        warn(path_, keptBecause(error));
}

} // namespace tovrin::app

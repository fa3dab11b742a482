#include "app/settingsstore.h"

#include "app/storedindex.h"
#include "common/text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>
#include <cstdio>
#include <optional>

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
void warn(const QString& path, const char* detail = "") {
    std::fprintf(stderr, "tovrin: could not save the settings to %s%s\n", qPrintable(path), detail);
}

} // namespace

StoredSettings IniSettingsStore::load() {
    const Values values = readIni(path_).value_or(Values());
    const QString index =
        values.value(QStringLiteral("DP/Index"), QString::number(markers::kDefaultDecimalPlaces));
    return {.decimalPlaces = storedDecimalPlaces(utf16View(index)),
            .sound = values.value(QStringLiteral("Sound/Snd"), QStringLiteral("Y")) == u"Y"};
}

void IniSettingsStore::save(const StoredSettings& settings) {
    const QByteArray bytes = "[DP]\nIndex=" + QByteArray::number(settings.decimalPlaces) +
                             "\n[Sound]\nSnd=" + (settings.sound ? "Y" : "N") + "\n";
    QDir().mkpath(QFileInfo(path_).path());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!takeLock(lock))
        return warn(path_, "; its lock is held by another program, and it keeps what it held");
    // A damaged file is kept beside at the first save; later ones find a
    // whole file. The new one is renamed into place, so that a crash leaves
    // the old file or the new one.
    if (!readIni(path_)) {
        const QString aside = path_ + QStringLiteral(".broken");
        QFile::remove(aside);
        if (!QFile::rename(path_, aside))
            return warn(path_, "; it keeps what it held");
    }
    QSaveFile out(path_);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        warn(path_);
}

} // namespace tovrin::app

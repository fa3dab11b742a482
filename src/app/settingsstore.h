#pragma once
// The per-user settings store: strings under an application, a section and
// a key. Read once at start-up, written whenever a setting changes and at
// close.

#include "markers/placement.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>

class QByteArray;

namespace tovrin::app {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored string, or `fallback` when it is absent or unreadable.
    virtual QString ReadSetting(const QString& application, const QString& section,
                                const QString& key, const QString& fallback) = 0;
    virtual void WriteSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) = 0;
    // Makes the values written so far lasting, all of them at once.
    virtual void flush() {}
};

// The two settings the program keeps from one run to the next, as the
// window uses them. Stored as [DP] Index and [Sound] Snd under "Tovrin".
struct StoredSettings {
    std::int16_t decimalPlaces = markers::kDefaultDecimalPlaces; // the list's selection, -1 to 15
    bool sound = true;

    bool operator==(const StoredSettings&) const = default;
    // Reads both values, the decimal places first. What comes back is
    // always a selection the list can take.
    static StoredSettings load(SettingsStore& store);
    // Writes both values, the decimal places first, and makes them lasting.
    void save(SettingsStore& store) const;
};

// The store as an INI file per application in the user's configuration
// folder: <folder>/<application>/<application>.ini, [section] key=value.
// The file is read once, when the application's first value is asked for;
// a file that cannot be parsed, or one larger than kMaxFileBytes (never read
// past that size), is damaged: every value reads as its default, and the file is
// kept beside as .broken at the first save. flush() writes the file through
// a temporary file renamed into place, so a crash leaves the old file or
// the new one, never a part of one; temporary files that a killed run left
// behind are removed when the file is first read. Where the folder takes no
// new files it writes the file in place, and puts the old content back if
// that write fails. Every save holds the file's lock, waiting for it a
// fraction of a second at most: a lock that names no one (empty, or not a
// lock at all, as a crash can leave) is taken over; one that stays held by
// a running program leaves the file as it was, with one line on standard
// error.
class IniSettingsStore final : public SettingsStore {
public:
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    explicit IniSettingsStore(QString configFolder);

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& fallback) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    void flush() override;

    QString filePath(const QString& application) const;
    // The user's configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString userConfigFolder();

private:
    struct File {
        QString path;
        bool damaged = false;               // to be set aside at the next save
        std::map<QString, QVariant> values; // "section/key", as read and then written
    };
    File& file(const QString& application);
    void save(File& file);
    void warn(const QString& path, const char* detail = "");

    QString folder_;
    std::map<QString, File> files_; // by application
    bool warned_ = false;
};

// Removes what a run killed while saving left beside `path`: files no
// larger than a settings file, named after it with a suffix of six random
// letters and digits, as the atomic save makes them ("Tovrin.ini.AbCdEf");
// not a suffix of small letters alone, which may be a user's own name for a
// copy ("Tovrin.ini.backup"). Nothing else in the folder is touched.
void removeLeftoverTemporaries(const QString& path);

enum class InPlace {
    Written, // the file holds the new bytes
    Kept,    // the file holds what it held before
    Lost,    // the write failed and the old content could not be put back
};

// Writes `bytes` over the existing file at `path` without making a new file
// beside it, and waits until they are on the disk. A write that fails
// part-way (a full disk, a size limit) gives the file its old content
// back, and one that the process's file-size limit would cut short is not
// begun. A file that is not there is not made.
InPlace writeInPlace(const QString& path, const QByteArray& bytes);

} // namespace tovrin::app

#pragma once
// The per-user settings store: strings under an application, a section and
// a key. Read once at start-up, written once at close.

#include <QString>
#include <map>
#include <memory>

class QSettings;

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

// The store as an INI file per application in the user's configuration
// folder: <folder>/<application>/<application>.ini, [section] key=value.
// The file is read once, when the application's first value is asked for;
// flush() writes it through a temporary file renamed into place, so a
// crash leaves the old file or the new one, never a part of one.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString configFolder);
    ~IniSettingsStore() override;

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& fallback) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    void flush() override;

    QString filePath(const QString& application) const;
    // The user's configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString userConfigFolder();

private:
    QSettings& file(const QString& application);

    QString folder_;
    std::map<QString, std::unique_ptr<QSettings>> files_;
    std::map<QString, std::map<QString, QString>> written_; // by application
    bool warned_ = false;
};

} // namespace tovrin::app

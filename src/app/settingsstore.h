#pragma once
// The per-user settings store: strings under an application, a section and
// a key. Read once at start-up, written once at close.

#include <QString>
#include <cstdint>

namespace tovrin::app {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored string, or `fallback` when it is absent or unreadable.
    virtual QString ReadSetting(const QString& application, const QString& section,
                                const QString& key, const QString& fallback) = 0;
    virtual void WriteSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) = 0;
};

// The store as an INI file per application in the user's configuration
// folder: <folder>/<application>/<application>.ini, [section] key=value.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString configFolder);

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& fallback) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;

    QString filePath(const QString& application) const;
    // The user's configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString userConfigFolder();

private:
    QString folder_;
    bool warned_ = false;
};

// The number of decimal places a stored "Index" text asks for: the number
// read from the start of the text, rounded halves to even; -1 to 15 are
// taken as they are, anything else gives the default 2.
std::int16_t storedDecimalPlaces(const QString& text);

} // namespace tovrin::app

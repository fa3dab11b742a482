#pragma once
// The settings the program keeps from one run to the next, read at start-up
// and saved whenever one changes and at close: the decimal places, Sound,
// the lesson last chosen, once one has been, and whether lessons hide the
// digit boxes, once that has been chosen.

#include "app/storedindex.h"
#include "markers/placement.h"

#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace tovrin::app {

struct StoredSettings {
    std::int16_t decimalPlaces = markers::kDefaultDecimalPlaces; // the list's selection, -1 to 15
    bool sound = true;
    // The lesson last chosen from the frame's menu, by its stable name
    // ("add-ten-complement"); empty for none yet.
    std::string lesson{};
    // Whether a lesson hides the digit boxes, so that the learner reads the
    // beads; none until the user first checks or clears the box, which
    // shows them.
    std::optional<bool> digitsHidden{};

    bool operator==(const StoredSettings&) const = default;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual StoredSettings load() = 0; // always a selection the list can take
    virtual void save(const StoredSettings& settings) = 0;
};

// The settings as INI text in <folder>/Tovrin/Tovrin.ini. A file over 1 MiB
// (never read past that), or with a broken section header or a line that is
// not key=value, gives the defaults and is kept beside as .broken at the next
// save; anything but a readable regular file reads as absent. A save waits
// 0.2 s at most for the file's lock, replaces the file whole (or writes over
// it where the folder takes no new file), writes through a link to a regular
// file, leaves anything else at the path alone, and reports a failure on
// stderr with the old file whole.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(const QString& configFolder)
        : path_(configFolder + QStringLiteral("/Tovrin/Tovrin.ini")) {}
    StoredSettings load() override;
    void save(const StoredSettings& settings) override;
    // The user's configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString userConfigFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }

private:
    QString path_;
};

} // namespace tovrin::app

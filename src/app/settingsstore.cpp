#include "app/settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cstdio>

namespace tovrin::app {

IniSettingsStore::IniSettingsStore(QString configFolder) : folder_(std::move(configFolder)) {}

IniSettingsStore::~IniSettingsStore() = default;

QSettings& IniSettingsStore::file(const QString& application) {
    auto& slot = files_[application];
    if (!slot)
        slot = std::make_unique<QSettings>(filePath(application), QSettings::IniFormat);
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
    const QVariant value = file(application).value(section + QLatin1Char('/') + key);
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
    file(application).setValue(name, value);
    written_[application][name] = value;
}

void IniSettingsStore::flush() {
    for (auto& [application, ini] : files_) {
        ini->sync();
        if (ini->status() == QSettings::FormatError) {
            // The file was there but could not be read; QSettings will not
            // write over it. It is kept beside as .broken and the values
            // are written to a new file.
            const QString path = ini->fileName();
            QFile::remove(path + QStringLiteral(".broken"));
            QFile::rename(path, path + QStringLiteral(".broken"));
            ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
            for (const auto& [name, value] : written_[application])
                ini->setValue(name, value);
            ini->sync();
        }
        if (ini->status() != QSettings::NoError && !warned_) {
            warned_ = true; // one warning, however many settings fail
            std::fprintf(stderr, "tovrin: could not save the settings to %s\n",
                         qPrintable(ini->fileName()));
        }
    }
}

} // namespace tovrin::app

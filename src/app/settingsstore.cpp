#include "app/settingsstore.h"

#include "frame/rodrules.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cstdio>

namespace tovrin::app {

IniSettingsStore::IniSettingsStore(QString configFolder) : folder_(std::move(configFolder)) {}

QString IniSettingsStore::userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::filePath(const QString& application) const {
    return folder_ + QLatin1Char('/') + application + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

QString IniSettingsStore::ReadSetting(const QString& application, const QString& section,
                                      const QString& key, const QString& fallback) {
    QSettings ini(filePath(application), QSettings::IniFormat);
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
    QSettings ini(filePath(application), QSettings::IniFormat);
    ini.setValue(section + QLatin1Char('/') + key, value);
    ini.sync();
    if (ini.status() != QSettings::NoError && !warned_) {
        warned_ = true; // one warning, however many settings fail
        std::fprintf(stderr, "tovrin: could not save the settings to %s\n",
                     qPrintable(ini.fileName()));
    }
}

std::int16_t storedDecimalPlaces(const QString& text) {
    // Leading blanks, an optional sign, digits and an optional fraction;
    // reading stops at the first character that does not fit. No number
    // at the start reads as 0.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return k < n ? text[k].unicode() : char16_t(0); };
    auto isDigit = [&](qsizetype k) { return at(k) >= u'0' && at(k) <= u'9'; };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    double sign = 1.0;
    if (at(i) == u'+' || at(i) == u'-') {
        sign = at(i) == u'-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    for (; isDigit(i); ++i)
        value = value * 10.0 + (at(i) - u'0');
    if (at(i) == u'.') {
        double scale = 0.1;
        for (++i; isDigit(i); ++i, scale /= 10.0)
            value += (at(i) - u'0') * scale;
    }
    value *= sign;

    constexpr std::int16_t kDefault = 2;
    // Outside what the list can select (or beyond 16 bits): the default.
    if (!(value > -2.0 && value < 16.0))
        return kDefault;
    const std::int16_t index = frame::roundHalfEven16(value);
    return (index >= -1 && index <= 15) ? index : kDefault;
}

} // namespace tovrin::app

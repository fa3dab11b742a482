#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace tovrin::app {

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Tovrin"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layout names fonts that a Linux desktop rarely has; these stand in
    // for them with the same metrics where there is a metric twin.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

RealServices::RealServices()
    : settings_(IniSettingsStore::userConfigFolder()),
      media_(std::make_unique<sound::SilentDriver>()) {}

RealServices::~RealServices() = default;

Services RealServices::services() {
    return {settings_, messages_, *media_, [] { return QApplication::applicationDirPath(); }};
}

} // namespace tovrin::app

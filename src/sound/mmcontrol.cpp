/*
 * Passes each property write straight to the driver and keeps no state; the driver must outlive
 * this control.
 */
#include "sound/mmcontrol.h"

namespace tovrin::sound {

MMControl::MMControl(MediaDriver& driver, QObject* parent) : QObject(parent), driver_(driver) {
    setObjectName(QStringLiteral("MMCtl"));
}

void MMControl::setFileName(const QString& path) {
    driver_.setFileName(path);
}

void MMControl::setCommand(const QString& verb) {
    driver_.command(verb);
}

} // namespace tovrin::sound

#include "frame/framemodel.h"

#include "common/places.h"

#include <QLocale>

namespace tovrin::frame {

QString FrameModel::digitText() const {
    QString text(kRodCount, QLatin1Char('0'));
    for (int rod = 0; rod < kRodCount; ++rod)
        text[rod] = QLatin1Char(static_cast<char>('0' + digit(rod)));
    return text;
}

QString FrameModel::placeName(int rod) const {
    return tovrin::placeName(rod, places_);
}

QString FrameModel::reading() const {
    const QLocale locale;
    return QString::fromStdString(shownNumber(digitText().toStdString(), places_,
                                              locale.groupSeparator().toStdString(),
                                              locale.decimalPoint().toStdString()));
}

void FrameModel::press(Row row, int rod) {
    setDigit(rod, pressedDigit(digit(rod), row), Change::Pressed);
}

void FrameModel::SetRodDigit(int rod, int digit) {
    setDigit(rod, digit, Change::Set);
}

void FrameModel::clear() {
    for (int rod = 0; rod < kRodCount; ++rod)
        setDigit(rod, 0, Change::Cleared);
}

void FrameModel::setDigit(int rod, int digit, Change why) {
    if (rod < 0 || rod >= kRodCount || digit < 0 || digit > 9)
        return;
    digits_[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(digit);
    emit changed(rod, why);
}

void FrameModel::setDecimalPlaces(int places) {
    if (places < -1 || places > kMaxDecimalPlaces || places == places_)
        return;
    places_ = places;
    emit decimalPlacesChanged(places_);
}

void FrameModel::setSound(bool on) {
    if (on == sounds_)
        return;
    sounds_ = on;
    emit soundChanged(sounds_);
}

} // namespace tovrin::frame

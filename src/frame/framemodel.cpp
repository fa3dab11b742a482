/*
 * Holds the rods' digits and the decimal places, and tells listeners what changed. Each way of
 * changing digits fills a Change and hands it to apply(), which alone writes the digits and emits
 * changed(). Decimal places have two layers, the user's and a held one that hides it, and a signal
 * for the shown value goes out only when that value differs.
 */
#include "frame/framemodel.h"

#include "common/decimalplaces.h"
#include "common/places.h"

#include <QLocale>

namespace tovrin::frame {

namespace {

bool validPlaces(int places) {
    return places >= -1 && places <= kMaxDecimalPlaces;
}

} // namespace

QString FrameModel::digitText() const {
    QString text(kRodCount, QLatin1Char('0'));
    for (int rod = 0; rod < kRodCount; ++rod)
        text[rod] = QLatin1Char(static_cast<char>('0' + digit(rod)));
    return text;
}

QString FrameModel::placeName(int rod) const {
    return tovrin::placeName(rod, decimalPlaces());
}

QString FrameModel::reading() const {
    const QLocale locale;
    return QString::fromStdString(shownNumber(digitText().toStdString(), decimalPlaces(),
                                              locale.groupSeparator().toStdString(),
                                              locale.decimalPoint().toStdString()));
}

// The rods that moved join those the caller already put in `set`. With none at all, nothing is
// stored or emitted, except for a Clear, which is announced even on a frame that stays as it was.
void FrameModel::apply(Change& change) {
    change.before = digits_;
    for (int rod = 0; rod < kRodCount; ++rod)
        if (change.moved(rod))
            change.set |= static_cast<std::uint16_t>(1u << rod);
    if (change.set == 0 && change.cause != Cause::Clear)
        return;
    // Stored before the signal, so that a slot reading the model finds the new digits.
    digits_ = change.after;
    emit changed(change);
}

void FrameModel::press(Row row, int rod) {
    if (rod < 0 || rod >= kRodCount)
        return;
    Change change;
    change.cause = Cause::Press;
    change.rod = rod;
    change.row = row;
    change.after = digits_;
    change.after[static_cast<std::size_t>(rod)] =
        static_cast<std::uint8_t>(pressedDigit(digit(rod), row));
    apply(change);
}

void FrameModel::SetRodDigit(int rod, int digit) {
    if (rod < 0 || rod >= kRodCount || digit < 0 || digit > 9)
        return;
    Change change;
    change.cause = Cause::DigitKey;
    change.rod = rod;
    // Naming the rod beforehand lets a digit equal to the one shown still get through apply(): rod
    // 3 gives 1 << 3 = 8.
    change.set = static_cast<std::uint16_t>(1u << rod);
    change.after = digits_;
    change.after[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(digit);
    apply(change);
}

void FrameModel::setDigits(const Digits& digits, Cause cause, std::uint16_t alsoSet) {
    // One digit above 9 rejects the whole layout, so the rods are never set in part.
    for (const std::uint8_t d : digits)
        if (d > 9)
            return;
    Change change;
    change.cause = cause;
    change.after = digits;
    // Keeps the bits of real rods only: with 15 rods the mask is 0x7FFF.
    change.set = static_cast<std::uint16_t>(alsoSet & ((1u << kRodCount) - 1));
    apply(change);
}

void FrameModel::clear() {
    Change change;
    change.cause = Cause::Clear;
    apply(change);
}

void FrameModel::setDecimalPlaces(int places) {
    if (!validPlaces(places))
        return;
    // Asking for the held value again is no refusal and stays silent; either way the user's own
    // choice is untouched.
    if (held_) {
        if (places != *held_)
            emit decimalPlacesRefused(places);
        return;
    }
    if (places == places_)
        return;
    places_ = places;
    emit userDecimalPlacesChanged(places_);
    emit decimalPlacesChanged(places_);
}

void FrameModel::holdDecimalPlaces(std::optional<int> places) {
    if (places && !validPlaces(*places))
        return;
    // With the user's places at 2, holding 2 emits nothing, holding 4 then emits 4, and letting go
    // emits 2.
    const int shown = decimalPlaces();
    held_ = places;
    if (decimalPlaces() != shown)
        emit decimalPlacesChanged(decimalPlaces());
}

void FrameModel::setSound(bool on) {
    if (on == sounds_)
        return;
    sounds_ = on;
    emit soundChanged(sounds_);
}

} // namespace tovrin::frame

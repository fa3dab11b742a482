#pragma once
// The counting frame's state: the digit of each of the 15 rods (rod 0 the
// leftmost), the number of decimal places and whether a move clicks.
// Everything else (where the beads stand, the digit boxes, the markers, the
// list and the Sound box, what a screen reader hears, the click, the stored
// settings, a lesson's judgement) follows from it through its signals.

#include "frame/change.h"

#include <QObject>
#include <QString>
#include <optional>

namespace tovrin::frame {

class FrameModel final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int digit(int rod) const { return digits_[static_cast<std::size_t>(rod)]; }
    const Digits& digits() const { return digits_; }
    // The 15 digits as text, rod 0 first: "000000000001234".
    QString digitText() const;
    // The decimal places shown: a lesson's own while one holds them, else
    // the user's. -1 (none chosen, read as none) to 15.
    int decimalPlaces() const { return held_.value_or(places_); }
    // The user's choice, which is kept: the same as decimalPlaces() but
    // while a lesson holds its own.
    int userDecimalPlaces() const { return places_; }
    bool placesHeld() const { return held_.has_value(); }
    bool sounds() const { return sounds_; }

    // What a screen reader calls a rod's place, which follows the decimal
    // places: "ones", "tenths", ...
    QString placeName(int rod) const;
    // The number the frame shows with its markers, as the user's locale
    // writes it and a screen reader reads it: "1,234.5".
    QString reading() const;

    // A click on the bead of `row` of `rod`: the Click of img1 to img5.
    void press(Row row, int rod);
    // Lays out `digit` (0..9) on `rod`, also when it shows it already: a
    // digit key.
    void SetRodDigit(int rod, int digit);
    // Sets every rod at once, as one change made by `cause`; `alsoSet`
    // names rods set to the digit they show already (a Preset's).
    void setDigits(const Digits& digits, Cause cause, std::uint16_t alsoSet = 0);
    // Every rod to 0.
    void clear();
    // The user's choice. Out of range (below -1, above 15) is ignored;
    // while a lesson holds its own places a change is refused and told.
    void setDecimalPlaces(int places);
    // A lesson's own decimal places, shown until it lets them go (none):
    // the user's stay as they were, and are what is kept.
    void holdDecimalPlaces(std::optional<int> places);
    void setSound(bool on);

signals:
    // The frame changed, once for each change, however many rods it moved.
    void changed(const tovrin::frame::Change& change);
    // The decimal places shown changed.
    void decimalPlacesChanged(int places);
    // The user's choice changed: the setting to keep.
    void userDecimalPlacesChanged(int places);
    // A change of the decimal places was refused: a lesson holds them.
    void decimalPlacesRefused(int asked);
    void soundChanged(bool on);

private:
    void apply(Change& change);

    Digits digits_{};
    int places_ = -1;
    std::optional<int> held_;
    bool sounds_ = false;
};

} // namespace tovrin::frame

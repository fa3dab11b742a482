#pragma once
// The counting frame's state: the digit of each of the 15 rods (rod 0 the
// leftmost), the number of decimal places and whether a move clicks.
// Everything else (where the beads stand, the digit boxes, the markers, the
// list and the Sound box, what a screen reader hears, the click, the stored
// settings) follows from it through its signals.

#include "frame/rodrules.h"

#include <QObject>
#include <QString>
#include <array>

namespace tovrin::frame {

// Why a rod changed.
enum class Change : std::uint8_t {
    Pressed, // a bead was clicked or pressed
    Set,     // the rod was set to a digit (Preset, a digit key)
    Cleared, // Clear put every rod to 0
};

class FrameModel final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int digit(int rod) const { return digits_[static_cast<std::size_t>(rod)]; }
    // The 15 digits as text, rod 0 first: "000000000001234".
    QString digitText() const;
    // -1 (none chosen, read as none) to 15.
    int decimalPlaces() const { return places_; }
    bool sounds() const { return sounds_; }

    // What a screen reader calls a rod's place, which follows the decimal
    // places: "ones", "tenths", ...
    QString placeName(int rod) const;
    // The number the frame shows with its markers, as the user's locale
    // writes it and a screen reader reads it: "1,234.5".
    QString reading() const;

    // A click on the bead of `row` of `rod`: the Click of img1 to img5.
    void press(Row row, int rod);
    // Lays out `digit` (0..9) on `rod`, also when it shows it already.
    void SetRodDigit(int rod, int digit);
    // Every rod to 0.
    void clear();
    // Out of range (below -1, above 15) is ignored.
    void setDecimalPlaces(int places);
    void setSound(bool on);

signals:
    // `rod` now shows `digit(rod)`. Clear tells it once for each rod.
    void changed(int rod, tovrin::frame::Change why);
    void decimalPlacesChanged(int places);
    void soundChanged(bool on);

private:
    void setDigit(int rod, int digit, Change why);

    std::array<std::uint8_t, kRodCount> digits_{};
    int places_ = -1;
    bool sounds_ = false;
};

} // namespace tovrin::frame

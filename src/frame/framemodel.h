#pragma once
// The counting frame's state: the digit of each of the 15 rods, rod 0 the
// leftmost. Everything else (where the beads stand, the digit boxes, what a
// screen reader hears, the click) follows from it through `changed`.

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

    // A click on the bead of `row` of `rod`: the Click of img1 to img5.
    void press(Row row, int rod);
    // Lays out `digit` (0..9) on `rod`, also when it shows it already.
    void SetRodDigit(int rod, int digit);
    // Every rod to 0.
    void clear();

signals:
    // `rod` now shows `digit(rod)`. Clear tells it once for each rod.
    void changed(int rod, tovrin::frame::Change why);

private:
    void show(int rod, int digit, Change why);

    std::array<std::uint8_t, kRodCount> digits_{};
};

} // namespace tovrin::frame

#pragma once
// The counting frame: 15 rods of five beads with a digit box above each, the
// rod and frame lines, the beam and the backing rectangle. The beads are the
// model: a rod's digit is read back from where its beads stand.

#include "frame/frameparts.h"
#include "frame/rodrules.h"

#include <QObject>
#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace tovrin::frame {

class CountingFrame final : public QObject {
    Q_OBJECT
public:
    // Creates the frame's controls on `form`, laid out at rest.
    explicit CountingFrame(QWidget& form);

    BeadRow& row(Row row) const { return *rows_[static_cast<std::size_t>(row)]; }
    BeadPicture& bead(Row row, int rod) const;
    QLabel& lblO(int rod) const { return *lblO_[static_cast<std::size_t>(rod)]; }
    const RestTops& restTops() const { return rest_; }

    // Reads the rest positions from the rod-0 beads as they are laid out.
    void CaptureRestTops();
    // Reads a rod's beads into its digit box, then tells rodChanged.
    void ShowRodDigit(std::int16_t rod);
    // Lays out a digit on a rod, shows it in the digit box, then tells
    // rodChanged.
    void SetRodDigit(std::int16_t rod, std::int16_t digit);
    // Every bead of every rod to rest and every digit box to "0", silently.
    void ResetRods();
    // Every digit box to "0".
    void ShowZeros();

    // The frame's controls by drawing layer, for the window to stack.
    std::vector<QWidget*> beadsOf(Row row) const;
    const std::array<LineShape*, kRodCount>& rodLines() const { return rodLines_; }
    const std::array<LineShape*, 4>& frameLines() const { return frameLines_; }
    LineShape& beam() const { return *beam_; }
    FrameShape& shape() const { return *shape_; }
    std::vector<QWidget*> digitBoxes() const;

signals:
    // A bead click or a loaded digit has changed a rod; its beads and its
    // digit box are already set. Clear changes rods without it.
    void rodChanged(int rod);

private:
    // One Click handler per bead row, given the rod.
    void img1_Click(int index);
    void img2_Click(int index);
    void img3_Click(int index);
    void img4_Click(int index);
    void img5_Click(int index);
    void beadClick(Row row, int rod);
    RodTops readTops(int rod) const;
    // Tells a listening screen reader what the rod's beads now say.
    void announceRod(int rod);

    BeadArt art_;
    RestTops rest_;
    std::array<BeadRow*, kRowCount> rows_{};
    std::array<QLabel*, kRodCount> lblO_{};
    std::array<LineShape*, kRodCount> rodLines_{};
    std::array<LineShape*, 4> frameLines_{};
    LineShape* beam_ = nullptr;
    FrameShape* shape_ = nullptr;
};

} // namespace tovrin::frame

#pragma once
// The counting frame: 15 rods of five beads, drawn by one widget, with a
// digit box above each rod. The beads are the model: a rod's digit is read
// back from where its beads stand.

#include "frame/frameparts.h"
#include "frame/frameview.h"
#include "frame/rodrules.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace tovrin::frame {

class CountingFrame final : public QObject {
    Q_OBJECT
public:
    // Creates the frame's widget and digit boxes on `form`, laid out at rest.
    explicit CountingFrame(QWidget& form);

    BeadRow& row(Row row) const { return *rows_[static_cast<std::size_t>(row)]; }
    Bead& bead(Row row, int rod) const { return (*rows_[static_cast<std::size_t>(row)])(rod); }
    QLabel& lblO(int rod) const { return *lblO_[static_cast<std::size_t>(rod)]; }
    FrameView& view() const { return *view_; }
    const RestTops& restTops() const { return rest_; }

    // Whether a bead stands away from its row's rest position: the one test
    // that clicks, the digit boxes, Clear and a screen reader all use.
    bool counts(Row row, int rod) const;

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

    // The 15 digits the boxes show, rod 0 first.
    QString digits() const;
    std::vector<QWidget*> digitBoxes() const;

    // What a screen reader calls a rod's place ("ones", "tenths", ...); the
    // window gives it, since the place follows the decimal places chosen.
    void setPlaceNames(std::function<QString(int rod)> placeOf) { placeOf_ = std::move(placeOf); }
    QString placeOf(int rod) const { return placeOf_ ? placeOf_(rod) : QString(); }
    // The number the whole frame shows with its markers, as a screen reader
    // reads it ("1,234.5"); the window gives it too.
    void setReading(std::function<QString()> reading) { reading_ = std::move(reading); }
    QString reading() const { return reading_ ? reading_() : digits(); }
    // The reading changed for a reason outside the rods (the decimal places).
    void readingChanged();

signals:
    // A bead click, a loaded digit or a digit key has changed a rod; its beads
    // and its digit box are already set. Clear changes rods without it.
    void rodChanged(int rod);
    // Clear has put every bead to rest.
    void cleared();

private:
    // One Click handler per bead row, given the rod.
    void img1_Click(int index);
    void img2_Click(int index);
    void img3_Click(int index);
    void img4_Click(int index);
    void img5_Click(int index);
    void beadClick(Row row, int rod);
    RodTops readTops(int rod) const;
    void showDigit(int rod, int digit);

    BeadArt art_;
    RestTops rest_;
    FrameView* view_ = nullptr;
    std::array<BeadRow*, kRowCount> rows_{};
    std::array<QLabel*, kRodCount> lblO_{};
    std::function<QString(int)> placeOf_;
    std::function<QString()> reading_;
};

} // namespace tovrin::frame

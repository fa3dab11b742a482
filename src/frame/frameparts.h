#pragma once
// The beads: the model of the frame. A rod's digit is read back from where
// its beads stand; every position is in twips (see common/twips.h).

#include "frame/rodrules.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <array>

namespace tovrin::frame {

class BeadRow;
class FrameView;
struct BeadRowLayout;

// The bead picture at the pixel density it is drawn at: the picture itself
// at 100 %, its double-size twin (loaded when first needed) above that, so
// beads stay sharp on high-density screens.
class BeadArt {
public:
    BeadArt();
    const QPixmap& forRatio(qreal devicePixelRatio);

private:
    QPixmap normal_;
    QPixmap doubled_;
};

// One bead: the bead picture at its natural size, on a rod. Its Top is kept
// in twips exactly as written; where it is drawn follows from it.
class Bead {
public:
    Bead(BeadRow& row, int rod, float left, float top)
        : row_(&row), rod_(rod), left_(left), top_(top) {}

    float Top() const { return top_; }
    void setTop(float top);
    // Where the bead is drawn, in the window's pixels.
    QRect geometry() const;
    BeadRow& row() const { return *row_; }
    int rod() const { return rod_; }
    // A click, as the mouse, the keyboard or a screen reader gives it.
    void press() const;

private:
    BeadRow* row_;
    int rod_;
    float left_;
    float top_;
};

// A control array of beads: the row's beads, one a rod, raise one Click with
// the index of the bead that was clicked.
class BeadRow final : public QObject {
    Q_OBJECT
public:
    BeadRow(const BeadRowLayout& layout, FrameView& view);

    Row row() const { return row_; }
    // What a screen reader calls the row's beads: "five-bead", ...
    const char* spokenName() const { return spokenName_; }
    QString toolTip() const { return QString::fromLatin1(toolTip_); }
    Bead& operator()(int rod) { return beads_[static_cast<std::size_t>(rod)]; }
    const Bead& operator()(int rod) const { return beads_[static_cast<std::size_t>(rod)]; }
    FrameView& view() const { return view_; }
    void raiseClick(int index) { emit Click(index); }

signals:
    void Click(int index);

private:
    static std::array<Bead, kRodCount> layOut(BeadRow& row, const BeadRowLayout& layout);

    FrameView& view_;
    Row row_;
    const char* spokenName_;
    const char* toolTip_;
    std::array<Bead, kRodCount> beads_;
};

} // namespace tovrin::frame

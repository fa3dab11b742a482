/*
 * Builds a row of beads, one a rod, and turns their twips positions into pixels. A bead reaches
 * the rest through its row: setTop() reports a visible move to the row's view, and press() raises
 * the row's Click with the rod as index.
 */
#include "frame/frameparts.h"

#include "common/pictures.h"
#include "common/twips.h"
#include "frame/frameview.h"
#include "frame/geometry.h"

#include <utility>

namespace tovrin::frame {

BeadArt::BeadArt() : normal_(QPixmap::fromImage(readPng(QStringLiteral(":/tovrin/bead.png")))) {}

// Any ratio above 1, such as 1.25, takes the double-size picture; its own ratio of 2 makes it
// cover the same logical size as the normal one.
const QPixmap& BeadArt::forRatio(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0)
        return normal_;
    if (doubled_.isNull()) {
        doubled_ = QPixmap::fromImage(readPng(QStringLiteral(":/tovrin/bead@2x.png")));
        doubled_.setDevicePixelRatio(2.0);
    }
    return doubled_;
}

void Bead::setTop(float top) {
    // Taken before top_ changes, so the view gets both places; a move too small to shift the pixel
    // box is kept but not reported.
    const QRect was = geometry();
    top_ = top;
    if (geometry() != was)
        row_->view().beadMoved(was, geometry());
}

QRect Bead::geometry() const {
    const QRect box = twipsRect(left_, top_, kBeadWidth, kBeadHeight);
    // The picture's own size, wherever the edges round to.
    return {box.topLeft(), QSize(kBeadWidth / kTwipsPerPixel, kBeadHeight / kTwipsPerPixel)};
}

void Bead::press() const {
    row_->raiseClick(rod_);
}

namespace {
template <std::size_t... Rod>
std::array<Bead, kRodCount> layOutRods(BeadRow& row, float top, std::index_sequence<Rod...>) {
    // Bead has no default constructor, so the index pack must supply all the array's elements at
    // once.
    return {Bead(row, int(Rod), static_cast<float>(beadLeft(int(Rod))), top)...};
}
} // namespace

std::array<Bead, kRodCount> BeadRow::layOut(BeadRow& row, const BeadRowLayout& layout) {
    return layOutRods(row, static_cast<float>(layout.top), std::make_index_sequence<kRodCount>());
}

BeadRow::BeadRow(const BeadRowLayout& layout, FrameView& view)
    : QObject(&view), view_(view), row_(layout.row), spokenName_(layout.spokenName),
      toolTip_(layout.toolTip), beads_(layOut(*this, layout)) {
    setObjectName(QString::fromLatin1(layout.name));
}

} // namespace tovrin::frame

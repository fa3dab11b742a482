#pragma once
// The frame's texts, seen and heard, under the frame's one translation
// context.

#include "frame/rodrules.h"

#include <QCoreApplication>

namespace tovrin::frame {

class FrameText {
    Q_DECLARE_TR_FUNCTIONS(Frame)
public:
    // A bead row's tooltip: "Five" for the five-bead, "One" to "Four" for
    // the one-beads.
    static QString toolTip(Row row);
    // A bead as a screen reader names it, short, since it is said at every
    // move of the cursor: "upper", "first" to "fourth".
    static QString beadName(Row row);
};

} // namespace tovrin::frame

#pragma once
// The frame's texts, seen and heard, under the frame's one translation
// context.

#include "frame/framemodel.h"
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
    // move of the cursor: "upper", "first" to "fourth", and with the word
    // for a bead that counts, "second, counted". The state is in the name,
    // in the program's words: a screen reader's own word for a checked item
    // means "selected" in some languages, which a pupil takes for where the
    // cursor is.
    static QString beadName(Row row, bool counts);
    // A rod as a screen reader names it, and its digit box too: its place
    // and digit, "tens 3".
    static QString rodName(const FrameModel& model, int rod);
    // What a screen reader hears once, on the first arrival at the frame:
    // the key that reads the number.
    static QString keyHint();
};

} // namespace tovrin::frame

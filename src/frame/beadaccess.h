#pragma once
// What a screen reader is given of the frame, laid out as a learner thinks
// of it: the frame, named with the number it reads, holds the 15 rods, each
// named with its place and its digit ("tens 3"), and each rod holds its five
// beads from the top down, "upper" and "first" to "fourth", as items whose
// name tells whether they count ("second, counted"). The bead under the
// keyboard cursor has the focus while the frame has it, so a move within a
// rod says the bead and its state, and a move to another rod says the rod
// first. On the first arrival at the frame the bead also tells the key that
// reads the number, once.

#include "frame/framemodel.h"

class QString;

namespace tovrin::frame {

class FrameView;

// Registers the frame's accessible interface with Qt, once an application.
void installFrameAccessibility();

// Tells a listening screen reader that the frame has the focus, on the
// cursor's bead; the first time, with the key hint.
void tellArrived(FrameView& view);
// Tells a listening screen reader that the frame lost the focus.
void tellLeft(FrameView& view);
// Tells a listening screen reader that the cursor stands on another bead.
void tellCursorMoved(FrameView& view);
// Tells a listening screen reader what a change of the frame changed: the
// names of the rods it set and of their beads, and the frame's reading.
void tellFrameChanged(FrameView& view, const Change& change);
// Tells a listening screen reader that the frame reads otherwise: what R
// reads and the frame's name say, a lesson's reader set or gone.
void tellReadingChanged(FrameView& view);
// Tells a listening screen reader that the rods' places changed (the
// decimal places), so that every rod's name is read anew.
void tellPlacesChanged(FrameView& view);
// Says a rod's place and its digit, "tens 9", whatever has the focus.
void sayRod(FrameView& view, int rod);
// Ends the key hint of the first arrival: the learner has done something.
void endKeyHint(FrameView& view);
// Says the number the frame reads, "1,234.5".
void sayReading(FrameView& view);

} // namespace tovrin::frame

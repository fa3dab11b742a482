#pragma once
// What a screen reader is given of the frame: one frame holding the 75
// beads, each a button named after its rod, its place and its row ("Rod 8,
// tens, five-bead") that tells whether it counts and what its rod reads,
// and that can be pressed like a click. The bead under the keyboard cursor
// has the focus while the frame has it.

#include "frame/framemodel.h"

namespace tovrin::frame {

class FrameView;

// Registers the frame's accessible interface with Qt; safe to call again.
void installFrameAccessibility();

// Tells a listening screen reader that the cursor stands on another bead.
void tellCursorMoved(FrameView& view);
// Tells a listening screen reader what a changed rod's beads now say.
void tellRodChanged(FrameView& view, int rod, Change why);
// Tells a listening screen reader that the number the frame shows changed
// while the keyboard is elsewhere, so that it reads the frame anew when the
// keyboard comes back to it.
void tellReadingChanged(FrameView& view);

} // namespace tovrin::frame

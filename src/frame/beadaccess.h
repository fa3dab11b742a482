#pragma once
// What a screen reader sees of a bead: a button named after its rod and
// row, telling whether it is at rest or counting, that can be pressed like
// a click of the mouse.

namespace tovrin::frame {

// Registers the beads' accessible interface with Qt; safe to call again.
void installBeadAccessibility();

} // namespace tovrin::frame

#pragma once
// What a screen reader is given of the window. Every bead is a button named
// after its rod and row ("Rod 8, five-bead") that tells whether it is at
// rest or counting and what its rod reads, and that can be pressed like a
// click. The window is a frame whose children leave out the widgets that
// only draw (lines, the frame's rectangle, a cover), which stay child
// widgets with their names.

#include <QString>

class QMetaObject;
class QWidget;

namespace tovrin::frame {

class BeadPicture;

// Registers the beads' accessible interface with Qt; safe to call again.
void installBeadAccessibility();

// Registers the accessible interface of the window class `formClass`: a
// frame whose children are its controls, not its drawing-only widgets.
// Called before the first window of that class is made.
void installFormAccessibility(const QMetaObject& formClass);

// Keeps a widget that only draws out of the accessible tree of its window.
void keepOutOfAccessibleTree(QWidget& widget);
bool keptOutOfAccessibleTree(const QWidget& widget);

// What a screen reader says of a bead beside its name: "at rest, rod reads
// 0" or "counting, rod reads 6".
QString beadDescription(const BeadPicture& bead);

// Tells a listening screen reader that the bead's description changed.
void announceBead(BeadPicture& bead);

} // namespace tovrin::frame

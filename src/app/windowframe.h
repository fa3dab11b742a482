#pragma once
// The frame that the desktop puts around the window: title bar and border.

#include <QMargins>
#include <chrono>

class QByteArray;
class QWidget;

namespace tovrin::app {

// The frame that the window manager will draw around `window`, asked for
// before the window is first shown, so that the window can be placed as a
// whole from its first frame on. The native window must exist (winId()).
// On X11 this asks the window manager for the extents it will use and waits
// at most `wait` for the answer; elsewhere, or without an answer, it gives
// what the platform already knows of the frame (none before the first show).
QMargins frameBeforeShowing(QWidget& window, std::chrono::milliseconds wait);

// Whether a native event of the window tells that the window manager has
// set or changed the window's frame (X11 only).
bool isFrameChange(const QByteArray& eventType, void* message);

} // namespace tovrin::app

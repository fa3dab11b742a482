#pragma once
// The counting frame as one widget: it draws the backing rectangle, the rod
// and frame lines, the beam and the 75 beads in their fixed order, answers
// clicks on the beads, and, while it has the keyboard focus, keeps a cursor
// on one bead that the arrow keys move, Space or Enter presses and a digit
// key sets the rod of. A screen reader sees it as a frame of 75 beads.

#include "frame/frameparts.h"

#include <QWidget>
#include <functional>

namespace tovrin::frame {

class CountingFrame;

// Where the keyboard cursor stands.
struct Cursor {
    Row row = Row::img5;
    int rod = kRodCount - 1;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The cursor after a key: Left and Right to the same bead on the next rod,
// Up and Down through the five-bead and the first to fourth one-bead, Home
// and End to the first and last rod; it stops at the edges. Other keys leave
// it where it is.
Cursor moveCursor(Cursor cursor, int key);

class FrameView final : public QWidget {
    Q_OBJECT
public:
    FrameView(CountingFrame& frame, BeadArt& art, QWidget& form);

    CountingFrame& frame() const { return frame_; }
    const Cursor& cursor() const { return cursor_; }
    // The frontmost bead at a point of the view, or none.
    Bead* beadAt(const QPoint& point) const;
    // A bead's place in the view's own pixels.
    QRect beadRect(const Bead& bead) const { return bead.geometry().translated(-pos()); }
    // Repaints where a bead stood and where it stands.
    void beadMoved(const QRect& was, const QRect& is);

signals:
    // The cursor moved to another bead, or the frame got the focus.
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeCursor(const Cursor& cursor);
    QRect focusMark() const;

    CountingFrame& frame_;
    BeadArt& art_;
    Cursor cursor_;
    Bead* pressed_ = nullptr;
};

} // namespace tovrin::frame

#pragma once
// The counting frame as one widget: it draws the backing rectangle, the rod
// and frame lines, the beam and the 75 beads where their rods' digits put
// them, answers clicks on the beads, and, while it has the keyboard focus,
// keeps a cursor on one bead that the arrow keys move, Space or Enter
// presses and a digit key sets the rod of. A screen reader sees it as a
// frame of 75 beads, and the view tells it of each change of its cursor and
// its rods itself, as Qt's own widgets do. The frame's context menu, by a
// right click, the Menu key or Shift+F10, is asked for through Qt's
// custom context-menu request, from the keyboard at the cursor's bead.

#include "frame/framemodel.h"

namespace tovrin {
class Narrator;
}

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace tovrin::frame {

// One bead: its row and its rod.
struct Bead {
    Row row = Row::img5;
    int rod = kRodCount - 1;
    friend bool operator==(const Bead&, const Bead&) = default;
};

// The keyboard cursor stands on one bead, at first the last rod's five-bead.
using Cursor = Bead;

// The cursor after a key: Left and Right to the same bead on the next rod,
// Up and Down through the five-bead and the first to fourth one-bead, Home
// and End to the first and last rod; it stops at the edges. Other keys leave
// it where it is.
Cursor moveCursor(Cursor cursor, int key);

// Where a bead is drawn on a rod showing `digit`, in the window's pixels:
// the picture's own size, wherever its edges round to.
QRect beadGeometry(Bead bead, int digit);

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

class FrameView final : public QWidget {
    Q_OBJECT
public:
    FrameView(FrameModel& model, QWidget& form, Narrator& narrator);

    FrameModel& model() const { return model_; }
    Narrator& narrator() const { return narrator_; }
    const Cursor& cursor() const { return cursor_; }
    // The frontmost bead at a point of the view, or none.
    std::optional<Bead> beadAt(const QPoint& point) const;
    // A bead's place in the view's own pixels, where it stands now.
    QRect beadRect(Bead bead) const;

    // A user's press on a bead, however it comes: a click, Space or Enter
    // on the cursor's bead, a screen reader's press action. With `digit`, a
    // digit key sets the bead's rod to it instead. The model changes, the
    // cursor follows while the frame has the focus, and a screen reader
    // hears the rod's place and new digit once.
    void press(const Bead& bead, std::optional<int> digit = std::nullopt);

    // Puts the keyboard cursor on `bead`; a screen reader hears where it
    // lands while the frame has the focus.
    void placeCursorAt(const Bead& bead) { placeCursor(bead); }

    // Beads to show with a mark of their own until the next change of the
    // frame: those a lesson's hint asks to move.
    void markBeads(const std::vector<Bead>& beads);
    const std::vector<Bead>& markedBeads() const { return marked_; }

    // What R says and the frame's name reads: the number the frame reads,
    // or, while set, what a lesson reads instead (the numbers of a
    // multiplication by their roles). A screen reader that keeps names is
    // told of each reader set or gone, and by `readingChanged` of a new
    // reading the reader gives for the same digits.
    void setReader(std::function<QString()> reader);
    void readingChanged();
    QString readAloud() const { return reader_ ? reader_() : model_.reading(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Repaints the rods a change set and tells a screen reader of them.
    void frameChanged(const Change& change);
    void placeCursor(const Cursor& cursor);
    QRect focusMark() const;
    // Whether a key press repeats a key held down.
    bool repeats(const QKeyEvent& event) const;

    FrameModel& model_;
    Narrator& narrator_;
    std::function<QString()> reader_;
    BeadArt art_;
    Cursor cursor_;
    std::optional<Bead> pressed_;
    std::vector<Bead> marked_;
    // The last key released, and when on clock_.
    QElapsedTimer clock_;
    quint32 releasedScanCode_ = 0;
    qint64 releasedAt_ = 0;
};

} // namespace tovrin::frame

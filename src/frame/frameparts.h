#pragma once
// The drawn pieces of the frame: bead pictures, lines and the backing
// rectangle. Positions are in twips; see common/twips.h.

#include "frame/rodrules.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace tovrin::frame {

class BeadRow;
struct BeadRowLayout;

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

// One bead: the bead picture at its natural size. Its Top is kept in twips
// exactly as written; the pixel position follows from it.
class BeadPicture final : public QWidget {
    Q_OBJECT
public:
    BeadPicture(BeadRow& row, int index, float left, float top, BeadArt& art, QWidget* parent);

    float Top() const { return top_; }
    void setTop(float top);
    // Whether the bead stands away from its row's rest position.
    bool counts() const;
    // A click, as the mouse or a screen reader's press gives it.
    void press();
    // "Rod 8, five-bead": rods counted from 1, as a user counts them.
    QString spokenName() const;
    // The digit box above the bead's rod, once the frame has made it.
    const QLabel* digitBox() const { return digitBox_; }
    void setDigitBox(const QLabel& box) { digitBox_ = &box; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    BeadRow& row_;
    int index_;
    float top_;
    BeadArt& art_;
    const QLabel* digitBox_ = nullptr;
    bool pressed_ = false;
};

// A control array of beads: the row's beads, one a rod, raise one Click with the
// index of the bead that was clicked.
class BeadRow final : public QObject {
    Q_OBJECT
public:
    BeadRow(const BeadRowLayout& layout, BeadArt& art, QWidget* form);

    // The rest position the row's beads are laid out at.
    int restTop() const { return restTop_; }
    // What a screen reader calls the row's beads: "five-bead", ...
    const char* spokenName() const { return spokenName_; }
    BeadPicture& operator()(int rod) const { return *beads_[static_cast<std::size_t>(rod)]; }
    void raiseClick(int index) { emit Click(index); }

signals:
    void Click(int index);

private:
    int restTop_ = 0;
    const char* spokenName_;
    std::array<BeadPicture*, kRodCount> beads_{};
};

// A straight line from (X1, Y1) to (X2, Y2) in twips, `width` pixels thick.
class LineShape final : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        const char* name;
        int x1, y1, x2, y2;
        int width;
        QColor color; // invalid: the desktop's window-text colour
    };
    LineShape(const Layout& layout, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF p1_, p2_; // in the widget's own pixels
    int width_;
    QColor color_;
};

// Shape1: the frame's background, a filled rectangle with a one-pixel outline.
class FrameShape final : public QWidget {
    Q_OBJECT
public:
    FrameShape(const QRect& twips, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tovrin::frame

#include "frame/frameview.h"

#include "common/colors.h"
#include "common/twips.h"
#include "frame/countingframe.h"
#include "frame/geometry.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace tovrin::frame {

namespace {

// A line as it is drawn: its two ends in pixels and the box it paints in.
struct DrawnLine {
    QPointF a, b;
    QRect box;
    int width;
    unsigned bgr;
    bool windowText;
};

DrawnLine drawn(const LineLayout& l) {
    const QPointF a(l.x1 / double(kTwipsPerPixel), l.y1 / double(kTwipsPerPixel));
    const QPointF b(l.x2 / double(kTwipsPerPixel), l.y2 / double(kTwipsPerPixel));
    const double half = l.width / 2.0;
    const QRect box = QRectF(QPointF(std::min(a.x(), b.x()) - half, std::min(a.y(), b.y()) - half),
                             QPointF(std::max(a.x(), b.x()) + half, std::max(a.y(), b.y()) + half))
                          .toAlignedRect();
    return {a, b, box, l.width, l.bgr, l.windowText};
}

QRect shapeRect() {
    return twipsRect(kShape[0], kShape[1], kShape[2], kShape[3]);
}

// Everything the frame draws, beads at rest and counting, in window pixels.
QRect extent() {
    QRect r = shapeRect();
    for (int rod = 0; rod < kRodCount; ++rod)
        r |= drawn(rodLine(rod)).box;
    // Each bead at rest and counting; a one-bead counts one bead higher.
    for (const BeadRowLayout& row : kBeadRows) {
        const int counting =
            row.row == Row::img5 ? row.top + kFiveBeadDrop : row.top - kOneBeadLift;
        for (int rod = 0; rod < kRodCount; ++rod)
            for (int top : {row.top, counting})
                r |= twipsRect(beadLeft(rod), top, kBeadWidth, kBeadHeight);
    }
    for (const LineLayout& l : kFrameLines)
        r |= drawn(l).box;
    return r | drawn(kBeam).box;
}

// The rows from the back to the front, as they are drawn; the frame lines
// come between the first three (img3 last) and the other two.
constexpr std::array<Row, kRowCount> kBackToFront = {Row::img5, Row::img4, Row::img3, Row::img1,
                                                     Row::img2};
constexpr std::size_t kRowsBehindFrameLines = 3;

// How thick the focus mark is, in pixels.
constexpr int kMarkWidth = 3;

} // namespace

Cursor moveCursor(Cursor cursor, int key) {
    const int level = topDownLevel(cursor.row);
    switch (key) {
    case Qt::Key_Left:
        cursor.rod = std::max(cursor.rod - 1, 0);
        break;
    case Qt::Key_Right:
        cursor.rod = std::min(cursor.rod + 1, kRodCount - 1);
        break;
    case Qt::Key_Up:
        cursor.row = kTopDown[static_cast<std::size_t>(std::max(level - 1, 0))];
        break;
    case Qt::Key_Down:
        cursor.row = kTopDown[static_cast<std::size_t>(std::min(level + 1, kRowCount - 1))];
        break;
    case Qt::Key_Home:
        cursor.rod = 0;
        break;
    case Qt::Key_End:
        cursor.rod = kRodCount - 1;
        break;
    default:
        break;
    }
    return cursor;
}

FrameView::FrameView(CountingFrame& frame, BeadArt& art, QWidget& form)
    : QWidget(&form), frame_(frame), art_(art) {
    setObjectName(QStringLiteral("fraBeads"));
    setGeometry(extent());
    // A Tab stop; a click on a bead leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

// With the focus mark around it, when the bead is the cursor's.
void FrameView::beadMoved(const QRect& was, const QRect& is) {
    const QPoint origin = pos();
    const QMargins mark(kMarkWidth, kMarkWidth, kMarkWidth, kMarkWidth);
    update((was + mark).translated(-origin));
    update((is + mark).translated(-origin));
}

Bead* FrameView::beadAt(const QPoint& point) const {
    const QPoint at = point + pos();
    for (auto row = kBackToFront.rbegin(); row != kBackToFront.rend(); ++row)
        for (int rod = kRodCount - 1; rod >= 0; --rod) {
            Bead& bead = frame_.bead(*row, rod);
            if (bead.geometry().contains(at))
                return &bead;
        }
    return nullptr;
}

// Back to front: Shape1, the rod lines, the img5, img4 and img3 beads, the
// frame lines, the img1 and img2 beads, the beam; within a row the higher
// rod in front. Each line paints only within its own box.
void FrameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.translate(-pos());
    const QRect shape = shapeRect();
    painter.fillRect(shape, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));

    const auto drawLine = [&](const LineLayout& layout) {
        const DrawnLine line = drawn(layout);
        const QColor color =
            line.windowText ? palette().color(QPalette::WindowText) : layoutColor(line.bgr);
        painter.save();
        painter.setClipRect(line.box, Qt::IntersectClip);
        painter.setPen(QPen(color, line.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line.a, line.b);
        painter.restore();
    };
    const QPixmap& picture = art_.forRatio(devicePixelRatioF());
    const auto drawRow = [&](Row row) {
        for (int rod = 0; rod < kRodCount; ++rod)
            painter.drawPixmap(frame_.bead(row, rod).geometry().topLeft(), picture);
    };
    for (int rod = 0; rod < kRodCount; ++rod)
        drawLine(rodLine(rod));
    for (std::size_t i = 0; i < kBackToFront.size(); ++i) {
        if (i == kRowsBehindFrameLines)
            for (const LineLayout& line : kFrameLines)
                drawLine(line);
        drawRow(kBackToFront[i]);
    }
    drawLine(kBeam);

    if (hasFocus()) {
        // A ring in the highlight colour around the cursor's bead, in front
        // of everything, scaled with the window.
        painter.translate(pos());
        const qreal half = kMarkWidth / 2.0;
        painter.setPen(QPen(palette().color(QPalette::Highlight), kMarkWidth));
        painter.drawRect(QRectF(focusMark()).adjusted(half, half, -half, -half));
    }
}

QRect FrameView::focusMark() const {
    const QRect bead = beadRect(frame_.bead(cursor_.row, cursor_.rod));
    return bead.adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth);
}

void FrameView::placeCursor(const Cursor& cursor) {
    if (cursor == cursor_)
        return;
    update(focusMark());
    cursor_ = cursor;
    update(focusMark());
    emit cursorMoved();
}

// A click is a press and a release of the left button on the same bead. The
// second press of a double click is no click of its own. While the frame
// has the focus, the cursor follows the click.
void FrameView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? beadAt(event->position().toPoint()) : nullptr;
}

void FrameView::mouseReleaseEvent(QMouseEvent* event) {
    Bead* bead = pressed_;
    pressed_ = nullptr;
    if (bead == nullptr || event->button() != Qt::LeftButton ||
        beadAt(event->position().toPoint()) != bead)
        return;
    if (hasFocus())
        placeCursor({bead->row().row(), bead->rod()});
    bead->press();
}

void FrameView::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = nullptr;
}

void FrameView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers chord = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (chord != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        placeCursor(moveCursor(cursor_, key));
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once, or the bead would flicker to and fro.
        if (!event->isAutoRepeat())
            frame_.bead(cursor_.row, cursor_.rod).press();
        return;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        frame_.SetRodDigit(static_cast<std::int16_t>(cursor_.rod),
                           static_cast<std::int16_t>(key - Qt::Key_0));
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrameView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(focusMark());
    // Once the focus on the frame itself has been told, the cursor's bead.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            emit cursorMoved();
    });
}

void FrameView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(focusMark());
}

// Each bead row has its own tooltip.
bool FrameView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const Bead* bead = beadAt(help->pos()))
            QToolTip::showText(help->globalPos(), bead->row().toolTip(), this, beadRect(*bead));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tovrin::frame

#include "frame/frameview.h"

#include "common/colors.h"
#include "common/pictures.h"
#include "common/text.h"
#include "common/twips.h"
#include "frame/beadaccess.h"
#include "frame/frametext.h"
#include "frame/geometry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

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

// Where the beads of a rod can stand: each row at rest and counting.
QRect rodBeads(int rod) {
    QRect r;
    for (const BeadRowLayout& row : kBeadRows)
        for (int top : {row.rest, countingTop(row.row)})
            r |= twipsRect(beadLeft(rod), top, kBeadWidth, kBeadHeight);
    return r;
}

// Everything the frame draws, in window pixels.
QRect extent() {
    QRect r = shapeRect();
    for (int rod = 0; rod < kRodCount; ++rod)
        r |= drawn(rodLine(rod)).box | rodBeads(rod);
    for (const LineLayout& l : kFrameLines)
        r |= drawn(l).box;
    return r | drawn(kBeam).box;
}

// How thick the focus mark is, in pixels.
constexpr int kMarkWidth = 3;

} // namespace

QRect beadGeometry(Bead bead, int digit) {
    const QRect box =
        twipsRect(beadLeft(bead.rod), beadTop(bead.row, digit), kBeadWidth, kBeadHeight);
    return {box.topLeft(), QSize(kBeadWidth / kTwipsPerPixel, kBeadHeight / kTwipsPerPixel)};
}

BeadArt::BeadArt() : normal_(QPixmap::fromImage(readPng(QStringLiteral(":/tovrin/bead.png")))) {}

const QPixmap& BeadArt::forRatio(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0)
        return normal_;
    if (doubled_.isNull()) {
        doubled_ = QPixmap::fromImage(readPng(QStringLiteral(":/tovrin/bead@2x.png")));
        doubled_.setDevicePixelRatio(2.0);
    }
    return doubled_;
}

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

FrameView::FrameView(FrameModel& model, QWidget& form, Narrator& narrator)
    : QWidget(&form), model_(model), narrator_(narrator) {
    installFrameAccessibility();
    setObjectName(QStringLiteral("fraBeads"));
    setGeometry(extent());
    // A Tab stop; a click on a bead leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Shift+F10 is the context-menu key's twin.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    menuKey->setAutoRepeat(false);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this,
            [this] { emit customContextMenuRequested(beadRect(cursor_).center()); });
    clock_.start();
    connect(&model_, &FrameModel::changed, this, &FrameView::frameChanged);
    connect(&model_, &FrameModel::decimalPlacesChanged, this, [this] { tellPlacesChanged(*this); });
}

QRect FrameView::beadRect(Bead bead) const {
    return beadGeometry(bead, model_.digit(bead.rod)).translated(-pos());
}

// With the focus mark around the beads, for the cursor's.
void FrameView::frameChanged(const Change& change) {
    if (!marked_.empty())
        markBeads({});
    const QMargins mark(kMarkWidth, kMarkWidth, kMarkWidth, kMarkWidth);
    for (int rod = 0; rod < kRodCount; ++rod)
        if (change.sets(rod))
            update((rodBeads(rod) + mark).translated(-pos()));
    tellFrameChanged(*this, change);
}

void FrameView::setReader(std::function<QString()> reader) {
    reader_ = std::move(reader);
    readingChanged();
}

void FrameView::readingChanged() {
    tellReadingChanged(*this);
}

std::optional<Bead> FrameView::beadAt(const QPoint& point) const {
    for (auto row = kBeadRows.rbegin(); row != kBeadRows.rend(); ++row)
        for (int rod = kRodCount - 1; rod >= 0; --rod)
            if (beadRect({row->row, rod}).contains(point))
                return Bead{row->row, rod};
    return std::nullopt;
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
            painter.drawPixmap(beadGeometry({row, rod}, model_.digit(rod)).topLeft(), picture);
    };
    for (int rod = 0; rod < kRodCount; ++rod)
        drawLine(rodLine(rod));
    for (std::size_t i = 0; i < kBeadRows.size(); ++i) {
        if (i == kRowsBehindFrameLines)
            for (const LineLayout& line : kFrameLines)
                drawLine(line);
        drawRow(kBeadRows[i].row);
    }
    drawLine(kBeam);

    // The beads a hint asks to move: a dashed ring in the link colour,
    // unlike the focus ring.
    if (!marked_.empty()) {
        painter.save();
        painter.translate(pos());
        const qreal half = kMarkWidth / 2.0;
        painter.setPen(QPen(palette().color(QPalette::Link), kMarkWidth, Qt::DashLine));
        for (const Bead& bead : marked_)
            painter.drawRoundedRect(
                QRectF(beadRect(bead).adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth))
                    .adjusted(half, half, -half, -half),
                4, 4);
        painter.restore();
    }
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
    const QRect bead = beadRect(cursor_);
    return bead.adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth);
}

void FrameView::placeCursor(const Cursor& cursor) {
    if (cursor == cursor_)
        return;
    update(focusMark());
    cursor_ = cursor;
    update(focusMark());
    tellCursorMoved(*this);
}

void FrameView::press(const Bead& bead, std::optional<int> digit) {
    // The rod first: where the cursor moves to another rod, a screen reader
    // then finds the rod's new digit in what the cursor's move says.
    if (digit)
        model_.SetRodDigit(bead.rod, *digit);
    else
        model_.press(bead.row, bead.rod);
    const bool otherRod = bead.rod != cursor_.rod;
    if (hasFocus())
        placeCursor(bead);
    if (!hasFocus() || !otherRod)
        sayRod(*this, bead.rod);
    else
        endKeyHint(*this);
}

void FrameView::markBeads(const std::vector<Bead>& beads) {
    for (const Bead& bead : marked_)
        update(beadRect(bead).adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
    marked_ = beads;
    for (const Bead& bead : marked_)
        update(beadRect(bead).adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
}

// A click is a press and a release of the left button on the same bead. The
// second press of a double click is no click of its own. While the frame
// has the focus, the cursor follows the click.
void FrameView::mousePressEvent(QMouseEvent* event) {
    pressed_.reset();
    if (event->button() == Qt::LeftButton)
        pressed_ = beadAt(event->position().toPoint());
}

void FrameView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Bead> bead = std::exchange(pressed_, std::nullopt);
    if (bead && event->button() == Qt::LeftButton && beadAt(event->position().toPoint()) == bead)
        press(*bead);
}

void FrameView::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_.reset();
}

namespace {

// The digit a key types, whatever modifier its layout needs for it (Shift
// for the digit row of a French or Belgian layout), or none.
std::optional<int> typedDigit(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1 || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))
        return std::nullopt;
    return text.at(0).unicode() - u'0';
}

} // namespace

// A held key repeats as presses marked as repeats or, from an X server, as a
// release and a press sent together, which Qt marks as a repeat only when
// the press has come in by the time it handles the release. The events'
// own times cannot tell the pair: while a screen reader listens, Qt's
// accessibility bridge hands the keys on as copies without them. So a
// press of the key just released, within a few milliseconds, is taken for
// a repeat too: no one taps a key again that fast.
bool FrameView::repeats(const QKeyEvent& event) const {
    constexpr qint64 kPairNs = 5'000'000;
    return event.isAutoRepeat() ||
           (event.nativeScanCode() != 0 && event.nativeScanCode() == releasedScanCode_ &&
            clock_.nsecsElapsed() - releasedAt_ < kPairNs);
}

void FrameView::keyReleaseEvent(QKeyEvent* event) {
    releasedScanCode_ = event->nativeScanCode();
    releasedAt_ = clock_.nsecsElapsed();
    QWidget::keyReleaseEvent(event);
}

// Arrows, Home, End, Space and Enter act without modifiers; a digit comes
// from the key's text, typed with whatever modifier the layout asks; Ctrl
// and Alt chords are shortcuts and left alone. A held key acts once, as it
// would otherwise flicker a bead to and fro or repeat a rod's speech.
void FrameView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers chord = event->modifiers() & ~Qt::KeypadModifier;
    if (chord & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (chord == Qt::NoModifier) {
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
            if (!repeats(*event))
                press(cursor_);
            return;
        case Qt::Key_R:
            if (!repeats(*event))
                sayReading(*this);
            return;
        default:
            break;
        }
    }
    if (const std::optional<int> digit = typedDigit(*event)) {
        if (!repeats(*event))
            press(cursor_, digit);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrameView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(focusMark());
    // Once the focus on the frame itself has been told, the cursor's bead.
    QTimer::singleShot(0, this, [this] { tellArrived(*this); });
}

void FrameView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(focusMark());
    tellLeft(*this);
}

// Each bead row has its own tooltip. The context menu asked for from the
// keyboard stands at the cursor's bead.
bool FrameView::event(QEvent* event) {
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
        emit customContextMenuRequested(beadRect(cursor_).center());
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<Bead> bead = beadAt(help->pos()))
            QToolTip::showText(help->globalPos(), toolTipText(FrameText::toolTip(bead->row)), this,
                               beadRect(*bead));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tovrin::frame

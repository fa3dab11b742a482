#include "frame/frameparts.h"

#include "common/pictures.h"
#include "common/twips.h"
#include "frame/beadaccess.h"
#include "frame/geometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace tovrin::frame {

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

BeadPicture::BeadPicture(BeadRow& row, int index, float left, float top, BeadArt& art,
                         QWidget* parent)
    : QWidget(parent), row_(row), index_(index), top_(top), art_(art) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(twipsRect(left, top_, kBeadWidth, kBeadHeight));
}

void BeadPicture::setTop(float top) {
    top_ = top;
    move(x(), twipsToPixels(top_));
}

bool BeadPicture::counts() const {
    return top_ != static_cast<float>(row_.restTop());
}

void BeadPicture::press() {
    row_.raiseClick(index_);
}

QString BeadPicture::spokenName() const {
    return QStringLiteral("Rod %1, %2").arg(index_ + 1).arg(QLatin1String(row_.spokenName()));
}

void BeadPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, art_.forRatio(devicePixelRatioF()));
}

// A click is a press and a release of the left button on the same bead. The
// second press of a double click is no click of its own.
void BeadPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void BeadPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        press();
}

void BeadPicture::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

BeadRow::BeadRow(const BeadRowLayout& layout, BeadArt& art, QWidget* form)
    : QObject(form), restTop_(layout.top), spokenName_(layout.spokenName) {
    const QString name = QString::fromLatin1(layout.name);
    setObjectName(name);
    for (int rod = 0; rod < kRodCount; ++rod) {
        auto* bead = new BeadPicture(*this, rod, static_cast<float>(beadLeft(rod)),
                                     static_cast<float>(layout.top), art, form);
        bead->setObjectName(name);
        bead->setProperty("Index", rod);
        bead->setToolTip(QString::fromLatin1(layout.toolTip));
        beads_[static_cast<std::size_t>(rod)] = bead;
    }
}

LineShape::LineShape(const Layout& layout, QWidget* parent)
    : QWidget(parent), width_(layout.width), color_(layout.color) {
    setObjectName(QString::fromLatin1(layout.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    keepOutOfAccessibleTree(*this);
    const QPointF a(layout.x1 / double(kTwipsPerPixel), layout.y1 / double(kTwipsPerPixel));
    const QPointF b(layout.x2 / double(kTwipsPerPixel), layout.y2 / double(kTwipsPerPixel));
    const double half = width_ / 2.0;
    const QRect box = QRectF(QPointF(std::min(a.x(), b.x()) - half, std::min(a.y(), b.y()) - half),
                             QPointF(std::max(a.x(), b.x()) + half, std::max(a.y(), b.y()) + half))
                          .toAlignedRect();
    setGeometry(box);
    p1_ = a - box.topLeft();
    p2_ = b - box.topLeft();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor color = color_.isValid() ? color_ : palette().color(QPalette::WindowText);
    painter.setPen(QPen(color, width_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(p1_, p2_);
}

FrameShape::FrameShape(const QRect& twips, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Shape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    keepOutOfAccessibleTree(*this);
    setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tovrin::frame

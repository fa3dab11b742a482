#include "common/fixedtext.h"

#include <QGlyphRun>
#include <QPainter>

namespace tovrin {

QRawFont layoutFace(const char* family, double points) {
    const bool serif = QLatin1String(family) == QLatin1String("Times New Roman");
    QRawFont face = QRawFont::fromFont(layoutFont(family, serif ? 24 : 12, /*bold=*/serif));
    face.setPixelSize(pointsToPixels(points));
    return face;
}

FixedTextLabel::FixedTextLabel(const QString& text, const QRawFont& face, QWidget* parent)
    : QLabel(text, parent), face_(face) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// As QPainter::drawText places one line: centred by half the room left
// over, the line as high as the face's ascent and descent; its origin in
// Qt's 26.6 fixed point, cut towards zero, then the baseline one ascent
// lower; clipped to `r` when the line overflows it.
void drawFixedText(QPainter& painter, const QRectF& r, Qt::Alignment alignment, const QString& text,
                   const QRawFont& face) {
    if (text.isEmpty() || !face.isValid())
        return;
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal width = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    const qreal height = face.ascent() + face.descent();
    const qreal left = alignment & Qt::AlignHCenter ? (r.width() - width) / 2 : 0;
    const qreal top = alignment & Qt::AlignVCenter ? (r.height() - height) / 2 : 0;
    const auto fixed = [](qreal v) { return static_cast<int>(v * 64) / 64.0; };

    painter.save();
    if (!r.contains(QRectF(r.x() + left, r.y() + top, width, height)))
        painter.setClipRect(r, Qt::IntersectClip);
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(fixed(r.x() + left), fixed(r.y() + top) + face.ascent()), run);
    painter.restore();
}

// Where QLabel puts its text: in the contents less the margin, and half an
// "x" lower when there is a frame and no indent.
void FixedTextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int drop = indent();
    if (drop < 0 && frameWidth() > 0) {
        const QList<QPointF> x =
            face_.advancesForGlyphIndexes(face_.glyphIndexesForString(QStringLiteral("x")));
        drop = qRound(x.value(0).x()) / 2 - margin();
    }
    if (drop > 0)
        box.setTop(box.top() + drop);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    drawFixedText(painter, box, alignment(), text(), face_);
}

} // namespace tovrin

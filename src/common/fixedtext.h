#pragma once
// Texts that only the program sets, from a handful of characters the face
// is known to have: the digit boxes' digits, the markers' "." and ",", the
// list's field and the button captions.
//
// Every font size that Qt loads through QFont costs a fontconfig match for
// its rendering settings, about a tenth of what the first frame spends on
// text. These texts are drawn from a QRawFont instead: the face of a size
// the window loads anyway, rescaled by FreeType with the same rendering
// settings. They come out exactly as Qt would draw them with the font.

#include "common/twips.h"

#include <QLabel>
#include <QRawFont>

class QPainter;

namespace tovrin {

// The layout font `family` at `points` (see layoutFont) as a QRawFont,
// rescaled from the one size of its face that the window loads through
// QFont anyway: sans faces from 12 points (the preset field, the captions),
// the serif face, which the layout only uses bold, from 24 points bold (the
// separators).
QRawFont layoutFace(const char* family, double points);

// Draws `text` in `r` where QPainter::drawText would with `alignment`: left
// or centred, top or centred. The text needs no shaping: each character is
// its own glyph, and the face has them all.
void drawFixedText(QPainter& painter, const QRectF& r, Qt::Alignment alignment, const QString& text,
                   const QRawFont& face);

// A QLabel aligned to the top and centred, whose text is drawn from `face`,
// which should be the label's font at the label's size (fonts, palette,
// frame, text and accessibility stay the QLabel's own).
class FixedTextLabel : public QLabel {
    Q_OBJECT
public:
    FixedTextLabel(const QString& text, const QRawFont& face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRawFont face_;
};

} // namespace tovrin

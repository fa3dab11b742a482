// Text drawn from a rescaled face comes out pixel for pixel as Qt's own
// text drawing with the font of that size would draw it, at every scale.

#include "common/facebutton.h"
#include "common/fixedtext.h"
#include "common/twips.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace tovrin;

namespace {

QImage blank(QSize logical, qreal ratio) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painters on the image work in logical units, so callers pass the same
    // rectangles at every scale.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels. Without the fill, places neither drawing touches could
    // differ by chance.
    image.fill(Qt::white);
    return image;
}

// Where two pictures differ: "" when they agree.
QString firstDifference(const QImage& a, const QImage& b) {
    // Checked first so that the loops, which run over a's size, stay inside b.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    // Height and width count device pixels, so a 40 by 60 picture at ratio 2.0 is compared over 80
    // by 120.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
    // The null string returned here counts as empty, which is what the callers' isEmpty() tests
    // rely on.
    return {};
}

struct Face {
    const char* name;
    QFont font;    // the size drawn
    QRawFont face; // the same, rescaled from another size
};

QList<Face> faces() {
    QList<Face> list;
    for (double points : {8.25, 12.0, 13.5, 14.25})
        list.append({"sans", layoutFont("Arial", points), layoutFace("Arial", points)});
    for (double points : {24.0, 36.0})
        list.append({"serif", layoutFont("Times New Roman", points, true),
                     layoutFace("Times New Roman", points)});
    return list;
}

// The fractional ratios put logical edges between device pixels: a left edge at 3 falls on 3.75 at
// ratio 1.25, so rounding of text positions is tested too.
const qreal kRatios[] = {1.0, 1.25, 1.5, 2.0};

} // namespace

// Each test draws a reference through Qt, draws the same thing through the rescaled face, and
// requires firstDifference to find nothing. The first mismatch ends that test function, so its
// message has to name the whole combination.
class FixedTextTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAsQPainterDrawText() {
        // The leading spaces matter: their advance shifts the digit when the text is centred or
        // set left.
        const QString texts[] = {QStringLiteral("0"),   QStringLiteral("7"), QStringLiteral(" 2"),
                                 QStringLiteral(" 15"), QStringLiteral("."), QStringLiteral(",")};
        const Qt::Alignment alignments[] = {Qt::AlignHCenter | Qt::AlignTop,
                                            Qt::AlignLeft | Qt::AlignVCenter};
        for (const Face& f : faces())
            for (qreal ratio : kRatios)
                for (const Qt::Alignment alignment : alignments)
                    for (int height = 8; height <= 50; height += 3)
                        for (const QString& text : texts) {
                            // Heights go up by 3, so the width cycles through 23, 26, 25 and 24,
                            // mixing odd and even leftover space for centring. The largest
                            // rectangle ends at 29 across and 52 down, inside the 40 by 60 image.
                            const QRect r(3, 2, 23 + height % 4, height);
                            QImage expected = blank(QSize(40, 60), ratio);
                            // The copy keeps the ratio and the white fill. Pixels are shared until
                            // a painter writes, when the written image gets its own.
                            QImage drawn = expected;
                            {
                                // The inner braces end each painter before the images are
                                // compared.
                                QPainter p(&expected);
                                p.setFont(f.font);
                                p.drawText(r, int(alignment), text);
                            }
                            {
                                QPainter p(&drawn);
                                // No font is set on this painter; the face argument alone carries
                                // the family and size.
                                drawFixedText(p, r, alignment, text, f.face);
                            }
                            const QString where = firstDifference(expected, drawn);
                            // The alignment is printed in hexadecimal: centred at the top is 24,
                            // left and vertically centred is 81.
                            QVERIFY2(where.isEmpty(),
                                     qPrintable(QStringLiteral("%1 %2 px \"%3\" at %4, %5 px high, "
                                                               "alignment %6: %7")
                                                    .arg(f.name)
                                                    .arg(f.font.pixelSize())
                                                    .arg(text)
                                                    .arg(ratio)
                                                    .arg(height)
                                                    .arg(int(alignment), 0, 16)
                                                    .arg(where)));
                        }
    }

    // The digit boxes (framed, filled) and the markers (bare) as QLabels
    // with the same font, palette and frame would show them.
    void labelDrawsAsQLabel() {
        struct Case {
            const char* name;
            QSize size;
            bool framed;
            QList<QString> texts;
        };
        const Case cases[] = {
            {"digit box", {25, 27}, true, {"0", "1", "4", "8", "9"}},
            {"separator", {15, 35}, false, {","}},
            {"decimal point", {15, 46}, false, {"."}},
        };
        const QList<Face> all = faces();
        for (const Case& c : cases)
            for (const Face& f : all)
                for (qreal ratio : kRatios)
                    for (const QString& text : c.texts) {
                        QLabel plain(text);
                        FixedTextLabel fixed(text, f.face, nullptr);
                        // Both labels go through one setup, so a difference in the pictures comes
                        // from how they paint and not from their properties.
                        for (QLabel* label : {&plain, static_cast<QLabel*>(&fixed)}) {
                            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                            label->setFont(f.font);
                            label->resize(c.size);
                            if (c.framed) {
                                label->setFrameStyle(QFrame::Box | QFrame::Plain);
                                // A plain box of width 1 leaves 23 by 25 pixels for the text in
                                // the 25 by 27 digit box.
                                label->setLineWidth(1);
                                label->setAutoFillBackground(true);
                                QPalette pal = label->palette();
                                pal.setColor(QPalette::Window, QColor(255, 255, 192));
                                label->setPalette(pal);
                            }
                        }
                        QImage expected = blank(c.size, ratio);
                        QImage drawn = expected;
                        // render() paints a widget that was never shown, so this test needs no
                        // window on screen.
                        plain.render(&expected);
                        fixed.render(&drawn);
                        const QString where = firstDifference(expected, drawn);
                        QVERIFY2(where.isEmpty(),
                                 qPrintable(QStringLiteral("%1 \"%2\", %3 %4 px at %5: %6")
                                                .arg(c.name, text, f.name)
                                                .arg(f.font.pixelSize())
                                                .arg(ratio)
                                                .arg(where)));
                    }
    }

    // The buttons' captions, up, down and with the focus, as the style draws
    // them on a plain button with the same face.
    void buttonCaptionDrawsAsTheStyle() {
        const QFont font = layoutFont("MS Sans Serif", 13.5);
        const QRawFont face = layoutFace("MS Sans Serif", 13.5);
        // Declared before the buttons, which are its children on the stack: they are destroyed
        // first and leave the parent. In the reverse order the window would delete them itself.
        QWidget window;
        FaceButton fixed(QStringLiteral("Preset"), QColor(192, 255, 255), face, &window);
        QPushButton plain(QStringLiteral("Preset"), &window);
        plain.setStyleSheet(fixed.styleSheet());
        for (QPushButton* b : {&plain, static_cast<QPushButton*>(&fixed)}) {
            b->setFont(font);
            // The buttons cover each other in the window, which does no harm because each is
            // rendered separately into its own image.
            b->setGeometry(0, 0, 107, 33);
        }
        window.show();
        // A widget has the focus only in the active window, so the focus state below depends on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList captions = {"Preset", "Clear"};
        for (const QString& caption : captions)
            for (int state = 0; state < 3; ++state)
                for (qreal ratio : kRatios) {
                    QImage expected = blank(plain.size(), ratio);
                    QImage drawn = expected;
                    // Only one button can hold the focus, so each is rendered in the same pass
                    // that sets its state. In state 2 the second button takes the focus from the
                    // first, whose picture is already drawn by then.
                    for (QPushButton* b : {&plain, static_cast<QPushButton*>(&fixed)}) {
                        b->setText(caption);
                        // The buttons are reused, so every pass sets down and focus afresh and
                        // nothing carries over from the state before.
                        b->setDown(state == 1);
                        if (state == 2)
                            b->setFocus();
                        else
                            b->clearFocus();
                        // Without this check, two pictures drawn without the focus would agree and
                        // the focus case would pass untested.
                        QCOMPARE(b->hasFocus(), state == 2);
                        b->render(b == &plain ? &expected : &drawn);
                    }
                    const QString where = firstDifference(expected, drawn);
                    // The list of names follows the values of state: 0 is up, 1 down, 2 focus.
                    QVERIFY2(where.isEmpty(),
                             qPrintable(QStringLiteral("\"%1\", %2 at %3: %4")
                                            .arg(caption, QStringList{"up", "down", "focus"}[state])
                                            .arg(ratio)
                                            .arg(where)));
                }
    }
};

// Creates the application object before the tests run, as the fonts and widgets need one.
QTEST_MAIN(FixedTextTest)
#include "test_fixedtext.moc"

// The window scaled (QT_SCALE_FACTOR set by CTest): the same layout at that
// scale, the beads drawn from the double-size picture, not enlarged.

#include "frame/countingframe.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QImage>
#include <QTest>

using namespace tovrin;
using frame::Row;

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void beadsStandAtScaledPositionsFromDoublePicture() {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        test::Harness h;
        h.click(Row::img1, 14); // one bead away from rest
        const QImage image = h.window->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), scale);
        QCOMPARE(image.size(), (QSizeF(806, 355) * scale).toSize());

        const QImage picture =
            QImage(QStringLiteral(":/tovrin/bead@2x.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(92, 56));
        struct Case {
            Row row;
            int rod, x, y; // in layout pixels
        };
        const Case cases[] = {{Row::img5, 0, 58, 71},
                              {Row::img4, 7, 380, 251},
                              {Row::img1, 14, 701, 139},
                              {Row::img2, 12, 609, 195}};
        for (const Case& c : cases) {
            QCOMPARE(h.bead(c.row, c.rod), QRect(c.x, c.y, 46, 28));
            if (scale != 2.0)
                continue;
            // Every device pixel of the bead is the double-size picture's.
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 92; ++x)
                    if (image.pixel(2 * c.x + x, 2 * c.y + y) != picture.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("bead at %1,%2 differs at %3,%4")
                                             .arg(c.x)
                                             .arg(c.y)
                                             .arg(x)
                                             .arg(y)));
        }
        // Lines keep their width in scaled pixels: rod 0's 8-pixel line.
        const int y = int(100 * scale);
        int teal = 0;
        for (int x = 0; x < int(120 * scale); ++x)
            teal += image.pixelColor(x, y) == QColor(0, 128, 128);
        QCOMPARE(teal, int(8 * scale));
    }

    // The texts are drawn at the scale too: every marker shown for two
    // decimal places, and the digit boxes, carry ink of their text colour.
    void textsAreDrawnAtScale() {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        test::Harness h; // two decimal places
        const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        markers::PlaceMarkers& m = h.window->markers();
        QList<QWidget*> texts = {&m.lblDec(),        &m.separator(0), &m.separator(1),
                                 &m.separator(2),    &m.separator(3), &h.frame().lblO(0),
                                 &h.frame().lblO(14)};
        for (QWidget* w : texts) {
            QVERIFY(w->isVisible());
            // Inside the digit boxes' one-pixel frame.
            const QRectF inner = QRectF(w->geometry().adjusted(1, 1, -1, -1));
            const QRect area = QRectF(inner.topLeft() * scale, inner.size() * scale).toRect();
            int ink = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 64;
            QVERIFY2(ink > 4 * scale * scale, qPrintable(QStringLiteral("%1 at %2: %3 dark pixels")
                                                             .arg(w->objectName())
                                                             .arg(w->x())
                                                             .arg(ink)));
        }
    }
};

TOVRIN_TEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"

// Counting on the frame through real clicks, and setting a rod to a digit.

#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace tovrin;
using frame::Row;

Q_DECLARE_METATYPE(frame::Row)

namespace {

// Rod 7 showing `digit` between rods that show 4 and 9 in turn.
QString aroundRod7(int digit) {
    return QStringLiteral("4949494") + QString::number(digit) + QStringLiteral("4949494");
}

} // namespace

class CountingTest : public QObject {
    Q_OBJECT
private slots:
    // Every digit before and every bead clicked, on rod 7 with its
    // neighbours showing other digits.
    void clickFollowsDigitTable_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("after");
        for (int d = 0; d < 10; ++d)
            for (int b = 0; b < 5; ++b)
                QTest::addRow("%d img%d", d, b == 4 ? 5 : b + 1)
                    << d << test::kClickedRows[b] << test::kAfterClick[d][b];
    }
    void clickFollowsDigitTable() {
        QFETCH(int, before);
        QFETCH(Row, row);
        QFETCH(int, after);
        test::Harness h;
        h.setRods(aroundRod7(before));
        h.media.log.clear();

        h.click(row, 7);

        QCOMPARE(h.frame().lblO(7).text(), QString::number(after));
        QCOMPARE(h.tops(7), test::kDigitTops[after]);
        QCOMPARE(h.digits(), aroundRod7(after));
        QCOMPARE(h.tops(6), test::kDigitTops[4]);
        QCOMPARE(h.tops(8), test::kDigitTops[4]);
        QCOMPARE(h.media.plays(), 1);
    }

    // Every digit from every earlier digit: the Tops of the table, the digit
    // box, one click, and nothing else touched.
    void setRodDigitFromAnyState() {
        test::Harness h;
        for (int from = 0; from < 10; ++from) {
            for (int to = 0; to < 10; ++to) {
                h.setRods(QStringLiteral("123456789012345"));
                h.frame().model().SetRodDigit(3, from);
                h.media.log.clear();

                h.frame().model().SetRodDigit(3, to);

                const QString at = QStringLiteral("%1 -> %2").arg(from).arg(to);
                QVERIFY2(h.tops(3) == test::kDigitTops[to], qPrintable(at));
                QCOMPARE(h.digits(), QStringLiteral("123") + QString::number(to) +
                                         QStringLiteral("56789012345"));
                QCOMPARE(h.media.plays(), 1);
                QCOMPARE(h.tops(2), test::kDigitTops[3]);
                QCOMPARE(h.tops(4), test::kDigitTops[5]);
            }
        }
    }

    void setRodDigitSevenPutsBeadsOnTable() {
        test::Harness h;
        h.frame().model().SetRodDigit(0, 7);
        QCOMPARE(h.tops(0), (QList<float>{1425, 2085, 2505, 3345, 3765}));
        QCOMPARE(h.frame().lblO(0).text(), QStringLiteral("7"));
    }

    // Clicks on one end rod leave every other rod as it was.
    void clicksStayOnTheirRod_data() {
        QTest::addColumn<int>("rod");
        QTest::newRow("rod 14") << 14;
        QTest::newRow("rod 0") << 0;
    }
    void clicksStayOnTheirRod() {
        QFETCH(int, rod);
        test::Harness h;
        h.setRods(QStringLiteral("314159265358979"));
        QList<QList<float>> before;
        for (int r = 0; r < frame::kRodCount; ++r)
            before << h.tops(r);
        for (Row row : {Row::img1, Row::img4, Row::img5, Row::img2, Row::img3, Row::img1})
            h.click(row, rod);
        for (int r = 0; r < frame::kRodCount; ++r) {
            if (r == rod)
                continue;
            QCOMPARE(h.tops(r), before[r]);
            QCOMPARE(h.frame().lblO(r).text(), QString(QStringLiteral("314159265358979")[r]));
        }
    }

    // Only a click counts: the second press of a double click moves nothing,
    // and a press dragged off the bead before release is no click.
    void onlySingleClicksMoveBeads() {
        test::Harness h;
        // A double click as the mouse delivers it: press, release, double
        // click, release.
        frame::FrameView& view = h.frame().view();
        const auto on = [&view, &h](Row row, int rod) {
            return view.beadRect({row, rod}).center();
        };
        auto send = [&view, &on](QEvent::Type type, Qt::MouseButtons held) {
            const QPointF at = on(Row::img3, 5);
            QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, {});
            QApplication::sendEvent(&view, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        QCOMPARE(h.frame().lblO(5).text(), QStringLiteral("3"));

        // Dragged off the bead to the frame beside it, or onto another bead.
        QTest::mousePress(&view, Qt::LeftButton, {}, on(Row::img5, 5));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, on(Row::img5, 5) + QPoint(0, 20));
        QTest::mousePress(&view, Qt::LeftButton, {}, on(Row::img5, 5));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, on(Row::img5, 6));
        QCOMPARE(h.digits().mid(5, 2), QStringLiteral("30"));
        QCOMPARE(h.media.plays(), 1);
    }

    // The clicked bead is drawn where its Top says, and no longer where it
    // stood.
    void beadMovesOnScreen() {
        test::Harness h;
        QCOMPARE(h.bead(Row::img1, 9).y(), 167);
        h.click(Row::img1, 9);
        QCOMPARE(h.bead(Row::img1, 9).y(), 139);
        const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(QStringLiteral(":/tovrin/bead.png")).convertToFormat(QImage::Format_RGB32);
        const int x = h.bead(Row::img1, 9).x();
        QCOMPARE(image.copy(x, 139, 46, 28), picture);
        QCOMPARE(image.pixelColor(x + 23, 167 + 27), QColor(0, 128, 128)); // the rod shows
    }

    void noSoundWithSoundUnchecked() {
        test::Harness h;
        h.window->chkSound().setChecked(false);
        h.click(Row::img2, 4);
        h.frame().model().SetRodDigit(5, 9);
        QCOMPARE(h.digits(), QStringLiteral("000029000000000"));
        QVERIFY(h.media.log.isEmpty());
    }
};

TOVRIN_TEST_MAIN(CountingTest)
#include "test_counting.moc"

// The window as laid out, its start-up, reading a rod and Clear.

#include "common/twips.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "frame/geometry.h"
#include "markers/markers.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QToolTip>

using namespace tovrin;
using frame::Row;

namespace {

QWidget* named(QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void isFixedSizeWithoutMaximise() {
        test::Harness h;
        QCOMPARE(h.window->size(), QSize(806, 355));
        QCOMPARE(h.window->minimumSize(), QSize(806, 355));
        QCOMPARE(h.window->maximumSize(), QSize(806, 355));
        QCOMPARE(h.window->windowTitle(), QStringLiteral("Tovrin"));
        QVERIFY(!(h.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(h.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(h.window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!h.window->windowIcon().isNull());
    }

    // Beads and digit boxes by rod; rods 12 to 14 stand 15 twips (one
    // pixel) left of the pitch of the others.
    void placesRodsOnTheirTable_data() {
        QTest::addColumn<int>("rod");
        QTest::addColumn<int>("beadX");
        QTest::addColumn<int>("boxX");
        QTest::newRow("rod 0") << 0 << 58 << 69;
        QTest::newRow("rod 11") << 11 << 564 << 575;
        QTest::newRow("rod 12") << 12 << 609 << 620;
        QTest::newRow("rod 14") << 14 << 701 << 712;
    }
    void placesRodsOnTheirTable() {
        QFETCH(int, rod);
        QFETCH(int, beadX);
        QFETCH(int, boxX);
        test::Harness h;
        for (Row r : {Row::img1, Row::img2, Row::img3, Row::img4, Row::img5}) {
            QCOMPARE(h.bead(r, rod).x(), beadX);
            QCOMPARE(h.bead(r, rod).size(), QSize(46, 28));
        }
        QCOMPARE(h.frame().lblO(rod).geometry(), QRect(boxX, 20, 25, 27));
        // The rod's 8-pixel line, drawn between the five-bead and the beam,
        // is centred on the bead.
        const QImage image = h.window->grab().toImage();
        QList<int> teal;
        for (int x = beadX - 5; x < beadX + 51; ++x)
            if (image.pixelColor(x, 110) == QColor(0, 128, 128))
                teal << x;
        QCOMPARE(teal.size(), 8);
        QCOMPARE(teal.first() + teal.last() + 1, 2 * beadX + 46);
    }

    void showsToolTipsExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        const QList<QPair<const char*, const char*>> tips = {{"Label1", " Set Decimal Point "},
                                                             {"cmdReset", " Reset "},
                                                             {"txtPre", " Preset Value "},
                                                             {"cmdPre", " Load with preset value "},
                                                             {"chkSound", " Play Click Sound "},
                                                             {"lblDec", " Decimal "},
                                                             {"lblTh", " Thousand "},
                                                             {"lblMl", " Million "},
                                                             {"lblBl", " Billion "},
                                                             {"lblTl", " Trillion "},
                                                             {"cmbDP", ""},
                                                             {"lblO", ""}};
        for (const auto& [name, tip] : tips)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(tip);
    }
    void showsToolTipsExactly() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        test::Harness h(/*stored=*/{}, /*show=*/false);
        const auto widgets = h.window->findChildren<QWidget*>(name);
        QVERIFY(!widgets.isEmpty());
        for (const QWidget* w : widgets)
            QCOMPARE(w->toolTip(), tip);
    }

    // Each bead row has its tooltip, shown over any of its beads.
    void showsBeadToolTipsExactly_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rod");
        QTest::addColumn<QString>("tip");
        QTest::newRow("img5") << int(Row::img5) << 0 << " Five ";
        QTest::newRow("img1") << int(Row::img1) << 14 << " One ";
        QTest::newRow("img2") << int(Row::img2) << 12 << " Two ";
        QTest::newRow("img3") << int(Row::img3) << 7 << " Three ";
        QTest::newRow("img4") << int(Row::img4) << 11 << " Four ";
    }
    void showsBeadToolTipsExactly() {
        QFETCH(int, row);
        QFETCH(int, rod);
        QFETCH(QString, tip);
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        const QPoint at = view.beadRect({Row(row), rod}).center();
        QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    // Each text shows in the face that stands in for its layout font, at the
    // layout's size in pixels. Fixed ASCII texts of the serif face fill in
    // no missing characters; the preset field does, for what is pasted.
    void showsTextInLayoutFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("merges");
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        QTest::newRow("lblO") << "lblO" << sans << 19 << false << true;
        QTest::newRow("txtPre") << "txtPre" << sans << 16 << false << true;
        QTest::newRow("Label1") << "Label1" << sans << 16 << false << true;
        QTest::newRow("chkSound") << "chkSound" << sans << 16 << false << true;
        QTest::newRow("cmbDP") << "cmbDP" << sans << 11 << false << true;
        QTest::newRow("cmdReset") << "cmdReset" << sans << 18 << false << true;
        QTest::newRow("cmdPre") << "cmdPre" << sans << 18 << false << true;
        QTest::newRow("lblDec") << "lblDec" << serif << 48 << true << false;
        QTest::newRow("lblTh") << "lblTh" << serif << 32 << true << false;
        QTest::newRow("lblTl") << "lblTl" << serif << 32 << true << false;
    }
    void showsTextInLayoutFaces() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, merges);
        test::Harness h(/*stored=*/{}, /*show=*/false);
        const auto widgets = h.window->findChildren<QWidget*>(name);
        QVERIFY(!widgets.isEmpty());
        for (const QWidget* w : widgets) {
            const QFontInfo info(w->font());
            QCOMPARE(info.family(), family);
            QCOMPARE(info.pixelSize(), pixels);
            QCOMPARE(info.bold(), bold);
            QCOMPARE(!(w->font().styleStrategy() & QFont::NoFontMerging), merges);
        }
    }

    // A check mark is not in the preset field's face; pasted, it still shows,
    // drawn from another installed face.
    void presetFieldShowsCharactersItsFaceLacks() {
        test::Harness h(/*stored=*/{}, /*show=*/false);
        const QFont font = h.window->entry().txtPre().font();
        constexpr char32_t kCheckMark = 0x2713;
        QFont faceAlone = font;
        faceAlone.setStyleStrategy(QFont::NoFontMerging);
        QVERIFY(!QRawFont::fromFont(faceAlone).supportsCharacter(kCheckMark));
        QVERIFY(QFontMetrics(font).inFontUcs4(kCheckMark));
    }

    // The layout's fonts stay with the controls that ask for them: tooltips,
    // message boxes and every control that sets no font of its own keep the
    // desktop's font.
    void leavesTheDesktopFontOutsideTheLayout() {
        const QFont desktop = QApplication::font();
        test::Harness h(/*stored=*/{}, /*show=*/false);
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(QToolTip::font(), desktop);
        QCOMPARE(h.window->font(), desktop);
        int plain = 0;
        for (const QWidget* w : h.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->testAttribute(Qt::WA_SetFont)) {
                QCOMPARE(w->font(), desktop);
                ++plain;
            }
        }
        QVERIFY(plain > 0);
    }

    void showsCaptionsAndColours() {
        test::Harness h(/*stored=*/{}, /*show=*/false);
        QCOMPARE(h.window->cmdReset().text(), QStringLiteral("Clear"));
        QCOMPARE(h.window->entry().cmdPre().text(), QStringLiteral("Preset"));
        QCOMPARE(h.window->chkSound().text(), QStringLiteral("  Sound"));
        QCOMPARE(h.window->chkSound().layoutDirection(), Qt::RightToLeft);
        // 15 digits, a decimal sign and four group separators.
        QCOMPARE(h.window->entry().txtPre().maxLength(), 20);
        QCOMPARE(h.window->entry().txtPre().alignment(), Qt::AlignCenter);
        QCOMPARE(h.window->markers().cmbDP().isEditable(), false);
        QVERIFY(!h.window->entry().cmdPre().isDefault());
        QVERIFY(!h.window->cmdReset().isDefault());
        // The buttons' faces come out in their own colour, not a gradient.
        const QImage face = h.window->cmdReset().grab().toImage();
        QCOMPARE(face.pixelColor(20, face.height() / 2), QColor(192, 255, 255));
        QCOMPARE(face.pixelColor(face.width() - 20, 6), QColor(192, 255, 255));
    }

    // The decimal-places list shows its own colour flat, closed and open,
    // with or without the focus: no shaded field, no menu-grey drop-down.
    void decimalPlacesListShowsItsColour() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        const QColor green(192, 255, 192);
        for (bool focused : {false, true}) {
            if (focused) {
                list.setFocus();
                QVERIFY(list.hasFocus());
            }
            const QImage field = list.grab().toImage();
            for (int y = 2; y < field.height() - 2; ++y)
                QCOMPARE(field.pixelColor(3, y), green);
        }
        for (int open = 0; open < 2; ++open) { // the colour holds when opened again
            list.showPopup();
            QAbstractItemView* view = list.view();
            QTRY_VERIFY(view->isVisible());
            const QImage popup = view->window()->grab().toImage();
            const QPoint inView = view->mapTo(view->window(), QPoint(view->width() - 4, 0));
            const int selected = view->visualRect(view->currentIndex()).center().y();
            for (int row = 0; row < list.count(); ++row) {
                const int y = view->visualRect(view->model()->index(row, 0)).center().y();
                if (y != selected && y > 0 && y < view->height())
                    QCOMPARE(popup.pixelColor(inView.x(), inView.y() + y), green);
            }
            list.hidePopup();
        }
    }

    // Tab walks the five input controls in their order, then the frame, and
    // wraps; Shift+Tab walks back. A click on a bead takes no focus.
    void movesFocusInTabOrder() {
        test::Harness h;
        const QStringList order = {"txtPre",   "cmdPre",   "cmdReset", "cmbDP",
                                   "chkSound", "fraBeads", "txtPre"};
        QCOMPARE(QApplication::focusWidget()->objectName(), order[0]);
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        for (int i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        for (const QWidget* w : h.window->findChildren<QWidget*>()) {
            const bool input =
                QStringList{"txtPre", "cmdPre", "cmdReset", "cmbDP", "chkSound"}.contains(
                    w->objectName());
            if (!input && w != &h.frame().view() && w->parentWidget() == h.window.get())
                QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(h.frame().view().focusPolicy(), Qt::TabFocus);
        h.click(Row::img1, 3);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtPre"));
    }

    // What overlaps is drawn in the given order, as seen in the window.
    void drawsOverlapsInOrder() {
        test::Harness h;
        h.window->markers().cmbDP().setCurrentIndex(3); // trillion separator at 758
        const QImage image = h.window->grab().toImage();
        const QImage bead = QPixmap(QStringLiteral(":/tovrin/bead.png")).toImage();
        const QColor rod(0, 128, 128);
        // Rod 0's line runs down x = 77..84. A bead hides it entirely.
        for (int y = 251; y < 279; y += 3)
            QCOMPARE(pixel(image, 81, y), bead.pixelColor(81 - 58, y - 251));
        // Between beads the rod line shows; the beam crosses in front of it.
        QCOMPARE(pixel(image, 81, 100), rod);
        QCOMPARE(pixel(image, 81, 131), QColor(0, 0, 64));
        // The top and bottom frame lines cover the rod line's ends.
        QCOMPARE(pixel(image, 81, 63), QColor(Qt::black));
        QCOMPARE(pixel(image, 81, 284), QColor(Qt::black));
        // The marker left of rod 0 is not drawn: nothing but the window's
        // colour in the strip left of the frame.
        for (int y = 14; y < 52; ++y)
            for (int x = 7; x < 64; ++x)
                QCOMPARE(pixel(image, x, y), QColor(255, 224, 192));
        // The same marker one pitch right, at 1448, is seen.
        h.window->markers().cmbDP().setCurrentIndex(2);
        const QImage two = h.window->grab().toImage();
        bool ink = false;
        for (int y = 17; y < 52; ++y)
            for (int x = 97; x < 112; ++x)
                ink = ink || two.pixelColor(x, y).lightness() < 80;
        QVERIFY2(ink, "the trillion separator at 1448 is not drawn");
    }

    // The controls in front of the frame, front first.
    void stacksControlsFrontToBack() {
        test::Harness h(/*stored=*/{}, /*show=*/false);
        QWidget& w = *h.window;
        const QObjectList stack = w.children(); // last is in front
        auto depth = [&](QObject* o) { return stack.indexOf(o); };
        auto& f = h.frame();
        const QList<QList<QObject*>> layers = {
            {named(w, "txtPre"), named(w, "cmdPre"), named(w, "cmdReset"), named(w, "cmbDP"),
             named(w, "chkSound")},
            {named(w, "lblTl")},
            {named(w, "lblBl")},
            {named(w, "lblMl")},
            {named(w, "lblTh")},
            {&f.lblO(0), &f.lblO(14)},
            {named(w, "Label1")},
            {named(w, "lblDec")},
            {&f.view()},
        };
        for (int i = 0; i + 1 < layers.size(); ++i)
            for (QObject* front : layers[i])
                for (QObject* back : layers[i + 1])
                    QVERIFY2(depth(front) > depth(back),
                             qPrintable(front->objectName() + " behind " + back->objectName()));
    }

    // Within the frame, where its parts overlap: the beam in front of the
    // rods, the beads in front of the rod lines, and of two beads that
    // share a column of pixels, the right-hand rod's in front: a click
    // there presses it.
    void drawsFrameInItsOrder() {
        test::Harness h;
        h.click(Row::img1, 11); // img1 of rods 11 and 12 side by side
        h.click(Row::img1, 12);
        const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bead =
            QImage(QStringLiteral(":/tovrin/bead.png")).convertToFormat(QImage::Format_RGB32);
        const QColor beam(0, 0, 64);
        QCOMPARE(pixel(image, 81, 131), beam);             // in front of rod 0
        QCOMPARE(pixel(image, 50, 131), beam);             // and of the left frame line
        QCOMPARE(pixel(image, 81, 66), QColor(Qt::black)); // the top frame line over the rod's end
        for (const QRect b : {h.bead(Row::img5, 0), h.bead(Row::img4, 9)}) {
            const QPoint centre = b.center();
            QCOMPARE(image.pixel(centre), bead.pixel(centre - b.topLeft()));
        }
        const QRect left = h.bead(Row::img1, 11);
        const QRect right = h.bead(Row::img1, 12);
        QCOMPARE(left.right(), right.left());
        const int x = right.left();
        for (int y = 0; y < 28; ++y)
            QCOMPARE(image.pixel(x, right.top() + y), bead.pixel(0, y));
        // A click on that column presses the bead in front.
        QTest::mouseClick(&h.frame().view(), Qt::LeftButton, {},
                          QPoint(x, right.center().y()) - h.frame().view().pos());
        QCOMPARE(h.digits().mid(11, 2), QStringLiteral("10"));
    }

    void startsAtRest() {
        test::Harness h;
        QCOMPARE(h.digits(), QString(frame::kRodCount, QLatin1Char('0')));
        for (int rod = 0; rod < frame::kRodCount; ++rod)
            QCOMPARE(h.tops(rod), test::kDigitTops[0]);
        QCOMPARE(QApplication::focusWidget(), &h.window->entry().txtPre());
        QVERIFY(h.window->entry().txtPre().text().isEmpty());
        QCOMPARE(h.window->markers().cmbDP().count(), 16);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), 2);
        QVERIFY(h.window->chkSound().isChecked());
        QVERIFY2(h.media.log.isEmpty(), "start-up made a sound");
    }

    // The list and the Sound box show the model's settings and write the
    // user's changes to it; the markers, the click and the settings store
    // follow the model, whoever changed it.
    void controlsFollowTheModel() {
        test::Harness h;
        frame::FrameModel& model = h.frame().model();
        QComboBox& list = h.window->markers().cmbDP();
        QCheckBox& sound = h.window->chkSound();
        QCOMPARE(model.decimalPlaces(), 2);
        QVERIFY(model.sounds());

        model.setDecimalPlaces(3);
        QCOMPARE(list.currentIndex(), 3);
        QCOMPARE(h.window->markers().lblDec().left(), 9038.0f); // placed for three
        model.setSound(false);
        QVERIFY(!sound.isChecked());
        h.click(Row::img1, 14);
        QVERIFY2(h.media.log.isEmpty(), "a click with Sound off");
        QCOMPARE(h.settings.saves.size(), 2);
        QCOMPARE(h.settings.stored, (app::StoredSettings{3, false}));

        list.setCurrentIndex(0);
        QCOMPARE(model.decimalPlaces(), 0);
        QVERIFY(h.window->markers().lblDec().isHidden());
        QTest::mouseClick(&sound, Qt::LeftButton);
        QVERIFY(model.sounds());
        h.click(Row::img1, 14);
        QCOMPARE(h.media.plays(), 1);
        QCOMPARE(h.settings.stored, (app::StoredSettings{0, true}));
    }

    void clearPutsEveryBeadToRestSilently() {
        test::Harness h;
        h.click(Row::img5, 0);
        h.click(Row::img3, 0);
        h.click(Row::img4, 14);
        h.click(Row::img5, 14);
        QCOMPARE(h.digits(), QStringLiteral("800000000000009"));
        h.window->markers().cmbDP().setCurrentIndex(5);
        h.window->entry().txtPre().setText(QStringLiteral("12.5"));
        const float pointLeft = h.window->markers().lblDec().left();
        h.media.log.clear();

        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);

        QCOMPARE(h.digits(), QString(frame::kRodCount, QLatin1Char('0')));
        for (int rod = 0; rod < frame::kRodCount; ++rod)
            QCOMPARE(h.tops(rod), test::kDigitTops[0]);
        QVERIFY(h.window->entry().txtPre().text().isEmpty());
        QVERIFY2(h.media.log.isEmpty(), "Clear made a sound");
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), 5);
        QCOMPARE(h.window->markers().lblDec().left(), pointLeft);
        QVERIFY(h.window->chkSound().isChecked());
    }

    // Start-up centres the outer window on the whole screen, in twips,
    // keeping a half twip and going negative on a small screen.
    void centresOnScreen_data() {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QPointF>("origin");
        QTest::newRow("1024x768") << QSizeF(15360, 11520) << QSizeF(12090, 5325)
                                  << QPointF(1635, 3097.5);
        QTest::newRow("smaller screen")
            << QSizeF(9600, 4800) << QSizeF(12090, 5325) << QPointF(-1245, -262.5);
        QTest::newRow("same size") << QSizeF(12090, 5325) << QSizeF(12090, 5325) << QPointF(0, 0);
    }
    void centresOnScreen() {
        QFETCH(QSizeF, screen);
        QFETCH(QSizeF, window);
        QFETCH(QPointF, origin);
        QCOMPARE(app::frmTovrin::centredOn(screen, window), origin);
    }

    // The window asks for the centred place of its outer size; the screen
    // here is narrower than the window, so only the height shows it whole.
    void startsCentredOnItsScreen() {
        test::Harness h;
        const QRect screen = h.window->screen()->geometry();
        const QRect outer = h.window->frameGeometry();
        QCOMPARE(h.window->centredTwips(),
                 QPointF((screen.width() - outer.width()) * kTwipsPerPixel / 2.0,
                         (screen.height() - outer.height()) * kTwipsPerPixel / 2.0));
        QVERIFY(qAbs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())) <= 1);
    }

    // A maximised or full-screen state forced on the window is undone at
    // once; the window keeps its size and place.
    void forcedStatesAreUndone_data() {
        QTest::addColumn<Qt::WindowState>("forced");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void forcedStatesAreUndone() {
        QFETCH(Qt::WindowState, forced);
        test::Harness h;
        const QRect before = h.window->geometry();
        h.window->setWindowState(forced);
        QCOMPARE(h.window->windowState(), Qt::WindowNoState);
        QCOMPARE(h.window->geometry(), before);
        h.window->setWindowState(Qt::WindowMinimized); // minimising stays allowed
        QCOMPARE(h.window->windowState(), Qt::WindowMinimized);
    }

    void closingSavesAndEnds() {
        test::Harness h;
        QVERIFY(h.window->close());
        QCOMPARE(h.settings.saves, QList<app::StoredSettings>{app::StoredSettings{}});
    }
};

TOVRIN_TEST_MAIN(WindowTest)
#include "test_window.moc"

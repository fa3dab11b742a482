// The frame on the keyboard: reached by Tab, a cursor that the arrow keys,
// Home and End move, Space and Enter press the bead under it as a click
// does, and a digit key sets its rod as Preset does, with the click sound.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tovrin;
using frame::Row;

Q_DECLARE_METATYPE(frame::Row)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Keys typed on the frame, from the cursor's first place (the rightmost
    // rod's five-bead): where the cursor ends, what the rods read, how many
    // clicks were asked for.
    void keysMoveCursorAndBeads_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("rod");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("clicks");
        const QString zeros(15, QLatin1Char('0'));
        QTest::newRow("nothing") << QList<int>{} << Row::img5 << 14 << zeros << 0;
        QTest::newRow("left twice")
            << QList<int>{Qt::Key_Left, Qt::Key_Left} << Row::img5 << 12 << zeros << 0;
        QTest::newRow("right stops at the edge")
            << QList<int>{Qt::Key_Right} << Row::img5 << 14 << zeros << 0;
        QTest::newRow("home, then left stops")
            << QList<int>{Qt::Key_Home, Qt::Key_Left} << Row::img5 << 0 << zeros << 0;
        QTest::newRow("home, end")
            << QList<int>{Qt::Key_Home, Qt::Key_End} << Row::img5 << 14 << zeros << 0;
        QTest::newRow("down through the one-beads")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << Row::img3 << 14 << zeros
            << 0;
        QTest::newRow("down stops at the fourth")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
            << Row::img4 << 14 << zeros << 0;
        QTest::newRow("up stops at the five-bead")
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << Row::img5 << 14 << zeros << 0;
        QTest::newRow("space presses the five-bead")
            << QList<int>{Qt::Key_Space} << Row::img5 << 14 << "000000000000005" << 1;
        QTest::newRow("enter presses it back")
            << QList<int>{Qt::Key_Space, Qt::Key_Return} << Row::img5 << 14 << zeros << 2;
        QTest::newRow("keypad enter on the third one-bead")
            << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}
            << Row::img3 << 13 << "000000000000030" << 1;
        QTest::newRow("a digit sets the rod")
            << QList<int>{Qt::Key_Home, Qt::Key_7} << Row::img5 << 0 << "700000000000000" << 1;
        QTest::newRow("the same digit again clicks again")
            << QList<int>{Qt::Key_4, Qt::Key_4} << Row::img5 << 14 << "000000000000004" << 2;
        QTest::newRow("zero clears the rod")
            << QList<int>{Qt::Key_9, Qt::Key_0} << Row::img5 << 14 << zeros << 2;
    }
    void keysMoveCursorAndBeads() {
        QFETCH(QList<int>, keys);
        QFETCH(Row, row);
        QFETCH(int, rod);
        QFETCH(QString, digits);
        QFETCH(int, clicks);
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &view);
        for (int key : keys) {
            const bool keypad = key == Qt::Key_Enter;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(QApplication::focusWidget(), &view); // no key leaves the frame
        QCOMPARE(view.cursor(), (frame::Cursor{row, rod}));
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.media.plays(), clicks);
        // Each rod's beads stand where its digit puts them.
        for (int r = 0; r < frame::kRodCount; ++r)
            QCOMPARE(h.tops(r), test::kDigitTops[digits[r].digitValue()]);
    }

    // The cursor stays where it was left when the frame loses the focus and
    // gets it back; a click while the frame has the focus moves it.
    void cursorIsKeptAndFollowsClicks() {
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &h.window->entry().txtPre());
        h.click(Row::img4, 3); // no focus to the frame, no cursor move
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(view.cursor(), (frame::Cursor{Row::img1, 13}));
        h.click(Row::img2, 6);
        QCOMPARE(view.cursor(), (frame::Cursor{Row::img2, 6}));
        QCOMPARE(h.digits(), QStringLiteral("000400200000000"));
    }

    // Keys the frame has no use for, and chords, do nothing to the rods.
    void otherKeysLeaveTheRods() {
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_A);
        QTest::keyClick(&view, Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(&view, Qt::Key_Space, Qt::NoModifier, -1);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         /*autorep=*/true);
        QApplication::sendEvent(&view, &repeat); // a held Space presses once
        QCOMPARE(h.digits(), QStringLiteral("000000000000005"));
        QCOMPARE(view.cursor(), frame::Cursor{});
    }

    // A digit comes from the key's text, whatever modifier the layout needs
    // to type it: on a French or Belgian layout the digit row types "&",
    // "é", ... and needs Shift for the digits. A key whose text is no digit
    // sets nothing, and Ctrl and Alt chords stay shortcuts.
    void digitKeysOnEveryLayout_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digit"); // the rod's after the key, from 9; -1: untouched
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Shift+7 on a French layout") << int(Qt::Key_7) << shift << "7" << 7;
        QTest::newRow("Shift+0 on a French layout") << int(Qt::Key_0) << shift << "0" << 0;
        QTest::newRow("the 7 key unshifted on a French layout")
            << int(Qt::Key_Egrave) << 0 << QStringLiteral("\u00e8") << -1;
        QTest::newRow("the 1 key unshifted on a French layout")
            << int(Qt::Key_Ampersand) << 0 << "&" << -1;
        QTest::newRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << "4" << 4;
        QTest::newRow("Super+5, as the preset field takes it")
            << int(Qt::Key_5) << int(Qt::MetaModifier) << "5" << 5;
        QTest::newRow("Shift+7 on a US layout") << int(Qt::Key_Ampersand) << shift << "&" << -1;
        QTest::newRow("Ctrl+Shift+7")
            << int(Qt::Key_7) << int(Qt::ControlModifier) + shift << "7" << -1;
        QTest::newRow("Alt+Shift+7") << int(Qt::Key_7) << int(Qt::AltModifier) + shift << "7" << -1;
        QTest::newRow("Ctrl+Alt+7")
            << int(Qt::Key_7) << int(Qt::ControlModifier | Qt::AltModifier) << "7" << -1;
    }
    void digitKeysOnEveryLayout() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, digit);
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_9);
        h.media.log.clear();
        const auto chord = Qt::KeyboardModifiers::fromInt(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, chord, text);
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, chord, text);
        QApplication::sendEvent(&view, &release);
        QCOMPARE(h.digits(),
                 QStringLiteral("00000000000000") + QString::number(digit < 0 ? 9 : digit));
        QCOMPARE(h.media.plays(), digit < 0 ? 0 : 1);
        QCOMPARE(QApplication::focusWidget(), &view);
    }

    // A held key acts once, as its first press: its repeats neither set nor
    // press again, so the rod clicks and is spoken once.
    void heldKeyActsOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::newRow("5") << int(Qt::Key_5) << 0 << "5"
                           << "000000000000005";
        QTest::newRow("Shift+8 on a French layout")
            << int(Qt::Key_8) << int(Qt::ShiftModifier) << "8"
            << "000000000000008";
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << " "
                               << "000000000000005";
        QTest::newRow("R") << int(Qt::Key_R) << 0 << "r" << QString(15, QLatin1Char('0'));
    }
    void heldKeyActsOnce() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, digits);
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        const auto chord = Qt::KeyboardModifiers::fromInt(modifiers);
        for (int i = 0; i < 20; ++i) { // the first press, then the key's repeats
            QKeyEvent press(QEvent::KeyPress, key, chord, text, /*autorep=*/i > 0);
            QApplication::sendEvent(&view, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, chord, text);
        QApplication::sendEvent(&view, &release);
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.media.plays(), digits == QString(15, QLatin1Char('0')) ? 0 : 1);
    }

    // The focus mark shows only while the frame has the focus: the window at
    // rest is drawn as without it.
    void focusMarkOnlyWithTheFocus() {
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        const QImage atRest = h.window->grab().toImage();
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        const QImage focused = h.window->grab().toImage();
        const QRect bead = h.bead(Row::img5, 14);
        const QColor highlight = view.palette().color(QPalette::Highlight);
        int ring = 0;
        for (int x = bead.left() - 3; x <= bead.right() + 3; ++x)
            ring += focused.pixelColor(x, bead.top() - 2) == highlight;
        QCOMPARE(ring, bead.width() + 6);
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(h.window->grab().toImage(), atRest);
    }
};

TOVRIN_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"

// Decimal places and separators, the preset field and the Preset command,
// driven on the real window.

#include "common/twips.h"
#include "entry/messagebox.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "markers/markers.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tovrin;

namespace {

// One reading of the point and the four separators: whether the point is shown, and the left edges
// in twips. Tests take such a reading before and after an action and compare the two through
// describe(), so a marker that moved by mistake shows up along with the ones that were meant to
// move.
struct Markers {
    bool pointShown;
    // th, ml, bl and tl are separators 0 to 3, counted leftwards from the point. Neighbouring ones
    // lie 2070 twips apart, which is three rod steps of 690. With three places the point is at
    // 9038 and the four stand at 6968, 4898, 2828 and 758.
    float point, th, ml, bl, tl;
};

// The braces fill Markers by position, so the order here has to match the order of its fields.
// isHidden() asks whether the label itself was hidden, while isVisible() would also be false for a
// shown label whose window is not on screen.
Markers markersOf(const test::Harness& h) {
    const auto& m = h.window->markers();
    return {!m.lblDec().isHidden(), m.lblDec().left(),     m.separator(0).left(),
            m.separator(1).left(),  m.separator(2).left(), m.separator(3).left()};
}

// Turns a reading into one string such as "shown 9038 | 6968 4898 2828 758", so that QCOMPARE
// prints all the positions when a check fails. The default number format keeps six significant
// digits, which is enough to write lefts of up to five digits exactly. The expected strings in the
// tables depend on this layout, blanks and bar included.
QString describe(const Markers& m) {
    return QStringLiteral("%1 %2 | %3 %4 %5 %6")
        .arg(m.pointShown ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(double(m.point))
        .arg(double(m.th))
        .arg(double(m.ml))
        .arg(double(m.bl))
        .arg(double(m.tl));
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table for
// its namesake, which then runs once per row and picks up the columns with QFETCH. The tests that
// need the window build their own harness, so no rods, selection or focus carry over. QCOMPARE and
// QVERIFY return from the slot on failure, which matters wherever something global has to be put
// back.
class EntryTest : public QObject {
    Q_OBJECT
private slots:
    // The index of an entry equals the number of places it stands for, and the other tests rely on
    // that when they read currentIndex() as places. The entry texts carry a leading blank, so
    // index 3 reads " 3". Sixteen entries cover zero places up to one place for each of the 15
    // rods.
    void listOffersZeroToFifteen() {
        test::Harness h;
        const QComboBox& list = h.window->markers().cmbDP();
        QCOMPARE(list.count(), 16);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(list.itemText(i), QStringLiteral(" ") + QString::number(i));
    }

    // The markers for each selection; the point's left is kept while it is
    // hidden, so each row starts from a choice of 4 (point at 8348).
    void placesMarkers_data() {
        // One more place moves the whole set 690 twips, one rod, to the left: the point goes from
        // 10418 at 1 to 9728 at 2. The first separator stands 2070 left of the point, so 10418
        // gives 8348. With 0 places the separators stand as if the point were at 11108, though its
        // own left is not updated. An index of -1, no selection, gives the same markers as 0.
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("markers");
        QTest::newRow("-1") << -1 << "hidden 8348 | 9038 6968 4898 2828";
        QTest::newRow("0") << 0 << "hidden 8348 | 9038 6968 4898 2828";
        // From here on the point is shown and its old left of 8348 is replaced. For large choices
        // the separators run out past the left edge and their lefts turn negative: at 14 the first
        // stands at 1448 - 2070 = -622. They are still placed by the same rule and not clamped.
        QTest::newRow("1") << 1 << "shown 10418 | 8348 6278 4208 2138";
        QTest::newRow("2") << 2 << "shown 9728 | 7658 5588 3518 1448";
        QTest::newRow("3") << 3 << "shown 9038 | 6968 4898 2828 758";
        QTest::newRow("4") << 4 << "shown 8348 | 6278 4208 2138 68";
        QTest::newRow("14") << 14 << "shown 1448 | -622 -2692 -4762 -6832";
        // The point left of rod 0 is not drawn, so not shown.
        QTest::newRow("15") << 15 << "hidden 758 | -1312 -3382 -5452 -7522";
    }
    void placesMarkers() {
        QFETCH(int, k);
        QFETCH(QString, markers);
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        // This first choice puts the point at 8348, the left that the rows for -1 and 0 expect to
        // find unchanged. Without it they would see the left belonging to the selection a new
        // window starts with, which is 2. In the row for 4 the second call changes nothing, so
        // that row checks the result of this one.
        list.setCurrentIndex(4);
        list.setCurrentIndex(k);
        QCOMPARE(describe(markersOf(h)), markers);
        // Where the window draws them: the left in whole pixels.
        QCOMPARE(h.window->markers().separator(3).x(),
                 qRound(markersOf(h).tl / double(kTwipsPerPixel)));
    }

    // A user's choice through the list itself, by keyboard.
    // Every separator is seen, whatever the locale groups with: where it
    // writes a blank (French, Canadian French, Austrian German, European
    // Portuguese), the marker draws a bar in its place.
    void separatorsAreSeenInEveryLocale_data() {
        // The columns are declared as QString although the rows stream plain literals: Qt Test
        // converts a const char* to a QString when it is added to a row. The second column says
        // whether the marker is expected to draw a bar instead of the locale's own sign.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("bar");
        QTest::newRow("en_US") << "en_US" << false;
        QTest::newRow("de_DE") << "de_DE" << false;
        QTest::newRow("ja_JP") << "ja_JP" << false;
        QTest::newRow("fr_FR") << "fr_FR" << true;
        QTest::newRow("fr_CA") << "fr_CA" << true;
        QTest::newRow("de_AT") << "de_AT" << true;
        QTest::newRow("pt_PT") << "pt_PT" << true;
    }
    void separatorsAreSeenInEveryLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, bar);
        // A default-constructed QLocale is a copy of the current default, so this keeps the old
        // one for putting back.
        const QLocale before;
        // The default has to be set before the harness exists, since the window is built under it.
        // It is put back right after construction and before the first check, because a failing
        // check leaves the function at once and would let the foreign locale leak into the tests
        // that follow. The expected results therefore hold only if the markers keep the locale
        // they were built with.
        QLocale::setDefault(QLocale(locale));
        test::Harness h;
        QLocale::setDefault(before);
        const QImage image = h.window->grab().toImage();
        for (int i = 0; i < 4; ++i) {
            const markers::MarkerLabel& sep = h.window->markers().separator(i);
            QCOMPARE(sep.drawsBar(), bar);
            int ink = 0;
            // Cutting the label down to the window keeps the pixel reads inside the grabbed image.
            // If nothing of the label lay within the window, the rectangle would be empty, the
            // loops would not run, and the ink count of 0 would fail the check below. At the
            // starting choice of two places the leftmost separator is at 1448, so all four have a
            // left edge inside.
            const QRect r = sep.geometry() & h.window->rect();
            // Counts dark pixels: lightness runs from 0 to 255, and each comparison adds 1 or 0.
            // Ten of them are asked for rather than one, so a stray dark pixel does not pass as a
            // visible sign, while the shape of the sign itself is left open.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ink += image.pixelColor(x, y).lightness() < 80;
            QVERIFY2(ink >= 10, qPrintable(sep.objectName() + QStringLiteral(" is not seen")));
        }
    }

    // The keys go to the list itself, so the change comes from the combo box's own key handling
    // and not from setCurrentIndex(). A new window has 2 selected, which is why one Down ends at
    // 3.
    void userChoiceMovesMarkers() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentIndex(), 3);
        QCOMPARE(describe(markersOf(h)), QStringLiteral("shown 9038 | 6968 4898 2828 758"));
        QTest::keyClick(&list, Qt::Key_Home);
        // Home selects 0 places, which hides the point but leaves its left at 9038 from the choice
        // before. The first separator now stands at 9038 too; the equal numbers come from that
        // rule and are not an overlap on screen.
        QCOMPARE(describe(markersOf(h)), QStringLiteral("hidden 9038 | 9038 6968 4898 2828"));
    }

    // Compares two ways to the same placement: the list set to 3 directly, and a Preset of a text
    // with three decimals, which has to set the list and through it the markers.
    void presetWithThreeDecimalsMatchesUserChoice() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        list.setCurrentIndex(3);
        const QString chosen = describe(markersOf(h));
        // Going back to 0 moves the separators and hides the point. Were the list left at 3, both
        // checks at the end would hold even if the Preset did not touch the selection.
        list.setCurrentIndex(0);

        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("12.345"));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);

        QCOMPARE(list.currentIndex(), 3);
        QCOMPARE(describe(markersOf(h)), chosen);
    }

    // Typed keys into an empty field, or into the given text wholly
    // selected as it is when the field gets the focus.
    void filtersTypedKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("text");
        // Packs a string into a list of key clicks, so that a row can hold plain typing and
        // special keys in the same column. The events are only recorded here and are sent when the
        // test calls simulate().
        auto typed = [](const QString& s) {
            QTestEventList keys;
            keys.addKeyClicks(s);
            return keys;
        };
        // The rows that start with "" type into an empty field. In "1.2.3" the second point is
        // dropped and the 3 after it still goes in, giving "1.23": a refused key does not stop the
        // keys that follow. The comma of "1,234" is kept as typed, since whether groups are well
        // placed is judged only at the Preset.
        QTest::newRow("digits") << "" << typed("0123456789") << "0123456789";
        QTest::newRow("second point refused") << "" << typed("1.2.3") << "1.23";
        QTest::newRow("letters, blanks, minus") << "" << typed("a1 -b2e") << "12";
        QTest::newRow("group separator") << "" << typed("1,234") << "1,234";
        // Twenty-two keys are sent and the last two are dropped. The limit of 20 characters is
        // larger than the 15 rods, so a number too long for the rods can still be typed and is
        // then refused by the Preset with a message.
        QTest::newRow("twenty at most")
            << "" << typed("1234567890123456789012") << "12345678901234567890";
        QTestEventList back = typed("123");
        back.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace") << "" << back << "12";
        QTestEventList del = typed("123");
        // Two steps left take the caret from behind the 3 to behind the 1, so Delete removes the 2
        // and leaves "13".
        del.addKeyClick(Qt::Key_Left);
        del.addKeyClick(Qt::Key_Left);
        del.addKeyClick(Qt::Key_Delete);
        QTest::newRow("arrows and delete") << "" << del << "13";
        // A point replaces a selection that holds the old one, as any key.
        QTest::newRow("point over selected 1.5") << "1.5" << typed(".25") << ".25";
        // End drops the selection first, so the old point stays in the text and the new one is
        // refused while 2 and 5 are appended: "1.5" becomes "1.525". The same keys over the
        // selection give ".25", because there the old point goes away with the text it is in.
        QTestEventList atEnd;
        atEnd.addKeyClick(Qt::Key_End);
        atEnd.addKeyClicks(QStringLiteral(".25"));
        QTest::newRow("second point after 1.5") << "1.5" << atEnd << "1.525";
        QTest::newRow("digit replaces selected 1.5") << "1.5" << typed("7") << "7";
        // Copies the whole text and pastes it at the end. The result "4.54.5" has two points on
        // purpose: shortcuts get through the key filter, and pasted text is not filtered as
        // keystrokes are, so a faulty paste is dealt with at the Preset.
        QTestEventList paste;
        paste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        paste.addKeyClick(Qt::Key_C, Qt::ControlModifier);
        paste.addKeyClick(Qt::Key_End);
        paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("copy and paste still work") << "4.5" << paste << "4.54.5";
        // The filter must also let Ctrl+Z through to the line edit, which then takes back the 9
        // and leaves the field empty.
        QTestEventList undo = typed("9");
        undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        QTest::newRow("undo still works") << "" << undo << "";
    }
    void filtersTypedKeys() {
        QFETCH(QString, start);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, text);
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        field.setText(start);
        // The focus goes elsewhere first so that the next line is a real change of focus. On a
        // field that already has the focus setFocus() sends no focus event, nothing would be
        // selected, and the rows that type over "1.5" would append to it.
        h.window->entry().cmdPre().setFocus();
        field.setFocus(); // receiving the focus selects the whole text
        QCOMPARE(field.selectedText(), start);
        keys.simulate(&field);
        QCOMPARE(field.text(), text);
        // Typing by itself must not reach the rods; they change on a Preset only, so they still
        // read fifteen zeros.
        QCOMPARE(h.digits(), QString(frame::kRodCount, QLatin1Char('0')));
    }

    // Every road a character takes into the field, with "5." in it and the
    // caret at its end: key presses with any modifiers, an input method's
    // commit (dead keys, compose, on-screen keyboards) and a dropped text.
    // `focus` is the control that holds the focus once all events are done.
    void filtersEveryRoad_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // Some platforms deliver AltGr as Ctrl and Alt together, so a character typed with it
        // looks like a shortcut. The rows with this value check that the filter judges the
        // character that arrives and does not wave it through, or drop it, because of the
        // modifiers.
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        // U+200C is a zero-width character. If it got into the field nothing would be seen there,
        // so only the comparison of the text can tell that it was refused.
        const QString zwnj = QString(QChar(0x200C));
        // key presses, as a layout delivers them
        QTest::newRow("key ctrl+alt+minus") << "key" << int(Qt::Key_Minus) << ctrlAlt << "-"
                                            << "5."
                                            << "txtPre";
        QTest::newRow("key super+minus")
            << "key" << int(Qt::Key_Minus) << int(Qt::MetaModifier) << "-"
            << "5."
            << "txtPre";
        // The point is refused here because "5." already has one, not because of the modifiers.
        QTest::newRow("key ctrl+alt+period") << "key" << int(Qt::Key_Period) << ctrlAlt << "."
                                             << "5."
                                             << "txtPre";
        QTest::newRow("key alt+e") << "key" << int(Qt::Key_E) << int(Qt::AltModifier) << "e"
                                   << "5."
                                   << "txtPre";
        // The counterpart of the refused keys: with the same Ctrl and Alt a digit does go in. A
        // filter that simply ignored keys with modifiers would pass the rows above and fail this
        // one.
        QTest::newRow("key altgr digit types it") << "key" << int(Qt::Key_7) << ctrlAlt << "7"
                                                  << "5.7"
                                                  << "txtPre";
        QTest::newRow("key super+digit types it")
            << "key" << int(Qt::Key_3) << int(Qt::MetaModifier) << "3"
            << "5.3"
            << "txtPre";
        QTest::newRow("key keypad digit")
            << "key" << int(Qt::Key_4) << int(Qt::KeypadModifier) << "4"
            << "5.4"
            << "txtPre";
        QTest::newRow("key ctrl+shift formatting mark")
            << "key" << int(Qt::Key_unknown) << int(Qt::ControlModifier | Qt::ShiftModifier) << zwnj
            << "5."
            << "txtPre";
        // One key event can carry several characters, and they are judged one by one. Of "1.x2"
        // the point is refused as a second one and the x as a letter, so 1 and 2 are added and
        // "5." becomes "5.12".
        QTest::newRow("key typing several characters")
            << "key" << int(Qt::Key_unknown) << 0 << "1.x2"
            << "5.12"
            << "txtPre";
        // The plus is recognised by its character whatever the modifiers are. It leaves the text
        // alone, and the focus is on cmdPre once the events have been processed.
        QTest::newRow("key ctrl+alt+plus moves on") << "key" << int(Qt::Key_Plus) << ctrlAlt << "+"
                                                    << "5."
                                                    << "cmdPre";
        // input method commits
        QTest::newRow("commit dead acute e") << "commit" << 0 << 0 << "\u00E9"
                                             << "5."
                                             << "txtPre";
        QTest::newRow("commit dead diaeresis u") << "commit" << 0 << 0 << "\u00FC"
                                                 << "5."
                                                 << "txtPre";
        QTest::newRow("commit dead grave a") << "commit" << 0 << 0 << "\u00E0"
                                             << "5."
                                             << "txtPre";
        QTest::newRow("commit minus") << "commit" << 0 << 0 << "-"
                                      << "5."
                                      << "txtPre";
        QTest::newRow("commit digits") << "commit" << 0 << 0 << "12"
                                       << "5.12"
                                       << "txtPre";
        // Both points go, as the field holds one already, and the three digits stay: "5." becomes
        // "5.123".
        QTest::newRow("commit points and digits") << "commit" << 0 << 0 << "1.2.3"
                                                  << "5.123"
                                                  << "txtPre";
        // A committed full-width digit is stored as the plain digit 1. A pasted one keeps its own
        // form in the field and is read as a digit at the Preset, as the locale rows further down
        // show.
        QTest::newRow("commit full-width digit") << "commit" << 0 << 0 << "\uFF11"
                                                 << "5.1"
                                                 << "txtPre";
        QTest::newRow("commit plus moves on") << "commit" << 0 << 0 << "+"
                                              << "5."
                                              << "cmdPre";
        // dropped texts; a drop is no keystroke, so "+" does not move on
        QTest::newRow("drop letters and signs") << "drop" << 0 << 0 << "-a b+"
                                                << "5."
                                                << "txtPre";
        QTest::newRow("drop digits, points and letters") << "drop" << 0 << 0 << "1.2x3"
                                                         << "5.123"
                                                         << "txtPre";
        QTest::newRow("drop composed letter") << "drop" << 0 << 0 << "\u00E9"
                                              << "5."
                                              << "txtPre";
    }
    void filtersEveryRoad() {
        QFETCH(QString, road);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, chars);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        // keyClicks() sends the keys straight to the field and leaves the caret behind the point,
        // where each of the three roads then adds its characters.
        QTest::keyClicks(&field, QStringLiteral("5."));
        QCOMPARE(field.text(), QStringLiteral("5."));
        if (road == QLatin1String("key")) {
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(key), chars,
                                Qt::KeyboardModifiers(modifiers));
        } else if (road == QLatin1String("commit")) {
            // a composition shown while it is made, then its commit
            QInputMethodEvent composing(QStringLiteral("\u00B4"), {});
            // The preedit text of a composition is not part of text(), so this accent must leave
            // no trace; only the commit string of the second event can enter the field.
            QApplication::sendEvent(&field, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(chars);
            QApplication::sendEvent(&field, &commit);
        } else {
            // a drag enters the field, and drops only where it was let in
            QMimeData mime;
            // The drag and drop events keep just a pointer to this object, so it has to outlive
            // both of them.
            mime.setText(chars);
            const QPoint end(field.width() - 4, field.height() / 2); // after the text
            const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(end, actions, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &enter);
            // The field decides on entry: a text with no character it could use is turned away.
            // The expected text tells which case a row is, since "5." unchanged means that nothing
            // was usable. "-a b+" is therefore refused, while "1.2x3" is let in and leaves its
            // three digits.
            QCOMPARE(enter.isAccepted(), text != QLatin1String("5."));
            if (enter.isAccepted()) {
                QDropEvent drop(end, actions, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&field, &drop);
            }
        }
        // The move to cmdPre after a plus is queued and happens in the event loop. Without this
        // call the two plus rows would still find the focus on txtPre.
        QApplication::processEvents();
        QCOMPARE(field.text(), text);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(h.digits(), QString(frame::kRodCount, QLatin1Char('0')));
    }

    // Enter on a focused push button presses it, as Space does; elsewhere it
    // presses nothing, since the window has no default button. The frame
    // shows 98765 on its right and the field holds 12.
    void enterOnFocusedControl_data() {
        // A Preset sets only as many rods as the number has digits, counted from the right: 12
        // over 98765 gives 98712. That makes a press of Preset visible in the digits, while Clear
        // shows as fifteen zeros and an empty field. The last two rows keep both values, because
        // Enter on a control that is no push button must do nothing.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("field");
        QTest::newRow("Preset, Return") << "cmdPre" << false << "000000000098712"
                                        << "12";
        QTest::newRow("Preset, keypad Enter") << "cmdPre" << true << "000000000098712"
                                              << "12";
        QTest::newRow("Clear, Return")
            << "cmdReset" << false << QString(frame::kRodCount, QLatin1Char('0')) << "";
        QTest::newRow("Clear, keypad Enter")
            << "cmdReset" << true << QString(frame::kRodCount, QLatin1Char('0')) << "";
        QTest::newRow("Sound box") << "chkSound" << false << "000000000098765"
                                   << "12";
        QTest::newRow("decimal list") << "cmbDP" << false << "000000000098765"
                                      << "12";
    }
    void enterOnFocusedControl() {
        QFETCH(QString, control);
        QFETCH(bool, keypad);
        QFETCH(QString, digits);
        QFETCH(QString, field);
        test::Harness h;
        h.setRods(QStringLiteral("000000000098765"));
        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("12"));
        // The control is looked up by its object name, so the names in the table have to match
        // those set in the window. An unknown name gives a null pointer, which the next line
        // catches before it is used.
        auto* target = h.window->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        // The keypad's Enter is a key code of its own, Key_Enter with the keypad modifier, where
        // the main key sends Key_Return. Code that handles only one of the two would fail half of
        // the button rows.
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.window->entry().txtPre().text(), field);
        QCOMPARE(h.window->isVisible(), true);
        // A default button would take an Enter pressed on some other control. Checking each button
        // by name points to the culprit, even where the digits happen to come out right.
        for (const QPushButton* b : h.window->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
    }

    // The field selects its whole text whenever it gets the focus from
    // another control, by Tab or by a click, but not when the window is
    // re-activated. The field holds 123 with the caret at its end; each row
    // is a list of steps, then "4" is typed into the field.
    void focusSelectsWholeText_data() {
        // The final "4" makes the selection and the caret visible in the text. "4" alone means
        // that all of 123 was selected and replaced, "4123" that the caret stood at the start,
        // "1234" that it stood at the end, and "1243" that it stood one step left of the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        using L = QStringList;
        QTest::newRow("click back from Preset") << L{"tab", "click field"} << "4";
        QTest::newRow("click back after clicking Preset")
            << L{"click Preset", "click field"} << "4";
        // The mouse moves six pixels between press and release. A line edit would normally take
        // that as dragging out a selection, which would leave part of 123 standing and not give
        // "4".
        QTest::newRow("click back that moves a little") << L{"tab", "wobbly click field"} << "4";
        QTest::newRow("click back at the text's start") << L{"tab", "click field start"} << "4";
        QTest::newRow("Shift+Tab back") << L{"tab", "backtab"} << "4";
        // Only the click that brings the focus selects the text. The next click has to place the
        // caret as usual, or the user could not get to a position inside the number.
        QTest::newRow("next click places the caret at the start")
            << L{"tab", "click field", "click field start"} << "4123";
        QTest::newRow("next click places the caret at the end")
            << L{"tab", "click field", "click field end"} << "1234";
        QTest::newRow("click within the focused field") << L{"click field start"} << "4123";
        // The caret is first moved between 2 and 3, a place that neither a full selection nor a
        // jump to one end would reproduce. "1243" shows that it survived the trip to the other
        // window.
        QTest::newRow("another window and back") << L{"left", "other window"} << "1243";
        QTest::newRow("another window and back after a click")
            << L{"tab", "click field", "click field start", "other window"} << "4123";
        // After returning from another window, a later change of focus inside this one selects
        // again, so the exception for re-activation must not stick.
        QTest::newRow("another window, then Tab around")
            << L{"other window", "tab", "backtab"} << "4";
    }
    void focusSelectsWholeText() {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        QTest::keyClicks(&field, QStringLiteral("123"));
        const QPoint start(3, field.height() / 2);
        const QPoint end(field.width() - 3, field.height() / 2);
        for (const QString& step : steps) {
            // Read anew on each step, because Tab and the clicks move the focus and the keys have
            // to go to the control that holds it now. The check guards against having no focused
            // widget at all, for instance when the window is not active.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            if (step == QLatin1String("tab")) {
                QTest::keyClick(focused, Qt::Key_Tab);
            } else if (step == QLatin1String("backtab")) {
                // Qt reports Shift+Tab as Key_Backtab with Shift held, so the step sends that and
                // not Key_Tab.
                QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            } else if (step == QLatin1String("left")) {
                QTest::keyClick(focused, Qt::Key_Left);
            } else if (step == QLatin1String("click Preset")) {
                QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
            } else if (step == QLatin1String("click field")) {
                QTest::mouseClick(&field, Qt::LeftButton);
            } else if (step == QLatin1String("click field start")) {
                QTest::mouseClick(&field, Qt::LeftButton, {}, start);
            } else if (step == QLatin1String("click field end")) {
                QTest::mouseClick(&field, Qt::LeftButton, {}, end);
            } else if (step == QLatin1String("wobbly click field")) {
                QTest::mousePress(&field, Qt::LeftButton, {}, start);
                QTest::mouseMove(&field, start + QPoint(6, 1));
                QTest::mouseRelease(&field, Qt::LeftButton, {}, start + QPoint(6, 1));
            } else if (step == QLatin1String("other window")) {
                // The second window lives for this step only. Both activations are waited for: the
                // first so that the field has really lost the focus, the second so that it is back
                // before the next step asks for the focused widget. The window is destroyed at the
                // end of the block, once the main window is active again.
                QWidget other;
                other.setGeometry(0, 0, 100, 100);
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
                QVERIFY(!field.hasFocus());
                h.window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
            } else {
                // Without this, a misspelt step in the table would be skipped silently and the row
                // might pass without doing what its name says.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        QTest::keyClicks(&field, QStringLiteral("4"));
        QCOMPARE(field.text(), text);
    }

    // "+" inserts nothing and moves on to Preset once the handler is done.
    void plusMovesFocusAfterwards() {
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        QTest::keyClicks(&field, QStringLiteral("12+"));
        QCOMPARE(field.text(), QStringLiteral("12"));
        // Still on the field here, since no event loop has run since the keys were sent. This
        // check and the one after processEvents() together show that the move is queued and does
        // not happen inside the key handler.
        QCOMPARE(QApplication::focusWidget(), &field);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), &h.window->entry().cmdPre());
        // Moving on to Preset must not press it: the 12 is in the field, but the rods still show
        // zeros.
        QCOMPARE(h.digits(), QString(frame::kRodCount, QLatin1Char('0')));
    }

    void enterRunsPreset_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    // Enter in the field runs the Preset in place. "4.2" loads the digits 4 and 2 on the last two
    // rods, one decimal takes the list from its starting 2 to 1, and both the text and the focus
    // stay in the field so that the next number can be typed.
    void enterRunsPreset() {
        QFETCH(int, key);
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        QTest::keyClicks(&field, QStringLiteral("4.2"));
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(h.digits(), QStringLiteral("000000000000042"));
        QCOMPARE(field.text(), QStringLiteral("4.2"));
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), &field);
    }

    // The decimal key of the keypad types the point whatever its layout
    // prints; where the locale writes decimals with ",", a "," from any road
    // is the point too. The field starts at "1234"; the text typed after it
    // ends in "5" and is preset with Enter.
    void typesTheUsersDecimalPoint_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("places");
        const int keypad = Qt::KeypadModifier;
        // The two possible outcomes of a row. When the text is read as 1234 and five tenths, the
        // rods show 12345 with one place; when it is refused, the rods stay at zero and the list
        // at its starting choice of 2.
        const QString loaded = QStringLiteral("000000000012345");
        const QString zeros(frame::kRodCount, QLatin1Char('0'));
        QTest::newRow("keypad separator, C") << "C"
                                             << "key" << int(Qt::Key_Comma) << keypad << ","
                                             << "1234.5" << loaded << 1;
        QTest::newRow("keypad separator, de_DE") << "de_DE"
                                                 << "key" << int(Qt::Key_Comma) << keypad << ","
                                                 << "1234,5" << loaded << 1;
        QTest::newRow("keypad decimal, de_DE") << "de_DE"
                                               << "key" << int(Qt::Key_Period) << keypad << "."
                                               << "1234,5" << loaded << 1;
        QTest::newRow("keypad decimal, pt_BR") << "pt_BR"
                                               << "key" << int(Qt::Key_Period) << keypad << "."
                                               << "1234,5" << loaded << 1;
        // The road "key2" sends the key twice. The second decimal sign is refused just as a second
        // typed point is, so the text still ends up as "1234.5".
        QTest::newRow("keypad separator twice") << "C"
                                                << "key2" << int(Qt::Key_Comma) << keypad << ","
                                                << "1234.5" << loaded << 1;
        // Where "," groups, "1234,5" is no number: nothing loads.
        QTest::newRow("comma, C, groups") << "C"
                                          << "key" << int(Qt::Key_Comma) << 0 << ","
                                          << "1234,5" << zeros << 2;
        QTest::newRow("comma, en_US, groups") << "en_US"
                                              << "key" << int(Qt::Key_Comma) << 0 << ","
                                              << "1234,5" << zeros << 2;
        QTest::newRow("comma, de_DE") << "de_DE"
                                      << "key" << int(Qt::Key_Comma) << 0 << ","
                                      << "1234,5" << loaded << 1;
        QTest::newRow("comma, fr_FR") << "fr_FR"
                                      << "key" << int(Qt::Key_Comma) << 0 << ","
                                      << "1234,5" << loaded << 1;
        // French groups with a blank, so a typed "." has no other meaning there and becomes the
        // decimal comma. In German "." is the group separator and is kept as typed, which makes
        // the next row come out differently for the same key.
        QTest::newRow("point, fr_FR") << "fr_FR"
                                      << "key" << int(Qt::Key_Period) << 0 << "."
                                      << "1234,5" << loaded << 1;
        // "1234.5" in German groups wrongly: nothing loads.
        QTest::newRow("point, de_DE, groups") << "de_DE"
                                              << "key" << int(Qt::Key_Period) << 0 << "."
                                              << "1234.5" << zeros << 2;
        QTest::newRow("committed comma, de_DE") << "de_DE"
                                                << "commit" << 0 << 0 << ","
                                                << "1234,5" << loaded << 1;
        QTest::newRow("committed comma, C, groups") << "C"
                                                    << "commit" << 0 << 0 << ","
                                                    << "1234,5" << zeros << 2;
        // Two commas are dropped at once and only the first is kept, giving "1234,5": the limit of
        // one decimal sign holds within a single drop too.
        QTest::newRow("dropped comma, de_DE") << "de_DE"
                                              << "drop" << 0 << 0 << ",,"
                                              << "1234,5" << loaded << 1;
    }
    void typesTheUsersDecimalPoint() {
        QFETCH(QString, locale);
        QFETCH(QString, road);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, chars);
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QFETCH(int, places);
        // The same save, set and restore as in the separator test: the window is built under the
        // row's locale, and the default is back before any check can leave the function.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        test::Harness h;
        QLocale::setDefault(before);
        QLineEdit& field = h.window->entry().txtPre();
        QTest::keyClicks(&field, QStringLiteral("1234"));
        if (road.startsWith(QLatin1String("key"))) {
            for (int i = road == QLatin1String("key2") ? 2 : 1; i > 0; --i)
                QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(key), chars,
                                    Qt::KeyboardModifiers(modifiers));
        } else if (road == QLatin1String("commit")) {
            QInputMethodEvent commit;
            commit.setCommitString(chars);
            QApplication::sendEvent(&field, &commit);
        } else {
            QMimeData mime;
            mime.setText(chars);
            const QPoint end(field.width() - 4, field.height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &enter);
            QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &drop);
        }
        // The 5 is typed after the sign on each road, so the text also shows that the sign went in
        // at the end and left the caret behind it.
        QTest::keyClick(&field, Qt::Key_5);
        QCOMPARE(field.text(), text);
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), places);
    }

    // A Preset of a field text (typed or pasted) onto a frame that shows
    // `before`, with the list at two places and Sound on.
    void presetsText_data() {
        // "clicks" counts the sounds, one for each digit loaded, whether or not its rod changes.
        // "selection" is the number of decimals in the text, or 2, the starting choice, when the
        // text is refused. "message" joins title and text of the box and is empty when none is
        // expected.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("message");
        const QString zeros(frame::kRodCount, QLatin1Char('0'));
        QTest::newRow("123") << zeros << "123"
                             << "000000000000123" << 0 << 3 << "";
        QTest::newRow("3.14") << zeros << "3.14"
                              << "000000000000314" << 2 << 3 << "";
        // Just the digits that are written get loaded: ".5" sets one rod and one place, with no
        // zero added in front.
        QTest::newRow(".5") << zeros << ".5"
                            << "000000000000005" << 1 << 1 << "";
        QTest::newRow("7.") << zeros << "7."
                            << "000000000000007" << 0 << 1 << "";
        // An empty text and a lone point are no errors. They load no digit and show no message,
        // but the list still goes to 0 places, unlike after a refused text, which leaves it at 2.
        QTest::newRow("empty") << zeros << "" << zeros << 0 << 0 << "";
        QTest::newRow("point") << zeros << "." << zeros << 0 << 0 << "";
        // Leading zeros are digits like the others. "000123" sets six rods with six clicks and
        // turns three of the nines into zeros; dropping the zeros would leave 999999999999123.
        QTest::newRow("000123 on 9s") << QString(frame::kRodCount, QLatin1Char('9')) << "000123"
                                      << "999999999000123" << 0 << 6 << "";
        // A rod that already shows its digit is set again and clicks again, so three digits give
        // three clicks though nothing changes on the frame.
        QTest::newRow("same digits click again") << "000000000000123"
                                                 << "123"
                                                 << "000000000000123" << 0 << 3 << "";
        QTest::newRow("15 digits") << zeros << "987654321098765"
                                   << "987654321098765" << 0 << 15 << "";
        QTest::newRow("point and 15 digits") << zeros << ".123456789012345"
                                             << "123456789012345" << 15 << 15 << "";
        // The limit counts digits, not characters. This text is 16 characters long with its point,
        // but its 15 digits fit, and the 8 behind the point select 8 places.
        QTest::newRow("16 with a point") << zeros << "1234567.89012345"
                                         << "123456789012345" << 8 << 15 << "";
        QTest::newRow("16 digits and a point")
            << "000000000098765"
            << "1234567.890123456"
            << "000000000098765" << 2 << 0 << "Too Large: Only 15 digits fit on the rods";
        QTest::newRow("rods left keep theirs") << "000000000098765"
                                               << "12"
                                               << "000000000098712" << 0 << 2 << "";
        // Sixteen digits are refused as a whole and not cut to fit: the old 98765 stays, no click
        // sounds and the list keeps its choice. The wording differs from the row with a point.
        QTest::newRow("16 digits") << "000000000098765"
                                   << "1234567890123456"
                                   << "000000000098765" << 2 << 0
                                   << "Too Large: Without decimal point, only 15 numbers allowed";
        // Pasted texts that cannot be converted change nothing at all.
        // Pasted texts that cannot be read change nothing at all, and the
        // message names what is wrong.
        const QString error = "Error: There is something wrong with your input: ";
        QTest::newRow("12a4") << "000000000098765"
                              << "12a4"
                              << "000000000098765" << 2 << 0
                              << error + QString::fromUtf8("“a” is not a digit");
        QTest::newRow("1.2.3") << "000000000098765"
                               << "1.2.3"
                               << "000000000098765" << 2 << 0 << error + "two decimal signs";
        QTest::newRow("-5") << "000000000098765"
                            << "-5"
                            << "000000000098765" << 2 << 0
                            << error + QString::fromUtf8("“-” is not a digit");
        // A tab cannot be shown between quotes, so the message names it by its code point.
        QTest::newRow("tab inside")
            << "000000000098765"
            << "1\t2"
            << "000000000098765" << 2 << 0 << error + "U+0009 is not a digit";
        // Each of these characters takes two UTF-16 units. The message has to quote the first one
        // whole; quoting a single unit would show half a character.
        QTest::newRow("emoji run")
            << "000000000098765" << QString::fromUtf16(u"\U0001F600\U0001F600\U0001F600")
            << "000000000098765" << 2 << 0
            << error + QString::fromUtf16(u"\u201c\U0001F600\u201d is not a digit");
        QTest::newRow("misplaced group")
            << "000000000098765"
            << "12,34"
            << "000000000098765" << 2 << 0
            << error +
                   QString::fromUtf8(
                       "“,” stands only between groups of three digits; the decimal sign is “.”");
        // Digits of other scripts are their digits.
        QTest::newRow("arabic-indic digit")
            << zeros << QString(QChar(0x0663)) << "000000000000003" << 0 << 1 << "";
        QTest::newRow("full-width digits")
            << zeros << QString::fromUtf16(u"\uFF11\uFF12") << "000000000000012" << 0 << 2 << "";
    }
    void presetsText() {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, selection);
        QFETCH(int, clicks);
        QFETCH(QString, message);
        test::Harness h;
        h.setRods(before);
        QLineEdit& field = h.window->entry().txtPre();
        field.setText(text); // as pasted: the keystroke filter does not see it
        // Taken before the click, so that a refused text can be checked to have left all five
        // markers where they were.
        const QString markers = describe(markersOf(h));
        // Setting up the rods may have logged sounds of its own. Clearing the log here leaves only
        // those of the Preset to be counted.
        h.media.log.clear();

        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);

        QCOMPARE(h.digits(), after);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), selection);
        QCOMPARE(h.media.plays(), clicks);
        QCOMPARE(field.text(), text);
        // Joining all the boxes into one string checks their number too: an unexpected box makes
        // the text differ from "", and a second one adds a line.
        QStringList shown;
        for (const auto& m : h.messages.shown)
            shown << m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(shown.join(QLatin1Char('\n')), message);
        // After a refusal the focus is put on the field, though the click went to Preset, so that
        // the user can correct the text, which is still there.
        if (!message.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), &field);
            QCOMPARE(describe(markersOf(h)), markers);
        }
        // Whatever was loaded stands on the beads too.
        for (int rod = 0; rod < frame::kRodCount; ++rod)
            QCOMPARE(h.tops(rod), test::kDigitTops[after[rod].digitValue()]);
    }

    // What the user sees in the field is what loads, in each locale's way
    // of writing numbers, whether typed over the selected old text, pasted
    // or committed by an input method; what cannot load names its fault.
    void presetsAsTheLocaleWrites_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("road"); // "type" over the selection, "paste", "commit"
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("message");
        const QString zeros(frame::kRodCount, QLatin1Char('0'));
        // Unlike in presetsText, the title is not part of the expected message, because this test
        // collects only the text of each box.
        const QString error = QStringLiteral("There is something wrong with your input: ");
        const QString grouping = QString::fromUtf8(
            "“%1” stands only between groups of three digits; the decimal sign is “%2”");
        // The rows below are built once for each of these locales, with the locale's own signs put
        // into both the input and the expected text. For de_DE the grouped row reads "1.234,5",
        // for en_US "1,234.5", and both load 12345 with one place.
        for (const char* locale : {"en_US", "pt_BR", "de_DE", "fr_FR", "ja_JP"}) {
            const QLocale l(QString::fromLatin1(locale));
            const QString p = l.decimalPoint(), g = l.groupSeparator();
            // Adds a row whose name begins with the locale, which keeps the names distinct across
            // the loop. addRow() returns a reference, which the deduced return type of a lambda
            // would drop; handing back its address and writing *row(...) lets the columns be
            // streamed into the row itself.
            const auto row = [locale](const char* name) {
                return &QTest::addRow("%s: %s", locale, name);
            };
            *row("point over the selected number") << locale << "type"
                                                   << "1" + p + "5" << p + "25" << p + "25"
                                                   << "000000000000025" << 2 << "";
            // A blank types the group separator where the locale groups
            // with one (a narrow no-break space in French).
            const QString typedGroup = g.at(0).isSpace() ? QStringLiteral(" ") : g;
            *row("whole number with groups") << locale << "type"
                                             << ""
                                             << "1" + typedGroup + "234" + p + "5"
                                             << "1" + g + "234" + p + "5"
                                             << "000000000012345" << 1 << "";
            *row("pasted with a line end") << locale << "paste"
                                           << ""
                                           << "123\n"
                                           << "123\n"
                                           << "000000000000123" << 0 << "";
            *row("pasted with CR LF") << locale << "paste"
                                      << ""
                                      << "3" + p + "14\r\n"
                                      << "3" + p + "14\r\n"
                                      << "000000000000314" << 2 << "";
            *row("pasted with blanks around") << locale << "paste"
                                              << ""
                                              << " 42 "
                                              << " 42 "
                                              << "000000000000042" << 0 << "";
            *row("pasted with a no-break space")
                << locale << "paste"
                << "" << QStringLiteral("1\u00a0234") << QStringLiteral("1\u00a0234")
                << "000000000001234" << 0 << "";
            *row("pasted grouped") << locale << "paste"
                                   << ""
                                   << "1" + g + "234" + p + "5"
                                   << "1" + g + "234" + p + "5"
                                   << "000000000012345" << 1 << "";
            *row("full-width digits committed")
                << locale << "commit"
                << "" << QStringLiteral("\uff11\uff12\uff13") << "123"
                << "000000000000123" << 0 << "";
            *row("full-width digits pasted")
                << locale << "paste"
                << "" << QStringLiteral("\uff11\uff12\uff13")
                << QStringLiteral("\uff11\uff12\uff13") << "000000000000123" << 0 << "";
            *row("arabic-indic digits pasted")
                << locale << "paste"
                << "" << QStringLiteral("\u0664\u0662") << QStringLiteral("\u0664\u0662")
                << "000000000000042" << 0 << "";
            *row("emoji pasted") << locale << "paste"
                                 << "" << QString::fromUtf16(u"\U0001F600\U0001F389")
                                 << QString::fromUtf16(u"\U0001F600\U0001F389") << zeros << 2
                                 << error + QString::fromUtf16(
                                                u"\u201c\U0001F600\u201d is not a digit");
            *row("two decimal signs pasted")
                << locale << "paste"
                << ""
                << "1" + p + "2" + p + "3"
                << "1" + p + "2" + p + "3" << zeros << 2 << error + "two decimal signs";
            // A group of two digits is no group.
            const QString shownGroup =
                l.groupSeparator().at(0).isSpace() ? QStringLiteral("a space") : "“" + g + "”";
            *row("misplaced group pasted")
                << locale << "paste"
                << ""
                << "12" + g + "34"
                << "12" + g + "34" << zeros << 2
                << error + QString(grouping)
                               .replace(QStringLiteral("“%1”"), shownGroup)
                               .replace(QStringLiteral("%2"), p);
        }
        // The decimal sign of English typed in German is a group separator
        // there: "12.345" is twelve thousand, "1.5" no number.
        QTest::newRow("de_DE: 12.345") << "de_DE"
                                       << "type"
                                       << ""
                                       << "12.345"
                                       << "12.345"
                                       << "000000000012345" << 0 << "";
        // The point is kept as typed because it is the group separator here, and the Preset then
        // finds a group of one digit and refuses it. The number is not quietly read as 15 or as
        // one and a half.
        QTest::newRow("pt_BR: 1.5") << "pt_BR"
                                    << "type"
                                    << ""
                                    << "1.5"
                                    << "1.5" << zeros << 2
                                    << error + QString::fromUtf8("“.” stands only between groups "
                                                                 "of three digits; the decimal "
                                                                 "sign is “,”");
    }
    void presetsAsTheLocaleWrites() {
        QFETCH(QString, locale);
        QFETCH(QString, road);
        QFETCH(QString, start);
        QFETCH(QString, input);
        QFETCH(QString, field);
        QFETCH(QString, digits);
        QFETCH(int, places);
        QFETCH(QString, message);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        test::Harness h;
        QLocale::setDefault(before);
        QLineEdit& txtPre = h.window->entry().txtPre();
        // The start text is set first, then the focus leaves and comes back, so that all of it is
        // selected and whatever arrives by any of the three roads replaces it.
        txtPre.setText(start);
        h.window->entry().cmdPre().setFocus();
        txtPre.setFocus(); // selects the whole text
        if (road == QLatin1String("type")) {
            QTest::keyClicks(&txtPre, input);
        } else if (road == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(&txtPre, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(&txtPre, &commit);
        }
        // Checked before Enter, so a failure tells whether the text was changed on its way into
        // the field or misread by the Preset. A pasted line end or blank is still in the text at
        // this point.
        QCOMPARE(txtPre.text(), field);
        QTest::keyClick(&txtPre, Qt::Key_Return);
        QStringList shown;
        for (const auto& m : h.messages.shown)
            shown << m.text;
        QCOMPARE(shown.join(QLatin1Char('\n')), message);
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), places);
    }

    // The real message box: modal, warning icon, OK only, exact texts.
    void realMessageBoxShowsWarning() {
        entry::QtMessageBox box;
        QWidget parent;
        QString seen;
        // exclaim() returns only when the box is closed, so the inspection has to be queued
        // beforehand. The timer fires in the box's own event loop, reads the box and then presses
        // OK, which lets exclaim() return.
        QTimer::singleShot(0, &parent, [&seen] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            // The two comparisons are written as 1 or 0, so "1|1" at the end stands for the
            // warning icon and for OK as the only button.
            seen = QStringLiteral("%1|%2|%3|%4")
                       .arg(shown->windowTitle(), shown->text())
                       .arg(shown->icon() == QMessageBox::Warning)
                       .arg(shown->standardButtons() == QMessageBox::Ok);
            shown->button(QMessageBox::Ok)->click();
        });
        // The text comes before the title in this call, whereas the string collected above starts
        // with the title. Swapped arguments would therefore show up in the comparison.
        box.exclaim(&parent, QStringLiteral("There is something wrong with your input"),
                    QStringLiteral("Error"));
        QCOMPARE(seen, QStringLiteral("Error|There is something wrong with your input|1|1"));
    }

    // A screen reader is given the message box as a dialog named with its
    // title, which it reads with its text (a screen reader reads the text
    // of a window that is an alert only after a control it moved from), and
    // the text as a label that cannot take the focus (a screen reader
    // leaves out a label that can).
    void messageBoxReadsAsADialog() {
        entry::QtMessageBox box;
        QWidget parent;
        QString seen;
        QTimer::singleShot(0, &parent, [&seen] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            // Asks Qt for the same interface that it offers to assistive tools, so the test sees
            // the roles and names a screen reader is given and not the widgets behind them.
            QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(shown);
            QStringList texts;
            for (int i = 0; i < dialog->childCount(); ++i) {
                QAccessibleInterface* child = dialog->child(i);
                // Static texts without a name are left out, as they have nothing to read aloud.
                // Each remaining one is listed with its focusable state, so a second label or one
                // that takes the focus changes the result.
                if (child->role() == QAccessible::StaticText &&
                    !child->text(QAccessible::Name).isEmpty())
                    texts << QStringLiteral("%1 (%2)").arg(child->text(QAccessible::Name),
                                                           child->state().focusable
                                                               ? QStringLiteral("focusable")
                                                               : QStringLiteral("not focusable"));
            }
            seen = QStringLiteral("%1 %2: %3")
                       .arg(dialog->role() == QAccessible::Dialog ? QStringLiteral("dialog")
                                                                  : QStringLiteral("other"),
                            dialog->text(QAccessible::Name), texts.join(QLatin1String(", ")));
            shown->button(QMessageBox::Ok)->click();
        });
        box.exclaim(&parent,
                    QStringLiteral("The number taken away must not be larger than the first."),
                    QStringLiteral("Your own exercise"));
        QCOMPARE(seen, QStringLiteral("dialog Your own exercise: The number taken away must not "
                                      "be larger than the first. (not focusable)"));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT macro is
// included below, after the full definition it needs.
TOVRIN_TEST_MAIN(EntryTest)
#include "test_entry.moc"

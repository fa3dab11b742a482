// Decimal places and separators, the preset field and the Preset command,
// driven on the real window.

#include "entry/messagebox.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tovrin;

namespace {

struct Markers {
    bool pointShown;
    float point, th, ml, bl, tl;
};

Markers markersOf(const test::Harness& h) {
    const auto& m = h.window->markers();
    return {!m.lblDec().isHidden(), m.lblDec().Left(),     m.separator(0).Left(),
            m.separator(1).Left(),  m.separator(2).Left(), m.separator(3).Left()};
}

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

class EntryTest : public QObject {
    Q_OBJECT
private slots:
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
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("markers");
        QTest::newRow("-1") << -1 << "hidden 8348 | 9038 6968 4898 2828";
        QTest::newRow("0") << 0 << "hidden 8348 | 9038 6968 4898 2828";
        QTest::newRow("1") << 1 << "shown 10418 | 8348 6278 4208 2138";
        QTest::newRow("2") << 2 << "shown 9728 | 7658 5588 3518 1448";
        QTest::newRow("3") << 3 << "shown 9038 | 6968 4898 2828 758";
        QTest::newRow("4") << 4 << "shown 8348 | 6278 4208 2138 68";
        QTest::newRow("14") << 14 << "shown 1448 | -622 -2692 -4762 -6832";
        QTest::newRow("15") << 15 << "shown 758 | -1312 -3382 -5452 -7522";
    }
    void placesMarkers() {
        QFETCH(int, k);
        QFETCH(QString, markers);
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        list.setCurrentIndex(4);
        list.setCurrentIndex(k);
        QCOMPARE(describe(markersOf(h)), markers);
        // Where the window draws them: the left in whole pixels.
        QCOMPARE(h.window->markers().separator(3).x(), qRound(markersOf(h).tl / 15.0));
    }

    // A user's choice through the list itself, by keyboard.
    void userChoiceMovesMarkers() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentIndex(), 3);
        QCOMPARE(describe(markersOf(h)), QStringLiteral("shown 9038 | 6968 4898 2828 758"));
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(describe(markersOf(h)), QStringLiteral("hidden 9038 | 9038 6968 4898 2828"));
    }

    void presetWithThreeDecimalsMatchesUserChoice() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        list.setCurrentIndex(3);
        const QString chosen = describe(markersOf(h));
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
        auto typed = [](const QString& s) {
            QTestEventList keys;
            keys.addKeyClicks(s);
            return keys;
        };
        QTest::newRow("digits") << "" << typed("0123456789") << "0123456789";
        QTest::newRow("second point refused") << "" << typed("1.2.3") << "1.23";
        QTest::newRow("letters, blanks, minus") << "" << typed("a1 -b2,e") << "12";
        QTest::newRow("sixteen at most")
            << "" << typed("12345678901234567890") << "1234567890123456";
        QTestEventList back = typed("123");
        back.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace") << "" << back << "12";
        QTestEventList del = typed("123");
        del.addKeyClick(Qt::Key_Left);
        del.addKeyClick(Qt::Key_Left);
        del.addKeyClick(Qt::Key_Delete);
        QTest::newRow("arrows and delete") << "" << del << "13";
        QTest::newRow("point into selected 1.5") << "1.5" << typed(".") << "1.5";
        QTest::newRow("digit replaces selected 1.5") << "1.5" << typed("7") << "7";
        QTestEventList paste;
        paste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        paste.addKeyClick(Qt::Key_C, Qt::ControlModifier);
        paste.addKeyClick(Qt::Key_End);
        paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("copy and paste still work") << "4.5" << paste << "4.54.5";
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
        h.window->entry().cmdPre().setFocus();
        field.setFocus(); // receiving the focus selects the whole text
        QCOMPARE(field.selectedText(), start);
        keys.simulate(&field);
        QCOMPARE(field.text(), text);
        QCOMPARE(h.digits(), QString(15, QLatin1Char('0')));
    }

    // Enter on a focused push button presses it, as Space does; elsewhere it
    // presses nothing, since the window has no default button. The frame
    // shows 98765 on its right and the field holds 12.
    void enterOnFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("field");
        QTest::newRow("Preset, Return") << "cmdPre" << false << "000000000098712"
                                        << "12";
        QTest::newRow("Preset, keypad Enter") << "cmdPre" << true << "000000000098712"
                                              << "12";
        QTest::newRow("Clear, Return")
            << "cmdReset" << false << QString(15, QLatin1Char('0')) << "";
        QTest::newRow("Clear, keypad Enter")
            << "cmdReset" << true << QString(15, QLatin1Char('0')) << "";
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
        auto* target = h.window->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(h.digits(), digits);
        QCOMPARE(h.window->entry().txtPre().text(), field);
        QCOMPARE(h.window->isVisible(), true);
        for (const QPushButton* b : h.window->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
    }

    // "+" inserts nothing and moves on to Preset once the handler is done.
    void plusMovesFocusAfterwards() {
        test::Harness h;
        QLineEdit& field = h.window->entry().txtPre();
        QTest::keyClicks(&field, QStringLiteral("12+"));
        QCOMPARE(field.text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), &field);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), &h.window->entry().cmdPre());
        QCOMPARE(h.digits(), QString(15, QLatin1Char('0')));
    }

    void enterRunsPreset_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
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

    // A Preset of a field text (typed or pasted) onto a frame that shows
    // `before`, with the list at two places and Sound on.
    void presetsText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("message");
        const QString zeros(15, QLatin1Char('0'));
        QTest::newRow("123") << zeros << "123"
                             << "000000000000123" << 0 << 3 << "";
        QTest::newRow("3.14") << zeros << "3.14"
                              << "000000000000314" << 2 << 3 << "";
        QTest::newRow(".5") << zeros << ".5"
                            << "000000000000005" << 1 << 1 << "";
        QTest::newRow("7.") << zeros << "7."
                            << "000000000000007" << 0 << 1 << "";
        QTest::newRow("empty") << zeros << "" << zeros << 0 << 0 << "";
        QTest::newRow("point") << zeros << "." << zeros << 0 << 0 << "";
        QTest::newRow("000123 on 9s") << QString(15, QLatin1Char('9')) << "000123"
                                      << "999999999000123" << 0 << 6 << "";
        QTest::newRow("same digits click again") << "000000000000123"
                                                 << "123"
                                                 << "000000000000123" << 0 << 3 << "";
        QTest::newRow("15 digits") << zeros << "987654321098765"
                                   << "987654321098765" << 0 << 15 << "";
        QTest::newRow("point and 15 digits") << zeros << ".123456789012345"
                                             << "123456789012345" << 15 << 15 << "";
        QTest::newRow("16 with a point") << zeros << "1234567.89012345"
                                         << "123456789012345" << 8 << 15 << "";
        QTest::newRow("rods left keep theirs") << "000000000098765"
                                               << "12"
                                               << "000000000098712" << 0 << 2 << "";
        QTest::newRow("16 digits") << "000000000098765"
                                   << "1234567890123456"
                                   << "000000000098765" << 2 << 0
                                   << "Too Large: Without decimal point, only 15 numbers allowed";
        // Pasted texts that cannot be converted change nothing at all.
        const QString error = "Error: There is something wrong with your input";
        QTest::newRow("12a4") << "000000000098765"
                              << "12a4"
                              << "000000000098765" << 2 << 0 << error;
        QTest::newRow("1.2.3") << "000000000098765"
                               << "1.2.3"
                               << "000000000098765" << 2 << 0 << error;
        QTest::newRow("-5") << "000000000098765"
                            << "-5"
                            << "000000000098765" << 2 << 0 << error;
        QTest::newRow("arabic-indic digit")
            << "000000000098765" << QString(QChar(0x0663)) << "000000000098765" << 2 << 0 << error;
        QTest::newRow("full-width digits")
            << "000000000098765" << QString::fromUtf16(u"\uFF11\uFF12") << "000000000098765" << 2
            << 0 << error;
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
        const QString markers = describe(markersOf(h));
        h.media.log.clear();

        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);

        QCOMPARE(h.digits(), after);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), selection);
        QCOMPARE(h.media.plays(), clicks);
        QCOMPARE(field.text(), text);
        QStringList shown;
        for (const auto& m : h.messages.shown)
            shown << m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(shown.join(QLatin1Char('\n')), message);
        if (!message.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), &field);
            QCOMPARE(describe(markersOf(h)), markers);
        }
        // Whatever was loaded reads back the same from the beads.
        for (int rod = 0; rod < 15; ++rod) {
            h.frame().ShowRodDigit(static_cast<std::int16_t>(rod));
            QCOMPARE(h.frame().lblO(rod).text(), QString(after[rod]));
        }
    }

    // The real message box: modal, warning icon, OK only, exact texts.
    void realMessageBoxShowsWarning() {
        entry::QtMessageBox box;
        QWidget parent;
        QString seen;
        QTimer::singleShot(0, &parent, [&seen] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            seen = QStringLiteral("%1|%2|%3|%4")
                       .arg(shown->windowTitle(), shown->text())
                       .arg(shown->icon() == QMessageBox::Warning)
                       .arg(shown->standardButtons() == QMessageBox::Ok);
            shown->button(QMessageBox::Ok)->click();
        });
        box.exclaim(&parent, QStringLiteral("There is something wrong with your input"),
                    QStringLiteral("Error"));
        QCOMPARE(seen, QStringLiteral("Error|There is something wrong with your input|1|1"));
    }
};

TOVRIN_TEST_MAIN(EntryTest)
#include "test_entry.moc"

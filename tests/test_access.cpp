// What a screen reader is given: the window's accessible tree, a frame of
// named controls; the counting frame holding its rods, each named with its
// place and digit and holding its five beads as items whose name tells
// whether they count; the keyboard cursor's bead as the focus; and nothing
// that is not seen.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tovrin;
using frame::Row;

Q_DECLARE_METATYPE(frame::Row)

namespace {

// Every accessible object below `root`, depth first.
void walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        out << child;
        walk(child, out);
    }
}

QList<QAccessibleInterface*> tree(const test::Harness& h) {
    QList<QAccessibleInterface*> all;
    walk(QAccessible::queryAccessibleInterface(h.window.get()), all);
    return all;
}

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The beads' names from the top down, and the rows they stand for.
const QStringList kBeadNames = {"upper", "first", "second", "third", "fourth"};

// Rod `rod` (0 the leftmost) of the frame, and its bead of `row`.
QAccessibleInterface* rodOf(const test::Harness& h, int rod) {
    return of(&h.frame().view())->child(rod);
}
QAccessibleInterface* beadOf(const test::Harness& h, int rod, Row row) {
    return rodOf(h, rod)->child(frame::topDownLevel(row));
}

// Whether each bead of a rod is named as counting, from the top down:
// "10000" for 5. No bead carries a checked state, which a screen reader
// would speak in its own words.
QString checks(const test::Harness& h, int rod) {
    QString out;
    for (int i = 0; i < frame::kRowCount; ++i) {
        QAccessibleInterface* bead = rodOf(h, rod)->child(i);
        if (bead->state().checked || bead->state().checkable)
            return QStringLiteral("checkable");
        const QString name = bead->text(QAccessible::Name);
        if (name == kBeadNames[i] + QStringLiteral(", counted"))
            out += QLatin1Char('1');
        else if (name == kBeadNames[i])
            out += QLatin1Char('0');
        else
            return name;
    }
    return out;
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void windowIsAFrameOfRodsOfBeads() {
        test::Harness h;
        QAccessibleInterface* window = of(h.window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tovrin"));
        // Each digit box is named as the rod below it.
        for (int rod = 0; rod < frame::kRodCount; ++rod) {
            QAccessibleInterface* box = of(&h.frame().lblO(rod));
            QVERIFY(tree(h).contains(box));
            QCOMPARE(box->text(QAccessible::Name), rodOf(h, rod)->text(QAccessible::Name));
        }

        QAccessibleInterface* frame = of(&h.frame().view());
        QVERIFY(tree(h).contains(frame));
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Counting frame, reads 0.00"));
        QCOMPARE(frame->text(QAccessible::Description), QString());
        QCOMPARE(frame->childCount(), frame::kRodCount);
        for (int r = 0; r < frame->childCount(); ++r) {
            QAccessibleInterface* rod = frame->child(r);
            QCOMPARE(rod->role(), QAccessible::List);
            QCOMPARE(frame->indexOfChild(rod), r);
            QCOMPARE(rod->parent(), frame);
            QCOMPARE(rod->childCount(), frame::kRowCount);
            for (int b = 0; b < rod->childCount(); ++b) {
                QAccessibleInterface* bead = rod->child(b);
                QCOMPARE(bead->role(), QAccessible::ListItem);
                QCOMPARE(bead->text(QAccessible::Name), kBeadNames[b]);
                QVERIFY(!bead->state().checkable);
                QCOMPARE(bead->text(QAccessible::Description), QString());
                // No help text: Orca 48 and later read one at every move,
                // after the rod the move has said already.
                QCOMPARE(bead->text(QAccessible::Help), QString());
                QCOMPARE(bead->actionInterface()->actionNames(),
                         QStringList{QAccessibleActionInterface::pressAction()});
                QCOMPARE(rod->indexOfChild(bead), b);
                QCOMPARE(bead->parent(), rod);
            }
        }
        QCOMPARE(frame->child(12)->text(QAccessible::Name), QStringLiteral("ones 0"));
        h.window->markers().cmbDP().setCurrentIndex(1);
        h.setRods(QStringLiteral("000000000012345"));
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Counting frame, reads 1,234.5"));
        QCOMPARE(frame->child(12)->text(QAccessible::Name), QStringLiteral("tens 3"));
        QCOMPARE(of(&h.frame().lblO(12))->text(QAccessible::Name), QStringLiteral("tens 3"));
        QCOMPARE(of(&h.frame().lblO(14))->text(QAccessible::Name), QStringLiteral("tenths 5"));
    }

    // Each rod names its place, which follows the decimal places, and its
    // digit; no name holds a hyphen, which a screen reader reads out.
    void rodsNameTheirPlaceAndDigit_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("rod"); // 0 the leftmost
        QTest::addColumn<QString>("name");
        QTest::newRow("none, rod 14") << 0 << 14 << "ones 5";
        QTest::newRow("none, rod 0") << -1 << 0 << "hundred trillions 1";
        QTest::newRow("two, rod 12") << 2 << 12 << "ones 3";
        QTest::newRow("two, rod 13") << 2 << 13 << "tenths 4";
        QTest::newRow("two, rod 8") << 2 << 8 << "ten thousands 9";
        QTest::newRow("six, rod 12") << 6 << 12 << "ten thousandths 3";
        QTest::newRow("fifteen, rod 0") << 15 << 0 << "tenths 1";
        QTest::newRow("fifteen, rod 14") << 15 << 14 << "quadrillionths 5";
    }
    void rodsNameTheirPlaceAndDigit() {
        QFETCH(int, places);
        QFETCH(int, rod);
        QFETCH(QString, name);
        test::Harness h;
        h.window->markers().cmbDP().setCurrentIndex(places);
        h.setRods(QStringLiteral("123456789012345"));
        QCOMPARE(rodOf(h, rod)->text(QAccessible::Name), name);
        QCOMPARE(of(&h.frame().lblO(rod))->text(QAccessible::Name), name);
        for (int r = 0; r < frame::kRodCount; ++r)
            QVERIFY(!rodOf(h, r)->text(QAccessible::Name).contains(QLatin1Char('-')));
    }

    // The keyboard cursor's bead is the frame's focus while the frame has
    // the keyboard focus; a bead tells where it is drawn, a rod where its
    // beads are.
    void cursorBeadHasTheFocus() {
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QAccessibleInterface* frame = of(&view);
        QVERIFY(!frame->focusChild());
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &view);
        QAccessibleInterface* focused = frame->focusChild();
        QCOMPARE(focused, beadOf(h, 14, Row::img5));
        QVERIFY(focused->state().focused);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Down);
        focused = frame->focusChild();
        QCOMPARE(focused, beadOf(h, 13, Row::img1));
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("first"));
        QCOMPARE(focused->parent()->text(QAccessible::Name), QStringLiteral("tenths 0"));
        const QRect drawn = view.beadRect({Row::img1, 13});
        QCOMPARE(focused->rect(), QRect(view.mapToGlobal(drawn.topLeft()), drawn.size()));
        const QPoint centre = focused->rect().center();
        QCOMPARE(frame->childAt(centre.x(), centre.y()), rodOf(h, 13));
        QCOMPARE(rodOf(h, 13)->childAt(centre.x(), centre.y()), focused);
        QVERIFY(rodOf(h, 13)->rect().contains(focused->rect()));
        QTest::keyClick(&view, Qt::Key_Tab);
        QVERIFY(!frame->focusChild());
        QVERIFY(!focused->state().focused);
    }

    // Each control a reader lands on says what it is for, once: where its
    // name says it all, its description repeats the name, which a screen
    // reader drops, and never gives the tooltip as a second name.
    void controlsSayWhatTheyAre_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("preset field") << "txtPre" << QAccessible::EditableText << "Preset value"
                                      << "Preset value";
        QTest::newRow("Preset") << "cmdPre" << QAccessible::Button << "Preset"
                                << "Preset";
        QTest::newRow("Clear") << "cmdReset" << QAccessible::Button << "Clear"
                               << "Clear";
        QTest::newRow("Sound") << "chkSound" << QAccessible::CheckBox << "Sound"
                               << "Sound";
        QTest::newRow("list's label") << "Label1" << QAccessible::StaticText << "Dec Places"
                                      << "Set Decimal Point";
        QTest::newRow("decimal point") << "lblDec" << QAccessible::StaticText << "Decimal point"
                                       << " Decimal ";
        // A separator is silent: a number is read without its separators.
        QTest::newRow("trillions") << "lblTl" << QAccessible::StaticText << ""
                                   << "";
        // The closed list is read as the drop-down list it is, named in full.
        QTest::newRow("decimal places") << "cmbDP" << QAccessible::ComboBox << "Decimal places"
                                        << "";
    }
    void controlsSayWhatTheyAre() {
        QFETCH(QString, object);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        test::Harness h;
        auto* widget = h.window->findChild<QWidget*>(object);
        QVERIFY2(widget, qPrintable(object));
        QAccessibleInterface* a = of(widget);
        QCOMPARE(a->role(), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
        QVERIFY(tree(h).contains(a));
    }

    // The list's caption, "Dec Places", is no label of it to a screen
    // reader, which would read "Dec" as a word: it is named in full, and
    // its text is the number chosen, which its keys change as a list's do.
    void decimalPlacesListIsAComboBoxNamedInFull() {
        test::Harness h;
        QComboBox& list = h.window->markers().cmbDP();
        QAccessibleInterface* a = of(&list);
        QVERIFY(a->relations(QAccessible::Label).isEmpty());
        list.setCurrentIndex(5);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("5"));
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()),
                 QStringLiteral("5"));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("6"));
        QCOMPARE(h.frame().model().decimalPlaces(), 6);
    }

    // A marker is showing to a screen reader only where it is seen.
    void markersShowOnlyWhereSeen_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<QStringList>("showing");
        const QStringList all = {"lblDec", "lblTh", "lblMl", "lblBl", "lblTl"};
        QTest::newRow("none") << 0 << QStringList{"lblTh", "lblMl", "lblBl", "lblTl"};
        QTest::newRow("two") << 2 << all;
        QTest::newRow("three: trillions under the cover")
            << 3 << QStringList{"lblDec", "lblTh", "lblMl", "lblBl"};
        QTest::newRow("thirteen") << 13 << QStringList{"lblDec"};
        QTest::newRow("fourteen: the point between rods 0 and 1") << 14 << QStringList{"lblDec"};
        QTest::newRow("fifteen") << 15 << QStringList{};
    }
    void markersShowOnlyWhereSeen() {
        QFETCH(int, places);
        QFETCH(QStringList, showing);
        test::Harness h;
        h.window->markers().cmbDP().setCurrentIndex(places);
        for (const char* name : {"lblDec", "lblTh", "lblMl", "lblBl", "lblTl"}) {
            const QAccessible::State state = of(h.window->findChild<QWidget*>(name))->state();
            QCOMPARE(!state.invisible, showing.contains(QLatin1String(name)));
        }
    }

    // The window lists its controls, each named, as a screen reader needs
    // them: no blank part stands among them but the group separators, which
    // give a reader nothing at all to read, neither a name nor a text.
    void windowListsNamedControls() {
        test::Harness h;
        QAccessibleInterface* window = of(h.window.get());
        QVERIFY(window->childCount() > 0);
        int silent = 0;
        // What is listed leads back to where it is listed.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent(), window);
            const auto* marker = qobject_cast<const markers::MarkerLabel*>(child->object());
            if (marker && marker->separator()) {
                ++silent;
                for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                            QAccessible::Value, QAccessible::Help})
                    QCOMPARE(child->text(t), QString());
                QVERIFY(!child->textInterface());
                continue;
            }
            QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
        QCOMPARE(silent, 4);
    }

    // Pressing through the accessible action is a click: the beads move, the
    // digit box follows, the click sounds, and the rod's beads are named as
    // counting while they count.
    void pressChecksTheBeadsThatCount_data() {
        QTest::addColumn<QList<Row>>("presses");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("checked"); // from the top down
        QTest::newRow("upper") << QList<Row>{Row::img5} << "5"
                               << "10000";
        QTest::newRow("third") << QList<Row>{Row::img3} << "3"
                               << "01110";
        QTest::newRow("third, then first") << QList<Row>{Row::img3, Row::img1} << "0"
                                           << "00000";
        QTest::newRow("upper and fourth") << QList<Row>{Row::img5, Row::img4} << "9"
                                          << "11111";
    }
    void pressChecksTheBeadsThatCount() {
        QFETCH(QList<Row>, presses);
        QFETCH(QString, digit);
        QFETCH(QString, checked);
        test::Harness h;
        for (Row row : presses)
            beadOf(h, 7, row)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        QCOMPARE(h.frame().lblO(7).text(), digit);
        QCOMPARE(of(&h.frame().lblO(7))->text(QAccessible::Name), "hundred thousands " + digit);
        QCOMPARE(h.media.plays(), presses.size());
        QCOMPARE(checks(h, 7), checked);
        QCOMPARE(rodOf(h, 7)->text(QAccessible::Name), "hundred thousands " + digit);
        QCOMPARE(checks(h, 8), QStringLiteral("00000")); // the rod beside it
    }

    // A number loaded with Preset and a Clear change the beads' states and
    // the rods' names as much as a press does.
    void presetAndClearChangeWhatBeadsSay() {
        test::Harness h;
        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("27"));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
        QCOMPARE(checks(h, 14), QStringLiteral("11100"));
        QCOMPARE(checks(h, 13), QStringLiteral("01100"));
        QCOMPARE(rodOf(h, 14)->text(QAccessible::Name), QStringLiteral("ones 7"));
        QCOMPARE(h.window->shownNumber(), QStringLiteral("27"));
        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
        QCOMPARE(checks(h, 14), QStringLiteral("00000"));
        QCOMPARE(checks(h, 13), QStringLiteral("00000"));
        QCOMPARE(rodOf(h, 14)->text(QAccessible::Name), QStringLiteral("ones 0"));
    }
};

TOVRIN_TEST_MAIN(AccessTest)
#include "test_access.moc"

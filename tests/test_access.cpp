// What a screen reader is given: the window's accessible tree, a frame of
// named controls; the counting frame holding every bead as a pressable
// button that tells its rod, place and row, whether it counts and what its
// rod reads; the keyboard cursor's bead as the focus; and nothing that is
// not seen.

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

// Rod `rod` (counted from 1) and row: "Rod 8, hundred thousands, five-bead".
QAccessibleInterface* bead(const QList<QAccessibleInterface*>& all, int rod, const QString& row) {
    const QString start = QStringLiteral("Rod %1, ").arg(rod);
    for (QAccessibleInterface* a : all) {
        const QString name = a->text(QAccessible::Name);
        if (a->role() == QAccessible::Button && name.startsWith(start) &&
            name.endsWith(QStringLiteral(", ") + row))
            return a;
    }
    return nullptr;
}

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The rows in the order the descriptions are listed in the tables below.
constexpr std::array<const char*, 5> kSpokenRows = {
    "five-bead", "first one-bead", "second one-bead", "third one-bead", "fourth one-bead"};

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void windowIsAFrameOfBeadsAndDigitBoxes() {
        test::Harness h;
        QAccessibleInterface* window = of(h.window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tovrin"));
        QSet<QString> beads;
        int digitBoxes = 0;
        for (QAccessibleInterface* a : tree(h)) {
            if (a->role() == QAccessible::Button && a->text(QAccessible::Name).startsWith("Rod ")) {
                beads.insert(a->text(QAccessible::Name));
                QCOMPARE(a->actionInterface()->actionNames(),
                         QStringList{QAccessibleActionInterface::pressAction()});
                QCOMPARE(a->text(QAccessible::Description), QStringLiteral("at rest, rod reads 0"));
            }
            if (a->role() == QAccessible::StaticText &&
                QRegularExpression(QStringLiteral("^Rod \\d+ reads 0$"))
                    .match(a->text(QAccessible::Name))
                    .hasMatch())
                ++digitBoxes;
        }
        QCOMPARE(beads.size(), 75);
        QVERIFY(beads.contains("Rod 8, hundred thousands, five-bead"));
        QVERIFY(beads.contains("Rod 15, hundredths, fourth one-bead"));
        QCOMPARE(digitBoxes, frame::kRodCount);
        QAccessibleInterface* frame = of(&h.frame().view());
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Counting frame, reads 0.00"));
        h.window->markers().cmbDP().setCurrentIndex(1);
        h.setRods(QStringLiteral("000000000012345"));
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Counting frame, reads 1,234.5"));
        QCOMPARE(frame->childCount(), 75);
        for (int i = 0; i < frame->childCount(); ++i) {
            QCOMPARE(frame->indexOfChild(frame->child(i)), i);
            QCOMPARE(frame->child(i)->parent(), frame);
        }
    }

    // Each bead names its rod's place, which follows the decimal places.
    void beadsNameTheirPlace_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("rod"); // from 1
        QTest::addColumn<QString>("place");
        QTest::newRow("none, rod 15") << 0 << 15 << "ones";
        QTest::newRow("none, rod 1") << -1 << 1 << "hundred trillions";
        QTest::newRow("two, rod 13") << 2 << 13 << "ones";
        QTest::newRow("two, rod 14") << 2 << 14 << "tenths";
        QTest::newRow("two, rod 9") << 2 << 9 << "ten thousands";
        QTest::newRow("fifteen, rod 1") << 15 << 1 << "tenths";
        QTest::newRow("fifteen, rod 15") << 15 << 15 << "quadrillionths";
    }
    void beadsNameTheirPlace() {
        QFETCH(int, places);
        QFETCH(int, rod);
        QFETCH(QString, place);
        test::Harness h;
        h.window->markers().cmbDP().setCurrentIndex(places);
        QAccessibleInterface* a = bead(tree(h), rod, QStringLiteral("five-bead"));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name),
                 QStringLiteral("Rod %1, %2, five-bead").arg(rod).arg(place));
    }

    // The keyboard cursor's bead is the frame's focus while the frame has
    // the keyboard focus; a bead tells where it is drawn.
    void cursorBeadHasTheFocus() {
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        QAccessibleInterface* frame = of(&view);
        QVERIFY(!frame->focusChild());
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &view);
        QAccessibleInterface* focused = frame->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Rod 15, hundredths, five-bead"));
        QVERIFY(focused->state().focused);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Down);
        focused = frame->focusChild();
        QCOMPARE(focused->text(QAccessible::Name),
                 QStringLiteral("Rod 14, tenths, first one-bead"));
        const QRect drawn = view.beadRect({Row::img1, 13});
        QCOMPARE(focused->rect(), QRect(view.mapToGlobal(drawn.topLeft()), drawn.size()));
        const QPoint centre = focused->rect().center();
        QCOMPARE(frame->childAt(centre.x(), centre.y()), focused);
        QTest::keyClick(&view, Qt::Key_Tab);
        QVERIFY(!frame->focusChild());
        QVERIFY(!focused->state().focused);
    }

    // Each control a reader lands on says what it is for.
    void controlsSayWhatTheyAre_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("preset field") << "txtPre" << QAccessible::EditableText << "Preset value"
                                      << " Preset Value ";
        QTest::newRow("Preset") << "cmdPre" << QAccessible::Button << "Preset"
                                << " Load with preset value ";
        QTest::newRow("Clear") << "cmdReset" << QAccessible::Button << "Clear"
                               << " Reset ";
        QTest::newRow("Sound") << "chkSound" << QAccessible::CheckBox << "  Sound"
                               << " Play Click Sound ";
        QTest::newRow("list's label") << "Label1" << QAccessible::StaticText << "Dec Places"
                                      << " Set Decimal Point ";
        QTest::newRow("decimal point") << "lblDec" << QAccessible::StaticText << "Decimal point"
                                       << " Decimal ";
        QTest::newRow("trillions") << "lblTl" << QAccessible::StaticText << "Trillions separator"
                                   << " Trillion ";
        // The closed list is read as a spin box named by its label.
        QTest::newRow("decimal places") << "cmbDP" << QAccessible::SpinBox << "Dec Places"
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

    void decimalPlacesListIsLabelledDecPlaces() {
        test::Harness h;
        const auto labels = of(&h.window->markers().cmbDP())->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Dec Places"));
        h.window->markers().cmbDP().setCurrentIndex(5);
        QAccessibleInterface* list = of(&h.window->markers().cmbDP());
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("5"));
        QCOMPARE(list->valueInterface()->currentValue().toInt(), 5);
        QCOMPARE(list->valueInterface()->maximumValue().toInt(), 15);
        list->valueInterface()->setCurrentValue(3);
        QCOMPARE(h.window->markers().lblDec().Left(), 9038.0f); // placed for three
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

    // The marker cover stays the window's named child but is not offered to
    // a screen reader.
    void coverStaysOutOfTheTree() {
        test::Harness h;
        const auto found =
            h.window->findChildren<QWidget*>(QStringLiteral("Label2"), Qt::FindDirectChildrenOnly);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first()->isVisible());
        QAccessibleInterface* window = of(h.window.get());
        QAccessibleInterface* part = of(found.first());
        QCOMPARE(window->indexOfChild(part), -1);
        QVERIFY(!tree(h).contains(part));
        // What is listed leads back to where it is listed.
        for (int i = 0; i < window->childCount(); ++i) {
            QCOMPARE(window->indexOfChild(window->child(i)), i);
            QCOMPARE(window->child(i)->parent(), window);
        }
    }

    // Pressing through the accessible action is a click: the beads move, the
    // digit box follows, the click sounds, and every bead of the rod tells
    // what the rod now reads.
    void pressTellsWhatTheRodReads_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("digit");
        // Rod 8's beads: five-bead, then first to fourth one-bead.
        QTest::addColumn<QStringList>("states");
        const QString rest = QStringLiteral("at rest");
        const QString counts = QStringLiteral("counting");
        QTest::newRow("five-bead")
            << QStringList{"five-bead"} << "5" << QStringList{counts, rest, rest, rest, rest};
        QTest::newRow("third one-bead") << QStringList{"third one-bead"} << "3"
                                        << QStringList{rest, counts, counts, counts, rest};
        QTest::newRow("third, then first") << QStringList{"third one-bead", "first one-bead"} << "0"
                                           << QStringList{rest, rest, rest, rest, rest};
        QTest::newRow("five and fourth") << QStringList{"five-bead", "fourth one-bead"} << "9"
                                         << QStringList{counts, counts, counts, counts, counts};
    }
    void pressTellsWhatTheRodReads() {
        QFETCH(QStringList, presses);
        QFETCH(QString, digit);
        QFETCH(QStringList, states);
        test::Harness h;
        const auto all = tree(h);
        for (const QString& row : presses) {
            QAccessibleInterface* a = bead(all, 8, row);
            QVERIFY2(a, qPrintable(row));
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(h.frame().lblO(7).text(), digit);
        QCOMPARE(of(&h.frame().lblO(7))->text(QAccessible::Name), "Rod 8 reads " + digit);
        QCOMPARE(h.media.plays(), presses.size());
        for (std::size_t r = 0; r < kSpokenRows.size(); ++r)
            QCOMPARE(bead(all, 8, kSpokenRows[r])->text(QAccessible::Description),
                     states[static_cast<int>(r)] + ", rod reads " + digit);
        // The rod beside it still reads 0.
        QCOMPARE(bead(all, 9, "five-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 0"));
    }

    // A number loaded with Preset and a Clear change what the beads say as
    // much as a press does.
    void presetAndClearChangeWhatBeadsSay() {
        test::Harness h;
        const auto all = tree(h);
        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("27"));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
        QCOMPARE(bead(all, 15, "five-bead")->text(QAccessible::Description),
                 QStringLiteral("counting, rod reads 7"));
        QCOMPARE(bead(all, 15, "third one-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 7"));
        QCOMPARE(bead(all, 14, "second one-bead")->text(QAccessible::Description),
                 QStringLiteral("counting, rod reads 2"));
        QCOMPARE(h.window->shownNumber(), QStringLiteral("27"));
        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
        QCOMPARE(bead(all, 15, "five-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 0"));
        QCOMPARE(bead(all, 14, "second one-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 0"));
    }
};

TOVRIN_TEST_MAIN(AccessTest)
#include "test_access.moc"

// What a screen reader is given: the window's accessible tree, a frame of
// named controls with every bead a pressable button that tells what its rod
// reads, and nothing of the widgets that only draw.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameparts.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

QAccessibleInterface* named(const QList<QAccessibleInterface*>& all, const QString& name) {
    for (QAccessibleInterface* a : all)
        if (a->text(QAccessible::Name) == name)
            return a;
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
            if (a->text(QAccessible::Description).startsWith("Digit of rod "))
                ++digitBoxes;
        }
        QCOMPARE(beads.size(), 75);
        QVERIFY(beads.contains("Rod 8, five-bead"));
        QVERIFY(beads.contains("Rod 15, fourth one-bead"));
        QCOMPARE(digitBoxes, frame::kRodCount);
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
        // The list's name is its value; its label comes by relation.
        QTest::newRow("decimal places") << "cmbDP" << QAccessible::ComboBox << " 2"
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
        QCOMPARE(of(&h.window->markers().cmbDP())->text(QAccessible::Name), QStringLiteral(" 5"));
    }

    // Lines, the frame's rectangle and the marker cover stay the window's
    // named children but are not offered to a screen reader.
    void drawingOnlyWidgetsStayOutOfTheTree_data() {
        QTest::addColumn<QString>("object");
        for (int i = 1; i <= 20; ++i) {
            const QString line = QStringLiteral("Line%1").arg(i);
            QTest::newRow(qPrintable(line)) << line;
        }
        QTest::newRow("Shape1") << "Shape1";
        QTest::newRow("Label2") << "Label2";
    }
    void drawingOnlyWidgetsStayOutOfTheTree() {
        QFETCH(QString, object);
        test::Harness h;
        const auto found = h.window->findChildren<QWidget*>(object, Qt::FindDirectChildrenOnly);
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
        for (const QString& bead : presses) {
            QAccessibleInterface* a = named(all, "Rod 8, " + bead);
            QVERIFY2(a, qPrintable(bead));
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(h.frame().lblO(7).text(), digit);
        QCOMPARE(of(&h.frame().lblO(7))->text(QAccessible::Name), digit);
        QCOMPARE(h.media.plays(), presses.size());
        for (std::size_t r = 0; r < kSpokenRows.size(); ++r)
            QCOMPARE(named(all, QStringLiteral("Rod 8, ") + kSpokenRows[r])
                         ->text(QAccessible::Description),
                     states[static_cast<int>(r)] + ", rod reads " + digit);
        // The rod beside it still reads 0.
        QCOMPARE(named(all, "Rod 9, five-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 0"));
    }

    // A number loaded with Preset and a Clear change what the beads say as
    // much as a press does.
    void presetAndClearChangeWhatBeadsSay() {
        test::Harness h;
        const auto all = tree(h);
        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("27"));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
        QCOMPARE(named(all, "Rod 15, five-bead")->text(QAccessible::Description),
                 QStringLiteral("counting, rod reads 7"));
        QCOMPARE(named(all, "Rod 15, third one-bead")->text(QAccessible::Description),
                 QStringLiteral("at rest, rod reads 7"));
        QCOMPARE(named(all, "Rod 14, second one-bead")->text(QAccessible::Description),
                 QStringLiteral("counting, rod reads 2"));
        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
        for (const char* bead : {"Rod 15, five-bead", "Rod 14, second one-bead"})
            QCOMPARE(named(all, bead)->text(QAccessible::Description),
                     QStringLiteral("at rest, rod reads 0"));
    }
};

TOVRIN_TEST_MAIN(AccessTest)
#include "test_access.moc"

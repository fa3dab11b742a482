// What a screen reader is given: the window's accessible tree, with every
// bead a pressable button and every digit box reading its digit.

#include "frame/countingframe.h"
#include "frame/frameparts.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QLabel>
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

QAccessibleInterface* named(const QList<QAccessibleInterface*>& all, const QString& name) {
    for (QAccessibleInterface* a : all)
        if (a->text(QAccessible::Name) == name)
            return a;
    return nullptr;
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void treeListsEveryBeadAsButton() {
        test::Harness h;
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(h.window.get()), all);
        QSet<QString> beads;
        int digitBoxes = 0;
        for (QAccessibleInterface* a : all) {
            if (a->role() == QAccessible::Button && a->text(QAccessible::Name).startsWith("Rod ")) {
                beads.insert(a->text(QAccessible::Name));
                QCOMPARE(a->actionInterface()->actionNames(),
                         QStringList{QAccessibleActionInterface::pressAction()});
                QCOMPARE(a->text(QAccessible::Description), QStringLiteral("at rest"));
            }
            if (a->text(QAccessible::Description).startsWith("Digit of rod "))
                ++digitBoxes;
        }
        QCOMPARE(beads.size(), 75);
        QVERIFY(beads.contains("Rod 8, five-bead"));
        QVERIFY(beads.contains("Rod 15, fourth one-bead"));
        QCOMPARE(digitBoxes, 15);
        for (const char* marker : {"Decimal point", "Thousands separator", "Millions separator",
                                   "Billions separator", "Trillions separator"})
            QVERIFY2(named(all, marker), marker);
    }

    // Pressing through the accessible action is a click: the beads move,
    // the digit box and what the reader hears follow, and the click sounds.
    void pressMovesBeadsLikeAClick_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("digit");
        QTest::newRow("five-bead") << QStringList{"Rod 8, five-bead"} << "5";
        QTest::newRow("third one-bead") << QStringList{"Rod 8, third one-bead"} << "3";
        QTest::newRow("third, then first")
            << QStringList{"Rod 8, third one-bead", "Rod 8, first one-bead"} << "0";
        QTest::newRow("five and fourth")
            << QStringList{"Rod 8, five-bead", "Rod 8, fourth one-bead"} << "9";
    }
    void pressMovesBeadsLikeAClick() {
        QFETCH(QStringList, presses);
        QFETCH(QString, digit);
        test::Harness h;
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(h.window.get()), all);
        for (const QString& name : presses) {
            QAccessibleInterface* bead = named(all, name);
            QVERIFY2(bead, qPrintable(name));
            bead->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(h.frame().lblO(7).text(), digit);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&h.frame().lblO(7));
        QCOMPARE(box->text(QAccessible::Name), digit);
        QCOMPARE(h.media.plays(), presses.size());
        const bool fiveDown = digit.toInt() >= 5;
        QCOMPARE(named(all, "Rod 8, five-bead")->text(QAccessible::Description),
                 fiveDown ? QStringLiteral("counting") : QStringLiteral("at rest"));
    }
};

TOVRIN_TEST_MAIN(AccessTest)
#include "test_access.moc"

// Two applications one after the other in one process, as a test harness or
// an embedding program builds them: each has the window's accessible parts
// anew, and a click and a screen reader's press move beads in each.

#include "app/startup.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace tovrin;
using frame::Row;

class TwoAppsTest : public QObject {
    Q_OBJECT
private slots:
    void eachApplicationPressesBeads() {
        int argc = 1;
        char name[] = "test_two_apps";
        char* argv[] = {name, nullptr};
        for (int round = 1; round <= 2; ++round) {
            QApplication application(argc, argv);
            app::prepareApplication();
            test::Harness h;
            h.click(Row::img5, 14);
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(h.window.get());
            QCOMPARE(window->role(), QAccessible::Window);
            QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&h.frame().view());
            QCOMPARE(frame->childCount(), frame::kRodCount);
            QAccessibleInterface* bead = frame->child(13)->child(frame::topDownLevel(Row::img1));
            QVERIFY2(bead && bead->actionInterface(), qPrintable(QString::number(round)));
            bead->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(h.digits(), QStringLiteral("000000000000015"));
            QCOMPARE(h.media.plays(), 2);
        }
    }
};

// The test makes its own applications.
QTEST_APPLESS_MAIN(TwoAppsTest)
#include "test_two_apps.moc"

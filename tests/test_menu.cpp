// What a screen reader is given of the frame's menu, on the real window: the
// entry the menu opens on, heard with the menu's name until the learner
// moves, its submenu closed; each entry's name, what a level opens and a
// command's key; the menu standing in the frame's window; and the lesson's
// commands readable in every menu that shows them.

#include "app/language.h"
#include "app/lessoncoach.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tovrin;

namespace {

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Opens the frame's menu by Shift+F10 and runs `look` on it once its
// opening is done, then closes it.
void withMenu(test::Harness& h, const std::function<void(QMenu&)>& look) {
    frame::FrameView& view = h.frame().view();
    view.setFocus();
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // What the menu does once it shows, in turn.
        QTest::qWait(20);
        if (!menu)
            return;
        seen = true;
        look(*menu);
        menu->close();
    });
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(seen);
}

// An entry as a screen reader reads it: "name|description|key binding",
// the binding's parts joined by ";".
QString heard(QAction* action) {
    QAccessibleInterface* entry = of(action);
    if (!entry)
        return QStringLiteral("<none>");
    if (entry->role() == QAccessible::Separator)
        return QStringLiteral("<separator>");
    QAccessibleActionInterface* actions = entry->actionInterface();
    const QString binding = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                                .join(QLatin1Char(';'));
    return QStringLiteral("%1|%2|%3")
        .arg(entry->text(QAccessible::Name), entry->text(QAccessible::Description), binding);
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() { app::useLocale(QLocale(QStringLiteral("en_US"))); }

    // The menu opens on one entry, always the same: the lesson's first
    // command while one runs, else the level last chosen, else the first
    // level. As it opens the entry is heard with the menu's name, and a
    // level says the operation last chosen; its submenu stays closed until
    // Right. The next key takes the menu's name away again.
    void opensOnOneEntry_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("nothing chosen") << ""
                                        << "Level 1: direct moves"
                                        << "Lessons menu, Level 1: direct moves"
                                        << "Level 1: direct moves";
        QTest::newRow("a level chosen") << "level"
                                        << "Level 3: 10's complement"
                                        << "Lessons menu, Level 3: 10's complement, taking away"
                                        << "Level 3: 10's complement, taking away";
        // A level of one operation is heard as its name alone.
        QTest::newRow("a level of dividing chosen")
            << "divide"
            << "Level 10: dividing by two digits"
            << "Lessons menu, Level 10: dividing by two digits"
            << "Level 10: dividing by two digits";
        QTest::newRow("in a lesson") << "lesson"
                                     << "Hint"
                                     << "Lessons menu, Hint"
                                     << "Hint";
    }
    void opensOnOneEntry() {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(QString, opening);
        QFETCH(QString, afterwards);
        test::Harness h;
        app::LessonCoach& coach = h.window->lessons();
        if (before == QLatin1String("level"))
            coach.setLastChoice(
                app::LessonChoice{lesson::Level::TenComplement, lesson::Operation::Subtract});
        if (before == QLatin1String("divide"))
            coach.setLastChoice(
                app::LessonChoice{lesson::Level::DivideTwoDigits, lesson::Operation::Divide});
        if (before == QLatin1String("lesson"))
            coach.startLevel({lesson::Level::Direct, lesson::Operation::Add});
        for (int time = 0; time < 2; ++time) {
            withMenu(h, [&](QMenu& menu) {
                QAction* active = menu.activeAction();
                QVERIFY(active);
                QCOMPARE(active->text(), entry);
                QCOMPARE(of(active)->text(QAccessible::Name), opening);
                QVERIFY(of(active)->state().focused);
                if (QMenu* sub = active->menu()) {
                    QVERIFY(!sub->isVisible());
                    QVERIFY(sub->isEnabled());
                }
                QTest::keyClick(&menu, Qt::Key_Down);
                QVERIFY(menu.activeAction() != active);
                QCOMPARE(of(active)->text(QAccessible::Name), afterwards);
                QVERIFY(!of(menu.activeAction())
                             ->text(QAccessible::Name)
                             .contains(QStringLiteral("Lessons menu")));
            });
        }
    }

    // Each entry in a lesson's menu as a screen reader reads it: a command
    // with its key as its shortcut, a level with "submenu" after its name,
    // the teacher's own exercise with neither.
    void entriesTellWhatTheyDo() {
        test::Harness h;
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
        QStringList entries;
        QStringList submenus;
        withMenu(h, [&](QMenu& menu) {
            QTest::keyClick(&menu, Qt::Key_Down); // the menu's name gone
            QTest::keyClick(&menu, Qt::Key_Up);
            for (QAction* action : menu.actions()) {
                entries << heard(action);
                if (QMenu* sub = action->menu()) {
                    QAccessibleInterface* entry = of(action);
                    QCOMPARE(entry->childCount(), 1);
                    QCOMPARE(entry->child(0)->object(), sub);
                    QCOMPARE(entry->child(0)->parent(), entry);
                    QCOMPARE(entry->actionInterface()->actionNames(),
                             QStringList{QAccessibleActionInterface::showMenuAction()});
                    QStringList ops;
                    for (QAction* op : sub->actions())
                        ops << heard(op);
                    submenus << ops.join(QLatin1String(" / "));
                }
            }
        });
        QCOMPARE(
            entries,
            (QStringList{
                "Hint||;;H", "Go to the bead||;;G", "Next exercise||;;N", "Take back||;;Ctrl+Z",
                "End lesson||;;Esc", "<separator>", "Level 1: direct moves, adding|submenu|",
                "Level 2: 5's complement|submenu|", "Level 3: 10's complement|submenu|",
                "Level 4: both complements|submenu|", "Level 5: two and three digits|submenu|",
                "Level 6: decimals|submenu|", "Level 7: multiplying by one digit||",
                "Level 8: multiplying by two digits||", "Level 9: dividing by one digit||",
                "Level 10: dividing by two digits||", "Level 11: dividing with a remainder||",
                QString::fromUtf8("Your own exercise…||")}));
        // The level of the lesson running is the one last chosen.
        QCOMPARE(submenus, QStringList(6, QStringLiteral("Adding|| / Taking away||")));
    }

    // The menu stands in the frame's window for a screen reader: the frame
    // lists it after its rods while it is open, and what is listed leads
    // back to where it is listed.
    void menuStandsInTheFrame() {
        test::Harness h;
        QAccessibleInterface* frame = of(&h.frame().view());
        withMenu(h, [&](QMenu& menu) {
            QAccessibleInterface* popup = of(&menu);
            QCOMPARE(popup->role(), QAccessible::PopupMenu);
            QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("Lessons"));
            QCOMPARE(popup->parent(), frame);
            QCOMPARE(frame->childCount(), frame::kRodCount + 1);
            QCOMPARE(frame->child(frame::kRodCount), popup);
            QCOMPARE(frame->indexOfChild(popup), frame::kRodCount);
            QCOMPARE(popup->childCount(), static_cast<int>(menu.actions().size()));
            for (int i = 0; i < popup->childCount(); ++i) {
                QCOMPARE(popup->child(i)->parent(), popup);
                QCOMPARE(popup->indexOfChild(popup->child(i)), i);
            }
        });
        QCOMPARE(frame->childCount(), frame::kRodCount);
    }

    // The lesson's commands stand in one menu after another: each time they
    // belong to the menu that shows them, and can be read and pressed.
    void commandsReadableInEveryMenu() {
        test::Harness h;
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
        QAction& hint = h.window->lessons().hintAction();
        for (int time = 0; time < 3; ++time) {
            withMenu(h, [&](QMenu& menu) {
                QAccessibleInterface* entry = of(&hint);
                QVERIFY(entry->isValid());
                QCOMPARE(entry->parent(), of(&menu));
                QVERIFY(!entry->state().invisible);
                QVERIFY(entry->rect().intersects(menu.geometry()));
            });
        }
    }
};

TOVRIN_TEST_MAIN(MenuTest)
#include "test_menu.moc"

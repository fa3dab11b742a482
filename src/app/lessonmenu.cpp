#include "app/lessonmenu.h"

#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "app/menuaccess.h"
#include "frame/frameview.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <span>
#include <utility>

namespace tovrin::app {

namespace {

// Once the menu is in view, with all its opening has changed, a screen
// reader is told the entry it stands on.
void tellSoon(QMenu& menu) {
    QTimer::singleShot(0, &menu, [&menu] { tellActiveEntry(menu); });
}

// Qt opens the submenu of the entry highlighted as the menu shows; the
// menu opens on the entry itself, and Right opens its submenu. A disabled
// submenu stays closed while the entry stays enabled.
void holdSubmenu(QAction& entry) {
    if (QMenu* sub = entry.menu()) {
        sub->setEnabled(false);
        entry.setEnabled(true);
    }
}

void releaseSubmenu(QMenu& menu) {
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu())
            sub->setEnabled(true);
}

} // namespace

// The level last chosen, as a screen reader hears its entry: with the
// operation it was chosen for.
QString LessonMenu::lastLevelName(const QString& level, lesson::Operation op) {
    switch (op) {
    case lesson::Operation::Add:
        //: The level last chosen, adding, as a screen reader hears it in the frame's menu: %1
        //: the level ("Level 3: 10's complement").
        return tr("%1, adding").arg(level);
    case lesson::Operation::Subtract:
        //: The level last chosen, taking away, as a screen reader hears it in the frame's menu:
        //: %1 the level ("Level 3: 10's complement").
        return tr("%1, taking away").arg(level);
    case lesson::Operation::Multiply:
    case lesson::Operation::Divide:
        return level; // its name says its operation
    }
    return level;
}

LessonMenu::LessonMenu(LessonCoach& coach, frame::FrameView& view)
    : QObject(&coach), coach_(coach), view_(view) {
    setObjectName(QStringLiteral("lessonMenu"));
    for (QAction* command : {&coach_.hintAction(), &coach_.goAction(), &coach_.nextAction(),
                             &coach_.takeBackAction(), &coach_.endAction()})
        tellEntries(*command);
    connect(&view_, &QWidget::customContextMenuRequested, this, &LessonMenu::show);
}

void LessonMenu::fill(QMenu& menu) {
    //: The frame's menu as a screen reader names it as it opens.
    menu.setAccessibleName(tr("Lessons"));
    // The entry the menu opens on: the lesson's first command while one
    // runs, else the level last chosen, else the first level.
    QAction* opening = nullptr;
    if (coach_.active()) {
        menu.addActions({&coach_.hintAction(), &coach_.goAction(), &coach_.nextAction(),
                         &coach_.takeBackAction(), &coach_.endAction()});
        tellEntries(*menu.addSeparator());
        opening = &coach_.hintAction();
    }
    const std::optional<LessonChoice> last = coach_.lastChoice();
    QAction* lastLevel = nullptr;
    QAction* firstLevel = nullptr;
    for (int l = 1; l <= lesson::kLevelCount; ++l) {
        const auto level = static_cast<lesson::Level>(l);
        const QString levelName = LessonWords::levelName(level);
        const std::span<const lesson::Operation> ops = lesson::operationsOf(level);
        if (ops.size() == 1) {
            // A level of one operation (multiplying, dividing) starts at once.
            const lesson::Operation op = ops.front();
            QAction* entry = menu.addAction(levelName, &coach_, [this, level, op] {
                coach_.startLevel({level, op});
            });
            tellEntries(*entry);
            if (last && last->level == level)
                lastLevel = entry;
            if (!firstLevel)
                firstLevel = entry;
            continue;
        }
        QMenu* sub = menu.addMenu(levelName);
        tellMenu(*sub);
        QAction* entry = sub->menuAction();
        //: What a screen reader says of a level's entry in the frame's menu, after its name:
        //: it opens a submenu (adding, taking away).
        setSpokenDescription(*entry, tr("submenu"));
        for (const lesson::Operation op : ops) {
            const QString name = op == lesson::Operation::Add
                                     //: A lesson of a level that adds.
                                     ? LessonWords::tr("Adding")
                                     //: A lesson of a level that takes away.
                                     : LessonWords::tr("Taking away");
            QAction* action = sub->addAction(name, &coach_, [this, level, op] {
                coach_.startLevel({level, op});
            });
            tellEntries(*action);
            if (last && last->level == level && last->operation == op) {
                sub->setActiveAction(action);
                lastLevel = entry;
                setSpokenName(*entry, lastLevelName(levelName, op));
            }
        }
        if (!firstLevel)
            firstLevel = entry;
        // Left or Escape back out of the submenu: the level it came from.
        connect(sub, &QMenu::aboutToHide, &menu, [&menu] { tellSoon(menu); });
    }
    //: The menu's command that asks for the teacher's own exercise.
    tellEntries(*menu.addAction(LessonWords::tr("Your own exercise…"), &coach_,
                                &LessonCoach::startOwnExercise));
    if (!opening)
        opening = lastLevel ? lastLevel : firstLevel;
    holdSubmenu(*opening);
    menu.setActiveAction(opening);
    // As the menu opens, its entry is heard with the menu's name, until the
    // learner moves on or the menu closes.
    const QString own = spokenName(*opening);
    //: The entry the frame's menu opens on, as a screen reader hears it as the menu opens:
    //: %1 the entry ("Hint", "Level 3: 10's complement, adding").
    setSpokenName(*opening, tr("Lessons menu, %1").arg(own.isEmpty() ? opening->text() : own));
    auto settled = std::make_shared<bool>(false);
    const auto settle = [opening, own, settled] {
        if (!std::exchange(*settled, true))
            setSpokenName(*opening, own);
    };
    connect(&menu, &QMenu::hovered, &menu, settle);
    connect(&menu, &QMenu::aboutToHide, &menu, settle);
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu())
            connect(sub, &QMenu::aboutToShow, &menu, settle);
    connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        QTimer::singleShot(0, &menu, [&menu] {
            releaseSubmenu(menu);
            tellActiveEntry(menu);
        });
    });
}

void LessonMenu::show(const QPoint& pos) {
    QMenu menu(&view_);
    tellMenu(menu);
    menu.setObjectName(QStringLiteral("lessonMenu"));
    fill(menu);
    menu.exec(view_.mapToGlobal(pos));
}

} // namespace tovrin::app

#include "app/lessonmenu.h"

#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "frame/frameview.h"

#include <QAction>
#include <QMenu>

namespace tovrin::app {

LessonMenu::LessonMenu(LessonCoach& coach, frame::FrameView& view)
    : QObject(&coach), coach_(coach), view_(view) {
    setObjectName(QStringLiteral("lessonMenu"));
    connect(&view_, &QWidget::customContextMenuRequested, this, &LessonMenu::show);
}

void LessonMenu::fill(QMenu& menu) {
    if (coach_.active()) {
        menu.addActions({&coach_.hintAction(), &coach_.goAction(), &coach_.nextAction(),
                         &coach_.takeBackAction(), &coach_.endAction()});
        menu.addSeparator();
    }
    const std::optional<LessonChoice> last = coach_.lastChoice();
    QAction* preferred = nullptr;
    for (int l = 1; l <= lesson::kLevelCount; ++l) {
        const auto level = static_cast<lesson::Level>(l);
        QMenu* sub = menu.addMenu(LessonWords::levelName(level));
        for (const lesson::Operation op : {lesson::Operation::Add, lesson::Operation::Subtract}) {
            const QString name = op == lesson::Operation::Add
                                     //: A lesson of a level that adds.
                                     ? LessonWords::tr("Adding")
                                     //: A lesson of a level that takes away.
                                     : LessonWords::tr("Taking away");
            QAction* action = sub->addAction(name, &coach_, [this, level, op] {
                coach_.startLevel({level, op});
            });
            if (last && last->level == level && last->operation == op) {
                sub->setActiveAction(action);
                preferred = sub->menuAction();
            }
        }
    }
    //: The menu's command that asks for the teacher's own exercise.
    menu.addAction(LessonWords::tr("Your own exercise…"), &coach_, &LessonCoach::startOwnExercise);
    if (preferred && !coach_.active())
        menu.setActiveAction(preferred);
}

void LessonMenu::show(const QPoint& pos) {
    QMenu menu(&view_);
    menu.setObjectName(QStringLiteral("lessonMenu"));
    fill(menu);
    menu.exec(view_.mapToGlobal(pos));
}

} // namespace tovrin::app

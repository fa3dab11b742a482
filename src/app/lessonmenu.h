#pragma once
// The frame's context menu: the lesson's commands while one runs, then the
// levels, each adding or taking away, and the teacher's own exercise.

#include "lesson/plan.h"

#include <QObject>
#include <QString>

class QMenu;
class QPoint;

namespace tovrin::frame {
class FrameView;
}

namespace tovrin::app {

class LessonCoach;

class LessonMenu final : public QObject {
    Q_OBJECT
public:
    LessonMenu(LessonCoach& coach, frame::FrameView& view);

    // Fills `menu` with the lessons, and the lesson's commands while one
    // runs.
    void fill(QMenu& menu);
    // Opens the menu at `pos` in the view, and runs what is chosen.
    void show(const QPoint& pos);

private:
    static QString lastLevelName(const QString& level, lesson::Operation op);

    LessonCoach& coach_;
    frame::FrameView& view_;
};

} // namespace tovrin::app

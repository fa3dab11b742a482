// Time from a bead's mouse click, and from a key press on the frame, to the
// window repainted, sound off; and from a click in a lesson, judged against
// the plan and its words said, to the same. Prints the median and the 95th
// percentile of each over a few thousand presses.

#include "app/lessoncoach.h"
#include "app/startup.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "support/fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tovrin;

namespace {

// Times `press(i)` followed by the repaint and flush it causes.
void report(const char* name, const std::function<void(int)>& press) {
    constexpr int kPresses = 3000;
    std::vector<double> micros;
    micros.reserve(kPresses);
    for (int i = 0; i < kPresses; ++i) {
        QElapsedTimer timer;
        timer.start();
        press(i);
        // The moved beads and the digit box are painted and flushed here.
        QApplication::processEvents();
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%s_to_repaint_median_us %.1f\n", name, micros[micros.size() / 2]);
    std::printf("%s_to_repaint_p95_us %.1f\n", name, micros[micros.size() * 95 / 100]);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::prepareApplication();
    test::Harness h;
    h.window->chkSound().setChecked(false);
    QApplication::processEvents();
    frame::FrameView& view = h.frame().view();

    const frame::Row rows[] = {frame::Row::img1, frame::Row::img3, frame::Row::img5,
                               frame::Row::img2, frame::Row::img4};
    report("click", [&](int i) {
        const frame::Bead bead{rows[i % 5], (i * 7) % frame::kRodCount};
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.beadRect(bead).center());
    });

    // On the frame: Space presses the bead under the cursor and a digit key
    // sets its rod, in turn.
    QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Backtab, Qt::ShiftModifier);
    report("key", [&](int i) {
        if (i % 2 == 0)
            QTest::keyClick(&view, Qt::Key_Space);
        else
            QTest::keyClick(&view, Qt::Key(Qt::Key_0 + i % 10));
    });

    // In a lesson of fourteen steps: the next move's bead clicked and
    // clicked again (a move made and taken back by hand), and every fourth
    // pair a rod no step works (off the plan, then back on it).
    app::LessonCoach& coach = h.window->lessons();
    coach.startExercise({2345678901234, 8765432109876, 0, lesson::Operation::Add});
    h.setRods(QStringLiteral("002345678901234"));
    QApplication::processEvents();
    const lesson::Location at = coach.session().location();
    if (!at.next)
        return 1;
    const frame::Bead right{at.next->row, at.next->rod};
    const frame::Bead wrong{frame::Row::img1, 0};
    report("lesson_click", [&](int i) {
        const frame::Bead bead = i % 8 >= 6 ? wrong : right;
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.beadRect(bead).center());
    });
    return 0;
}

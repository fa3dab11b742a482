// The real program started as a user starts it, clicked 1,000 times on its
// beads, and closed in order. Run under LeakSanitizer (or valgrind) it shows
// whether the program leaks memory of its own.

#include "app/startup.h"
#include "frame/frameview.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    return tovrin::app::runProgram(argc, argv, [](QWidget& window) {
        QTimer::singleShot(0, &window, [&window] {
            auto* frame = window.findChild<tovrin::frame::FrameView*>();
            for (int i = 0; i < 1000; ++i) {
                const int bead = (i * 37) % 75; // rod by rod, row by row
                const tovrin::frame::Bead b{static_cast<tovrin::frame::Row>(bead % 5), bead / 5};
                QTest::mouseClick(frame, Qt::LeftButton, {}, frame->beadRect(b).center());
            }
            window.close();
        });
    });
}

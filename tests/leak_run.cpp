// The real program started as a user starts it, clicked 1,000 times on its
// beads, and closed in order. Run under LeakSanitizer (or valgrind) it shows
// whether the program leaks memory of its own.

#include "app/startup.h"
#include "frame/frameparts.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    return tovrin::app::runProgram(argc, argv, [](QWidget& window) {
        QTimer::singleShot(0, &window, [&window] {
            const auto beads = window.findChildren<tovrin::frame::BeadPicture*>();
            for (int i = 0; i < 1000; ++i)
                QTest::mouseClick(beads[(i * 37) % beads.size()], Qt::LeftButton);
            window.close();
        });
    });
}

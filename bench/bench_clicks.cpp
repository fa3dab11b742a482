// Time from a bead's mouse click to the window repainted, sound off.
// Prints the median and the 95th percentile over a few thousand clicks.

#include "app/startup.h"
#include "frame/countingframe.h"
#include "frame/frameparts.h"
#include "support/fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tovrin;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::prepareApplication();
    test::Harness h;
    h.window->chkSound().setChecked(false);
    QApplication::processEvents();

    const frame::Row rows[] = {frame::Row::img1, frame::Row::img3, frame::Row::img5,
                               frame::Row::img2, frame::Row::img4};
    std::vector<double> micros;
    constexpr int kClicks = 3000;
    micros.reserve(kClicks);
    for (int i = 0; i < kClicks; ++i) {
        auto& bead = h.frame().bead(rows[i % 5], (i * 7) % frame::kRodCount);
        auto& view = h.frame().view();
        const QPoint at = view.beadRect(bead).center();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        // The moved beads and the digit box are painted and flushed here.
        QApplication::processEvents();
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("click_to_repaint_median_us %.1f\n", micros[micros.size() / 2]);
    std::printf("click_to_repaint_p95_us %.1f\n", micros[micros.size() * 95 / 100]);
    return 0;
}

// The click heard: time from a bead's mouse click to the first audible
// sample at a private PulseAudio null sink, the first click after start-up
// included; and the click handler's time with Sound on against Sound off.
// Usage: bench_sound <folder of the program, its module and click2.wav>

#include "app/startup.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "sound/clicksound.h"
#include "sound/serverdriver.h"
#include "support/fakes.h"
#include "support/pulseserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

using namespace tovrin;
using frame::Row;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Median time of the click handler alone (no repaint), in microseconds.
double handlerMicros(test::Harness& h, int clicks) {
    std::vector<double> us;
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer t;
        t.start();
        h.click(i % 2 ? Row::img4 : Row::img2, i % 15);
        us.push_back(t.nsecsElapsed() / 1000.0);
        if (i % 50 == 0)
            QApplication::processEvents();
    }
    return median(us);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::prepareApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    test::PulseServer pulse;
    const QString why = pulse.start();
    if (!why.isEmpty()) {
        std::fprintf(stderr, "bench_sound: no private sound server: %s\n", qPrintable(why));
        return 1;
    }
    if (!pulse.startRecording()) {
        std::fprintf(stderr, "bench_sound: the sink's monitor delivered nothing\n");
        return 1;
    }

    sound::ServerDriver driver({folder.toStdString()});
    test::Harness h({}, true, &driver);
    h.folder = folder;
    // As the program does after its first frame.
    driver.prepare(sound::ClickSound::clickPath(folder));
    pulse.pump(300);

    std::vector<double> latencyMs;
    double first = -1;
    int missed = 0;
    for (int i = 0; i < 25; ++i) {
        const qint64 t0 = pulse.clock().nsecsElapsed();
        h.click(Row::img1, i % 15);
        qint64 heard = -1;
        for (int waited = 0; waited < 1000 && heard < 0; waited += 5) {
            pulse.pump(5);
            heard = pulse.firstLoudAfter(t0, 1000);
        }
        if (heard < 0)
            ++missed;
        else
            latencyMs.push_back((heard - t0) / 1e6);
        if (i == 0)
            first = heard < 0 ? -1 : (heard - t0) / 1e6;
        pulse.pump(150);
    }
    std::printf("click_to_audible_median_ms %.1f\n", median(latencyMs));
    std::printf("click_to_audible_first_ms %.1f\n", first);
    std::printf("clicks_not_heard %d\n", missed);

    // 15-digit Presets with Sound on: how long the window's thread is busy
    // (handler and repaint), and whether all 15 clicks are heard.
    {
        std::vector<double> busyMs;
        int fewestPlayed = 15, fewestHeard = 15;
        const QString numbers[] = {"123456789012345", "987654321098765", "555555555555555",
                                   "102030405060708", "999999999999999", "314159265358979",
                                   "271828182845904"};
        for (const QString& number : numbers) {
            pulse.pump(300);
            const int playedBefore = driver.stats().played;
            const qint64 t0 = pulse.clock().nsecsElapsed();
            h.window->entry().txtPre().setText(number);
            QElapsedTimer busy;
            busy.start();
            QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
            QApplication::processEvents(); // and the repaint of 15 rods
            busyMs.push_back(busy.nsecsElapsed() / 1e6);
            pulse.pump(1000);
            driver.waitIdle(std::chrono::seconds(5));
            // Separate clicks: a loud sample after at least 5 ms of quiet.
            int onsets = 0, quiet = 1000;
            for (const auto& chunk : pulse.chunks()) {
                if (chunk.arrivedNs < t0)
                    continue;
                for (qint16 v : chunk.samples) {
                    if (std::abs(int(v)) > 1500 && quiet >= 220)
                        ++onsets;
                    quiet = std::abs(int(v)) < 150 ? quiet + 1 : 0;
                }
            }
            fewestPlayed = std::min(fewestPlayed, driver.stats().played - playedBefore);
            fewestHeard = std::min(fewestHeard, onsets);
        }
        std::printf("preset15_ui_busy_median_ms %.2f\n", median(busyMs));
        std::printf("preset15_clicks_played_fewest %d\n", fewestPlayed);
        std::printf("preset15_clicks_heard_fewest %d\n", fewestHeard);
    }

    // Handler time: the recording driver stands in for nothing here; the
    // real driver with Sound on against Sound off.
    h.window->chkSound().setChecked(true);
    handlerMicros(h, 200);
    const double on = handlerMicros(h, 2000);
    h.window->chkSound().setChecked(false);
    const double off = handlerMicros(h, 2000);
    std::printf("click_handler_sound_on_us %.1f\n", on);
    std::printf("click_handler_sound_off_us %.1f\n", off);
    std::printf("click_handler_sound_cost_us %.1f\n", on - off);
    return 0;
}

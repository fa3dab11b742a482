// The click heard: time from a bead's mouse click to the first audible
// sample at a private PulseAudio null sink, warm and for a click 0.1 s after
// the window appears; a click right after a 15-digit Preset; the click
// handler's time with Sound on against Sound off; and how long the player
// takes to end.
// Usage: bench_sound <folder of the program, its module and click2.wav>

#include "app/startup.h"
#include "childrun.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "sound/serverplayer.h"
#include "support/fakes.h"
#include "support/fakeserver.h"
#include "support/pulsedaemon.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tovrin;
using frame::Row;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Median time of the click handler alone (no repaint), in microseconds.
double handlerMicros(test::Harness& h, int clicks) {
    std::vector<double> us;
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer t;
        t.start();
        h.click(i % 2 ? Row::img4 : Row::img2, i % frame::kRodCount);
        us.push_back(t.nsecsElapsed() / 1000.0);
        if (i % 50 == 0)
            QApplication::processEvents();
    }
    return median(us);
}

// Clicks a bead and returns the milliseconds until the sink hears it, or -1.
double clickToAudible(test::PulseDaemon& pulse, test::Harness& h, int rod) {
    const qint64 t0 = pulse.clock().nsecsElapsed();
    h.click(Row::img1, rod);
    qint64 heard = -1;
    for (int waited = 0; waited < 1000 && heard < 0; waited += 5) {
        pulse.pump(5);
        heard = pulse.firstLoudAfter(t0, 1000);
    }
    return heard < 0 ? -1 : (heard - t0) / 1e6;
}

// Separate clicks heard since `t0`: a loud sample after 5 ms of quiet.
// A resampling server (PipeWire) softens the attack, so the quiet need not
// end right at the loud sample.
int onsetsSince(test::PulseDaemon& pulse, qint64 t0) {
    int onsets = 0, quiet = 0;
    bool armed = true;
    for (const auto& chunk : pulse.chunks()) {
        if (chunk.arrivedNs < t0)
            continue;
        for (qint16 v : chunk.samples) {
            if (std::abs(int(v)) > 1500 && armed) {
                ++onsets;
                armed = false;
            }
            quiet = std::abs(int(v)) < 150 ? quiet + 1 : 0;
            armed = armed || quiet >= 220;
        }
    }
    return onsets;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::prepareApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const std::string module = (folder + QStringLiteral("/libtovrin-pulse.so")).toStdString();
    const std::string click = (folder + QStringLiteral("/click2.wav")).toStdString();

    test::PulseDaemon pulse;
    const QString why = pulse.start();
    if (!why.isEmpty()) {
        std::fprintf(stderr, "bench_sound: no private sound server: %s\n", qPrintable(why));
        return 1;
    }
    if (!pulse.startRecording()) {
        std::fprintf(stderr, "bench_sound: the sink's monitor delivered nothing\n");
        return 1;
    }

    // The first click, 0.1 s after the window appears, prepared as the
    // program does it; a fresh player and window each time.
    std::vector<double> firstMs;
    int missed = 0;
    for (int run = 0; run < 7; ++run) {
        sound::ServerPlayer player(sound::pulseModule(module), click);
        test::Harness h({}, false, &player);
        app::prepareSoundAfterFirstFrame(*h.window, player);
        QElapsedTimer shown;
        shown.start();
        h.window->show();
        pulse.pump(100 - int(shown.elapsed()));
        const double ms = clickToAudible(pulse, h, run);
        ms < 0 ? ++missed : (firstMs.push_back(ms), 0);
        pulse.pump(100);
    }

    // The server's answers counted, as the tests count them.
    test::CountingServer server(sound::pulseModule(module));
    sound::ServerPlayer player(server.factory(), click);
    test::Harness h({}, true, &player);
    player.prepare();
    server.waitUntil([](const auto& c) { return c.uploads == 1; }, 5s);
    pulse.pump(300);
    const auto playedTo = [&](int n) { // the time of the n-th play answered
        server.waitUntil([n](const auto& c) { return c.played >= n; }, 5s);
        return server.counts().lastPlayed;
    };

    std::vector<double> warmMs, warmServerMs;
    for (int i = 0; i < 25; ++i) {
        const auto t0 = Clock::now();
        const double ms = clickToAudible(pulse, h, i % frame::kRodCount);
        ms < 0 ? ++missed : (warmMs.push_back(ms), 0);
        warmServerMs.push_back(msBetween(t0, playedTo(i + 1)));
        pulse.pump(150);
    }
    std::printf("click_to_audible_warm_median_ms %.1f\n", median(warmMs));
    std::printf("click_to_audible_first_median_ms %.1f\n", median(firstMs));
    std::printf("clicks_not_heard %d\n", missed);
    std::printf("click_to_server_median_ms %.1f\n", median(warmServerMs));

    // 15-digit Presets with Sound on: how long the window's thread is busy
    // (handler and repaint), and whether all 15 clicks are heard. Then a
    // bead click 60 ms into the next Preset's run of clicks: how soon the
    // server starts it, and how many of that Preset's clicks still sounded.
    {
        std::vector<double> busyMs, afterMs;
        int fewestPlayed = frame::kRodCount, fewestHeard = frame::kRodCount, mostCutShort = 0;
        const QString numbers[] = {"123456789012345", "987654321098765", "555555555555555",
                                   "102030405060708", "999999999999999", "314159265358979",
                                   "271828182845904"};
        for (const QString& number : numbers) {
            pulse.pump(300);
            server.waitQuiet(200ms, 5s);
            const int playedBefore = server.counts().played;
            const qint64 t0 = pulse.clock().nsecsElapsed();
            h.window->entry().txtPre().setText(number);
            QElapsedTimer busy;
            busy.start();
            QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
            QApplication::processEvents(); // and the repaint of 15 rods
            busyMs.push_back(busy.nsecsElapsed() / 1e6);
            pulse.pump(1000);
            server.waitQuiet(200ms, 5s);
            fewestPlayed = std::min(fewestPlayed, server.counts().played - playedBefore);
            fewestHeard = std::min(fewestHeard, onsetsSince(pulse, t0));

            const int before = server.counts().played;
            QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
            pulse.pump(60);
            const auto clicked = Clock::now();
            h.click(Row::img1, 7);
            server.waitQuiet(200ms, 5s);
            afterMs.push_back(msBetween(clicked, server.counts().lastPlayed));
            mostCutShort =
                std::max(mostCutShort, frame::kRodCount - (server.counts().played - before - 1));
        }
        std::printf("preset15_ui_busy_median_ms %.2f\n", median(busyMs));
        std::printf("preset15_clicks_played_fewest %d\n", fewestPlayed);
        std::printf("preset15_clicks_heard_fewest %d\n", fewestHeard);
        std::printf("click_60ms_into_preset15_to_server_median_ms %.1f\n", median(afterMs));
        std::printf("preset15_clicks_dropped_by_that_click_most %d\n", mostCutShort);
    }

    // The program's end after SIGTERM, with the player connected, without a
    // server, and with a server that accepts and never answers.
    {
        QTemporaryDir dir;
        const QString program = folder + QStringLiteral("/tovrin");
        const QString working = qEnvironmentVariable("PULSE_SERVER");
        std::vector<double> withServer, without, hanging;
        for (int i = 0; i < 5; ++i) {
            withServer.push_back(
                test::msToEnd(program, working, dir.path(), [&] { pulse.pump(500); }));
            without.push_back(test::msToEnd(program, QStringLiteral("unix:/nonexistent/native"),
                                            dir.path(), [&] { pulse.pump(500); }));
            const QString socket = dir.filePath(QStringLiteral("silent%1").arg(i));
            test::SilentSocket silent(socket);
            hanging.push_back(test::msToEnd(program, QStringLiteral("unix:") + socket, dir.path(),
                                            [&] { silent.accept(10000); }));
        }
        std::printf("exit_after_close_with_server_median_ms %.0f\n", median(withServer));
        std::printf("exit_after_close_no_server_median_ms %.0f\n", median(without));
        std::printf("exit_after_close_silent_server_median_ms %.0f\n", median(hanging));
    }

    // Peak memory over a whole run of the program with sound: five bead
    // presses heard at the server, against the one-label window.
    {
        const std::string tovrin = (folder + QStringLiteral("/startup_probe_tovrin")).toStdString();
        const std::string label =
            (folder + QStringLiteral("/bench/startup_probe_label")).toStdString();
        const bench::Env clicks{{"TOVRIN_PROBE_CLICKS", "5"}};
        std::vector<double> withSound, oneLabel;
        int fewestHeard = 5;
        for (int i = 0; i < 5; ++i) {
            const qint64 t0 = pulse.clock().nsecsElapsed();
            const bench::Sample run = bench::runOnce(tovrin.c_str(), false, clicks);
            pulse.pump(300);
            fewestHeard = std::min(fewestHeard, onsetsSince(pulse, t0));
            const bench::Sample base = bench::runOnce(label.c_str(), false, clicks);
            if (!run.ok || !base.ok) {
                std::fprintf(stderr, "bench_sound: a probe failed\n");
                return 1;
            }
            withSound.push_back(double(run.maxRssKb));
            oneLabel.push_back(double(base.maxRssKb));
        }
        std::printf("peak_rss_run_with_sound_kb %.0f\n", median(withSound));
        std::printf("peak_rss_run_with_sound_clicks_heard_fewest %d\n", fewestHeard);
        std::printf("peak_rss_one_label_window_kb %.0f\n", median(oneLabel));
        std::printf("peak_rss_run_with_sound_ratio_to_one_label %.3f\n",
                    median(withSound) / median(oneLabel));
    }

    // Handler time: the real player with Sound on against Sound off.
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

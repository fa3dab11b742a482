// One save of both settings, as a change of either makes on the window's
// thread: the median and the 95th percentile over a few hundred saves into
// a folder of its own on the disk that holds the temporary folder.

#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tovrin;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    app::IniSettingsStore store(home.path());
    constexpr int kSaves = 500;
    std::vector<double> micros;
    micros.reserve(kSaves);
    for (int i = 0; i < kSaves; ++i) {
        // Every save is a change, as the window saves only changes.
        const app::StoredSettings settings{.decimalPlaces = static_cast<std::int16_t>(i % 17 - 1),
                                           .sound = i % 2 == 0};
        QElapsedTimer timer;
        timer.start();
        store.save(settings);
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("settings_save_median_us %.0f\n", micros[micros.size() / 2]);
    std::printf("settings_save_p95_us %.0f\n", micros[micros.size() * 95 / 100]);
    return 0;
}

// Whole-process start-up: the program against an empty Qt window, run in
// turns. Each run is timed from exec to exit (first frame painted, then an
// orderly close); peak memory from the kernel's account of the child.
// Usage: bench_startup <tovrin probe> <empty probe> [pairs] [one-label probe]
// The one-label probe, when given, is timed too: an empty window that shows
// one line of text, to tell the cost of the font system apart.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double ms;
    long maxRssKb;
    bool ok;
};

Sample runOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss,
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <tovrin probe> <empty probe> [pairs]\n", argv[0]);
        return 2;
    }
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 20;
    runOnce(argv[1]); // warm the file cache for both
    runOnce(argv[2]);
    std::vector<double> tovrinMs, emptyMs, ratios, tovrinRss, emptyRss;
    for (int i = 0; i < pairs; ++i) {
        const Sample a = runOnce(argv[1]);
        const Sample b = runOnce(argv[2]);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "a probe failed\n");
            return 1;
        }
        tovrinMs.push_back(a.ms);
        emptyMs.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        tovrinRss.push_back(static_cast<double>(a.maxRssKb));
        emptyRss.push_back(static_cast<double>(b.maxRssKb));
    }
    std::printf("startup_tovrin_median_ms %.1f\n", median(tovrinMs));
    std::printf("startup_empty_window_median_ms %.1f\n", median(emptyMs));
    std::printf("startup_ratio_median %.3f\n", median(ratios));
    std::printf("peak_rss_tovrin_kb %.0f\n", median(tovrinRss));
    std::printf("peak_rss_empty_window_kb %.0f\n", median(emptyRss));
    std::printf("peak_rss_ratio %.3f\n", median(tovrinRss) / median(emptyRss));
    if (argc > 4) {
        std::vector<double> labelMs, labelRatios, labelRss;
        for (int i = 0; i < pairs; ++i) {
            const Sample a = runOnce(argv[1]);
            const Sample c = runOnce(argv[4]);
            labelMs.push_back(c.ms);
            labelRatios.push_back(a.ms / c.ms);
            labelRss.push_back(static_cast<double>(c.maxRssKb));
        }
        std::printf("startup_one_label_window_median_ms %.1f\n", median(labelMs));
        std::printf("startup_ratio_to_one_label_median %.3f\n", median(labelRatios));
        std::printf("peak_rss_one_label_window_kb %.0f\n", median(labelRss));
    }
    return 0;
}

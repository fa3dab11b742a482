// Whole-process start-up: the program against an empty Qt window, run in
// turns. Runs are timed from exec to exit (an orderly close right after the
// first frame) and, in runs of their own that end at the first frame, from
// exec to the first frame (as the probe reports it); peak memory at the
// first frame (as the probe reports it) and over the whole run (the
// kernel's account of the child).
// Usage: bench_startup <tovrin probe> <empty probe> [pairs] [one-label probe]
// The one-label probe, when given, is timed too: an empty window that shows
// one line of text, to tell the cost of the font system apart.

#include "childrun.h"

#include <algorithm>

namespace {

using tovrin::bench::runOnce;
using tovrin::bench::Sample;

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
        std::vector<double> firstMs, labelFirstMs, firstRatios, firstRss, labelFirstRss;
        for (int i = 0; i < pairs; ++i) {
            const Sample a = runOnce(argv[1]);
            const Sample c = runOnce(argv[4]);
            const Sample quickA = runOnce(argv[1], true);
            const Sample quickC = runOnce(argv[4], true);
            if (!a.ok || !c.ok || !quickA.ok || !quickC.ok) {
                std::fprintf(stderr, "a probe failed\n");
                return 1;
            }
            labelMs.push_back(c.ms);
            labelRatios.push_back(a.ms / c.ms);
            labelRss.push_back(static_cast<double>(c.maxRssKb));
            firstMs.push_back(quickA.firstMs);
            labelFirstMs.push_back(quickC.firstMs);
            firstRatios.push_back(quickA.firstMs / quickC.firstMs);
            firstRss.push_back(static_cast<double>(quickA.firstRssKb));
            labelFirstRss.push_back(static_cast<double>(quickC.firstRssKb));
        }
        std::printf("startup_one_label_window_median_ms %.1f\n", median(labelMs));
        std::printf("startup_ratio_to_one_label_median %.3f\n", median(labelRatios));
        std::printf("peak_rss_one_label_window_kb %.0f\n", median(labelRss));
        std::printf("first_frame_tovrin_median_ms %.1f\n", median(firstMs));
        std::printf("first_frame_one_label_window_median_ms %.1f\n", median(labelFirstMs));
        std::printf("first_frame_ratio_to_one_label_median %.3f\n", median(firstRatios));
        std::printf("rss_at_first_frame_tovrin_kb %.0f\n", median(firstRss));
        std::printf("rss_at_first_frame_one_label_window_kb %.0f\n", median(labelFirstRss));
        std::printf("rss_at_first_frame_ratio_to_one_label %.3f\n",
                    median(firstRss) / median(labelFirstRss));
    }
    return 0;
}

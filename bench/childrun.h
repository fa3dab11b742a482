#pragma once
// Runs a start-up probe as a child process: the time from exec to exit, the
// kernel's account of its peak memory, and what the probe reports of its
// first frame (time and peak memory then).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tovrin::bench {

struct Sample {
    double ms;       // exec to exit
    long maxRssKb;   // over the whole run
    double firstMs;  // exec to the first frame
    long firstRssKb; // peak at the first frame
    bool ok;
};

// With `quick`, the probe exits at its first frame, so that no run's closing
// work (a settings file synced to disk, the sound libraries loading) can
// spill into the next run's start-up.
using Env = std::vector<std::pair<std::string, std::string>>;
inline Sample runOnce(const char* program, bool quick = false, const Env& env = {}) {
    int report[2];
    if (pipe(report) != 0)
        return {0, 0, 0, 0, false};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        setenv("TOVRIN_PROBE_FD", std::to_string(report[1]).c_str(), 1);
        if (quick)
            setenv("TOVRIN_PROBE_EXIT_AT_FIRST_FRAME", "1", 1);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    char line[128] = {};
    std::size_t got = 0;
    for (ssize_t n;
         got + 1 < sizeof line && (n = read(report[0], line + got, sizeof line - 1 - got)) > 0;)
        got += static_cast<std::size_t>(n);
    close(report[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    long long firstNs = 0;
    long firstRss = 0;
    const bool reported = std::sscanf(line, "%lld %ld", &firstNs, &firstRss) == 2;
    const double startNs = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count());
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss,
            (static_cast<double>(firstNs) - startNs) / 1e6, firstRss,
            reported && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

} // namespace tovrin::bench

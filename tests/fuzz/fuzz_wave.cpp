// Any file as click2.wav: reading it never faults, keeps at most its few
// seconds, and gives whole frames with loud ends.

#include "sound/serverplayer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Aborts by itself instead of using assert, so the checks also hold in builds with NDEBUG.
static void check(bool ok) {
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("click2.wav", MFD_CLOEXEC);
    // The one memory file serves every input, so it is emptied first; otherwise a short input
    // would keep the tail of a longer one before it.
    check(fd >= 0 && ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0);
    check(write(fd, data, size) == static_cast<ssize_t>(size) && lseek(fd, 0, SEEK_SET) == 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const auto clip = tovrin::sound::readClip(path);
    if (!clip)
        return 0;
    check(clip->channels >= 1 && clip->channels <= 8);
    check(!clip->samples.empty());
    check(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0);
    // The small allowance is for rounding in the divisions. A rate of 0 would give infinity here
    // and fail as well.
    check(double(clip->samples.size()) / clip->channels / clip->rate <=
          tovrin::sound::kMaxClipSeconds + 1e-9);
    auto loud = [](std::int16_t s) { return std::abs(int(s)) >= 64; };
    const auto channels = static_cast<std::size_t>(clip->channels);
    bool firstLoud = false, lastLoud = false;
    // One loud channel is enough for a frame. The checks above guarantee at least one whole frame,
    // so both indexes stay inside the samples.
    for (std::size_t c = 0; c < channels; ++c) {
        firstLoud |= loud(clip->samples[c]);
        lastLoud |= loud(clip->samples[clip->samples.size() - channels + c]);
    }
    check(firstLoud && lastLoud);
    return 0;
}

// Any file as click2.wav: the reader never reads out of bounds, keeps at
// most its few seconds, and gives whole frames.

#include "sound/wavclip.h"

#include <cstdlib>

static void check(bool ok) {
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto clip = tovrin::sound::decodeWave(std::span(data, size));
    if (!clip)
        return 0;
    check(clip->channels >= 1 && clip->channels <= 8);
    check(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0);
    check(clip->seconds() <= tovrin::sound::kMaxClipSeconds + 1e-9);
    tovrin::sound::trimSilence(*clip);
    check(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0);
    return 0;
}

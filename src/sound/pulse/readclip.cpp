#include "sound/pulse/readclip.h"

#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovrin::sound {

namespace {

// Drops the frames before the first and after the last one with a sample
// louder than `threshold`: padding that would only delay the click.
void trimSilence(Clip& clip, int threshold = 64) {
    const auto channels = static_cast<std::size_t>(clip.channels);
    const auto loud = [threshold](std::int16_t s) { return std::abs(int(s)) > threshold; };
    const auto first = std::find_if(clip.samples.begin(), clip.samples.end(), loud);
    const auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(), loud);
    if (first == clip.samples.end()) {
        clip.samples.clear();
        return;
    }
    // Whole frames: from the start of the first loud one to the end of the last.
    const auto from = static_cast<std::size_t>(first - clip.samples.begin()) / channels * channels;
    const auto to = (clip.samples.size() - static_cast<std::size_t>(last - clip.samples.rbegin()) +
                     channels - 1) /
                    channels * channels;
    clip.samples.erase(clip.samples.begin() + static_cast<std::ptrdiff_t>(to), clip.samples.end());
    clip.samples.erase(clip.samples.begin(),
                       clip.samples.begin() + static_cast<std::ptrdiff_t>(from));
}

} // namespace

std::optional<Clip> readClip(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Clip> clip = readClip(fd);
    ::close(fd);
    return clip;
}

std::optional<Clip> readClip(int fd) {
    SF_INFO info{};
    // The library closes what it is given, also when it cannot read it.
    SNDFILE* file = sf_open_fd(::dup(fd), SFM_READ, &info, SF_TRUE);
    if (!file)
        return std::nullopt;
    std::optional<Clip> clip;
    if (info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 &&
        info.samplerate <= 384000) {
        const auto most = static_cast<sf_count_t>(kMaxClipSeconds * info.samplerate);
        const sf_count_t frames = std::clamp<sf_count_t>(info.frames, 0, most);
        // Read as floats, where every format meets at full scale 1.0; louder
        // floats clip instead of wrapping.
        std::vector<float> samples(static_cast<std::size_t>(frames * info.channels));
        const sf_count_t got =
            std::max<sf_count_t>(sf_readf_float(file, samples.data(), frames), 0);
        clip = Clip{info.samplerate, info.channels, {}};
        clip->samples.reserve(static_cast<std::size_t>(got * info.channels));
        for (std::size_t i = 0; i < static_cast<std::size_t>(got * info.channels); ++i) {
            const float f = std::isfinite(samples[i]) ? samples[i] * 32768.0f : 0.0f;
            clip->samples.push_back(
                static_cast<std::int16_t>(std::clamp(std::lround(f), -32768L, 32767L)));
        }
        trimSilence(*clip);
        if (clip->samples.empty())
            clip.reset();
    }
    sf_close(file);
    return clip;
}

} // namespace tovrin::sound

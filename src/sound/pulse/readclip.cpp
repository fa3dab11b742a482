#include "sound/soundserver.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovrin::sound {

std::optional<Clip> readClip(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    Clip clip{info.samplerate, info.channels, {}};
    std::vector<std::int16_t>& s = clip.samples;
    if (info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 &&
        info.samplerate <= 384000) {
        // Read as floats, where every format meets at full scale 1.0.
        const auto most = static_cast<sf_count_t>(kMaxClipSeconds * info.samplerate);
        std::vector<float> in(
            static_cast<std::size_t>(std::clamp(info.frames, sf_count_t(0), most) * info.channels));
        const sf_count_t got =
            sf_readf_float(file, in.data(), static_cast<sf_count_t>(in.size()) / info.channels);
        in.resize(static_cast<std::size_t>(std::max(got, sf_count_t(0)) * info.channels));
        for (float f : in) // louder floats clip instead of wrapping
            s.push_back(static_cast<std::int16_t>(std::min(
                std::lround(std::isnan(f) ? 0.0f : std::clamp(f, -1.0f, 1.0f) * 32768), 32767L)));
    }
    sf_close(file);
    // Near-silent frames at either end would only delay the click.
    const auto loud = [](std::int16_t v) { return std::abs(v) > 64; };
    const std::ptrdiff_t n = std::max(info.channels, 1);
    const auto wholeFrames = [n](std::ptrdiff_t samples) { return samples / n * n; };
    const auto first = wholeFrames(std::find_if(s.begin(), s.end(), loud) - s.begin());
    const auto end = wholeFrames(s.rend() - std::find_if(s.rbegin(), s.rend(), loud) + n - 1);
    if (first >= end)
        return std::nullopt;
    s.erase(s.begin() + end, s.end());
    s.erase(s.begin(), s.begin() + first);
    return clip;
}

} // namespace tovrin::sound

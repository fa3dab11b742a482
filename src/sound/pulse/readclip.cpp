#include "sound/soundserver.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace tovrin::sound {

std::optional<Clip> readClip(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    Clip clip{info.samplerate, info.channels, {}};
    if (info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 &&
        info.samplerate <= 384000) {
        // Read as floats, where every format meets at full scale 1.0; louder
        // floats clip instead of wrapping.
        const auto most = static_cast<sf_count_t>(kMaxClipSeconds * info.samplerate);
        std::vector<float> in(
            static_cast<std::size_t>(std::clamp(info.frames, sf_count_t(0), most) * info.channels));
        in.resize(static_cast<std::size_t>(
            std::max(
                sf_readf_float(file, in.data(), static_cast<sf_count_t>(in.size()) / info.channels),
                sf_count_t(0)) *
            info.channels));
        // Near-silent frames at either end would only delay the click.
        const auto loud = [](float f) { return std::abs(f) > 64.0f / 32768; };
        const auto channels = static_cast<std::size_t>(info.channels);
        const std::size_t first =
            static_cast<std::size_t>(std::find_if(in.begin(), in.end(), loud) - in.begin()) /
            channels * channels;
        const std::size_t end =
            (in.size() -
             static_cast<std::size_t>(std::find_if(in.rbegin(), in.rend(), loud) - in.rbegin()) +
             channels - 1) /
            channels * channels;
        for (std::size_t i = first; i < end; ++i) {
            const float f = std::isnan(in[i]) ? 0.0f : std::clamp(in[i], -1.0f, 1.0f);
            clip.samples.push_back(
                static_cast<std::int16_t>(std::min(std::lround(f * 32768), 32767L)));
        }
    }
    sf_close(file);
    return clip.samples.empty() ? std::nullopt : std::optional<Clip>(std::move(clip));
}

} // namespace tovrin::sound

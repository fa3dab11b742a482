#pragma once
// A wave file's sound as 16-bit samples, for the click player. Only the
// first few seconds are ever kept, so a long file costs no more memory than
// a short one, and a malformed file gives no sound instead of a fault.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tovrin::sound {

struct Clip {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved frames

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

inline constexpr double kMaxClipSeconds = 2.0;
// How much of a file is read at most: headers and the first seconds.
inline constexpr std::size_t kMaxWaveBytes = 4u << 20;

// Decodes a RIFF/WAVE image (PCM 8, 16, 24 or 32 bits, or 32-bit float;
// 1 to 8 channels), keeping at most maxSeconds. A data chunk cut short by the
// end of the bytes gives what is there. Anything else gives nothing.
std::optional<Clip> decodeWave(std::span<const std::uint8_t> bytes,
                               double maxSeconds = kMaxClipSeconds);

// Drops the near-silent frames before the first and after the last sound.
// A clip that is silent throughout ends empty.
void trimSilence(Clip& clip, int threshold = 64);

} // namespace tovrin::sound

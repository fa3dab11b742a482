/*
 * Turns the bytes of a RIFF/WAVE image into 16-bit interleaved samples, and cuts the quiet frames
 * off both ends of a clip. decodeWave walks the chunks in file order, remembers what the format
 * chunk says and returns at the first data chunk, with each value converted by sampleAt.
 * trimSilence is a separate step for the caller, which edits a finished clip in place. Nothing is
 * kept between calls.
 */
#include "sound/wavclip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tovrin::sound {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::int16_t sampleAt(const std::uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, sizeof f);
        // clamp lets a NaN through, and lround has no meaningful result for it, so values that are
        // not finite become silence.
        if (!std::isfinite(f))
            return 0;
        f = std::clamp(f, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(f * 32767.0f));
    }
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        return static_cast<std::int16_t>((int(p[0]) - 128) * 256);
    case 16:
        return static_cast<std::int16_t>(le16(p));
    case 24:
        // Skips the lowest byte and keeps the upper 16 bits: the bytes 0x56 0x34 0x12 give 0x1234.
        return static_cast<std::int16_t>(le16(p + 1));
    default: // 32
        return static_cast<std::int16_t>(le16(p + 2));
    }
}

} // namespace

std::optional<Clip> decodeWave(std::span<const std::uint8_t> bytes, double maxSeconds) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    // A whole chunk header must fit, which also keeps the subtraction for `available` from
    // wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = le32(chunk + 4);
        const std::size_t bodyAt = at + 8;
        const std::size_t available = bytes.size() - bodyAt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16)
                return std::nullopt;
            const std::uint8_t* f = chunk + 8;
            format = le16(f);
            channels = le16(f + 2);
            rate = le32(f + 4);
            blockAlign = le16(f + 12);
            bits = le16(f + 14);
            if (format == kExtensible) {
                if (size < 40 || available < 40)
                    return std::nullopt;
                format = le16(f + 24); // the sub-format's leading tag
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            const bool isFloat = format == kFloat && bits == 32;
            const bool isPcm =
                format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            // The exact block size check also makes blockAlign at least 1, so the division below
            // is never by zero.
            if (!(isFloat || isPcm) || channels < 1 || channels > 8 || rate < 1000 ||
                rate > 384000 || blockAlign != channels * (bits / 8))
                return std::nullopt;
            const std::size_t frameBytes = blockAlign;
            // Only whole frames count: 10 bytes of 4-byte frames give 2, and the last 2 bytes are
            // left out.
            std::size_t frames = std::min(size, available) / frameBytes;
            const auto cap = static_cast<std::size_t>(std::max(0.0, maxSeconds) * rate);
            frames = std::min(frames, cap);
            Clip clip;
            clip.rate = static_cast<int>(rate);
            clip.channels = channels;
            clip.samples.reserve(frames * channels);
            const std::uint8_t* p = chunk + 8;
            for (std::size_t i = 0; i < frames * channels; ++i, p += bits / 8)
                clip.samples.push_back(sampleAt(p, bits, isFloat));
            return clip;
        }
        // Chunks are padded to an even size.
        const std::size_t next = bodyAt + size + (size & 1);
        // Where size_t has 32 bits, a huge chunk size can wrap the sum; without this stop the walk
        // could go back and repeat forever.
        if (next <= at)
            break;
        at = next;
    }
    return std::nullopt;
}

void trimSilence(Clip& clip, int threshold) {
    const auto channels = static_cast<std::size_t>(std::max(1, clip.channels));
    const std::size_t frames = clip.frames();
    auto loud = [&](std::size_t frame) {
        for (std::size_t c = 0; c < channels; ++c)
            if (std::abs(int(clip.samples[frame * channels + c])) > threshold)
                return true;
        return false;
    };
    std::size_t first = 0;
    while (first < frames && !loud(first))
        ++first;
    // Covers an empty clip too, so `frames - 1` below cannot wrap.
    if (first == frames) {
        clip.samples.clear();
        return;
    }
    std::size_t last = frames - 1;
    while (last > first && !loud(last))
        --last;
    // The tail goes first, while `last` still counts from the original start. With 10 stereo
    // frames, first 2 and last 6, samples from 14 on go, then the first 4, which leaves 5 frames.
    clip.samples.erase(clip.samples.begin() + static_cast<std::ptrdiff_t>((last + 1) * channels),
                       clip.samples.end());
    clip.samples.erase(clip.samples.begin(),
                       clip.samples.begin() + static_cast<std::ptrdiff_t>(first * channels));
}

} // namespace tovrin::sound

#include "sound/serverplayer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::sound {

std::optional<Clip> readClip(const std::string& path) {
    // Opened without waiting and read only as a regular file: a FIFO without
    // a writer, a device or a folder would block a plain open or never end.
    const struct Fd {
        int fd;
        ~Fd() { // after the sound file
            if (fd >= 0)
                ::close(fd);
        }
    } f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open_fd(f.fd, SFM_READ, &info, SF_FALSE), sf_close);
    const int n = info.channels;
    if (!file || n < 1 || n > 8 || info.samplerate < 1000 || info.samplerate > 384000)
        return std::nullopt;
    // Read as floats, where every format meets at full scale 1.0.
    std::vector<float> in(static_cast<std::size_t>(
        std::clamp<sf_count_t>(info.frames, 0, kMaxClipSeconds * info.samplerate) * n));
    in.resize(std::size_t(
        std::max<sf_count_t>(sf_readf_float(file.get(), in.data(), sf_count_t(in.size()) / n), 0) *
        n));
    std::vector<std::int16_t> s;
    for (float f : in) // louder floats clip instead of wrapping
        s.push_back(static_cast<std::int16_t>(std::min(
            std::lround(std::isnan(f) ? 0.0f : std::clamp(f, -1.0f, 1.0f) * 32768), 32767L)));
    // Near-silent frames at either end would only delay the click.
    const auto loud = [](std::int16_t v) { return std::abs(v) > 64; };
    const auto first = (std::find_if(s.begin(), s.end(), loud) - s.begin()) / n * n;
    const auto end = (s.rend() - std::find_if(s.rbegin(), s.rend(), loud) + n - 1) / n * n;
    if (first >= end)
        return std::nullopt;
    return Clip{info.samplerate, n, {s.begin() + first, s.begin() + end}};
}

} // namespace tovrin::sound

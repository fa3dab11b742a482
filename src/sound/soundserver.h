#pragma once
// What the click player needs of a sound server. The real one lives in a
// module loaded at run time (libtovrin-pulse.so), so that start-up waits for
// no sound library; tests put a scripted one in its place.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tovrin::sound {

// A sound as 16-bit interleaved frames.
struct Clip {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    double seconds() const { return double(samples.size()) / channels / rate; }
};

// Reads any sound file libsndfile reads, when it is a regular file: its
// first seconds only, the near-silent ends trimmed; nothing when it holds no
// sound. Part of the module, with the sound libraries.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);

// Which file `path` names and its version (device, inode, size, times),
// without opening it; "" when it is no regular file.
inline std::string fileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    std::string out;
    for (auto n : {st.st_dev, st.st_ino, std::uint64_t(st.st_size),
                   std::uint64_t(st.st_mtim.tv_sec), std::uint64_t(st.st_mtim.tv_nsec),
                   std::uint64_t(st.st_ctim.tv_sec), std::uint64_t(st.st_ctim.tv_nsec)})
        out += std::to_string(n) + ':';
    return out;
}

// One connection, used by one thread. Every wait ends soon after the stop
// token given to the factory is stopped.
class SoundServer {
public:
    virtual ~SoundServer() = default;
    virtual std::string stamp(const std::string& path) = 0;        // fileStamp, or a stand-in
    virtual std::optional<Clip> load(const std::string& path) = 0; // readClip, or a stand-in
    // Connects on the first call; then tells whether the connection stands.
    virtual bool connect() = 0;
    // Stores a clip in the server's sample cache under `name`.
    virtual bool upload(const std::string& name, const Clip& clip) = 0;
    // Starts a stored sample; false when the server refused it (no such
    // sample: someone took it out) or did not answer.
    virtual bool play(const std::string& name) = 0;
    virtual void remove(const std::string& name) = 0; // without waiting
};

// Makes a new connection; null when there can be none.
using ServerFactory = std::function<std::unique_ptr<SoundServer>(std::stop_token)>;

// The factory of the module in `folder`, loaded when first called.
ServerFactory pulseModule(const std::string& folder);

} // namespace tovrin::sound

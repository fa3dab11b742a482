#pragma once
// What the click player needs of a sound server. The real one lives in a
// module loaded at run time (libtovrin-pulse.so), so that start-up waits for
// no sound library; tests put a scripted one in its place.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovrin::sound {

// A sound as 16-bit interleaved frames.
struct Clip {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    double seconds() const { return double(samples.size()) / channels / rate; }
};

// Reads any sound file libsndfile reads: its first seconds only, the
// near-silent ends trimmed; nothing when it holds no sound. Part of the
// module, with the sound libraries.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);

// One connection. Every wait ends at once after interrupt(), which may come
// from any thread, also before the wait begins.
class SoundServer {
public:
    virtual ~SoundServer() = default;
    virtual std::optional<Clip> load(const std::string& path) = 0; // readClip, or a stand-in
    // Connects on the first call; then tells whether the connection stands.
    virtual bool connect() = 0;
    // Stores a clip in the server's sample cache under `name`.
    virtual bool upload(const std::string& name, const Clip& clip) = 0;
    // Starts a stored sample without waiting; `done` comes later, from any
    // thread, with whether the server played it.
    virtual void play(const std::string& name, std::function<void(bool)> done) = 0;
    // Takes a sample out of the cache, waiting a short while at most.
    virtual void remove(const std::string& name) = 0;
    virtual void interrupt() = 0;
};

// Makes a new connection; null when there can be none.
using ServerFactory = std::function<std::unique_ptr<SoundServer>()>;

// The factory of the module in `folder`, loaded when first called.
ServerFactory pulseModule(const std::string& folder);

} // namespace tovrin::sound

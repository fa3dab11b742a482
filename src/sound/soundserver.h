#pragma once
// What the click player needs of a sound server. The real one lives in a
// module loaded at run time (libtovrin-pulse.so), so that start-up waits
// for no sound library; tests put a scripted one in its place.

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

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

// Reads a sound file that libsndfile reads: its first seconds only, the
// near-silent ends trimmed; nothing when it holds no readable sound. Part of
// the module, with the sound libraries.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);

// One connection to a server. Every wait ends at once after interrupt(),
// which may be called from any thread, also before the wait begins.
class SoundServer {
public:
    virtual ~SoundServer() = default;
    // readClip, or its stand-in.
    virtual std::optional<Clip> load(const std::string& path) = 0;
    virtual bool connect() = 0;
    virtual bool connected() = 0;
    // Stores a clip in the server's sample cache under `name`.
    virtual bool upload(const std::string& name, const Clip& clip) = 0;
    // Starts one play of a stored sample without waiting; `done` is called
    // later, from any thread, with whether the server played it.
    virtual void play(const std::string& name, std::function<void(bool)> done) = 0;
    // Takes a sample out of the cache; waits a short while at most.
    virtual void remove(const std::string& name) = 0;
    virtual void interrupt() = 0;
};

// Makes a new connection; null when there can be none.
using ServerFactory = std::function<std::unique_ptr<SoundServer>()>;

// The factory of the module in `folder`, loaded when first called.
ServerFactory pulseModule(const std::string& folder);

} // namespace tovrin::sound

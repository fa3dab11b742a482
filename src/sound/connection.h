#pragma once
// One connection to a sound server, as the click player uses it. The real
// one is in a module loaded at run time (libtovrin-pulse.so), so that
// start-up waits for no sound library; tests script one in its place.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace tovrin::sound {

struct Clip { // 16-bit interleaved frames
    int rate = 0, channels = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / channels / rate; }
};

// In the module. readClip reads a regular file's sound as libsndfile reads
// it: the first kMaxClipSeconds, the near-silent ends trimmed; nothing when
// it holds no sound. fileStamp names the file's version (device, inode,
// size, times) without opening it; "" when it is no regular file.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);
std::string fileStamp(const std::string& path);

// Used by one thread; every wait ends soon after the stop token given to the
// factory is stopped.
class ServerConnection {
public:
    virtual ~ServerConnection() = default;
    virtual std::string stamp(const std::string& path) = 0;        // fileStamp, or a stand-in
    virtual std::optional<Clip> load(const std::string& path) = 0; // readClip, or a stand-in
    virtual bool connect() = 0; // connects on the first call, then tells whether it stands
    virtual bool upload(const std::string& name, const Clip& clip) = 0; // into the sample cache
    // False when the server refused (no such sample: someone took it out)
    // or did not answer.
    virtual bool play(const std::string& name) = 0;
    virtual void remove(const std::string& name) = 0; // without waiting for the answer
};

// A new connection, or null when there can be none.
using ConnectionFactory = std::function<std::unique_ptr<ServerConnection>(std::stop_token)>;
ConnectionFactory pulseModule(const std::string& folder); // the module there, loaded at first use

} // namespace tovrin::sound

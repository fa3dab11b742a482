#pragma once
// The click player: a worker thread keeps the click stored in the desktop's
// sound server and starts it there, so the window's thread never waits for
// sound. The server is reached through a module loaded at run time (start-up
// waits for no sound library); tests script a server in its place.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovrin::sound {

struct Clip { // 16-bit interleaved frames
    int rate = 0, channels = 0;
    std::vector<std::int16_t> samples;
};
// In the module: a regular file's sound as libsndfile reads it, its first
// kMaxClipSeconds with the near-silent ends trimmed; none when it has none.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);

// Used by one thread; every wait ends soon after the factory's stop token.
class ServerConnection {
public:
    virtual ~ServerConnection() = default;
    virtual std::optional<Clip> load(const std::string& path) = 0; // readClip, or a stand-in
    virtual bool connect() = 0; // connects on the first call, then tells whether it stands
    virtual bool upload(const std::string& name, const Clip& clip) = 0; // into the sample cache
    virtual bool play(const std::string& name) = 0; // false: refused (no such sample) or no answer
};
// A new connection, or null when there can be none.
using ConnectionFactory = std::function<std::unique_ptr<ServerConnection>(std::stop_token)>;
ConnectionFactory pulseModule(const std::string& file); // the module, loaded at first use

// Clicks asked for less than kGap after the one before form a burst (a
// Preset's clicks): they start kGap apart, at most kMaxWaiting wait and later
// ones are dropped. A click after a pause starts at once and drops what still
// waits of the burst before, so a burst never delays it.
struct ClickPacing { // on a clock the caller gives
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds kGap{25};
    static constexpr int kMaxWaiting = 16;
    int waiting = 0;
    Time lastAsk{}, lastStart = Time::min();
    void ask(Time now) {
        if (now - std::exchange(lastAsk, now) >= kGap) // a pause: a new burst
            waiting = 0, lastStart = Time::min();
        waiting += waiting < kMaxWaiting;
    }
    Time startAt(Time now) const { return std::max(now, lastStart + kGap); }
    void start(Time now) { lastStart = now, --waiting; }
};

class ClickPlayer { // plays the program's click once, without blocking
public:
    virtual ~ClickPlayer() = default;
    virtual void play() = 0;
};

// Plays `clickFile`, read once per connection and cached under one name that
// every copy of the program shares; it stays there for them when the player
// ends, which ends any wait for the server at once. Without a server or a
// readable click file the program works silently.
class ServerPlayer final : public ClickPlayer {
public:
    ServerPlayer(ConnectionFactory factory, std::string clickFile);
    void play() override { ask(true); }
    void prepare() { ask(false); } // connects and stores the click ahead

private:
    void ask(bool click);
    std::mutex mutex_;
    std::condition_variable_any asked_;
    ClickPacing pacing_;
    bool store_ = false;  // to store the click ahead
    std::jthread worker_; // last: joined before the rest goes
};

} // namespace tovrin::sound

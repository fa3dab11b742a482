#pragma once
// The click player: a worker thread keeps the click stored in the desktop's
// sound server and starts it there, so nothing on the window's thread waits
// for sound. The server is reached through a module loaded at run time
// (libtovrin-pulse.so), so that start-up waits for no sound library; tests
// script a server in its place. Without a server or a readable click file
// the program works silently.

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
    double seconds() const { return double(samples.size()) / channels / rate; }
};

// In the module: a regular file's sound as libsndfile reads it, its first
// kMaxClipSeconds with the near-silent ends trimmed; nothing when it holds
// no sound.
inline constexpr double kMaxClipSeconds = 2.0;
std::optional<Clip> readClip(const std::string& path);

// Used by one thread; every wait ends soon after the stop token given to the
// factory is stopped.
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

// Clicks asked for less than `gap` after the one before form a burst (a
// Preset's run of clicks): they start `gap` apart, at most maxWaiting wait
// and later ones are dropped. A click after a pause starts at once and drops
// what still waits of the burst before, so a burst never delays it.
struct PlayerRules {
    std::chrono::milliseconds gap{25};
    int maxWaiting = 16;
    std::chrono::milliseconds retry{3000}; // between tries to connect
};

struct ClickPacing { // the rules above, on a clock the caller gives
    using Time = std::chrono::steady_clock::time_point;
    PlayerRules rules;
    int waiting = 0;
    Time lastAsk{}, lastStart = Time::min();

    int ask(Time now) { // returns how many clicks this drops
        int dropped = 0;
        if (now - std::exchange(lastAsk, now) >= rules.gap) { // a pause: a new burst
            dropped = std::exchange(waiting, 0);
            lastStart = Time::min();
        }
        if (waiting == rules.maxWaiting)
            return dropped + 1;
        ++waiting;
        return dropped;
    }
    Time startAt(Time now) const { return std::max(now, lastStart + rules.gap); }
    void start(Time now) { lastStart = now, --waiting; }
};

class ClickPlayer { // plays the program's click once, without blocking
public:
    virtual ~ClickPlayer() = default;
    virtual void play() = 0;
};

// Plays `clickFile`, read once per connection and stored in the server's
// cache under one name that every copy of the program shares. The sample
// stays there when the player ends, for other copies; the player's end stops
// any wait for the server at once.
class ServerPlayer final : public ClickPlayer {
public:
    ServerPlayer(ConnectionFactory factory, std::string clickFile, PlayerRules rules = {});
    void play() override { ask(true); }
    void prepare() { ask(false); } // connects and stores the click ahead

private:
    void ask(bool click);
    void work(std::stop_token stop, const ConnectionFactory& factory, const std::string& file);

    std::mutex mutex_;
    std::condition_variable_any asked_;
    ClickPacing pacing_;
    bool store_ = false;  // to store the click ahead
    std::jthread worker_; // last: joined before the rest goes
};

} // namespace tovrin::sound

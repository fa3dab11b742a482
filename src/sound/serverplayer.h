#pragma once
// The real click player: a worker thread keeps the click stored in the
// desktop's sound server and starts it there, so nothing on the window's
// thread waits for sound. Without a server or a readable click file the
// program works silently.

#include "sound/clicksound.h"
#include "sound/soundserver.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace tovrin::sound {

// When clicks start:
// - clicks asked for less than `gap` after the one before form a burst (a
//   Preset's run of clicks); they start at least `gap` apart, at most
//   maxPending wait and later ones are dropped;
// - a click asked for after a pause starts at once and drops what still
//   waits of the burst before, so a burst never delays a later click;
// - at most maxVoices sound at once; a click waits for a free voice.
struct PlayerRules {
    std::chrono::milliseconds gap{25};
    int maxVoices = 4;
    std::size_t maxPending = 16;
    std::chrono::milliseconds retry{3000}; // between tries to connect
};

// The rules above, on a clock the caller gives.
class ClickPacing {
public:
    using Time = std::chrono::steady_clock::time_point;
    explicit ClickPacing(PlayerRules rules) : rules_(rules) {}

    int ask(Time now, std::string path); // how many clicks this drops
    bool waiting() const { return !waiting_.empty(); }
    const std::string& next() const { return waiting_.front(); }
    Time startAt(Time now); // when next() may start: `now` or later
    void start(Time now, double seconds);
    int dropAll() { return static_cast<int>(std::exchange(waiting_, {}).size()); }

private:
    PlayerRules rules_;
    std::deque<std::string> waiting_;
    std::deque<Time> voiceEnds_;
    Time lastAsk_{}, lastStart_{};
    bool fresh_ = true; // the next click opens a burst
};

class ServerPlayer final : public ClickPlayer {
public:
    struct Stats {
        int played = 0;  // clicks the server reported played
        int dropped = 0; // clicks asked for and never played
        bool connected = false;
        ClickPacing::Time lastPlayed{}; // when the server last reported one
    };

    explicit ServerPlayer(ServerFactory factory, PlayerRules rules = {});
    // Ends any wait for the server at once, takes the click out of the
    // server's cache and stops the worker.
    ~ServerPlayer() override;

    void play(const QString& path) override;
    void prepare(const QString& path); // connects and stores the click ahead
    Stats stats() const;
    // Until every click is played or dropped and every play answered.
    bool waitIdle(std::chrono::milliseconds limit);

private:
    void run();
    bool ready(const std::string& path);

    const ServerFactory factory_;
    const PlayerRules rules_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    ClickPacing pacing_;
    std::string prepare_;
    bool busy_ = false, stop_ = false;
    int outstanding_ = 0; // plays the server has not answered yet
    Stats stats_;
    std::shared_ptr<SoundServer> server_; // replaced under the mutex

    // The worker's own.
    ClickPacing::Time lastTry_;
    std::string name_; // the sample stored now, "" for none
    double seconds_ = 0;

    std::thread worker_; // last: starts when the rest is ready
};

} // namespace tovrin::sound

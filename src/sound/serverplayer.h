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

// When clicks start, on a clock the caller gives:
// - clicks asked for less than `gap` after the one before form a burst (a
//   Preset's run of clicks); they start at least `gap` apart, and at most
//   maxPending wait, later ones are dropped;
// - a click asked for after a pause starts at once, and drops what still
//   waits of the burst before, so a burst never delays a later click;
// - at most maxVoices sound at once; a click waits for a free voice.
struct PlayerRules {
    std::chrono::milliseconds gap{25};
    int maxVoices = 4;
    std::size_t maxPending = 16;
    std::chrono::milliseconds retry{3000}; // between tries to connect
};

class ClickPacing {
public:
    using Time = std::chrono::steady_clock::time_point;
    explicit ClickPacing(PlayerRules rules) : rules_(rules) {}

    // Returns how many clicks this drops.
    int ask(Time now, std::string path);
    bool waiting() const { return !waiting_.empty(); }
    const std::string& next() const { return waiting_.front(); }
    // When the next waiting click may start; `now` or later.
    Time startAt(Time now);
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
        int dropped = 0; // clicks asked for and never started
        bool connected = false;
        std::chrono::steady_clock::time_point lastPlayed{}; // the server's latest answer
    };

    explicit ServerPlayer(ServerFactory factory, PlayerRules rules = {});
    // Ends any wait for the server at once, takes the click out of the
    // server's cache and stops the worker.
    ~ServerPlayer() override;
    ServerPlayer(const ServerPlayer&) = delete;
    ServerPlayer& operator=(const ServerPlayer&) = delete;

    void play(const QString& path) override;
    // Connects and stores the click ahead of the first play.
    void prepare(const QString& path);
    Stats stats() const;
    // Waits until every click asked for is played or dropped and the server
    // has answered every play; for tests and benches.
    bool waitIdle(std::chrono::milliseconds limit);

private:
    void wakeWorker();
    void run();
    bool ready(const std::string& path);

    const ServerFactory factory_;
    const PlayerRules rules_;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    ClickPacing pacing_;
    std::string prepare_;
    bool busy_ = false, stop_ = false;
    int outstanding_ = 0;
    Stats stats_;
    std::shared_ptr<SoundServer> server_; // replaced under the mutex
    std::thread worker_;

    // The worker's own.
    std::chrono::steady_clock::time_point lastTry_{};
    bool tried_ = false;
    std::string name_; // the click stored now, "" for none
    double seconds_ = 0;
};

} // namespace tovrin::sound

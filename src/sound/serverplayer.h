#pragma once
// The real click player: a worker thread keeps the click stored in the
// desktop's sound server and starts it there, so nothing on the window's
// thread waits for sound. Without a server or a readable click file the
// program works silently.

#include "sound/clicksound.h"
#include "sound/connection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tovrin::sound {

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

class ServerPlayer final : public ClickPlayer {
public:
    struct Stats {
        int played = 0;                 // clicks the server started
        int dropped = 0;                // clicks asked for and never started
        bool stored = false;            // whether the click was at the server when last asked for
        ClickPacing::Time lastPlayed{}; // when the server last started one
    };
    // The worker ends with the player: a stop ends any wait for the server at
    // once. The click stays in the server's cache, for other copies.
    explicit ServerPlayer(ConnectionFactory factory, PlayerRules rules = {});

    void play(const QString& path) override { ask(path.toStdString(), true); }
    void prepare(const QString& path) { ask(path.toStdString(), false); } // stores it ahead
    Stats stats() const;
    bool waitIdle(std::chrono::milliseconds limit) const; // until every click played or dropped

private:
    struct Shared { // between the window's thread and the worker, which holds a share
        std::mutex mutex;
        std::condition_variable_any changed; // an ask, or the worker idle
        ClickPacing pacing;
        std::string path;   // the click file last asked for
        bool store = false; // to store it ahead
        bool busy = false;  // clicks wait or the worker works on one
        Stats stats;
    };
    void ask(std::string path, bool click);

    const std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::jthread worker_;
};

} // namespace tovrin::sound

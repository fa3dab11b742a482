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

// Clicks asked for less than `gap` after the one before form a burst (a
// Preset's run of clicks): they start `gap` apart, at most maxPending wait
// and later ones are dropped. A click after a pause starts at once and drops
// what still waits of the burst before, so a burst never delays it.
struct PlayerRules {
    std::chrono::milliseconds gap{25};
    std::size_t maxPending = 16;
    std::chrono::milliseconds retry{3000}; // between tries to connect
};

// The rules above, on a clock the caller gives.
class ClickPacing {
public:
    using Time = std::chrono::steady_clock::time_point;
    explicit ClickPacing(PlayerRules rules) : rules_(rules) {}

    // Asks for a click; returns how many clicks this drops.
    int ask(Time now, std::string path) {
        int dropped = 0;
        if (now - std::exchange(lastAsk_, now) >= rules_.gap) { // a pause: a new burst
            dropped = dropAll();
            lastStart_ = Time::min();
        }
        if (waiting_.size() >= rules_.maxPending)
            return dropped + 1;
        waiting_.push_back(std::move(path));
        return dropped;
    }
    bool waiting() const { return !waiting_.empty(); }
    Time startAt(Time now) const { return std::max(now, lastStart_ + rules_.gap); }
    std::string start(Time now) { // the next click, started at `now`
        lastStart_ = now;
        std::string path = std::move(waiting_.front());
        waiting_.pop_front();
        return path;
    }
    int dropAll() { return static_cast<int>(std::exchange(waiting_, {}).size()); }

private:
    PlayerRules rules_;
    std::deque<std::string> waiting_;
    Time lastAsk_{}, lastStart_ = Time::min();
};

class ServerPlayer final : public ClickPlayer {
public:
    struct Stats {
        int played = 0;                 // clicks the server started
        int dropped = 0;                // clicks asked for and never started
        bool stored = false;            // whether the click was at the server when last asked for
        ClickPacing::Time lastPlayed{}; // when the server last started one
    };

    // Stopping the worker ends any wait for the server at once; the click
    // stays in the server's cache, for other copies of the program.
    explicit ServerPlayer(ServerFactory factory, PlayerRules rules = {});

    void play(const QString& path) override { ask(path.toStdString(), true); }
    void prepare(const QString& path) { ask(path.toStdString(), false); } // stores it ahead
    Stats stats() const {
        std::lock_guard lock(shared_->mutex);
        return shared_->stats;
    }
    // Until every click is played or dropped.
    bool waitIdle(std::chrono::milliseconds limit) const {
        std::unique_lock lock(shared_->mutex);
        return shared_->idle.wait_for(lock, limit, [this] { return !shared_->busy; });
    }

private:
    // Between the window's thread and the worker, which holds a share.
    struct Shared {
        explicit Shared(PlayerRules rules) : pacing(rules) {}
        std::mutex mutex;
        std::condition_variable_any wake; // the worker's: a click, or the end
        std::condition_variable idle;
        ClickPacing pacing;
        std::string prepare; // the click to store ahead
        int asks = 0;
        bool busy = false; // clicks wait or the worker works on one
        Stats stats;
    };
    void ask(std::string path, bool click);
    static void run(std::stop_token stop, const std::shared_ptr<Shared>& shared,
                    const ServerFactory& factory, PlayerRules rules);

    std::shared_ptr<Shared> shared_;
    std::jthread worker_; // started in the constructor's body, stopped and joined first
};

} // namespace tovrin::sound

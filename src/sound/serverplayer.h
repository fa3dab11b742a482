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
    std::size_t maxVoices = 4;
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
            lastStart_ = Time::min(); // its first click keeps no gap
        }
        if (waiting_.size() >= rules_.maxPending)
            return dropped + 1;
        waiting_.push_back(std::move(path));
        return dropped;
    }
    bool waiting() const { return !waiting_.empty(); }
    const std::string& next() const { return waiting_.front(); }
    // When next() may start: `now` or later, once the voice started
    // maxVoices clicks before it has ended.
    Time startAt(Time now) const {
        const Time at = std::max(now, lastStart_ + rules_.gap);
        return voiceEnds_.size() < rules_.maxVoices ? at : std::max(at, voiceEnds_.front());
    }
    void start(Time now, double seconds) {
        waiting_.pop_front();
        lastStart_ = now;
        if (voiceEnds_.size() == rules_.maxVoices)
            voiceEnds_.pop_front();
        voiceEnds_.push_back(now + std::chrono::duration_cast<Time::duration>(
                                       std::chrono::duration<double>(seconds)));
    }
    int dropAll() { return static_cast<int>(std::exchange(waiting_, {}).size()); }

private:
    PlayerRules rules_;
    std::deque<std::string> waiting_;
    std::deque<Time> voiceEnds_; // of the last maxVoices clicks started
    Time lastAsk_{}, lastStart_ = Time::min();
};

class ServerPlayer final : public ClickPlayer {
public:
    struct Stats {
        int played = 0;                 // clicks the server reported played
        int dropped = 0;                // clicks asked for and never played
        bool stored = false;            // whether the click was at a server when last asked for
        ClickPacing::Time lastPlayed{}; // when the server last reported one
    };

    explicit ServerPlayer(ServerFactory factory, PlayerRules rules = {});
    // Ends any wait for the server at once, stops the worker and takes the
    // click out of the server's cache.
    ~ServerPlayer() override;

    void play(const QString& path) override;
    void prepare(const QString& path); // connects and stores the click ahead
    Stats stats() const {
        std::lock_guard lock(mutex_);
        return stats_;
    }
    // Until every click is played or dropped and every play answered.
    bool waitIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [this] {
            return !pacing_.waiting() && prepare_.empty() && outstanding_ == 0;
        });
    }

private:
    void run();
    bool ready(const std::string& path);

    const ServerFactory factory_;
    const PlayerRules rules_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    ClickPacing pacing_;
    std::string prepare_; // the click to store ahead, until stored
    bool stop_ = false;
    int outstanding_ = 0; // plays the server has not answered yet
    Stats stats_;
    std::unique_ptr<SoundServer> server_; // replaced under the mutex, never once stopped

    // The worker's own.
    ClickPacing::Time lastTry_;
    std::string name_; // the sample stored now, "" for none
    double seconds_ = 0;

    std::thread worker_; // last: starts when the rest is ready
};

} // namespace tovrin::sound

#include "sound/serverplayer.h"

#include <dlfcn.h>

namespace tovrin::sound {

using Clock = std::chrono::steady_clock;

ConnectionFactory pulseModule(const std::string& folder) {
    return [folder](std::stop_token stop) -> std::unique_ptr<ServerConnection> {
        // Loaded once and kept to the end: the connections' code lives in it.
        void* module = dlopen((folder + "/libtovrin-pulse.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto* make = module ? reinterpret_cast<ServerConnection* (*)(std::stop_token)>(
                                  dlsym(module, "tovrin_sound_connection"))
                            : nullptr;
        return std::unique_ptr<ServerConnection>(make ? make(std::move(stop)) : nullptr);
    };
}

namespace {

// The worker's connection and the click stored there, named by content:
// copies of the program with the same click share one sample, and a
// changed file is stored anew, never played stale.
class StoredClick {
public:
    StoredClick(ConnectionFactory factory, Clock::duration retry, std::stop_token stop)
        : factory_(std::move(factory)), retry_(retry), stop_(std::move(stop)) {}

    // Connects when there is no connection (tries `retry` apart), then
    // stores the file's click unless it is there; reads the file only when
    // its stamp changes.
    bool store(const std::string& path) {
        if (!server_ || !server_->connect()) {
            stamp_ = name_ = {};
            if (Clock::now() - lastTry_ < retry_)
                return false;
            lastTry_ = Clock::now();
            if (server_ = factory_(stop_); !server_ || !server_->connect())
                return false;
        }
        const std::string stamp = server_->stamp(path);
        if (std::exchange(stamp_, stamp) == stamp)
            return stored();
        const std::optional<Clip> clip = stamp.empty() ? std::nullopt : server_->load(path);
        if (const std::string name = clip ? sampleName(*clip) : ""; name != name_) {
            if (stored())
                server_->remove(name_);
            name_ = clip && server_->upload(name, *clip) ? name : "";
            if (clip && !stored())
                stamp_.clear(); // tried again at the next click
        }
        return stored();
    }
    // A refused play finds the sample gone (another copy of the program took
    // it out): it is stored again and played once more.
    bool play(const std::string& path) {
        if (!store(path))
            return false;
        if (server_->play(name_))
            return true;
        stamp_ = name_ = {};
        return store(path) && server_->play(name_);
    }
    bool stored() const { return !name_.empty(); }

private:
    static std::string sampleName(const Clip& clip) {
        const std::string_view bytes(reinterpret_cast<const char*>(clip.samples.data()),
                                     clip.samples.size() * sizeof(std::int16_t));
        return "tovrin-click-" + std::to_string(clip.rate) + "-" + std::to_string(clip.channels) +
               "-" + std::to_string(std::hash<std::string_view>{}(bytes));
    }

    const ConnectionFactory factory_;
    const Clock::duration retry_;
    const std::stop_token stop_;
    std::unique_ptr<ServerConnection> server_;
    Clock::time_point lastTry_ = Clock::now() - retry_;
    std::string stamp_, name_; // of the file and the sample stored now
};

} // namespace

ServerPlayer::ServerPlayer(ConnectionFactory factory, PlayerRules rules) {
    shared_->pacing.rules = rules;
    worker_ = std::jthread([share = shared_, factory = std::move(factory)](std::stop_token stop) {
        Shared& s = *share;
        StoredClick click(factory, s.pacing.rules.retry, stop);
        std::unique_lock lock(s.mutex);
        while (!stop.stop_requested()) {
            const auto now = Clock::now();
            const bool playing = s.pacing.waiting > 0;
            if (!playing && !s.store) {
                s.busy = false;
                s.changed.notify_all();
                s.changed.wait(lock, stop, [&s] { return s.pacing.waiting > 0 || s.store; });
            } else if (playing && s.pacing.startAt(now) > now) { // until then, or a new click
                s.changed.wait_until(
                    lock, stop, s.pacing.startAt(now),
                    [&s, last = s.pacing.lastAsk] { return s.pacing.lastAsk != last; });
            } else {
                if (playing)
                    s.pacing.start(now);
                s.store = false; // a click played is stored too
                const std::string path = s.path;
                lock.unlock();
                const bool done = playing ? click.play(path) : click.store(path);
                lock.lock();
                s.stats.stored = click.stored();
                if (playing)
                    ++(done ? s.stats.played : s.stats.dropped);
                if (playing && done)
                    s.stats.lastPlayed = Clock::now();
            }
        }
    });
}

// The worker is woken after the lock is let go, so that it does not wake
// only to wait for the window's thread to leave the lock.
void ServerPlayer::ask(std::string path, bool click) {
    {
        std::lock_guard lock(shared_->mutex);
        if (click)
            shared_->stats.dropped += shared_->pacing.ask(Clock::now());
        shared_->store = shared_->store || !click;
        shared_->path = std::move(path);
        shared_->busy = true;
    }
    shared_->changed.notify_all();
}

ServerPlayer::Stats ServerPlayer::stats() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->stats;
}

bool ServerPlayer::waitIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [this] { return !shared_->busy; });
}

} // namespace tovrin::sound

#include "sound/serverplayer.h"

#include <dlfcn.h>

namespace tovrin::sound {

using Clock = std::chrono::steady_clock;

ServerFactory pulseModule(const std::string& folder) {
    return [folder](std::stop_token stop) -> std::unique_ptr<SoundServer> {
        // Loaded once and kept to the end: the connections' code lives in it.
        void* module = dlopen((folder + "/libtovrin-pulse.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto* make = module ? reinterpret_cast<SoundServer* (*)(std::stop_token)>(
                                  dlsym(module, "tovrin_sound_server"))
                            : nullptr;
        return std::unique_ptr<SoundServer>(make ? make(std::move(stop)) : nullptr);
    };
}

namespace {

// Named by content: copies of the program with the same click share one
// sample, and a changed file is stored anew, never played stale.
std::string sampleName(const Clip& clip) {
    const std::string_view bytes(reinterpret_cast<const char*>(clip.samples.data()),
                                 clip.samples.size() * sizeof(std::int16_t));
    return "tovrin-click-" + std::to_string(clip.rate) + "-" + std::to_string(clip.channels) + "-" +
           std::to_string(std::hash<std::string_view>{}(bytes));
}

// The worker's connection and what it has stored there.
class Connection {
public:
    Connection(const ServerFactory& factory, PlayerRules rules, std::stop_token stop)
        : factory_(factory), rules_(rules), stop_(std::move(stop)) {}

    // Connects when there is no connection, then stores the file's click
    // unless that version of the file is stored already. The file is read
    // only when its stamp changes.
    bool store(const std::string& path) {
        if (!server_ || !server_->connect()) {
            if (Clock::now() - lastTry_ < rules_.retry)
                return false;
            lastTry_ = Clock::now();
            stamp_ = name_ = {};
            server_ = factory_(stop_);
            if (!server_ || !server_->connect())
                return false;
        }
        const std::string stamp = server_->stamp(path);
        if (std::exchange(stamp_, stamp) == stamp)
            return !name_.empty();
        const std::optional<Clip> clip = stamp.empty() ? std::nullopt : server_->load(path);
        const std::string name = clip ? sampleName(*clip) : std::string();
        if (name == name_)
            return !name_.empty();
        if (!name_.empty())
            server_->remove(name_);
        name_ = clip && server_->upload(name, *clip) ? name : std::string();
        if (clip && name_.empty())
            stamp_.clear(); // not stored: tried again at the next click
        return !name_.empty();
    }

    // A play the server refuses finds the sample gone (another program took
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
    const ServerFactory& factory_;
    const PlayerRules rules_;
    const std::stop_token stop_;
    std::unique_ptr<SoundServer> server_;
    Clock::time_point lastTry_ = Clock::now() - rules_.retry;
    std::string stamp_, name_; // of the file and the sample stored now
};

} // namespace

ServerPlayer::ServerPlayer(ServerFactory factory, PlayerRules rules)
    : shared_(std::make_shared<Shared>(rules)) {
    worker_ = std::jthread(&ServerPlayer::run, shared_, std::move(factory), rules);
}

// The worker is woken after the lock is let go, so that it does not wake
// only to wait for the window's thread to leave the lock.
void ServerPlayer::ask(std::string path, bool click) {
    {
        std::lock_guard lock(shared_->mutex);
        if (click)
            shared_->stats.dropped += shared_->pacing.ask(Clock::now(), std::move(path));
        else
            shared_->prepare = std::move(path);
        shared_->busy = true;
        ++shared_->asks;
    }
    shared_->wake.notify_one();
}

void ServerPlayer::run(std::stop_token stop, const std::shared_ptr<Shared>& shared,
                       const ServerFactory& factory, PlayerRules rules) {
    Shared& s = *shared;
    Connection connection(factory, rules, stop);
    std::unique_lock lock(s.mutex);
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        const bool click = s.pacing.waiting();
        if (!click && s.prepare.empty()) {
            s.busy = false;
            s.idle.notify_all();
            s.wake.wait(lock, stop, [&] { return s.pacing.waiting() || !s.prepare.empty(); });
            continue;
        }
        if (click && s.pacing.startAt(now) > now) { // until then, or a new click
            s.wake.wait_until(lock, stop, s.pacing.startAt(now),
                              [&s, asks = s.asks] { return s.asks != asks; });
            continue;
        }
        const std::string path = click ? s.pacing.start(now) : std::exchange(s.prepare, {});
        if (s.prepare == path)
            s.prepare.clear();
        lock.unlock();
        const bool played = click ? connection.play(path) : connection.store(path);
        lock.lock();
        s.stats.stored = connection.stored();
        if (click)
            ++(played ? s.stats.played : s.stats.dropped);
        if (click && played)
            s.stats.lastPlayed = Clock::now();
    }
}

} // namespace tovrin::sound

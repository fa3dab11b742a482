#include "sound/serverplayer.h"

#include <dlfcn.h>

namespace tovrin::sound {

using Clock = std::chrono::steady_clock;

ConnectionFactory pulseModule(const std::string& file) {
    return [file](std::stop_token stop) -> std::unique_ptr<ServerConnection> {
        // Loaded once and kept to the end: the connections' code lives in it.
        void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto* make = module ? reinterpret_cast<ServerConnection* (*)(std::stop_token)>(
                                  dlsym(module, "tovrin_sound_connection"))
                            : nullptr;
        return std::unique_ptr<ServerConnection>(make ? make(std::move(stop)) : nullptr);
    };
}

ServerPlayer::ServerPlayer(ConnectionFactory factory, std::string clickFile, PlayerRules rules) {
    pacing_.rules = rules;
    worker_ = std::jthread([this, factory = std::move(factory), file = std::move(clickFile)](
                               std::stop_token stop) { work(std::move(stop), factory, file); });
}

// The worker is woken after the lock is let go, so that it does not wake
// only to wait for the window's thread to leave the lock.
void ServerPlayer::ask(bool click) {
    {
        std::lock_guard lock(mutex_);
        if (click)
            pacing_.ask(Clock::now());
        store_ = store_ || !click;
    }
    asked_.notify_all();
}

void ServerPlayer::work(std::stop_token stop, const ConnectionFactory& factory,
                        const std::string& file) {
    static const std::string sample = "tovrin-click";
    std::unique_ptr<ServerConnection> server;
    Clock::time_point lastTry = Clock::now() - pacing_.rules.retry;
    bool stored = false, unreadable = false; // on this connection
    // Connects when there is no connection (tries `retry` apart), then reads
    // the file and stores its click unless that was done on this connection.
    const auto store = [&] {
        if (!server || !server->connect()) {
            if (Clock::now() - lastTry < pacing_.rules.retry)
                return false;
            lastTry = Clock::now();
            stored = unreadable = false;
            if (server = factory(stop); !server || !server->connect())
                return false;
        }
        if (!stored && !unreadable) {
            const std::optional<Clip> clip = server->load(file);
            unreadable = !clip;
            stored = clip && server->upload(sample, *clip);
        }
        return stored;
    };
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        const bool playing = pacing_.waiting > 0;
        if (!playing && !store_) {
            asked_.wait(lock, stop, [this] { return pacing_.waiting > 0 || store_; });
        } else if (playing && pacing_.startAt(now) > now) { // until then, or a new click
            asked_.wait_until(lock, stop, pacing_.startAt(now),
                              [this, last = pacing_.lastAsk] { return pacing_.lastAsk != last; });
        } else {
            if (playing)
                pacing_.start(now);
            store_ = false; // a click played is stored too
            lock.unlock();
            // A refused play finds the sample gone (taken out of the cache):
            // the click is stored again and played once more.
            if (store() && playing && !server->play(sample)) {
                stored = false;
                if (store())
                    server->play(sample);
            }
            lock.lock();
        }
    }
}

} // namespace tovrin::sound

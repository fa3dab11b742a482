#include "sound/serverplayer.h"

#include <dlfcn.h>

namespace tovrin::sound {

using Clock = std::chrono::steady_clock;

ConnectionFactory pulseModule(const std::string& file) {
    return [file](std::stop_token stop) {
        using Make = ServerConnection* (*)(std::stop_token);
        // Loaded once and kept to the end: the connections' code lives in it.
        void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        const auto make = module ? Make(dlsym(module, "tovrin_sound_connection")) : nullptr;
        return std::unique_ptr<ServerConnection>(make ? make(std::move(stop)) : nullptr);
    };
}

void ServerPlayer::ask(bool click) {
    std::unique_lock lock(mutex_);
    click ? pacing_.ask(Clock::now()) : void(store_ = true);
    lock.unlock(); // first, so that the worker does not wake only to wait for the lock
    asked_.notify_all();
}

ServerPlayer::ServerPlayer(ConnectionFactory factory, std::string file) {
    worker_ = std::jthread([=, this](std::stop_token stop) {
        const std::string sample = "tovrin-click";
        std::unique_ptr<ServerConnection> server;
        bool stored = false, unreadable = false; // on this connection
        // Connects when there is no connection standing, then reads the file
        // and stores its click unless that was done on this connection.
        const auto store = [&] {
            if (!server || !server->connect()) {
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
        const auto asked = [this] { return pacing_.waiting > 0 || store_; };
        while (asked_.wait(lock, stop, asked) && !stop.stop_requested()) {
            const auto now = Clock::now();
            const bool playing = pacing_.waiting > 0;
            if (playing && pacing_.startAt(now) > now) { // until then, or a new click
                asked_.wait_until(lock, stop, pacing_.startAt(now), [this, last = pacing_.lastAsk] {
                    return pacing_.lastAsk != last;
                });
                continue;
            }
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
    });
}

} // namespace tovrin::sound

#include "sound/serverplayer.h"

#include <dlfcn.h>

namespace tovrin::sound {

using Clock = std::chrono::steady_clock;

ServerFactory pulseModule(const std::string& folder) {
    return [folder]() -> std::unique_ptr<SoundServer> {
        // Loaded once and kept to the end: the connections' code lives in it.
        void* module = dlopen((folder + "/libtovrin-pulse.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto* make =
            module ? reinterpret_cast<SoundServer* (*)()>(dlsym(module, "tovrin_sound_server"))
                   : nullptr;
        return std::unique_ptr<SoundServer>(make ? make() : nullptr);
    };
}

// Named by content, a changed file is stored anew, never played stale.
static std::string sampleName(const Clip& clip) {
    const std::string_view bytes(reinterpret_cast<const char*>(clip.samples.data()),
                                 clip.samples.size() * sizeof(std::int16_t));
    return "tovrin-click-" + std::to_string(clip.rate) + "-" + std::to_string(clip.channels) + "-" +
           std::to_string(std::hash<std::string_view>{}(bytes));
}

ServerPlayer::ServerPlayer(ServerFactory factory, PlayerRules rules)
    : factory_(std::move(factory)), rules_(rules), pacing_(rules),
      lastTry_(Clock::now() - rules.retry), worker_(&ServerPlayer::run, this) {}

ServerPlayer::~ServerPlayer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (server_) // outside the lock: the server's answers take it on the server's thread
        server_->interrupt();
    wake_.notify_all();
    worker_.join();
    if (!name_.empty()) // no one else reaches the server now
        server_->remove(name_);
}

// The worker is woken after the lock is let go, so that it does not wake
// only to wait for the window's thread to leave the lock.
void ServerPlayer::play(const QString& path) {
    {
        std::lock_guard lock(mutex_);
        stats_.dropped += pacing_.ask(Clock::now(), path.toStdString());
    }
    wake_.notify_one();
}

void ServerPlayer::prepare(const QString& path) {
    {
        std::lock_guard lock(mutex_);
        prepare_ = path.toStdString();
    }
    wake_.notify_one();
}

// On the worker, without the mutex: connects when there is no connection,
// then stores the file's click unless that sound is stored already.
bool ServerPlayer::ready(const std::string& path) {
    if (!server_ || !server_->connect()) {
        if (Clock::now() - lastTry_ < rules_.retry)
            return false;
        lastTry_ = Clock::now();
        name_.clear();
        std::unique_ptr<SoundServer> old = factory_(); // the old one ends outside the lock
        {
            std::lock_guard lock(mutex_);
            if (stop_)
                return false;
            std::swap(server_, old);
        }
        if (!server_ || !server_->connect())
            return false;
    }
    const std::optional<Clip> clip = server_->load(path);
    if (!clip)
        return false;
    if (const std::string name = sampleName(*clip); name != name_) {
        if (!name_.empty())
            server_->remove(name_);
        name_ = server_->upload(name, *clip) ? name : std::string();
        seconds_ = clip->seconds();
    }
    return !name_.empty();
}

void ServerPlayer::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const auto now = Clock::now();
        const bool click = pacing_.waiting();
        if (!click && prepare_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        if (click && pacing_.startAt(now) > now) {
            wake_.wait_until(lock, pacing_.startAt(now)); // a new click or the end may come first
            continue;
        }
        const std::string path = click ? pacing_.next() : prepare_;
        lock.unlock();
        const bool ok = ready(path);
        lock.lock();
        stats_.stored = ok;
        if (prepare_ == path) // stored ahead, or with a click
            prepare_.clear();
        if (stop_ || !pacing_.waiting() || pacing_.next() != path)
            continue; // prepared only, or the clicks changed meanwhile
        if (!ok) {
            stats_.dropped += pacing_.dropAll();
            continue;
        }
        pacing_.start(Clock::now(), seconds_);
        ++outstanding_;
        lock.unlock();
        server_->play(name_, [this](bool played) {
            std::lock_guard guard(mutex_);
            (played ? stats_.played : stats_.dropped) += 1;
            stats_.lastPlayed = played ? Clock::now() : stats_.lastPlayed;
            --outstanding_;
            idle_.notify_all();
        });
        lock.lock();
    }
}

} // namespace tovrin::sound

/*
 * Hands the click player connections that either follow a test's script or wrap real ones, and
 * keeps a record that another thread can wait on. A scripted connection reads its script and
 * writes the log, cache and sample numbers in the FakeServers that made it, under that object's
 * mutex. A counted connection forwards the call first and counts the answer afterwards, so the
 * counter's mutex is not held while a real server is slow. Both factories capture their owner by
 * pointer, so it must outlive the factory and the connections made.
 */
#include "support/fakeserver.h"

#include <algorithm>
#include <utility>

namespace tovrin::test {

namespace {

// up_ is the link now; wasUp_ stays true until its loss has been logged, so "gone" appears at most
// once per connection.
class FakeConnection final : public sound::ServerConnection {
public:
    FakeConnection(FakeServers& world, bool connects, std::stop_token stop)
        : w_(world), connects_(connects), stop_(std::move(stop)) {}

    std::optional<sound::Clip> load(const std::string&) override {
        std::lock_guard lock(w_.mutex);
        w_.note("load");
        if (!w_.fileReadable)
            return std::nullopt;
        const auto frames = static_cast<std::size_t>(w_.clipSeconds * 8000);
        return sound::Clip{8000, 1, std::vector<std::int16_t>(frames, std::int16_t(100))};
    }
    bool connect() override {
        // Only the first call follows the script. Later ones report whether the link still stands:
        // with playsPerConnection at 1, the call after the first play logs "gone" and returns
        // false, and the next returns false without an entry.
        if (std::exchange(tried_, true)) {
            std::lock_guard lock(w_.mutex);
            if (!up_ && std::exchange(wasUp_, false))
                w_.note("gone");
            return up_;
        }
        // hang() locks the mutex itself, so it must run before the lock below: one thread can't
        // lock a std::mutex twice.
        if (!hang("connect"))
            return false;
        std::lock_guard lock(w_.mutex);
        w_.note(connects_ ? "connect" : "connect failed");
        up_ = wasUp_ = connects_;
        return connects_;
    }
    bool upload(const std::string& name, const sound::Clip&) override {
        if (!hang("upload"))
            return false;
        std::unique_lock lock(w_.mutex);
        // Publishing the place first lets waitUntilIn() return while the upload is held. The wait
        // gives up the mutex, which release() needs, and takes no stop token, so the test must
        // call release().
        if (w_.holdUpload) {
            w_.in = "upload";
            w_.changed.notify_all();
            w_.changed.wait(lock, [this] { return w_.released; });
        }
        w_.note("upload " + number(name));
        w_.cache.insert(name);
        return true;
    }
    bool play(const std::string& name) override {
        std::lock_guard lock(w_.mutex);
        // The cache outlives a connection, so a sample uploaded on an earlier one plays here
        // without a new upload.
        const bool ok = up_ && !w_.playsFail && w_.cache.count(name);
        w_.note((ok ? "play " : "play failed ") + number(name));
        // Counts successful plays only. At 2, the second play still succeeds and the third fails;
        // -1 is never met, as the count starts at 1.
        if (ok && ++plays_ == w_.playsPerConnection)
            up_ = false; // the server goes away after this one
        return ok;
    }

private:
    // Hangs in `what` when the script says so, until the stop or, at the
    // latest, after 20 s. Returns false when it hung.
    bool hang(const std::string& what) {
        std::unique_lock lock(w_.mutex);
        if (w_.hangIn != what)
            return !stop_.stop_requested();
        w_.in = what;
        w_.changed.notify_all();
        // The predicate never holds, so wakes from note() don't end the wait; the stop or the time
        // limit does.
        const bool stopped =
            !w_.changed.wait_for(lock, stop_, std::chrono::seconds(20), [] { return false; });
        w_.note((stop_.stop_requested() && stopped ? "stopped in " : "timed out in ") + what);
        return false;
    }
    std::string number(const std::string& name) {
        auto it = std::find(w_.names.begin(), w_.names.end(), name);
        if (it == w_.names.end())
            it = w_.names.insert(it, name);
        return std::to_string(it - w_.names.begin() + 1);
    }

    FakeServers& w_;
    const bool connects_;
    const std::stop_token stop_;
    bool tried_ = false, up_ = false, wasUp_ = false;
    int plays_ = 0;
};

} // namespace

sound::ConnectionFactory FakeServers::factory() {
    return [this](std::stop_token stop) -> std::unique_ptr<sound::ServerConnection> {
        std::lock_guard lock(mutex);
        // Connections take the script in order: with connects {false}, the first fails and later
        // ones connect.
        const std::size_t n = made++;
        return std::make_unique<FakeConnection>(*this, n < connects.size() ? connects[n] : true,
                                                std::move(stop));
    };
}

void FakeServers::waitUntilIn(const std::string& what) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return in == what; });
}

void FakeServers::release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
}

void FakeServers::note(std::string entry) {
    log.push_back(std::move(entry));
    changed.notify_all();
}

std::string FakeServers::joined() {
    std::lock_guard lock(mutex);
    std::string out;
    for (const std::string& e : log)
        out += (out.empty() ? "" : ", ") + e;
    return out;
}

bool FakeServers::waitForLog(const std::string& expected, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (joined() == expected)
            return true;
        std::unique_lock lock(mutex);
        if (changed.wait_until(lock, until) == std::cv_status::timeout)
            return false;
    }
}

// A real connection whose answers the CountingServer counts.
class CountedConnection final : public sound::ServerConnection {
public:
    CountedConnection(CountingServer& counter, std::unique_ptr<sound::ServerConnection> real)
        : counter_(counter), real_(std::move(real)) {}
    std::optional<sound::Clip> load(const std::string& path) override {
        auto clip = real_->load(path);
        counter_.count(&CountingServer::Counts::loads);
        return clip;
    }
    bool connect() override { return real_->connect(); }
    bool upload(const std::string& name, const sound::Clip& clip) override {
        const bool stored = real_->upload(name, clip);
        // A refused upload leaves the time of the last answer alone too, so waitQuiet() does not
        // see it.
        if (stored)
            counter_.count(&CountingServer::Counts::uploads);
        return stored;
    }
    bool play(const std::string& name) override {
        const bool played = real_->play(name);
        counter_.count(played ? &CountingServer::Counts::played : &CountingServer::Counts::refused,
                       played);
        return played;
    }

private:
    CountingServer& counter_;
    const std::unique_ptr<sound::ServerConnection> real_;
};

sound::ConnectionFactory CountingServer::factory() {
    return [this](std::stop_token stop) -> std::unique_ptr<sound::ServerConnection> {
        auto real = real_(std::move(stop));
        count(&Counts::tries);
        return real ? std::make_unique<CountedConnection>(*this, std::move(real)) : nullptr;
    };
}

void CountingServer::count(int Counts::*what, bool played) {
    {
        std::lock_guard lock(mutex_);
        ++(counts_.*what);
        counts_.last = Clock::now();
        if (played)
            counts_.lastPlayed = counts_.last;
    }
    changed_.notify_all();
}

CountingServer::Counts CountingServer::counts() {
    std::lock_guard lock(mutex_);
    return counts_;
}

bool CountingServer::waitUntil(const std::function<bool(const Counts&)>& done,
                               std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // done runs with the mutex held, so it must not call counts(), which would lock it again.
    return changed_.wait_for(lock, limit, [&] { return done(counts_); });
}

bool CountingServer::waitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    std::unique_lock lock(mutex_);
    while (Clock::now() < until) {
        // Read anew on each turn, as a call may be counted during the wait. With quiet at 100 ms
        // and the last answer at 40 ms, the wait aims at 140; an answer at 90 moves that to 190.
        const auto last = counts_.last;
        if (Clock::now() - last >= quiet)
            return true;
        changed_.wait_until(lock, std::min(until, last + quiet));
    }
    return false;
}

} // namespace tovrin::test

#include "support/fakeserver.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tovrin::test {

namespace {

class FakeConnection final : public sound::ServerConnection {
public:
    FakeConnection(FakeServers& world, bool connects, std::stop_token stop)
        : w_(world), connects_(connects), stop_(std::move(stop)) {}

    std::string stamp(const std::string&) override {
        std::lock_guard lock(w_.mutex);
        return std::to_string(w_.version) + ":" + std::to_string(w_.touched);
    }
    std::optional<sound::Clip> load(const std::string&) override {
        std::lock_guard lock(w_.mutex);
        w_.log.push_back("load");
        if (!w_.fileReadable)
            return std::nullopt;
        const auto frames = static_cast<std::size_t>(w_.clipSeconds * 8000);
        return sound::Clip{8000, 1,
                           std::vector<std::int16_t>(frames, std::int16_t(100 + w_.version))};
    }
    bool connect() override {
        if (std::exchange(tried_, true)) {
            std::lock_guard lock(w_.mutex);
            return up_;
        }
        if (!hang("connect"))
            return false;
        std::lock_guard lock(w_.mutex);
        w_.log.push_back(connects_ ? "connect" : "connect failed");
        up_ = connects_;
        return connects_;
    }
    bool upload(const std::string& name, const sound::Clip&) override {
        if (!hang("upload"))
            return false;
        std::unique_lock lock(w_.mutex);
        if (w_.holdUpload) {
            w_.in = "upload";
            w_.changed.notify_all();
            w_.changed.wait(lock, [this] { return w_.released; });
        }
        w_.log.push_back("upload " + number(name));
        w_.cache.insert(name);
        return true;
    }
    bool play(const std::string& name) override {
        std::lock_guard lock(w_.mutex);
        const bool ok = up_ && !w_.playsFail && w_.cache.count(name);
        w_.log.push_back((ok ? "play " : "play failed ") + number(name));
        if (ok && ++plays_ == w_.playsPerConnection)
            up_ = false; // the server goes away after this one
        return ok;
    }
    void remove(const std::string& name) override {
        std::lock_guard lock(w_.mutex);
        if (up_ && w_.cache.erase(name))
            w_.log.push_back("remove " + number(name));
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
        const bool stopped =
            !w_.changed.wait_for(lock, stop_, std::chrono::seconds(20), [] { return false; });
        w_.log.push_back((stop_.stop_requested() && stopped ? "stopped in " : "timed out in ") +
                         what);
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
    bool tried_ = false, up_ = false;
    int plays_ = 0;
};

} // namespace

sound::ConnectionFactory FakeServers::factory() {
    return [this](std::stop_token stop) -> std::unique_ptr<sound::ServerConnection> {
        std::lock_guard lock(mutex);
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

std::string FakeServers::joined() {
    std::lock_guard lock(mutex);
    std::string out;
    for (const std::string& e : log)
        out += (out.empty() ? "" : ", ") + e;
    return out;
}

} // namespace tovrin::test

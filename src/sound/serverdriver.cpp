/*
 * Plays click files through a sound server from a worker thread, so that handing over a click does
 * not wait for the server. Requests go into a bounded queue; the first one starts the thread,
 * which takes them in order, connects when needed, stores the clip in the server's cache under a
 * name made from its content, and starts it by that name. mutex_ guards the queue and the stop and
 * busy flags. The Server state belongs to the worker once it runs, so the slow calls on it go
 * without the lock.
 */
#include "sound/serverdriver.h"

#include "sound/pulse/pulseapi.h"
#include "sound/wavclip.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tovrin::sound {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::uint8_t> readHead(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return bytes;
    bytes.resize(kMaxWaveBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

// A name for a clip in the server's cache, from its content.
std::string sampleName(const Clip& clip) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(clip.rate));
    mix(static_cast<std::uint64_t>(clip.channels));
    // Through uint16_t a negative sample is not sign-extended: -1 is mixed in as 65535.
    for (std::int16_t s : clip.samples)
        mix(static_cast<std::uint16_t>(s));
    char name[40];
    std::snprintf(name, sizeof name, "tovrin-click-%016llx", static_cast<unsigned long long>(h));
    return name;
}

} // namespace

// The worker's view of the sound server: the module's entry points, the
// connection, and the click stored there.
struct ServerDriver::Server {
    void* module = nullptr;
    tovrin_pulse_connect_fn connect = nullptr;
    tovrin_pulse_upload_fn upload = nullptr;
    tovrin_pulse_play_fn play = nullptr;
    tovrin_pulse_ready_fn ready = nullptr;
    tovrin_pulse_disconnect_fn disconnect = nullptr;
    bool moduleTried = false;

    tovrin_pulse* connection = nullptr;
    Clock::time_point lastAttempt{};
    bool attempted = false;

    // The click as last stored, and the file it came from.
    std::string path;
    std::filesystem::file_time_type written{};
    std::uintmax_t size = 0;
    std::string name; // empty: nothing playable
    double seconds = 0;

    std::deque<Clock::time_point> voiceEnds;
    Clock::time_point lastStart{};

    // disconnect points into the module, so the connection must go before dlclose.
    ~Server() {
        if (connection)
            disconnect(connection);
        if (module)
            dlclose(module);
    }

    bool loadModule(const std::string& folder) {
        if (moduleTried)
            return module != nullptr;
        moduleTried = true;
        const std::string file = folder + "/" TOVRIN_PULSE_MODULE;
        module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module)
            return false;
        connect = reinterpret_cast<tovrin_pulse_connect_fn>(dlsym(module, "tovrin_pulse_connect"));
        upload = reinterpret_cast<tovrin_pulse_upload_fn>(dlsym(module, "tovrin_pulse_upload"));
        play = reinterpret_cast<tovrin_pulse_play_fn>(dlsym(module, "tovrin_pulse_play"));
        ready = reinterpret_cast<tovrin_pulse_ready_fn>(dlsym(module, "tovrin_pulse_ready"));
        disconnect =
            reinterpret_cast<tovrin_pulse_disconnect_fn>(dlsym(module, "tovrin_pulse_disconnect"));
        // A module that lacks an entry point counts as none, and moduleTried keeps it from being
        // loaded again.
        if (!connect || !upload || !play || !ready || !disconnect) {
            dlclose(module);
            module = nullptr;
        }
        return module != nullptr;
    }

    // A lost connection is made again, but not more often than every few
    // seconds while the server stays away.
    bool ensureConnected(const Options& options) {
        if (connection && ready(connection))
            return true;
        if (connection) {
            disconnect(connection);
            connection = nullptr;
            // The clip was stored through the lost connection, so both are forgotten and
            // ensureClip uploads it again.
            name.clear();
            path.clear();
        }
        const auto now = Clock::now();
        if (attempted && now - lastAttempt < std::chrono::seconds(3))
            return false;
        attempted = true;
        // Taken before connecting, so the time spent there counts: after an attempt that took 2
        // seconds, the next may follow 1 second later.
        lastAttempt = now;
        if (!loadModule(options.moduleFolder))
            return false;
        connection = connect("Tovrin", options.timeoutMs);
        return connection != nullptr;
    }

    // Stores the file's click unless the same file is stored already.
    void ensureClip(const std::string& file, const Options& options) {
        std::error_code error;
        const auto stamp = std::filesystem::last_write_time(file, error);
        // After a failed time lookup the size is not asked for, since a successful call would
        // clear the error.
        const auto bytes = error ? 0 : std::filesystem::file_size(file, error);
        if (error) {
            path.clear();
            name.clear();
            return;
        }
        if (file == path && stamp == written && bytes == size)
            return;
        // Noted before decoding, so that a file that cannot be decoded is not read again on each
        // request until its time or size changes.
        path = file;
        written = stamp;
        size = bytes;
        name.clear();
        std::optional<Clip> clip = decodeWave(readHead(file));
        if (!clip)
            return;
        trimSilence(*clip);
        if (clip->frames() == 0)
            return;
        const std::string stored = sampleName(*clip);
        if (upload(connection, stored.c_str(), clip->samples.data(), clip->frames(), clip->rate,
                   clip->channels, options.timeoutMs) == 0) {
            name = stored;
            seconds = clip->seconds();
        }
    }
};

ServerDriver::ServerDriver(Options options)
    : options_(std::move(options)), server_(std::make_unique<Server>()) {}

// Requests still queued are not played, nor is a click that pace holds back. The flag is set under
// the mutex so that the worker cannot miss it between its check and its wait.
ServerDriver::~ServerDriver() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void ServerDriver::setFileName(const QString& path) {
    fileName_ = path;
}

// A play before open or after close is ignored. The name is taken at the play, so a later
// setFileName applies without a new open.
void ServerDriver::command(const QString& verb) {
    if (verb == QLatin1String("open"))
        open_ = true;
    else if (verb == QLatin1String("play") && open_)
        enqueue({fileName_.toStdString(), true});
    else if (verb == QLatin1String("close"))
        open_ = false; // the click already handed over plays to its end
}

// Connects and stores the clip without sounding it, so that the first click need not wait for
// that.
void ServerDriver::prepare(const QString& path) {
    enqueue({path.toStdString(), false});
}

// A full queue drops the new request, not an old one. The request in the worker's hands no longer
// counts: with maxPending 2, two more can wait behind it.
void ServerDriver::enqueue(Request request) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= options_.maxPending) {
            ++dropped_;
            return;
        }
        queue_.push_back(std::move(request));
        if (!worker_.joinable())
            worker_ = std::thread(&ServerDriver::run, this);
    }
    wake_.notify_one();
}

ServerDriver::Stats ServerDriver::stats() const {
    return {played_.load(), dropped_.load(), connected_.load()};
}

// An empty queue is not enough, as a request leaves it before it is played. Returns false when the
// limit passes first.
bool ServerDriver::waitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

// Holds a click back until the one before has had its gap and fewer than
// maxVoices clicks sound. Returns false when the driver is stopping.
bool ServerDriver::pace(std::chrono::duration<double> length, std::unique_lock<std::mutex>& lock) {
    Server& s = *server_;
    for (;;) {
        const auto now = Clock::now();
        while (!s.voiceEnds.empty() && s.voiceEnds.front() <= now)
            s.voiceEnds.pop_front();
        // With a gap of 50 ms and the last start at 0, a click at 20 ms waits until 50; if
        // maxVoices clicks still sound and the front one ends at 200, until 200.
        auto until = s.lastStart + std::chrono::milliseconds(options_.minGapMs);
        if (static_cast<int>(s.voiceEnds.size()) >= options_.maxVoices)
            until = std::max(until, s.voiceEnds.front());
        if (until <= now)
            break;
        // The wait releases the mutex, so new requests can still queue; only the stop cuts it
        // short.
        if (wake_.wait_until(lock, until, [this] { return stop_; }))
            return false;
    }
    const auto now = Clock::now();
    s.lastStart = now;
    s.voiceEnds.push_back(now + std::chrono::duration_cast<Clock::duration>(length));
    return true;
}

void ServerDriver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        busy_ = false;
        idle_.notify_all();
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_)
            break;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();

        Server& s = *server_;
        const bool up = s.ensureConnected(options_);
        connected_ = up;
        if (up)
            s.ensureClip(request.path, options_);
        lock.lock();
        if (!up || s.name.empty() || !request.play)
            continue;
        if (!pace(std::chrono::duration<double>(s.seconds), lock))
            break;
        lock.unlock();
        if (s.play(s.connection, s.name.c_str()) == 0)
            ++played_;
        lock.lock();
    }
    lock.unlock();
    // Disconnects on this thread, after its last call to the server.
    server_.reset();
}

} // namespace tovrin::sound

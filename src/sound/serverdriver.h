#pragma once
// The real player behind MMCtl: each "play" hands the click to a worker
// thread, which keeps the click stored in the desktop's sound server and
// starts it there. Nothing on the window's thread waits for sound.
//
// The server is reached through a module loaded at run time on first use,
// so start-up does not wait for the sound libraries. Without the module, a
// server, or a readable click file, the program works silently.

#include "sound/mmcontrol.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tovrin::sound {

class ServerDriver final : public MediaDriver {
public:
    struct Options {
        std::string moduleFolder;    // where libtovrin-pulse.so lies
        int minGapMs = 25;           // between the starts of two clicks
        int maxVoices = 4;           // clicks sounding at once
        std::size_t maxPending = 16; // clicks waiting their turn
        int timeoutMs = 1500;        // for connecting and storing the click
    };
    struct Stats {
        int played = 0;
        int dropped = 0;
        bool connected = false;
    };

    explicit ServerDriver(Options options);
    ~ServerDriver() override;
    ServerDriver(const ServerDriver&) = delete;
    ServerDriver& operator=(const ServerDriver&) = delete;

    void setFileName(const QString& path) override;
    void command(const QString& verb) override;

    // Connects and stores the click ahead of the first play.
    void prepare(const QString& path);
    Stats stats() const;
    // Waits until every handed-over request is done; for tests and benches.
    bool waitIdle(std::chrono::milliseconds limit);

private:
    struct Request {
        std::string path;
        bool play;
    };
    struct Server;

    void enqueue(Request request);
    void run();
    bool pace(std::chrono::duration<double> length, std::unique_lock<std::mutex>& lock);

    Options options_;
    QString fileName_;
    bool open_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
    std::unique_ptr<Server> server_; // used by the worker only

    std::atomic<int> played_{0};
    std::atomic<int> dropped_{0};
    std::atomic<bool> connected_{false};
};

} // namespace tovrin::sound

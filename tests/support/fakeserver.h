#pragma once
// Sound servers as the click player's tests see them: a scripted one that
// records what the player asks of it, and can refuse, fail, lose its
// connection, or hang in connect or upload until the player stops; and a
// counter around real connections, which tells what the player had a real
// server do.

#include "sound/serverplayer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tovrin::test {

struct FakeServers {
    // The script.
    std::vector<bool> connects;  // one per connection tried; missing: true
    int playsPerConnection = -1; // then the server goes away; -1: never
    bool fileReadable = true;
    bool playsFail = false;
    std::string hangIn;      // "connect" or "upload": waits for the stop
    bool holdUpload = false; // upload waits until release()
    double clipSeconds = 0.01;

    // What happened, in order: "connect", "connect failed", "load",
    // "upload 1", "play 1", "play failed 1", "gone" (a connection found
    // lost), "stopped in connect"... Samples are numbered in the order first
    // stored.
    std::vector<std::string> log;
    std::set<std::string> cache; // the server's sample cache, shared by all connections

    sound::ConnectionFactory factory();
    // Waits until a connection is in `what` ("connect", "upload").
    void waitUntilIn(const std::string& what);
    void release();
    std::string joined();
    // Waits until the log, joined, reads `expected`; false after `limit`.
    bool waitForLog(const std::string& expected, std::chrono::milliseconds limit);
    void note(std::string entry); // logs it, the mutex held

    std::mutex mutex;
    std::condition_variable_any changed;
    std::string in;
    bool released = false;
    std::vector<std::string> names;
    std::size_t made = 0;
};

// Wraps a real connection factory and counts what its connections did.
class CountingServer {
public:
    using Clock = std::chrono::steady_clock;
    struct Counts {
        int tries = 0;          // connections asked of the factory
        int loads = 0;          // click files read
        int uploads = 0;        // clicks stored
        int played = 0;         // plays the server started
        int refused = 0;        // plays refused or unanswered
        Clock::time_point last; // of the last call answered
        Clock::time_point lastPlayed;
    };
    explicit CountingServer(sound::ConnectionFactory real) : real_(std::move(real)) {}
    sound::ConnectionFactory factory();
    Counts counts();
    // Waits until `done(counts)` holds; false after `limit`.
    bool waitUntil(const std::function<bool(const Counts&)>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits until no call has been answered for `quiet`.
    bool waitQuiet(std::chrono::milliseconds quiet,
                   std::chrono::milliseconds limit = std::chrono::seconds(30));

private:
    friend class CountedConnection;
    void count(int Counts::*what, bool played = false);

    sound::ConnectionFactory real_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Counts counts_;
};

} // namespace tovrin::test

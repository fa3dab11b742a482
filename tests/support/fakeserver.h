#pragma once
// A scripted sound server for the click player: it records what the player
// asks of it, and can refuse, fail, lose its connection, or hang in connect
// or upload until the player stops.

#include "sound/connection.h"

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

    // What happened, in order: "connect", "connect failed", "upload 1",
    // "play 1", "remove 1", "stopped in connect", "load"... Samples are
    // numbered in the order first stored.
    std::vector<std::string> log;
    int version = 0;             // the click file's content; changing it changes the sound
    int touched = 0;             // the file's stamp: written anew, maybe with the same content
    std::set<std::string> cache; // the server's sample cache, shared by all connections

    sound::ConnectionFactory factory();
    // Waits until a connection is in `what` ("connect", "upload").
    void waitUntilIn(const std::string& what);
    void release();
    std::string joined();

    std::mutex mutex;
    std::condition_variable_any changed;
    std::string in;
    bool released = false;
    std::vector<std::string> names;
    std::size_t made = 0;
};

} // namespace tovrin::test

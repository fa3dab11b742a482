#pragma once
// A private sound server daemon for tests: PulseAudio with one null sink,
// reached only through its own socket, and a recorder on the sink's monitor.
// With TOVRIN_TEST_SOUND_SERVER=pipewire, PipeWire's PulseAudio service
// takes PulseAudio's place.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovrin::test {

class PulseDaemon {
public:
    PulseDaemon();
    ~PulseDaemon();

    // Starts the server and points this process's sound clients at it.
    // Returns an empty string on success, else why it could not start.
    QString start();

    // Starts recording the sink's monitor and waits until data flows.
    bool startRecording();
    // Recorded 16-bit mono samples so far, and when each chunk arrived.
    struct Chunk {
        qint64 arrivedNs; // on clock()
        std::vector<qint16> samples;
    };
    const std::vector<Chunk>& chunks();
    // Reads what the recorder has for about `ms` milliseconds.
    void pump(int ms);
    // The largest absolute sample that arrived after `sinceNs`.
    int peakSince(qint64 sinceNs);
    // The arrival time of the first chunk after `sinceNs` with a sample
    // above `threshold`, or -1.
    qint64 firstLoudAfter(qint64 sinceNs, int threshold);

    const QElapsedTimer& clock() const { return clock_; }

private:
    void readRecorder();
    void launch(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& env);

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QProcess>> processes_; // the servers, in the order started
    std::unique_ptr<QProcess> recorder_ = std::make_unique<QProcess>();
    QElapsedTimer clock_;
    QByteArray partial_;
    std::vector<Chunk> chunks_;
    QString socket_;
};

// Runs pactl against the server PULSE_SERVER names; its output, trimmed, or
// nothing when it failed.
std::optional<QString> pactl(const QStringList& arguments);

// A sound server's socket that accepts connections and never answers.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path);
    ~SilentSocket();
    bool listening() const { return listening_; }
    // Waits up to `ms` for a client and keeps its connection open.
    bool accept(int ms);

private:
    int fd_ = -1;
    bool listening_ = false;
    std::vector<int> accepted_;
};

// Runs the program at `program` with PULSE_SERVER at `address`, closes it
// with SIGTERM once `ready` returns, and gives the milliseconds from the
// signal to its end; -1 when it did not end in order.
double msToEnd(const QString& program, const QString& address, const QString& configHome,
               const std::function<void()>& ready);

} // namespace tovrin::test

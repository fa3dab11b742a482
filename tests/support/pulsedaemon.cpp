/*
 * Runs a sound server of the test's own and measures what it plays from a recording; beside that
 * it offers a mute socket and times how long a program takes to end. start() must succeed first:
 * it launches the servers and sets PULSE_SERVER for this process, which is how pactl and the
 * recorder find them. startRecording() then runs parec, and from there on pump() alone moves its
 * output into chunks_, so the two measuring methods know nothing that came after the last pump().
 * Times are nanoseconds on clock_, which starts with the object, and tell when a chunk was read,
 * not when it was played.
 */
#include "support/pulsedaemon.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovrin::test {

PulseDaemon::PulseDaemon() {
    clock_.start();
}

namespace {

// Asks with SIGTERM and kills only after 2 s. The wait after the kill lets the process be gone
// before its QProcess is destroyed.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

} // namespace

PulseDaemon::~PulseDaemon() {
    // The recorder first, then the servers in the reverse order of their start.
    end(*recorder_);
    // With PipeWire this ends its clients before PipeWire itself, and the bus last. The temporary
    // folder with the sockets is removed after this body, when the members are destroyed.
    for (auto p = processes_.rbegin(); p != processes_.rend(); ++p)
        end(**p);
}

std::optional<QString> pactl(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("pactl"), arguments);
    // A pactl that can't be started ends here too, as the wait then returns false. Success without
    // output gives an empty string, not an empty optional.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

namespace {

// Waits up to 5 s for a server to make its socket at `path`.
void waitForSocket(const QString& path) {
    // 250 turns of 20 ms make the 5 s. Running out is not reported here; start() notices it later,
    // when a server has exited or does not answer.
    for (int i = 0; i < 250 && !QFile::exists(path); ++i)
        QThread::msleep(20);
}

} // namespace

void PulseDaemon::launch(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& env) {
    auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(env);
    if (program == QLatin1String("pulseaudio"))
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else // PipeWire's and D-Bus's chatter
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
}

QString PulseDaemon::start() {
    const bool pipewire = qEnvironmentVariable("TOVRIN_TEST_SOUND_SERVER") == "pipewire";
    const QStringList programs = pipewire ? QStringList{"dbus-daemon",    "pipewire", "wireplumber",
                                                        "pipewire-pulse", "pactl",    "parec"}
                                          : QStringList{"pulseaudio", "pactl", "parec"};
    // Checked before anything is launched, so a missing tool leaves no servers half started.
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program + QStringLiteral(" is not installed");
    if (!dir_.isValid())
        return QStringLiteral("no temporary folder");
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The servers look for settings and put their sockets in the temporary folder, away from the
    // user's own sound server.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        env.insert(QLatin1String(name), dir_.path());
    for (const char* name : {"PULSE_SERVER", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    // Name, rate and channel count must stay in step with startRecording(), which records
    // tovrin_test.monitor at 44100 Hz in mono.
    const QString sink = QStringLiteral("sink_name=tovrin_test norewinds=1 rate=44100 channels=1");
    if (pipewire) {
        // PipeWire, its session manager (which links streams to the sink)
        // and its PulseAudio service, on a D-Bus of their own.
        const QString bus = dir_.path() + QStringLiteral("/bus");
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
        launch(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--address=unix:path=") + bus},
               env);
        waitForSocket(bus);
        // The other two give up when PipeWire's socket is not there yet.
        launch(QStringLiteral("pipewire"), {}, env);
        waitForSocket(dir_.path() + QStringLiteral("/pipewire-0"));
        for (const char* program : {"wireplumber", "pipewire-pulse"})
            launch(QLatin1String(program), {}, env);
        socket_ = dir_.path() + QStringLiteral("/pulse/native");
    } else {
        socket_ = dir_.path() + QStringLiteral("/native");
        // -n skips the default startup script, so just the two modules given here are loaded.
        // --daemonize=no keeps the server a child that end() can stop, and the idle time of -1
        // keeps it running between clients.
        launch(QStringLiteral("pulseaudio"),
               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                QStringLiteral("--enable-memfd=no"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_,
                QStringLiteral("-L"), QStringLiteral("module-null-sink ") + sink},
               env);
    }
    for (const auto& process : processes_)
        if (!process->waitForStarted(5000))
            return process->program() + QStringLiteral(" did not start");

    // Every sound client of this process, and the tools, use this server.
    const QByteArray address = "unix:" + socket_.toLocal8Bit();
    // pactl() and the recorder set no environment of their own, so they inherit this. The servers
    // got their copy earlier, without it.
    qputenv("PULSE_SERVER", address);
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");
    // A started process may not answer yet, so this asks up to 100 times, 50 ms apart. After each
    // failed try, a server that has exited ends the wait with its name and exit code.
    for (int i = 0; i < 100; ++i) {
        if (pactl({QStringLiteral("info")})) {
            if (!pipewire)
                return {};
            // The sink, made the default one, where the session manager
            // links every new stream.
            pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), sink});
            // Sets the default and reads it back until it holds, since one request may come before
            // the sink can be chosen. A failed query is an empty optional, which never equals the
            // name, so it counts as not yet.
            for (int j = 0; j < 100; ++j, QThread::msleep(50)) {
                pactl({QStringLiteral("set-default-sink"), QStringLiteral("tovrin_test")});
                if (pactl({QStringLiteral("get-default-sink")}) == QStringLiteral("tovrin_test"))
                    return {};
            }
            return QStringLiteral("PipeWire's sink did not become the default (default: %1; "
                                  "sinks: %2)")
                .arg(pactl({QStringLiteral("get-default-sink")}).value_or(QString()),
                     pactl(
                         {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                         .value_or(QString()));
        }
        for (const auto& process : processes_)
            if (process->state() == QProcess::NotRunning)
                return process->program() + QStringLiteral(" exited: %1").arg(process->exitCode());
        QThread::msleep(50);
    }
    return QStringLiteral("the sound server did not answer");
}

bool PulseDaemon::startRecording() {
    recorder_->start(QStringLiteral("parec"),
                     {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=5"),
                      QStringLiteral("--device=tovrin_test.monitor")});
    if (!recorder_->waitForStarted(5000))
        return false;
    // An idle null sink may sleep for a while before its monitor delivers.
    for (int i = 0; i < 100; ++i) {
        pump(50);
        if (!chunks_.empty())
            return true;
    }
    return false;
}

void PulseDaemon::readRecorder() {
    partial_ += recorder_->readAllStandardOutput();
    // A read may end in the middle of a 16-bit sample. Of 7 bytes, 6 become three samples and the
    // last stays in partial_ until its other half arrives.
    const qsizetype whole = partial_.size() / 2 * 2;
    if (whole == 0)
        return;
    Chunk chunk{clock_.nsecsElapsed(), {}};
    chunk.samples.resize(static_cast<std::size_t>(whole / 2));
    std::memcpy(chunk.samples.data(), partial_.constData(), static_cast<std::size_t>(whole));
    partial_.remove(0, whole);
    chunks_.push_back(std::move(chunk));
}

void PulseDaemon::pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Time passes between the loop's check and this line, so the rest may come out as 0 or
        // less. The floor of 1 matters because Qt takes -1 as a wait without limit.
        if (recorder_->waitForReadyRead(std::max<int>(1, ms - static_cast<int>(t.elapsed()))))
            readRecorder();
        // Keeps the window and timers of this process going while the test records.
        QCoreApplication::processEvents();
    }
}

const std::vector<PulseDaemon::Chunk>& PulseDaemon::chunks() {
    return chunks_;
}

int PulseDaemon::peakSince(qint64 sinceNs) {
    int peak = 0;
    // Goes by the arrival of the whole chunk. Without one since then the peak is 0; the largest
    // possible is 32768, from a sample of -32768, which needs the int.
    for (const Chunk& c : chunks_)
        if (c.arrivedNs >= sinceNs)
            for (qint16 s : c.samples)
                peak = std::max(peak, std::abs(int(s)));
    return peak;
}

qint64 PulseDaemon::firstLoudAfter(qint64 sinceNs, int threshold) {
    for (const Chunk& c : chunks_)
        if (c.arrivedNs >= sinceNs)
            for (qint16 s : c.samples)
                if (std::abs(int(s)) > threshold)
                    return c.arrivedNs;
    return -1;
}

SilentSocket::SilentSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Stops at the first step that fails; bind() fails, for one, when the path already exists. The
    // socket may then be open although listening_ is false, so the destructor goes by fd_.
    listening_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 4) == 0;
}

SilentSocket::~SilentSocket() {
    for (int fd : accepted_)
        ::close(fd);
    if (fd_ >= 0)
        ::close(fd_);
}

bool SilentSocket::accept(int ms) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1)
        return false;
    // Kept open so that the client goes on waiting for an answer instead of seeing the connection
    // close.
    accepted_.push_back(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    return accepted_.back() >= 0;
}

double msToEnd(const QString& program, const QString& address, const QString& configHome,
               const std::function<void()>& ready) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_SERVER"), address);
    p.setProcessEnvironment(env);
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return -1;
    // The caller decides here when the program is ready to be closed; the time spent in it is not
    // measured.
    ready();
    QElapsedTimer closing;
    closing.start();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(20000)) {
        p.kill(); // it did not end: no figure
        p.waitForFinished(5000);
        return -1;
    }
    const double ms = closing.nsecsElapsed() / 1e6;
    // A program killed by the signal itself counts as a crash exit, so it must handle SIGTERM and
    // return 0 to get a figure.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1;
}

} // namespace tovrin::test

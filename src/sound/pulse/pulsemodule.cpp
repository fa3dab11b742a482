// The sound module: reads the click with libsndfile and plays it from the
// cache of a server of the PulseAudio protocol (PulseAudio, or PipeWire's
// service for it), as desktop event sounds are played. Its loop runs on the
// caller's thread, inside each call.

#include "sound/serverplayer.h"

#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::sound {

std::optional<Clip> readClip(const std::string& path) {
    // Opened without waiting and read only as a regular file: a FIFO without
    // a writer, a device or a folder would block a plain open or never end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    const std::shared_ptr<void> closing(nullptr, [fd](void*) { ::close(fd); }); // after the file
    struct stat st {};
    SF_INFO info{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open_fd(fd, SFM_READ, &info, SF_FALSE), sf_close);
    const int n = info.channels;
    if (!file || n < 1 || n > 8 || info.samplerate < 1000 || info.samplerate > 384000)
        return std::nullopt;
    // Read as floats, where every format meets at full scale 1.0.
    std::vector<float> in(
        std::size_t(std::clamp<sf_count_t>(info.frames, 0, kMaxClipSeconds * info.samplerate) * n));
    in.resize(std::size_t(
        std::max<sf_count_t>(sf_readf_float(file.get(), in.data(), sf_count_t(in.size()) / n), 0) *
        n));
    std::vector<std::int16_t> s;
    for (float v : in) // louder floats clip instead of wrapping
        s.push_back(static_cast<std::int16_t>(std::min(
            std::lround(std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f) * 32768), 32767L)));
    // Near-silent frames at either end would only delay the click.
    const auto loud = [](std::int16_t v) { return std::abs(v) > 64; };
    const auto first = (std::find_if(s.begin(), s.end(), loud) - s.begin()) / n * n;
    const auto end = (s.rend() - std::find_if(s.rbegin(), s.rend(), loud) + n - 1) / n * n;
    if (first >= end)
        return std::nullopt;
    return Clip{info.samplerate, n, {s.begin() + first, s.begin() + end}};
}

namespace {

using namespace std::chrono;
constexpr milliseconds kWait{1500}; // for any answer
constexpr int kTickUs = 10'000;     // between looks for the stop

template <auto Free> struct Freer {
    template <class T> void operator()(T* p) const { Free(p); }
};
void closeContext(pa_context* c) {
    pa_context_disconnect(c);
    pa_context_unref(c);
}

class PulseConnection final : public ServerConnection {
public:
    explicit PulseConnection(std::stop_token stop) : stop_(std::move(stop)) {
        const std::unique_ptr<pa_proplist, Freer<pa_proplist_free>> props(pa_proplist_new());
        pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, "event");
        if (loop_)
            context_.reset(pa_context_new_with_proplist(pa_mainloop_get_api(loop_.get()), "Tovrin",
                                                        props.get()));
    }
    bool usable() const { return context_ != nullptr; }
    std::optional<Clip> load(const std::string& path) override { return readClip(path); }

    bool connect() override {
        pa_mainloop_iterate(loop_.get(), 0, nullptr); // takes in what came meanwhile
        if (state() == PA_CONTEXT_UNCONNECTED &&
            pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0)
            wait([this] { return state() == PA_CONTEXT_READY; });
        return state() == PA_CONTEXT_READY;
    }

    bool upload(const std::string& name, const Clip& clip) override {
        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(clip.rate),
                                    std::uint8_t(clip.channels)};
        const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
        const std::unique_ptr<pa_stream, Freer<pa_stream_unref>> stream(
            pa_stream_new(context_.get(), name.c_str(), &format, nullptr));
        pa_stream* s = stream.get();
        const auto leaving = [&](pa_stream_state_t from) { // the state it goes to
            wait([&] { return pa_stream_get_state(s) != from; });
            return pa_stream_get_state(s);
        };
        const bool stored =
            s && pa_stream_connect_upload(s, bytes) == 0 &&
            leaving(PA_STREAM_CREATING) == PA_STREAM_READY &&
            pa_stream_write(s, clip.samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
            pa_stream_finish_upload(s) == 0 && leaving(PA_STREAM_READY) == PA_STREAM_TERMINATED;
        if (s && PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
            pa_stream_disconnect(s);
        return stored;
    }

    bool play(const std::string& name) override {
        std::optional<bool> played;
        const auto answered = [](pa_context*, int success, void* out) {
            *static_cast<std::optional<bool>*>(out) = success != 0;
        };
        const std::unique_ptr<pa_operation, Freer<pa_operation_unref>> op(pa_context_play_sample(
            context_.get(), name.c_str(), nullptr, PA_VOLUME_NORM, answered, &played));
        if (op && !wait([&] { return played.has_value(); }))
            pa_operation_cancel(op.get()); // no answer after this
        return played.value_or(false);
    }

private:
    pa_context_state_t state() { return pa_context_get_state(context_.get()); }

    // Runs the loop until `done`, while the connection is good, for kWait at
    // most, and looks for the stop every tick.
    template <class Done> bool wait(Done done) {
        for (const auto limit = steady_clock::now() + kWait;
             !done() && PA_CONTEXT_IS_GOOD(state()) && !stop_.stop_requested() &&
             steady_clock::now() < limit && pa_mainloop_prepare(loop_.get(), kTickUs) >= 0 &&
             pa_mainloop_poll(loop_.get()) >= 0 && pa_mainloop_dispatch(loop_.get()) >= 0;) {
        }
        return done();
    }

    const std::stop_token stop_;
    const std::unique_ptr<pa_mainloop, Freer<pa_mainloop_free>> loop_{pa_mainloop_new()};
    std::unique_ptr<pa_context, Freer<closeContext>> context_;
};

} // namespace
} // namespace tovrin::sound

extern "C" __attribute__((visibility("default"))) tovrin::sound::ServerConnection*
tovrin_sound_connection(std::stop_token stop) {
    auto connection = std::make_unique<tovrin::sound::PulseConnection>(std::move(stop));
    return connection->usable() ? connection.release() : nullptr;
}

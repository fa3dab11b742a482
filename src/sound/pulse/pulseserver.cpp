// The sound-server module: a connection through the PulseAudio protocol
// (PulseAudio itself, or PipeWire's server for it) that plays samples from
// the server's cache, as desktop event sounds are played. Built as a
// separate module and loaded after the window is up.

#include "sound/soundserver.h"

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace tovrin::sound {
namespace {

constexpr pa_usec_t kWait = 1500 * PA_USEC_PER_MSEC; // for any answer of the server
constexpr pa_usec_t kTick = 10 * PA_USEC_PER_MSEC;   // how often a wait looks for the stop

class PulseServer final : public SoundServer {
public:
    PulseServer(pa_threaded_mainloop* loop, pa_context* context, std::stop_token stop)
        : loop_(loop), context_(context), stop_(std::move(stop)) {
        pa_context_set_state_callback(context_, wake<pa_context>, this);
    }
    ~PulseServer() override {
        pa_threaded_mainloop_stop(loop_);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
    }

    std::string stamp(const std::string& path) override { return fileStamp(path); }
    std::optional<Clip> load(const std::string& path) override { return readClip(path); }

    bool connect() override {
        std::lock_guard locked(*this);
        if (pa_context_get_state(context_) == PA_CONTEXT_UNCONNECTED &&
            pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0)
            wait([this] { return ready() || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)); });
        return ready();
    }

    bool upload(const std::string& name, const Clip& clip) override {
        const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(clip.rate),
                                    static_cast<std::uint8_t>(clip.channels)};
        const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
        std::lock_guard locked(*this);
        pa_stream* stream = pa_stream_new(context_, name.c_str(), &format, nullptr);
        if (!stream)
            return false;
        pa_stream_set_state_callback(stream, wake<pa_stream>, this);
        // The stream's state once it leaves `from`, or `from` after a time.
        const auto leaving = [&](pa_stream_state_t from) {
            wait([&] { return pa_stream_get_state(stream) != from; });
            return pa_stream_get_state(stream);
        };
        const bool stored = pa_stream_connect_upload(stream, bytes) == 0 &&
                            leaving(PA_STREAM_CREATING) == PA_STREAM_READY &&
                            pa_stream_write(stream, clip.samples.data(), bytes, nullptr, 0,
                                            PA_SEEK_RELATIVE) == 0 &&
                            pa_stream_finish_upload(stream) == 0 &&
                            leaving(PA_STREAM_READY) == PA_STREAM_TERMINATED;
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        return stored;
    }

    bool play(const std::string& name) override {
        std::lock_guard locked(*this);
        const auto answered = [](pa_context*, int success, void* self) {
            static_cast<PulseServer*>(self)->played_ = success != 0;
            wake<void>(nullptr, self);
        };
        played_ = std::nullopt;
        pa_operation* op =
            pa_context_play_sample(context_, name.c_str(), nullptr, PA_VOLUME_NORM, answered, this);
        if (!op)
            return false;
        wait([this] { return played_.has_value(); });
        pa_operation_cancel(op); // no answer after this
        pa_operation_unref(op);
        return played_.value_or(false);
    }

    void remove(const std::string& name) override {
        std::lock_guard locked(*this);
        if (pa_operation* op = pa_context_remove_sample(context_, name.c_str(), nullptr, nullptr))
            pa_operation_unref(op);
    }

    // The loop's lock, held by every call into the library.
    void lock() { pa_threaded_mainloop_lock(loop_); }
    void unlock() { pa_threaded_mainloop_unlock(loop_); }

private:
    // A state callback: wakes whoever waits.
    template <class T> static void wake(T*, void* self) {
        pa_threaded_mainloop_signal(static_cast<PulseServer*>(self)->loop_, 0);
    }
    bool ready() { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

    // With the loop locked: waits until `done`, for kWait at most, or until
    // the stop, which a timer looks for every kTick.
    template <class Done> void wait(Done done) {
        const pa_usec_t limit = pa_rtclock_now() + kWait;
        const auto tick = [](pa_mainloop_api*, pa_time_event* e, const timeval*, void* self) {
            auto* server = static_cast<PulseServer*>(self);
            pa_context_rttime_restart(server->context_, e, pa_rtclock_now() + kTick);
            wake<void>(nullptr, self);
        };
        pa_time_event* timer =
            pa_context_rttime_new(context_, pa_rtclock_now() + kTick, tick, this);
        while (!done() && pa_rtclock_now() < limit && !stop_.stop_requested())
            pa_threaded_mainloop_wait(loop_);
        pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    }

    pa_threaded_mainloop* const loop_;
    pa_context* const context_;
    const std::stop_token stop_;
    std::optional<bool> played_; // the answer to the last play
};

} // namespace
} // namespace tovrin::sound

extern "C" __attribute__((visibility("default"))) tovrin::sound::SoundServer*
tovrin_sound_server(std::stop_token stop) {
    pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
    pa_context* context =
        loop ? pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Tovrin", props)
             : nullptr;
    pa_proplist_free(props);
    if (!context) {
        if (loop)
            pa_threaded_mainloop_free(loop);
        return nullptr;
    }
    auto server = std::make_unique<tovrin::sound::PulseServer>(loop, context, std::move(stop));
    return pa_threaded_mainloop_start(loop) == 0 ? server.release() : nullptr;
}

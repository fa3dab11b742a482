// The sound-server module: a connection through the PulseAudio protocol
// (PulseAudio itself, or PipeWire's server for it) that plays samples from
// the server's cache, as desktop event sounds are played. Built as a
// separate module and loaded after the window is up.

#include "sound/soundserver.h"

#include <pulse/pulseaudio.h>

#include <deque>

namespace {

using tovrin::sound::Clip;

constexpr int kWaitMs = 1500;  // for connecting and storing
constexpr int kRemoveMs = 100; // for taking the sample out on the way out

class PulseServer final : public tovrin::sound::SoundServer {
public:
    PulseServer(pa_threaded_mainloop* loop, pa_context* context) : loop_(loop), context_(context) {
        pa_context_set_state_callback(
            context_, [](pa_context*, void* self) { wake(self); }, this);
    }
    ~PulseServer() override {
        pa_threaded_mainloop_stop(loop_);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
        for (auto& done : pending_)
            done(false);
    }

    std::optional<Clip> load(const std::string& path) override {
        return tovrin::sound::readClip(path);
    }

    bool connect() override {
        Locked lock(loop_);
        const auto settled = [this] {
            const pa_context_state_t s = pa_context_get_state(context_);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        };
        return !interrupted_ &&
               pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0 &&
               wait(settled, kWaitMs, true) && ready();
    }

    bool connected() override {
        Locked lock(loop_);
        return ready();
    }

    bool upload(const std::string& name, const Clip& clip) override {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(clip.rate),
                                  static_cast<std::uint8_t>(clip.channels)};
        const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
        Locked lock(loop_);
        pa_stream* stream = pa_sample_spec_valid(&spec)
                                ? pa_stream_new(context_, name.c_str(), &spec, nullptr)
                                : nullptr;
        if (!stream)
            return false;
        pa_stream_set_state_callback(
            stream, [](pa_stream*, void* self) { wake(self); }, this);
        const auto state = [stream] { return pa_stream_get_state(stream); };
        const bool stored = pa_stream_connect_upload(stream, bytes) == 0 &&
                            wait([&] { return state() != PA_STREAM_CREATING; }, kWaitMs, true) &&
                            state() == PA_STREAM_READY &&
                            pa_stream_write(stream, clip.samples.data(), bytes, nullptr, 0,
                                            PA_SEEK_RELATIVE) == 0 &&
                            pa_stream_finish_upload(stream) == 0 &&
                            wait([&] { return state() != PA_STREAM_READY; }, kWaitMs, true) &&
                            state() == PA_STREAM_TERMINATED;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(state()))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        return stored;
    }

    void play(const std::string& name, std::function<void(bool)> done) override {
        Locked lock(loop_);
        const auto answered = [](pa_context*, int success, void* self) {
            // The server answers the plays of a connection in order.
            auto& pending = static_cast<PulseServer*>(self)->pending_;
            const auto finished = std::move(pending.front());
            pending.pop_front();
            finished(success != 0);
        };
        pa_operation* op = ready() ? pa_context_play_sample(context_, name.c_str(), nullptr,
                                                            PA_VOLUME_NORM, answered, this)
                                   : nullptr;
        if (!op)
            return done(false);
        pending_.push_back(std::move(done));
        pa_operation_unref(op);
    }

    void remove(const std::string& name) override {
        Locked lock(loop_);
        removed_ = false;
        const auto answered = [](pa_context*, int, void* self) {
            static_cast<PulseServer*>(self)->removed_ = true;
            wake(self);
        };
        pa_operation* op =
            ready() ? pa_context_remove_sample(context_, name.c_str(), answered, this) : nullptr;
        if (!op)
            return;
        wait([this] { return removed_; }, kRemoveMs, false);
        pa_operation_cancel(op);
        pa_operation_unref(op);
    }

    void interrupt() override {
        Locked lock(loop_);
        interrupted_ = true;
        wake(this);
    }

private:
    struct Locked {
        explicit Locked(pa_threaded_mainloop* loop) : loop(loop) {
            pa_threaded_mainloop_lock(loop);
        }
        ~Locked() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

    static void wake(void* self) {
        pa_threaded_mainloop_signal(static_cast<PulseServer*>(self)->loop_, 0);
    }
    bool ready() { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

    // With the loop locked: waits until `done`, the limit, or an interrupt
    // when `interruptible`. Returns whether `done` came.
    template <class Done> bool wait(Done done, int limitMs, bool interruptible) {
        timedOut_ = false;
        timeval when;
        pa_timeval_add(pa_gettimeofday(&when), static_cast<pa_usec_t>(limitMs) * 1000);
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        const auto fired = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
            static_cast<PulseServer*>(self)->timedOut_ = true;
            wake(self);
        };
        pa_time_event* timer = api->time_new(api, &when, fired, this);
        bool finished;
        while (!(finished = done()) && !timedOut_ && !(interruptible && interrupted_))
            pa_threaded_mainloop_wait(loop_);
        api->time_free(timer);
        return finished;
    }

    pa_threaded_mainloop* const loop_;
    pa_context* const context_;
    bool interrupted_ = false, timedOut_ = false, removed_ = false;
    std::deque<std::function<void(bool)>> pending_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) tovrin::sound::SoundServer*
tovrin_sound_server() {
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
    auto* server = new PulseServer(loop, context);
    if (pa_threaded_mainloop_start(loop) == 0)
        return server;
    delete server;
    return nullptr;
}

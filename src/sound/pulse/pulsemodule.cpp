// The sound-server module: plays stored samples through the PulseAudio
// protocol (PulseAudio itself, or PipeWire's server for it), as desktop
// event sounds are played. Built as a separate module and loaded on demand.

#include "sound/pulse/pulseapi.h"

#include <pulse/pulseaudio.h>

#include <sys/time.h>

struct tovrin_pulse {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool timedOut = false;
};

namespace {

void signalLoop(pa_threaded_mainloop* loop) {
    pa_threaded_mainloop_signal(loop, 0);
}

void contextChanged(pa_context*, void* self) {
    signalLoop(static_cast<tovrin_pulse*>(self)->loop);
}

void streamChanged(pa_stream*, void* self) {
    signalLoop(static_cast<tovrin_pulse*>(self)->loop);
}

void timerFired(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* p = static_cast<tovrin_pulse*>(self);
    p->timedOut = true;
    signalLoop(p->loop);
}

// Arms a timer that ends a wait after timeoutMs; the caller holds the lock.
pa_time_event* armTimer(tovrin_pulse* p, int timeoutMs) {
    p->timedOut = false;
    struct timeval when;
    gettimeofday(&when, nullptr);
    pa_timeval_add(&when, static_cast<pa_usec_t>(timeoutMs) * 1000);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(p->loop);
    return api->time_new(api, &when, timerFired, p);
}

void disarmTimer(tovrin_pulse* p, pa_time_event* timer) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(p->loop);
    api->time_free(timer);
}

void destroy(tovrin_pulse* p) {
    if (p->loop)
        pa_threaded_mainloop_stop(p->loop);
    if (p->context) {
        pa_context_disconnect(p->context);
        pa_context_unref(p->context);
    }
    if (p->loop)
        pa_threaded_mainloop_free(p->loop);
    delete p;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) tovrin_pulse* tovrin_pulse_connect(const char* appName,
                                                                          int timeoutMs) {
    auto* p = new tovrin_pulse;
    p->loop = pa_threaded_mainloop_new();
    if (!p->loop) {
        destroy(p);
        return nullptr;
    }
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, appName);
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
    p->context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(p->loop), appName, props);
    pa_proplist_free(props);
    if (!p->context) {
        destroy(p);
        return nullptr;
    }
    pa_context_set_state_callback(p->context, contextChanged, p);
    if (pa_context_connect(p->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(p->loop) < 0) {
        pa_context_unref(p->context);
        p->context = nullptr;
        destroy(p);
        return nullptr;
    }
    pa_threaded_mainloop_lock(p->loop);
    pa_time_event* timer = armTimer(p, timeoutMs);
    pa_context_state_t state;
    while ((state = pa_context_get_state(p->context)) != PA_CONTEXT_READY &&
           PA_CONTEXT_IS_GOOD(state) && !p->timedOut)
        pa_threaded_mainloop_wait(p->loop);
    disarmTimer(p, timer);
    pa_threaded_mainloop_unlock(p->loop);
    if (state != PA_CONTEXT_READY) {
        destroy(p);
        return nullptr;
    }
    return p;
}

__attribute__((visibility("default"))) int tovrin_pulse_upload(tovrin_pulse* p, const char* name,
                                                               const int16_t* samples,
                                                               size_t frames, int rate,
                                                               int channels, int timeoutMs) {
    if (!p || frames == 0 || channels < 1 || channels > int(PA_CHANNELS_MAX))
        return -1;
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = static_cast<uint32_t>(rate);
    format.channels = static_cast<uint8_t>(channels);
    if (!pa_sample_spec_valid(&format))
        return -1;
    const size_t bytes = frames * static_cast<size_t>(channels) * sizeof(int16_t);
    int result = -1;
    pa_threaded_mainloop_lock(p->loop);
    pa_stream* stream = pa_stream_new(p->context, name, &format, nullptr);
    if (stream) {
        pa_stream_set_state_callback(stream, streamChanged, p);
        if (pa_stream_connect_upload(stream, bytes) == 0) {
            pa_time_event* timer = armTimer(p, timeoutMs);
            pa_stream_state_t state;
            while ((state = pa_stream_get_state(stream)) == PA_STREAM_CREATING && !p->timedOut)
                pa_threaded_mainloop_wait(p->loop);
            if (state == PA_STREAM_READY &&
                pa_stream_write(stream, samples, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
                pa_stream_finish_upload(stream) == 0) {
                while ((state = pa_stream_get_state(stream)) == PA_STREAM_READY && !p->timedOut)
                    pa_threaded_mainloop_wait(p->loop);
                result = state == PA_STREAM_TERMINATED ? 0 : -1;
            }
            disarmTimer(p, timer);
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            if (pa_stream_get_state(stream) == PA_STREAM_READY ||
                pa_stream_get_state(stream) == PA_STREAM_CREATING)
                pa_stream_disconnect(stream);
        }
        pa_stream_unref(stream);
    }
    pa_threaded_mainloop_unlock(p->loop);
    return result;
}

__attribute__((visibility("default"))) int tovrin_pulse_play(tovrin_pulse* p, const char* name) {
    if (!p)
        return -1;
    pa_threaded_mainloop_lock(p->loop);
    int result = -1;
    if (pa_context_get_state(p->context) == PA_CONTEXT_READY) {
        if (pa_operation* op = pa_context_play_sample(p->context, name, nullptr, PA_VOLUME_NORM,
                                                      nullptr, nullptr)) {
            pa_operation_unref(op);
            result = 0;
        }
    }
    pa_threaded_mainloop_unlock(p->loop);
    return result;
}

__attribute__((visibility("default"))) int tovrin_pulse_ready(tovrin_pulse* p) {
    if (!p)
        return 0;
    pa_threaded_mainloop_lock(p->loop);
    const bool ready = pa_context_get_state(p->context) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(p->loop);
    return ready ? 1 : 0;
}

// Samples stay in the server's cache, as event sounds do: their names come
// from their content, so a later run finds the same click there again.
__attribute__((visibility("default"))) void tovrin_pulse_disconnect(tovrin_pulse* p) {
    if (p)
        destroy(p);
}

} // extern "C"

#pragma once
// The small C interface of the sound-server module. The module is loaded at
// run time, so that the program starts without the sound libraries and
// works silently where they or the server are missing.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tovrin_pulse tovrin_pulse;

// Connects to the user's sound server; null when there is none within
// timeout_ms.
typedef tovrin_pulse* (*tovrin_pulse_connect_fn)(const char* app_name, int timeout_ms);
// Stores interleaved 16-bit frames in the server under `name`; 0 on success.
typedef int (*tovrin_pulse_upload_fn)(tovrin_pulse* p, const char* name, const int16_t* samples,
                                      size_t frames, int rate, int channels, int timeout_ms);
// Starts one play of a stored sample without waiting for it; 0 on success.
typedef int (*tovrin_pulse_play_fn)(tovrin_pulse* p, const char* name);
// Whether the connection still stands.
typedef int (*tovrin_pulse_ready_fn)(tovrin_pulse* p);
// Disconnects and frees the connection.
typedef void (*tovrin_pulse_disconnect_fn)(tovrin_pulse* p);

#define TOVRIN_PULSE_MODULE "libtovrin-pulse.so"

#ifdef __cplusplus
}
#endif

#!/usr/bin/env python3
"""The program as a native Wayland client of a headless weston.

    check_weston.py <program>

Reads the program's own protocol log (WAYLAND_DEBUG=1): the window is an
xdg-shell top-level carrying the desktop entry's name as its app id, with
its least and greatest size both the window's one size, and it draws its
first frame. SIGTERM then closes it in order, saving the settings. Exits 77
(skipped) when weston or Qt's Wayland plugin is missing.

The log names an object `interface@id` up to libwayland 1.22 and
`interface#id` from 1.23 on; requests the client sends start with `->`.
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
APP_ID = "org.tovrin.Tovrin"
INNER = (806, 355)
# Qt's Wayland platform plugin: one per shell integration up to Qt 6.10,
# a single plugin from 6.11 on.
PLUGINS = ("libqwayland-generic.so", "libqwayland.so")


def obj(interface):
    """Pattern of one object of the interface in the protocol log."""
    return interface + r"[@#]\d+"


def wait_for(what, condition, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.02)


def last_call(log, interface, request):
    """Arguments of the last `<interface>@N.<request>(...)` the client sent."""
    calls = re.findall(r"-> " + obj(interface) + r"\." + request + r"\((.*)\)", log)
    return calls[-1] if calls else None


def fixed_size(least, greatest, geometry):
    """Whether the least and greatest size the client asked for are one and
    the same size of the window: its content alone, or the window geometry
    it announced (Qt 6.8 and later count its own decoration in)."""
    sizes = {f"{INNER[0]}, {INNER[1]}"}
    if geometry:
        sizes.add(", ".join(a.strip() for a in geometry.split(",")[2:]))
    return least is not None and least == greatest and least in sizes


def main():
    program = sys.argv[1]
    if shutil.which("weston") is None:
        print("skipped: weston missing")
        return SKIP
    if not any(glob.glob("/usr/lib/*/qt6/plugins/platforms/" + p) for p in PLUGINS):
        print("skipped: Qt's Wayland platform plugin (qt6-wayland) missing")
        return SKIP

    with tempfile.TemporaryDirectory() as tmp:
        runtime = os.path.join(tmp, "runtime")
        config = os.path.join(tmp, "config")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(config)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR")}
        env.update(XDG_RUNTIME_DIR=runtime, HOME=tmp, XDG_CONFIG_HOME=config)
        weston_log = os.path.join(tmp, "weston.log")
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=tovrin-test",
             "--width=1280", "--height=1024", "--idle-time=0", "--no-config",
             "--log=" + weston_log],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app = None
        log_path = os.path.join(tmp, "client.log")
        try:
            wait_for("weston's socket",
                     lambda: os.path.exists(os.path.join(runtime, "tovrin-test")))
            with open(log_path, "w") as log_file:
                app = subprocess.Popen(
                    [program],
                    env=dict(env, WAYLAND_DISPLAY="tovrin-test", QT_QPA_PLATFORM="wayland",
                             WAYLAND_DEBUG="1", PULSE_SERVER="unix:/nonexistent"),
                    stdout=log_file, stderr=log_file)

            def read_log():
                with open(log_path, errors="replace") as f:
                    return f.read()

            # Started and drew: a buffer committed after the compositor's
            # first configure of the top-level.
            def drawn():
                log = read_log()
                configured = re.search(obj("xdg_toplevel") + r"\.configure\(", log)
                return configured and re.search(r"-> " + obj("wl_surface") + r"\.commit\(\)",
                                                log[configured.end():])

            wait_for("the first frame", drawn)
            log = read_log()
            assert re.search(r"-> " + obj("xdg_surface") + r"\.get_toplevel\(", log), \
                "no xdg-shell top-level: not a native Wayland window"
            app_id = last_call(log, "xdg_toplevel", "set_app_id")
            assert app_id == f'"{APP_ID}"', f"app id {app_id}"
            least = last_call(log, "xdg_toplevel", "set_min_size")
            greatest = last_call(log, "xdg_toplevel", "set_max_size")
            geometry = last_call(log, "xdg_surface", "set_window_geometry")
            assert fixed_size(least, greatest, geometry), \
                f"sizes: least {least}, greatest {greatest}, window geometry {geometry}"
            buffers = re.findall(r"create_buffer\(new id " + obj("wl_buffer") +
                                 r", \d+, (\d+), (\d+),", log)
            assert buffers, "no buffer created"
            print(f"weston: app id {app_id}, least size ({least}), greatest size ({greatest}), "
                  f"window geometry ({geometry}), "
                  f"buffer {buffers[-1][0]}x{buffers[-1][1]} with the decoration")

            # An orderly close, as when the session ends.
            app.send_signal(signal.SIGTERM)
            try:
                assert app.wait(10) == 0, "program failed"
            except subprocess.TimeoutExpired:
                raise AssertionError("program did not end within 10 s of SIGTERM")
            with open(os.path.join(config, "Tovrin", "Tovrin.ini")) as f:
                text = f.read()
            assert "Index=2" in text and "Snd=Y" in text, text
        except AssertionError:
            if app and app.poll() is None:
                app.kill()
                app.wait(10)
            for name, path in (("client", log_path), ("weston", weston_log)):
                if os.path.exists(path):
                    with open(path, errors="replace") as f:
                        print(f"{name} log:\n{f.read()}")
            raise
        finally:
            if app and app.poll() is None:
                app.kill()
            weston.terminate()
            weston.wait(10)
    return 0


if __name__ == "__main__":
    sys.exit(main())

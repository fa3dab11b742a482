#!/usr/bin/env python3
"""Choices survive the loss of the display.

    check_lost_display.py <program>

Runs the program on a private Xvfb, chooses 5 decimal places and turns the
sound off with real keystrokes, then kills the X server outright. The
program cannot close its window in order then; what the user chose must
already be in the settings file. Exits 77 (skipped) when a tool is missing.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "xvfb")


def wait_for(check, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if check():
            return True
        time.sleep(0.05)
    return check()


def main():
    program = sys.argv[1]
    missing = [t for t in ("Xvfb", "xdotool", "xdpyinfo") if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        started = subprocess.run([XVFB, "-screen", "0", "1024x600x24"], capture_output=True,
                                 text=True)
        if started.returncode != 0:
            print("Xvfb did not start: " + started.stderr)
            return 1
        number, xvfb = started.stdout.split()
        config = os.path.join(tmp, "config")
        settings = os.path.join(config, "Tovrin", "Tovrin.ini")
        env = dict(os.environ, DISPLAY=":" + number, HOME=tmp, XDG_CONFIG_HOME=config,
                   QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent")
        env.pop("QT_SCALE_FACTOR", None)
        app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
        try:
            window = subprocess.run(
                ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tovrin$"], env=env,
                check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True,
                           timeout=20)
            # The focus starts in the preset field: on to the list (Preset,
            # Clear, the list), two places down to five, on to Sound, off.
            subprocess.run(["xdotool", "key", "--delay", "50", "Tab", "Tab", "Tab", "Down",
                            "Down", "Down", "Tab", "space"], env=env, check=True, timeout=20)

            def chosen():
                try:
                    with open(settings) as f:
                        text = f.read()
                except OSError:
                    return False
                return "Index=5" in text and "Snd=N" in text

            saved = wait_for(chosen, 10)
            os.kill(int(xvfb), signal.SIGKILL)
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                print("the program did not end after losing its display")
                return 1
            print("program ended with status %d after losing its display" % app.returncode)
            # The killed server left its display's files: the number is free.
            for path in ("/tmp/.X%s-lock" % number, "/tmp/.X11-unix/X%s" % number):
                try:
                    os.remove(path)
                except OSError:
                    pass
            if not saved or not chosen():
                text = open(settings).read() if os.path.exists(settings) else "<no file>"
                print("the choices were not saved; the settings file holds:\n" + text)
                print("program output:\n" + app.stderr.read())
                return 1
            print("saved before the display went: 5 decimal places, sound off")
            return 0
        finally:
            if app.poll() is None:
                app.kill()
                app.wait()
            subprocess.run([XVFB, "stop", xvfb])


if __name__ == "__main__":
    sys.exit(main())

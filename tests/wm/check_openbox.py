#!/usr/bin/env python3
"""The program under a real window manager: openbox on a private Xvfb.

    check_openbox.py <program>

Checks that the whole window, frame included, stands centred on the screen
from the start, that the window manager can neither resize, maximise nor
make it full screen, and that closing it through the window manager saves
the settings. Exits 77 (skipped) when a tool is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ["Xvfb", "openbox", "xprop", "xwininfo", "wmctrl", "xdotool"]
SCREEN = (1280, 1024)
INNER = (806, 355)


def wait_for(what, condition, timeout=10.0):
    """Polls `condition` until it gives a true value, which it returns. An
    AssertionError from `condition` counts as not yet; the last one is told
    when time runs out."""
    deadline = time.monotonic() + timeout
    last = ""
    while True:
        try:
            value = condition()
            if value:
                return value
        except AssertionError as e:
            last = f": {e}"
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}{last}")
        time.sleep(0.02)


class Desktop:
    def __init__(self, tmp):
        self.tmp = tmp
        self.procs = []
        # A private X server on a free display, once it takes clients.
        self.xvfb_script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                        "support", "xvfb")
        started = subprocess.run(
            [self.xvfb_script, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-dpi", "96"],
            capture_output=True, text=True)
        if started.returncode != 0:
            raise AssertionError("Xvfb did not start: " + started.stderr)
        number, pid = started.stdout.split()
        self.xvfb = int(pid)
        self.env = dict(os.environ, DISPLAY=":" + number, HOME=tmp,
                        XDG_CONFIG_HOME=os.path.join(tmp, "config"),
                        XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"))
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.barrier_count = 1

    def start_openbox(self):
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(self.tmp, "openbox.log"), "w")))
        self.barrier()  # openbox is up and handling requests

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True).stdout

    def barrier(self):
        """Returns once openbox has handled every request sent before."""
        # openbox handles requests in order: once the number of desktops
        # asked for shows, the requests before it are done. The request is
        # sent again while waiting, for the start when openbox may not yet
        # listen.
        self.barrier_count = self.barrier_count % 3 + 1
        n = self.barrier_count

        def done():
            if self.root_desktops() == n:
                return True
            subprocess.run(["wmctrl", "-n", str(n)], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return False

        wait_for(f"openbox to set {n} desktops", done)

    def root_desktops(self):
        out = self.run("xprop", "-root", "_NET_NUMBER_OF_DESKTOPS")
        return int(out.split("=")[1]) if "=" in out else None

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        subprocess.run([self.xvfb_script, "stop", str(self.xvfb)])


class Window:
    """The program's top-level window as the window manager handles it."""

    def __init__(self, desktop, wid):
        self.d = desktop
        self.wid = wid

    def prop(self, name):
        out = self.d.run("xprop", "-id", self.wid, name)
        return out.split("=", 1)[1].strip() if "=" in out else None

    def extents(self):
        value = self.prop("_NET_FRAME_EXTENTS")  # left, right, top, bottom
        return tuple(int(v) for v in value.split(",")) if value else None

    def states(self):
        value = self.prop("_NET_WM_STATE") or ""
        return {s.strip() for s in value.split(",") if s.strip()}

    def inner(self):
        """Inner area on the screen: x, y, width, height."""
        fields = {}
        for line in self.d.run("xwininfo", "-id", self.wid).splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def gaps(self):
        """Screen left around the whole window: above, below, left, right."""
        x, y, w, h = self.inner()
        left, right, top, bottom = self.extents()
        return (y - top, SCREEN[1] - (y + h + bottom), x - left, SCREEN[0] - (x + w + right))


def check_centred(window, when, quiet=False):
    above, below, left, right = window.gaps()
    if not quiet:
        print(f"{when}: gaps above {above}, below {below}, left {left}, right {right}; "
              f"frame (l, r, t, b) {window.extents()}")
    assert abs(above - below) <= 1 and abs(left - right) <= 1, \
        f"{when}: window not centred: above {above}, below {below}, left {left}, right {right}"


def check_normal(window, when, quiet=False):
    states = window.states()
    assert not states & {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ"}, f"{when}: state stays {states}"
    assert window.inner()[2:] == INNER, f"{when}: size {window.inner()[2:]}"
    check_centred(window, when, quiet)


def main():
    program = sys.argv[1]
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP

    # The window manager running before the program starts, as in a
    # session, and starting after it, as when both start with the session.
    for wm_first in (True, False):
        print("openbox started " + ("before" if wm_first else "after") + " the program")
        run(program, wm_first)
    return 0


def run(program, wm_first):
    with tempfile.TemporaryDirectory() as tmp:
        desktop = Desktop(tmp)
        app = None
        try:
            if wm_first:
                desktop.start_openbox()
            env = dict(desktop.env, QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent")
            env.pop("QT_SCALE_FACTOR", None)
            app = subprocess.Popen([program], env=env)
            if not wm_first:
                wait_for("the window shown without a window manager", lambda: "IsViewable"
                         in desktop.run("xwininfo", "-name", "Tovrin"))
                desktop.start_openbox()

            def managed():
                for line in desktop.run("wmctrl", "-l").splitlines():
                    if line.split(None, 3)[3:] == ["Tovrin"]:
                        return line.split()[0]
                return None

            window = Window(desktop, wait_for("the managed window", managed))
            wait_for("the frame extents", window.extents)
            wait_for("the window on screen",
                     lambda: "IsViewable" in desktop.run("xwininfo", "-id", window.wid))

            # The class that the desktop entry names for docks.
            assert window.prop("WM_CLASS") == '"tovrin", "Tovrin"', window.prop("WM_CLASS")

            # Placed as a whole: before it was shown, the window manager was
            # told the inner area's place with the frame's room around it; a
            # window manager that comes later has the window centred again.
            if wm_first:
                check_centred(window, "first frame")
            else:
                wait_for("the window centred in its frame",
                         lambda: check_centred(window, "late", quiet=True) or True)
                check_centred(window, "once framed")

            # Maximised or full screen by the window manager: the window
            # comes back to its one size, centred.
            for request in ["add,maximized_vert,maximized_horz", "add,fullscreen",
                            "toggle,maximized_vert"]:
                desktop.run("wmctrl", "-i", "-r", window.wid, "-b", request)
                desktop.barrier()
                wait_for(f"the normal state after {request}",
                         lambda: check_normal(window, request, quiet=True) or True)
                check_normal(window, request)

            # A resize request leaves the size as it is; the move after it
            # shows that the window manager has handled both.
            x, y, _, _ = window.inner()
            desktop.run("wmctrl", "-i", "-r", window.wid, "-e", "0,-1,-1,1000,700")
            desktop.barrier()
            assert window.inner()[2:] == INNER, f"resized to {window.inner()[2:]}"

            # Settings changed through the keyboard, then closed by the
            # window manager as by its close button.
            ini = os.path.join(desktop.env["XDG_CONFIG_HOME"], "Tovrin", "Tovrin.ini")
            assert not os.path.exists(ini), "settings written before the close"
            desktop.run("xdotool", "windowactivate", "--sync", window.wid)
            desktop.run("xdotool", "type", "--delay", "20", "12.345")
            desktop.run("xdotool", "key", "Return")
            desktop.run("wmctrl", "-i", "-c", window.wid)
            assert app.wait(10) == 0, "program failed"
            with open(ini) as f:
                text = f.read()
            assert "[DP]\nIndex=3\n" in text and "[Sound]\nSnd=Y\n" in text, text
            print("closed through the window manager; settings saved:", text.split())
        except AssertionError:
            for log in ("openbox.log",):
                path = os.path.join(tmp, log)
                if os.path.exists(path):
                    print(f"{log} on {desktop.env['DISPLAY']}:\n" + open(path).read())
            raise
        finally:
            if app and app.poll() is None:
                app.kill()
            desktop.close()


if __name__ == "__main__":
    sys.exit(main())

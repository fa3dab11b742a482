#!/usr/bin/python3
"""Drives a program with real keystrokes while Orca listens, and checks what
Orca speaks after each step of a table (tests/orca/steps.py by default).

Started by tests/orca/run inside the private desktop it sets up: waits for
Orca to be ready, starts the program, activates its window and takes the
steps in order. A step is (keys, pattern) or (keys, pattern, seconds): keys
is a string of xdotool key names ("Tab", "shift+Tab", "Return"), several
separated by spaces, or "" for none; pattern is a regular expression that
the speech after the keys must match, searched in the spoken texts joined
by newlines, within the seconds (5 by default); a pattern None only
records what is spoken until a pause, for exploring. The first step's speech
starts when the program starts.

A steps file may give FORBIDDEN, a pattern that no spoken text may match.

A step may also be a dict with the keys "keys", "expect" and "seconds" as
above, and:
- "delay": milliseconds between its keys (60 by default);
- "click": (x, y) in the window, clicked with the left button after the keys;
- "words": at most this many words spoken for the step;
- "group": a name in the steps file's BUDGETS, which gives at most how many
  words all the steps of that group together may speak.
The words of a step are counted in what is spoken until a pause after it.

What is spoken is read from the "SPEECH OUTPUT: '...'" lines of Orca's debug
log: exactly the texts Orca hands to speech-dispatcher."""
# What Orca 43 speaks for Qt 6.4's events, measured with this driver (the
# texts as they appear in SPEECH OUTPUT, joined here by " | "):
# - A widget's own Focus event (Qt sends it on Tab): "<name> <role>. |
#   <description>.", e.g. "Frame panel. | the counting frame." for role
#   Grouping; the window title comes first at start-up ("Tovrin frame.").
# - QAccessibleEvent(widget, QAccessible::Focus) with setChild(i), the child
#   reporting focusable and focused: the child as if focused, "Rod 2 push
#   button. | rod reads 0." (role ListItem: "Rod 2. | rod reads 0."). Sent
#   from focusInEvent it is overridden by Qt's own Focus event for the
#   widget, which follows; queued (a zero timer) both are spoken.
# - A second Focus event for the object Orca already has as focus, or a Focus
#   event for the widget followed at once by one for the child: nothing.
# - NameChanged or DescriptionChanged on the focused object: nothing (Qt 6.4
#   sends the object, not the text; Orca logs "bad content sent to speak()").
# - QAccessibleValueChangeEvent on a focused object with a value interface:
#   the new value for roles SpinBox and Slider ("3"); nothing for PushButton.
# - A widget with role Notification, named with the message, shown (also at
#   0x0 pixels, hidden again after 0-100 ms): "notification <message>.",
#   whatever has the focus, also the same text twice in a row. Shown again
#   while still visible it says nothing: hide it before showing it again.
# - KP_Enter (where am I): "<name> <role> <description>." for a push button,
#   "list item. | Rod 1. | 1 of 5. | rod reads 0." for a list item.
import argparse
import ctypes
import os
import re
import runpy
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree

# The text, then the voice Orca asked for (for a line of flat review, a list
# of voices; Orca 51 may write a voice over several lines, the first of
# which ends the match).
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\[?\{'.*| voice=\S+)?\s*$")
# The lines of Orca's log that tell why an event was not presented.
DROPPED = re.compile(r"Ignoring|ignored|other than the locusOfFocus|defunct|not from active|bad content|Skipping|existing locusOfFocus"
                     r"|EVENT MANAGER: [a-z-]+:[a-z-:]* for ")
# Orca's event loop runs (43: the first, 48: the second).
READY = ("ORCA: Starting ATSPI registry.", "ORCA: Starting Atspi main event loop")


class Log:
    """Orca's debug log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self._partial = ""
        self._offset = 0

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self._offset)
                chunk = f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return
        chunk = self._partial + chunk
        parts = chunk.split("\n")
        self._partial = parts.pop()
        self.lines.extend(parts)

    def speech(self, start=0):
        """What was spoken from line `start` on."""
        out = []
        for line in self.lines[start:]:
            m = SPEECH.search(line)
            if m:
                out.append(m.group(1))
        return out

    def wait(self, check, timeout, step=0.05):
        end = time.time() + timeout
        while True:
            self.poll()
            if check():
                return True
            if time.time() >= end:
                return False
            time.sleep(step)

    def quiet(self, seconds, limit):
        """Waits until nothing has been spoken for `seconds` (at most `limit`)."""
        end = time.time() + limit
        count = len(self.speech())
        calm = time.time()
        while time.time() < end:
            time.sleep(0.05)
            self.poll()
            now = len(self.speech())
            if now != count:
                count, calm = now, time.time()
            elif time.time() - calm >= seconds:
                return


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def xdotool(*args, timeout=20):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=timeout).stdout


def function_keycodes():
    """The keycode of each function key, F1 to F12, on the display.

    A function key is sent by its keycode: xdotool sends a key name with
    whatever modifiers it finds give it on some level of a key, and with
    Debian testing's keymaps (xkb-data 2.48, whose F-keys have levels for
    Alt besides Ctrl+Alt's console switch) its xdotool presses Alt with F10,
    so that Shift+F10 arrives as Alt+Shift+F10. A keycode is the key
    itself, with only the modifiers named beside it."""
    try:
        x11 = ctypes.CDLL("libX11.so.6")
    except OSError:
        return {}
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return {}
    codes = {}
    for n in range(1, 13):
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"F%d" % n))
        if code:
            codes["F%d" % n] = str(code)
    x11.XCloseDisplay(display)
    return codes


def with_keycodes(keys, codes):
    """`keys` for xdotool, each function key in a chord by its keycode."""
    return ["+".join(codes.get(part, part) for part in chord.split("+"))
            for chord in keys.split()]


def report_failure(log, results, workdir):
    print("orca: what was spoken, step by step:")
    for i, (keys, pattern, spoken) in enumerate(results):
        print("  %d. keys %r, expected /%s/" % (i + 1, keys, pattern))
        for text in spoken or ["(nothing)"]:
            print("       %s" % text)
    dropped = [line for line in log.lines if DROPPED.search(line)]
    print("orca: the last events Orca received or passed over:")
    for line in dropped[-40:]:
        print("  " + line.strip())
    print("orca: the end of Orca's debug log:")
    for line in log.lines[-40:]:
        print("  " + line.rstrip())
    for name in ("orca.out", "program.log"):
        path = os.path.join(workdir, name)
        if os.path.exists(path) and os.path.getsize(path):
            print("orca: %s:" % name)
            with open(path, errors="replace") as f:
                print(f.read()[-3000:])


def words(texts):
    """The words in spoken texts: runs of letters or digits, a number with
    its separators one word, and so a word with an apostrophe ("10's",
    "n’est")."""
    return sum(len(re.findall(r"[^\W_]+(?:[.,'’][^\W_]+)*", t)) for t in texts)


def as_dict(step):
    if isinstance(step, dict):
        return step
    out = {"keys": step[0], "expect": step[1]}
    if len(step) > 2:
        out["seconds"] = step[2]
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--orca-pid", type=int, required=True)
    parser.add_argument("--orca-log", required=True)
    parser.add_argument("--speech", required=True)
    parser.add_argument("--steps", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("program", nargs="+")
    args = parser.parse_args()
    table = runpy.run_path(args.steps)
    steps = [as_dict(step) for step in table["STEPS"]]
    budgets = table.get("BUDGETS", {})
    forbidden = table.get("FORBIDDEN")
    spent = {name: 0 for name in budgets}
    log = Log(args.orca_log)

    began = time.time()
    # Orca is ready once its event loop runs; it greets with a first speech.
    def ready():
        return any(ready in line for line in log.lines for ready in READY) and log.speech()

    if not log.wait(lambda: ready() or not alive(args.orca_pid), 45) or not ready():
        print("orca: Orca did not get ready (%s)"
              % ("it ended" if not alive(args.orca_pid) else "45 s"))
        report_failure(log, [], args.workdir)
        return 1
    print("orca: Orca ready after %.1f s" % (time.time() - began))

    # The program's language: C unless the test asks for another.
    lang = os.environ.get("TOVRIN_TEST_LANG", "C.UTF-8")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent",
               LANG=lang, LC_ALL=lang, LANGUAGE="")
    mark = len(log.lines)
    program_log = open(os.path.join(args.workdir, "program.log"), "w")
    app = subprocess.Popen(args.program, env=env, stdout=program_log, stderr=subprocess.STDOUT)
    results = []
    failed = False
    codes = function_keycodes()
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(app.pid)).split()[0]
        xdotool("windowactivate", "--sync", window)
        for step in steps:
            keys, pattern = step["keys"], step["expect"]
            timeout = step.get("seconds", 5.0)
            t0 = time.time()
            if keys or "click" in step:
                mark = len(log.lines)
            if keys:
                xdotool("key", "--clearmodifiers", "--delay", str(step.get("delay", 60)),
                        *with_keycodes(keys, codes))
            if "click" in step:
                x, y = step["click"]
                xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")
            start = mark
            if pattern is None:
                # Only listens: what is spoken until a pause.
                log.quiet(0.8, timeout)
                matched = True
            else:
                matched = log.wait(lambda: re.search(pattern, "\n".join(log.speech(start)), re.M),
                                   timeout)
            # The rest of this step's speech is not taken for the next one.
            log.quiet(0.4, 3.0)
            spoken = log.speech(start)
            what = keys or ("click %s" % (step["click"],) if "click" in step else "start")
            results.append((what, pattern, spoken))
            count = words(spoken)
            if "group" in step:
                spent[step["group"]] += count
            if not matched:
                print("orca: step %d (%s): expected /%s/, heard %r"
                      % (len(results), what, pattern, spoken))
                failed = True
                break
            said = [t for t in spoken if forbidden and re.search(forbidden, t)]
            if said:
                print("orca: step %d (%s): said what it may not: %r" % (len(results), what, said))
                failed = True
                break
            print("orca: step %d (%s): %r, %d words (%.1f s)"
                  % (len(results), what, " | ".join(spoken), count, time.time() - t0))
            if count > step.get("words", count):
                print("orca: step %d (%s): %d words, at most %d allowed"
                      % (len(results), what, count, step["words"]))
                failed = True
                break
            mark = len(log.lines)
        for name, limit in budgets.items():
            print("orca: %s: %d words (at most %d)" % (name, spent[name], limit))
            if spent[name] > limit:
                failed = True
    except subprocess.SubprocessError as e:
        print("orca: %s" % e)
        failed = True
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
        program_log.close()
    if failed:
        report_failure(log, results, args.workdir)
        return 1
    print("orca: %d steps spoken as expected in %.1f s" % (len(steps), time.time() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Types into Tovrin's preset field with real X11 key events and mouse clicks
and reads the field back over AT-SPI. Each case types its start text into the
field and takes its steps; most end with the digit 1 typed as a marker, so
that the field reads as expected only once every event before it has been
handled. Then types digits on the counting frame on layouts that need Shift
for them, and holds keys down there, reading the digit boxes back and
counting what a screen reader is told."""
import re
import subprocess
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11ytree import find_app, walk  # noqa: E402

US, INTL, DE = ("us", ""), ("us", "intl"), ("de", "")
# The digit row types "&", "é", ... and needs Shift for the digits.
FR, BE = ("fr", ""), ("be", "")
CLICK = "click the field"

# (name, keyboard layout and variant, start text, steps, field text then)
CASES = [
    ("Ctrl+Alt+minus", US, "5.", ["ctrl+alt+minus", "1"], "5.1"),
    ("Super+minus", US, "5.", ["super+minus", "1"], "5.1"),
    ("Ctrl+Alt+period", US, "5.", ["ctrl+alt+period", "1"], "5.1"),
    ("Alt+e", US, "5.", ["alt+e", "1"], "5.1"),
    ("Super+5 types the digit", US, "5.", ["super+5", "1"], "5.51"),
    ("click back into the field", US, "123", ["Tab", CLICK, "4"], "4"),
    # the second click places the caret in the middle, between 2 and 3
    ("click into the focused field", US, "1234", ["Tab", CLICK, "Home", CLICK, "5"], "12534"),
    ("Enter on Clear", US, "42", ["Tab", "Tab", "Return"], ""),
    # "+" types nothing and moves on to Preset, so one Tab more reaches Clear
    ("plus moves on to Preset", US, "42", ["plus", "Tab", "Return"], ""),
    ("dead acute, e", INTL, "5.", ["dead_acute", "e", "1"], "5.1"),
    ("dead diaeresis, u", INTL, "5.", ["dead_diaeresis", "u", "1"], "5.1"),
    ("dead grave, a", INTL, "5.", ["dead_grave", "a", "1"], "5.1"),
    ("a digit on the international layout", INTL, "5.", ["2", "1"], "5.21"),
    # The keypad's decimal key is the point whatever its layout prints; a
    # German layout prints "," (KP_Separator). The main keyboard's "," is
    # the group separator where the locale writes decimals with ".".
    ("keypad separator on a German layout", DE, "1234", ["KP_Separator", "5"], "1234.5"),
    ("keypad decimal on a German layout", DE, "1234", ["KP_Decimal", "5"], "1234.5"),
    ("keypad separator twice", DE, "1234", ["KP_Separator", "KP_Separator", "5"], "1234.5"),
    ("comma on a German layout, C locale", DE, "1234", ["comma", "5"], "1234,5"),
]

# Where the locale writes decimals with ",", the field does too, and "." is
# its group separator.
COMMA_LOCALE_CASES = [
    ("comma on a German layout, German locale", DE, "1234", ["comma", "5"], "1234,5"),
    ("keypad separator, German locale", DE, "1234", ["KP_Separator", "5"], "1234,5"),
    ("keypad decimal, German locale", DE, "1234", ["KP_Decimal", "5"], "1234,5"),
    ("second comma, German locale", DE, "12,3", ["comma", "4"], "12,34"),
    ("comma on a US layout, German locale", US, "1234", ["comma", "5"], "1234,5"),
    ("period groups, German locale", DE, "1", ["period", "2", "3", "4"], "1.234"),
]


# Keys on the counting frame, from every rod at 0 and the cursor on the last
# rod's five-bead: (name, layout, keys, what the last two rods' digit boxes
# read then).
FRAME_CASES = [
    ("digits on a French layout", FR, ["7", "Left", "3"], "37"),
    ("the digit row unshifted on a French layout", FR, ["egrave", "Left", "parenleft"], "00"),
    ("digits on a Belgian layout", BE, ["5", "Left", "8"], "85"),
    ("digits on a US layout", US, ["4", "Left", "2"], "24"),
    # Pressed again at once (one xdotool call, 12 ms apart), a key is no held
    # key: both presses of the five-bead count, and it is back at rest.
    ("the same key twice at once", US, ["space space", "Left", "space"], "50"),
]

# The cases that depend on how fast the program handles a key.
TIMED_CASES = {"the same key twice at once"}

# A key held down on the frame, its repeats coming from the X server: (name,
# layout, key, what the last two rods read then, the one message heard).
HELD_SECONDS = 1.5
HELD_CASES = [
    ("6 held on a US layout", US, "6", "06", "hundredths 6"),
    ("5 held on a French layout", FR, "5", "05", "hundredths 5"),
    ("R held", US, "r", "00", "0.00"),
]
# A notification coming into view, and an announcement.
HEARD = ["object:state-changed:showing", "object:announcement"]


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def layout(name, variant):
    cmd = ["setxkbmap", "-layout", name]
    if variant:
        cmd += ["-variant", variant]
    subprocess.run(cmd, check=True, timeout=20)


def wait_for(check, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if check():
            return True
        time.sleep(0.05)
    return check()


def pump(seconds):
    """Delivers the bus's events to the listeners for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def frame_cases(nodes, window):
    """Keys on the counting frame; returns the number of failures."""
    frame = [n for n in nodes if n.name.startswith("Counting frame")][0]
    clear = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Clear"][0]
    # The digit boxes, named as their rods ("tens 3"), from left to right.
    boxes = sorted((n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL
                    and re.fullmatch(r".+ \d", n.name)),
                   key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    assert len(boxes) == 15, [n.name for n in boxes]

    def last_two():
        return "".join(box.name.split()[-1] for box in boxes[-2:])

    heard = []

    def listen(event):
        if event.type.startswith("object:announcement"):
            heard.append(str(event.any_data))
        elif event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)

    for event in HEARD:
        pyatspi.Registry.registerEventListener(listen, event)

    def start(name, keymap):
        layout(*keymap)
        time.sleep(0.3)  # the program reloads its keymap
        xdo("windowfocus", "--sync", window)
        action = clear.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        frame.queryComponent().grabFocus()
        ok = wait_for(lambda: frame.getState().contains(pyatspi.STATE_FOCUSED)
                      and last_two() == "00")
        if not ok:
            print("x11keys: %s: the frame did not take the focus at 0" % name)
        # The cursor to the last rod, and what Clear and the focus said let by.
        xdo("key", "End")
        pump(0.5)
        heard.clear()
        return ok

    failures = 0
    for name, keymap, keys, expected in FRAME_CASES:
        # The frame tells a held key's repeat from a new press by the time
        # between a release and the next press as it handles them (the
        # events come with no time of their own while the accessibility bus
        # listens, as here); a build slowed by the sanitizers handles two
        # quick presses back to back.
        if name in TIMED_CASES and "ASAN_OPTIONS" in os.environ:
            print("x11keys: %s: skipped in a sanitizer build" % name)
            continue
        began = time.time()
        if not start(name, keymap):
            failures += 1
            continue
        for key in keys:
            xdo("key", *key.split())
        wait_for(lambda: last_two() == expected)
        got = last_two()
        print("x11keys: %s: %s %r (%.1f s)" % (name, "ok" if got == expected else "FAIL", got,
                                                time.time() - began))
        failures += got != expected
    for name, keymap, key, expected, message in HELD_CASES:
        if not start(name, keymap):
            failures += 1
            continue
        xdo("keydown", key)
        pump(HELD_SECONDS)
        xdo("keyup", key)
        pump(1.0)
        got = last_two()
        ok = got == expected and heard == [message]
        print("x11keys: %s for %.1f s: %s, rods read %r, heard %d message(s) %s"
              % (name, HELD_SECONDS, "ok" if ok else "FAIL", got, len(heard), heard[:3]))
        failures += not ok
    for event in HEARD:
        pyatspi.Registry.deregisterEventListener(listen, event)
    return failures


def main():
    app = find_app("tovrin")
    if app is None:
        print("x11keys: Tovrin did not appear on the accessibility bus")
        return 1
    nodes = []
    walk(app, nodes)
    fields = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT]
    if len(fields) != 1:
        print("x11keys: expected one text field, found %d" % len(fields))
        return 1
    field = fields[0]
    # The window takes the X input focus; there is no window manager.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tovrin$"],
                            check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
    failures = 0
    current = None
    cases = COMMA_LOCALE_CASES if os.environ.get("KEYS_LOCALE", "").startswith(("de_", "fr_")) \
        else CASES
    for name, keymap, start, steps, expected in cases:
        if keymap != current:
            layout(*keymap)
            current = keymap
            time.sleep(0.3)  # the program reloads its keymap
        began = time.time()
        xdo("windowfocus", "--sync", window)
        field.queryComponent().grabFocus()
        if not wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)):
            print("x11keys: %s: the field did not take the focus" % name)
            failures += 1
            continue
        xdo("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        xdo("type", start)
        if not wait_for(lambda: text_of(field) == start):
            print("x11keys: %s: could not type %r (field reads %r)" % (name, start, text_of(field)))
            failures += 1
            continue
        for step in steps:
            if step == CLICK:
                x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                xdo("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
                time.sleep(0.6)  # the next click is no double click
            else:
                xdo("key", step)
        wait_for(lambda: text_of(field) == expected)
        got = text_of(field)
        if got != expected:
            print("x11keys: %s: field reads %r, expected %r" % (name, got, expected))
            failures += 1
        else:
            print("x11keys: %s: %r (%.1f s)" % (name, got, time.time() - began))
    if cases is CASES:
        failures += frame_cases(nodes, window)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

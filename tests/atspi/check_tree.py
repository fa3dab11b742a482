#!/usr/bin/python3
"""Reads Tovrin's window as a screen reader does, over AT-SPI, and listens to
what it is told. The window is a frame holding only what there is to read:
75 pressable beads, 15 digit boxes, the markers and the input controls,
each named; nothing that only draws. Then presses beads, loads a number and
clears, and expects each bead of the rod concerned to announce what the rod
now reads."""
import collections
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11ytree import find_app, walk  # noqa: E402

DESCRIPTION_CHANGED = "object:property-change:accessible-description"


def pump_until(done, timeout=5.0):
    """Delivers the bus's events to the listener until done() holds."""
    context = GLib.MainContext.default()
    end = time.time() + timeout
    while True:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        if time.time() > end:
            return False
        time.sleep(0.02)


def labels_of(node):
    out = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            out += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return out


class Reader:
    def __init__(self, app):
        self.failures = []
        self.heard = []  # (name, description) of each description change
        nodes = []
        walk(app, nodes)
        self.nodes = nodes
        self.window = app.getChildAtIndex(0)
        self.beads = {n.name: n for n in nodes
                      if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Rod ")}
        self.by_name = {n.name: n for n in nodes}
        self.digits = {n.description: n for n in nodes
                       if n.description.startswith("Digit of rod ")}

    def expect(self, ok, what):
        print("atspi: %s %s" % ("ok  " if ok else "FAIL", what))
        if not ok:
            self.failures.append(what)

    def heard_event(self, event):
        source = event.source
        self.heard.append((source.name, source.description))

    def check_tree(self):
        roles = collections.Counter(n.getRoleName() for n in self.nodes)
        print("atspi: %d nodes: %s" % (len(self.nodes), dict(sorted(roles.items()))))
        window = self.window
        self.expect(window.getRole() == pyatspi.ROLE_FRAME and window.name == "Tovrin",
                    "window is the frame 'Tovrin' (%s %r)" % (window.getRoleName(), window.name))
        clutter = [n for n in self.nodes if n.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL)]
        self.expect(not clutter, "no filler or panel nodes (%d)" % len(clutter))
        # The combo box's own list is the one node a name would not help.
        unnamed = [n.getRoleName() for n in self.nodes
                   if not n.name and n.getRole() != pyatspi.ROLE_LIST]
        self.expect(not unnamed, "every node is named (unnamed: %s)" % unnamed)
        self.expect(len(self.beads) == 75, "75 beads (%d)" % len(self.beads))
        self.expect(len(self.digits) == 15, "15 digit boxes (%d)" % len(self.digits))
        pressable = [b for b in self.beads.values()
                     if "Press" in [b.queryAction().getName(i) for i in range(b.queryAction().nActions)]]
        self.expect(len(pressable) == len(self.beads), "every bead has a Press action")
        rest = [b.name for b in self.beads.values() if b.description != "at rest, rod reads 0"]
        self.expect(not rest, "every bead 'at rest, rod reads 0' (else: %s)" % rest[:3])

        field = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_TEXT]
        self.expect(len(field) == 1 and field[0].name == "Preset value"
                    and field[0].description == " Preset Value ",
                    "preset field named 'Preset value', described by its tooltip (%s)"
                    % [(f.name, f.description) for f in field])
        combos = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        self.expect(len(combos) == 1 and labels_of(combos[0]) == ["Dec Places"],
                    "decimal-places list labelled by 'Dec Places' (%s)"
                    % [labels_of(c) for c in combos])
        self.expect(len(combos) == 1 and combos[0].name == " 2",
                    "decimal-places list reads its value ' 2' (%r)"
                    % [c.name for c in combos])

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def check_announcements(self):
        pyatspi.Registry.registerEventListener(self.heard_event, DESCRIPTION_CHANGED)
        field = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_TEXT][0]

        def preset(text):
            def run():
                field.queryEditableText().setTextContents(text)
                self.press(self.by_name["Preset"])
            return run

        # (what is done, the action, rod (1-based) whose beads speak, what
        # each of that rod's beads then says, by bead)
        rod8 = "Rod 8, "
        cases = [
            ("press Rod 8, five-bead", lambda: self.press(self.beads[rod8 + "five-bead"]), 8, "5",
             {"five-bead": "counting", "first one-bead": "at rest"}),
            ("press Rod 8, third one-bead", lambda: self.press(self.beads[rod8 + "third one-bead"]),
             8, "8", {"third one-bead": "counting", "fourth one-bead": "at rest"}),
            ("press Rod 8, first one-bead", lambda: self.press(self.beads[rod8 + "first one-bead"]),
             8, "5", {"first one-bead": "at rest", "five-bead": "counting"}),
            ("preset 7", preset("7"), 15, "7",
             {"five-bead": "counting", "second one-bead": "counting", "third one-bead": "at rest"}),
            ("Clear", lambda: self.press(self.by_name["Clear"]), 15, "0",
             {"five-bead": "at rest", "second one-bead": "at rest"}),
        ]
        for what, action, rod, digit, states in cases:
            self.heard.clear()
            action()
            wanted = {"Rod %d, %s" % (rod, bead): "%s, rod reads %s" % (state, digit)
                      for bead, state in states.items()}
            pump_until(lambda: all(item in self.heard for item in wanted.items()))
            missing = [item for item in wanted.items() if item not in self.heard]
            self.expect(not missing, "%s: heard %s" % (what, missing or list(wanted.items())))
            box = self.digits["Digit of rod %d" % rod]
            self.expect(box.name == digit, "%s: rod %d's digit box reads %r" % (what, rod, box.name))
        pyatspi.Registry.deregisterEventListener(self.heard_event, DESCRIPTION_CHANGED)


def main():
    app = find_app("tovrin")
    if app is None or app.childCount < 1:
        print("atspi: Tovrin did not appear on the accessibility bus")
        return 1
    reader = Reader(app)
    reader.check_tree()
    reader.check_announcements()
    return 1 if reader.failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Reads Tovrin's window as a screen reader does, over AT-SPI, and listens to
what it is told. The window is a frame holding only what there is to read:
the counting frame with its 15 rods, each a list named with its place and
digit holding five pressable beads that are checked while they count, 15
digit boxes that tell their rod, the markers that are seen and the input
controls, each named. Then changes the decimal places and expects every
rod to be renamed with its new place, and the markers' showing state to
follow; presses beads, loads a number and clears, and expects each to be
announced (as a notification that comes into view, or as an announcement
where the toolkit sends them)."""
import collections
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11ytree import find_app, walk  # noqa: E402

# A notification coming into view, and an announcement.
HEARD = ["object:state-changed:showing", "object:announcement"]
RENAMED = "object:property-change:accessible-name"
BEADS = ["upper", "first", "second", "third", "fourth"]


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
        self.heard = []  # what was announced, in order
        nodes = []
        walk(app, nodes)
        self.nodes = nodes
        self.window = app.getChildAtIndex(0)
        frames = [n for n in nodes if n.name.startswith("Counting frame")]
        self.frame = frames[0] if len(frames) == 1 else None
        # Rods counted from 1, as a user counts them.
        self.rods = {i + 1: self.frame.getChildAtIndex(i)
                     for i in range(self.frame.childCount)} if self.frame else {}
        self.beads = {(r, rod.getChildAtIndex(i).name): rod.getChildAtIndex(i)
                      for r, rod in self.rods.items() for i in range(rod.childCount)}
        self.renamed = set()
        self.by_name = {n.name: n for n in nodes}
        # Each digit box is named as the rod below it.
        names = {rod.name: r for r, rod in self.rods.items()}
        self.digits = {names[n.name]: n for n in nodes
                       if n.getRole() == pyatspi.ROLE_LABEL and n.name in names}

    def expect(self, ok, what):
        print("atspi: %s %s" % ("ok  " if ok else "FAIL", what))
        if not ok:
            self.failures.append(what)

    def renamed_event(self, event):
        self.renamed.add(event.source.name)

    def heard_event(self, event):
        if event.type.startswith("object:announcement"):
            self.heard.append(str(event.any_data))
        elif event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.heard.append(event.source.name)

    def check_tree(self):
        roles = collections.Counter(n.getRoleName() for n in self.nodes)
        print("atspi: %d nodes: %s" % (len(self.nodes), dict(sorted(roles.items()))))
        window = self.window
        self.expect(window.getRole() == pyatspi.ROLE_FRAME and window.name == "Tovrin",
                    "window is the frame 'Tovrin' (%s %r)" % (window.getRoleName(), window.name))
        frames = [n for n in self.nodes if n.name.startswith("Counting frame")]
        self.expect(len(frames) == 1 and frames[0].name == "Counting frame, reads 0.00"
                    and not frames[0].description
                    and frames[0].childCount == 15,
                    "one counting frame that reads its number, holding the rods (%s)"
                    % [(f.name, f.description, f.childCount) for f in frames])
        clutter = [n for n in self.nodes
                   if n.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL) and n not in frames]
        self.expect(not clutter, "no filler or panel nodes but the frame (%d)" % len(clutter))
        # The combo box's own list is the one node a name would not help; the
        # four group separators are silent labels, with no text either.
        unnamed = [n for n in self.nodes if not n.name and n.getRole() != pyatspi.ROLE_LIST]
        silent = [n for n in unnamed if n.getRole() == pyatspi.ROLE_LABEL
                  and "Text" not in pyatspi.listInterfaces(n)]
        self.expect(len(silent) == 4 and len(unnamed) == 4,
                    "every node is named but 4 silent separators (unnamed: %s)"
                    % [n.getRoleName() for n in unnamed])
        rods = [(r.getRoleName(), r.name, r.childCount) for r in self.rods.values()]
        self.expect(all(r.getRole() == pyatspi.ROLE_LIST and r.childCount == 5
                        for r in self.rods.values())
                    and self.rods[13].name == "ones 0" and self.rods[15].name == "hundredths 0",
                    "15 rods, each a list of 5 named with its place and digit (%s)" % rods[-3:])
        self.expect(len(self.beads) == 75 and all(
            [rod.getChildAtIndex(i).name for i in range(5)] == BEADS for rod in self.rods.values()),
                    "75 beads, each rod's from the top down %s" % BEADS)
        self.expect(sorted(self.digits) == list(range(1, 16))
                    and self.digits[13].name == "ones 0",
                    "15 digit boxes, each named as its rod (%s)" % sorted(self.digits))
        pressable = [b for b in self.beads.values()
                     if "Press" in [b.queryAction().getName(i) for i in range(b.queryAction().nActions)]]
        self.expect(len(pressable) == len(self.beads), "every bead has a Press action")
        checked = [k for k, b in self.beads.items() if b.getState().contains(pyatspi.STATE_CHECKED)
                   or b.getState().contains(pyatspi.STATE_CHECKABLE)
                   or b.getRole() != pyatspi.ROLE_LIST_ITEM]
        self.expect(not checked, "every bead a list item, none checkable (else: %s)" % checked[:3])
        box = self.beads[(8, "third")].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        frame = frames[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.expect(box.width == 46 and box.height == 28 and frame.x <= box.x
                    and box.x + box.width <= frame.x + frame.width,
                    "a bead lies where it is drawn, inside the frame (%s)" % ((box.x, box.y, box.width, box.height),))

        field = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_TEXT]
        self.expect(len(field) == 1 and field[0].name == "Preset value"
                    and field[0].description == "Preset value",
                    "preset field named 'Preset value', no tooltip as a second name (%s)"
                    % [(f.name, f.description) for f in field])
        spins = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        self.expect(len(spins) == 1 and spins[0].name == "Decimal places"
                    and not labels_of(spins[0]) and spins[0].queryText().getText(0, -1) == "2",
                    "decimal places read as the combo box 'Decimal places' at 2 (%s)"
                    % [(c.name, c.queryText().getText(0, -1)) for c in spins])
        self.places = spins[0] if spins else None

    def set_places(self, places):
        """Sets the decimal places as a user can through the preset field:
        Preset takes the places of the number typed."""
        field = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_TEXT][0]
        field.queryEditableText().setTextContents(
            "0" if places == 0 else ("0." if places < 15 else ".") + "0" * places)
        self.press(self.by_name["Preset"])
        pump_until(lambda: self.places.queryText().getText(0, -1) == str(places))

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def check_places(self):
        """A change of the decimal places renames every rod, and tells it."""
        if self.places is None:
            return
        pyatspi.Registry.registerEventListener(self.renamed_event, RENAMED)
        self.set_places(5)
        expected = {"billions 0", "ones 0", "tenths 0", "hundred thousandths 0"}
        pump_until(lambda: expected <= self.renamed)
        names = [r.name for r in self.rods.values()]
        self.expect(names[0] == "billions 0" and names[9] == "ones 0"
                    and names[14] == "hundred thousandths 0",
                    "5 decimal places: every rod named with its new place (%s)" % names[8:])
        self.expect(set(names) <= self.renamed,
                    "every rod's renaming is told (untold: %s)" % sorted(set(names) - self.renamed))
        pyatspi.Registry.deregisterEventListener(self.renamed_event, RENAMED)

    def check_markers(self):
        """The decimal point shows to a reader only where it is seen; the
        group separators give a reader nothing to read, neither a name nor a
        text, wherever they are."""
        if self.places is None:
            return
        for places, point in ((2, True), (13, True), (15, False)):
            self.set_places(places)
            pump_until(lambda: False, 0.3)
            seen = [n for n in self.nodes if n.name == "Decimal point"
                    and n.getState().contains(pyatspi.STATE_SHOWING)]
            self.expect(bool(seen) == point, "%d decimal places: the point %s" %
                        (places, "shows" if seen else "does not show"))
        said = [n.name for n in self.nodes if "separator" in n.name]
        self.expect(not said, "no separator is named (%s)" % said)
        self.set_places(0)

    def check_announcements(self):
        for event in HEARD:
            pyatspi.Registry.registerEventListener(self.heard_event, event)
        field = [n for n in self.nodes if n.getRole() == pyatspi.ROLE_TEXT][0]

        def preset(text):
            def run():
                field.queryEditableText().setTextContents(text)
                self.press(self.by_name["Preset"])
            return run

        # (what is done, the action, what is announced, rod and what its
        # digit box then reads); no decimal places to begin with.
        cases = [
            ("press Rod 8, upper", lambda: self.press(self.beads[(8, "upper")]),
             "ten millions 5", 8, "5"),
            ("press Rod 8, third", lambda: self.press(self.beads[(8, "third")]),
             "ten millions 8", 8, "8"),
            ("press Rod 8, first", lambda: self.press(self.beads[(8, "first")]),
             "ten millions 5", 8, "5"),
            ("preset 1234.5", preset("1234.5"), "5,001,234.5, 1 decimal place", 15, "5"),
            ("Clear", lambda: self.press(self.by_name["Clear"]), "Frame cleared, reads 0.0", 15, "0"),
        ]
        for what, action, said, rod, digit in cases:
            self.heard.clear()
            action()
            pump_until(lambda: said in self.heard)
            self.expect(said in self.heard, "%s: announced %r (heard %s)" % (what, said, self.heard))
            box = self.digits[rod]
            self.expect(box.name == self.rods[rod].name and box.name.endswith(" " + digit),
                        "%s: rod %d's digit box reads %r" % (what, rod, box.name))
        upper = self.beads[(8, "upper")]
        self.press(upper)
        pump_until(lambda: upper.name == "upper, counted")
        self.expect(upper.name == "upper, counted" and self.beads[(8, "first")].name == "first",
                    "a counting bead is named so, one at rest not (%r, %r)"
                    % (upper.name, self.beads[(8, "first")].name))
        for event in HEARD:
            pyatspi.Registry.deregisterEventListener(self.heard_event, event)


def main():
    app = find_app("tovrin")
    if app is None or app.childCount < 1:
        print("atspi: Tovrin did not appear on the accessibility bus")
        return 1
    reader = Reader(app)
    reader.check_tree()
    reader.check_places()
    reader.check_markers()
    reader.check_announcements()
    return 1 if reader.failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Reads Tovrin's window as a screen reader does, over AT-SPI: every bead a
button that can be pressed, every digit box reading its digit. Presses
"Rod 8, five-bead" and expects rod 8's digit box to read 5."""
import sys
import time

import pyatspi


def find_app(name, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, out):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        out.append(child)
        walk(child, out)


def main():
    app = find_app("tovrin")
    if app is None:
        print("atspi: Tovrin did not appear on the accessibility bus")
        return 1
    nodes = []
    walk(app, nodes)
    beads = {n.name: n for n in nodes
             if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Rod ")}
    digits = {n.description: n for n in nodes if n.description.startswith("Digit of rod ")}
    print("atspi: %d beads, %d digit boxes" % (len(beads), len(digits)))
    if len(beads) != 75 or len(digits) != 15:
        return 1
    bead = beads["Rod 8, five-bead"]
    action = bead.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        print("atspi: no Press action, only %s" % names)
        return 1
    action.doAction(names.index("Press"))
    for _ in range(50):
        if digits["Digit of rod 8"].name == "5":
            print("atspi: pressing Rod 8, five-bead made rod 8 read 5")
            return 0
        time.sleep(0.1)
    print("atspi: rod 8 reads %r after the press" % digits["Digit of rod 8"].name)
    return 1


if __name__ == "__main__":
    sys.exit(main())

"""What each Orca says when asked where the focus is (where-am-I, KP_Enter)
and what its flat review reads (the keypad's lines), in the words of each
Orca and language. Shared by the tables of each language."""

import subprocess

P = r"\.?"  # the period that ends a text, or none; one Orca says it, the other not


def orca_version():
    """Orca's major version, from its package: running "orca --version" while
    the test's Orca starts would make it find another Orca and refuse."""
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "orca"],
                         capture_output=True, text=True).stdout
    major = out.split(":")[-1].split(".")[0]
    return int(major) if major.isdigit() else 0


def where(name, position, item="list item", of="of"):
    """Where-am-I on a bead: the bead, its role and its place among the
    rod's five where the screen reader says it there (Orca 51 gives the
    place only in its detailed where-am-I), nothing more: the bead has no
    help text, which Orca 48 and later would read at every move with their
    tutorial messages on, as they are at first. `item` and `of` are Orca's
    own words for a list item and for "1 of 5"."""
    version = orca_version()
    if version >= 51:
        return rf"\A{name} {item}{P}\n?\Z"
    if version >= 48:
        return rf"\A{name} {item}{P}\n{position} {of} 5{P}\n?\Z"
    return rf"\A{item}{P}\n{name}{P}\n{position} {of} 5{P}\n?\Z"


def where_detailed(name, rod, position, item="list item", of="of", rod_list="List with 5 items"):
    """Where-am-I pressed twice on a bead (KP_Enter twice): the detailed
    where-am-I, after the first press's, which reads the window down to the
    bead and so names its rod (Orca 48 and later: "ones 0 List with 5
    items", then the bead and "1 of 5"); Orca 43 says its where-am-I once
    more, without the rod. `rod_list` is Orca's words for the rod's list."""
    if orca_version() >= 48:
        return rf"^{rod} {rod_list}{P}\n{name}{P}\n{position} {of} 5{P}\n?\Z"
    return rf"\A(?:{item}{P}\n{name}{P}\n{position} {of} 5{P}\n?){{2}}\Z"


def bead_row(name, count):
    """Flat review's current line (KP_Up) on the top row of beads: the
    row's beads, `count` of them named `name` (Orca 43 and 48). Orca 51
    takes each rod's list as a zone of its own, standing between the beads
    of the top row, so that each of those beads is a line of its own: it
    reads the bead alone."""
    if orca_version() >= 51:
        return rf"\A{name}\n?\Z"
    return rf"\A(?:{name} ){{{count - 1}}}{name}\n?\Z"


def to_digit_line():
    """The keys from the top row of beads to the line of digit boxes in
    flat review: the line before (Orca 43 and 48); for Orca 51, whose lines
    of the frame are each rod and each bead of the top row, the window's top
    line (Orca+KP_Home, Orca being Insert) and two lines on, past the
    decimal point's."""
    if orca_version() >= 51:
        return "Insert+KP_Home KP_Page_Up KP_Page_Up"
    return "KP_Home"


def digit_line(*rods):
    """The digit boxes in flat review: one line, each named as its rod, and
    nothing between them (the group separators are silent); the last thing
    said for the keys of to_digit_line()."""
    start = "^" if orca_version() >= 51 else r"\A"
    return start + " ".join(rods) + r"\n?\Z"

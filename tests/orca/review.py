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


def where(name, rod, position, item="list item", of="of"):
    """Where-am-I on a bead: the bead, its role and its place among the
    rod's five, nothing more; and the rod's place and digit where the screen
    reader presents a help text there (Orca 48). Orca 43 offers no road for
    the rod that would not be spoken at every move as well. `item` and `of`
    are Orca's own words for a list item and for "1 of 5"."""
    if orca_version() >= 48:
        return rf"\A{name} {item}{P}\n{position} {of} 5{P}\n{rod}{P}\n?\Z"
    return rf"\A{item}{P}\n{name}{P}\n{position} {of} 5{P}\n?\Z"


def digit_line(*rods):
    """The digit boxes in flat review: one line, each named as its rod, and
    nothing between them (the group separators are silent)."""
    return r"\A" + " ".join(rods) + r"\n?\Z"

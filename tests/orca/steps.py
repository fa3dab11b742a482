"""What Orca must speak as Tovrin is used from the keyboard and the mouse:
steps taken in order by check_speech.py (its docstring tells their form).
A pattern is searched, line by line (re.M), in the texts spoken after the
keys, one text a line. Send one focus move a step: Orca passes over a focus
that has already moved on by the time it gets to it.

Orca 43 (Debian 12, with Qt 6.4), Orca 48 (Debian 13, with Qt 6.8) and
Orca 51 (Debian testing, with Qt 6.11) word a few things apart, and the
patterns take each: Orca 43 ends a text with a period and says a combo
box's value after it, as a text of its own; the later ones may say a bead's
new name when a press changes it; Orca 51 ends no text with a period. A
message the program announces is said alone by each, with no role word: an
announcement from Qt 6.8, a status bar's notification before it."""

from review import P, bead_row, digit_line, to_digit_line, orca_version, where, where_detailed

N = ""  # an announced message: no role word before it
B = r"(?:push )?button"  # a push button, in each one's words
# A Tab stop says its name and role and no second name: nothing follows.
END = r"\n?\Z"


def bead(name, counts):
    """A move to a bead of the same rod: its name and, in the program's own
    word, whether it counts; never a screen reader's word for a state."""
    state = ", counted" if counts else ""
    return {"expect": rf"^{name}{state}{P}$(?![\s\S]*checked)", "words": 5}


def said(text):
    """A message the program announces, once."""
    return rf"^{N}{text}{P}$(?![\s\S]*^{N}{text}{P}$)"


def rod(place, digit, name):
    """A move to another rod: the rod's place and digit, then the bead."""
    return rf"^{place} {digit}\b[\s\S]*^{name}\b"


def count(step, keys):
    return dict(step, keys=keys, group="counting 0 to 12")


# Where a bead is drawn in the window, for a click: the ones rod (rod 13 of
# 15 with two decimal places), its beads at rest.
ONES_X = 632
FIRST_Y, SECOND_Y, THIRD_Y = 181, 209, 237

STEPS = [
    # The window opens with the focus in the preset field.
    ("", rf"^Tovrin(?: frame)?\.?\n\s*Preset value text{P}{END}"),
    # Tab order: Preset, Clear, the decimal-places list, Sound; none says
    # its tooltip as a second name.
    ("Tab", rf"^Preset {B}{P}{END}"),
    ("Tab", rf"^Clear {B}{P}{END}"),
    ("Tab", rf"^Decimal places\b(?!.*spin)[\s\S]*\b2{P}{END}"),
    ("Tab", rf"^\s*Sound check box checked{P}{END}"),
    # A focused check box speaks its new state.
    ("space", r"^not checked"),
    ("space", r"^checked"),
    # Tab reaches the frame: its reading, then the cursor's rod with its
    # place and digit, then its bead, and this first time the key that
    # reads the number.
    ("Tab", rf"^Counting frame, reads 0\.00\b[\s\S]*^hundredths 0\b[\s\S]*^upper\b"
            rf"[\s\S]*^R reads the number{P}$"),
    ("Left Left", rod("ones", 0, "upper") + r"(?![\s\S]*R reads)"),
    # Where am I: the bead, without the hint, which is gone; asked twice,
    # its rod too, where the screen reader's detailed where-am-I reads the
    # window down to the bead (Orca 48 and later).
    ("KP_Enter", where("upper", 1)),
    ("KP_Enter KP_Enter", where_detailed("upper", "ones 0", 1)),
    # Counting 0 to 12 on the ones rod by bead presses, the soroban way:
    # a move within the rod says the bead and its state, a press the rod's
    # place and its new digit.
    count(bead("first", False), "Down"),
    count({"expect": said("ones 1")}, "space"),
    count(bead("second", False), "Down"),
    count({"expect": said("ones 2")}, "space"),
    count(bead("third", False), "Down"),
    count({"expect": said("ones 3")}, "space"),
    count(bead("fourth", False), "Down"),
    count({"expect": said("ones 4")}, "space"),
    count(bead("third", True), "Up"),
    count(bead("second", True), "Up"),
    count(bead("first", True), "Up"),
    count(bead("upper", False), "Up"),
    count({"expect": said("ones 9")}, "space"),  # 4 + 5 = 9, less 4 is 5
    count(bead("first", True), "Down"),
    count({"expect": said("ones 5")}, "space"),
    count({"expect": said("ones 6")}, "space"),
    count(bead("second", False), "Down"),
    count({"expect": said("ones 7")}, "space"),
    count(bead("third", False), "Down"),
    count({"expect": said("ones 8")}, "space"),
    count(bead("fourth", False), "Down"),
    count({"expect": said("ones 9")}, "space"),
    count(bead("third", True), "Up"),  # 9 + 1: 9 off the ones, 1 on the tens
    count(bead("second", True), "Up"),
    count(bead("first", True), "Up"),
    count(bead("upper", True), "Up"),
    count({"expect": said("ones 4")}, "space"),
    count(bead("first", True), "Down"),
    count({"expect": said("ones 0")}, "space"),
    count({"expect": rod("tens", 0, "first")}, "Left"),
    count({"expect": said("tens 1")}, "space"),
    count({"expect": rod("ones", 0, "first")}, "Right"),
    count({"expect": said("ones 1")}, "space"),
    count(bead("second", False), "Down"),
    count({"expect": said("ones 2")}, "space"),
    # R reads the whole number as the frame shows it; an edge is silent,
    # as at the ends of a list.
    ("r", said(r"12\.00")),
    ("Right Right Right", rf"^hundredths 0\b"),
    {"keys": "Right", "expect": None, "seconds": 1.5, "words": 0},
    ("Left Left", rf"^ones 2\b"),
    # Keys 120 ms apart: each one's result is spoken.
    {"keys": "Up space Left 7 Left 3", "delay": 120,
     "expect": rf"(?=[\s\S]*^{N}ones 0{P}$)(?=[\s\S]*^{N}tens 7{P}$)[\s\S]*^{N}hundreds 3{P}$"},
    # A click with the frame focused moves the cursor: on another rod its
    # move says the rod's new digit, on the same rod a message does; once.
    {"keys": "", "click": (ONES_X, FIRST_Y), "expect": rf"^ones 1\b(?![\s\S]*ones 1)"},
    {"keys": "", "click": (ONES_X, SECOND_Y), "expect": said("ones 2")},
    # With the focus in the preset field, a click says its result too.
    ("Tab", rf"^Preset value text{P}"),
    {"keys": "", "click": (ONES_X, THIRD_Y), "expect": said("ones 3")},
    # Preset speaks the number as the frame shows it, and the decimal
    # places it changed.
    ("1 2 3 4 period 5 Return", said(r"1,234\.5, 1 decimal place")),
    # Back on the frame, the cursor is where it was left and the places
    # follow the decimal places; the hint is not told again.
    ("shift+Tab", rf"^Counting frame, reads 1,234\.5\b[\s\S]*^tens 3\b(?![\s\S]*R reads)"),
    ("shift+Tab", rf"^\s*Sound check box checked{P}"),
    ("shift+Tab", rf"^Decimal places\b[\s\S]*\b1{P}$"),
    ("shift+Tab", rf"^Clear {B}{P}"),
    ("space", said(r"Frame cleared, reads 0\.0")),
    # The decimal places: a drop-down list, whose Down goes to the next,
    # larger number; each change says the number and what the frame reads.
    ("Tab", rf"^Decimal places\b[\s\S]*\b1{P}$"),
    {"keys": "Down", "expect": said(r"2, reads 0\.00"), "words": 5},
    {"keys": "Down", "expect": said(r"3, reads 0\.000"), "words": 5},
    {"keys": "Up", "expect": said(r"2, reads 0\.00"), "words": 5},
    # 358 + 467 the soroban way, from the hundreds: each rod's result is
    # said, and R says the sum.
    ("shift+Tab shift+Tab shift+Tab", rf"^Preset value text{P}"),
    ("3 5 8 Return", said(r"358, 0 decimal places")),
    ("shift+Tab", rf"^Counting frame, reads 358\b"),
    ("End Up Up Up Up", rf"^upper\b"),
    ("Left Left", rod("hundreds", 3, "upper")),
    ("space", said("hundreds 8")),  # 3 + 4 = 3 + 5 - 1
    ("Down Down Down", rf"^third\b"),
    ("space", said("hundreds 7")),
    ("Right", rod("tens", 5, "third")),  # 5 + 6 = 5 - 4 + 10
    ("Up Up Up", rf"^upper\b"),
    ("space", said("tens 0")),
    ("Down", rf"^first\b"),
    ("space", said("tens 1")),
    ("Left Down Down", rf"^third\b"),
    ("space", said("hundreds 8")),
    ("Right Right Up Up", rf"^first, counted\b"),  # 8 + 7 = 8 - 3 + 10
    ("space", said("ones 5")),
    ("Left Down", rf"^second\b"),
    ("space", said("tens 2")),
    ("r", said("825")),
    # Review of 37.00: where-am-I on a bead, asked twice, names its rod where
    # the screen reader reads the window down to the bead (Orca 48 and
    # later); flat review reads the digit boxes as the rods are named, and
    # no separator between them.
    ("Tab", rf"^Preset value text{P}"),
    ("3 7 period 0 0 Return", said(r"37\.00, 2 decimal places")),
    ("shift+Tab", rf"^Counting frame, reads 37\.00\b"),
    ("End Up Up Up Up", rod("hundredths", 0, "upper")),
    ("KP_Enter", where("upper", 1)),
    ("KP_Up", bead_row("upper", 14)),
    (to_digit_line(), digit_line("trillions 0", "hundred billions 0", "ten billions 0", "billions 0",
                           "hundred millions 0", "ten millions 0", "millions 0",
                           "hundred thousands 0", "ten thousands 0", "thousands 0", "hundreds 0",
                           "tens 3", "ones 7", "tenths 0", "hundredths 0")),
    # Above the digit boxes: the decimal point (Orca 43) or nothing.
    ("KP_Home", rf"\A(?:Decimal point{P})?\n?\Z"),
    ("Left Left Left", rod("tens", 3, "upper")),
    ("Down", bead("first", True)["expect"]),
    ("KP_Enter", where("first, counted", 2)),
    ("KP_Enter KP_Enter", where_detailed("first, counted", "tens 3", 2)),
]

BUDGETS = {"counting 0 to 12": 75 if orca_version() < 48 else 100}

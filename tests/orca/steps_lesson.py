"""What Orca must speak in a lesson, in English: the teacher's own exercise
started from the frame's menu (Shift+F10), its task, the first number set
by a digit key, H's hint, a move on a rod with no work, Ctrl+Z, the right
moves, the result with the score, and Escape. The form of the steps is
check_speech.py's; Orca 43 speaks a message as a "notification"."""

import announced
from review import P

N = r"(?:notification )?"  # an announced message, in each Orca's words


def said(text, words=None):
    return announced.said(text, N, words)


STEPS = [
    ("", r"^Preset value"),
    ("shift+Tab", r"^Counting frame, reads 0\.00\b"),
    # The menu: its last entry is the teacher's own exercise.
    ("shift+F10", None),
    ("Up", r"^Your own exercise…"),
    ("Return", r"^Your own exercise dialog\b[\s\S]*358 \+ 467 or 1000 - 1"),
    # The task, and what to do first; the frame has the focus again.
    # The task, and the frame's focus back from the dialog, in either order.
    ("7 space plus space 8 Return",
     rf"(?=[\s\S]*^{N}7 plus 8: set 7\. H for a hint{P}$)[\s\S]*^Counting frame, reads 0\b"),
    # A right move says the press as outside a lesson, and that the first
    # number stands.
    dict(said("ones 7: now plus 8", words=8), keys="End 7"),
    # H: the next move with its place and technique, in at most 12 words.
    dict(said("ones: plus 8, 10's complement: take away 2 one-beads", words=12), keys="h"),
    # A press on a rod that has no work: what was due, at once.
    dict(said("hundreds 5: not that rod: ones now"), keys="Left Left space"),
    dict(said("back: hundreds 0", words=5), keys="ctrl+z"),
    ("End Up Up Up Up Down", r"^first, counted\b"),
    # As a press says outside a lesson (Orca 48 says the bead's new state too).
    dict(said("ones 5", words=4), keys="space"),
    ("Left", r"^tens 0\b"),
    # The result and the score: one exercise done, with a move off the plan.
    dict(said("tens 1: 15, right, 0 of 1", words=9), keys="space"),
    dict(said("lesson ended", words=3), keys="Escape"),
]

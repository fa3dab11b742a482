"""Whole exercises worked as a learner who knows no technique works them,
by the hint's key, the key to the bead and Space alone, with Orca: 7 + 6
and 13 - 6 (both complements, level 4) and 368 + 687 (carries over two
rods, level 5), typed as the teacher's own exercises. Every press is the
one the hint names, where the key to the bead puts the cursor, and no word
of a wrong move is heard. One row a step: the keys, then what is heard in
English and in Brazilian Portuguese (the program, Orca and its speech under
LANG=pt_BR.UTF-8), chosen by LANG. The form of the steps is
check_speech.py's."""

from worked import EN, FORBIDDEN, N, said  # noqa: F401 (FORBIDDEN is read by the driver)
from worked import W as COMMON
from review import P

W = dict(COMMON, **({
    "plus": "plus", "minus": "minus", "set": "set", "now": "now",
} if EN else {
    "plus": "mais", "minus": "menos", "set": "registre", "now": "agora",
}))


def exercise(a, sign, b, digits, presses, result, done, first=False):
    """The own exercise `a sign b` from the menu: typed, its first number
    set by the digit keys from the rod the cursor starts on, then each
    press by the hint, the key to the bead and Space."""
    op = W["plus"] if sign == "plus" else W["minus"]
    typed = f"ctrl+a {' '.join(a)} space {sign} space {' '.join(b)} Return"
    rows = [
        # The task, and the cursor on the first number's highest rod.
        {"keys": typed, "expect": rf"(?=[\s\S]*^{N}{a} {op} {b}: {W['set']} {a}{P}$)",
         "seconds": 8},
    ]
    # The digits from the highest rod rightwards; the last one's row has
    # Orca's words for the rod the cursor enters (Orca 48 and later with the
    # bead's state) before the lesson's.
    for i, digit in enumerate(digits):
        last = i == len(digits) - 1
        rows.append({"keys": digit if i == 0 else f"Right {digit}",
                     **(said(rf"\w+ {digit}: {W['now']} {op} {b}"
                             + (rf"\. {W['hint key']}" if first else ""), words=14)
                        if last else {"expect": rf"\b{digit}\b"})})
    for n in range(presses):
        told = first and n == 0  # the first hint of a run tells the key to the bead
        rows.append({"keys": W["hint"],
                     **said(r"[^\n]*" + W["press"] + r"[^\n]*"
                            + (rf"\. {W['go key']}" if told else ""),
                            words=18 if told else 12)})
        rows.append({"keys": W["go"], "expect": W["bead"]})
        if n < presses - 1:
            rows.append({"keys": "space", "expect": r"\S"})
        else:
            rows.append({"keys": "space",
                         **said(r"\w+ \d+: " + W["right"].format(result, done, done))})
    return rows


def rows():
    return [
        {"keys": "", "expect": r"^Preset value" if EN else r"^Valor a registrar"},
        {"keys": "shift+Tab", "expect": r"^Counting frame\b" if EN else r"^Soroban\b"},
        {"keys": "shift+F10", "expect": None},
        {"keys": "Up", "expect": W["own"]},
        {"keys": "Return", "expect": W["dialog"], "seconds": 8},
        *exercise("7", "plus", "6", ["7"], 3, "13", 1, first=True),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        *exercise("13", "minus", "6", ["1", "3"], 3, "7", 2),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        *exercise("368", "plus", "687", ["3", "6", "8"], 10, r"1,?055" if EN else r"1\.?055", 3),
        {"keys": "Escape", **said(W["ended"], words=3)},
    ]


STEPS = rows()

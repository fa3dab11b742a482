"""Lessons of multiplying and dividing as a blind learner takes them with
Orca: level 7 and level 10 started from the frame's menu, then an exercise
of each new level's kind, 57 × 6, 43 × 21, 84 ÷ 28 (its trial digit too
big, revised), 927 ÷ 3 and 95 ÷ 4 (a remainder), worked whole as the
teacher's own exercises by the hint, the key to the bead and Space alone.
The layout is said once, each stage as it begins, each press is right, and
R reads the numbers by their roles. One row a step: the keys, then what is
heard in English or in Brazilian Portuguese (the program, Orca and its
speech under LANG=pt_BR.UTF-8), chosen by LANG. The form of the steps is
check_speech.py's."""

from worked import EN, FORBIDDEN, N, said  # noqa: F401 (FORBIDDEN is read by the driver)
from worked import W as COMMON
from review import P

W = dict(COMMON, **({
    "level 7": r"^Level 7: multiplying by one digit\b",
    "level 10": r"^Level 10: dividing by two digits\b",
    "times start": r"[\d,]+ times \d: \d on the left, [\d,]+ in the middle: "
                   r"the product grows on the right(?:\. H for a hint)?",
    "divided start": r"[\d,]+ divided by \d\d: \d\d on the left, [\d,]+ on the right: "
                     r"the quotient grows left of it(?:\. H for a hint)?",
    "and": "and",
    "reads": "reads",
} if EN else {
    "level 7": r"^Nível 7: multiplicar por um algarismo\b",
    "level 10": r"^Nível 10: dividir por dois algarismos\b",
    "times start": r"[\d.]+ vezes \d: \d à esquerda, [\d.]+ no meio: "
                   r"o produto cresce à direita(?:\. D dá uma dica)?",
    "divided start": r"[\d.]+ dividido por \d\d: \d\d à esquerda, [\d.]+ à direita: "
                     r"o quociente cresce à esquerda dele(?:\. D dá uma dica)?",
    "and": "e",
    "reads": "marca",
}))


def en_pt(en, pt):
    return en if EN else pt


def roles(*pairs):
    """What R says: each role and its number, as the locale lists them."""
    names = [f"{role} {value}" for role, value in pairs]
    listed = ", ".join(names[:-1]) + rf"(?:,? {W['and']} |, )" + names[-1]
    return said(listed)


def exercise(typed, start, presses, stages, result, first_roles, last_roles, first=False):
    """An exercise typed in the own exercise's dialog and worked whole. The
    first H tells the first stage, a second its first move; every later
    stage is told by the press that ends the one before (`stages`: press
    number, counted from 1, to what it says). The first hint of a run
    tells the key to the bead."""
    rows = [
        # Where Orca reads the window again as the dialog closes, the frame
        # reads the numbers by their roles, never as one number.
        {"keys": f"ctrl+a {typed} Return",
         "expect": rf"\A(?![\s\S]*\b{W['reads']} \d)(?=[\s\S]*^{N}{start}{P}$)",
         "seconds": 8},
        {"keys": "r", **roles(*first_roles)},
    ]
    for n in range(1, presses + 1):
        if n == 1:
            rows.append({"keys": W["hint"], **said(stages[0], words=12)})
        rows.append({"keys": W["hint"],
                     **said(r"[^\n]*" + W["press"] + r"[^\n]*"
                            + (rf"\. {W['go key']}" if n == 1 and first else ""),
                            words=18 if n == 1 and first else 12)})
        rows.append({"keys": W["go"], "expect": W["bead"]})
        if n == presses:
            rows.append({"keys": "space", **said(r"[^\n:]+ \d+: " + result)})
        elif n in stages:
            rows.append({"keys": "space", **said(r"[^\n:]+ \d+: " + stages[n])})
        else:
            rows.append({"keys": "space", "expect": r"\S"})
    rows.append({"keys": "r", **roles(*last_roles)})
    return rows


def rows():
    mult = en_pt("multiplier", "multiplicador")
    cand = en_pt("multiplicand", "multiplicando")
    prod = en_pt("product", "produto")
    divisor = "divisor"
    quot = en_pt("quotient", "quociente")
    divd = en_pt("dividend", "dividendo")
    rem = en_pt("remainder", "resto")
    right = W["right"]
    return [
        {"keys": "", "expect": r"^Preset value" if EN else r"^Valor a registrar"},
        {"keys": "shift+Tab", "expect": r"^Counting frame\b" if EN else r"^Soroban\b"},
        # Level 7 from the menu: the lesson lays out both numbers and says
        # where each stands.
        {"keys": "shift+F10", "expect": None},
        *[{"keys": "Down", "expect": r"\S"} for _ in range(5)],
        {"keys": "Down", "expect": W["level 7"]},
        {"keys": "Return", **said(W["times start"]), "seconds": 8},
        {"keys": "Escape", **said(W["ended"], words=3)},
        # The menu opens on the level last chosen; level 10 three further.
        {"keys": "shift+F10", "expect": None},
        *[{"keys": "Down", "expect": r"\S"} for _ in range(2)],
        {"keys": "Down", "expect": W["level 10"]},
        {"keys": "Return", **said(W["divided start"]), "seconds": 8},
        {"keys": "Escape", **said(W["ended"], words=3)},
        # The teacher's own exercises, worked whole: the entry after the
        # last level.
        {"keys": "shift+F10", "expect": None},
        {"keys": "Down", "expect": r"\S"},
        {"keys": "Down", "expect": W["own"]},
        {"keys": "Return", "expect": W["dialog"], "seconds": 8},
        *exercise("5 7 space x space 6",
                  en_pt(r"57 times 6: 6 on the left, 57 in the middle: "
                        r"the product grows on the right",
                        r"57 vezes 6: 6 à esquerda, 57 no meio: o produto cresce à direita"),
                  6,
                  {0: en_pt(r"7 times 6, 42, on the two rods right of the 7",
                            r"7 vezes 6, 42, nos dois eixos à direita do 7"),
                   2: en_pt(r"clear the 7 on hundreds", r"centenas: tire o 7"),
                   4: en_pt(r"5 times 6, 30, on the two rods right of the 5",
                            r"5 vezes 6, 30, nos dois eixos à direita do 5"),
                   5: en_pt(r"clear the 5 on thousands", r"unidades de milhar: tire o 5")},
                  right.format("342", 1, 1),
                  [(mult, 6), (cand, 57), (prod, 0)], [(mult, 6), (prod, 342)], first=True),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        *exercise("4 3 space x space 2 1",
                  en_pt(r"43 times 21: 21 on the left, 43 in the middle: "
                        r"the product grows on the right",
                        r"43 vezes 21: 21 à esquerda, 43 no meio: o produto cresce à direita"),
                  10,
                  {0: en_pt(r"3 times 2, 06, on the two rods right of the 3",
                            r"3 vezes 2, 06, nos dois eixos à direita do 3"),
                   2: en_pt(r"3 times 1, 03, one rod further right",
                            r"3 vezes 1, 03, um eixo mais à direita"),
                   3: en_pt(r"clear the 3 on thousands", r"unidades de milhar: tire o 3"),
                   4: en_pt(r"4 times 2, 08, on the two rods right of the 4",
                            r"4 vezes 2, 08, nos dois eixos à direita do 4"),
                   6: en_pt(r"4 times 1, 04, one rod further right",
                            r"4 vezes 1, 04, um eixo mais à direita"),
                   9: en_pt(r"clear the 4 on ten thousands", r"dezenas de milhar: tire o 4")},
                  right.format("903", 2, 2),
                  [(mult, 21), (cand, 43), (prod, 0)], [(mult, 21), (prod, 903)]),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        *exercise("8 4 space colon space 2 8",
                  en_pt(r"84 divided by 28: 28 on the left, 84 on the right: "
                        r"the quotient grows left of it",
                        r"84 dividido por 28: 28 à esquerda, 84 à direita: "
                        r"o quociente cresce à esquerda dele"),
                  7,
                  {0: en_pt(r"try 8 divided by 2, 4: set 4 on thousands",
                            r"tente 8 dividido por 2, 4: registre 4 nas unidades de milhar"),
                   1: en_pt(r"take away 4 times 2, 08, right of the 4",
                            r"tire 4 vezes 2, 08, à direita do 4"),
                   3: en_pt(r"4 times 8 is too big: 3, not 4; add back 02",
                            r"4 vezes 8 é demais: 3, não 4; devolva 02"),
                   4: en_pt(r"add back 02, right of the 3", r"devolva 02 à direita do 3"),
                   5: en_pt(r"take away 3 times 8, 24, one rod further right",
                            r"tire 3 vezes 8, 24, um eixo mais à direita")},
                  right.format("3", 3, 3),
                  [(divisor, 28), (quot, 0), (divd, 84)], [(divisor, 28), (quot, 3), (rem, 0)]),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        # Level 9's kind: by one digit, a 0 in the quotient.
        *exercise("9 2 7 space colon space 3",
                  en_pt(r"927 divided by 3: 3 on the left, 927 on the right: "
                        r"the quotient grows left of it",
                        r"927 dividido por 3: 3 à esquerda, 927 à direita: "
                        r"o quociente cresce à esquerda dele"),
                  8,
                  {0: en_pt(r"try 9 divided by 3, 3: set 3 on ten thousands",
                            r"tente 9 dividido por 3, 3: registre 3 nas dezenas de milhar"),
                   1: en_pt(r"take away 3 times 3, 09, right of the 3",
                            r"tire 3 vezes 3, 09, à direita do 3"),
                   3: en_pt(r"try 27 divided by 3, 9: set 9 on hundreds",
                            r"tente 27 dividido por 3, 9: registre 9 nas centenas"),
                   5: en_pt(r"take away 9 times 3, 27, right of the 9",
                            r"tire 9 vezes 3, 27, à direita do 9")},
                  right.format("309", 4, 4),
                  [(divisor, 3), (quot, 0), (divd, 927)], [(divisor, 3), (quot, 309), (rem, 0)]),
        {"keys": W["next"], "expect": W["dialog"], "seconds": 8},
        # Level 11's kind: a remainder, told with the quotient.
        *exercise("9 5 space colon space 4",
                  en_pt(r"95 divided by 4: 4 on the left, 95 on the right: "
                        r"the quotient grows left of it",
                        r"95 dividido por 4: 4 à esquerda, 95 à direita: "
                        r"o quociente cresce à esquerda dele"),
                  7,
                  {0: en_pt(r"try 9 divided by 4, 2: set 2 on thousands",
                            r"tente 9 dividido por 4, 2: registre 2 nas unidades de milhar"),
                   1: en_pt(r"take away 2 times 4, 08, right of the 2",
                            r"tire 2 vezes 4, 08, à direita do 2"),
                   3: en_pt(r"try 15 divided by 4, 3: set 3 on hundreds",
                            r"tente 15 dividido por 4, 3: registre 3 nas centenas"),
                   4: en_pt(r"take away 3 times 4, 12, right of the 3",
                            r"tire 3 vezes 4, 12, à direita do 3")},
                  right.format(en_pt("23 remainder 3", "23 resto 3"), 5, 5),
                  [(divisor, 4), (quot, 0), (divd, 95)], [(divisor, 4), (quot, 23), (rem, 3)]),
        {"keys": "Escape", **said(W["ended"], words=3)},
    ]


STEPS = rows()

"""What Orca must speak of the frame's menu and of the teacher's own
exercise as a blind learner uses them: the menu opening on one entry, told
with the menu's name (the first level, the level last chosen with its
operation, the lesson's first command); every entry heard as the keys move
to it, a level saying that it opens a submenu and a command its key; Left
and Escape back out of a submenu saying the level again; and each line the
own exercise refuses said whole, twenty times over. One row a step: the
keys, then what is heard in English and in Brazilian Portuguese (the
program, Orca and its speech under LANG=pt_BR.UTF-8), chosen by LANG. The
form of the steps is check_speech.py's.

Orca 43 and 48 say a level's name and then, as a text of its own, "submenu";
Orca 51 puts its own word "menu" after the name. Orca 43 says a command's
key in the same text as its name, Orca 48 and 51 as a text of their own."""

import os
import re

from review import P

LANG = "pt_BR" if os.environ.get("LANG", "").startswith("pt_BR") else "en"
EN = LANG == "en"

WORDS = {
    "en": {
        "menu": "Lessons menu, ",
        "submenu": "submenu",
        "levels": ["Level 1: direct moves", "Level 2: 5's complement", "Level 3: 10's complement",
                   "Level 4: both complements", "Level 5: two and three digits",
                   "Level 6: decimals"],
        # Levels of one operation, which start at once.
        "single": ["Level 7: multiplying by one digit", "Level 8: multiplying by two digits",
                   "Level 9: dividing by one digit", "Level 10: dividing by two digits",
                   "Level 11: dividing with a remainder"],
        "adding": "Adding",
        "taking away": "Taking away",
        "last": "Level 3: 10's complement, taking away",
        "own": "Your own exercise…",
        "commands": [("Hint", "H"), ("Go to the bead", "G"), ("Next exercise", "N"),
                     ("Take back", r"Ctrl\+Z"),
                     ("End lesson", "Esc(?:ape)?")],
        "field": r"An exercise, such as 358 \+ 467 or 1000 - 1:",
        "too large": r"The number taken away must not be larger than the first\.?",
        "no digit": r"There is something wrong with your input: “a” is not a digit\.?",
        "frame": r"Counting frame, reads 0\.00\b",
        "bead": "upper",
        "task": r"\d+ minus \d+: set \d+",
        "ended": "lesson ended",
    },
    "pt_BR": {
        "menu": "Menu de lições, ",
        "submenu": "submenu",
        "levels": ["Nível 1: movimentos diretos", "Nível 2: complemento de 5",
                   "Nível 3: complemento de 10", "Nível 4: os dois complementos",
                   "Nível 5: dois e três algarismos", "Nível 6: decimais"],
        "single": ["Nível 7: multiplicar por um algarismo", "Nível 8: multiplicar por dois algarismos",
                   "Nível 9: dividir por um algarismo", "Nível 10: dividir por dois algarismos",
                   "Nível 11: dividir com resto"],
        "adding": "Somando",
        "taking away": "Subtraindo",
        "last": "Nível 3: complemento de 10, subtrair",
        "own": "Seu próprio exercício…",
        "commands": [("Dica", "D"), ("Ir até a conta", "I"), ("Próximo exercício", "P"),
                     ("Desfazer", r"Ctrl\+Z"),
                     ("Encerrar lição", "Esc(?:ape)?")],
        "field": r"Um exercício, como 358 \+ 467 ou 1000 - 1:",
        "too large": r"O número tirado não pode ser maior que o primeiro\.?",
        "no digit": r"Há algo errado no valor digitado: “a” não é um algarismo\.?",
        "frame": r"Soroban, marca 0,00\b",
        "bead": "superior",
        "task": r"\d+ menos \d+: registre \d+",
        "ended": "lição encerrada",
    },
}[LANG]

REPEATS = 20  # each refused line said whole every time, not most times


def level(name, opening=False):
    """A level's entry: its name (with the menu's as the menu opens on it),
    Orca 51's word for a menu, then that it opens a submenu; said once."""
    said = (WORDS["menu"] if opening else "") + name
    first = rf"^{said}(?: menu)?{P}$"
    return {"expect": rf"{first}\n^{WORDS['submenu']}{P}$(?![\s\S]*{first})", "words": 18}


def command(name, key, opening=False):
    """A command's entry: its name (with the menu's as the menu opens on it)
    and its key."""
    said = (WORDS["menu"] if opening else "") + name
    return {"expect": rf"^{said}(?:{P}\n^| ){key}{P}$", "words": 9}


def plain(name):
    """An entry of a submenu, or the own exercise: its name alone."""
    return {"expect": rf"\A{name}{P}\n?\Z"}


def refused(message):
    """A line the own exercise refuses: its message said whole with the
    box, before its button."""
    return {"expect": rf"{message}[\s\S]*\bOK\b", "seconds": 8}


def back_in(line):
    """OK on the message: back in the question, the line kept; a screen
    reader says the question again or, sure of where it is, the line."""
    return {"expect": rf"^(?:{WORDS['field']}|{re.escape(line)}{P}$)", "seconds": 8}


def rows():
    """(keys, what is heard): a pattern or a step's dict."""
    levels = WORDS["levels"]
    commands = WORDS["commands"]
    return [
        ("", r"^Preset value" if EN else r"^Valor a registrar"),
        ("shift+Tab", rf"^{WORDS['frame']}"),
        # No level chosen yet: the menu opens on the first.
        ("shift+F10", level(levels[0], opening=True)),
        # Every entry is heard, round to the first again.
        *[("Down", level(name)) for name in levels[1:]],
        *[("Down", plain(name)) for name in WORDS["single"]],
        ("Down", plain(WORDS["own"])),
        ("Down", level(levels[0])),
        ("Down", level(levels[1])),
        ("Down", level(levels[2])),
        # Right opens the submenu on its first entry; Left and Escape go
        # back out of it to the level, which says itself again.
        ("Right", plain(WORDS["adding"])),
        ("Down", plain(WORDS["taking away"])),
        ("Left", level(levels[2])),
        ("Right", plain(WORDS["adding"])),
        ("Escape", level(levels[2])),
        ("Escape", rf"^{WORDS['bead']}{P}$"),
        # The teacher's own exercise: each line refused is said whole, every
        # time, and OK goes back to the line.
        ("shift+F10", level(levels[0], opening=True)),
        ("Up", plain(WORDS["own"])),
        ("Return", {"expect": rf"^{WORDS['field']}", "seconds": 8}),
        *[step for _ in range(REPEATS) for step in (
            ("ctrl+a 5 space minus space 7 Return", refused(WORDS["too large"])),
            ("Return", back_in("5 - 7")),
            ("ctrl+a a b c Return", refused(WORDS["no digit"])),
            ("Return", back_in("abc")),
        )],
        ("Escape", rf"^{WORDS['frame']}"),
        # A level chosen: Level 3, taking away, starts its lesson.
        ("shift+F10", level(levels[0], opening=True)),
        ("Down", level(levels[1])),
        ("Down", level(levels[2])),
        ("Right", plain(WORDS["adding"])),
        ("Down", plain(WORDS["taking away"])),
        # The lesson starts briefly: the cursor on the first number's
        # highest rod, the task and what to set, in 12 words on Orca 43 and
        # 48. Orca 51 at times reads the frame's name again as the menu
        # goes ("Counting frame, reads 0"), 4 words more.
        ("Return", {"expect": rf"^(?:notificação |notification )?{WORDS['task']}{P}$",
                    "seconds": 8, "words": 16}),
        # In a lesson the menu opens on its first command; each says its key.
        ("shift+F10", command(*commands[0], opening=True)),
        *[("Down", command(*c)) for c in commands[1:]],
        ("Down", level(levels[0])),
        ("Escape", rf"^{WORDS['bead']}{P}$"),
        ("Escape", rf"^(?:notificação |notification )?{WORDS['ended']}{P}$"),
        # The level last chosen: the menu opens on it, with its operation.
        ("shift+F10", level(WORDS["last"], opening=True)),
        ("Down", level(levels[3])),
        ("Escape", rf"^{WORDS['bead']}{P}$"),
    ]


def step(keys, heard):
    if isinstance(heard, dict):
        return dict(heard, keys=keys)
    return (keys, heard)


STEPS = [step(keys, heard) for keys, heard in rows()]

# Nothing of the menu or the own exercise is English in Brazilian Portuguese.
FORBIDDEN = None if EN else (
    r"\b(?:Lessons|Level|direct moves|complement|Adding|Taking away|Hint|Go to the bead"
    r"|Next exercise"
    r"|Take back|End lesson|Your own exercise|number taken away|is not a digit|notification)\b")

"""What Orca must speak in a lesson as a blind learner takes it: the
teacher's own exercise started from the frame's menu (Shift+F10), its task,
the first number set by a digit key, H's hint, a move on a rod with no work,
a move back onto the plan, Ctrl+Z, the right moves, the result with the
score, and Escape. One row a step: the keys, then what is heard in English
and in Brazilian Portuguese (the program, Orca and its speech under
LANG=pt_BR.UTF-8), every word of Tovrin's in the learner's language. The
form of the steps is check_speech.py's; Orca 43 speaks a message as a
notification."""

import os

import announced
from review import P

LANG = "pt_BR" if os.environ.get("LANG", "").startswith("pt_BR") else "en"
N = {"en": r"(?:notification )?", "pt_BR": r"(?:notificação )?"}[LANG]


def said(text, words=None):
    """A message the program announces, once, in at most `words` words."""
    return announced.said(text, N, words)


def keys(en, pt):
    """Keys that differ by language: the lesson's letters are the language's own."""
    return {"en": en, "pt_BR": pt}


def rows():
    """(keys, English, Brazilian Portuguese); what is heard is a pattern, a
    said() message, or None for nothing asked."""
    return [
        ("", r"^Preset value", r"^Valor a registrar"),
        ("shift+Tab", r"^Counting frame, reads 0\.00\b", r"^Soroban, marca 0,00\b"),
        # The menu: its last entry is the teacher's own exercise.
        ("shift+F10", None, None),
        ("Up", r"^Your own exercise…", r"^Seu próprio exercício…"),
        ("Return", r"^Your own exercise dialog\b[\s\S]*358 \+ 467 or 1000 - 1",
         r"^Seu próprio exercício\b[\s\S]*358 \+ 467 ou 1000 - 1"),
        # The task, and the frame's focus back from the dialog, in either order.
        ("7 space plus space 8 Return",
         rf"(?=[\s\S]*^{N}7 plus 8: set 7{P}$)[\s\S]*^Counting frame, reads 0\b",
         rf"(?=[\s\S]*^{N}7 mais 8: registre 7{P}$)[\s\S]*^Soroban, marca 0\b"),
        # A right move says the press as outside a lesson, and that the
        # first number stands; where the work begins, the first exercise of
        # a run tells the hint's key (H, in Portuguese D for "dica").
        ("End 7", said("ones 7: now plus 8. H for a hint", words=12),
         said("unidades 7: agora mais 8. D dá uma dica", words=12)),
        # The hint: the next move with its place, technique and the bead to
        # press; the first one of a run tells the key to that bead (G, in
        # Portuguese I for "ir").
        (keys("h", "d"),
         said("ones: plus 8, 10's complement: press the first bead: take away 2. "
              "G goes to its bead", words=18),
         said("unidades: mais 8, complemento de 10: aperte a primeira: tire 2. "
              "I vai até a conta", words=18)),
        # A press on a rod that has no work: the rod and the bead that was
        # due, at once; the press that puts it back says so.
        ("Left Left space", said("hundreds 5: not that rod: ones: press the first bead"),
         said("centenas 5: esse eixo não: unidades: aperte a primeira")),
        ("space", said("hundreds 0: back on the plan", words=8),
         said("centenas 0: de volta ao plano", words=8)),
        # Ctrl+Z takes back each change, the last first (Orca 48 says "undo"
        # first, and the new state of the bead under the cursor).
        ("ctrl+z", said("back: hundreds 5", words=7), said("desfeito: centenas 5", words=7)),
        ("ctrl+z", said("back: hundreds 0", words=7), said("desfeito: centenas 0", words=7)),
        # A wrong bead on the rod due: the bead that was due, at once.
        ("Right Right", r"^ones 7\b", r"^unidades 7\b"),
        ("space", said("ones 2: not that bead: press the first bead", words=10),
         said("unidades 2: essa conta não: aperte a primeira", words=10)),
        ("ctrl+z", said("back: ones 7", words=7), said("desfeito: unidades 7", words=7)),
        # The key to the bead: the cursor lands on the bead the hint names.
        (keys("g", "i"), r"^first, counted\b", r"^primeira, contada\b"),
        # As a press says outside a lesson (Orca 48 says the bead's new
        # state too).
        ("space", said("ones 5", words=4), said("unidades 5", words=4)),
        (keys("g", "i"), r"^tens 0\b[\s\S]*\bfirst\b", r"^dezenas 0\b[\s\S]*\bprimeira\b"),
        # The result and the score: one exercise done, with moves off the
        # plan, so not called right.
        ("space", said("tens 1: 15, the result; 0 of 1 right", words=11),
         said("dezenas 1: 15, o resultado; 0 de 1 certos", words=11)),
        ("Escape", said("lesson ended", words=3), said("lição encerrada", words=3)),
    ]


def step(pressed, heard):
    if isinstance(heard, dict):
        return dict(heard, keys=pressed)
    return (pressed, heard)


STEPS = [step(k[LANG] if isinstance(k, dict) else k, en if LANG == "en" else pt)
         for k, en, pt in rows()]

"""What the Orca tables of whole exercises share, in the language LANG
chooses: the lesson's keys, the teacher's own exercise as the menu and its
dialog are heard, the hint's words for the bead to press, the cursor's
names of the beads, and the words that no right press may bring. Whole
exercises are worked by the hint, the key to the bead and Space alone."""

import os

import announced

LANG = "pt_BR" if os.environ.get("LANG", "").startswith("pt_BR") else "en"
EN = LANG == "en"
# Orca 43 may put its word for a notice before a message.
N = r"(?:notification )?" if EN else r"(?:notificação )?"

W = {
    "en": {
        "hint": "h", "go": "g", "next": "n",
        "own": r"^Your own exercise…", "dialog": r"^Your own exercise dialog\b",
        "press": r"\bpress the (?:upper|first|second|third|fourth) bead\b",
        "bead": r"\b(?:upper|first|second|third|fourth)\b",
        "hint key": "H for a hint", "go key": "G goes to its bead",
        "right": "{}, right, {} of {}", "ended": "lesson ended",
    },
    "pt_BR": {
        "hint": "d", "go": "i", "next": "p",
        "own": r"^Seu próprio exercício…", "dialog": r"^Seu próprio exercício\b",
        "press": r"\baperte a (?:de cima|superior|primeira|segunda|terceira|quarta)\b",
        "bead": r"\b(?:superior|primeira|segunda|terceira|quarta)\b",
        "hint key": "D dá uma dica", "go key": "I vai até a conta",
        "right": "{}, certo, {} de {}", "ended": "lição encerrada",
    },
}[LANG]

# Words no move of a whole exercise may bring: every press is right.
FORBIDDEN = (r"\b(?:not that|not yet|off the plan|back on the plan|the result;)"
             if EN else r"\b(?:essa conta não|esse eixo não|ainda não|fora do plano"
                        r"|de volta ao plano|o resultado;)")


def said(text, words=None):
    """A message the program announces, once, in at most `words` words."""
    return announced.said(text, N, words)

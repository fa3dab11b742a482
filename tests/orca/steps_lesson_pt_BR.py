"""What Orca must speak in a lesson in Brazilian Portuguese (the program,
Orca and its speech under LANG=pt_BR.UTF-8): the same lesson as
steps_lesson.py, every word of Tovrin's in Portuguese."""

import announced
from review import P

N = r"(?:notificação )?"  # an announced message, in each Orca's words


def said(text, words=None):
    return announced.said(text, N, words)


STEPS = [
    ("", r"^Valor a registrar"),
    ("shift+Tab", r"^Soroban, marca 0,00\b"),
    ("shift+F10", None),
    ("Up", r"^Seu próprio exercício…"),
    ("Return", r"^Seu próprio exercício\b[\s\S]*358 \+ 467 ou 1000 - 1"),
    # The task, and the frame's focus back from the dialog, in either order.
    ("7 space plus space 8 Return",
     rf"(?=[\s\S]*^{N}7 mais 8: registre 7\. H dá uma dica{P}$)[\s\S]*^Soroban, marca 0\b"),
    dict(said("unidades 7: agora mais 8", words=8), keys="End 7"),
    dict(said("unidades: mais 8, complemento de 10: desça 2 contas de baixo", words=13),
         keys="h"),
    dict(said("centenas 5: esse eixo não: agora unidades"), keys="Left Left space"),
    dict(said("desfeito: centenas 0", words=5), keys="ctrl+z"),
    ("End Up Up Up Up Down", r"^primeira\b"),
    dict(said("unidades 5", words=4), keys="space"),
    ("Left", r"^dezenas 0\b"),
    dict(said("dezenas 1: 15, certo, 0 de 1", words=9), keys="space"),
    dict(said("lição encerrada", words=3), keys="Escape"),
]

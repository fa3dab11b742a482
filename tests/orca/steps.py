"""What Orca must speak as Tovrin is used from the keyboard: (keys, pattern)
or (keys, pattern, seconds), taken in order by check_speech.py. The pattern
is searched in the texts spoken after the keys, joined by newlines."""

STEPS = [
    # The window opens with the focus in the preset field.
    ("", r"Preset value"),
    # Tab order: Preset, Clear, the decimal-places list, Sound.
    ("Tab", r"(?m)^Preset\b.*\n?.*push button|^Preset push button"),
    ("Tab", r"Clear.*push button"),
    ("Tab", r"Dec Places"),
    ("Tab", r"Sound.*check box"),
]

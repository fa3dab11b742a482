"""What Orca must speak as Tovrin is used from the keyboard: (keys, pattern)
or (keys, pattern, seconds), taken in order by check_speech.py. The pattern
is searched, line by line (re.M), in the texts spoken after the keys, one
text a line: a control's name and role come first, its description on the
next line. Send one focus move a step: Orca passes over a focus that has
already moved on by the time it gets to it."""

STEPS = [
    # The window opens with the focus in the preset field.
    ("", r"^Tovrin frame\.\n\s*Preset value text\."),
    # Tab order: Preset, Clear, the decimal-places list, Sound.
    ("Tab", r"^Preset push button\.\n\s*Load with preset value"),
    ("Tab", r"^Clear push button\.\n\s*Reset"),
    ("Tab", r"^Dec Places combo box\."),
    ("Tab", r"^\s*Sound check box checked\.\n\s*Play Click Sound"),
    # A focused check box speaks its new state.
    ("space", r"^not checked"),
    ("space", r"^checked"),
]

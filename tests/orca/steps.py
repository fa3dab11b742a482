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
    ("Tab", r"^Dec Places 2 spin button\."),
    ("Tab", r"^\s*Sound check box checked\.\n\s*Play Click Sound"),
    # A focused check box speaks its new state.
    ("space", r"^not checked"),
    ("space", r"^checked"),
    # Tab reaches the frame: its reading, then the cursor's bead, its rod,
    # place and state.
    ("Tab", r"^Counting frame, reads 0\.00 panel\.\n\s*Rod 15, hundredths, five-bead push button\.\n\s*at rest, rod reads 0"),
    # Every cursor move speaks the bead.
    ("Left", r"^Rod 14, tenths, five-bead push button\.\n\s*at rest, rod reads 0"),
    ("Down", r"^Rod 14, tenths, first one-bead push button\."),
    ("End", r"^Rod 15, hundredths, first one-bead push button\."),
    # Space presses the bead; a digit key sets the rod.
    ("space", r"^notification counting, rod reads 1\."),
    ("7", r"^notification counting, rod reads 7\."),
    ("Home", r"^Rod 1, trillions, first one-bead push button\.\n\s*at rest, rod reads 0"),
    # Where am I: the bead under the cursor.
    ("KP_Enter", r"^Rod 1, trillions, first one-bead push button at rest, rod reads 0\."),
    # Preset by Enter in the field speaks the number as the frame shows it.
    ("Tab", r"^Preset value text\."),
    ("1 2 3 4 period 5 Return", r"^notification 1,234\.5\."),
    ("Tab", r"^Preset push button\."),
    ("Tab", r"^Clear push button\."),
    ("space", r"^notification Frame cleared, reads 0\."),
    # The decimal places speak their new value at every change.
    ("Tab", r"^Dec Places 1 spin button\."),
    ("Down", r"^2$"),
    ("Down", r"^3$"),
    ("Up", r"^2$"),
    ("Down", r"^3$"),
    # Back on the frame, the cursor is where it was left, and the place
    # names follow the decimal places.
    ("Tab", r"^\s*Sound check box checked\."),
    ("Tab", r"^Counting frame, reads 0\.000 panel\.\n\s*Rod 1, hundred billions, first one-bead push button\."),
]

"""What Orca must speak as Tovrin is used from the keyboard: (keys, pattern)
or (keys, pattern, seconds), taken in order by check_speech.py. The pattern
is searched, line by line (re.M), in the texts spoken after the keys, one
text a line: a control's name and role come first, its description on the
next line. Send one focus move a step: Orca passes over a focus that has
already moved on by the time it gets to it.

Orca 43 (Debian 12) and Orca 48 (Debian 13) word a few things apart, and
the patterns take both, and the next Orca's (Debian testing): a push button
is a "push button" to the first and a "button" to the later ones; the first
ends a frame's or panel's name with a period and says a spin button's value
after the role, the later ones before it; the latest ends no text with a
period and names the window without its role; a message the program
announces is a "notification" to the first (Qt 6.4 has no announcements;
the program shows a notification) and said as it is by the later ones."""

B = r"(?:push )?button"  # a push button, in each one's words
N = r"(?:notification )?"  # an announced message, in each one's words
P = r"\.?"  # the period that ends a text, or none

STEPS = [
    # The window opens with the focus in the preset field.
    ("", rf"^Tovrin(?: frame)?\.?\n\s*Preset value text{P}"),
    # Tab order: Preset, Clear, the decimal-places list, Sound.
    ("Tab", rf"^Preset {B}{P}\n\s*Load with preset value"),
    ("Tab", rf"^Clear {B}{P}\n\s*Reset"),
    ("Tab", rf"^Dec Places (?:2 spin button|spin button 2){P}"),
    ("Tab", rf"^\s*Sound check box checked{P}\n\s*Play Click Sound"),
    # A focused check box speaks its new state.
    ("space", r"^not checked"),
    ("space", r"^checked"),
    # Tab reaches the frame: its reading, then the cursor's bead, its rod,
    # place and state.
    ("Tab", rf"^Counting frame, reads 0\.00 panel{P}\n\s*Rod 15, hundredths, five-bead {B}{P}\n\s*at rest, rod reads 0"),
    # Every cursor move speaks the bead.
    ("Left", rf"^Rod 14, tenths, five-bead {B}{P}\n\s*at rest, rod reads 0"),
    ("Down", rf"^Rod 14, tenths, first one-bead {B}{P}"),
    ("End", rf"^Rod 15, hundredths, first one-bead {B}{P}"),
    # Space presses the bead; a digit key sets the rod.
    ("space", rf"^{N}counting, rod reads 1\b"),
    ("7", rf"^{N}counting, rod reads 7\b"),
    ("Home", rf"^Rod 1, trillions, first one-bead {B}{P}\n\s*at rest, rod reads 0"),
    # Where am I: the bead under the cursor.
    ("KP_Enter", rf"^Rod 1, trillions, first one-bead {B}{P}\s+at rest, rod reads 0\b"),
    # Preset by Enter in the field speaks the number as the frame shows it.
    ("Tab", rf"^Preset value text{P}"),
    ("1 2 3 4 period 5 Return", rf"^{N}1,234\.5\b"),
    ("Tab", rf"^Preset {B}{P}"),
    ("Tab", rf"^Clear {B}{P}"),
    ("space", rf"^{N}Frame cleared, reads 0\b"),
    # The decimal places speak their new value at every change.
    ("Tab", rf"^Dec Places (?:1 spin button|spin button 1){P}"),
    ("Down", r"^2$"),
    ("Down", r"^3$"),
    ("Up", r"^2$"),
    ("Down", r"^3$"),
    # Back on the frame, the cursor is where it was left, and the place
    # names follow the decimal places.
    ("Tab", rf"^\s*Sound check box checked{P}"),
    ("Tab", rf"^Counting frame, reads 0\.000 panel{P}\n\s*Rod 1, hundred billions, first one-bead {B}{P}"),
]

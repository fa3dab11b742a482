"""A step that expects a message the program announces, once, in the words
of each Orca: Orca 43 may put its word for a notice before it, and either
may end it with a period. Shared by the lesson tables of each language."""


def said(text, notice, words=None):
    """`text` said once; `notice` the optional word before it; at most
    `words` words spoken for the step."""
    pattern = rf"^{notice}{text}\.?$"
    step = {"expect": rf"{pattern}(?![\s\S]*{pattern})"}
    if words is not None:
        step["words"] = words
    return step

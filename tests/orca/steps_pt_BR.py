"""What Orca must speak as Tovrin is used from the keyboard in Brazilian
Portuguese (the program, Orca and its speech all under LANG=pt_BR.UTF-8):
nothing English of Tovrin's own, the places in Portuguese, and numbers as
the locale writes them. The form of the steps is check_speech.py's; Orca's
own words (Portuguese too) differ between Orca 43 and 48 as steps.py says."""

from review import P, bead_row, digit_line, to_digit_line, where, where_detailed

N = ""  # an announced message: no role word before it
ITEM = "item de lista"  # Orca's words for a list item
ROD = "Lista com 5 itens"  # and for a rod's list
END = r"\n?\Z"  # nothing follows

STEPS = [
    ("", r"^Valor a registrar"),
    # The frame: its reading as the locale writes it, then the cursor's rod
    # and bead, and this first time the key that reads the number.
    ("shift+Tab", rf"^Soroban, marca 0,00\b[\s\S]*^centésimos 0\b[\s\S]*^superior\b"
                  rf"[\s\S]*^R lê o número{P}$"),
    ("Left Left", rf"^unidades 0\b[\s\S]*^superior\b"),
    ("Down", rf"^primeira{P}$"),
    ("space", rf"(?:^primeira, contada{P}\n)?^{N}unidades 1{P}$"),
    # A counted bead in the program's words, never "selecionada".
    ("Up", rf"^superior{P}$"),
    ("Down", rf"^primeira, contada{P}$"),
    ("7", rf"^{N}unidades 7{P}$"),
    ("Left", rf"^dezenas 0\b[\s\S]*^primeira\b"),
    ("r", rf"^{N}7,00{P}$"),
    ("Tab", r"^Valor a registrar"),
    # The field takes the decimal comma, as Brazilian Portuguese writes it.
    ("1 2 3 4 comma 5 Return", rf"^{N}1\.234,5, casas decimais: 1{P}$"),
    ("shift+Tab", rf"^Soroban, marca 1\.234,5\b[\s\S]*^centenas 2\b"),
    ("shift+Tab shift+Tab shift+Tab", rf"^Limpar\b"),
    ("space", rf"^{N}Soroban zerado, marca 0,0{P}$"),
    # The decimal places: each change says the number and the reading.
    ("Tab", rf"^Casas decimais\b[\s\S]*\b1{P}$"),
    ("Down", rf"^{N}2, marca 0,00{P}$"),
    # Review of 37,00: where-am-I on a bead, asked twice, names its rod where
    # Orca reads the window down to the bead (Orca 48 and later); flat review
    # reads the digit boxes as the rods are named, and no separator between
    # them.
    ("shift+Tab shift+Tab shift+Tab", rf"^Valor a registrar"),
    ("3 7 comma 0 0 Return", rf"^{N}37,00{P}$"),
    ("shift+Tab", rf"^Soroban, marca 37,00\b"),
    ("End Up Up Up Up", rf"^centésimos 0\b[\s\S]*^superior{P}$"),
    ("KP_Enter", where("superior", 1, ITEM, "de")),
    ("KP_Enter KP_Enter", where_detailed("superior", "centésimos 0", 1, ITEM, "de", ROD)),
    ("KP_Up", bead_row("superior", 14)),
    (to_digit_line(), digit_line("unidades de trilhão 0", "centenas de bilhão 0", "dezenas de bilhão 0",
                           "unidades de bilhão 0", "centenas de milhão 0", "dezenas de milhão 0",
                           "unidades de milhão 0", "centenas de milhar 0", "dezenas de milhar 0",
                           "unidades de milhar 0", "centenas 0", "dezenas 3", "unidades 7",
                           "décimos 0", "centésimos 0")),
    # Above the digit boxes: the decimal point, or nothing.
    ("KP_Home", rf"\A(?:Vírgula decimal{P})?\n?\Z"),
    ("Left Left Left", rf"^dezenas 3\b[\s\S]*^superior{P}$"),
    ("Down", rf"^primeira, contada{P}$"),
    ("KP_Enter", where("primeira, contada", 2, ITEM, "de")),
    # The Tab stops: each says its name and role, and no tooltip as a
    # second name (Orca 43 says "botão de apertar", Orca 48 "botão").
    # (Orca 43 says the field's selected text around its name as well.)
    ("Tab", rf"^Valor a registrar texto{P}$(?![\s\S]*^Valor a registrar{P}$)"),
    ("Tab", rf"^Registrar botão(?: de apertar)?{P}{END}"),
    ("Tab", rf"^Limpar botão(?: de apertar)?{P}{END}"),
    ("Tab", rf"^Casas decimais caixa de combinação\b[\s\S]*\b2{P}{END}"),
    ("Tab", rf"^Som caixa de seleção selecionada{P}{END}"),
]

# Nothing that Tovrin makes Orca say is English.
FORBIDDEN = (r"\b(?:ones|tens|hundreds|thousands|tenths|hundredths|upper|first|second|third|"
             r"fourth|Counting|reads|places?|cleared|Clear|Preset|Sound|Reset|Load|"
             r"value|Rod|notification|counted)\b|(?<!Vírgula )\bdecimal\b|notificação"
             r"|(?:superior|primeira|segunda|terceira|quarta),? (?:não )?selecionad")

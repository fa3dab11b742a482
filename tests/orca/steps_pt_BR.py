"""What Orca must speak as Tovrin is used from the keyboard in Brazilian
Portuguese (the program, Orca and its speech all under LANG=pt_BR.UTF-8):
nothing English of Tovrin's own, the places in Portuguese, and numbers as
the locale writes them. The form of the steps is check_speech.py's; Orca's
own words (Portuguese too) differ between Orca 43 and 48 as steps.py says."""

N = ""  # an announced message: no role word before it
P = r"\.?"  # the period that ends a text, or none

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
]

# Nothing that Tovrin makes Orca say is English.
FORBIDDEN = (r"\b(?:ones|tens|hundreds|thousands|tenths|hundredths|upper|first|second|third|"
             r"fourth|Counting|reads|decimal|places?|cleared|Clear|Preset|Sound|Reset|Load|"
             r"value|Rod|notification|counted)\b|notificação"
             r"|(?:superior|primeira|segunda|terceira|quarta),? (?:não )?selecionad")

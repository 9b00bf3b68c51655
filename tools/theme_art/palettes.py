"""The two shipped looks. Every sprite function reads its colours from one of these records and
branches on `style` where the shapes differ (round and wooden against angular and neon).

Both themes keep the marble code the same so a player learns it once: the yellow marble carries a
light centre spot, the red one a light band, and the cups, buttons and platforms of each colour
repeat that mark. Colours alone are never the only difference.
"""


class Theme:
    def __init__(self, **kw):
        self.__dict__.update(kw)


WORKSHOP = Theme(
    folder="Workshop",
    style="workshop",
    title="Workshop",
    # wood
    wood_hi="#f2c48a", wood="#cf9153", wood_mid="#b57540", wood_dark="#7c4a22", grain="#9a5f30",
    # brass
    brass_hi="#fff4c4", brass="#e2b24a", brass_mid="#b9872c", brass_dark="#6e4a14",
    # paper and ink
    cream="#fbf2dd", cream_mid="#efe0bf", cream_dark="#d9c399", ink="#4a2e19", ink_soft="#7a5634",
    # accent
    accent_hi="#8fe0d2", accent="#2a9d8f", accent_mid="#21857a", accent_dark="#155a53",
    accent2_hi="#ffb48a", accent2="#e76f51", accent2_dark="#9c3b22",
    go="#4caf50", go_hi="#a5e08a", go_dark="#2b6e2e",
    stop="#d9453b", stop_hi="#ff9d8f", stop_dark="#8a1f18",
    disabled="#b9ad98", disabled_dark="#7d725f",
    # marbles
    yellow_hi="#fff7b3", yellow="#ffc928", yellow_mid="#f0a800", yellow_dark="#a86b00",
    red_hi="#ffb0a0", red="#e8373c", red_mid="#c21f28", red_dark="#6e0b12",
    blue_hi="#b8dcff", blue="#3b7fd9", blue_dark="#173c7a",
    green_hi="#c6f2b0", green="#43b04a", green_dark="#1d5e22",
    chrome_hi="#ffffff", chrome="#c9ced6", chrome_dark="#5b616b",
    mark="#fff6e0",
    shadow="#3b2210", shadow_alpha=0.35,
    # background
    bg="#efd9b0", bg_mid="#e4c999", bg_dark="#c9a877", bg_hole="#8a6a44",
    menu_bg="#e9cfa0", game_bg="#d9e6d6",
    gold="#f5c542", gold_hi="#fff1b0", gold_dark="#9a6b0c",
    silver="#c7cdd6", silver_hi="#ffffff", silver_dark="#6f7784",
    bronze="#cd7f3a", bronze_hi="#f7c38e", bronze_dark="#6d3a12",
    jewel="#2ec4b6", jewel_hi="#c8fff6", jewel_dark="#0b6e66",
    text="#4a2e19", text_on_button="#fffaf0",
)

MIDNIGHT = Theme(
    folder="Midnight",
    style="midnight",
    title="Midnight",
    # bars and panels are dark glass with lit edges
    wood_hi="#4a5ac4", wood="#2a3378", wood_mid="#212865", wood_dark="#12163f", grain="#3c47a0",
    brass_hi="#e9fdff", brass="#5fe9ff", brass_mid="#1fb7e0", brass_dark="#0d4f7a",
    cream="#1a1f4e", cream_mid="#151943", cream_dark="#0e1133", ink="#e8f4ff", ink_soft="#9aa8e0",
    accent_hi="#b8fbff", accent="#2ef2ff", accent_mid="#14b8d6", accent_dark="#0a5a78",
    accent2_hi="#ffc2f3", accent2="#ff3fd8", accent2_dark="#8a1476",
    go="#2ef2a0", go_hi="#c4ffe6", go_dark="#0a7a50",
    stop="#ff3f6e", stop_hi="#ffc0d0", stop_dark="#8a1433",
    disabled="#3a4170", disabled_dark="#262b52",
    yellow_hi="#fffbd0", yellow="#ffe135", yellow_mid="#ffb800", yellow_dark="#a36a00",
    red_hi="#ffc4cc", red="#ff2f4a", red_mid="#d4102e", red_dark="#5c0414",
    blue_hi="#c8ecff", blue="#3aa0ff", blue_dark="#0b2f7a",
    green_hi="#d0ffd8", green="#3dff7a", green_dark="#0a6a2a",
    chrome_hi="#ffffff", chrome="#b9c3ff", chrome_dark="#3a4080",
    mark="#ffffff",
    shadow="#02030f", shadow_alpha=0.55,
    bg="#11133a", bg_mid="#181a4d", bg_dark="#0a0b26", bg_hole="#2b2f7a",
    menu_bg="#160f3d", game_bg="#0c1a3a",
    gold="#ffd84a", gold_hi="#fff8c8", gold_dark="#9a6a00",
    silver="#cfd8ff", silver_hi="#ffffff", silver_dark="#5a6496",
    bronze="#ff9a52", bronze_hi="#ffd6b0", bronze_dark="#7a3410",
    jewel="#ff3fd8", jewel_hi="#ffd6f7", jewel_dark="#6a0a5c",
    text="#e8f4ff", text_on_button="#ffffff",
)

THEMES = [WORKSHOP, MIDNIGHT]

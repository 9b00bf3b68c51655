"""The shipped looks, one style file per theme in styles/ (see styles/README.md).

A style file gives the theme's palette and, for every drawing, which family of shapes draws it
(`crafted`: wood, brass and glossy glass with soft shadows; `neon`: dark glass with lit edges),
plus the shape parameters the shared helpers read: corner style of bars, sides of pegs and hubs,
how strongly edges glow, the pattern on bars and the pattern of each background tile. A new
theme is a new style file; the drawing files never name a theme.

Every theme keeps the marble code the same so a player learns it once: the yellow marble carries
a light centre spot, the red one a light band, and the cups, buttons and platforms of each colour
repeat that mark. Colours alone are never the only difference.
"""

import json
import os

STYLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "styles")

# Shape parameters a style may leave out, with the values the first two themes were drawn with.
SHAPE_DEFAULTS = {
    "crafted": {"corner": "round", "barPattern": "grain", "glow": 1.0, "pegSides": 0, "hubSides": 6,
                "buttonSides": 0, "cupShape": "bucket",
                "backgrounds": {"level": "pegboard", "menu": "planks", "minigame": "felt"}},
    "neon": {"corner": "chamfer", "barPattern": "none", "glow": 1.0, "pegSides": 6, "hubSides": 6,
             "buttonSides": 8, "cupShape": "bucket",
             "backgrounds": {"level": "grid", "menu": "rays", "minigame": "circuit"}},
}


class Theme:
    """One style file: palette colours as attributes, shape choices through the methods."""

    def __init__(self, data):
        self.index = data["index"]
        self.folder = data["folder"]
        self.title = data["title"]
        self.family = data["family"]
        self.looks = data.get("looks", {})
        self.__dict__.update(data["palette"])
        self.shadow_alpha = data["shadowAlpha"]
        shapes = dict(SHAPE_DEFAULTS[self.family])
        shapes.update(data.get("shapes", {}))
        self.shapes = shapes

    def look(self, part):
        """The family of shapes that draws `part` (a drawing function's name)."""
        return self.looks.get(part, self.family)

    def crafted(self, part):
        return self.look(part) == "crafted"

    def shape(self, key):
        return self.shapes[key]

    def colour(self, key, default):
        """A palette colour that only some styles name; the others draw with `default`."""
        return getattr(self, key, default)


def load_themes(folder=STYLES):
    themes = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                themes.append(Theme(json.load(f)))
    themes.sort(key=lambda t: t.index)
    if [t.index for t in themes] != list(range(len(themes))):
        raise ValueError("style files must number the themes 0, 1, 2 ... without gaps")
    return themes


THEMES = load_themes()

"""The one list of sprites every theme draws. Sizes are given in SVG pixels: 512 per world unit
in the three track atlases, one per reference-canvas unit in the UI atlas. Even pixel counts keep
both the full-size and the half-size rasterisation whole.
"""

ATLASES = {
    "Track.Components": 512,
    "Track.Other": 512,
    "Track.Planks": 512,
    "UI": 1,
}

SPRITES = []


class SpriteDef:
    def __init__(self, atlas, name, width, height, about, draw, pivot, border, body):
        self.atlas = atlas
        self.name = name
        self.width = width
        self.height = height
        self.about = about
        self.draw = draw
        self.pivot = pivot
        self.border = border
        self.body = body


def sprite(atlas, name, width, height, about, pivot=(0.5, 0.5), border=None, body=None):
    """Registers the decorated function as the drawing of one sprite: draw(svg, theme)."""
    if atlas not in ATLASES:
        raise ValueError(f"unknown atlas {atlas}")
    if width % 2 or height % 2:
        raise ValueError(f"{name}: use even pixel sizes")

    def deco(fn):
        if any(d.name == name for d in SPRITES):
            raise ValueError(f"sprite {name} registered twice")
        SPRITES.append(SpriteDef(atlas, name, width, height, about, fn, pivot, border, body))
        return fn

    return deco


def add(atlas, name, width, height, about, fn, **kw):
    """The same as the decorator, for drawings made by a shared function with arguments."""
    sprite(atlas, name, width, height, about, **kw)(fn)

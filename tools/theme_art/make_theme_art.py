#!/usr/bin/env python3
"""Writes the sprite art of every shipped theme from the drawings in this folder.

    python3 tools/theme_art/make_theme_art.py [--out content/themes]

Output, below the output folder:
    sprites.json                                   the shared list of sprite names, sizes, pivots
    <Theme>/Icon.svg                               the theme's display icon (256 x 256)
    <Theme>/Atlases/<Atlas>/<Sprite>.svg           one drawing per sprite
    <Theme>/Atlases/<Atlas>/atlas.json             pixels per unit, pivots and 9-slice borders

SVG files in an atlas folder that no longer belong to the list are removed, so a renamed sprite
leaves nothing stale behind. The output is repeatable: running it twice changes nothing.
"""

import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import Svg  # noqa: E402
from files import write_if_changed  # noqa: E402
from registry import ATLASES, SPRITES  # noqa: E402
import palettes  # noqa: E402
import art_components  # noqa: E402,F401  (each module registers its sprites)
import art_daily  # noqa: E402,F401
import art_machinery  # noqa: E402,F401
import art_minigames  # noqa: E402,F401
import art_calm_minigames  # noqa: E402,F401
import art_other  # noqa: E402,F401
import art_planks  # noqa: E402,F401
import art_ui  # noqa: E402,F401
import art_icons  # noqa: E402


def units(px, ppu):
    v = px / ppu
    return int(v) if v == int(v) else v


def sprite_entry(d, ppu, with_about):
    e = {"size": [units(d.width, ppu), units(d.height, ppu)], "pivot": list(d.pivot)}
    if d.border:
        e["border"] = list(d.border)
    if with_about:
        if d.body:
            e["body"] = d.body
        e["about"] = d.about
    return e


def to_json(value):
    """Indented JSON with number lists kept on one line ("size": [0.25, 0.1])."""
    text = json.dumps(value, indent=2)
    return re.sub(r"\[\s*([-0-9.,\s]+?)\s*\]",
                  lambda m: "[" + ", ".join(p.strip() for p in m.group(1).split(",")) + "]", text) + "\n"


def check_borders(d):
    if not d.border:
        return
    l, b, r, t = d.border
    if l + r > d.width or b + t > d.height:
        raise ValueError(f"{d.name}: 9-slice borders {d.border} exceed its size {d.width} x {d.height}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "content", "themes"))
    args = ap.parse_args()
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)

    for d in SPRITES:
        check_borders(d)

    manifest = {
        "about": "Every sprite each theme supplies, by atlas. Every theme has exactly these names.",
        "units": "size: world units in the Track atlases, reference-canvas units (1440 x 2560) in UI",
        "pivot": "0..1 from the sprite's bottom-left corner, y up; [0.5, 0.5] is the centre",
        "border": "9-slice borders [left, bottom, right, top] in SVG pixels (canvas units in UI)",
        "body": "where given: the solid part a collider should match, in world units",
        "atlases": {},
    }
    for atlas, ppu in ATLASES.items():
        manifest["atlases"][atlas] = {
            "pixelsPerUnit": ppu,
            "sprites": {d.name: sprite_entry(d, ppu, True) for d in SPRITES if d.atlas == atlas},
        }
    changed = write_if_changed(os.path.join(out, "sprites.json"), to_json(manifest))

    count = 0
    for theme in palettes.THEMES:
        for atlas, ppu in ATLASES.items():
            folder = os.path.join(out, theme.folder, "Atlases", atlas)
            os.makedirs(folder, exist_ok=True)
            wanted = set()
            for d in SPRITES:
                if d.atlas != atlas:
                    continue
                s = Svg(d.width, d.height)
                s.glow_scale = theme.shape("glow")
                d.draw(s, theme)
                fname = d.name + ".svg"
                wanted.add(fname)
                changed |= write_if_changed(os.path.join(folder, fname), s.text_out())
                count += 1
            for stale in os.listdir(folder):
                if stale.endswith(".svg") and stale not in wanted:
                    os.remove(os.path.join(folder, stale))
                    changed = True
            meta = {"pixelsPerUnit": ppu,
                    "sprites": {d.name: sprite_entry(d, ppu, False) for d in SPRITES if d.atlas == atlas}}
            for e in meta["sprites"].values():
                del e["size"]
            changed |= write_if_changed(os.path.join(folder, "atlas.json"), to_json(meta))
        changed |= write_if_changed(os.path.join(out, theme.folder, "Icon.svg"),
                                    art_icons.theme_icon(theme).text_out())
    print(f"{len(SPRITES)} sprites x {len(palettes.THEMES)} themes = {count} drawings in {out}"
          + ("" if changed else " (unchanged)"))


if __name__ == "__main__":
    main()

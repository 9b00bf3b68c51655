"""The patterns of the seamless 1 x 1 unit background tiles. A style file names one pattern per
kind of scene (`backgrounds`: level, menu, minigame); each pattern reads its colours from the
palette (bg, bg_mid, bg_dark, bg_hole for levels, menu_bg for menus, game_bg for minigames, and
the optional keys listed with each pattern).

Everything that crosses an edge is drawn again one tile over (`wrapped`), and every regular
grid divides the 512 pixel tile, so the tiles repeat without a visible join.
"""

import math

from svg import circle, ellipse, group, line, path, polyline, rect
from common import rng

TILE = 512


def wrapped(s, make, x, y, reach):
    """Draws make(x, y) and its copies one tile over wherever it reaches an edge."""
    out = []
    for dx in (-TILE, 0, TILE):
        for dy in (-TILE, 0, TILE):
            px, py = x + dx, y + dy
            if -reach < px < TILE + reach and -reach < py < TILE + reach:
                out.append(make(px, py))
    return out


def blotches(s, seed, colour, count, rmin, rmax, alpha):
    r = rng(seed)
    out = []
    for _ in range(count):
        x, y, rad = r.uniform(0, TILE), r.uniform(0, TILE), r.uniform(rmin, rmax)
        fill = s.radial(0, 0, rad, [(0, colour, alpha), (1, colour, 0)])
        out += wrapped(s, lambda px, py, rad=rad, fill=fill: circle(0, 0, rad, fill=fill,
                                                                    transform=f"translate({px:.1f},{py:.1f})"),
                       x, y, rad)
    return out


def stars(s, seed, count, colour):
    r = rng(seed)
    out = []
    for _ in range(count):
        x, y = r.uniform(0, TILE), r.uniform(0, TILE)
        size = r.uniform(0.8, 2.2)
        a = r.uniform(0.35, 0.9)
        out += wrapped(s, lambda px, py, size=size, a=a: circle(px, py, size, fill=colour, opacity=f"{a:.2f}"),
                       x, y, 4)
    return out


# ------------------------------------------------------------------------- wood and felt looks

def pegboard(s, t):
    """Pegboard with drilled holes; hole_rim (optional) is the hole's shaded inner rim."""
    s.add(rect(0, 0, TILE, TILE, fill=t.bg))
    s.add(blotches(s, 1, t.bg_dark, 10, 60, 140, 0.25))
    s.add(blotches(s, 2, "#ffffff", 8, 50, 120, 0.2))
    for i in range(8):
        for j in range(8):
            x, y = 32 + i * 64, 32 + j * 64
            # a drilled hole: dark where the top-left rim shades it, lit at the far edge
            s.add(circle(x + 1.2, y + 1.2, 6, fill="#ffffff", opacity="0.45"))
            s.add(circle(x, y, 6, fill=t.bg_hole, opacity="0.75"))
            s.add(circle(x - 1, y - 1, 4.5, fill=t.colour("hole_rim", "#5a4026"), opacity="0.6"))


def planks(s, t):
    """Four boards of wood a tile wide, with grain and a knot each."""
    tones = [t.wood, t.wood_mid, t.colour("board_a", "#c68a4e"), t.colour("board_b", "#b87c45")]
    r = rng(9)
    for k in range(4):
        y = k * 128
        s.add(rect(0, y, TILE, 128, fill=s.linear(0, y, 0, y + 128, [(0, t.wood_hi, 0.0), (0, tones[k]),
                                                                       (1, t.wood_mid)])))
        for g in range(6):
            gy = y + 14 + g * 19 + r.uniform(-4, 4)
            a1, a2 = r.uniform(-5, 5), r.uniform(-5, 5)
            s.add(path(f"M0,{gy:.1f} C128,{gy + a1:.1f} 256,{gy - a2:.1f} 384,{gy + a2:.1f} "
                       f"S512,{gy:.1f} 512,{gy:.1f}", fill="none", stroke=t.grain, stroke_width=1.4,
                       opacity="0.5"))
        kx, ky = r.uniform(60, 450), y + r.uniform(40, 88)
        s.add(wrapped(s, lambda px, py: ellipse(px, py, 18, 8, fill="none", stroke=t.wood_dark,
                                                stroke_width=2, opacity="0.5"), kx, ky, 20))
        s.add(rect(0, y, TILE, 3, fill=t.wood_hi, opacity="0.55"))
        s.add(rect(0, y + 124, TILE, 4, fill=t.wood_dark))


def felt(s, t):
    """Card-table felt with a faint diamond weave; felt, felt_dark, felt_light."""
    s.add(rect(0, 0, TILE, TILE, fill=t.colour("felt", "#3f7a58")))
    s.add(blotches(s, 10, t.colour("felt_dark", "#2c5a40"), 10, 60, 140, 0.35))
    s.add(blotches(s, 11, t.colour("felt_light", "#6aa57f"), 6, 60, 120, 0.2))
    for k in range(-8, 9):
        s.add(line(k * 64, 0, k * 64 + TILE, TILE, stroke="#ffffff", stroke_width=1, opacity="0.07"))
        s.add(line(k * 64, TILE, k * 64 + TILE, 0, stroke="#ffffff", stroke_width=1, opacity="0.07"))


# ------------------------------------------------------------------------------- night looks

def grid(s, t):
    """A lit grid under a starry sky; tint_a and tint_b colour the clouds."""
    s.add(rect(0, 0, TILE, TILE, fill=t.bg))
    s.add(blotches(s, 3, t.colour("tint_a", "#3a1f8a"), 7, 90, 180, 0.35))
    s.add(blotches(s, 4, t.colour("tint_b", "#0f3a7a"), 6, 80, 160, 0.3))
    for k in range(8):
        p = k * 64
        s.add(line(p, 0, p, TILE, stroke=t.bg_hole, stroke_width=1.5, opacity="0.55"))
        s.add(line(0, p, TILE, p, stroke=t.bg_hole, stroke_width=1.5, opacity="0.55"))
    for i in range(4):
        for j in range(4):
            s.add(circle(i * 128, j * 128, 3, fill=t.accent, opacity="0.35"))
            if i == 0:
                s.add(circle(TILE, j * 128, 3, fill=t.accent, opacity="0.35"))
        s.add(circle(i * 128, TILE, 3, fill=t.accent, opacity="0.35"))
    s.add(circle(TILE, TILE, 3, fill=t.accent, opacity="0.35"))
    s.add(stars(s, 5, 40, "#ffffff"))


def rays(s, t):
    """Diagonal light rays through clouds; menu_tint_a and menu_tint_b colour the clouds."""
    s.add(rect(0, 0, TILE, TILE, fill=t.menu_bg))
    s.add(blotches(s, 6, t.colour("menu_tint_a", "#5a1f9a"), 6, 100, 200, 0.35))
    s.add(blotches(s, 7, t.colour("menu_tint_b", "#1f3a9a"), 5, 80, 160, 0.3))
    for k in range(-8, 8):
        x0 = k * 64
        s.add(line(x0, TILE, x0 + TILE, 0, stroke=t.accent2, stroke_width=1.2, opacity="0.12"))
    s.add(stars(s, 8, 50, "#ffffff"))


def circuit(s, t):
    """Circuit traces ending in pads; game_tint colours the haze."""
    s.add(rect(0, 0, TILE, TILE, fill=t.game_bg))
    s.add(blotches(s, 12, t.colour("game_tint", "#0f5a7a"), 6, 90, 180, 0.3))
    r = rng(13)
    for _ in range(14):
        x, y = round(r.uniform(0, 15)) * 32, round(r.uniform(0, 15)) * 32
        dx = 32 * round(r.uniform(2, 5))
        dy = 32 * round(r.uniform(-2, 2))
        pts = [(x, y), (x + dx, y), (x + dx + abs(dy), y + dy)]
        s.add(wrapped(s, lambda px, py, pts=pts, x=x, y=y: group([
            polyline([(a - x + px, b - y + py) for a, b in pts], fill="none", stroke=t.accent,
                     stroke_width=2, opacity="0.22"),
            circle(pts[-1][0] - x + px, pts[-1][1] - y + py, 4, fill="none", stroke=t.accent,
                   stroke_width=2, opacity="0.35")]), x, y, 300))
    s.add(stars(s, 14, 25, t.accent_hi))


PATTERNS = {"pegboard": pegboard, "planks": planks, "felt": felt, "grid": grid, "rays": rays,
            "circuit": circuit}


def pattern(name):
    """Registers a pattern under its name (the other pattern modules use it)."""
    def deco(fn):
        PATTERNS[name] = fn
        return fn
    return deco


def draw(s, t, kind):
    name = t.shape("backgrounds")[kind]
    if name not in PATTERNS:
        raise ValueError(f"{t.folder}: unknown {kind} background pattern {name}")
    PATTERNS[name](s, t)


import backgrounds_more  # noqa: E402,F401  (registers the remaining patterns)

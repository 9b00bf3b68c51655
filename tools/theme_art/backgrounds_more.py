"""Background patterns of the toy-box, chalkboard and greenhouse looks (see backgrounds.py for
the rules every tile keeps). Optional palette keys are named with each pattern."""

import math

from svg import circle, group, line, path, rect
from backgrounds import TILE, pattern, wrapped, blotches, stars
from common import rng


@pattern("polka")
def polka(s, t):
    """Staggered sugar dots in two colours (bg_mid, bg_dark) with a shine, over bg."""
    s.add(rect(0, 0, TILE, TILE, fill=t.bg))
    s.add(blotches(s, 41, "#ffffff", 6, 90, 170, 0.25))
    for j in range(8):
        for i in range(8):
            x = i * 64 + (32 if j % 2 else 0)
            y = 32 + j * 64
            colour = t.bg_mid if (i + j // 2) % 2 == 0 else t.bg_dark
            s.add(wrapped(s, lambda px, py, c=colour: group([
                circle(px + 1.5, py + 2, 11, fill=t.bg_hole, opacity="0.18"),
                circle(px, py, 11, fill=c, opacity="0.75"),
                circle(px - 3.5, py - 3.5, 3.2, fill="#ffffff", opacity="0.7")]), x, y, 16))


@pattern("candystripes")
def candystripes(s, t):
    """Broad diagonal ribbons (menu_bg, menu_stripe) with thin white piping."""
    s.add(rect(0, 0, TILE, TILE, fill=t.menu_bg))
    band = t.colour("menu_stripe", t.bg_mid)
    for k in range(-8, 9):
        x0 = k * 64
        # a 45 degree band: repeats every 64 pixels along x, so eight fill the tile exactly
        s.add(path(f"M{x0},{TILE} L{x0 + TILE},0 L{x0 + TILE + 28},0 L{x0 + 28},{TILE} Z", fill=band))
        s.add(line(x0 + 31, TILE, x0 + TILE + 31, 0, stroke="#ffffff", stroke_width=3, opacity="0.55"))
    s.add(stars(s, 42, 30, "#ffffff"))


@pattern("gingham")
def gingham(s, t):
    """Picnic-cloth checks: see-through bands of game_check over game_bg, 64 pixels apart."""
    s.add(rect(0, 0, TILE, TILE, fill=t.game_bg))
    check = t.colour("game_check", "#ffffff")
    for k in range(8):
        s.add(rect(k * 64, 0, 32, TILE, fill=check, opacity="0.35"))
        s.add(rect(0, k * 64, TILE, 32, fill=check, opacity="0.35"))
    for k in range(8):
        for m in range(8):
            s.add(circle(k * 64 + 16, m * 64 + 16, 2.5, fill="#ffffff", opacity="0.5"))


def _slate(s, t, base, seed):
    s.add(rect(0, 0, TILE, TILE, fill=base))
    # rubbed-out chalk: wide pale smudges and a few darker damp patches
    s.add(blotches(s, seed, t.colour("chalk_dust", "#d8e6da"), 9, 60, 150, 0.09))
    s.add(blotches(s, seed + 1, "#000000", 5, 60, 140, 0.12))
    r = rng(seed + 2)
    for _ in range(14):
        x, y = r.uniform(0, TILE), r.uniform(0, TILE)
        length, angle = r.uniform(40, 120), r.uniform(-0.5, 0.5)
        dx, dy = math.cos(angle) * length, math.sin(angle) * length
        s.add(wrapped(s, lambda px, py, dx=dx, dy=dy: line(px, py, px + dx, py + dy, stroke="#ffffff",
                                                           stroke_width=7, opacity="0.035",
                                                           stroke_linecap="round"), x, y, 130))
    s.add(stars(s, seed + 3, 60, t.colour("chalk_dust", "#d8e6da")))


@pattern("slate")
def slate(s, t):
    """A school slate (bg) with smudges and a faint ruled grid in chalk (bg_hole)."""
    _slate(s, t, t.bg, 51)
    for k in range(4):
        p = k * 128
        s.add(line(p, 0, p, TILE, stroke=t.bg_hole, stroke_width=1.5, opacity="0.28",
                   stroke_dasharray="10 6"))
        s.add(line(0, p, TILE, p, stroke=t.bg_hole, stroke_width=1.5, opacity="0.28",
                   stroke_dasharray="10 6"))


def _doodle(kind, px, py, size, colour):
    style = dict(fill="none", stroke=colour, stroke_width=3, stroke_linecap="round",
                 stroke_linejoin="round", opacity="0.22")
    if kind == 0:  # a star drawn in one stroke
        pts = [(px + size * math.sin(a * 4 * math.pi / 5), py - size * math.cos(a * 4 * math.pi / 5))
               for a in range(6)]
        return path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts), **style)
    if kind == 1:  # a spiral of a marble run
        d = f"M{px:.1f},{py:.1f} " + " ".join(
            f"L{px + math.cos(a / 3) * a * size / 18:.1f},{py + math.sin(a / 3) * a * size / 18:.1f}"
            for a in range(1, 19))
        return path(d, **style)
    if kind == 2:  # an arrow
        return path(f"M{px - size:.1f},{py + size * 0.4:.1f} Q{px:.1f},{py - size * 0.6:.1f} {px + size:.1f},{py:.1f} "
                    f"M{px + size * 0.5:.1f},{py - size * 0.35:.1f} L{px + size:.1f},{py:.1f} "
                    f"L{px + size * 0.55:.1f},{py + size * 0.4:.1f}", **style)
    # a tally of five
    return path(" ".join(f"M{px - size * 0.6 + k * size * 0.3:.1f},{py - size * 0.5:.1f} v{size:.1f}"
                         for k in range(4)) +
                f" M{px - size * 0.8:.1f},{py + size * 0.3:.1f} L{px + size * 0.5:.1f},{py - size * 0.3:.1f}",
                **style)


@pattern("doodles")
def doodles(s, t):
    """A slate (menu_bg) scribbled with chalk stars, spirals, arrows and tallies."""
    _slate(s, t, t.menu_bg, 61)
    r = rng(62)
    for k in range(12):
        x, y, size = r.uniform(0, TILE), r.uniform(0, TILE), r.uniform(18, 30)
        s.add(wrapped(s, lambda px, py, k=k, size=size: _doodle(k % 4, px, py, size, "#ffffff"),
                      x, y, 40))


@pattern("slate_green")
def slate_green(s, t):
    """A plain board (game_bg) with chalk dust, for the minigames."""
    _slate(s, t, t.game_bg, 71)


def _leaf(px, py, length, angle, colour, alpha):
    a = math.degrees(angle)
    return group([path(f"M0,0 Q{length * 0.5:.1f},{-length * 0.36:.1f} {length:.1f},0 "
                       f"Q{length * 0.5:.1f},{length * 0.36:.1f} 0,0 Z", fill=colour, opacity=f"{alpha:.2f}"),
                  path(f"M{length * 0.08:.1f},0 L{length * 0.85:.1f},0", stroke="#ffffff", stroke_width=1.5,
                       opacity=f"{alpha * 0.35:.2f}", fill="none")],
                 transform=f"translate({px:.1f},{py:.1f}) rotate({a:.1f})")


@pattern("panes")
def panes(s, t):
    """Greenhouse glass (bg) in white frames (bg_hole), leaves (bg_dark, bg_mid) behind it."""
    s.add(rect(0, 0, TILE, TILE, fill=t.bg))
    r = rng(81)
    for _ in range(18):
        x, y = r.uniform(0, TILE), r.uniform(0, TILE)
        length, angle = r.uniform(50, 110), r.uniform(0, 2 * math.pi)
        colour = t.bg_dark if r.uniform(0, 1) < 0.5 else t.bg_mid
        s.add(wrapped(s, lambda px, py, l=length, a=angle, c=colour: _leaf(px, py, l, a, c, 0.35), x, y, 120))
    s.add(blotches(s, 82, "#ffffff", 6, 80, 160, 0.25))
    for i in range(4):
        for j in range(2):
            # a sheen across each pane, kept inside it
            x, y = i * 128, j * 256
            s.add(path(f"M{x + 20},{y + 120} L{x + 70},{y + 20} L{x + 86},{y + 20} L{x + 36},{y + 120} Z",
                       fill="#ffffff", opacity="0.18"))
    frame = t.bg_hole
    for i in range(5):
        x = i * 128
        s.add(rect(x - 6, 0, 12, TILE, fill=frame))
        s.add(rect(x - 6, 0, 3, TILE, fill="#ffffff", opacity="0.6"))
    for j in range(3):
        y = j * 256
        s.add(rect(0, y - 5, TILE, 10, fill=frame))
        s.add(rect(0, y + 3, TILE, 2, fill=t.bg_dark, opacity="0.35"))


@pattern("leaves")
def leaves(s, t):
    """Dense foliage over menu_bg in leaf_a, leaf_b and leaf_c."""
    s.add(rect(0, 0, TILE, TILE, fill=t.menu_bg))
    tones = [t.colour("leaf_a", t.bg_dark), t.colour("leaf_b", t.bg_mid), t.colour("leaf_c", t.bg)]
    r = rng(91)
    for k in range(70):
        x, y = r.uniform(0, TILE), r.uniform(0, TILE)
        length, angle = r.uniform(50, 95), r.uniform(0, 2 * math.pi)
        colour = tones[k % 3]
        s.add(wrapped(s, lambda px, py, l=length, a=angle, c=colour: _leaf(px, py, l, a, c, 0.85), x, y, 100))
    s.add(blotches(s, 92, "#fff8c8", 5, 80, 150, 0.18))


@pattern("terracotta")
def terracotta(s, t):
    """Garden-path tiles in running bond: game_bg with tile_a and tile_b, game_grout between."""
    s.add(rect(0, 0, TILE, TILE, fill=t.colour("game_grout", "#e8dcc0")))
    tones = [t.game_bg, t.colour("tile_a", t.game_bg), t.colour("tile_b", t.game_bg)]
    for row in range(8):
        y = row * 64
        offset = 64 if row % 2 else 0
        for col in range(-1, 4):
            x = offset + col * 128
            # the tone follows the tile's place in the 4 x 8 repeat, so a tile cut by the edge
            # has the same colour on both sides of it
            tone = tones[(row * 5 + (col % 4) * 7 + row * (col % 4)) % 3]
            s.add(rect(x + 3, y + 3, 122, 58, rx=6, fill=tone))
            s.add(rect(x + 6, y + 5, 116, 5, rx=2.5, fill="#ffffff", opacity="0.22"))
            s.add(rect(x + 6, y + 54, 116, 4, rx=2, fill="#000000", opacity="0.12"))
    s.add(blotches(s, 102, "#5a8a3a", 5, 40, 80, 0.25))

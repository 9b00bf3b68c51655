"""Track.Planks: track planks and walls in a few lengths, seamless pieces to repeat along a long
run, end caps, a curved guide and a mounting bolt. Planks are 32 pixels (1/16 unit) thick."""

from svg import circle, group, line, path, rect, pts_d, chamfer_pts, regular_pts
from common import shadow, glow, wood_bar, rng, bar_pattern
from registry import sprite, add

A = "Track.Planks"
T = 32


def plank(length, vertical=False, seed=0):
    def fn(s, t):
        start = len(s.body)
        # drawn horizontally, then stood up for walls so the light stays top-left
        s.add(wood_bar(s, t, 0, 0, length, T, seed=seed))
        if t.crafted("plank"):
            for x in (T * 0.5 + 2, length - T * 0.5 - 2):
                s.add(circle(x, T / 2, 4, fill=t.brass, stroke=t.brass_dark, stroke_width=1.2))
                s.add(circle(x - 1, T / 2 - 1, 1.4, fill="#ffffff", opacity="0.7"))
        else:
            s.add(glow(s, lambda f: line(T * 0.6, T - 5, length - T * 0.6, T - 5, stroke=f, stroke_width=3),
                       t.accent2, 2, 0.6))
        if vertical:
            parts = s.body[start:]
            del s.body[start:]
            s.add(group(parts, transform=f"translate(0,{length}) rotate(-90)"))
    return fn


def tile(length, vertical=False):
    def fn(s, t):
        start = len(s.body)
        if t.crafted("tile"):
            s.add(rect(0, 0, length, T, fill=s.linear(0, 0, 0, T, [(0, t.wood_hi), (0.25, t.wood), (0.75, t.wood_mid),
                                                                  (1, t.wood_dark)])))
            r = rng(31)
            for k in range(3):
                y = T * (0.3 + 0.22 * k) + r.uniform(-1, 1)
                a = r.uniform(-2, 2)
                s.add(path(f"M0,{y:.1f} C{length * 0.3:.1f},{y + a:.1f} {length * 0.7:.1f},{y - a:.1f} {length},{y:.1f}",
                           fill="none", stroke=t.grain, stroke_width=1.6, opacity="0.55"))
            s.add(bar_pattern(s, t, 0, 0, length, T, 0, f"M0,0 H{length} V{T} H0 Z"))
            s.add(rect(0, 0, length, 2, fill=t.wood_dark, opacity="0.7"))
            s.add(rect(0, T - 2, length, 2, fill=t.wood_dark, opacity="0.7"))
            s.add(rect(0, 4, length, 2.5, fill=t.wood_hi, opacity="0.8"))
        else:
            s.add(rect(0, 0, length, T, fill=s.linear(0, 0, 0, T, [(0, t.wood_hi), (0.3, t.wood), (1, t.wood_dark)])))
            s.add(bar_pattern(s, t, 0, 0, length, T, 0, f"M0,0 H{length} V{T} H0 Z"))
            s.add(rect(0, 0, length, 2.5, fill=t.accent))
            s.add(rect(0, T - 2.5, length, 2.5, fill=t.accent))
            s.add(rect(0, 4, length, 1.5, fill="#ffffff", opacity="0.6"))
            for x in range(32, length, 64):
                s.add(line(x, 12, x, 20, stroke=t.accent2, stroke_width=2, opacity="0.6"))
        if vertical:
            parts = s.body[start:]
            del s.body[start:]
            s.add(group(parts, transform=f"translate(0,{length}) rotate(-90)"))
    return fn


for _name, _len in (("Short", 192), ("Medium", 384), ("Long", 576), ("ExtraLong", 768)):
    add(A, f"Plank.{_name}", _len, T, f"track plank {_len / 512:g} units long", plank(_len, seed=_len),
        body={"length": _len / 512, "thickness": T / 512})
add(A, "Plank.Tile", 256, T, "plank piece that repeats seamlessly along x; cap the ends with Plank.EndCap",
    tile(256))
for _name, _len in (("Short", 192), ("Long", 576)):
    add(A, f"Wall.{_name}", T, _len, f"upright wall {_len / 512:g} units tall", plank(_len, True, seed=_len + 1),
        body={"length": _len / 512, "thickness": T / 512})
add(A, "Wall.Tile", T, 256, "wall piece that repeats seamlessly along y", tile(256, True))


@sprite(A, "Plank.EndCap", T, T, "round end of a repeated plank or wall; centre it on the end")
def end_cap(s, t):
    c = T / 2
    if t.crafted("end_cap"):
        s.add(circle(c, c, c - 0.5, fill=s.radial(c - 5, c - 6, c * 1.4, [(0, t.wood_hi), (0.5, t.wood), (1, t.wood_dark)]),
                     stroke=t.wood_dark, stroke_width=1.5))
        s.add(circle(c, c, 5, fill=t.brass, stroke=t.brass_dark, stroke_width=1.2))
    else:
        hexd = pts_d(regular_pts(c, c, c - 1, 6, 0))
        s.add(path(hexd, fill=t.wood, stroke=t.accent, stroke_width=2.5))
        s.add(circle(c, c, 4, fill=t.accent2))


@sprite(A, "Plank.Curve", 256, 256, "quarter-circle guide (outer radius 0.5); its pivot is the circle's centre",
        pivot=(0.0, 0.0), body={"outerRadius": 256 / 512, "thickness": T / 512})
def curve(s, t):
    ro, ri = 254, 254 - T
    d = (f"M0,{256 - ro} A{ro},{ro} 0 0 1 {ro},256 H{ri} A{ri},{ri} 0 0 0 0,{256 - ri} Z")
    if t.crafted("curve"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
        s.add(path(d, fill=s.radial(0, 256, ro, [(0.86, t.wood_dark), (0.9, t.wood_mid), (0.95, t.wood),
                                                 (1, t.wood_hi)])))
        mid = (ro + ri) / 2
        s.add(path(f"M0,{256 - mid} A{mid},{mid} 0 0 1 {mid},256", fill="none", stroke=t.grain, stroke_width=1.6,
                   opacity="0.55"))
        s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=1.5))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=5), t.accent, 3, 0.7))
        s.add(path(d, fill=s.radial(0, 256, ro, [(0.86, t.wood_dark), (1, t.wood_hi)])))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=2.5))


@sprite(A, "Plank.Bolt", 24, 24, "bolt head where a plank is fixed to the board")
def bolt(s, t):
    if t.crafted("bolt"):
        hi, base, dark = t.colour("bolt_hi", "#e8ecf0"), t.colour("bolt", "#9aa1ab"), t.colour("bolt_dark", "#3f444c")
        edge = t.colour("bolt_edge", "#30343b")
        s.add(circle(12, 12, 10, fill=s.radial(9, 8, 13, [(0, hi), (0.5, base), (1, dark)]),
                     stroke=edge, stroke_width=1.2))
        s.add(line(7, 12, 17, 12, stroke=edge, stroke_width=2.2))
    else:
        hexd = pts_d(regular_pts(12, 12, 10, 6, 0))
        s.add(path(hexd, fill=t.wood_dark, stroke=t.accent2, stroke_width=2))
        s.add(circle(12, 12, 3, fill=t.accent2_hi))

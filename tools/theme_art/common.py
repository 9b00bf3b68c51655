"""Drawing helpers shared by every atlas: shadows, glows, glossy spheres, bars and marks.

Light comes from the top-left in every sprite: highlights sit up and to the left, shadows fall
down and to the right. A `shape` argument is a function fill -> element text, so the same outline
can be drawn as a shadow, a glow, a body and a rim.
"""

import math

from svg import circle, group, line, path, rect, rounded_rect_d, pts_d, chamfer_pts, ellipse, regular_pts, star_pts


def shadow(s, shape, t, dx=3.0, dy=4.0, blur=2.5, alpha=None):
    """A soft shadow of the shape, offset down-right."""
    a = t.shadow_alpha if alpha is None else alpha
    return group([shape(t.shadow)], transform=f"translate({dx:.2f},{dy:.2f})",
                 filter=s.blur(blur), opacity=f"{a:.2f}")


def glow(s, shape, colour, blur=4.0, alpha=0.8):
    """A blurred copy of the shape in a light colour: the halo of lit edges. The style's `glow`
    scales it (0: none, for looks drawn in chalk or ink)."""
    strength = getattr(s, "glow_scale", 1.0)
    if strength <= 0:
        return group([])
    return group([shape(colour)], filter=s.blur(blur), opacity=f"{min(1.0, alpha * strength):.2f}")


def sphere(s, cx, cy, r, hi, base, mid, dark, symmetric=False):
    """A lit ball. Symmetric shading (for bodies that turn) keeps the light in the middle."""
    if symmetric:
        fill = s.radial(cx, cy, r, [(0, hi), (0.45, base), (0.82, mid), (1, dark)])
    else:
        fill = s.radial(cx - r * 0.25, cy - r * 0.3, r * 1.25,
                        [(0, hi), (0.3, base), (0.75, mid), (1, dark)],
                        fx=cx - r * 0.45, fy=cy - r * 0.5)
    return circle(cx, cy, r, fill=fill)


def specular(cx, cy, r, alpha=0.9, colour="#ffffff"):
    """A small bright window reflection on the upper left of a ball of radius r."""
    return group([
        ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.32, r * 0.2, fill=colour,
                opacity=f"{alpha:.2f}", transform=f"rotate(-35 {cx - r * 0.38:.2f} {cy - r * 0.42:.2f})"),
        circle(cx - r * 0.05, cy - r * 0.62, r * 0.07, fill=colour, opacity=f"{alpha * 0.7:.2f}"),
    ])


def corner_d(t, x, y, w, h, r):
    """Outline of a box with the style's corners: `round` (radius r), `chamfer` (cut by 0.8 r),
    `square` (a slight rounding, as drawn by hand) or `leaf` (top-left and bottom-right rounded,
    the other two sharp)."""
    kind = t.shape("corner")
    if kind == "round":
        return rounded_rect_d(x, y, w, h, r)
    if kind == "chamfer":
        return pts_d(chamfer_pts(x, y, w, h, r * 0.8))
    if kind == "square":
        return rounded_rect_d(x, y, w, h, min(r * 0.18, 6.0))
    if kind == "leaf":
        r = min(r, w / 2, h / 2)
        return (f"M{x + r:.2f},{y:.2f} H{x + w:.2f} V{y + h - r:.2f} "
                f"A{r:.2f},{r:.2f} 0 0 1 {x + w - r:.2f},{y + h:.2f} H{x:.2f} V{y + r:.2f} "
                f"A{r:.2f},{r:.2f} 0 0 1 {x + r:.2f},{y:.2f} Z")
    raise ValueError(f"unknown corner style {kind}")


def cut_d(t, x, y, w, h, c):
    """corner_d for shapes first drawn with cut corners: c is the cut of a chamfer and the
    radius of any other corner style."""
    return corner_d(t, x, y, w, h, c / 0.8 if t.shape("corner") == "chamfer" else c)


def bar_d(t, x, y, w, h):
    """Outline of a bar with the style's corners (the chamfer cuts 0.45 of the height)."""
    return corner_d(t, x, y, w, h, h / 2 if t.shape("corner") != "chamfer" else h * 0.45 / 0.8)


def badge_d(t, key, cx, cy, r, start_deg=0.0):
    """Outline of a small round part whose number of sides the style gives under `key`
    (pegSides, hubSides): 0 draws a circle, 3 or more a regular polygon, and a negative count
    a star with that many points."""
    n = t.shape(key)
    if n == 0:
        return (f"M{cx - r:.2f},{cy:.2f} A{r:.2f},{r:.2f} 0 1 1 {cx + r:.2f},{cy:.2f} "
                f"A{r:.2f},{r:.2f} 0 1 1 {cx - r:.2f},{cy:.2f} Z")
    if n < 0:
        return pts_d(star_pts(cx, cy, r, r * 0.62, -n, start_deg - 90))
    return pts_d(regular_pts(cx, cy, r, n, start_deg))


def fitted(length, step):
    """The step nearest `step` that fits a whole number of times into length, so a pattern on a
    repeating piece meets itself where two pieces join."""
    return length / max(1, round(length / step))


def bar_pattern(s, t, x, y, w, h, seed, d):
    """The style's pattern across a bar, clipped to its outline d: `stripes` (candy twist),
    `bamboo` (stem joints), `hatch` (chalk shading) or nothing. Every pattern repeats a whole
    number of times along the bar."""
    kind = t.shape("barPattern")
    if kind in ("none", "grain"):
        return []
    cp = s.clip(path(d))
    marks = []
    if kind == "stripes":
        step = fitted(w, max(h * 1.1, 18.0))
        k = x - h
        while k < x + w + h:
            marks.append(path(f"M{k:.1f},{y + h:.1f} L{k + h * 0.9:.1f},{y:.1f} L{k + h * 0.9 + step * 0.45:.1f},{y:.1f} "
                              f"L{k + step * 0.45:.1f},{y + h:.1f} Z", fill=t.mark, opacity="0.75"))
            k += step
    elif kind == "bamboo":
        step = max(h * 3.2, 60.0)
        count = max(1, int(w / step))
        for i in range(count):
            jx = x + w * (i + 0.5) / count
            marks.append(rect(jx - h * 0.07, y, h * 0.14, h, fill=t.wood_dark, opacity="0.55"))
            marks.append(rect(jx + h * 0.07, y, h * 0.08, h, fill=t.wood_hi, opacity="0.7"))
        marks.append(path(f"M{x:.1f},{y + h * 0.7:.1f} H{x + w:.1f}", stroke=t.wood_dark,
                          stroke_width=max(1.0, h * 0.05), opacity="0.3", fill="none"))
    elif kind == "hatch":
        step = fitted(w, max(h * 0.45, 8.0))
        k = x - h
        while k < x + w + h:
            marks.append(line(k, y + h, k + h, y, stroke=t.accent, stroke_width=max(1.0, h * 0.07),
                              opacity="0.5"))
            k += step
    else:
        raise ValueError(f"unknown bar pattern {kind}")
    return [group(marks, clip_path=cp)]


def wood_bar(s, t, x, y, w, h, seed=0, shade=True):
    """A plank of wood (crafted) or of glass with a lit top edge (neon), with the style's pattern."""
    d = bar_d(t, x, y, w, h)
    out = []
    if t.crafted("wood_bar"):
        out.append(path(d, fill=s.linear(0, y, 0, y + h, [
            (0, t.wood_hi), (0.25, t.wood), (0.75, t.wood_mid), (1, t.wood_dark)])))
        cp = s.clip(path(d))
        lines = []
        rnd = _Lcg(seed + 7)
        for i in range(3 if t.shape("barPattern") == "grain" else 0):
            gy = y + h * (0.3 + 0.22 * i) + rnd.uniform(-1.0, 1.0)
            amp = h * 0.06
            segs = [f"M{x - 4:.1f},{gy:.1f}"]
            steps = max(2, int(w / 40))
            for k in range(1, steps + 1):
                px = x - 4 + (w + 8) * k / steps
                segs.append(f"Q{px - (w + 8) / steps / 2:.1f},{gy + rnd.uniform(-amp, amp) * 2:.1f} "
                            f"{px:.1f},{gy + rnd.uniform(-amp, amp):.1f}")
            lines.append(path(" ".join(segs), fill="none", stroke=t.grain, stroke_width=max(1.0, h * 0.05),
                              opacity="0.55"))
        for i in range(max(0, int(w / 180)) if t.shape("barPattern") == "grain" else 0):
            kx = x + w * (0.2 + 0.6 * rnd.uniform(0, 1))
            ky = y + h * rnd.uniform(0.35, 0.65)
            lines.append(ellipse(kx, ky, h * 0.22, h * 0.12, fill="none", stroke=t.grain,
                                 stroke_width=max(1.0, h * 0.05), opacity="0.6"))
        out.append(group(lines, clip_path=cp))
        out += bar_pattern(s, t, x, y, w, h, seed, d)
        if shade:
            out.append(path(d, fill="none", stroke=t.wood_dark, stroke_width=max(1.0, h * 0.06),
                            opacity="0.7"))
            # top-edge light
            out.append(path(f"M{x + h * 0.5:.1f},{y + h * 0.16:.1f} H{x + w - h * 0.5:.1f}",
                            stroke=t.wood_hi, stroke_width=max(1.0, h * 0.08), opacity="0.8",
                            stroke_linecap="round", fill="none"))
    else:
        out.append(path(d, fill=s.linear(0, y, 0, y + h, [
            (0, t.wood_hi), (0.45, t.wood), (1, t.wood_dark)])))
        # neon edge all round, brightest along the top where the light falls
        out += bar_pattern(s, t, x, y, w, h, seed, d)
        out.append(path(d, fill="none", stroke=t.accent, stroke_width=max(2.0, h * 0.11)))
        c = h * 0.45
        out.append(path(f"M{x + c:.1f},{y + h * 0.09:.1f} H{x + w - c:.1f}", stroke="#ffffff",
                        stroke_width=max(1.2, h * 0.07), opacity="0.85", fill="none"))
        out.append(path(f"M{x + c:.1f},{y + h * 0.3:.1f} H{x + w - c:.1f}", stroke=t.accent,
                        stroke_width=max(1.0, h * 0.05), opacity="0.35", fill="none"))
    return out


def mark_spot(cx, cy, r, colour, alpha=0.95):
    """The yellow code: a light centre spot."""
    return circle(cx, cy, r, fill=colour, opacity=f"{alpha:.2f}")


def mark_band(s, cx, cy, r, width, colour, alpha=0.95, clip_r=None):
    """The red code: a light band through the middle of a disc of radius clip_r."""
    cr = clip_r if clip_r is not None else r
    cp = s.clip(circle(cx, cy, cr))
    return group([rect(cx - cr - 2, cy - width / 2, cr * 2 + 4, width, fill=colour,
                       opacity=f"{alpha:.2f}")], clip_path=cp)


def colour_of(t, name):
    """(hi, base, mid, dark) of a marble colour name."""
    key = name.lower()
    if key == "chrome":
        return t.chrome_hi, t.chrome, t.chrome, t.chrome_dark
    hi = getattr(t, key + "_hi")
    base = getattr(t, key)
    mid = getattr(t, key + "_mid", base)
    dark = getattr(t, key + "_dark")
    return hi, base, mid, dark


def emblem(s, t, colour, cx, cy, r):
    """A small badge with the colour's mark (spot or band) for cups, buttons and platforms."""
    hi, base, mid, dark = colour_of(t, colour)
    out = []
    if t.crafted("emblem"):
        out.append(circle(cx, cy, r, fill=s.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3,
                                                   [(0, hi), (0.5, base), (1, dark)])))
        out.append(circle(cx, cy, r, fill="none", stroke=t.brass_dark, stroke_width=max(1.0, r * 0.14)))
    else:
        out.append(circle(cx, cy, r, fill=t.cream_dark))
        out.append(circle(cx, cy, r, fill="none", stroke=base, stroke_width=max(1.2, r * 0.18)))
    if colour == "Yellow":
        out.append(mark_spot(cx, cy, r * 0.42, t.mark))
    else:
        out.append(mark_band(s, cx, cy, r * 0.86, r * 0.5, t.mark, clip_r=r * 0.8))
    return out


class _Lcg:
    """A tiny repeatable random source, so regenerated art does not change by itself."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def uniform(self, lo, hi):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return lo + (hi - lo) * (self.state / 4294967296.0)


def rng(seed):
    return _Lcg(seed)


def rot(points, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]

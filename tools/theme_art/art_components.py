"""Track.Components: marbles, the three placeable pieces, attachment points and the fixed
machinery of a level. 512 SVG pixels make one world unit."""

from svg import (circle, ellipse, group, line, path, poly, polyline, rect, rounded_rect_d, pts_d,
                 chamfer_pts, regular_pts, star_pts)
from common import (shadow, glow, sphere, specular, bar_d, wood_bar, mark_spot, mark_band, colour_of,
                    emblem, rot, badge_d)
from registry import sprite, add

A = "Track.Components"


# ---------------------------------------------------------------------------------------- marbles

def ball(colour):
    def fn(s, t):
        c = BALL_SIZE / 2  # drawn in its own 96 x 96 box, so icons can reuse it
        r = BALL_R
        hi, base, mid, dark = colour_of(t, colour)
        # the margin round the body: soft ambient shade (crafted) or the lamp's glow (neon);
        # both even all round, because the sprite turns with the body
        if t.crafted("ball"):
            s.add(circle(c, c, c, fill=s.radial(c, c, c, [(0.78, t.shadow, 0.35), (1, t.shadow, 0)])))
        else:
            s.add(circle(c, c, c, fill=s.radial(c, c, c, [(0.7, base, 0.9), (0.85, base, 0.35), (1, base, 0)])))
        if t.crafted("ball"):
            # Glass shaded evenly about the centre: the sprite turns with the rolling body, so any
            # light from one side lives in Ball.Reflection instead.
            s.add(circle(c, c, r, fill=s.radial(c, c, r, [(0, base), (0.55, base), (0.85, mid), (1, dark)])))
            s.add(circle(c, c, r * 0.78, fill=s.radial(c, c, r * 0.78, [(0, hi, 0.55), (1, hi, 0)])))
        else:
            # A lamp: white-hot inside, the colour towards the edge, and a bright rim like a halo.
            s.add(circle(c, c, r, fill=s.radial(c, c, r, [(0, "#ffffff"), (0.22, hi), (0.6, base), (0.84, mid),
                                                          (0.93, base), (1, hi)])))
        if colour == "Yellow":
            s.add(circle(c, c, r * 0.38, fill=s.radial(c, c, r * 0.38, [(0.7, dark, 0.55), (1, dark, 0)])))
            s.add(mark_spot(c, c, r * 0.3, t.mark, 1.0))
        elif colour == "Red":
            s.add(mark_band(s, c, c, r, r * 0.46, dark, alpha=0.6))
            s.add(mark_band(s, c, c, r, r * 0.3, t.mark, alpha=1.0))
        elif colour == "Chrome":
            s.add(circle(c, c, r * 0.5, fill="none", stroke=t.chrome_dark, stroke_width=r * 0.08,
                         opacity="0.5"))
        # a rim that reads against any background
        if t.crafted("ball"):
            s.add(circle(c, c, r, fill=s.radial(c, c, r, [(0.7, dark, 0), (1, dark, 0.6)])))
            s.add(circle(c, c, r - 0.8, fill="none", stroke=dark, stroke_width=1.6, opacity="0.8"))
        else:
            s.add(circle(c, c, r, fill=s.radial(c, c, r, [(0.75, dark, 0), (0.9, dark, 0.35), (1, dark, 0)])))
            s.add(circle(c, c, r - 1.2, fill="none", stroke="#ffffff", stroke_width=2.2, opacity="0.85"))
    return fn


BALL_R = 40
BALL_SIZE = 96


for _colour, _about in [
        ("Yellow", "yellow marble; mark: light centre spot"),
        ("Red", "red marble; mark: light band"),
        ("Chrome", "chrome marble (minigames)"),
        ("Blue", "blue marble (minigames)"),
        ("Green", "green marble (minigames)")]:
    add(A, "Ball." + _colour, BALL_SIZE, BALL_SIZE,
        _about + "; shaded evenly because it turns with the body; the body fills the inner 80 px",
        ball(_colour), body={"radius": BALL_R / 512})


@sprite(A, "Ball.Reflection", BALL_SIZE, BALL_SIZE,
        "highlight laid over a marble while the machine is stopped; keep it upright")
def ball_reflection(s, t):
    c = BALL_SIZE / 2
    r = BALL_R
    # shade on the far side, light on the near side
    shade = 0.45 if t.crafted("ball_reflection") else 0.2
    s.add(circle(c, c, r, fill=s.radial(c - r * 0.45, c - r * 0.45, r * 1.6,
                                        [(0.55, t.shadow, 0), (1, t.shadow, shade)])))
    if t.crafted("ball_reflection"):
        s.add(ellipse(c + r * 0.3, c + r * 0.42, r * 0.42, r * 0.2, fill="#ffffff", opacity="0.28",
                      transform=f"rotate(-40 {c + r * 0.3:.1f} {c + r * 0.42:.1f})"))
        s.add(specular(c, c, r, 0.95))
    else:
        s.add(path(f"M{c - r * 0.72:.1f},{c - r * 0.1:.1f} A{r * 0.74:.1f},{r * 0.74:.1f} 0 0 1 "
                   f"{c + r * 0.1:.1f},{c - r * 0.72:.1f}", fill="none", stroke="#ffffff",
                   stroke_width=r * 0.13, stroke_linecap="round", opacity="0.85"))
        s.add(circle(c - r * 0.35, c - r * 0.38, r * 0.12, fill="#ffffff", opacity="0.9"))


# ------------------------------------------------------------------------------ placeable pieces

SW_W, SW_H = 256, 80


def chevron(cx, cy, size, left):
    k = -1 if left else 1
    return [(cx - k * size * 0.35, cy - size * 0.5), (cx + k * size * 0.25, cy),
            (cx - k * size * 0.35, cy + size * 0.5)]


def switch_art(s, t, one_sided, left):
    """A rocking switch 240 x 32 with a hub in the middle; chevrons show where marbles roll."""
    x, y, w, h = 8, 24, 240, 32
    cx, cy = 128, 40
    shape = lambda f: path(bar_d(t, x, y, w, h), fill=f)
    s.add(shadow(s, shape, t, 3, 4, 2.5))
    if t.crafted("switch_art"):
        if one_sided:
            d = bar_d(t, x, y, w, h)
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent2_hi), (0.35, t.accent2),
                                                          (1, t.accent2_dark)])))
            s.add(path(d, fill="none", stroke=t.accent2_dark, stroke_width=2))
            s.add(path(f"M{x + 16},{y + 6} H{x + w - 16}", stroke="#ffffff", stroke_width=2.5,
                       opacity="0.45", stroke_linecap="round"))
            for rx in (x + 14, x + w - 14):
                s.add(circle(rx, cy, 4, fill=t.brass, stroke=t.brass_dark, stroke_width=1.2))
        else:
            s.add(wood_bar(s, t, x, y, w, h, seed=3))
        chev_fill = t.cream if one_sided else t.accent
        chev_edge = t.accent2_dark if one_sided else t.accent_dark
        for px in ((58, 198) if one_sided else (44, 76, 180, 212)):
            pts = chevron(px, cy, 20, left)
            s.add(polyline(pts, fill="none", stroke=chev_edge, stroke_width=9, stroke_linecap="round",
                           stroke_linejoin="round"))
            s.add(polyline(pts, fill="none", stroke=chev_fill, stroke_width=5.5,
                           stroke_linecap="round", stroke_linejoin="round"))
        if t.shape("hubSides") < 0:
            # a star-shaped sweet for a hub
            stard = badge_d(t, "hubSides", cx, cy, 25)
            s.add(path(stard, fill=s.radial(cx - 6, cy - 7, 30, [(0, t.brass_hi), (0.45, t.brass), (1, t.brass_dark)]),
                       stroke=t.brass_dark, stroke_width=1.6, stroke_linejoin="round"))
            s.add(circle(cx, cy, 6, fill=t.brass_mid, stroke=t.brass_dark, stroke_width=1.2))
            s.add(circle(cx - 7, cy - 9, 3, fill="#ffffff", opacity="0.8"))
        else:
            # brass hub with a screw
            s.add(circle(cx, cy, 22, fill=t.brass_dark))
            s.add(sphere(s, cx, cy, 20, t.brass_hi, t.brass, t.brass_mid, t.brass_dark))
            s.add(circle(cx, cy, 9, fill=t.brass_mid, stroke=t.brass_dark, stroke_width=1.5))
            s.add(line(cx - 6, cy + 6, cx + 6, cy - 6, stroke=t.brass_dark, stroke_width=2.5))
    else:
        neon = t.accent2 if one_sided else t.accent
        d = bar_d(t, x, y, w, h)
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), neon, 4, 0.8))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (0.4, t.wood), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=neon, stroke_width=3))
        s.add(path(f"M{x + 18},{y + 5} H{x + w - 18}", stroke="#ffffff", stroke_width=1.5, opacity="0.6"))
        for px in ((58, 198) if one_sided else (44, 76, 180, 212)):
            pts = chevron(px, cy, 18, left)
            s.add(glow(s, lambda f, p=pts: polyline(p, fill="none", stroke=f, stroke_width=7,
                                                    stroke_linejoin="miter"), neon, 2.5, 0.9))
            s.add(polyline(pts, fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linejoin="miter"))
        hexd = badge_d(t, "hubSides", cx, cy, 22)
        s.add(path(hexd, fill=t.cream_dark))
        s.add(path(hexd, fill="none", stroke=neon, stroke_width=3))
        s.add(path(badge_d(t, "hubSides", cx, cy, 11), fill=neon, opacity="0.85"))
        s.add(circle(cx - 4, cy - 4, 3, fill="#ffffff", opacity="0.9"))


def redirector_art(s, t):
    """A fixed deflector 176 x 40: a curved blade (crafted) or a shallow vee (neon)."""
    if t.crafted("redirector_art"):
        d = ("M10,22 Q96,64 182,22 L182,36 Q96,80 10,36 Z")
        shape = lambda f: path(d, fill=f)
        s.add(shadow(s, shape, t, 3, 4, 2.5))
        s.add(path(d, fill=s.linear(0, 22, 0, 72, [(0, t.brass_hi), (0.3, t.brass), (1, t.brass_dark)])))
        s.add(path(d, fill="none", stroke=t.brass_dark, stroke_width=2))
        s.add(path("M18,26 Q96,64 174,26", fill="none", stroke="#ffffff", stroke_width=2.5, opacity="0.6"))
        for bx, by in ((40, 38), (96, 50), (152, 38)):
            s.add(circle(bx, by, 5, fill=t.brass_mid, stroke=t.brass_dark, stroke_width=1.5))
            s.add(circle(bx - 1.5, by - 1.5, 1.6, fill="#ffffff", opacity="0.7"))
    else:
        pts = [(10, 20), (96, 50), (182, 20), (182, 34), (96, 64), (10, 34)]
        d = pts_d(pts)
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), t.accent2, 4, 0.85))
        s.add(path(d, fill=s.linear(0, 20, 0, 64, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=t.accent2, stroke_width=3, stroke_linejoin="round"))
        s.add(polyline([(20, 27), (96, 54), (172, 27)], fill="none", stroke="#ffffff", stroke_width=1.8,
                       opacity="0.75"))
        for bx, by in ((53, 42), (96, 57), (139, 42)):
            s.add(path(pts_d(regular_pts(bx, by, 4.5, 6, 0)), fill=t.accent2_hi))


@sprite(A, "Switch.TwoSided", SW_W, SW_H,
        "placed two-sided switch resting to the right; pivot on its hub", body={"length": 240 / 512, "thickness": 32 / 512})
def switch_two(s, t):
    switch_art(s, t, False, False)


@sprite(A, "Switch.TwoSided.Left", SW_W, SW_H,
        "overlay of the two-sided switch faded in as it tips left (chevrons point left)")
def switch_two_left(s, t):
    switch_art(s, t, False, True)


@sprite(A, "Switch.OneSided", SW_W, SW_H,
        "placed one-sided switch resting to the right; pivot on its hub", body={"length": 240 / 512, "thickness": 32 / 512})
def switch_one(s, t):
    switch_art(s, t, True, False)


@sprite(A, "Switch.OneSided.Left", SW_W, SW_H,
        "overlay of the one-sided switch faded in as it tips left")
def switch_one_left(s, t):
    switch_art(s, t, True, True)


@sprite(A, "Switch.OneSided.Weight", 48, 48,
        "counterweight drawn on the one-sided switch, moved to the side it returns to")
def switch_weight(s, t):
    c = 24
    if t.crafted("switch_weight"):
        body = lambda f: path("M12,14 H36 L42,40 Q42,44 38,44 H10 Q6,44 6,40 Z", fill=f)
        s.add(shadow(s, body, t, 2, 2.5, 1.5))
        s.add(path("M12,14 H36 L42,40 Q42,44 38,44 H10 Q6,44 6,40 Z",
                   fill=s.linear(6, 0, 42, 0, [(0, "#8a8f99"), (0.35, "#5d626c"), (1, "#2e3138")]),
                   stroke="#24272d", stroke_width=1.5))
        s.add(circle(c, 9, 6, fill="none", stroke=t.brass, stroke_width=3.5))
        s.add(path("M14,18 H30", stroke="#ffffff", stroke_width=2, opacity="0.35", stroke_linecap="round"))
    else:
        hexd = pts_d(regular_pts(c, c, 18, 6, 0))
        s.add(glow(s, lambda f: path(hexd, fill=f), t.accent2, 3.5, 0.8))
        s.add(path(hexd, fill=t.cream_dark, stroke=t.accent2, stroke_width=3))
        s.add(circle(c, c, 7, fill="none", stroke=t.accent2_hi, stroke_width=2.5))


@sprite(A, "Redirector", 192, 80, "placed redirector (fixed deflector); pivot at its middle",
        body={"length": 172 / 512})
def redirector(s, t):
    redirector_art(s, t)


def inventory_icon(draw, w, h, scale, angle):
    def fn(s, t):
        start = len(s.body)
        draw(s, t)
        parts = s.body[start:]
        del s.body[start:]
        ox = (s.width - w * scale) / 2
        oy = (s.height - h * scale) / 2
        s.add(group(parts, transform=f"rotate({angle} {s.width / 2} {s.height / 2}) "
                                     f"translate({ox:.1f},{oy:.1f}) scale({scale})"))
    return fn


add(A, "Inventory.Switch.TwoSided", 256, 256, "inventory slot picture of the two-sided switch",
    inventory_icon(lambda s, t: switch_art(s, t, False, False), SW_W, SW_H, 0.95, -14))
add(A, "Inventory.Switch.OneSided", 256, 256, "inventory slot picture of the one-sided switch",
    inventory_icon(lambda s, t: (switch_art(s, t, True, False), _weight_on_icon(s, t)), SW_W, SW_H, 0.95, -14))
add(A, "Inventory.Redirector", 256, 256, "inventory slot picture of the redirector",
    inventory_icon(redirector_art, 192, 80, 1.2, -8))


def _weight_on_icon(s, t):
    start = len(s.body)
    switch_weight(s, t)
    parts = s.body[start:]
    del s.body[start:]
    s.add(group(parts, transform="translate(170,10) scale(0.9)"))


# --------------------------------------------------------------------------- attachment points

@sprite(A, "Attachment", 80, 80, "attachment point: where a piece can be placed")
def attachment(s, t):
    """A bold ring in the style's `attach` colour between two `attach_edge` outlines round a
    hollow centre: it must read against the level's backdrop before any drag starts, so it is
    drawn in no colour of the backdrop (not a pegboard hole, not a peg)."""
    c = 40
    ring = t.colour("attach", t.accent)
    ring_hi = t.colour("attach_hi", t.accent_hi)
    edge = t.colour("attach_edge", t.ink)
    hole = t.colour("attach_hole", t.cream)
    if t.crafted("attachment"):
        s.add(shadow(s, lambda f: circle(c, c, 34, fill=f), t, 1.5, 2, 1.5, 0.3))
        s.add(circle(c, c, 34, fill=edge))
        s.add(circle(c, c, 31, fill=s.radial(c - 9, c - 9, 38, [(0, ring_hi), (0.5, ring), (1, ring)])))
    else:
        s.add(glow(s, lambda f: circle(c, c, 31, fill="none", stroke=f, stroke_width=6), ring, 3, 0.8))
        s.add(circle(c, c, 34, fill=edge))
        s.add(circle(c, c, 31, fill=ring))
    s.add(circle(c, c, 17, fill=edge))
    s.add(circle(c, c, 14, fill=hole, opacity="0.92"))
    # A small cross: the spot a piece's hub goes onto.
    s.add(path(f"M{c - 6},{c} H{c + 6} M{c},{c - 6} V{c + 6}", fill="none", stroke=ring,
               stroke_width=3, stroke_linecap="round"))


@sprite(A, "Attachment.Target", 128, 128, "marker over a free attachment point while a piece is carried")
def attachment_target(s, t):
    c = 64
    if t.crafted("attachment_target"):
        s.add(circle(c, c, 50, fill=t.accent, opacity="0.18"))
        s.add(circle(c, c, 50, fill="none", stroke=t.accent_dark, stroke_width=8, opacity="0.35"))
        s.add(circle(c, c, 50, fill="none", stroke=t.accent, stroke_width=5, stroke_dasharray="18 10"))
        for a in (0, 90, 180, 270):
            s.add(group([path("M64,4 L56,18 H72 Z", fill=t.accent, stroke=t.accent_dark, stroke_width=1.5)],
                        transform=f"rotate({a} 64 64)"))
    else:
        hexd = pts_d(regular_pts(c, c, 54, 6, -90))
        s.add(path(hexd, fill=t.accent, opacity="0.12"))
        s.add(glow(s, lambda f: path(hexd, fill="none", stroke=f, stroke_width=8), t.accent, 5, 0.8))
        s.add(path(hexd, fill="none", stroke=t.accent_hi, stroke_width=3.5, stroke_dasharray="14 8"))
        for a in (0, 60, 120, 180, 240, 300):
            s.add(group([poly([(64, 16), (59, 24), (69, 24)], fill=t.accent_hi)],
                        transform=f"rotate({a} 64 64)"))


# ------------------------------------------------------------------------------------------ pegs

@sprite(A, "Peg", 52, 52, "fixed peg", body={"radius": 20 / 512})
def peg(s, t):
    c, r = 26, 20
    if t.crafted("peg"):
        s.add(shadow(s, lambda f: circle(c, c, r, fill=f), t, 2.5, 3.5, 2))
        s.add(circle(c, c, r, fill=s.radial(c, c, r, [(0.7, t.brass_mid), (1, t.brass_dark)])))
        s.add(sphere(s, c, c, r * 0.78, t.brass_hi, t.brass, t.brass_mid, t.brass_dark))
        s.add(circle(c, c, r - 0.7, fill="none", stroke=t.brass_dark, stroke_width=1.4))
        s.add(specular(c, c, r * 0.78, 0.8))
    else:
        hexd = badge_d(t, "pegSides", c, c, r + 1)
        s.add(glow(s, lambda f: path(hexd, fill=f), t.accent, 3, 0.9))
        s.add(path(hexd, fill=s.linear(8, 8, 44, 44, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(hexd, fill="none", stroke=t.accent_hi, stroke_width=3.5, stroke_linejoin="round"))
        s.add(path(badge_d(t, "pegSides", c, c, 9), fill=t.accent))
        s.add(line(c - 12, c - 9, c - 3, c - 14, stroke="#ffffff", stroke_width=2.2, opacity="0.9",
                   stroke_linecap="round"))


@sprite(A, "Peg.Switch", 56, 56, "the axle peg a switch turns on", body={"radius": 22 / 512})
def peg_switch(s, t):
    c, r = 28, 22
    if t.crafted("peg_switch"):
        s.add(shadow(s, lambda f: circle(c, c, r, fill=f), t, 2.5, 3.5, 2))
        s.add(circle(c, c, r, fill=s.radial(c - 6, c - 7, r * 1.4, [(0, "#d8dde4"), (0.5, "#9aa1ab"),
                                                                    (1, "#4a4f58")])))
        s.add(circle(c, c, r - 0.7, fill="none", stroke="#3a3e46", stroke_width=1.4))
        hexd = badge_d(t, "hubSides", c, c, 11)
        s.add(path(hexd, fill=s.linear(c - 10, c - 10, c + 10, c + 10, [(0, t.brass_hi), (1, t.brass_dark)]),
                   stroke=t.brass_dark, stroke_width=1.2))
        s.add(circle(c - 8, c - 10, 3, fill="#ffffff", opacity="0.7"))
    else:
        s.add(glow(s, lambda f: circle(c, c, r, fill="none", stroke=f, stroke_width=5), t.accent2, 3, 0.8))
        s.add(circle(c, c, r, fill=t.cream_dark))
        s.add(circle(c, c, r - 1.5, fill="none", stroke=t.accent2, stroke_width=3))
        s.add(circle(c, c, 8, fill=t.accent2_hi))
        s.add(circle(c, c, 13, fill="none", stroke=t.accent2, stroke_width=1.5, stroke_dasharray="4 3"))

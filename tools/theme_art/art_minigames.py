"""Track.Components for the action minigames: the breakout brick, paddle and missile, and the
pinball flipper, drum, plunger and card. Sizes follow the bodies the game builds (512 SVG pixels
per world unit)."""

from svg import circle, ellipse, group, line, path, poly, rect, rounded_rect_d, pts_d, chamfer_pts
from common import shadow, glow, sphere, specular, bar_d, wood_bar, colour_of
from registry import add, sprite

A = "Track.Components"


@sprite(A, "Brick", 240, 124, "breakout brick; breaks into the theme's pebbles",
        body={"width": 240 / 512, "height": 122 / 512})
def brick(s, t):
    x, y, w, h = 3, 3, 232, 114
    if t.crafted("brick"):
        d = rounded_rect_d(x, y, w, h, 10)
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent2_hi), (0.35, t.accent2), (1, t.accent2_dark)])))
        cp = s.clip(path(d))
        # mortar lines of a little wall of bricks
        s.add(group([line(x, 60, x + w, 60, stroke=t.accent2_dark, stroke_width=4, opacity="0.55"),
                     line(120, y, 120, 60, stroke=t.accent2_dark, stroke_width=4, opacity="0.55"),
                     line(60, 60, 60, y + h, stroke=t.accent2_dark, stroke_width=4, opacity="0.55"),
                     line(180, 60, 180, y + h, stroke=t.accent2_dark, stroke_width=4, opacity="0.55")],
                    clip_path=cp))
        s.add(path(f"M{x + 14},{y + 8} H{x + w - 14}", stroke="#ffffff", stroke_width=4, opacity="0.45"))
        s.add(path(d, fill="none", stroke=t.accent2_dark, stroke_width=3))
    else:
        d = pts_d(chamfer_pts(x, y, w, h, 18))
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), t.accent2, 5, 0.85))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=t.accent2, stroke_width=5))
        for k in range(3):
            s.add(line(30, 36 + k * 24, 210, 36 + k * 24, stroke=t.accent2_hi, stroke_width=2, opacity="0.4"))


@sprite(A, "Paddle", 320, 48, "breakout paddle the player slides along the bottom",
        body={"width": 318 / 512, "height": 46 / 512})
def paddle(s, t):
    x, y, w, h = 2, 2, 316, 44
    d = bar_d(t, x, y, w, h)
    if t.crafted("paddle"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.brass_hi), (0.35, t.brass), (1, t.brass_dark)])))
        for ex in (24, 296):
            s.add(circle(ex, 24, 6, fill=t.accent, stroke=t.accent_dark, stroke_width=2))
        s.add(path(f"M{x + 26},{y + 8} H{x + w - 26}", stroke="#ffffff", stroke_width=3, opacity="0.6"))
        s.add(path(d, fill="none", stroke=t.brass_dark, stroke_width=2))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), t.accent, 5, 0.9))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=4))
        s.add(line(40, 24, 280, 24, stroke=t.accent_hi, stroke_width=3, opacity="0.7"))


@sprite(A, "Missile", 144, 56, "missile that rides a carrier and explodes on a marble; points along +x",
        body={"width": 134 / 512, "height": 46 / 512})
def missile(s, t):
    body = [(10, 14), (100, 14), (138, 28), (100, 42), (10, 42)]
    fins = [(4, 4), (34, 16), (34, 40), (4, 52)]
    if t.crafted("missile"):
        s.add(shadow(s, lambda f: poly(body, fill=f), t, 2, 3, 2))
        s.add(poly(fins, fill=t.stop_dark))
        s.add(poly(body, fill=s.linear(0, 14, 0, 42, [(0, t.chrome_hi), (0.4, t.chrome), (1, t.chrome_dark)])))
        s.add(poly([(100, 14), (138, 28), (100, 42)], fill=t.stop))
        s.add(rect(52, 14, 10, 28, fill=t.stop))
        s.add(poly(body, fill="none", stroke=t.chrome_dark, stroke_width=2))
    else:
        s.add(glow(s, lambda f: poly(body, fill="none", stroke=f, stroke_width=6), t.stop, 4, 0.9))
        s.add(poly(fins, fill=t.stop_dark, stroke=t.stop, stroke_width=2))
        s.add(poly(body, fill=s.linear(0, 14, 0, 42, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(poly(body, fill="none", stroke=t.stop, stroke_width=3))
        s.add(circle(74, 28, 6, fill=t.stop_hi))


def missile_shade(quarter):
    # Missile.Shade.(q+1) is the light on the missile once it has turned q quarter turns
    # anticlockwise: the light stays up and to the left of the screen while the body turns, so
    # in the missile's own drawing it comes from a corner a quarter further round each time.
    lx, ly = [(-1, -1), (1, -1), (1, 1), (-1, 1)][quarter]
    body = [(10, 14), (100, 14), (138, 28), (100, 42), (10, 42)]

    def fn(s, t):
        cx, cy = 74, 28
        crafted = t.crafted("missile")
        hi = t.chrome_hi if crafted else t.stop_hi
        dark = t.shadow if crafted else t.wood_dark
        lit, shaded = (0.6, 0.5) if crafted else (0.45, 0.6)
        fill = s.linear(cx + lx * 64, cy + ly * 14, cx - lx * 64, cy - ly * 14,
                        [(0, hi, lit), (0.42, hi, 0.0), (0.58, dark, 0.0), (1, dark, shaded)])
        s.add(poly(body, fill=fill))
        # the glint where the light meets the nose or the tail
        gx = cx + lx * (34 if lx > 0 else 44)
        s.add(ellipse(gx, cy + ly * 7, 10, 3, fill="#ffffff", opacity="0.7" if crafted else "0.5"))
    return fn


for _q in range(4):
    add(A, f"Missile.Shade.{_q + 1}", 144, 56,
        f"light laid over the missile when it has turned {_q * 90} degrees anticlockwise "
        "(one of four; the next one fades in as it turns)", missile_shade(_q))


@sprite(A, "Flipper", 280, 72, "pinball flipper; turns about the centre of its round left end",
        pivot=(36 / 280, 0.5), body={"length": 250 / 512, "radius": 32 / 512})
def flipper(s, t):
    d = f"M36,4 A32,32 0 0 0 36,68 L268,44 A8,8 0 0 0 268,28 Z"
    if t.crafted("flipper"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
        s.add(path(d, fill=s.linear(0, 4, 0, 68, [(0, t.accent_hi), (0.4, t.accent), (1, t.accent_dark)])))
        s.add(circle(36, 36, 14, fill=s.radial(32, 32, 16, [(0, t.brass_hi), (1, t.brass_dark)]),
                     stroke=t.brass_dark, stroke_width=2))
        s.add(path(d, fill="none", stroke=t.accent_dark, stroke_width=3))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), t.accent2, 5, 0.9))
        s.add(path(d, fill=s.linear(0, 4, 0, 68, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=t.accent2, stroke_width=4))
        s.add(circle(36, 36, 12, fill=t.accent2_hi))


@sprite(A, "Drum", 160, 160, "pinball drum bumper seen from above; kicks the marble away",
        body={"radius": 72 / 512})
def drum(s, t):
    if t.crafted("drum"):
        s.add(shadow(s, lambda f: circle(80, 80, 74, fill=f), t, 3, 4, 3))
        s.add(circle(80, 80, 74, fill=s.radial(70, 66, 86, [(0, t.stop_hi), (0.5, t.stop), (1, t.stop_dark)])))
        s.add(circle(80, 80, 52, fill=t.cream, stroke=t.brass_dark, stroke_width=4))
        s.add(circle(80, 80, 30, fill=s.radial(74, 72, 34, [(0, t.brass_hi), (1, t.brass_mid)]),
                     stroke=t.brass_dark, stroke_width=3))
        s.add(specular(80, 80, 74, 0.5))
    else:
        s.add(glow(s, lambda f: circle(80, 80, 70, fill="none", stroke=f, stroke_width=10), t.accent2, 6, 0.9))
        s.add(circle(80, 80, 70, fill=s.radial(80, 80, 74, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(circle(80, 80, 70, fill="none", stroke=t.accent2, stroke_width=5))
        s.add(circle(80, 80, 40, fill="none", stroke=t.accent, stroke_width=4))
        s.add(circle(80, 80, 16, fill=t.accent_hi))


@sprite(A, "Plunger", 80, 256, "pinball plunger in its lane; its top strikes the marble",
        pivot=(0.5, 1.0), body={"width": 64 / 512, "height": 48 / 512})
def plunger(s, t):
    if t.crafted("plunger"):
        s.add(rect(30, 40, 20, 210, rx=6, fill=s.linear(30, 0, 50, 0, [(0, t.chrome_hi), (1, t.chrome_dark)])))
        for k in range(9):
            s.add(line(22, 60 + k * 20, 58, 70 + k * 20, stroke=t.chrome_dark, stroke_width=4))
        s.add(rect(8, 4, 64, 44, rx=10, fill=s.linear(0, 4, 0, 48, [(0, t.stop_hi), (0.4, t.stop), (1, t.stop_dark)]),
                   stroke=t.stop_dark, stroke_width=2))
    else:
        s.add(rect(32, 40, 16, 210, rx=4, fill=t.wood_dark, stroke=t.accent, stroke_width=2))
        for k in range(9):
            s.add(line(22, 60 + k * 20, 58, 70 + k * 20, stroke=t.accent, stroke_width=3, opacity="0.7"))
        s.add(glow(s, lambda f: rect(8, 4, 64, 44, rx=6, fill="none", stroke=f, stroke_width=6), t.stop, 4, 0.9))
        s.add(rect(8, 4, 64, 44, rx=6, fill=t.wood, stroke=t.stop, stroke_width=3))


def card(face):
    def fn(s, t):
        x, y, w, h = 4, 4, 120, 168
        d = rounded_rect_d(x, y, w, h, 14) if t.crafted("card") else pts_d(chamfer_pts(x, y, w, h, 16))
        if t.crafted("card"):
            s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
            fill = t.cream if face else s.linear(0, y, 0, y + h, [(0, t.accent), (1, t.accent_dark)])
            s.add(path(d, fill=fill))
            inner = rounded_rect_d(16, 16, 96, 144, 8)
            s.add(path(inner, fill="none", stroke=t.brass if face else t.accent_hi, stroke_width=4,
                       opacity="0.8"))
            if not face:
                for k in range(5):
                    s.add(line(24, 30 + k * 28, 104, 58 + k * 28, stroke=t.accent_hi, stroke_width=3, opacity="0.35"))
            s.add(path(d, fill="none", stroke=t.ink_soft, stroke_width=2))
        else:
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), t.accent, 4, 0.8))
            s.add(path(d, fill=t.cream if face else t.wood_dark))
            s.add(path(d, fill="none", stroke=t.accent if face else t.accent2, stroke_width=3))
            if not face:
                s.add(path(pts_d([(64, 40), (100, 88), (64, 136), (28, 88)]), fill="none",
                           stroke=t.accent2, stroke_width=3))
    return fn


sprite(A, "Card.Back", 128, 176, "pinball card face down")(card(False))
sprite(A, "Card.Face", 128, 176, "pinball card face up; the marble of its colour is drawn on it")(card(True))

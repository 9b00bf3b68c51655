"""The daily boards: the peg-jump tray and seats with the landing highlight, the stacker's cell
tile and missile, and the banner that carries the boards' messages. Track sprites at 512 SVG
pixels per world unit (seats 0.25 apart, stacker cells 0.18), the banner in canvas units."""

from svg import circle, path, poly, rect, pts_d, regular_pts
from common import shadow, glow, corner_d, cut_d
from registry import sprite

A = "Track.Components"
U = "UI"


# ----------------------------------------------------------------------------------- peg-jump

@sprite(A, "Daily.Tray", 704, 704, "the peg-jump board's tray under its 5 x 5 seats (1.375 units)")
def tray(s, t):
    x, y, w, h = 16, 16, 672, 672
    d = corner_d(t, x, y, w, h, 72)
    inner = corner_d(t, x + 28, y + 28, w - 56, h - 56, 52)
    if t.crafted("tray"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 6, 9, 7, 0.45))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (0.5, t.wood), (1, t.wood_dark)])))
        s.add(path(inner, fill=s.linear(0, y, 0, y + h, [(0, t.wood_mid), (1, t.wood)])))
        s.add(path(inner, fill="none", stroke=t.wood_dark, stroke_width=5, opacity="0.7"))
        s.add(path(d, fill="none", stroke=t.brass_dark, stroke_width=4))
        for cx, cy in ((52, 52), (652, 52), (52, 652), (652, 652)):
            s.add(circle(cx, cy, 11, fill=s.radial(cx - 3, cy - 3, 13, [(0, t.brass_hi), (1, t.brass_dark)])))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=12), t.accent, 9, 0.8))
        s.add(path(d, fill=t.bg_dark, opacity="0.92"))
        s.add(path(inner, fill=t.bg_mid, opacity="0.85"))
        s.add(path(d, fill="none", stroke=t.accent_hi, stroke_width=5))
        s.add(path(inner, fill="none", stroke=t.accent, stroke_width=2.5, stroke_dasharray="18 10"))


@sprite(A, "Daily.Seat", 112, 112, "a seat of the peg-jump board: the hollow a marble rests in")
def seat(s, t):
    c = 56
    if t.crafted("seat"):
        s.add(circle(c, c, 44, fill=s.radial(c + 4, c + 5, 48, [(0, t.wood_dark), (0.75, t.wood_dark),
                                                              (1, t.wood_mid)])))
        s.add(circle(c, c, 36, fill=s.radial(c + 6, c + 8, 40, [(0, t.shadow), (1, t.wood_dark)]),
                     opacity="0.85"))
        s.add(circle(c, c, 44, fill="none", stroke=t.wood_hi, stroke_width=3, opacity="0.7"))
    else:
        s.add(glow(s, lambda f: circle(c, c, 40, fill="none", stroke=f, stroke_width=5), t.accent, 4, 0.7))
        # a hole whatever the board's colour: darker than the tray, its rim lit
        s.add(circle(c, c, 40, fill=s.radial(c, c, 40, [(0, "#000000", 0.5), (1, "#000000", 0.25)])))
        s.add(circle(c, c, 40, fill="none", stroke=t.accent, stroke_width=3))
        s.add(circle(c, c, 6, fill=t.accent_hi, opacity="0.6"))


@sprite(A, "Daily.Seat.Target", 128, 128, "highlight on a seat a carried marble can land on")
def seat_target(s, t):
    c = 64
    if t.crafted("seat_target"):
        s.add(circle(c, c, 54, fill=t.go, opacity="0.35"))
        s.add(circle(c, c, 54, fill="none", stroke=t.go_dark, stroke_width=11, opacity="0.55"))
        s.add(circle(c, c, 54, fill="none", stroke=t.go_hi, stroke_width=7, stroke_dasharray="20 10"))
    else:
        hexd = pts_d(regular_pts(c, c, 56, 8, -90))
        s.add(path(hexd, fill=t.go, opacity="0.18"))
        s.add(glow(s, lambda f: path(hexd, fill="none", stroke=f, stroke_width=9), t.go, 5, 0.9))
        s.add(path(hexd, fill="none", stroke=t.go_hi, stroke_width=4))


# ------------------------------------------------------------------------------------ stacker

@sprite(A, "Daily.Cell", 92, 92, "a cell tile of the stacker grid (0.18 units, tiles touch)")
def cell(s, t):
    if t.crafted("cell"):
        s.add(rect(0, 0, 92, 92, fill=s.linear(0, 0, 0, 92, [(0, t.cream_mid), (1, t.cream_dark)])))
        s.add(path(corner_d(t, 6, 6, 80, 80, 14), fill=t.cream, opacity="0.8"))
        s.add(rect(0.75, 0.75, 90.5, 90.5, fill="none", stroke=t.wood_mid, stroke_width=1.5, opacity="0.8"))
    else:
        s.add(rect(0, 0, 92, 92, fill=t.bg_dark, opacity="0.92"))
        s.add(path(corner_d(t, 7, 7, 78, 78, 12), fill=t.bg_mid, opacity="0.8"))
        s.add(path(corner_d(t, 7, 7, 78, 78, 12), fill="none", stroke=t.accent, stroke_width=2, opacity="0.8"))


@sprite(A, "Daily.Missile", 96, 96, "the stacker's missile item: three in a line blow up a block")
def missile(s, t):
    body = [(20, 62), (54, 28), (70, 26), (68, 42), (34, 76)]
    fins = [[(20, 62), (10, 58), (22, 46), (30, 52)], [(34, 76), (38, 86), (50, 74), (44, 66)]]
    flame = [(20, 62), (34, 76), (14, 84), (8, 90), (12, 82)]
    s.add(shadow(s, lambda f: poly(body, fill=f), t, 3, 4, 2.5))
    s.add(poly(flame, fill=t.yellow, opacity="0.95"))
    for fin in fins:
        s.add(poly(fin, fill=t.stop_dark))
    s.add(poly(body, fill=s.linear(20, 30, 70, 80, [(0, t.chrome_hi), (0.5, t.chrome), (1, t.chrome_dark)])))
    s.add(poly([(54, 28), (70, 26), (68, 42), (62, 36)], fill=t.stop))
    s.add(circle(48, 50, 7, fill=t.accent_dark))
    s.add(circle(47, 49, 4.5, fill=t.accent_hi))
    if not t.crafted("missile"):
        s.add(glow(s, lambda f: poly(body, fill="none", stroke=f, stroke_width=4), t.accent2, 3, 0.8))
        s.add(poly(body, fill="none", stroke=t.accent2_hi, stroke_width=2))


# ------------------------------------------------------------------------------------- banner

@sprite(U, "UI.Banner", 640, 200, "the board scenes' message banner; stretches sideways",
        border=[150, 0, 150, 0])
def banner(s, t):
    x, y, w, h = 16, 24, 608, 150
    d = corner_d(t, x, y, w, h, 60)
    if t.crafted("banner"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 4, 7, 6, 0.45))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent2_hi), (0.35, t.accent2), (1, t.accent2_dark)])))
        s.add(path(corner_d(t, x + 12, y + 12, w - 24, h - 24, 48), fill="none", stroke=t.cream,
                   stroke_width=3, stroke_dasharray="14 9", opacity="0.7"))
        s.add(path(d, fill="none", stroke=t.accent2_dark, stroke_width=3))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=10), t.accent2, 7, 0.8))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.colour("ribbon", "#7a2ae0")),
                                                     (1, t.colour("ribbon_dark", "#3a0f80"))])))
        s.add(path(d, fill="none", stroke=t.accent2_hi, stroke_width=3.5))


# ----------------------------------------------------------------------------------- calendar

@sprite(U, "UI.Calendar.Today", 200, 200, "ring round today's day on the calendar; drawn light: the game tints it")
def calendar_today(s, t):
    d = cut_d(t, 14, 14, 172, 172, 34)
    s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=18), "#ffffff", 6, 0.9))
    s.add(path(d, fill="none", stroke="#ffffff", stroke_width=12))
    s.add(path(cut_d(t, 21, 21, 158, 158, 28), fill="none", stroke=t.ink, stroke_width=2, opacity="0.3"))

"""Track.Other: backgrounds (seamless 1 x 1 unit tiles), the board frame, hint arrows, the
tutorial pointer, the selection marker and its rotator button, and particles."""

import math

from svg import (circle, ellipse, group, line, path, poly, polyline, rect, rounded_rect_d, pts_d,
                 chamfer_pts, regular_pts, star_pts)
from common import shadow, glow, sphere, specular, wood_bar, rng, rot
from registry import sprite, add
import backgrounds

A = "Track.Other"
TILE = 512


@sprite(A, "Background.Level", TILE, TILE, "seamless tile behind a puzzle level (1 x 1 unit)")
def bg_level(s, t):
    backgrounds.draw(s, t, "level")


@sprite(A, "Background.Menu", TILE, TILE, "seamless tile behind the menus")
def bg_menu(s, t):
    backgrounds.draw(s, t, "menu")


@sprite(A, "Background.Minigame", TILE, TILE, "seamless tile behind minigames")
def bg_minigame(s, t):
    backgrounds.draw(s, t, "minigame")


@sprite(A, "Background.Glow", TILE, TILE, "soft light laid over a background; stretch freely")
def bg_glow(s, t):
    c = TILE / 2
    if t.crafted("bg_glow"):
        # fades to nothing exactly at the edge, so stretching it never shows a rim
        light = t.colour("glow_light", "#fff6e0")
        s.add(circle(c, c, c, fill=s.radial(c, c, c, [(0, light, 0.55), (0.6, light, 0.15),
                                                      (1, light, 0)], fx=c * 0.8, fy=c * 0.7)))
    else:
        inner, outer = t.colour("glow_light", "#b04cff"), t.colour("glow_edge", "#5a2aff")
        s.add(circle(c, c, c, fill=s.radial(c, c, c, [(0, inner, 0.45), (0.5, outer, 0.18),
                                                      (1, t.colour("glow_out", "#2a1aff"), 0)])))


# --------------------------------------------------------------------------------------- frame

def rail(s, t, vertical, length):
    """A straight piece of the board frame, 64 thick, seamless along its length."""
    if t.crafted("rail"):
        if vertical:
            s.add(rect(0, 0, 64, length, fill=s.linear(0, 0, 64, 0, [(0, t.wood_hi), (0.3, t.wood), (0.85, t.wood_mid),
                                                                   (1, t.wood_dark)])))
            r = rng(21)
            for k in range(5):
                x = 10 + k * 11 + r.uniform(-2, 2)
                s.add(path(f"M{x:.1f},0 C{x + 3:.1f},{length * 0.3:.1f} {x - 3:.1f},{length * 0.6:.1f} {x:.1f},{length}",
                           fill="none", stroke=t.grain, stroke_width=1.4, opacity="0.5"))
            for y in range(64, length, 128):
                s.add(circle(32, y, 6, fill=s.radial(30, y - 2, 7, [(0, t.brass_hi), (1, t.brass_dark)]),
                             stroke=t.brass_dark, stroke_width=1))
        else:
            s.add(rect(0, 0, length, 64, fill=s.linear(0, 0, 0, 64, [(0, t.wood_hi), (0.3, t.wood), (0.85, t.wood_mid),
                                                                   (1, t.wood_dark)])))
            r = rng(22)
            for k in range(5):
                y = 10 + k * 11 + r.uniform(-2, 2)
                s.add(path(f"M0,{y:.1f} C{length * 0.3:.1f},{y + 3:.1f} {length * 0.6:.1f},{y - 3:.1f} {length},{y:.1f}",
                           fill="none", stroke=t.grain, stroke_width=1.4, opacity="0.5"))
            for x in range(64, length, 128):
                s.add(circle(x, 32, 6, fill=s.radial(x - 2, 30, 7, [(0, t.brass_hi), (1, t.brass_dark)]),
                             stroke=t.brass_dark, stroke_width=1))
    else:
        if vertical:
            s.add(rect(0, 0, 64, length, fill=s.linear(0, 0, 64, 0, [(0, t.wood), (1, t.wood_dark)])))
            s.add(glow(s, lambda f: line(20, -10, 20, length + 10, stroke=f, stroke_width=6), t.accent, 4, 0.8))
            s.add(line(20, 0, 20, length, stroke=t.accent_hi, stroke_width=2.5))
            s.add(line(46, 0, 46, length, stroke=t.accent2, stroke_width=2, opacity="0.7"))
            for y in range(32, length, 64):
                s.add(line(30, y, 38, y, stroke=t.accent, stroke_width=2, opacity="0.6"))
        else:
            s.add(rect(0, 0, length, 64, fill=s.linear(0, 0, 0, 64, [(0, t.wood), (1, t.wood_dark)])))
            s.add(glow(s, lambda f: line(-10, 20, length + 10, 20, stroke=f, stroke_width=6), t.accent, 4, 0.8))
            s.add(line(0, 20, length, 20, stroke=t.accent_hi, stroke_width=2.5))
            s.add(line(0, 46, length, 46, stroke=t.accent2, stroke_width=2, opacity="0.7"))
            for x in range(32, length, 64):
                s.add(line(x, 30, x, 38, stroke=t.accent, stroke_width=2, opacity="0.6"))


add(A, "Frame.Side", 64, TILE, "side of the board frame; repeats vertically", lambda s, t: rail(s, t, True, TILE))
add(A, "Frame.Top", TILE, 64, "top or bottom of the board frame; repeats horizontally",
    lambda s, t: rail(s, t, False, TILE))


@sprite(A, "Frame.Corner", 64, 64, "corner of the board frame")
def frame_corner(s, t):
    if t.crafted("frame_corner"):
        s.add(rect(0, 0, 64, 64, fill=s.linear(0, 0, 64, 64, [(0, t.wood_hi), (0.5, t.wood), (1, t.wood_dark)])))
        s.add(rect(6, 6, 52, 52, rx=8, fill=s.linear(6, 6, 58, 58, [(0, t.brass_hi), (0.5, t.brass), (1, t.brass_dark)]),
                   stroke=t.brass_dark, stroke_width=1.5))
        s.add(circle(32, 32, 7, fill=t.brass_mid, stroke=t.brass_dark, stroke_width=1.5))
        s.add(line(27, 37, 37, 27, stroke=t.brass_dark, stroke_width=2))
    else:
        s.add(rect(0, 0, 64, 64, fill=t.wood_dark))
        s.add(glow(s, lambda f: polyline([(20, 64), (20, 20), (64, 20)], fill="none", stroke=f, stroke_width=6),
                   t.accent, 4, 0.8))
        s.add(polyline([(20, 64), (20, 20), (64, 20)], fill="none", stroke=t.accent_hi, stroke_width=2.5))
        s.add(polyline([(46, 64), (46, 46), (64, 46)], fill="none", stroke=t.accent2, stroke_width=2, opacity="0.7"))
        s.add(path(pts_d(regular_pts(33, 33, 6, 6, 0)), fill=t.accent2))


# ------------------------------------------------------------------------------ arrows, pointer

@sprite(A, "Arrow", 160, 96, "hint arrow pointing right")
def arrow(s, t):
    pts = [(8, 34), (92, 34), (92, 10), (152, 48), (92, 86), (92, 62), (8, 62)]
    if t.crafted("arrow"):
        d = path_round = pts_d(pts)
        s.add(shadow(s, lambda f: path(d, fill=f, stroke=f, stroke_width=6, stroke_linejoin="round"), t, 3, 4, 2.5))
        s.add(path(d, fill=s.linear(0, 10, 0, 86, [(0, t.accent_hi), (0.4, t.accent), (1, t.accent_dark)]),
                   stroke=t.cream, stroke_width=5, stroke_linejoin="round"))
        s.add(path(d, fill="none", stroke=t.accent_dark, stroke_width=1.5, stroke_linejoin="round"))
    else:
        d = pts_d(pts)
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8, stroke_linejoin="round"), t.accent2, 5, 0.9))
        s.add(path(d, fill=t.accent2, opacity="0.35"))
        s.add(path(d, fill="none", stroke=t.accent2_hi, stroke_width=3.5, stroke_linejoin="round"))


@sprite(A, "Pointer", 160, 192, "tutorial hand; its pivot is the fingertip", pivot=(0.3875, 0.9583))
def pointer(s, t):
    finger = "M50,34 Q50,8 62,8 Q74,8 74,34 V86"
    hand = ("M50,34 Q50,8 62,8 Q74,8 74,34 V78 Q78,66 90,68 Q100,70 100,82 Q104,72 116,74 Q126,77 125,90 "
            "Q130,82 140,86 Q150,90 148,104 L144,140 Q140,168 118,176 H78 Q60,176 50,158 L22,112 "
            "Q16,100 26,94 Q36,90 44,100 L50,110 Z")
    if t.crafted("pointer"):
        s.add(shadow(s, lambda f: path(hand, fill=f), t, 5, 6, 3.5))
        s.add(path(hand, fill=s.linear(20, 10, 150, 176, [(0, "#ffffff"), (0.6, t.cream), (1, t.cream_dark)]),
                   stroke=t.ink, stroke_width=5, stroke_linejoin="round"))
        for x in (74, 100, 125):
            s.add(path(f"M{x},{86 if x > 74 else 96} V110", stroke=t.ink, stroke_width=3, opacity="0.5",
                       stroke_linecap="round"))
        s.add(rect(62, 150, 64, 12, rx=6, fill=t.accent, opacity="0.9"))
        s.add(path("M56,30 Q57,14 62,14", stroke="#ffffff", stroke_width=3, fill="none", stroke_linecap="round"))
    else:
        s.add(glow(s, lambda f: path(hand, fill="none", stroke=f, stroke_width=8), t.accent, 5, 0.9))
        s.add(path(hand, fill=t.cream, opacity="0.85"))
        s.add(path(hand, fill="none", stroke=t.accent_hi, stroke_width=4, stroke_linejoin="round"))
        for x in (74, 100, 125):
            s.add(path(f"M{x},{86 if x > 74 else 96} V110", stroke=t.accent, stroke_width=2.5, opacity="0.7"))
        s.add(circle(62, 10, 6, fill=t.accent2))
    _ = finger


# --------------------------------------------------------------------------- selection marker

@sprite(A, "Selector", 256, 256, "marker around the selected piece")
def selector(s, t):
    c = 128
    if t.crafted("selector"):
        s.add(circle(c, c, 108, fill=t.accent, opacity="0.1"))
        s.add(circle(c, c, 108, fill="none", stroke=t.cream, stroke_width=9, opacity="0.9"))
        s.add(circle(c, c, 108, fill="none", stroke=t.accent, stroke_width=5, stroke_dasharray="22 12"))
        for a in (45, 135, 225, 315):
            s.add(group([path("M128,8 A120,120 0 0 1 170,15", fill="none", stroke=t.accent_dark, stroke_width=8,
                              stroke_linecap="round")], transform=f"rotate({a - 10} 128 128)"))
    else:
        hexd = pts_d(regular_pts(c, c, 112, 6, 0))
        s.add(path(hexd, fill=t.accent, opacity="0.08"))
        s.add(glow(s, lambda f: path(hexd, fill="none", stroke=f, stroke_width=8), t.accent, 5, 0.7))
        s.add(path(hexd, fill="none", stroke=t.accent_hi, stroke_width=3, stroke_dasharray="18 10"))
        for p in regular_pts(c, c, 112, 6, 0):
            s.add(circle(p[0], p[1], 6, fill=t.accent2))


def rotate_glyph(c, r, colour, width):
    """Two arrows chasing each other round a circle."""
    out = []
    for k in (0, 180):
        out.append(group([
            path(f"M{c + r},{c} A{r},{r} 0 0 1 {c - r * 0.5:.1f},{c + r * 0.866:.1f}", fill="none",
                 stroke=colour, stroke_width=width, stroke_linecap="round"),
            poly([(c - r * 0.5 - width * 1.1, c + r * 0.866 - width * 0.9),
                  (c - r * 0.5 + width * 0.9, c + r * 0.866 + width * 1.3),
                  (c - r * 0.5 - width * 1.2, c + r * 0.866 + width * 1.6)], fill=colour)],
            transform=f"rotate({k} {c} {c})"))
    return out


@sprite(A, "Rotator", 96, 96, "button on the marker that turns a switch to its other side")
def rotator(s, t):
    c = 48
    if t.crafted("rotator"):
        s.add(shadow(s, lambda f: circle(c, c, 40, fill=f), t, 2.5, 3.5, 2.5))
        s.add(circle(c, c, 40, fill=s.linear(0, 8, 0, 88, [(0, t.accent_hi), (0.4, t.accent), (1, t.accent_dark)]),
                     stroke=t.cream, stroke_width=4))
        s.add(rotate_glyph(c, 20, t.cream, 6))
    else:
        s.add(glow(s, lambda f: circle(c, c, 38, fill=f), t.accent2, 5, 0.8))
        s.add(circle(c, c, 38, fill=t.cream_dark, stroke=t.accent2, stroke_width=3.5))
        s.add(rotate_glyph(c, 19, "#ffffff", 5))


# ----------------------------------------------------------------------------------- particles

@sprite(A, "Particle.Star", 48, 48, "star particle (completion titles)")
def p_star(s, t):
    if t.crafted("p_star"):
        pts = star_pts(24, 25, 21, 9)
        s.add(poly(pts, fill=s.linear(0, 4, 0, 46, [(0, t.gold_hi), (0.5, t.gold), (1, t.gold_dark)]),
                   stroke=t.gold_dark, stroke_width=1.5, stroke_linejoin="round"))
        s.add(circle(19, 17, 3, fill="#ffffff", opacity="0.8"))
    else:
        pts = star_pts(24, 24, 22, 5, 4)
        s.add(glow(s, lambda f: poly(pts, fill=f), "#ffffff", 3, 0.8))
        s.add(poly(pts, fill="#ffffff"))


@sprite(A, "Particle.Spark", 48, 16, "streak of a spark; points along +x")
def p_spark(s, t):
    colour = t.gold_hi if t.crafted("p_spark") else t.accent_hi
    s.add(ellipse(24, 8, 22, 5, fill=s.linear(2, 0, 46, 0, [(0, colour, 0), (0.7, colour, 0.9), (1, "#ffffff", 1)])))
    s.add(ellipse(38, 8, 8, 3, fill="#ffffff"))


@sprite(A, "Particle.Pebble", 24, 24, "debris chip (bricks, crashes)")
def p_pebble(s, t):
    pts = [(4, 10), (10, 3), (19, 5), (21, 14), (14, 21), (5, 18)]
    if t.crafted("p_pebble"):
        s.add(poly(pts, fill=s.linear(4, 3, 21, 21, [(0, t.wood_hi), (1, t.wood_dark)]), stroke=t.wood_dark,
                   stroke_width=1))
    else:
        s.add(poly(pts, fill=t.accent, opacity="0.9"))
        s.add(poly(pts, fill="none", stroke="#ffffff", stroke_width=1.2))


@sprite(A, "Particle.Dust", 64, 64, "soft puff of dust or mist")
def p_dust(s, t):
    colour = t.colour("dust", "#fff2d8" if t.crafted("p_dust") else "#b6a8ff")
    for cx, cy, r, a in ((28, 34, 22, 0.5), (40, 28, 18, 0.45), (34, 40, 16, 0.4)):
        s.add(circle(cx, cy, r, fill=s.radial(cx, cy, r, [(0, colour, a), (1, colour, 0)])))


@sprite(A, "Particle.Glow", 64, 64, "round soft glow; tint it")
def p_glow(s, t):
    s.add(circle(32, 32, 32, fill=s.radial(32, 32, 32, [(0, "#ffffff", 1), (0.3, "#ffffff", 0.6), (1, "#ffffff", 0)])))


@sprite(A, "Particle.Confetti", 24, 16, "confetti scrap; white, tint it")
def p_confetti(s, t):
    s.add(path("M2,4 Q12,0 22,4 L22,12 Q12,8 2,12 Z", fill="#ffffff"))
    s.add(path("M2,10 Q12,6 22,10 L22,12 Q12,8 2,12 Z", fill="#000000", opacity="0.2"))

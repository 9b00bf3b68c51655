"""UI icons (128 x 128), the large reward pictures, level button decorations and the theme's
display icon.

Glyph icons are drawn from one outline in two or three passes. Crafted family: a sticker, cream
on a dark ink outline, so it reads on coloured buttons and cream panels alike. Neon family: the
style's glyph colour (white) on its glyph edge and a coloured glow.
"""

import math

from svg import (Svg, circle, ellipse, group, line, path, poly, polyline, rect, rounded_rect_d, pts_d,
                 chamfer_pts, regular_pts, star_pts, rounded_poly_d)
from common import shadow, glow, sphere, specular, wood_bar, cut_d, badge_d
from registry import sprite, add
import art_machinery
import art_components

A = "UI"


def _w(base, ew):
    return base + ew


# Each glyph: (fill colour, extra width for the outline passes, detail colour) -> elements.
def g_back(c, ew, hole):
    return [line(36, 64, 100, 64, stroke=c, stroke_width=_w(18, ew), stroke_linecap="round"),
            polyline([(66, 32), (32, 64), (66, 96)], fill="none", stroke=c, stroke_width=_w(18, ew),
                     stroke_linecap="round", stroke_linejoin="round")]


def g_next(c, ew, hole):
    return [group(g_back(c, ew, hole), transform="translate(128,0) scale(-1,1)")]


def g_play(c, ew, hole):
    return [poly([(42, 28), (100, 64), (42, 100)], fill=c, stroke=c, stroke_width=_w(10, ew), stroke_linejoin="round")]


def g_pause(c, ew, hole):
    return [line(46, 32, 46, 96, stroke=c, stroke_width=_w(22, ew), stroke_linecap="round"),
            line(82, 32, 82, 96, stroke=c, stroke_width=_w(22, ew), stroke_linecap="round")]


def g_skip(c, ew, hole):
    return [poly([(30, 32), (78, 64), (30, 96)], fill=c, stroke=c, stroke_width=_w(10, ew), stroke_linejoin="round"),
            line(96, 32, 96, 96, stroke=c, stroke_width=_w(16, ew), stroke_linecap="round")]


def g_ff(c, ew, hole):
    return [poly([(20, 34), (62, 64), (20, 94)], fill=c, stroke=c, stroke_width=_w(10, ew), stroke_linejoin="round"),
            poly([(62, 34), (104, 64), (62, 94)], fill=c, stroke=c, stroke_width=_w(10, ew), stroke_linejoin="round")]


def g_retry(c, ew, hole):
    """A clockwise circular arrow: the arc runs the long way round from the head back to its tail."""
    r, cx, cy = 36, 64, 66
    th = math.radians(-60)
    px, py = cx + r * math.cos(th), cy + r * math.sin(th)
    qx, qy = cx + r, cy
    tx, ty = -math.sin(th), math.cos(th)  # clockwise tangent on screen
    nx, ny = math.cos(th), math.sin(th)
    head = [(px + tx * 26, py + ty * 26), (px - tx * 2 + nx * 22, py - ty * 2 + ny * 22),
            (px - tx * 2 - nx * 22, py - ty * 2 - ny * 22)]
    return [path(f"M{px:.1f},{py:.1f} A{r},{r} 0 1 0 {qx:.1f},{qy:.1f}", fill="none", stroke=c,
                 stroke_width=_w(15, ew), stroke_linecap="round"),
            poly(head, fill=c, stroke=c, stroke_width=_w(6, ew), stroke_linejoin="round")]


def g_home(c, ew, hole):
    return [poly([(64, 18), (112, 62), (98, 62), (98, 106), (30, 106), (30, 62), (16, 62)], fill=c, stroke=c,
                 stroke_width=_w(6, ew), stroke_linejoin="round"),
            rect(54, 74, 20, 32, rx=3, fill=hole) if ew == 0 else ""]


def g_lock(c, ew, hole):
    out = [path("M42,60 V44 A22,22 0 0 1 86,44 V60", fill="none", stroke=c, stroke_width=_w(13, ew)),
           rect(26 - ew / 2, 56 - ew / 2, 76 + ew, 54 + ew, rx=10, fill=c)]
    if ew == 0:
        out += [circle(64, 78, 8, fill=hole), rect(60, 80, 8, 16, rx=3, fill=hole)]
    return out


def g_music(c, ew, hole):
    return [ellipse(40, 92, 15 + ew / 2, 11 + ew / 2, fill=c, transform="rotate(-20 40 92)"),
            ellipse(90, 82, 15 + ew / 2, 11 + ew / 2, fill=c, transform="rotate(-20 90 82)"),
            line(53, 90, 53, 30, stroke=c, stroke_width=_w(8, ew)),
            line(103, 80, 103, 22, stroke=c, stroke_width=_w(8, ew)),
            poly([(49, 26), (107, 16), (107, 36), (49, 46)], fill=c, stroke=c, stroke_width=ew, stroke_linejoin="round")]


def g_sound(c, ew, hole):
    return [poly([(18, 50), (42, 50), (68, 26), (68, 102), (42, 78), (18, 78)], fill=c, stroke=c,
                 stroke_width=_w(6, ew), stroke_linejoin="round"),
            path("M82,46 A24,24 0 0 1 82,82", fill="none", stroke=c, stroke_width=_w(9, ew), stroke_linecap="round"),
            path("M94,32 A42,42 0 0 1 94,96", fill="none", stroke=c, stroke_width=_w(9, ew), stroke_linecap="round")]


def g_close(c, ew, hole):
    return [line(36, 36, 92, 92, stroke=c, stroke_width=_w(20, ew), stroke_linecap="round"),
            line(92, 36, 36, 92, stroke=c, stroke_width=_w(20, ew), stroke_linecap="round")]


def g_check(c, ew, hole):
    return [polyline([(26, 66), (52, 92), (104, 36)], fill="none", stroke=c, stroke_width=_w(20, ew),
                     stroke_linecap="round", stroke_linejoin="round")]


def g_watch(c, ew, hole):
    out = [path("M12,64 Q64,12 116,64 Q64,116 12,64 Z", fill=c, stroke=c, stroke_width=_w(4, ew), stroke_linejoin="round")]
    if ew == 0:
        out += [circle(64, 64, 20, fill=hole), circle(57, 57, 6, fill=c)]
    return out


def g_calendar(c, ew, hole):
    out = [rect(20 - ew / 2, 30 - ew / 2, 88 + ew, 78 + ew, rx=12, fill=c),
           line(44, 20, 44, 40, stroke=c, stroke_width=_w(10, ew), stroke_linecap="round"),
           line(84, 20, 84, 40, stroke=c, stroke_width=_w(10, ew), stroke_linecap="round")]
    if ew == 0:
        out.append(rect(20, 46, 88, 6, fill=hole))
        for i in range(3):
            for j in range(2):
                out.append(rect(34 + i * 22, 62 + j * 20, 14, 12, rx=2, fill=hole))
        out += [line(44, 20, 44, 40, stroke=c, stroke_width=10, stroke_linecap="round"),
                line(84, 20, 84, 40, stroke=c, stroke_width=10, stroke_linecap="round")]
    return out


def g_games(c, ew, hole):
    d = ("M32,44 H96 Q116,44 118,66 L122,92 Q124,108 108,108 Q96,108 88,94 H40 Q32,108 20,108 "
         "Q4,108 6,92 L10,66 Q12,44 32,44 Z")
    out = [path(d, fill=c, stroke=c, stroke_width=_w(2, ew), stroke_linejoin="round")]
    if ew == 0:
        out += [rect(30, 64, 24, 8, rx=2, fill=hole), rect(38, 56, 8, 24, rx=2, fill=hole),
                circle(86, 62, 6, fill=hole), circle(100, 76, 6, fill=hole)]
    return out


def g_mail(c, ew, hole):
    out = [rect(16 - ew / 2, 32 - ew / 2, 96 + ew, 66 + ew, rx=8, fill=c)]
    if ew == 0:
        out.append(polyline([(20, 38), (64, 72), (108, 38)], fill="none", stroke=hole, stroke_width=6,
                            stroke_linejoin="round"))
    return out


def g_info(c, ew, hole):
    out = [circle(64, 64, 48 + ew / 2, fill=c)]
    if ew == 0:
        out += [circle(64, 38, 9, fill=hole), rect(56, 54, 16, 44, rx=5, fill=hole)]
    return out


def g_settings(c, ew, hole):
    pts = []
    for k in range(8):
        a = math.radians(k * 45)
        for da, r in ((-15, 38), (-10, 52), (10, 52), (15, 38)):
            aa = a + math.radians(da)
            pts.append((64 + r * math.cos(aa), 64 + r * math.sin(aa)))
    out = [poly(pts, fill=c, stroke=c, stroke_width=_w(4, ew), stroke_linejoin="round")]
    if ew == 0:
        out.append(circle(64, 64, 16, fill=hole))
    return out


def g_theme(c, ew, hole):
    d = ("M64,16 C102,16 118,42 116,66 C114,86 98,86 88,84 C78,82 74,92 80,100 C86,110 76,114 64,114 "
         "C34,114 12,92 12,64 C12,36 34,16 64,16 Z")
    out = [path(d, fill=c, stroke=c, stroke_width=ew, stroke_linejoin="round")]
    if ew == 0:
        out += [circle(40, 50, 10, fill="#e8373c"), circle(64, 36, 10, fill="#ffc928"),
                circle(90, 46, 10, fill="#2a9d8f"), circle(34, 78, 10, fill="#3b7fd9"),
                circle(60, 92, 7, fill=hole)]
    return out


def g_cup(c, ew, hole):
    out = [path("M24,30 H104 L94,94 Q92,106 80,106 H48 Q36,106 34,94 Z", fill=c, stroke=c,
                stroke_width=_w(4, ew), stroke_linejoin="round")]
    if ew == 0:
        out += [path("M38,40 H90 L84,84 Q83,92 76,92 H52 Q45,92 44,84 Z", fill=hole),
                circle(64, 66, 12, fill=c)]
    return out


GLYPHS = {
    "Back": g_back, "Next": g_next, "Play": g_play, "Pause": g_pause, "Skip": g_skip,
    "FastForward": g_ff, "Retry": g_retry, "Home": g_home, "Lock": g_lock, "Music": g_music,
    "Sound": g_sound, "Close": g_close, "Check": g_check, "Watch": g_watch, "Calendar": g_calendar,
    "Minigames": g_games, "Mail": g_mail, "Info": g_info, "Settings": g_settings, "Theme": g_theme,
    "Cup": g_cup,
}

ABOUT = {
    "Back": "go back", "Next": "next", "Play": "play, resume", "Pause": "pause", "Skip": "skip to the next level",
    "FastForward": "fast forward", "Retry": "retry, replay", "Home": "main menu", "Lock": "locked",
    "Music": "music volume", "Sound": "sound-effect volume", "Close": "close a window", "Check": "done, confirm",
    "Watch": "watch the solution again", "Calendar": "daily puzzles", "Minigames": "minigames",
    "Mail": "support notice", "Info": "information", "Settings": "settings", "Theme": "themes",
    "Cup": "one-cup levels",
}


def glyph_icon(fn, size=128):
    def draw(s, t):
        k = size / 128
        start = len(s.body)
        if t.crafted("glyph_icon"):
            s.add(group(fn(t.ink, 12, t.ink), transform="translate(3,5)", filter=s.blur(2), opacity="0.35"))
            s.add(group(fn(t.ink, 12, t.ink)))
            s.add(group(fn(t.cream, 0, t.ink)))
        else:
            s.add(group(fn(t.accent, 10, t.accent), filter=s.blur(5), opacity="0.9"))
            edge = t.colour("glyph_edge", t.cream_dark)
            s.add(group(fn(edge, 7, edge)))
            s.add(group(fn(t.colour("glyph", "#ffffff"), 0, edge)))
        if k != 1:
            parts = s.body[start:]
            del s.body[start:]
            s.add(group(parts, transform=f"scale({k})"))
    return draw


for _name, _fn in GLYPHS.items():
    add(A, f"UI.Icon.{_name}", 128, 128, "icon: " + ABOUT[_name], glyph_icon(_fn))


# ----------------------------------------------------------------------------- coloured icons

def scaled(draw, design, size):
    """Draws a picture designed in a design x design box into a size x size sprite."""
    def fn(s, t):
        start = len(s.body)
        draw(s, t)
        if size != design:
            parts = s.body[start:]
            del s.body[start:]
            s.add(group(parts, transform=f"scale({size / design})"))
    return fn


def star_art(s, t, filled):
    pts = star_pts(64, 68, 58, 26)
    if t.crafted("star_art"):
        d = rounded_poly_d(pts, 7)
        if filled:
            s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 5, 3, 0.4))
            s.add(path(d, fill=s.linear(0, 10, 0, 124, [(0, t.gold_hi), (0.45, t.gold), (1, t.gold_dark)]),
                       stroke=t.gold_dark, stroke_width=4, stroke_linejoin="round"))
            inner = rounded_poly_d(star_pts(64, 68, 36, 16), 4)
            s.add(path(inner, fill=t.gold_hi, opacity="0.55"))
            s.add(ellipse(46, 46, 9, 5, fill="#ffffff", opacity="0.8", transform="rotate(-35 46 46)"))
        else:
            s.add(path(d, fill=t.ink, opacity="0.22"))
            s.add(path(d, fill="none", stroke=t.cream_dark, stroke_width=5, stroke_linejoin="round"))
            s.add(path(d, fill="none", stroke=t.ink_soft, stroke_width=2, stroke_linejoin="round", opacity="0.6"))
    else:
        d = pts_d(pts)
        if filled:
            s.add(glow(s, lambda f: path(d, fill=f), t.gold, 6, 0.9))
            s.add(path(d, fill=s.linear(0, 10, 0, 124, [(0, t.gold_hi), (0.5, t.gold), (1, t.gold_dark)])))
            s.add(path(d, fill="none", stroke="#ffffff", stroke_width=3, stroke_linejoin="miter"))
            s.add(path(pts_d(star_pts(64, 68, 30, 13)), fill="#ffffff", opacity="0.45"))
        else:
            s.add(path(d, fill=t.cream_dark, opacity="0.7"))
            s.add(path(d, fill="none", stroke=t.disabled, stroke_width=4, stroke_linejoin="miter"))


def coin_icon(s, t):
    if t.crafted("coin_icon"):
        s.add(shadow(s, lambda f: circle(64, 64, 52, fill=f), t, 3, 5, 3, 0.4))
    art_machinery.coin_art(s, t, 64, 64, 52, 1.0)


def token_art(s, t):
    c = 64
    if t.crafted("token_art"):
        notch = []
        for k in range(16):
            a = math.radians(k * 22.5)
            notch.append((c + 56 * math.cos(a), c + 56 * math.sin(a)))
            a2 = math.radians(k * 22.5 + 11.25)
            notch.append((c + 50 * math.cos(a2), c + 50 * math.sin(a2)))
        s.add(shadow(s, lambda f: poly(notch, fill=f), t, 3, 5, 3, 0.4))
        s.add(poly(notch, fill=s.linear(0, 8, 0, 120, [(0, "#d8f0ea"), (0.4, t.accent), (1, t.accent_dark)]),
                   stroke=t.accent_dark, stroke_width=2))
        s.add(circle(c, c, 38, fill="none", stroke=t.accent_hi, stroke_width=3, opacity="0.8"))
        s.add(circle(c, c, 30, fill=s.linear(0, 34, 0, 94, [(0, t.brass_hi), (0.5, t.brass), (1, t.brass_dark)]),
                     stroke=t.brass_dark, stroke_width=2))
        s.add(poly([(54, 48), (80, 64), (54, 80)], fill=t.accent_dark, stroke=t.accent_dark, stroke_width=4,
                   stroke_linejoin="round"))
    else:
        hexd = pts_d(regular_pts(c, c, 54, 6, 0))
        s.add(glow(s, lambda f: path(hexd, fill=f), t.accent2, 6, 0.85))
        s.add(path(hexd, fill=s.linear(0, 10, 0, 118, [(0, t.colour("icon_top", "#4a1a8a")), (1, t.colour("icon_bottom", "#1a0a40"))]),
                   stroke=t.accent2, stroke_width=4))
        s.add(path(pts_d(regular_pts(c, c, 38, 6, 0)), fill="none", stroke=t.accent2_hi, stroke_width=2, opacity="0.7"))
        s.add(poly([(54, 46), (82, 64), (54, 82)], fill="#ffffff"))


def medal_art(metal):
    def fn(s, t):
        hi, base, dark = getattr(t, metal + "_hi"), getattr(t, metal), getattr(t, metal + "_dark")
        if t.crafted("medal_art"):
            rib1, rib2 = t.accent, t.accent2
            s.add(poly([(34, 4), (58, 4), (74, 56), (50, 56)], fill=rib1, stroke=t.accent_dark, stroke_width=1.5))
            s.add(poly([(94, 4), (70, 4), (54, 56), (78, 56)], fill=rib2, stroke=t.accent2_dark, stroke_width=1.5))
            s.add(shadow(s, lambda f: circle(64, 80, 40, fill=f), t, 3, 5, 3, 0.4))
            s.add(circle(64, 80, 40, fill=s.linear(24, 40, 104, 120, [(0, hi), (0.45, base), (1, dark)]),
                         stroke=dark, stroke_width=2.5))
            s.add(circle(64, 80, 30, fill="none", stroke=dark, stroke_width=2, opacity="0.6"))
            s.add(path(rounded_poly_d(star_pts(64, 82, 20, 9), 2), fill=hi, stroke=dark, stroke_width=1.5))
            s.add(ellipse(48, 62, 9, 5, fill="#ffffff", opacity="0.7", transform="rotate(-35 48 62)"))
        else:
            s.add(poly([(36, 2), (58, 2), (72, 52), (52, 52)], fill=t.accent, opacity="0.9"))
            s.add(poly([(92, 2), (70, 2), (56, 52), (76, 52)], fill=t.accent2, opacity="0.9"))
            hexd = pts_d(regular_pts(64, 82, 40, 6, 0))
            s.add(glow(s, lambda f: path(hexd, fill=f), base, 6, 0.8))
            s.add(path(hexd, fill=s.linear(24, 42, 104, 122, [(0, hi), (0.5, base), (1, dark)]), stroke="#ffffff",
                       stroke_width=3))
            s.add(path(pts_d(star_pts(64, 84, 20, 9)), fill="#ffffff", opacity="0.85"))
    return fn


add(A, "UI.Icon.Coin", 128, 128, "icon: coin", coin_icon)
add(A, "UI.Icon.Star", 128, 128, "icon: star collected", lambda s, t: star_art(s, t, True))
add(A, "UI.Icon.Star.Empty", 128, 128, "icon: star not collected", lambda s, t: star_art(s, t, False))
add(A, "UI.Icon.Token", 128, 128, "icon: minigame token", token_art)
add(A, "UI.Icon.Jewel", 128, 128, "icon: jewel-collect levels", scaled(art_machinery.jewel(0), 96, 128))
for _m in ("Bronze", "Silver", "Gold"):
    add(A, f"UI.Icon.Medal.{_m}", 128, 128, f"icon: {_m.lower()} medal", medal_art(_m.lower()))
    add(A, f"UI.Medal.{_m}", 288, 288, f"large {_m.lower()} medal (medal award window)",
        scaled(medal_art(_m.lower()), 128, 288))

add(A, "UI.Star.Big", 320, 320, "large star of the completion window", scaled(lambda s, t: star_art(s, t, True), 128, 320))
add(A, "UI.Star.Big.Empty", 320, 320, "place of a star not (yet) earned",
    scaled(lambda s, t: star_art(s, t, False), 128, 320))
add(A, "UI.Coin.Big", 200, 200, "large coin (coin rewards and bonus animation)", scaled(coin_icon, 128, 200))
add(A, "UI.Token.Big", 200, 200, "large minigame token (token award window)", scaled(token_art, 128, 200))


@sprite(A, "UI.Loading.Dot", 48, 48, "one dot of the loading ring; the ring pulses its dots in turn")
def loading_dot(s, t):
    if t.crafted("loading_dot"):
        s.add(shadow(s, lambda f: circle(24, 24, 17, fill=f), t, 1.5, 2, 1.5, 0.35))
        s.add(sphere(s, 24, 24, 17, t.cream, t.accent_hi, t.accent, t.accent_dark))
    else:
        hexd = pts_d(regular_pts(24, 24, 17, 6, 0))
        s.add(glow(s, lambda f: path(hexd, fill=f), t.accent, 3, 0.9))
        s.add(path(hexd, fill=t.accent_hi, stroke=t.cream, stroke_width=2))


# ----------------------------------------------------------------------- level button badges

def badge(inner):
    def fn(s, t):
        c = 48
        if t.crafted("badge"):
            s.add(shadow(s, lambda f: circle(c, c, 40, fill=f), t, 2, 3, 2.5, 0.4))
            s.add(circle(c, c, 40, fill=s.linear(0, 8, 0, 88, [(0, t.accent_hi), (0.4, t.accent), (1, t.accent_dark)]),
                         stroke=t.cream, stroke_width=4))
        else:
            octd = badge_d(t, "buttonSides", c, c, 40, 22.5)
            s.add(glow(s, lambda f: path(octd, fill=f), t.accent2, 4, 0.8))
            s.add(path(octd, fill=t.cream_dark, stroke=t.accent2, stroke_width=3))
        start = len(s.body)
        inner(s, t)
        parts = s.body[start:]
        del s.body[start:]
        s.add(group(parts, transform="translate(16,16) scale(0.5)"))
    return fn


def two_cups(s, t):
    for dx in (2, 60):
        s.add(group(glyph_parts(g_cup, t), transform=f"translate({dx},26) scale(0.58)"))


def glyph_parts(fn, t):
    if t.crafted("glyph_parts"):
        return [group(fn(t.ink, 12, t.ink)), group(fn(t.cream, 0, t.ink))]
    edge = t.colour("glyph_edge", t.cream_dark)
    return [group(fn(edge, 7, edge)), group(fn(t.colour("glyph", "#ffffff"), 0, edge))]


add(A, "UI.Level.Star", 64, 64, "small star on a level button (collected)",
    scaled(lambda s, t: star_art(s, t, True), 128, 64))
add(A, "UI.Level.Star.Empty", 64, 64, "small star on a level button (not collected)",
    scaled(lambda s, t: star_art(s, t, False), 128, 64))
add(A, "UI.Level.Done", 96, 96, "badge: level complete", badge(lambda s, t: s.add(glyph_parts(g_check, t))))
add(A, "UI.Level.TwoCup", 96, 96, "badge: a two-cup level", badge(two_cups))
add(A, "UI.Level.Jewel", 96, 96, "badge: a jewel-collect level",
    badge(lambda s, t: s.add(group(_jewel_parts(s, t), transform="translate(16,16)"))))
add(A, "UI.Level.Lock", 96, 96, "badge: locked", badge(lambda s, t: s.add(glyph_parts(g_lock, t))))


def _jewel_parts(s, t):
    start = len(s.body)
    art_machinery.jewel(0)(s, t)
    parts = s.body[start:]
    del s.body[start:]
    return parts


# -------------------------------------------------------------------------- theme display icon

def theme_icon(t):
    """The theme's own picture for the theme manager and unlock screens: a little machine."""
    s = Svg(256, 256)
    s.glow_scale = t.shape("glow")
    d = cut_d(t, 8, 8, 240, 240, 40)
    s.add(path(d, fill=s.linear(0, 8, 0, 248, [(0, t.bg if t.crafted("theme_icon") else t.bg_mid), (1, t.bg_dark)])))
    cp = s.clip(path(d))
    start = len(s.body)
    for i in range(4):
        for j in range(4):
            if t.crafted("theme_icon"):
                s.add(circle(32 + i * 64, 32 + j * 64, 5, fill=t.bg_hole, opacity="0.6"))
            else:
                s.add(circle(32 + i * 64, 32 + j * 64, 2, fill=t.accent, opacity="0.5"))
    s.add(group(wood_bar(s, t, 18, 92, 160, 18, seed=4), transform="rotate(16 98 101)"))
    cup_start = len(s.body)
    art_machinery.cup("Yellow")(s, t)
    cup_parts = s.body[cup_start:]
    del s.body[cup_start:]
    s.add(group(cup_parts, transform="translate(126,148) scale(0.52)"))
    for colour, x, y in (("Red", 66, 72), ("Yellow", 180, 118)):
        b = len(s.body)
        art_components.ball(colour)(s, t)
        art_components.ball_reflection(s, t)
        parts = s.body[b:]
        del s.body[b:]
        k = 0.62
        s.add(group(parts, transform=f"translate({x - 48 * k:.1f},{y - 48 * k:.1f}) scale({k})"))
    if t.crafted("theme_icon"):
        s.add(path("M150,86 Q166,92 172,104", fill="none", stroke=t.ink_soft, stroke_width=3,
                   stroke_linecap="round", stroke_dasharray="2 7"))
    else:
        s.add(path("M150,86 Q166,92 172,104", fill="none", stroke=t.accent, stroke_width=3,
                   stroke_linecap="round", stroke_dasharray="2 7"))
    parts = s.body[start:]
    del s.body[start:]
    s.add(group(parts, clip_path=cp))
    if t.crafted("theme_icon"):
        s.add(path(d, fill="none", stroke=t.wood_mid, stroke_width=10))
        s.add(path(d, fill="none", stroke=t.brass, stroke_width=3))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=10), t.accent2, 6, 0.8))
        s.add(path(d, fill="none", stroke=t.accent2_hi, stroke_width=4))
    return s

"""UI: panels, windows, bars, buttons in three widths and their states, sliders, toggles and
scroll indicators. One SVG pixel is one unit of the 1440 x 2560 reference canvas.

Sliced sprites keep everything that must not stretch (rounded or cut corners, shadows, studs)
inside their 9-slice borders; along the stretched middle the drawing is uniform."""

from svg import (circle, ellipse, group, line, path, poly, polyline, rect, rounded_rect_d, pts_d,
                 chamfer_pts, regular_pts, star_pts)
from common import shadow, glow, sphere, specular, wood_bar, corner_d, cut_d, badge_d
from registry import sprite, add

A = "UI"


def box_d(t, x, y, w, h, r):
    return corner_d(t, x, y, w, h, r)


# --------------------------------------------------------------------------------------- panels

def panel(kind):
    def fn(s, t):
        W, H = s.width, s.height
        m = {"panel": 12, "inset": 6, "window": 16}[kind]
        x, y, w, h = m, m * 0.7, W - 2 * m, H - 2 * m
        r = {"panel": 34, "inset": 26, "window": 56}[kind]
        d = box_d(t, x, y, w, h, r)
        if t.crafted("panel"):
            if kind == "inset":
                s.add(path(d, fill=t.cream_mid))
                s.add(path(d, fill="none", stroke=s.linear(0, y, 0, y + h, [(0, t.ink_soft, 0.55), (0.3, t.ink_soft, 0.1),
                                                                          (1, "#ffffff", 0.6)]), stroke_width=8))
                s.add(path(d, fill="none", stroke=t.cream_dark, stroke_width=2))
                return
            s.add(shadow(s, lambda f: path(d, fill=f), t, 4, 7, 6, 0.4))
            if kind == "window":
                s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (0.5, t.wood), (1, t.wood_mid)])))
                inner = rounded_rect_d(x + 22, y + 22, w - 44, h - 44, r - 18)
                s.add(path(inner, fill=t.cream))
                s.add(path(inner, fill="none", stroke=t.wood_dark, stroke_width=3))
                s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=3))
                for cx, cy in ((x + 11, y + 11 + 30), (x + w - 11, y + 11 + 30), (x + 11, y + h - 41), (x + w - 11, y + h - 41)):
                    pass
                for cx, cy in ((x + 34, y + 11), (x + w - 34, y + 11), (x + 34, y + h - 11), (x + w - 34, y + h - 11)):
                    s.add(circle(cx, cy, 6, fill=s.radial(cx - 2, cy - 2, 8, [(0, t.brass_hi), (1, t.brass_dark)]),
                                 stroke=t.brass_dark, stroke_width=1))
                s.add(path(f"M{x + r},{y + 5} H{x + w - r}", stroke=t.wood_hi, stroke_width=3, opacity="0.8"))
            else:
                s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, "#fffaf0"), (0.15, t.cream), (1, t.cream_mid)])))
                s.add(path(d, fill="none", stroke=t.wood_mid, stroke_width=6))
                s.add(path(box_d(t, x + 9, y + 9, w - 18, h - 18, r - 8), fill="none", stroke=t.cream_dark,
                           stroke_width=2))
        else:
            if kind == "inset":
                s.add(path(d, fill=t.cream_dark, opacity="0.9"))
                s.add(path(d, fill="none", stroke=t.accent_dark, stroke_width=2.5))
                return
            edge = t.accent if kind == "panel" else t.accent2
            s.add(shadow(s, lambda f: path(d, fill=f), t, 4, 7, 7, 0.6))
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), edge, 5, 0.6))
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.cream), (1, t.cream_dark)]), opacity="0.96"))
            s.add(path(d, fill="none", stroke=edge, stroke_width=3.5))
            if kind == "window":
                s.add(path(box_d(t, x + 14, y + 14, w - 28, h - 28, r - 12), fill="none", stroke=t.accent,
                           stroke_width=1.5, opacity="0.45"))
    return fn


add(A, "UI.Panel", 240, 240, "panel behind grouped content; 9-slice", panel("panel"), border=[60, 60, 60, 60])
add(A, "UI.Panel.Inset", 200, 200, "recessed area inside a panel; 9-slice", panel("inset"), border=[48, 48, 48, 48])
add(A, "UI.Window", 480, 480, "modal window frame; 9-slice", panel("window"), border=[110, 110, 110, 110])


@sprite(A, "UI.Window.Header", 480, 160, "title plate on top of a window; stretches sideways",
        border=[120, 0, 120, 0])
def window_header(s, t):
    x, y, w, h = 14, 14, 452, 124
    d = box_d(t, x, y, w, h, 40)
    if t.crafted("window_header"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 6, 5, 0.4))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent_hi), (0.3, t.accent), (1, t.accent_dark)])))
        s.add(path(d, fill="none", stroke=t.brass, stroke_width=6))
        s.add(path(d, fill="none", stroke=t.brass_dark, stroke_width=1.5))
        s.add(path(f"M{x + 40},{y + 14} H{x + w - 40}", stroke="#ffffff", stroke_width=4, opacity="0.4",
                   stroke_linecap="round"))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), t.accent2, 6, 0.8))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.colour("header_top", "#5a2ad0")), (1, t.colour("header_bottom", "#2a0f70"))])))
        s.add(path(d, fill="none", stroke=t.accent2_hi, stroke_width=3))
        s.add(path(f"M{x + 36},{y + 10} H{x + w - 36}", stroke="#ffffff", stroke_width=2, opacity="0.5"))


@sprite(A, "UI.HeaderBar", 480, 220, "navigation bar along the top of a screen; 9-slice",
        border=[60, 70, 60, 40])
def header_bar(s, t):
    W, H = 480, 220
    if t.crafted("header_bar"):
        s.add(rect(0, H - 34, W, 30, fill=s.linear(0, H - 34, 0, H - 4, [(0, t.shadow, 0.35), (1, t.shadow, 0)])))
        s.add(rect(0, 0, W, H - 30, fill=s.linear(0, 0, 0, H - 30, [(0, t.wood_hi), (0.2, t.wood), (1, t.wood_mid)])))
        for y in (44, 96, 140):
            s.add(path(f"M0,{y} C120,{y + 4} 360,{y - 4} 480,{y}", stroke=t.grain, stroke_width=2, fill="none",
                       opacity="0.45"))
        s.add(rect(0, H - 40, W, 10, fill=s.linear(0, H - 40, 0, H - 30, [(0, t.brass_hi), (1, t.brass_dark)])))
    else:
        s.add(rect(0, H - 34, W, 30, fill=s.linear(0, H - 34, 0, H - 4, [(0, t.shadow, 0.55), (1, t.shadow, 0)])))
        s.add(rect(0, 0, W, H - 30, fill=s.linear(0, 0, 0, H - 30, [(0, t.cream_dark), (1, t.cream)])))
        s.add(glow(s, lambda f: line(0, H - 33, W, H - 33, stroke=f, stroke_width=6), t.accent, 4, 0.9))
        s.add(line(0, H - 33, W, H - 33, stroke=t.accent_hi, stroke_width=3))


@sprite(A, "UI.Ribbon", 640, 160, "title ribbon with folded tails; stretches sideways", border=[170, 0, 170, 0])
def ribbon(s, t):
    body = [(70, 24), (570, 24), (570, 116), (70, 116)]
    tail_l = [(10, 50), (110, 50), (110, 140), (10, 140), (44, 95)]
    tail_r = [(630, 50), (530, 50), (530, 140), (630, 140), (596, 95)]
    if t.crafted("ribbon"):
        main, dark, hi = t.accent2, t.accent2_dark, t.accent2_hi
    else:
        main, dark, hi = t.colour("ribbon", "#7a2ae0"), t.colour("ribbon_dark", "#3a0f80"), t.accent2_hi
    for tail in (tail_l, tail_r):
        s.add(shadow(s, lambda f, p=tail: poly(p, fill=f), t, 3, 5, 4, 0.4))
        s.add(poly(tail, fill=dark))
    s.add(poly([(70, 116), (110, 140), (110, 116)], fill="#000000", opacity="0.4"))
    s.add(poly([(570, 116), (530, 140), (530, 116)], fill="#000000", opacity="0.4"))
    s.add(shadow(s, lambda f: poly(body, fill=f), t, 3, 5, 4, 0.4))
    s.add(poly(body, fill=s.linear(0, 24, 0, 116, [(0, hi), (0.3, main), (1, dark)])))
    if t.crafted("ribbon"):
        s.add(line(70, 34, 570, 34, stroke="#ffffff", stroke_width=3, opacity="0.4"))
        s.add(line(70, 106, 570, 106, stroke=dark, stroke_width=3, stroke_dasharray="12 8", opacity="0.6"))
    else:
        s.add(glow(s, lambda f: poly(body, fill="none", stroke=f, stroke_width=6), t.accent2, 5, 0.7))
        s.add(poly(body, fill="none", stroke=t.accent2_hi, stroke_width=2.5))


@sprite(A, "UI.Counter", 240, 100, "pill behind a count (\"x 12\"); 9-slice", border=[50, 44, 50, 44])
def counter(s, t):
    d = box_d(t, 6, 8, 228, 84, 42)
    if t.crafted("counter"):
        s.add(path(d, fill=t.ink, opacity="0.55"))
        s.add(path(d, fill="none", stroke=s.linear(0, 8, 0, 92, [(0, t.shadow, 0.6), (1, "#ffffff", 0.35)]),
                   stroke_width=4))
    else:
        s.add(path(d, fill=t.cream_dark, opacity="0.85"))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=2.5, opacity="0.8"))


@sprite(A, "UI.Inventory.Slot", 260, 260, "frame of an inventory slot (the piece picture sits inside)")
def inventory_slot(s, t):
    d = box_d(t, 14, 12, 228, 228, 46)
    if t.crafted("inventory_slot"):
        s.add(shadow(s, lambda f: path(d, fill=f), t, 4, 6, 5, 0.4))
        s.add(path(d, fill=s.linear(0, 12, 0, 240, [(0, "#fffaf0"), (1, t.cream_mid)])))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=8))
        s.add(path(box_d(t, 24, 22, 208, 208, 38), fill="none", stroke=t.accent_dark, stroke_width=1.5, opacity="0.5"))
        for cx, cy in ((40, 38), (216, 38), (40, 214), (216, 214)):
            s.add(circle(cx, cy, 5, fill=t.brass, stroke=t.brass_dark, stroke_width=1))
    else:
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), t.accent, 5, 0.7))
        s.add(path(d, fill=s.linear(0, 12, 0, 240, [(0, t.cream), (1, t.cream_dark)]), opacity="0.92"))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=3.5))
        for p in chamfer_pts(14, 12, 228, 228, 37):
            s.add(circle(p[0], p[1], 3.5, fill=t.accent_hi))


@sprite(A, "UI.Glow", 400, 400, "soft burst behind a star, medal or reward")
def ui_glow(s, t):
    c = 200
    col = t.gold_hi if t.crafted("ui_glow") else t.accent
    rays = []
    for k in range(12):
        rays.append(group([poly([(c - 14, c), (c + 14, c), (c + 4, 8), (c - 4, 8)], fill=col, opacity="0.35")],
                          transform=f"rotate({k * 30} {c} {c})"))
    s.add(group(rays, filter=s.blur(4)))
    s.add(circle(c, c, c, fill=s.radial(c, c, c, [(0, col, 0.9), (0.35, col, 0.45), (1, col, 0)])))


@sprite(A, "UI.Divider", 400, 16, "thin rule between rows; stretches sideways", border=[40, 0, 40, 0])
def divider(s, t):
    col = t.wood_mid if t.crafted("divider") else t.accent
    s.add(rect(8, 5, 384, 4, rx=2, fill=s.linear(8, 0, 392, 0, [(0, col, 0), (0.1, col, 0.8), (0.9, col, 0.8), (1, col, 0)])))
    if t.crafted("divider"):
        s.add(rect(8, 9, 384, 2, fill="#ffffff", opacity="0.5"))


# -------------------------------------------------------------------------------------- buttons

def colours(t, kind):
    """(hi, base, dark, edge) of a button kind."""
    w = t.crafted("colours")
    table = {
        "": (t.accent_hi, t.accent, t.accent_dark, t.accent_dark if w else t.accent),
        "Alt": (("#fffaf0", t.cream, t.cream_dark, t.wood_mid) if w else
                (t.colour("alt_hi", "#2a3170"), t.cream, t.cream_dark, t.accent2)),
        "Go": (t.go_hi, t.go, t.go_dark, t.go_dark if w else t.go),
        "Stop": (t.stop_hi, t.stop, t.stop_dark, t.stop_dark if w else t.stop),
        "Activate": (t.accent2_hi, t.accent2, t.accent2_dark, t.accent2_dark if w else t.accent2),
        "Disabled": (("#ddd3c2", t.disabled, t.disabled_dark, t.disabled_dark) if w else
                     (t.colour("disabled_hi", "#4a5288"), t.disabled, t.disabled_dark, t.colour("disabled_edge", "#5a6296"))),
    }
    return table[kind]


def button_body(s, t, x, y, w, h, r, kind, pressed):
    """A raised button; pressed sinks it onto its base. Returns the face rectangle."""
    hi, base, dark, edge = colours(t, kind)
    lip = 4 if pressed else 12
    if t.crafted("button_body"):
        fy = y + (12 - lip)
        full = box_d(t, x, y, w, h, r)
        s.add(shadow(s, lambda f: path(full, fill=f), t, 2, 5 if not pressed else 3, 4, 0.35))
        s.add(path(box_d(t, x, fy, w, h - (12 - lip), r), fill=dark))
        face = box_d(t, x, fy, w, h - 12, r)
        s.add(path(face, fill=s.linear(0, fy, 0, fy + h - 12, [(0, hi), (0.45, base), (1, dark if pressed else base)])))
        s.add(path(face, fill="none", stroke=dark, stroke_width=2))
        s.add(path(f"M{x + r},{fy + 7} H{x + w - r}", stroke="#ffffff", stroke_width=5,
                   opacity="0.25" if pressed else "0.45", stroke_linecap="round"))
        return fy
    fy = y + (4 if pressed else 0)
    face = box_d(t, x, fy, w, h - 8, r)
    s.add(shadow(s, lambda f: path(face, fill=f), t, 2, 6 if not pressed else 3, 5, 0.6))
    s.add(glow(s, lambda f: path(face, fill="none", stroke=f, stroke_width=8), edge if kind != "Disabled" else dark,
               6 if pressed else 4, 0.9 if pressed else 0.6))
    top, bottom = (base, dark) if kind not in ("", "Alt") else ((t.colour("button_top", "#6a3cff"), t.colour("button_bottom", "#2a1280")) if kind == "" else (t.cream, t.cream_dark))
    s.add(path(face, fill=s.linear(0, fy, 0, fy + h - 8, [(0, top), (1, bottom)])))
    if pressed:
        s.add(path(face, fill=edge, opacity="0.18"))
    s.add(path(face, fill="none", stroke=edge if kind != "" else t.accent, stroke_width=3.5))
    s.add(path(f"M{x + r},{fy + 8} H{x + w - r}", stroke="#ffffff", stroke_width=2, opacity="0.55"))
    return fy


def button(kind, pressed):
    def fn(s, t):
        W, H = s.width, s.height
        button_body(s, t, 10, 8, W - 22, H - 20, 42, kind, pressed)
    return fn


for _size, _w, _h in (("Small", 240, 150), ("Medium", 440, 170), ("Wide", 720, 190)):
    add(A, f"UI.Button.{_size}", _w, _h, f"{_size.lower()} button; 9-slice", button("", False),
        border=[64, 64, 64, 64])
    add(A, f"UI.Button.{_size}.Pressed", _w, _h, f"{_size.lower()} button held down; 9-slice", button("", True),
        border=[64, 64, 64, 64])
    add(A, f"UI.Button.{_size}.Disabled", _w, _h, f"{_size.lower()} button that cannot be pressed; 9-slice",
        button("Disabled", False), border=[64, 64, 64, 64])

for _kind, _about in (("Alt", "secondary button (cancel, back)"), ("Go", "Go button of a level"),
                      ("Stop", "stop button with the run countdown"), ("Activate", "activate button of a level")):
    add(A, f"UI.Button.{_kind}", 440, 170, _about + "; 9-slice", button(_kind, False), border=[64, 64, 64, 64])
    add(A, f"UI.Button.{_kind}.Pressed", 440, 170, _about + ", held down; 9-slice", button(_kind, True),
        border=[64, 64, 64, 64])


def round_button(kind, pressed, glyph=None):
    def fn(s, t):
        W = s.width
        hi, base, dark, edge = colours(t, kind)
        c = W / 2
        r = W / 2 - 14
        if t.crafted("round_button"):
            lip = 4 if pressed else 10
            s.add(shadow(s, lambda f: circle(c, c + 4, r, fill=f), t, 2, 5, 4, 0.35))
            s.add(circle(c, c - 6 + lip, r, fill=dark))
            fy = c - 6 + (10 - lip) * 0.5
            s.add(circle(c, fy, r, fill=s.linear(0, fy - r, 0, fy + r, [(0, hi), (0.5, base), (1, dark if pressed else base)]),
                         stroke=dark, stroke_width=2))
            s.add(path(f"M{c - r * 0.6:.1f},{fy - r * 0.55:.1f} A{r * 0.8:.1f},{r * 0.8:.1f} 0 0 1 {c + r * 0.6:.1f},{fy - r * 0.55:.1f}",
                       fill="none", stroke="#ffffff", stroke_width=5, opacity="0.4", stroke_linecap="round"))
        else:
            fy = c - 3 + (3 if pressed else 0)
            octd = badge_d(t, "buttonSides", c, fy, r, 22.5)
            s.add(glow(s, lambda f: path(octd, fill="none", stroke=f, stroke_width=8), edge, 6 if pressed else 4, 0.7))
            top, bottom = (base, dark) if kind != "" else (t.colour("button_top", "#6a3cff"), t.colour("button_bottom", "#2a1280"))
            s.add(path(octd, fill=s.linear(0, fy - r, 0, fy + r, [(0, top), (1, bottom)])))
            s.add(path(octd, fill="none", stroke=edge if kind != "" else t.accent, stroke_width=3.5))
        if glyph:
            glyph(s, t, c, fy)
    return fn


add(A, "UI.Button.Round", 180, 180, "round button for an icon", round_button("", False))
add(A, "UI.Button.Round.Pressed", 180, 180, "round button held down", round_button("", True))
add(A, "UI.Button.Round.Disabled", 180, 180, "round button that cannot be pressed", round_button("Disabled", False))


def ff_glyph(s, t, c, cy):
    col = t.cream if t.crafted("ff_glyph") else "#ffffff"
    tri = lambda x0: [(x0, cy - 30), (x0 + 34, cy), (x0, cy + 30)]
    for x0 in (c - 38, c - 4):
        if t.crafted("ff_glyph"):
            s.add(poly(tri(x0), fill=t.ink, stroke=t.ink, stroke_width=9, stroke_linejoin="round", opacity="0.6"))
        s.add(poly(tri(x0), fill=col, stroke=col, stroke_width=4, stroke_linejoin="round"))


add(A, "UI.Button.FastForward", 200, 200, "hold-to-fast-forward button (picture included)",
    round_button("Go", False, ff_glyph))
add(A, "UI.Button.FastForward.Pressed", 200, 200, "fast-forward button held down",
    round_button("Go", True, ff_glyph))


def level_button(pressed):
    def fn(s, t):
        x, y, w, h = 14, 10, 212, 212
        lip = 4 if pressed else 14
        if t.crafted("level_button"):
            full = rounded_rect_d(x, y, w, h, 34)
            s.add(shadow(s, lambda f: path(full, fill=f), t, 3, 6, 5, 0.4))
            s.add(path(rounded_rect_d(x, y + 14 - lip, w, h - 14 + lip, 34), fill=t.wood_dark))
            fy = y + 14 - lip
            face = rounded_rect_d(x, fy, w, h - 14, 34)
            s.add(path(face, fill=s.linear(0, fy, 0, fy + h, [(0, t.wood_hi), (0.4, t.wood), (1, t.wood_mid)])))
            s.add(path(rounded_rect_d(x + 16, fy + 16, w - 32, h - 46, 22),
                       fill=s.linear(0, fy, 0, fy + h, [(0, "#fffaf0"), (1, t.cream_mid)])))
            s.add(path(rounded_rect_d(x + 16, fy + 16, w - 32, h - 46, 22), fill="none", stroke=t.wood_dark,
                       stroke_width=2))
            s.add(path(face, fill="none", stroke=t.wood_dark, stroke_width=2.5))
        else:
            fy = y + (5 if pressed else 0)
            face = cut_d(t, x, fy, w, h - 10, 34)
            s.add(shadow(s, lambda f: path(face, fill=f), t, 3, 6, 6, 0.6))
            s.add(glow(s, lambda f: path(face, fill="none", stroke=f, stroke_width=8), t.accent, 6 if pressed else 4, 0.7))
            s.add(path(face, fill=s.linear(0, fy, 0, fy + h, [(0, t.colour("level_top", "#2a3378")), (1, t.cream_dark)])))
            s.add(path(face, fill="none", stroke=t.accent, stroke_width=3.5))
            s.add(path(cut_d(t, x + 14, fy + 14, w - 28, h - 38, 24), fill="none", stroke=t.accent2,
                       stroke_width=1.5, opacity="0.6"))
    return fn


add(A, "UI.Button.Level", 240, 240, "level button of a group menu (number is a label)", level_button(False))
add(A, "UI.Button.Level.Pressed", 240, 240, "level button held down", level_button(True))


# -------------------------------------------------------------------------- sliders and toggles

def groove(s, t, x, y, w, h, filled):
    d = box_d(t, x, y, w, h, h / 2)
    if t.crafted("groove"):
        if filled:
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent_hi), (0.5, t.accent), (1, t.accent_dark)])))
            s.add(path(d, fill="none", stroke=t.accent_dark, stroke_width=2))
        else:
            s.add(path(d, fill=t.ink, opacity="0.35"))
            s.add(path(d, fill="none", stroke=s.linear(0, y, 0, y + h, [(0, t.shadow, 0.7), (1, "#ffffff", 0.6)]),
                       stroke_width=3))
    else:
        if filled:
            s.add(glow(s, lambda f: path(d, fill=f), t.accent, 4, 0.8))
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.accent_hi), (1, t.accent_mid)])))
        else:
            s.add(path(d, fill=t.cream_dark))
            s.add(path(d, fill="none", stroke=t.accent_dark, stroke_width=2.5))


add(A, "UI.Slider.Track", 400, 56, "slider groove; 9-slice", lambda s, t: groove(s, t, 8, 10, 384, 36, False),
    border=[28, 28, 28, 28])
add(A, "UI.Slider.Fill", 400, 56, "filled part of a slider; 9-slice", lambda s, t: groove(s, t, 8, 10, 384, 36, True),
    border=[28, 28, 28, 28])


@sprite(A, "UI.Slider.Handle", 112, 112, "slider knob")
def slider_handle(s, t):
    c = 56
    if t.crafted("slider_handle"):
        s.add(shadow(s, lambda f: circle(c, c, 40, fill=f), t, 3, 5, 4, 0.4))
        s.add(sphere(s, c, c, 40, t.brass_hi, t.brass, t.brass_mid, t.brass_dark))
        s.add(circle(c, c, 40, fill="none", stroke=t.brass_dark, stroke_width=2))
        for dx in (-10, 0, 10):
            s.add(line(c + dx, c - 14, c + dx, c + 14, stroke=t.brass_dark, stroke_width=3, stroke_linecap="round",
                       opacity="0.7"))
        s.add(specular(c, c, 40, 0.7))
    else:
        hexd = pts_d(regular_pts(c, c, 40, 6, 0))
        s.add(glow(s, lambda f: path(hexd, fill=f), t.accent, 6, 0.8))
        s.add(path(hexd, fill=t.cream, stroke=t.accent_hi, stroke_width=4))
        s.add(path(pts_d(regular_pts(c, c, 16, 6, 0)), fill=t.accent))


def toggle(on):
    def fn(s, t):
        x, y, w, h = 8, 12, 164, 76
        d = box_d(t, x, y, w, h, h / 2)
        kx = x + w - h / 2 if on else x + h / 2
        if t.crafted("toggle"):
            s.add(path(d, fill=t.accent if on else t.disabled))
            s.add(path(d, fill="none", stroke=s.linear(0, y, 0, y + h, [(0, t.shadow, 0.6), (1, "#ffffff", 0.5)]),
                       stroke_width=4))
            s.add(shadow(s, lambda f: circle(kx, y + h / 2, 30, fill=f), t, 2, 4, 3, 0.4))
            s.add(sphere(s, kx, y + h / 2, 30, "#ffffff", t.cream, t.cream_mid, t.cream_dark))
            s.add(circle(kx, y + h / 2, 30, fill="none", stroke=t.wood_mid, stroke_width=2))
        else:
            col = t.accent if on else t.disabled
            if on:
                s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=8), col, 5, 0.8))
            s.add(path(d, fill=t.cream_dark))
            s.add(path(d, fill="none", stroke=col, stroke_width=3.5))
            hexd = pts_d(regular_pts(kx, y + h / 2, 28, 6, 0))
            s.add(path(hexd, fill=t.accent if on else t.colour("disabled_edge", "#5a6296"), stroke="#ffffff", stroke_width=2))
    return fn


add(A, "UI.Toggle.On", 180, 100, "switch toggle, on", toggle(True))
add(A, "UI.Toggle.Off", 180, 100, "switch toggle, off", toggle(False))


# --------------------------------------------------------------------------- scroll indicators

def scroll_bar(thumb):
    def fn(s, t):
        H = s.height
        d = box_d(t, 6, 4, 20, H - 8, 10)
        if thumb:
            col = t.wood_mid if t.crafted("scroll_bar") else t.accent
            s.add(path(d, fill=col, opacity="0.95"))
        else:
            s.add(path(d, fill=t.ink if t.crafted("scroll_bar") else t.accent_dark, opacity="0.25"))
    return fn


add(A, "UI.Scroll.Track", 32, 240, "scroll bar groove; 9-slice", scroll_bar(False), border=[16, 16, 16, 16])
add(A, "UI.Scroll.Thumb", 32, 120, "scroll bar thumb; 9-slice", scroll_bar(True), border=[16, 16, 16, 16])


def scroll_arrow(up):
    def fn(s, t):
        pts = [(14, 48), (48, 16), (82, 48)] if up else [(14, 16), (48, 48), (82, 16)]
        if t.crafted("scroll_arrow"):
            s.add(polyline(pts, fill="none", stroke=t.ink, stroke_width=16, stroke_linecap="round",
                           stroke_linejoin="round", opacity="0.55"))
            s.add(polyline(pts, fill="none", stroke=t.cream, stroke_width=9, stroke_linecap="round",
                           stroke_linejoin="round"))
        else:
            s.add(glow(s, lambda f: polyline(pts, fill="none", stroke=f, stroke_width=10), t.accent, 4, 0.8))
            s.add(polyline(pts, fill="none", stroke=t.accent_hi, stroke_width=6, stroke_linejoin="miter"))
    return fn


add(A, "UI.Scroll.Up", 96, 64, "more content above", scroll_arrow(True))
add(A, "UI.Scroll.Down", 96, 64, "more content below", scroll_arrow(False))


def scroll_dot(active):
    def fn(s, t):
        if t.crafted("scroll_dot"):
            s.add(circle(16, 16, 11 if active else 8, fill=t.accent if active else t.ink,
                         opacity="1" if active else "0.35"))
            if active:
                s.add(circle(16, 16, 11, fill="none", stroke=t.cream, stroke_width=2.5))
        else:
            hexd = pts_d(regular_pts(16, 16, 12 if active else 8, 6, 0))
            if active:
                s.add(glow(s, lambda f: path(hexd, fill=f), t.accent, 3, 0.9))
            s.add(path(hexd, fill=t.accent_hi if active else t.disabled))
    return fn


add(A, "UI.Scroll.Dot", 32, 32, "page dot", scroll_dot(False))
add(A, "UI.Scroll.Dot.Active", 32, 32, "page dot of the page shown", scroll_dot(True))

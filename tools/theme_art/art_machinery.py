"""Track.Components, continued: cups, marble buttons, platforms, traps, steps, the spinner,
jewels, coins and the marble spawner."""

import math

from svg import (circle, ellipse, group, line, path, poly, polyline, rect, rounded_rect_d, pts_d,
                 chamfer_pts, regular_pts, star_pts)
from common import (shadow, glow, sphere, specular, bar_d, cut_d, wood_bar, mark_spot, mark_band, colour_of,
                    emblem, rot)
from registry import sprite, add

A = "Track.Components"
COLOURS = ("Yellow", "Red")


# ------------------------------------------------------------------------------------------- cups

def cup(colour):
    def fn(s, t):
        hi, base, mid, dark = colour_of(t, colour)
        if t.crafted("cup"):
            jar = t.shape("cupShape") == "jar"
            outer, inner, band = CUP_OUTLINES[t.shape("cupShape")]
            s.add(shadow(s, lambda f: path(outer, fill=f), t, 4, 5, 3))
            s.add(path(outer, fill=s.linear(6, 0, 202, 0, [(0, t.wood_hi), (0.4, t.wood), (1, t.wood_dark)])))
            cp = s.clip(path(outer))
            if t.shape("barPattern") == "grain":
                staves = [line(x, 0, x - (x - 104) * 0.1, 176, stroke=t.grain, stroke_width=1.5, opacity="0.55")
                          for x in range(30, 190, 22)]
                s.add(group(staves, clip_path=cp))
            # the back wall seen through the open top
            s.add(path(inner, fill=s.linear(0, 12, 0, 154, [(0, t.wood_dark), (1, "#4a2a12")])))
            s.add(path(inner, fill=s.linear(24, 0, 184, 0, [(0, "#000000", 0.35), (0.3, "#000000", 0),
                                                             (1, "#000000", 0.2)])))
            # colour band round the foot and a painted badge on the back wall
            s.add(path(band, fill=s.linear(0, 132, 0, 170, [(0, hi), (0.35, base), (1, dark)])))
            s.add(path("M18,132 H190", stroke=dark, stroke_width=2))
            if jar:
                # the glass of a sweet jar: a long shine down the left side
                s.add(path("M20,24 Q18,90 30,128", fill="none", stroke="#ffffff", stroke_width=6,
                           stroke_linecap="round", opacity="0.55"))
            s.add(emblem(s, t, colour, 104, 82, 30))
            # brass rims on the wall tops
            for x0, x1 in ((4, 26), (182, 204)):
                s.add(rect(x0, 6, x1 - x0, 10, rx=4, fill=s.linear(0, 6, 0, 16, [(0, t.brass_hi), (1, t.brass_dark)]),
                           stroke=t.brass_dark, stroke_width=1))
            s.add(path(outer, fill="none", stroke=t.wood_dark, stroke_width=2))
        else:
            walls = [(6, 8), (34, 164), (174, 164), (202, 8)]
            inner = pts_d([(22, 10), (44, 152), (164, 152), (186, 10)])
            s.add(path(inner, fill=s.linear(0, 10, 0, 152, [(0, t.cream_dark, 0.9), (1, base, 0.35)])))
            d = pts_d(walls, close=False)
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=14, stroke_linejoin="round"),
                       base, 6, 0.9))
            s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=16, stroke_linejoin="round",
                       stroke_linecap="square"))
            s.add(path(d, fill="none", stroke=base, stroke_width=6, stroke_linejoin="round",
                       stroke_linecap="square"))
            s.add(path(d, fill="none", stroke=hi, stroke_width=2, stroke_linejoin="round"))
            # chevrons on the back wall point down into the cup
            for k in range(3):
                y = 40 + k * 26
                s.add(polyline([(86, y), (104, y + 12), (122, y)], fill="none", stroke=base,
                               stroke_width=3, opacity=f"{0.35 + 0.2 * k:.2f}"))
            s.add(glow(s, lambda f: circle(104, 126, 20, fill=f), base, 5, 0.6))
            s.add(emblem(s, t, colour, 104, 126, 18))
    return fn


# outline, back wall and foot band of the crafted cup, by the style's cupShape: a bucket of
# staves, or a sweet jar with a round bottom
CUP_OUTLINES = {
    "bucket": ("M6,12 H202 L188,150 Q185,170 165,170 H43 Q23,170 20,150 Z",
               "M24,12 H184 L172,140 Q170,154 156,154 H52 Q38,154 36,140 Z",
               "M20,150 Q23,170 43,170 H165 Q185,170 188,150 L190,132 H18 Z"),
    "jar": ("M6,12 H202 L198,106 Q196,170 136,170 H72 Q12,170 10,106 Z",
            "M24,12 H184 L181,102 Q179,154 130,154 H78 Q29,154 27,102 Z",
            "M12,132 Q24,170 72,170 H136 Q184,170 196,132 Z"),
}


for _c in COLOURS:
    add(A, "Cup." + _c, 208, 176, f"cup that counts {_c.lower()} marbles; open at the top",
        cup(_c), body={"innerWidth": 150 / 512, "wallThickness": 16 / 512})


# -------------------------------------------------------------------------------- marble buttons

def marble_button(colour, pressed):
    def fn(s, t):
        hi, base, mid, dark = colour_of(t, colour)
        cap_top = 34 if pressed else 16
        if t.crafted("marble_button"):
            s.add(shadow(s, lambda f: rect(4, 38, 120, 14, rx=6, fill=f), t, 2, 3, 2))
            s.add(rect(22, cap_top, 84, 46 - cap_top, rx=8, fill=s.linear(0, cap_top, 0, 46, [
                (0, hi), (0.35, base), (1, dark)]), stroke=dark, stroke_width=1.5))
            if not pressed:
                s.add(path(f"M30,{cap_top + 5} H98", stroke="#ffffff", stroke_width=2.5, opacity="0.6",
                           stroke_linecap="round"))
            s.add(emblem(s, t, colour, 64, (cap_top + 44) / 2, min(11, (44 - cap_top) / 2 - 1))
                  if not pressed else [])
            s.add(rect(4, 38, 120, 14, rx=6, fill=s.linear(0, 38, 0, 52, [(0, t.brass_hi), (0.4, t.brass),
                                                                          (1, t.brass_dark)]),
                       stroke=t.brass_dark, stroke_width=1.2))
            s.add(circle(14, 45, 2.5, fill=t.brass_dark))
            s.add(circle(114, 45, 2.5, fill=t.brass_dark))
        else:
            cap = pts_d(chamfer_pts(24, cap_top, 80, 44 - cap_top, 7))
            s.add(glow(s, lambda f: path(cap, fill=f), base, 4 if not pressed else 6, 0.8))
            s.add(path(cap, fill=s.linear(0, cap_top, 0, 44, [(0, hi), (0.5, base), (1, dark)])))
            s.add(path(cap, fill="none", stroke=hi, stroke_width=2))
            if not pressed:
                s.add(emblem(s, t, colour, 64, (cap_top + 44) / 2, 10))
            base_d = pts_d(chamfer_pts(4, 40, 120, 12, 5))
            s.add(path(base_d, fill=t.wood_dark, stroke=t.accent, stroke_width=2))
    return fn


for _c in COLOURS:
    add(A, f"MarbleButton.{_c}", 128, 56, f"button a marble presses to move {_c.lower()} platforms",
        marble_button(_c, False))
    add(A, f"MarbleButton.{_c}.Pressed", 128, 56, f"the {_c.lower()} button once pressed",
        marble_button(_c, True))


# ------------------------------------------------------------------------------------- platforms

def platform(colour):
    def fn(s, t):
        hi, base, mid, dark = colour_of(t, colour)
        x, y, w, h = 4, 6, 312, 28
        d = bar_d(t, x, y, w, h) if not t.crafted("platform") else rounded_rect_d(x, y, w, h, 6)
        cp = s.clip(path(d))
        if t.crafted("platform"):
            s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, hi), (0.3, base), (1, dark)])))
        else:
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), base, 4, 0.85))
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (1, t.wood_dark)])))
        marks = []
        if colour == "Yellow":
            for k in range(9):
                marks.append(circle(36 + k * 31, 20, 5.5, fill=t.mark if t.crafted("platform") else hi,
                                    opacity="0.9"))
        else:
            for k in range(-1, 16):
                x0 = 20 + k * 22
                marks.append(poly([(x0, 34), (x0 + 10, 34), (x0 + 24, 6), (x0 + 14, 6)],
                                  fill=t.mark if t.crafted("platform") else hi, opacity="0.8"))
        s.add(group(marks, clip_path=cp))
        if t.crafted("platform"):
            for ex in (4, 292):
                s.add(rect(ex, y, 24, h, rx=6, fill=s.linear(0, y, 0, y + h, [(0, "#9aa1ab"), (1, "#3f444c")])))
                s.add(circle(ex + 12, 20, 3.5, fill="#d8dde4", stroke="#3f444c", stroke_width=1))
            s.add(path(d, fill="none", stroke=dark, stroke_width=1.5))
            s.add(path(f"M{x + 28},{y + 4} H{x + w - 28}", stroke="#ffffff", stroke_width=2, opacity="0.5"))
        else:
            s.add(path(d, fill="none", stroke=base, stroke_width=3))
    return fn


for _c in COLOURS:
    add(A, f"Platform.{_c}", 320, 40, f"platform that slides when a {_c.lower()} button is pressed",
        platform(_c), body={"length": 312 / 512, "thickness": 28 / 512})


# ---------------------------------------------------------------------------------- trap and step

def trap(lit):
    def fn(s, t):
        x, y, w, h = 4, 6, 152, 22
        if t.crafted("trap"):
            s.add(shadow(s, lambda f: rect(x, y, w, h, rx=4, fill=f), t, 2, 3, 2))
            s.add(wood_bar(s, t, x, y, w, h, seed=11))
            cp = s.clip(rect(x, y, w, h, rx=4))
            stripes = [poly([(x0, y + h), (x0 + 8, y + h), (x0 + 16, y), (x0 + 8, y)], fill=t.ink, opacity="0.35")
                       for x0 in range(20, 140, 16)]
            s.add(group(stripes, clip_path=cp))
            s.add(circle(80, 17, 7, fill=s.radial(78, 15, 8, [(0, "#d8dde4"), (1, "#4a4f58")]),
                         stroke="#30343b", stroke_width=1.2))
            for lx in (24, 136):
                if lit:
                    s.add(circle(lx, 17, 9, fill="#ff5a3c", opacity="0.45"))
                    s.add(circle(lx, 17, 5, fill="#ffd2a0"))
                else:
                    s.add(circle(lx, 17, 5, fill="#6b2016", stroke=t.brass_dark, stroke_width=1.5))
        else:
            d = cut_d(t, x, y, w, h, 8)
            col = t.stop if lit else t.accent
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=5), col, 3.5, 0.8))
            s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (1, t.wood_dark)])))
            s.add(path(d, fill="none", stroke=col, stroke_width=2.5))
            for k in range(6):
                x0 = 26 + k * 20
                s.add(polyline([(x0, 11), (x0 + 7, 17), (x0, 23)], fill="none", stroke=col, stroke_width=2,
                               opacity="0.8" if lit else "0.45"))
            s.add(path(pts_d(regular_pts(80, 17, 6, 6, 0)), fill=t.cream_dark, stroke=col, stroke_width=2))
    return fn


add(A, "Trap", 160, 32, "hinged trap flap at rest (turns on its middle)", trap(False),
    body={"length": 152 / 512, "thickness": 22 / 512})
add(A, "Trap.Open", 160, 32, "overlay of the trap faded in as the flap swings open", trap(True))


@sprite(A, "Step", 160, 64, "step block that rises and falls", body={"width": 152 / 512, "height": 52 / 512})
def step(s, t):
    x, y, w, h = 4, 6, 152, 52
    if t.crafted("step"):
        d = rounded_rect_d(x, y, w, h, 6)
        s.add(shadow(s, lambda f: path(d, fill=f), t, 3, 4, 2.5))
        s.add(wood_bar(s, t, x, y, w, h, seed=5, shade=False))
        s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=2))
        s.add(rect(x, y, w, 10, rx=5, fill=s.linear(0, y, 0, y + 10, [(0, t.brass_hi), (1, t.brass_mid)]),
                   stroke=t.brass_dark, stroke_width=1))
        for cx in (16, 144):
            s.add(circle(cx, 40, 3.5, fill=t.brass, stroke=t.brass_dark, stroke_width=1))
    else:
        d = cut_d(t, x, y, w, h, 10)
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), t.accent, 4, 0.8))
        s.add(path(d, fill=s.linear(0, y, 0, y + h, [(0, t.wood_hi), (1, t.wood_dark)])))
        s.add(path(d, fill="none", stroke=t.accent, stroke_width=3))
        for k in range(3):
            s.add(line(24, 24 + k * 10, 136, 24 + k * 10, stroke=t.accent, stroke_width=1.5, opacity="0.45"))
        s.add(path(f"M{x + 12},{y + 4} H{x + w - 12}", stroke="#ffffff", stroke_width=1.5, opacity="0.7"))


# ----------------------------------------------------------------------------------------- spinner

def plus(quarter):
    # Plus.(q+1) is lit correctly when the spinner has turned q quarter turns anticlockwise:
    # the top-left light then falls on the arm that started top-right, and so on round.
    light = [(-1, -1), (1, -1), (1, 1), (-1, 1)][quarter]

    def fn(s, t):
        c = 112
        lx, ly = light
        arm, half = 104, 20
        if t.crafted("plus"):
            d = (f"M{c - half},{c - arm + half} A{half},{half} 0 0 1 {c + half},{c - arm + half} "
                 f"V{c - half} H{c + arm - half} A{half},{half} 0 0 1 {c + arm - half},{c + half} "
                 f"H{c + half} V{c + arm - half} A{half},{half} 0 0 1 {c - half},{c + arm - half} "
                 f"V{c + half} H{c - arm + half} A{half},{half} 0 0 1 {c - arm + half},{c - half} "
                 f"H{c - half} Z")
            s.add(shadow(s, lambda f: path(d, fill=f), t, -lx * 3.5, -ly * 4.5, 3))
            s.add(path(d, fill=s.linear(c + lx * 90, c + ly * 90, c - lx * 90, c - ly * 90,
                                        [(0, t.wood_hi), (0.45, t.wood), (1, t.wood_dark)])))
            s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=2))
            for k in range(4):
                ang = k * 90
                s.add(group([circle(c, c - 76, 6, fill=t.accent, stroke=t.accent_dark, stroke_width=1.5)],
                            transform=f"rotate({ang} {c} {c})"))
            s.add(circle(c, c, 28, fill=t.brass_dark))
            s.add(circle(c, c, 26, fill=s.radial(c + lx * 10, c + ly * 10, 34, [(0, t.brass_hi), (0.5, t.brass),
                                                                                (1, t.brass_dark)])))
            s.add(circle(c, c, 10, fill=t.brass_mid, stroke=t.brass_dark, stroke_width=1.5))
            s.add(circle(c + lx * 10, c + ly * 10, 4, fill="#ffffff", opacity="0.8"))
        else:
            pts = []
            for k in range(4):
                arm_pts = [(c - half, c - half), (c - half, c - arm + 10), (c - half + 10, c - arm),
                           (c + half - 10, c - arm), (c + half, c - arm + 10), (c + half, c - half)]
                pts.extend(rot(arm_pts, c, c, k * 90)[:-1])
            d = pts_d(pts)
            s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=6), t.accent2, 5, 0.85))
            s.add(path(d, fill=s.linear(c + lx * 90, c + ly * 90, c - lx * 90, c - ly * 90,
                                        [(0, t.wood_hi), (0.5, t.wood), (1, t.wood_dark)])))
            s.add(path(d, fill="none", stroke=t.accent2, stroke_width=3, stroke_linejoin="round"))
            for k in range(4):
                s.add(group([line(c, c - 40, c, c - 88, stroke=t.accent2_hi, stroke_width=3,
                                  opacity="0.75", stroke_linecap="round")],
                            transform=f"rotate({k * 90} {c} {c})"))
            hexd = pts_d(regular_pts(c, c, 26, 6, 0))
            s.add(path(hexd, fill=t.cream_dark, stroke=t.accent2, stroke_width=3))
            s.add(circle(c + lx * 9, c + ly * 9, 5, fill="#ffffff", opacity="0.9"))
    return fn


for _q in range(4):
    add(A, f"Plus.{_q + 1}", 224, 224,
        f"spinner lit for a turn of {_q * 90} degrees anticlockwise (one of four lighting frames)",
        plus(_q), body={"armLength": 104 / 512, "armWidth": 40 / 512})


# ------------------------------------------------------------------------------------------ jewels

def jewel(frame):
    glints = [(0.3, 0.28, 1.0), (0.68, 0.3, 0.8), (0.72, 0.66, 0.55), (0.32, 0.62, 0.7)]

    def fn(s, t):
        c = 48
        gx, gy, ga = glints[frame]
        if t.crafted("jewel"):
            outer = chamfer_pts(10, 14, 76, 68, 20)
            inner = chamfer_pts(26, 28, 44, 40, 11)
            s.add(shadow(s, lambda f: poly(outer, fill=f), t, 3, 4, 2.5))
            shades = [t.jewel_hi, t.jewel, t.jewel_dark, t.jewel_dark, t.jewel, t.jewel_dark, t.jewel, t.jewel_hi]
            shift = frame
            for i in range(8):
                a, b = outer[i], outer[(i + 1) % 8]
                ia, ib = inner[i], inner[(i + 1) % 8]
                s.add(poly([a, b, ib, ia], fill=shades[(i + shift) % 8]))
            s.add(poly(inner, fill=s.linear(26, 28, 70, 68, [(0, t.jewel_hi), (0.5, t.jewel), (1, t.jewel_dark)])))
            s.add(poly(outer, fill="none", stroke=t.jewel_dark, stroke_width=2, stroke_linejoin="round"))
            s.add(poly(inner, fill="none", stroke="#ffffff", stroke_width=1, opacity="0.5"))
        else:
            crown = [(20, 36), (34, 18), (62, 18), (76, 36)]
            tip = (48, 84)
            s.add(glow(s, lambda f: poly(crown + [tip], fill=f), t.jewel, 5, 0.85))
            s.add(poly([(20, 36), (34, 18), (48, 36)], fill=t.jewel_hi))
            s.add(poly([(34, 18), (62, 18), (48, 36)], fill=t.jewel))
            s.add(poly([(62, 18), (76, 36), (48, 36)], fill=t.jewel_dark))
            s.add(poly([(20, 36), (48, 36), tip], fill=t.jewel))
            s.add(poly([(48, 36), (76, 36), tip], fill=t.jewel_dark))
            s.add(poly([(34, 36), (48, 36), tip], fill=t.jewel_hi, opacity=f"{0.3 + 0.15 * frame:.2f}"))
            s.add(poly(crown + [tip], fill="none", stroke=t.jewel_hi, stroke_width=2.5, stroke_linejoin="round"))
            s.add(line(20, 36, 76, 36, stroke=t.jewel_hi, stroke_width=1.5))
        # the travelling glint
        x, y = gx * 96, gy * 96
        g = star_pts(x, y, 12 * ga + 4, 2.2, 4, -90)
        s.add(poly(g, fill="#ffffff", opacity=f"{0.6 + 0.4 * ga:.2f}"))
        s.add(circle(x, y, 3, fill="#ffffff"))
    return fn


for _f in range(4):
    add(A, f"Jewel.{_f + 1}", 96, 96, f"jewel, sparkle frame {_f + 1} of 4", jewel(_f),
        body={"radius": 36 / 512})


# ------------------------------------------------------------------------------------------- coins

def coin_art(s, t, cx, cy, r, k):
    """A coin seen turned: k = cos of the turn (1 face on, 0 edge on, negative: the back)."""
    ak = max(abs(k), 0.06)
    thick = r * 0.22 * math.sqrt(max(0.0, 1 - k * k))
    rx = r * ak
    if t.crafted("coin_art"):
        face = s.linear(cx - rx, cy - r, cx + rx, cy + r, [(0, t.gold_hi), (0.45, t.gold), (1, t.gold_dark)])
        if thick > 0.5:
            s.add(rect(cx - thick / 2, cy - r, thick, 2 * r, fill=t.gold_dark))
            s.add(ellipse(cx + thick / 2, cy, rx, r, fill=t.gold_dark))
        s.add(ellipse(cx - thick / 2, cy, rx, r, fill=face, stroke=t.gold_dark, stroke_width=1.5))
        s.add(ellipse(cx - thick / 2, cy, rx * 0.76, r * 0.76, fill="none", stroke=t.gold_dark,
                      stroke_width=1.5, opacity="0.6"))
        star = [(cx - thick / 2 + (x - cx) * ak, y) for x, y in star_pts(cx, cy, r * 0.5, r * 0.22)]
        s.add(poly(star, fill=t.gold_hi, stroke=t.gold_dark, stroke_width=1.2, stroke_linejoin="round"))
        if ak > 0.5:
            s.add(ellipse(cx - thick / 2 - rx * 0.4, cy - r * 0.45, rx * 0.22, r * 0.12, fill="#ffffff",
                          opacity="0.75", transform=f"rotate(-35 {cx - rx * 0.4:.1f} {cy - r * 0.45:.1f})"))
    else:
        s.add(glow(s, lambda f: ellipse(cx, cy, rx, r, fill=f), t.gold, 4, 0.8))
        if thick > 0.5:
            s.add(rect(cx - thick / 2, cy - r, thick, 2 * r, fill=t.gold_dark))
            s.add(ellipse(cx + thick / 2, cy, rx, r, fill=t.gold_dark))
        face = s.radial(cx - thick / 2, cy, r, [(0, t.gold_hi), (0.6, t.gold), (1, t.gold_dark)])
        s.add(ellipse(cx - thick / 2, cy, rx, r, fill=face, stroke="#ffffff", stroke_width=2.5))
        hexp = [(cx - thick / 2 + (x - cx) * ak, y) for x, y in regular_pts(cx, cy, r * 0.5, 6, 0)]
        s.add(poly(hexp, fill="none", stroke=t.gold_dark, stroke_width=r * 0.12, stroke_linejoin="round"))
        s.add(poly([(cx - thick / 2 + (x - cx) * ak, y) for x, y in regular_pts(cx, cy, r * 0.2, 6, 0)],
                   fill="#ffffff"))


def extra_run(frame):
    ks = [1.0, 0.72, 0.3, 0.0, -0.3, -0.72]

    def fn(s, t):
        if t.crafted("extra_run"):
            s.add(shadow(s, lambda f: ellipse(40, 40, 34 * max(abs(ks[frame]), 0.12), 34, fill=f), t, 2.5, 3, 2))
        coin_art(s, t, 40, 40, 34, ks[frame])
    return fn


for _f in range(6):
    add(A, f"ExtraRun.{_f + 1}", 80, 80, f"coin pickup, spin frame {_f + 1} of 6", extra_run(_f),
        body={"radius": 34 / 512})


@sprite(A, "Coin", 80, 80, "coin seen face on (minigames)", body={"radius": 34 / 512})
def coin(s, t):
    extra_run(0)(s, t)


# ----------------------------------------------------------------------------------------- spawner

@sprite(A, "Spawner", 192, 128, "hopper that releases marbles; open at top and bottom")
def spawner(s, t):
    if t.crafted("spawner"):
        left = "M6,10 H28 L86,92 V124 H70 V98 Z"
        right = "M186,10 H164 L106,92 V124 H122 V98 Z"
        back = "M28,10 H164 L106,92 V124 H86 V92 Z"
        s.add(path(back, fill=s.linear(0, 10, 0, 124, [(0, t.brass_dark, 0.55), (1, "#2a1a0c", 0.8)])))
        for d in (left, right):
            s.add(shadow(s, lambda f, d=d: path(d, fill=f), t, 3, 4, 2.5))
            s.add(path(d, fill=s.linear(0, 10, 192, 124, [(0, t.brass_hi), (0.4, t.brass), (1, t.brass_dark)]),
                       stroke=t.brass_dark, stroke_width=1.5, stroke_linejoin="round"))
        s.add(rect(2, 6, 30, 10, rx=4, fill=t.brass_dark))
        s.add(rect(160, 6, 30, 10, rx=4, fill=t.brass_dark))
        s.add(path("M14,14 L70,92", stroke="#ffffff", stroke_width=2, opacity="0.5"))
    else:
        left = [(6, 8), (74, 96), (74, 124)]
        right = [(186, 8), (118, 96), (118, 124)]
        s.add(poly([(6, 8), (186, 8), (118, 96), (118, 124), (74, 124), (74, 96)], fill=t.accent, opacity="0.1"))
        for pts in (left, right):
            d = pts_d(pts, close=False)
            s.add(glow(s, lambda f, d=d: path(d, fill="none", stroke=f, stroke_width=10), t.accent, 4, 0.8))
            s.add(path(d, fill="none", stroke=t.wood_dark, stroke_width=12, stroke_linejoin="round"))
            s.add(path(d, fill="none", stroke=t.accent, stroke_width=4, stroke_linejoin="round"))
        for k in range(3):
            y = 30 + k * 22
            s.add(polyline([(80, y), (96, y + 10), (112, y)], fill="none", stroke=t.accent_hi, stroke_width=3,
                           opacity=f"{0.35 + 0.25 * k:.2f}"))

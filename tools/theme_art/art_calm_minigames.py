"""Track.Components for the calm minigames: the card match's highlight frame and the marble
strike's striker arm. Sizes follow the pictures the game lays out (the card is 128 x 176 SVG
pixels)."""

from svg import path, rounded_rect_d, pts_d, chamfer_pts
from common import glow
from registry import sprite

A = "Track.Components"


@sprite(A, "Card.Highlight", 160, 208, "card match: the frame round the card the keyboard or pad points at")
def card_highlight(s, t):
    x, y, w, h = 10, 10, 140, 188
    if t.crafted("card"):
        d = rounded_rect_d(x, y, w, h, 20)
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=10), t.brass_hi, 4, 0.7))
        s.add(path(d, fill="none", stroke=t.brass, stroke_width=9))
        s.add(path(d, fill="none", stroke=t.brass_hi, stroke_width=3))
    else:
        d = pts_d(chamfer_pts(x, y, w, h, 20))
        s.add(glow(s, lambda f: path(d, fill="none", stroke=f, stroke_width=10), t.accent, 6, 0.95))
        s.add(path(d, fill="none", stroke=t.accent_hi, stroke_width=6))


@sprite(A, "Striker", 192, 96, "marble strike: the arm under the marble that snaps up when it strikes; its top edge hits",
        pivot=(0.5, 1.0))
def striker(s, t):
    head = rounded_rect_d(16, 8, 160, 28, 12)
    if t.crafted("paddle"):
        s.add(path(f"M84,30 H108 V92 H84 Z", fill=s.linear(84, 0, 108, 0, [(0, t.chrome_hi), (1, t.chrome_dark)])))
        s.add(path(head, fill=s.linear(0, 8, 0, 36, [(0, t.stop_hi), (0.4, t.stop), (1, t.stop_dark)])))
        s.add(path(head, fill="none", stroke=t.stop_dark, stroke_width=2))
        s.add(path("M30,14 H162", stroke="#ffffff", stroke_width=3, opacity="0.5"))
    else:
        s.add(path(f"M88,30 H104 V92 H88 Z", fill=t.wood_dark, stroke=t.accent, stroke_width=2))
        s.add(glow(s, lambda f: path(head, fill="none", stroke=f, stroke_width=6), t.stop, 4, 0.9))
        s.add(path(head, fill=t.wood, stroke=t.stop, stroke_width=3))

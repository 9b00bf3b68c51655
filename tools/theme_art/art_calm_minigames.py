"""Track.Components for the calm minigames: the card match's highlight frame. Sizes follow
the pictures the game lays out (the card is 128 x 176 SVG pixels)."""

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

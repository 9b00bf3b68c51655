"""A small SVG writer for the theme art.

Coordinates are SVG pixels, origin top-left, y down. Every document gets a width, a height and a
viewBox of the same size, because librsvg needs the intrinsic size to rasterise an atlas sprite.
Gradients and filters live in the document's defs under ids that are unique per document.
"""

import math


def _fmt(v):
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    """Attribute text from keyword arguments: fill_opacity -> fill-opacity, cls -> class."""
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = "class" if key == "cls" else key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{_fmt(value)}"')
    return (" " + " ".join(out)) if out else ""


def _solo(kw):
    """An element's own opacity becomes fill and stroke opacity: the same look for a single shape,
    without the offscreen layer librsvg needs for `opacity`."""
    if "opacity" in kw and kw["opacity"] is not None:
        o = kw.pop("opacity")
        kw.setdefault("fill_opacity", o)
        kw.setdefault("stroke_opacity", o)
    return kw


def circle(cx, cy, r, **kw):
    _solo(kw)
    return f'<circle cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    _solo(kw)
    return (f'<ellipse cx="{_fmt(cx)}" cy="{_fmt(cy)}" rx="{_fmt(rx)}" ry="{_fmt(ry)}"'
            f'{attrs(**kw)}/>')


def rect(x, y, w, h, rx=0, **kw):
    _solo(kw)
    r = f' rx="{_fmt(rx)}"' if rx else ""
    return (f'<rect x="{_fmt(x)}" y="{_fmt(y)}" width="{_fmt(w)}" height="{_fmt(h)}"{r}'
            f'{attrs(**kw)}/>')


def path(d, **kw):
    _solo(kw)
    return f'<path d="{d}"{attrs(**kw)}/>'


def poly(points, **kw):
    _solo(kw)
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f'<polygon points="{pts}"{attrs(**kw)}/>'


def polyline(points, **kw):
    _solo(kw)
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f'<polyline points="{pts}"{attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    _solo(kw)
    return (f'<line x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}"'
            f'{attrs(**kw)}/>')


def group(children, **kw):
    return f"<g{attrs(**kw)}>" + "".join(children) + "</g>"


def text(x, y, content, **kw):
    return f'<text x="{_fmt(x)}" y="{_fmt(y)}"{attrs(**kw)}>{content}</text>'


def pts_d(points, close=True):
    """Path data through the points."""
    d = "M" + " L".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return d + (" Z" if close else "")


def rounded_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{_fmt(x + r)},{_fmt(y)} H{_fmt(x + w - r)} A{_fmt(r)},{_fmt(r)} 0 0 1 "
            f"{_fmt(x + w)},{_fmt(y + r)} V{_fmt(y + h - r)} A{_fmt(r)},{_fmt(r)} 0 0 1 "
            f"{_fmt(x + w - r)},{_fmt(y + h)} H{_fmt(x + r)} A{_fmt(r)},{_fmt(r)} 0 0 1 "
            f"{_fmt(x)},{_fmt(y + h - r)} V{_fmt(y + r)} A{_fmt(r)},{_fmt(r)} 0 0 1 "
            f"{_fmt(x + r)},{_fmt(y)} Z")


def chamfer_pts(x, y, w, h, c):
    """An octagon: a rectangle with its corners cut by c."""
    c = min(c, w / 2, h / 2)
    return [(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c),
            (x + w - c, y + h), (x + c, y + h), (x, y + h - c), (x, y + c)]


def regular_pts(cx, cy, r, n, start_deg=-90.0):
    return [(cx + r * math.cos(math.radians(start_deg + i * 360.0 / n)),
             cy + r * math.sin(math.radians(start_deg + i * 360.0 / n))) for i in range(n)]


def star_pts(cx, cy, r_out, r_in, n=5, start_deg=-90.0):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_poly_d(points, r):
    """Path through a closed polygon with every corner rounded by radius r (a quadratic bend)."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        k1, k2 = min(r, l1 / 2) / l1, min(r, l2 / 2) / l2
        a = (p1[0] + v1[0] * k1, p1[1] + v1[1] * k1)
        b = (p1[0] + v2[0] * k2, p1[1] + v2[1] * k2)
        d.append(("M" if i == 0 else "L") + f"{_fmt(a[0])},{_fmt(a[1])}")
        d.append(f"Q{_fmt(p1[0])},{_fmt(p1[1])} {_fmt(b[0])},{_fmt(b[1])}")
    return " ".join(d) + " Z"


class Svg:
    """One document: defs plus body, written with the intrinsic size in pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix):
        self._next += 1
        return f"{prefix}{self._next}"

    def add(self, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.body.extend(e)
            else:
                self.body.append(e)

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            out.append(f'<stop offset="{_fmt(float(offset))}" stop-color="{colour}"'
                       + (f' stop-opacity="{_fmt(float(opacity))}"' if opacity != 1.0 else "")
                       + "/>")
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops, user=True, spread=None):
        """A linear gradient from (x1, y1) to (x2, y2); returns a fill value."""
        gid = self.uid("lg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        sp = f' spreadMethod="{spread}"' if spread else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{_fmt(x1)}" y1="{_fmt(y1)}" '
                         f'x2="{_fmt(x2)}" y2="{_fmt(y2)}"{units}{sp}>{self._stops(stops)}'
                         "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None, user=True):
        gid = self.uid("rg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = ""
        if fx is not None:
            focus = f' fx="{_fmt(fx)}" fy="{_fmt(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{_fmt(cx)}" cy="{_fmt(cy)}" '
                         f'r="{_fmt(r)}"{focus}{units}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, std):
        """A Gaussian blur over the whole document area (so soft edges are never cut)."""
        fid = self.uid("bl")
        self.defs.append(f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" '
                         f'width="{_fmt(self.width)}" height="{_fmt(self.height)}">'
                         f'<feGaussianBlur stdDeviation="{_fmt(std)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, *elements):
        cid = self.uid("cp")
        self.defs.append(f'<clipPath id="{cid}">' + "".join(elements) + "</clipPath>")
        return f"url(#{cid})"

    def pattern(self, x, y, w, h, children):
        pid = self.uid("pt")
        self.defs.append(f'<pattern id="{pid}" patternUnits="userSpaceOnUse" x="{_fmt(x)}" '
                         f'y="{_fmt(y)}" width="{_fmt(w)}" height="{_fmt(h)}">'
                         + "".join(children) + "</pattern>")
        return f"url(#{pid})"

    def text_out(self):
        w, h = _fmt(self.width), _fmt(self.height)
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">' + defs + "".join(self.body) + "</svg>\n")

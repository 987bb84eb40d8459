"""Small helpers shared by the art generators: writing a sprite, gradients, colours and gear outlines.

Every sprite is a standalone SVG file under assets/sprites/<resource path>.svg, drawn at 100 px per
world unit. The game rasterises them with SDL_image (nanosvg), so only plain shapes, paths, linear and
radial gradients, opacity and transforms are used: no text, filters, masks, clip paths or <use>.
"""
import math
import os

OUT = os.path.join("assets", "sprites")
OUTLINE = "#2b1d14"


def write(path, width, height, body, defs=""):
    """Writes assets/sprites/<path>.svg with the given body and gradient definitions."""
    full = os.path.join(OUT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        if len(colour) not in (4, 7):
            # nanosvg reads only #rgb and #rrggbb: the alpha of #rrggbbaa would be dropped and a fade
            # drawn solid, so a stop's transparency goes in its third field (stop-opacity).
            raise ValueError(f"stop colour {colour}: use #rgb or #rrggbb and give opacity as the stop's third field")
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{offset}" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=100):
    """A linear gradient across the shape's box (percent coordinates); stops are (offset, colour[, opacity])."""
    return (f'<linearGradient id="{gid}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">'
            f'{_stops(stops)}</linearGradient>')


def vertical_gradient(gid, stops):
    """A top-to-bottom gradient."""
    return linear(gid, stops)


def lit(gid, light, mid, dark):
    """The house metal shading: light from the upper left, dark toward the lower right."""
    return linear(gid, ((0, light), (0.45, mid), (1, dark)), 0, 0, 100, 100)


def radial(gid, stops, cx=40, cy=35, r=70):
    return (f'<radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%">'
            f'{_stops(stops)}</radialGradient>')


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a blended toward b by t (0 gives a, 1 gives b)."""
    ca, cb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade(colour, t):
    """Darkened toward the outline colour by t."""
    return mix(colour, OUTLINE, t)


def tint(colour, t):
    """Lightened toward white by t."""
    return mix(colour, "#ffffff", t)


def polar(cx, cy, r, degrees):
    """The point at r from (cx, cy); 0 degrees points up, angles grow clockwise on screen."""
    a = math.radians(degrees - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def points(pts):
    return " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)


def polygon(pts):
    return "M" + points(pts) + " Z"


def gear_path(cx, cy, teeth, outer, root, tip=0.17, base=0.28):
    """A toothed disc: teeth trapezoids (half-widths tip and base, in tooth steps) with round valleys.
    The first tooth points straight up."""
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = i * step
        for frac, r in ((-base, root), (-tip, outer), (tip, outer), (base, root)):
            pts.append(polar(cx, cy, r, a + frac * step))
        valley = 1 - 2 * base
        for j in range(1, 4):
            pts.append(polar(cx, cy, root, a + (base + valley * j / 4) * step))
    return polygon(pts)


def arc(cx, cy, r, start, end):
    """An open arc path from start to end degrees (clockwise, 0 = up)."""
    x0, y0 = polar(cx, cy, r, start)
    x1, y1 = polar(cx, cy, r, end)
    large = 1 if (end - start) % 360 > 180 else 0
    return f"M{x0:.1f},{y0:.1f} A{r},{r} 0 {large} 1 {x1:.1f},{y1:.1f}"


def ring_band(cx, cy, r_in, r_out, start, end):
    """A closed band between two radii from start to end degrees (a crescent or a ring sector)."""
    a0 = polar(cx, cy, r_out, start)
    a1 = polar(cx, cy, r_out, end)
    b1 = polar(cx, cy, r_in, end)
    b0 = polar(cx, cy, r_in, start)
    large = 1 if (end - start) % 360 > 180 else 0
    return (f"M{a0[0]:.1f},{a0[1]:.1f} A{r_out},{r_out} 0 {large} 1 {a1[0]:.1f},{a1[1]:.1f} "
            f"L{b1[0]:.1f},{b1[1]:.1f} A{r_in},{r_in} 0 {large} 0 {b0[0]:.1f},{b0[1]:.1f} Z")


def star(cx, cy, r_out, r_in, n=5, rotate=0):
    pts = []
    for i in range(2 * n):
        pts.append(polar(cx, cy, r_out if i % 2 == 0 else r_in, rotate + i * 180 / n))
    return polygon(pts)


def stroke(sw, colour=OUTLINE):
    return f'stroke="{colour}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def piped(d, colour, width, outline_width, outline=OUTLINE):
    """A stroked line with its own outline: a wide dark stroke under a narrower coloured one
    (fuses, shackles, handles, arms)."""
    return (f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{outline_width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')

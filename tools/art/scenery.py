"""Shapes shared by the street, the buildings and the effects: horizontally repeating strips, windows,
cracks, soot, clouds, trees, lamps and jagged outlines (run through make_art.py).

Coordinates are SVG pixels (100 px per world unit); y grows downward.
"""
import math

from svgkit import OUTLINE, points, polygon, shade, stroke, tint


class Strip:
    """The shapes of a picture that repeats horizontally. A shape that crosses the left or right edge is
    drawn a second time one width over, so the columns at both edges match exactly and copies laid side
    by side join without a seam. Shapes must be narrower than the picture."""

    def __init__(self, width):
        self.width = width
        self.items = []

    def add(self, svg, x0, x1):
        self.items.append(svg)
        if x0 < 0:
            self.items.append(f'<g transform="translate({self.width} 0)">{svg}</g>')
        if x1 > self.width:
            self.items.append(f'<g transform="translate({-self.width} 0)">{svg}</g>')

    def body(self):
        return "\n".join(self.items)


def rect(x, y, w, h, fill, sw=0, rx=0, extra=""):
    outline = f" {stroke(sw)}" if sw else ""
    corner = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}"{corner} fill="{fill}"{outline}{extra}/>'


def line(x0, y0, x1, y1, colour, width, opacity=1.0):
    alpha = f' opacity="{opacity}"' if opacity < 1 else ""
    return (f'<path d="M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round"{alpha}/>')


def window(x, y, w, h, glass, frame, state=0, rng=None, sw=3):
    """A window with a frame and a glint. State 0 is whole, 1 broken (dark with glass shards left in the
    corners), 2 burnt out (black hole with a scorched top)."""
    parts = [rect(x, y, w, h, frame, sw, 2)]
    inset = max(3, w * 0.12)
    gx, gy, gw, gh = x + inset, y + inset, w - 2 * inset, h - 2 * inset
    if state == 0:
        parts.append(rect(gx, gy, gw, gh, glass))
        parts.append(line(gx + gw * 0.2, gy + gh * 0.25, gx + gw * 0.5, gy + gh * 0.12, "#ffffff", max(2, gw * 0.1), 0.7))
        parts.append(line(x + w / 2, gy, x + w / 2, gy + gh, frame, max(2, w * 0.07)))
    else:
        parts.append(rect(gx, gy, gw, gh, "#15110f"))
        if state == 1:
            j = rng.uniform(0.3, 0.6)
            parts.append(f'<path d="{polygon([(gx, gy), (gx + gw * j, gy), (gx + gw * 0.15, gy + gh * 0.55)])}" '
                         f'fill="{glass}" opacity="0.85"/>')
            parts.append(f'<path d="{polygon([(gx + gw, gy + gh), (gx + gw * 0.55, gy + gh), (gx + gw, gy + gh * (1 - j))])}" '
                         f'fill="{glass}" opacity="0.85"/>')
        else:
            parts.append(f'<path d="{polygon([(x - 4, y), (x + w + 4, y), (x + w * 0.8, y - h * 0.7), (x + w * 0.2, y - h * 0.9)])}" '
                         f'fill="#120c0a" opacity="0.45"/>')
    return "".join(parts)


def crack(x, y, length, angle, rng, width=4, colour=OUTLINE, branches=2):
    """A zigzag crack from (x, y) heading at angle degrees (0 = right, 90 = down), with short branches."""
    pts = [(x, y)]
    steps = 5
    a = math.radians(angle)
    for i in range(1, steps + 1):
        d = length * i / steps
        wobble = rng.uniform(-0.35, 0.35) * length / steps
        pts.append((x + math.cos(a) * d - math.sin(a) * wobble, y + math.sin(a) * d + math.cos(a) * wobble))
    out = [f'<path d="M{points(pts)}" fill="none" stroke="{colour}" stroke-width="{width}" '
           f'stroke-linejoin="round" stroke-linecap="round"/>']
    for _ in range(branches):
        bx, by = pts[rng.randint(1, steps - 1)]
        out.append(crack(bx, by, length * 0.35, angle + rng.choice((-50, 50)), rng, width * 0.6, colour, 0))
    return "".join(out)


def soft_ellipse(cx, cy, rx, ry, gid, opacity=1.0):
    """An ellipse filled with the radial gradient `gid` that fades all round its edge. The renderer draws a
    box-relative radial gradient as a circle, which would leave a flat ellipse hard-edged at the top and
    bottom, so this is a circle squashed by a transform."""
    alpha = f' opacity="{opacity}"' if opacity < 1 else ""
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{rx:.1f}" fill="url(#{gid})"{alpha} '
            f'transform="translate({cx:.1f} {cy:.1f}) scale(1 {ry / rx:.3f}) translate({-cx:.1f} {-cy:.1f})"/>')


def soot(cx, cy, rx, ry, opacity=0.55, gid="soot"):
    """A smoke stain; needs the radial gradient `gid` that fades from black to clear."""
    return soft_ellipse(cx, cy, rx, ry, gid, opacity)


def jagged(x0, y0, x1, y1, rng, depth, teeth):
    """Points of a broken edge from (x0, y0) to (x1, y1): a zigzag whose teeth reach up to depth to the
    left of the direction of travel (a negative depth bites to the right)."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = dy / length, -dx / length
    pts = []
    for i in range(teeth + 1):
        t = i / teeth
        d = 0 if i in (0, teeth) else (rng.uniform(0.3, 1.0) if i % 2 else rng.uniform(-0.6, 0.0)) * depth
        pts.append((x0 + dx * t + nx * d, y0 + dy * t + ny * d))
    return pts


def blob(cx, cy, r, rng, lumps=9, rough=0.25):
    """A lumpy closed outline round (cx, cy): smoke, bushes, rubble, goo."""
    pts = []
    for i in range(lumps):
        a = 2 * math.pi * i / lumps
        rr = r * (1 + rng.uniform(-rough, rough))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    # smooth through the midpoints with quadratic curves
    mids = [((pts[i][0] + pts[(i + 1) % lumps][0]) / 2, (pts[i][1] + pts[(i + 1) % lumps][1]) / 2) for i in range(lumps)]
    d = f"M{mids[-1][0]:.1f},{mids[-1][1]:.1f}"
    for i in range(lumps):
        d += f" Q{pts[i][0]:.1f},{pts[i][1]:.1f} {mids[i][0]:.1f},{mids[i][1]:.1f}"
    return d + " Z"


def cloud(cx, cy, w, body, light, dark, rng, opacity=1.0):
    """A cartoon cloud: puffs on a flat base, lit from the upper left."""
    h = w * 0.32
    puffs = []
    n = 4
    for i in range(n):
        px = cx - w * 0.36 + i * w * 0.72 / (n - 1)
        r = h * (0.55 + 0.45 * math.sin(math.pi * (i + 0.5) / n)) * rng.uniform(0.85, 1.1)
        puffs.append((px, cy - r * 0.4, r))
    out = [f'<g opacity="{opacity}">']
    out.append(f'<rect x="{cx - w / 2:.1f}" y="{cy - h * 0.35:.1f}" width="{w:.1f}" height="{h * 0.5:.1f}" rx="{h * 0.25:.1f}" fill="{dark}"/>')
    for px, py, r in puffs:
        out.append(f'<circle cx="{px:.1f}" cy="{py + r * 0.12:.1f}" r="{r:.1f}" fill="{dark}"/>')
    for px, py, r in puffs:
        out.append(f'<circle cx="{px - r * 0.08:.1f}" cy="{py:.1f}" r="{r * 0.9:.1f}" fill="{body}"/>')
    for px, py, r in puffs[:2]:
        out.append(f'<circle cx="{px - r * 0.25:.1f}" cy="{py - r * 0.25:.1f}" r="{r * 0.45:.1f}" fill="{light}"/>')
    out.append("</g>")
    return "".join(out)


def tree(x, ground, h, leaf, trunk, rng, sw=4, bare=False):
    """A round-crowned tree (or a bare, burnt one) standing on the ground line."""
    tw = h * 0.09
    out = [f'<path d="{polygon([(x - tw, ground), (x - tw * 0.6, ground - h * 0.55), (x + tw * 0.6, ground - h * 0.55), (x + tw, ground)])}" '
           f'fill="{trunk}" {stroke(sw)}/>']
    if bare:
        for a, s in ((-40, 0.45), (30, 0.5), (-10, 0.35), (60, 0.3)):
            bx, by = x, ground - h * rng.uniform(0.45, 0.7)
            ang = math.radians(a - 90)
            out.append(f'<path d="M{bx:.1f},{by:.1f} L{bx + math.cos(ang) * h * s:.1f},{by + math.sin(ang) * h * s:.1f}" '
                       f'stroke="{OUTLINE}" stroke-width="{tw * 0.9 + sw:.1f}" stroke-linecap="round"/>'
                       f'<path d="M{bx:.1f},{by:.1f} L{bx + math.cos(ang) * h * s:.1f},{by + math.sin(ang) * h * s:.1f}" '
                       f'stroke="{trunk}" stroke-width="{tw * 0.9:.1f}" stroke-linecap="round"/>')
        return "".join(out)
    r = h * 0.3
    out.append(f'<path d="{blob(x, ground - h * 0.68, r, rng, 10, 0.12)}" fill="{leaf}" {stroke(sw)}/>')
    out.append(f'<path d="{blob(x - r * 0.25, ground - h * 0.74, r * 0.55, rng, 8, 0.1)}" fill="{tint(leaf, 0.18)}"/>')
    return "".join(out)


def lamp(x, ground, h, metal, light, sw=4, glow=None):
    """A street lamp: a post with an arm and a lit head; glow names a radial gradient for the halo."""
    head_x, head_y = x + h * 0.22, ground - h
    out = []
    if glow:
        out.append(f'<circle cx="{head_x:.1f}" cy="{head_y + 14:.1f}" r="{h * 0.3:.1f}" fill="url(#{glow})"/>')
    out.append(rect(x - 6, ground - h, 12, h, metal, sw))
    out.append(f'<path d="M{x:.1f},{head_y + 6:.1f} Q{x:.1f},{head_y - 10:.1f} {head_x:.1f},{head_y - 6:.1f}" '
               f'fill="none" stroke="{OUTLINE}" stroke-width="{10 + sw}" stroke-linecap="round"/>'
               f'<path d="M{x:.1f},{head_y + 6:.1f} Q{x:.1f},{head_y - 10:.1f} {head_x:.1f},{head_y - 6:.1f}" '
               f'fill="none" stroke="{metal}" stroke-width="10" stroke-linecap="round"/>')
    out.append(f'<path d="{polygon([(head_x - 22, head_y + 6), (head_x + 22, head_y + 6), (head_x + 12, head_y - 8), (head_x - 12, head_y - 8)])}" '
               f'fill="{shade(metal, 0.2)}" {stroke(sw)}/>')
    if light:
        out.append(f'<path d="M{head_x - 16:.1f},{head_y + 8:.1f} H{head_x + 16:.1f}" stroke="{light}" stroke-width="6" stroke-linecap="round"/>')
    out.append(rect(x - 12, ground - 16, 24, 16, shade(metal, 0.15), sw, 3))
    return "".join(out)


def brick_courses(x, y, w, h, colour, rng, course=22, brick=48, opacity=0.35):
    """Mortar lines of a brick wall over a filled area."""
    out = []
    rows = int(h // course)
    for r in range(1, rows + 1):
        yy = y + r * course
        if yy >= y + h:
            break
        out.append(f'M{x:.1f},{yy:.1f} H{x + w:.1f}')
    joints = []
    for r in range(rows + 1):
        y0 = y + r * course
        y1 = min(y + h, y0 + course)
        off = (brick / 2) * (r % 2)
        xx = x + off + brick
        while xx < x + w:
            if rng.random() < 0.9:
                joints.append(f'M{xx:.1f},{y0:.1f} V{y1:.1f}')
            xx += brick
    return (f'<path d="{" ".join(out + joints)}" fill="none" stroke="{shade(colour, 0.45)}" stroke-width="2.5" '
            f'opacity="{opacity}"/>')


def flame(cx, base, w, h, fill, sw=4):
    """A flame tongue of three licks standing on base."""
    pts = [(cx - w / 2, base), (cx - w * 0.38, base - h * 0.55), (cx - w * 0.18, base - h * 0.36), (cx, base - h),
           (cx + w * 0.2, base - h * 0.45), (cx + w * 0.36, base - h * 0.72), (cx + w / 2, base)]
    return f'<path d="{polygon(pts)}" fill="{fill}" {stroke(sw)}/>'

"""The street behind and under the battle: four layers per chapter (run through make_art.py).

"Map/Street/Chapter{c}_Sky"  1024 x 1400  the sky, opaque
"Map/Street/Chapter{c}_Far"  2048 x 700   far skyline, clear above the roofs, opaque along the bottom
"Map/Street/Chapter{c}_Mid"  2048 x 600   nearer buildings, poles, trees, fences, clear above, opaque bottom
"Map/Street/Chapter{c}_Road" 1024 x 500   pavement, kerb and asphalt, opaque; units stand 140 px below its top

Chapter 1 is a suburb at dusk, 2 downtown in the evening smog, 3 an industrial port under a sulphur haze,
4 a burnt wasteland at night. Every layer repeats horizontally: all shapes go through a Strip, which
draws the ones crossing an edge again on the other side.
"""
import random

from scenery import Strip, blob, brick_courses, cloud, crack, flame, lamp, rect, soft_ellipse, tree, window
from svgkit import mix, polygon, radial, shade, star, stroke, tint, vertical_gradient, write

SKY_W, SKY_H = 1024, 1400
FAR_W, FAR_H = 2048, 700
MID_W, MID_H = 2048, 600
ROAD_W, ROAD_H = 1024, 500
GROUND = 140        # the road's ground line, below its top edge


class Look:
    def __init__(self, sky, cloud, far, mid, road, lights):
        self.sky = sky          # gradient stops top to bottom
        self.cloud = cloud      # (body, light, dark)
        self.far = far          # (back row, front row, ground)
        self.mid = mid          # wall colours of the nearer buildings
        self.road = road        # (pavement, kerb, asphalt, marking)
        self.lights = lights    # lit window colour


LOOKS = {
    1: Look(((0, "#33295f"), (0.45, "#7e4c8c"), (0.78, "#ef8a5e"), (1, "#ffd18a")),
            ("#f2a49c", "#ffd4bc", "#b86a7c"),
            ("#8a5a88", "#5e3c6a", "#3c2a48"),
            ("#d49a70", "#8fa2bc", "#dcc07e", "#b87a8a"),
            ("#bcae9e", "#ddd2c2", "#4c4852", "#f2d25a"),
            "#ffd27a"),
    2: Look(((0, "#1c3350"), (0.5, "#4b7ba0"), (0.84, "#c9b897"), (1, "#f2c98e")),
            ("#c8d4de", "#eef4f8", "#8a9cb0"),
            ("#587592", "#34475f", "#243244"),
            ("#a8563c", "#6c8294", "#c09a62", "#7a5a8a"),
            ("#a9abb0", "#d2d4d8", "#3b3e46", "#f4f4f0"),
            "#ffeaa8"),
    3: Look(((0, "#1d2938"), (0.5, "#48606e"), (0.8, "#a39b6e"), (1, "#e2b95e")),
            ("#b6b49a", "#dcd8b8", "#7a7c6a"),
            ("#5e6e70", "#3a474c", "#283034"),
            ("#8a9a72", "#a06c4a", "#5a7a9a", "#b8443a"),
            ("#96917f", "#b8b2a0", "#57544c", "#f2c030"),
            "#ffd870"),
    4: Look(((0, "#05060d"), (0.55, "#1b1632"), (0.84, "#4c1f2c"), (1, "#8e3220")),
            ("#3a3046", "#5a4a62", "#221a2c"),
            ("#3a2230", "#1c1420", "#140e16"),
            ("#4a3c36", "#3a3434", "#56463a", "#2e2a2c"),
            ("#5c5450", "#7a706a", "#2c2828", "#8a7a50"),
            "#ff8a3a"),
}


# --- sky ----------------------------------------------------------------------------------------------

def sky(c, look):
    rng = random.Random(100 + c)
    strip = Strip(SKY_W)
    defs = vertical_gradient("sky", look.sky)
    defs += radial("glow", ((0, "#ffffff", 0.55), (0.4, "#fff0c0", 0.25), (1, "#fff0c0", 0)), 50, 50, 50)
    parts = [rect(0, 0, SKY_W, SKY_H, "url(#sky)")]
    if c in (1, 4):     # stars in the dark upper sky
        for _ in range(70 if c == 4 else 30):
            x, y = rng.uniform(0, SKY_W), rng.uniform(10, SKY_H * (0.55 if c == 4 else 0.3))
            r = rng.uniform(3, 7)
            strip.add(f'<path d="{star(x, y, r, r * 0.35, 4)}" fill="#fff8e0" opacity="{rng.uniform(0.4, 0.95):.2f}"/>',
                      x - r, x + r)
    if c == 1:          # a low sun sinking into the haze
        strip.add(f'<circle cx="640" cy="1160" r="260" fill="url(#glow)"/>', 380, 900)
        strip.add(f'<circle cx="640" cy="1160" r="110" fill="#ffe6a0" opacity="0.9"/>', 530, 750)
    elif c == 2:        # a pale sun behind the smog
        strip.add(f'<circle cx="300" cy="900" r="240" fill="url(#glow)"/>', 60, 540)
        strip.add(f'<circle cx="300" cy="900" r="70" fill="#fff4d0" opacity="0.8"/>', 230, 370)
    elif c == 3:        # a sickly sun
        strip.add(f'<circle cx="700" cy="1000" r="230" fill="url(#glow)" opacity="0.7"/>', 470, 930)
        strip.add(f'<circle cx="700" cy="1000" r="80" fill="#fff0a0" opacity="0.75"/>', 620, 780)
    else:               # the moon with craters
        strip.add(f'<circle cx="700" cy="330" r="300" fill="url(#glow)" opacity="0.6"/>', 400, 1000)
        moon = (f'<circle cx="700" cy="330" r="120" fill="#f2ecd2" {stroke(6)}/>'
                f'<circle cx="662" cy="300" r="26" fill="#d8d0b0"/><circle cx="742" cy="360" r="18" fill="#d8d0b0"/>'
                f'<circle cx="716" cy="282" r="11" fill="#d8d0b0"/><circle cx="680" cy="392" r="14" fill="#d8d0b0"/>'
                f'<path d="M620,280 A90,90 0 0 1 690,228" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
        strip.add(moon, 580, 820)
    body, light, dark = look.cloud
    bands = ((200, 360), (500, 280), (780, 230), (1020, 200)) if c != 4 else ((620, 300), (900, 240))
    for y, w in bands:
        for _ in range(2):
            x = rng.uniform(0, SKY_W)
            ww = w * rng.uniform(0.9, 1.4)
            strip.add(cloud(x, y + rng.uniform(-50, 50), ww, body, light, dark, rng, 0.85 if c != 4 else 0.7),
                      x - ww * 0.6, x + ww * 0.6)
    parts.append(strip.body())
    write(f"Map/Street/Chapter{c}_Sky", SKY_W, SKY_H, "\n".join(parts), defs)


# --- far skyline ------------------------------------------------------------------------------------

def far_shape(c, x, w, h, colour, rng, lights, base):
    """One far silhouette standing on base: its outline and a few lit windows."""
    top = base - h
    out = []
    if c == 1:      # pitched-roof houses and round trees
        if rng.random() < 0.35:
            out.append(f'<path d="{blob(x + w / 2, base - h * 0.55, w * 0.45, rng, 9, 0.15)}" fill="{colour}"/>')
            out.append(rect(x + w / 2 - 8, base - h * 0.3, 16, h * 0.3, colour))
            return "".join(out)
        roof = top - w * 0.35
        out.append(f'<path d="{polygon([(x, base), (x, top), (x + w / 2, roof), (x + w, top), (x + w, base)])}" fill="{colour}"/>')
        out.append(rect(x + w * 0.7, roof + 8, w * 0.12, w * 0.3, colour))
    elif c == 2:    # towers with stepped crowns and antennas
        out.append(rect(x, top, w, h, colour))
        if rng.random() < 0.5:
            out.append(rect(x + w * 0.15, top - h * 0.08, w * 0.7, h * 0.08 + 2, colour))
            out.append(rect(x + w * 0.47, top - h * 0.22, w * 0.06, h * 0.14, colour))
        else:
            out.append(f'<path d="{polygon([(x, top + 1), (x + w / 2, top - w * 0.3), (x + w, top + 1)])}" fill="{colour}"/>')
    elif c == 3:    # container stacks, stacks with smoke, gantry cranes
        kind = rng.random()
        if kind < 0.35:
            out.append(rect(x + w * 0.4, top - h * 0.5, w * 0.18, h * 1.5, colour))
            out.append(f'<path d="{blob(x + w * 0.55, top - h * 0.7, w * 0.35, rng, 8, 0.2)}" fill="{tint(colour, 0.35)}" opacity="0.55"/>')
            out.append(rect(x, base - h * 0.4, w, h * 0.4, colour))
        elif kind < 0.65:
            for k in range(3):
                out.append(rect(x + k * w / 3, base - h * rng.uniform(0.3, 0.7), w / 3 - 4, h, colour))
        else:
            leg = max(10, w * 0.08)
            out.append(rect(x + w * 0.2, top - h * 0.6, leg, h * 1.6, colour))
            out.append(rect(x + w * 0.7, top - h * 0.6, leg, h * 1.6, colour))
            out.append(rect(x - w * 0.3, top - h * 0.7, w * 1.6, leg * 1.6, colour))
            out.append(f'<path d="M{x + w * 0.2:.1f},{base:.1f} L{x + w * 0.7 + leg:.1f},{top - h * 0.5:.1f} '
                       f'M{x + w * 0.7 + leg:.1f},{base:.1f} L{x + w * 0.2:.1f},{top - h * 0.5:.1f}" stroke="{colour}" stroke-width="{leg * 0.6:.1f}"/>')
    else:           # broken towers with jagged tops
        pts = [(x, base), (x, top + rng.uniform(0, h * 0.3))]
        for k in range(1, 5):
            pts.append((x + w * k / 5, top + rng.uniform(0, h * 0.45)))
        pts += [(x + w, top + rng.uniform(0, h * 0.3)), (x + w, base)]
        out.append(f'<path d="{polygon(pts)}" fill="{colour}"/>')
    if lights and (c != 1 or rng.random() < 0.6):
        cols, rows = max(1, int(w // 34)), max(1, int(h // 46))
        for i in range(cols):
            for j in range(rows):
                if rng.random() < (0.3 if c != 4 else 0.08):
                    wx = x + 10 + i * (w - 20) / cols
                    wy = top + 16 + j * (h - 30) / rows
                    out.append(rect(wx, wy, 12, 16, lights, extra=f' opacity="{rng.uniform(0.5, 0.95):.2f}"'))
    return "".join(out)


def far(c, look):
    rng = random.Random(200 + c)
    back, front, ground = look.far
    strip = Strip(FAR_W)
    defs = ""
    parts = []
    base = FAR_H - 60
    heights = {1: (170, 300), 2: (260, 560), 3: (140, 300), 4: (200, 480)}[c]
    widths = {1: (110, 190), 2: (100, 200), 3: (140, 260), 4: (110, 220)}[c]
    for colour, scale, lit in ((back, 1.0, False), (front, 0.75, True)):
        x = rng.uniform(-60, 0)
        while x < FAR_W:
            w = rng.uniform(*widths)
            h = rng.uniform(*heights) * scale
            strip.add(far_shape(c, x, w, h, colour, rng, look.lights if lit else None, base), x - w * 0.4, x + w * 1.4)
            x += w * rng.uniform(0.7, 1.05)
    if c == 4:      # fire glow behind the ruins
        defs += radial("fire", ((0, "#ff7a2a", 0.7), (0.5, "#ff4a1a", 0.25), (1, "#ff4a1a", 0)), 50, 50, 50)
        for x in (300, 1150, 1750):
            parts.append(soft_ellipse(x, base, 260, 200, "fire"))
    parts.append(strip.body())
    parts.append(rect(0, base - 2, FAR_W, FAR_H - base + 2, ground))
    write(f"Map/Street/Chapter{c}_Far", FAR_W, FAR_H, "\n".join(parts), defs)


# --- nearer street ----------------------------------------------------------------------------------

def mid_building(c, x, w, h, wall, rng, look, base):
    """A nearer building with outline, windows and a roof that suits the chapter."""
    top = base - h
    out = []
    roof = shade(wall, 0.45)
    state = 2 if c == 4 else 0
    if c == 1:
        peak = top - w * 0.32
        out.append(f'<path d="{polygon([(x - 16, top + 8), (x + w / 2, peak), (x + w + 16, top + 8)])}" fill="{roof}" {stroke(5)}/>')
        out.append(rect(x, top, w, h, wall, 5))
        out.append(f'<path d="M{x + 4},{top + 6} H{x + w - 4}" stroke="{tint(wall, 0.35)}" stroke-width="4"/>')
    elif c == 2:
        out.append(rect(x, top, w, h, wall, 5))
        out.append(rect(x - 8, top - 14, w + 16, 18, shade(wall, 0.3), 5))
        out.append(brick_courses(x + 3, top + 4, w - 6, h - 8, wall, rng))
    elif c == 3:
        out.append(f'<path d="{polygon([(x, top + 30), (x + w / 2, top), (x + w, top + 30), (x + w, base), (x, base)])}" fill="{wall}" {stroke(5)}/>')
        ribs = " ".join(f"M{x + k:.1f},{top + 34:.1f} V{base - 4:.1f}" for k in range(14, int(w) - 6, 18))
        out.append(f'<path d="{ribs}" stroke="{shade(wall, 0.3)}" stroke-width="4"/>')
    else:
        pts = [(x, base), (x, top + rng.uniform(0, 40))]
        for k in range(1, 6):
            pts.append((x + w * k / 6, top + rng.uniform(0, h * 0.35)))
        pts += [(x + w, top + rng.uniform(0, 50)), (x + w, base)]
        out.append(f'<path d="{polygon(pts)}" fill="{wall}" {stroke(5)}/>')
        out.append(f'<ellipse cx="{x + w / 2:.1f}" cy="{top + h * 0.3:.1f}" rx="{w * 0.4:.1f}" ry="{h * 0.3:.1f}" fill="#0c0808" opacity="0.35"/>')
    cols = max(1, int((w - 20) // 60))
    rows = max(1, int((h - 60) // 80))
    ww, wh = 34, 44
    for i in range(cols):
        for j in range(rows):
            wx = x + (w - cols * 60) / 2 + i * 60 + (60 - ww) / 2
            wy = top + (46 if c == 3 else 24) + j * 80
            if wy + wh > base - 70 and c != 2:
                continue
            if c == 3 and j > 0:
                continue
            glass = look.lights if rng.random() < 0.45 else tint(shade(wall, 0.5), 0.1)
            out.append(window(wx, wy, ww, wh, glass, tint(wall, 0.5), state, rng))
    door_w = 46
    dx = x + w * rng.uniform(0.2, 0.6)
    if c == 3:
        out.append(rect(x + w * 0.15, base - 120, w * 0.5, 120, shade(wall, 0.25), 4))
        out.append(f'<path d="{" ".join(f"M{x + w * 0.15 + 4:.1f},{base - 120 + k:.1f} H{x + w * 0.65 - 4:.1f}" for k in range(14, 120, 16))}" '
                   f'stroke="{shade(wall, 0.45)}" stroke-width="3"/>')
    else:
        out.append(rect(dx, base - 76, door_w, 76, shade(wall, 0.5) if c != 4 else "#120c0a", 4, 3))
    if c == 2 and rng.random() < 0.7:   # an awning over the shop front
        ax = x + 10
        colours = ("#e0443a", "#f4f0e4") if rng.random() < 0.5 else ("#2e8a6a", "#f4f0e4")
        stripes = "".join(rect(ax + k * 30, base - 130, 30, 30, colours[k % 2]) for k in range(int((w - 20) // 30)))
        out.append(stripes + rect(ax, base - 130, ((w - 20) // 30) * 30, 30, "none", 4))
    return "".join(out)


def street_prop(c, x, rng, look, base):
    """A lamp, a tree, a pole or a wreck in front of the buildings; returns (svg, x0, x1)."""
    metal = {1: "#4a4a58", 2: "#3c4654", 3: "#5a5e54", 4: "#2c2624"}[c]
    kind = rng.random()
    if kind < 0.4:
        return lamp(x, base, 260, metal, look.lights if c != 4 else None, glow="lampglow" if c != 4 else None), x - 90, x + 150
    if c in (1, 4) or kind < 0.7:
        leaf = {1: "#4f6a3a", 2: "#4f7a4a", 3: "#5a6a3a", 4: "#2a221e"}[c]
        trunk = {1: "#6a4a34", 2: "#5a4030", 3: "#5a4a3a", 4: "#1a1412"}[c]
        h = rng.uniform(200, 290)
        return tree(x, base, h, leaf, trunk, rng, 5, bare=(c == 4)), x - h * 0.5, x + h * 0.5
    if c == 2:      # a traffic light
        out = (rect(x - 6, base - 250, 12, 250, metal, 4) + rect(x - 20, base - 330, 40, 96, "#262a30", 4, 6) +
               "".join(f'<circle cx="{x}" cy="{base - 314 + k * 30}" r="11" fill="{col}" {stroke(3)}/>'
                       for k, col in enumerate(("#ff4a3a", "#5a4a20", "#2a4a2a"))))
        return out, x - 30, x + 30
    # port: a stack of oil drums
    out = ""
    for k, (dx, dy) in enumerate(((-34, 0), (34, 0), (0, -76))):
        col = ("#2e6a9a", "#b8443a", "#c8a030")[k]
        out += rect(x + dx - 30, base + dy - 76, 60, 76, col, 4, 6)
        out += f'<path d="M{x + dx - 28},{base + dy - 52} H{x + dx + 28} M{x + dx - 28},{base + dy - 24} H{x + dx + 28}" stroke="{shade(col, 0.35)}" stroke-width="4"/>'
    return out, x - 70, x + 70


def fence(c, strip, base, rng):
    """A fence along the whole width (pickets, railings, chain link or broken planks)."""
    if c == 1:
        for x in range(0, MID_W, 26):
            strip.add(f'<path d="{polygon([(x + 3, base), (x + 3, base - 58), (x + 11, base - 68), (x + 19, base - 58), (x + 19, base)])}" '
                      f'fill="#efe4d2" {stroke(3.5)}/>', x, x + 22)
        strip.add(rect(-4, base - 46, MID_W + 8, 9, "#d8cab4", 3), 0, MID_W)
    elif c == 2:
        strip.add(rect(0, base - 40, MID_W, 8, "#3c4654"), 0, MID_W)
        for x in range(0, MID_W, 64):
            strip.add(rect(x + 28, base - 48, 8, 48, "#3c4654", 3), x + 24, x + 40)
    elif c == 3:
        mesh = " ".join(f"M{x},{base} L{x + 90},{base - 90} M{x + 90},{base} L{x},{base - 90}" for x in range(0, MID_W, 30))
        strip.add(f'<path d="{mesh}" stroke="#8a948c" stroke-width="2.5" opacity="0.7"/>', 0, MID_W + 90)
        strip.add(rect(0, base - 96, MID_W, 7, "#6a726c"), 0, MID_W)
        for x in range(0, MID_W, 256):
            strip.add(rect(x + 120, base - 104, 12, 104, "#5a625c", 3), x + 116, x + 136)
    else:
        for x in range(0, MID_W, 40):
            if rng.random() < 0.3:
                continue
            h = rng.uniform(30, 70)
            lean = rng.uniform(-10, 10)
            strip.add(f'<path d="{polygon([(x + 4, base), (x + 4 + lean, base - h), (x + 24 + lean, base - h + rng.uniform(-8, 8)), (x + 24, base)])}" '
                      f'fill="#3a2e28" {stroke(3.5)}/>', x - 12, x + 36)


def mid(c, look):
    rng = random.Random(300 + c)
    strip = Strip(MID_W)
    base = MID_H - 50
    defs = radial("lampglow", ((0, look.lights, 0.6), (1, look.lights, 0)), 50, 50, 50)
    defs += radial("flame", ((0, "#fff27a"), (0.5, "#ff8a1a"), (1, "#d2281a")), 50, 70, 60)
    heights = {1: (220, 300), 2: (330, 480), 3: (220, 320), 4: (240, 420)}[c]
    x = 0
    walls = list(look.mid) * 3
    rng.shuffle(walls)
    while x < MID_W - 60:
        w = rng.uniform(220, 340)
        w = min(w, MID_W - x - 20)
        if w < 150:
            break
        h = rng.uniform(*heights)
        wall = mix(walls.pop(), look.sky[2][1], 0.3)     # hazed toward the horizon, so enemy houses stand out
        strip.add(mid_building(c, x, w, h, wall, rng, look, base), x - 20, x + w + 20)
        x += w + rng.uniform(60, 200)
    fence(c, strip, base, rng)
    for k in range(5):
        px = (k + rng.uniform(0.2, 0.8)) * MID_W / 5
        svg, x0, x1 = street_prop(c, px, rng, look, base)
        strip.add(svg, x0, x1)
    if c == 4:      # fires burning in the ruins
        for k in range(3):
            fx = (k + rng.uniform(0.3, 0.7)) * MID_W / 3
            strip.add(flame(fx, base, 84, 110, "url(#flame)"), fx - 50, fx + 50)
    ground = {1: "#5a7a44", 2: "#6a6c70", 3: "#5a5a50", 4: "#2a2224"}[c]
    parts = [strip.body(), rect(-5, base, MID_W + 10, MID_H - base + 5, ground, 5)]
    write(f"Map/Street/Chapter{c}_Mid", MID_W, MID_H, "\n".join(parts), defs)


# --- road -------------------------------------------------------------------------------------------

def road(c, look):
    rng = random.Random(400 + c)
    pave, kerb, asphalt, marking = look.road
    strip = Strip(ROAD_W)
    defs = vertical_gradient("asphalt", ((0, shade(asphalt, 0.25)), (0.25, asphalt), (1, tint(asphalt, 0.06))))
    defs += radial("scorch", ((0, "#0a0606", 0.8), (0.6, "#1a0e0a", 0.4), (1, "#1a0e0a", 0)), 50, 50, 50)
    parts = [rect(0, 0, ROAD_W, ROAD_H, "url(#asphalt)")]
    # the pavement: slabs between the building line and the kerb
    parts.append(rect(0, 0, ROAD_W, 76, pave))
    parts.append(rect(0, 0, ROAD_W, 8, shade(pave, 0.35)))
    joints = " ".join(f"M{x},8 L{x - 14},76" for x in range(64, ROAD_W + 64, 128))
    parts.append(f'<path d="M0,42 H{ROAD_W} {joints}" stroke="{shade(pave, 0.25)}" stroke-width="3"/>')
    # the kerb: a lit top face and a dark front face
    parts.append(rect(0, 76, ROAD_W, 12, tint(kerb, 0.2)))
    parts.append(rect(0, 88, ROAD_W, 22, shade(kerb, 0.3)))
    kerb_joints = " ".join(f"M{x},76 V110" for x in range(64, ROAD_W, 128))
    parts.append(f'<path d="{kerb_joints}" stroke="{shade(kerb, 0.5)}" stroke-width="3"/>')
    parts.append(rect(0, 110, ROAD_W, 8, "#141216", extra=' opacity="0.5"'))
    if c == 3:      # hazard stripes along the quay kerb
        for x in range(0, ROAD_W, 64):
            parts.append(f'<path d="{polygon([(x, 88), (x + 32, 88), (x + 48, 110), (x + 16, 110)])}" fill="{marking}" opacity="0.85"/>')
    # the lane marking, dashed, in the middle of the asphalt
    for x in range(0, ROAD_W, 256):
        parts.append(rect(x + 40, 300, 176, 16, marking, extra=' opacity="0.85"'))
    if c == 2:      # a zebra crossing
        for k in range(6):
            parts.append(rect(600 + k * 46, 170, 28, 290, "#f4f4f0", extra=' opacity="0.8"'))
    if c == 3:      # rails set into the concrete
        parts.append(f'<path d="M0,400 H{ROAD_W} M0,436 H{ROAD_W}" stroke="#8a8a90" stroke-width="8"/>')
        parts.append(f'<path d="M0,404 H{ROAD_W} M0,440 H{ROAD_W}" stroke="#3a3a40" stroke-width="3"/>')
        joints = " ".join(f"M{x},150 L{x},500" for x in range(128, ROAD_W, 256))
        parts.append(f'<path d="{joints}" stroke="{shade(asphalt, 0.35)}" stroke-width="4"/>')
    # the front kerb at the bottom edge
    parts.append(rect(0, 470, ROAD_W, 30, shade(kerb, 0.15)))
    parts.append(rect(0, 466, ROAD_W, 6, tint(kerb, 0.3)))
    # cracks, patches, manholes, stains, debris
    for _ in range(6 if c < 4 else 12):
        x, y = rng.uniform(0, ROAD_W), rng.uniform(160, 450)
        length = rng.uniform(60, 140)
        strip.add(crack(x, y, length, rng.uniform(-30, 30) + rng.choice((0, 180)), rng, 3.5, shade(asphalt, 0.6)),
                  x - length, x + length)
    for k in range(2):
        x = 200 + k * 512
        strip.add(f'<ellipse cx="{x}" cy="{380 - k * 150}" rx="52" ry="18" fill="{shade(asphalt, 0.4)}" {stroke(3)}/>'
                  f'<path d="M{x - 36},{380 - k * 150} H{x + 36}" stroke="{tint(asphalt, 0.15)}" stroke-width="3"/>', x - 60, x + 60)
    if c >= 3:
        for _ in range(4):
            x, y = rng.uniform(0, ROAD_W), rng.uniform(180, 440)
            r = rng.uniform(40, 90)
            strip.add(soft_ellipse(x, y, r, r * 0.3, "scorch"), x - r, x + r)
    if c == 4:
        for _ in range(10):
            x, y = rng.uniform(0, ROAD_W), rng.uniform(150, 460)
            r = rng.uniform(7, 16)
            strip.add(f'<path d="{blob(x, y, r, rng, 6, 0.35)}" fill="#6a5a50" {stroke(3)}/>', x - r * 1.4, x + r * 1.4)
    parts.append(strip.body())
    write(f"Map/Street/Chapter{c}_Road", ROAD_W, ROAD_H, "\n".join(parts), defs)


def main():
    for c, look in LOOKS.items():
        sky(c, look)
        far(c, look)
        mid(c, look)
        road(c, look)

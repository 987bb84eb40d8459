"""The enemy buildings of the battle in three damage states, their rubble and the HP bar (run through
make_art.py from the repository root).

"Map/House/Art/<Style>_{0,1,2}": the bottom edge of the picture is the ground line and the door the zombies
come out of is at the bottom centre. _0 is intact, _1 damaged (cracks, broken windows, smoke stains),
_2 ruined (holes, scorch, fire, bitten-off roof corners). The damage of _2 keeps that of _1 and adds to it,
so a building visibly wears down as it loses HP.
"""
import math
import random

from scenery import blob, brick_courses, crack, flame, jagged, line, rect, soft_ellipse, soot, window
from svgkit import OUTLINE, lit, points, polygon, radial, star, stroke, tint, write

SW = 6          # outline width of the buildings


class House:
    """The parts of one building picture in one damage state; random choices depend only on the style, so
    the three states of a building share their layout and the damage grows from state to state."""

    def __init__(self, name, width, height, state, seed):
        self.name, self.w, self.h, self.state = name, width, height, state
        self.rng = random.Random(seed)              # layout: the same in every state
        self.damage_rng = random.Random(seed + 1)   # damage: drawn in order, so state 2 repeats state 1's first
        self.parts = []
        self.defs = (radial("soot", ((0, "#120c0a", 0.9), (0.6, "#120c0a", 0.45), (1, "#120c0a", 0)), 50, 50, 50) +
                     radial("scorch", ((0, "#0a0606", 0.95), (0.55, "#2a1208", 0.6), (1, "#2a1208", 0)), 50, 50, 50) +
                     radial("fire", ((0, "#fff6a0"), (0.45, "#ffb22a"), (1, "#e0401a")), 50, 75, 65))

    def add(self, svg):
        self.parts.append(svg)

    def window_state(self):
        """How a window looks in this state; each window draws the same chance in every state."""
        r = self.rng.random()
        if self.state == 0:
            return 0
        if self.state == 1:
            return 1 if r < 0.45 else 0
        return 2 if r < 0.5 else 1 if r < 0.85 else 0

    def outline(self, x0, y0, x1, y1, bite=0.22):
        """The points of a block's outline; ruined, the two top corners are bitten off."""
        if self.state < 2:
            return [(x0, y1), (x0, y0), (x1, y0), (x1, y1)]
        w, h = x1 - x0, y1 - y0
        bw, bh = w * bite, min(h * 0.5, w * bite * 1.3)
        left = jagged(x0, y0 + bh, x0 + bw, y0, self.rng, -bw * 0.3, 5)
        right = jagged(x1 - bw * 0.8, y0, x1, y0 + bh * 0.8, self.rng, -bw * 0.3, 5)
        return [(x0, y1)] + left + right + [(x1, y1)]

    def block(self, x0, y0, x1, y1, paint, bite=0.22):
        self.add(f'<path d="{polygon(self.outline(x0, y0, x1, y1, bite))}" fill="{paint}" {stroke(SW)}/>')

    def windows(self, x0, y0, cols, rows, w, h, dx, dy, glass, frame, skip=()):
        for j in range(rows):
            for i in range(cols):
                state = self.window_state()
                if (i, j) in skip:
                    continue
                self.add(window(x0 + i * dx, y0 + j * dy, w, h, glass, frame, state, self.damage_rng, 4))

    def door(self, w, h, colour, frame="#3a2a20"):
        """The zombie door at the bottom centre: a dark doorway with a slimy green glow at its foot."""
        x = (self.w - w) / 2
        self.add(rect(x - 8, self.h - h - 10, w + 16, h + 10, frame, SW, 4))
        self.add(rect(x, self.h - h, w, h, colour, 4, 3))
        self.add(f'<path d="M{x + 6},{self.h - 2} Q{x + w / 2},{self.h - h * 0.35} {x + w - 6},{self.h - 2} Z" fill="#6ad83a" opacity="0.35"/>')
        if self.state == 0:
            self.add(line(x + w * 0.78, self.h - h * 0.5, x + w * 0.78, self.h - h * 0.42, "#c8b070", 6))
        else:   # the door hangs open, torn
            self.add(f'<path d="{polygon([(x, self.h - h), (x + w * 0.3, self.h - h + 10), (x + w * 0.3, self.h - 6), (x, self.h)])}" '
                     f'fill="{tint(colour, 0.25)}" {stroke(4)}/>')

    def damage(self, x0, y0, x1, y1, brick="#8a4a36"):
        """Cracks and soot on the facade in state 1; holes, scorch and fire added in state 2."""
        if self.state == 0:
            return
        rng = self.damage_rng
        w, h = x1 - x0, y1 - y0
        for _ in range(5):
            x, y = rng.uniform(x0 + w * 0.1, x1 - w * 0.1), rng.uniform(y0 + h * 0.05, y1 - h * 0.3)
            self.add(crack(x, y, rng.uniform(0.12, 0.22) * min(w, h) + 30, rng.uniform(40, 140), rng, 5))
        for _ in range(3):
            x, y = rng.uniform(x0 + w * 0.15, x1 - w * 0.15), rng.uniform(y0, y1 - h * 0.3)
            self.add(soot(x, y, w * 0.14, h * 0.12, 0.6))
        if self.state < 2:
            return
        for _ in range(2):
            cx, cy = rng.uniform(x0 + w * 0.2, x1 - w * 0.2), rng.uniform(y0 + h * 0.15, y1 - h * 0.4)
            r = min(w, h) * rng.uniform(0.09, 0.13)
            self.add(f'<path d="{blob(cx, cy, r * 1.25, rng, 9, 0.3)}" fill="{brick}" {stroke(4)}/>')
            self.add(f'<path d="{blob(cx, cy, r, rng, 9, 0.35)}" fill="#140e0c" {stroke(3)}/>')
            self.add(f'<path d="M{cx - r * 0.6:.1f},{cy - r * 0.2:.1f} L{cx + r * 0.3:.1f},{cy + r * 0.5:.1f} '
                     f'M{cx - r * 0.1:.1f},{cy - r * 0.6:.1f} L{cx + r * 0.5:.1f},{cy:.1f}" stroke="#7a6a5a" stroke-width="5" '
                     f'stroke-linecap="round"/>')
        for _ in range(3):
            x, y = rng.uniform(x0 + w * 0.1, x1 - w * 0.1), rng.uniform(y0, y1 - h * 0.2)
            self.add(soft_ellipse(x, y, w * 0.12, h * 0.1, "scorch"))
        for _ in range(2):
            x = rng.uniform(x0 + w * 0.15, x1 - w * 0.15)
            y = rng.uniform(y0 + h * 0.1, y1 - h * 0.2)
            size = min(w, h) * 0.16
            self.add(flame(x, y, size, size * 1.3, "url(#fire)", 4))

    def finish(self, door, facade, roof):
        """The zombie door (w, h, colour[, frame]; None where the picture draws its own), the facade's damage (x0, y0, x1, y1[, brick]), the
        rubble on a ruined roof line (x0, x1, y), and the file."""
        if door:
            self.door(*door)
        self.damage(*facade)
        roof_rubble(self, *roof)
        write(f"Map/House/Art/{self.name}_{self.state}", self.w, self.h, "\n".join(self.parts), self.defs)


def roof_rubble(house, x0, x1, y):
    """Broken bricks piled on a ruined roof line."""
    if house.state < 2:
        return
    rng = house.damage_rng
    for _ in range(5):
        x = rng.uniform(x0, x1)
        house.add(f'<path d="{blob(x, y, rng.uniform(10, 18), rng, 6, 0.35)}" fill="#9a8a7a" {stroke(3)}/>')


def boards(x, y, w, h, rng, fallen=0):
    """Planks nailed across a window; fallen planks hang loose."""
    out = []
    for k in range(3):
        yy = y + h * (0.2 + 0.3 * k)
        tilt = rng.uniform(-0.18, 0.18) * h
        if k < fallen:
            out.append(f'<path d="{polygon([(x + 4, yy), (x + 18, yy - 8), (x + 34, yy + h * 0.5), (x + 20, yy + h * 0.55)])}" '
                       f'fill="#b8884e" {stroke(4)}/>')
            continue
        out.append(f'<path d="{polygon([(x - 8, yy - tilt - 9), (x + w + 8, yy + tilt - 9), (x + w + 8, yy + tilt + 9), (x - 8, yy - tilt + 9)])}" '
                   f'fill="#c8985a" {stroke(4)}/>')
        out.append(f'<circle cx="{x:.1f}" cy="{yy - tilt:.1f}" r="3" fill="{OUTLINE}"/>'
                   f'<circle cx="{x + w:.1f}" cy="{yy + tilt:.1f}" r="3" fill="{OUTLINE}"/>')
    return "".join(out)


# --- the six styles ---------------------------------------------------------------------------------

def shop(state):
    house = House("Shop", 600, 560, state, 11)
    house.defs += lit("wall", "#f6d6a6", "#e0a868", "#a86a3a") + lit("sign", "#ff8a7a", "#e0443a", "#8a1a1a")
    # the sign board on the roof: a big burger-and-cup badge
    sx, sy = 300, 90
    if state < 2:
        house.add(rect(sx - 150, sy - 64, 300, 112, "url(#sign)", SW, 16))
    else:
        house.add(f'<path d="{polygon([(sx - 150, sy + 48), (sx - 150, sy - 64)] + jagged(sx - 150, sy - 64, sx + 40, sy - 30, house.rng, 16, 5) + [(sx + 60, sy + 48)])}" '
                  f'fill="url(#sign)" {stroke(SW)}/>')
    house.add(f'<path d="M{sx - 110},{sy + 10} Q{sx - 70},{sy - 50} {sx - 30},{sy + 10} Z" fill="#f0b040" {stroke(4)}/>')
    house.add(rect(sx - 114, sy + 10, 88, 14, "#8a4a20", 4, 5) + rect(sx - 112, sy + 24, 84, 12, "#f0b040", 4, 5))
    if state < 2:
        house.add(rect(sx + 30, sy - 30, 60, 70, "#f4f0e4", 4, 6) + rect(sx + 90, sy - 16, 18, 30, "none", 4, 8))
        house.add(line(sx + 52, sy - 44, sx + 62, sy - 30, "#f4f0e4", 5))
    house.add(rect(sx - 8, sy + 48, 16, 40, "#5a5a60", 4) if state < 2 else "")
    # the diner: a wide low box with a striped awning
    house.block(30, 180, 570, 560, "url(#wall)", 0.12)
    house.add(f'<path d="M40,196 H560" stroke="#fff0d0" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    house.add(brick_courses(36, 380, 528, 176, "#c88a54", house.rng))
    colours = ("#e0443a", "#f4f0e4")
    awning = "".join(f'<path d="{polygon([(30 + k * 54, 226), (84 + k * 54, 226), (84 + k * 54, 286), (57 + k * 54, 300), (30 + k * 54, 286)])}" '
                     f'fill="{colours[k % 2]}" {stroke(4)}/>' for k in range(10) if state < 2 or k % 3)
    house.add(awning)
    for wx in (70, 400):
        house.add(rect(wx, 330, 130, 120, "#2a1e18", SW, 4))
        fallen = 0 if state == 0 else 1 if state == 1 else 2
        house.add(boards(wx, 330, 130, 120, house.rng, fallen if wx == 400 else fallen // 2))
    house.finish((96, 160, "#5a3424"), (40, 190, 560, 540), (60, 540, 184))


def apartment(state):
    house = House("Apartment", 620, 900, state, 23)
    house.defs += lit("wall", "#d8e4f0", "#9ab0c8", "#5a6e88") + lit("tank", "#e8dcc0", "#b89c6a", "#6a5430")
    if state < 2:   # a water tank on the roof
        house.add(rect(430, 40, 24, 70, "#5a4a3a", 4) + rect(500, 40, 24, 70, "#5a4a3a", 4))
        house.add(rect(410, 0 + 6, 130, 60, "url(#tank)", SW, 10))
    house.block(30, 110, 590, 900, "url(#wall)")
    if state < 2:
        house.add(rect(20, 96, 580, 24, "#6a7a90", SW, 4))
    house.add(brick_courses(36, 124, 548, 770, "#9ab0c8", house.rng, 26, 56, 0.25))
    house.windows(70, 150, 4, 4, 70, 96, 128, 172, "#ffe7a0", "#eef2f6", skip=((1, 3), (2, 3)))
    for j in range(3):  # balconies under every second window row
        y = 262 + j * 172
        house.add(rect(62, y, 200, 18, "#4a5464", 5, 3))
        rails = " ".join(f"M{62 + k * 20},{y} V{y - 34}" for k in range(11))
        house.add(f'<path d="{rails} M62,{y - 34} H262" stroke="#4a5464" stroke-width="5"/>')
    house.add(f'<path d="{polygon([(240, 680), (380, 680), (400, 712), (220, 712)])}" fill="#8a3a30" {stroke(5)}/>')
    house.finish((110, 176, "#3a2c28"), (40, 130, 580, 880), (60, 560, 120))


def factory(state):
    house = House("Factory", 820, 720, state, 37)
    house.defs += lit("wall", "#e8c8a0", "#b88a5a", "#6e4a2a") + lit("roof", "#a8b0b8", "#6e7882", "#3a4048")
    # the chimney at the right, red and white bands
    cx0, cx1 = 660, 760
    top = 40 if state < 2 else 150
    house.add(f'<path d="{polygon([(cx0, 720), (cx0 + 8, top), (cx1 - 8, top), (cx1, 720)])}" fill="#b84a3a" {stroke(SW)}/>')
    for k in range(3):
        y = top + 30 + k * 110
        house.add(rect(cx0 + 6, y, cx1 - cx0 - 12, 40, "#f0e8dc", 0))
    house.add(brick_courses(cx0 + 8, top + 4, cx1 - cx0 - 16, 700 - top, "#b84a3a", house.rng, 24, 30, 0.3))
    if state < 2:
        house.add(rect(cx0 - 6, top - 14, cx1 - cx0 + 12, 24, "#6a3a30", SW, 4))
    else:
        house.add(f'<path d="{polygon(jagged(cx0 + 8, top, cx1 - 8, top, house.rng, 26, 6) + [(cx1 - 8, top + 6), (cx0 + 8, top + 6)])}" '
                  f'fill="#b84a3a" {stroke(SW)}/>')
    # the hall with a saw-tooth roof
    teeth = 4
    x0, x1, eave = 20, 650, 300
    tw = (x1 - x0) / teeth
    roof = [(x0, eave)]
    for k in range(teeth):
        if state == 2 and k in (0, teeth - 1):
            roof += jagged(x0 + k * tw, eave, x0 + (k + 1) * tw, eave - 60, house.rng, 24, 5)[1:]
        else:
            roof += [(x0 + k * tw, eave - 130), (x0 + (k + 1) * tw, eave)]
    house.add(f'<path d="{polygon(roof + [(x1, eave + 20), (x0, eave + 20)])}" fill="url(#roof)" {stroke(SW)}/>')
    for k in range(teeth):
        if state == 2 and k in (0, teeth - 1):
            continue
        house.add(f'<path d="{polygon([(x0 + k * tw + 10, eave - 110), (x0 + k * tw + 18, eave - 10), (x0 + k * tw + 30, eave - 10), (x0 + k * tw + 22, eave - 112)])}" '
                  f'fill="#9fd8ff" {stroke(3)}/>')
    house.add(f'<path d="{polygon([(x0, 720), (x0, eave + 10), (x1, eave + 10), (x1, 720)])}" fill="url(#wall)" {stroke(SW)}/>')
    house.add(brick_courses(x0 + 6, eave + 16, x1 - x0 - 12, 700 - eave, "#b88a5a", house.rng))
    house.windows(56, eave + 60, 5, 1, 86, 120, 118, 0, "#ffd27a", "#5a6470", skip=((2, 0),))
    house.add(rect(x0 + 4, eave + 220, x1 - x0 - 8, 18, "#5a6470", 4))
    # the door's hazard stripes
    for k in range(5):
        x = 345 + k * 28
        house.add(f'<path d="{polygon([(x, 500), (x + 14, 500), (x + 24, 514), (x + 10, 514)])}" fill="#f2c030"/>')
    house.finish((130, 200, "#3a3430", "#5a6470"), (30, eave + 20, 640, 700), (40, 620, eave))


def tower(state):
    house = House("Tower", 520, 1100, state, 41)
    house.defs += lit("wall", "#c8d0dc", "#8a96a8", "#4a5466") + lit("glass", "#c8f0ff", "#5aa8d8", "#1f4e7a")
    if state < 2:   # crown and antenna
        house.add(rect(256, 0, 8, 90, "#5a6470", 3) + f'<circle cx="260" cy="8" r="9" fill="#ff4a3a" {stroke(3)}/>')
        house.add(rect(150, 80, 220, 50, "url(#wall)", SW, 4))
    house.block(40, 120, 480, 1100, "url(#wall)", 0.3)
    # a glass curtain wall between two stone piers
    house.add(rect(90, 160, 340, 760, "url(#glass)", SW, 4))
    mullions = " ".join(f"M{90 + k * 68},160 V920" for k in range(1, 5)) + " " + " ".join(f"M90,{160 + k * 76} H430" for k in range(1, 10))
    house.add(f'<path d="{mullions}" stroke="#2a3a4a" stroke-width="5"/>')
    house.add(f'<path d="{polygon([(110, 180), (170, 180), (110, 300)])}" fill="#ffffff" opacity="0.35"/>')
    house.add(f'<path d="{polygon([(240, 420), (300, 420), (200, 620), (150, 620)])}" fill="#ffffff" opacity="0.18"/>')
    if state >= 1:  # smashed panes
        rng = house.damage_rng
        for _ in range(7 if state == 1 else 16):
            i, j = rng.randrange(5), rng.randrange(10)
            x, y = 90 + i * 68, 160 + j * 76
            house.add(f'<path d="{polygon([(x + 4, y + 4), (x + 64, y + 4), (x + 50, y + 40), (x + 64, y + 72), (x + 4, y + 72), (x + 20, y + 30)])}" '
                      f'fill="#141a20"/>')
    house.add(rect(60, 930, 400, 24, "#4a5466", SW, 4))
    house.add(rect(140, 960, 240, 140, "#9fd8ff", SW, 4))
    house.finish((110, 140, "#26323e", "#4a5466"), (50, 140, 470, 1080, "#8a96a8"), (60, 460, 130))


def warehouse(state):
    house = House("Warehouse", 820, 600, state, 53)
    house.defs += lit("wall", "#b8d0b0", "#6a9a6a", "#345a3a") + lit("door", "#e8a080", "#b8443a", "#6a1a14")
    x0, x1, eave, ridge = 20, 800, 180, 70
    if state < 2:
        outline = [(x0, 600), (x0, eave), (410, ridge), (x1, eave), (x1, 600)]
    else:
        outline = ([(x0, 600), (x0, eave + 60)] + jagged(x0, eave + 60, 200, ridge + 60, house.rng, 26, 5) +
                   [(410, ridge), (620, ridge + 50)] + jagged(620, ridge + 50, x1, eave + 70, house.rng, 30, 5) + [(x1, 600)])
    house.add(f'<path d="{polygon(outline)}" fill="url(#wall)" {stroke(SW)}/>')
    ribs = " ".join(f"M{x},{eave + 20} V590" for x in range(46, 800, 28) if not 290 < x < 530)
    house.add(f'<path d="{ribs}" stroke="#2f5030" stroke-width="4" opacity="0.6"/>')
    if state < 2:
        house.add(f'<path d="M{x0 + 10},{eave - 6} L410,{ridge + 8} L{x1 - 10},{eave - 6}" fill="none" stroke="#dff0d0" stroke-width="6" '
                  f'stroke-linecap="round" opacity="0.7"/>')
    # two high windows and a port number plate of stripes
    house.windows(90, 250, 2, 1, 90, 60, 540, 0, "#ffe08a", "#2f5030")
    house.add(rect(360, 140, 100, 40, "#f2c030", 4, 4))
    house.add(f'<path d="M380,150 V170 M400,150 V170 M420,150 V170 M440,150 V170" stroke="{OUTLINE}" stroke-width="6"/>')
    # the container doors: ribbed double doors with locking bars, the zombie door at their foot
    house.add(rect(290, 300, 240, 300, "url(#door)", SW, 4))
    house.add(f'<path d="M410,300 V600" stroke="{OUTLINE}" stroke-width="5"/>')
    ribs = " ".join(f"M{x},310 V590" for x in range(306, 530, 20) if abs(x - 410) > 12)
    house.add(f'<path d="{ribs}" stroke="#7a241c" stroke-width="5"/>')
    for x in (360, 460):
        house.add(line(x, 316, x, 584, "#c8c8c8", 7) + rect(x - 10, 430, 20, 30, "#8a8a8a", 3, 3))
    house.finish((90, 150, "#1e1410", "#6a1a14"), (40, eave, 780, 580, "#6a9a6a"), (80, 740, eave + 30))


def fortress(state):
    house = House("Fortress", 1000, 1200, state, 67)
    house.defs += (lit("plate", "#948278", "#5e4a44", "#2a1e1c") + lit("flesh", "#9a6a8a", "#6a3a5a", "#341a2c") +
                   radial("core", ((0, "#f4ffd0"), (0.35, "#8aff4a"), (0.75, "#2aa82a"), (1, "#0a4a14")), 45, 40, 60) +
                   radial("halo", ((0, "#8aff4a", 0.6), (1, "#8aff4a", 0)), 50, 50, 50) +
                   radial("rust", ((0, "#a8552a", 0.75), (1, "#a8552a", 0)), 50, 50, 50) +
                   lit("spike", "#f0f0f0", "#a8acb0", "#4a4e54"))
    rng = house.rng
    # two watch towers of welded scrap plates at the sides, rusting, with green-lit slits
    for tx in (40, 760):
        house.block(tx, 260, tx + 200, 1200, "url(#plate)", 0.3)
        for k in range(6):
            y = 300 + k * 150
            house.add(f'<path d="M{tx + 10},{y} H{tx + 190}" stroke="#1e1614" stroke-width="6"/>')
            house.add("".join(f'<circle cx="{tx + 24 + i * 38}" cy="{y + 14}" r="5" fill="#1e1614"/>' for i in range(5)))
        for _ in range(4):
            x, y = tx + rng.uniform(30, 170), rng.uniform(320, 1100)
            house.add(soft_ellipse(x, y, rng.uniform(20, 40), rng.uniform(30, 60), "rust"))
        patch = rng.uniform(500, 900)
        house.add(f'<path d="{polygon([(tx + 30, patch), (tx + 110, patch - 14), (tx + 118, patch + 60), (tx + 36, patch + 70)])}" '
                  f'fill="#6e5a50" {stroke(4)}/>')
        for y in (380, 640):
            house.add(rect(tx + 62, y, 76, 30, "#140c0a", 4, 4))
            house.add(rect(tx + 70, y + 8, 60, 14, "#8aff4a", 0, 3, ' opacity="0.85"'))
        if state < 2:
            for i in range(4):   # spikes along the tower tops, and barbed wire between them
                x = tx + 25 + i * 50
                house.add(f'<path d="{polygon([(x - 18, 262), (x, 180), (x + 18, 262)])}" fill="url(#spike)" {stroke(5)}/>')
            wire = " ".join(f"L{tx + 10 + k * 15},{232 + (k % 2) * 16}" for k in range(13))
            house.add(f'<path d="M{tx + 10},240 {wire}" fill="none" stroke="#1e1614" stroke-width="3.5"/>')
    # the central mound: an organic mass of the nest with the glowing core
    mound = blob(500, 760, 330, random.Random(5), 12, 0.12)
    house.add(f'<path d="{mound}" fill="url(#flesh)" {stroke(SW)}/>')
    for k in range(9):  # veins over the mound
        a0 = rng.uniform(0, 6.28)
        x, y = 500 + 120 * math.cos(a0), 700 + 120 * math.sin(a0)
        house.add(f'<path d="M500,700 Q{(500 + x) / 2 + rng.uniform(-40, 40):.1f},{(700 + y) / 2 + rng.uniform(-40, 40):.1f} '
                  f'{x + (x - 500) * 1.2:.1f},{y + (y - 700) * 1.2:.1f}" fill="none" stroke="#4aa83a" stroke-width="9" '
                  f'stroke-linecap="round" opacity="0.55"/>')
    house.add('<circle cx="500" cy="660" r="260" fill="url(#halo)"/>')
    core_r = 120 if state < 2 else 100
    house.add(f'<circle cx="500" cy="660" r="{core_r + 26}" fill="#3a2a2a" {stroke(SW)}/>')
    house.add(f'<path d="{star(500, 660, core_r + 50, core_r + 18, 12)}" fill="url(#spike)" {stroke(4)}/>')   # metal teeth
    house.add(f'<circle cx="500" cy="660" r="{core_r}" fill="url(#core)" {stroke(5)}/>')
    house.add(f'<path d="M440,620 A70,70 0 0 1 500,590" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>')
    # the armoured front wall with the maw door
    wall = house.outline(180, 860, 820, 1200, 0.15)
    house.add(f'<path d="{polygon(wall)}" fill="url(#plate)" {stroke(SW)}/>')
    for k in range(3):
        house.add(f'<path d="M190,{900 + k * 100} H810" stroke="#2a2020" stroke-width="6"/>')
    for i in range(9):      # spikes along the front wall
        x = 200 + i * 75
        if state < 2 or i % 2:
            house.add(f'<path d="{polygon([(x - 16, 866), (x + 8, 780), (x + 20, 866)])}" fill="url(#spike)" {stroke(5)}/>')
    for x in (240, 760):    # goo dripping down the wall
        house.add(f'<path d="M{x - 30},870 Q{x},880 {x + 30},870 L{x + 12},940 Q{x},960 {x - 6},940 Z" fill="#6ad83a" {stroke(4)}/>')
    # the maw: a toothed arch
    house.add(f'<path d="M380,1200 V1020 Q500,930 620,1020 V1200 Z" fill="#140a0a" {stroke(SW)}/>')
    fangs = "".join(f'<path d="{polygon([(x - 14, 1010 - abs(x - 500) * 0.1), (x, 1060), (x + 14, 1010 - abs(x - 500) * 0.1)])}" '
                    f'fill="#f0ead0" {stroke(3)}/>' for x in range(410, 600, 40))
    house.add(fangs)
    house.add('<path d="M392,1198 Q500,1120 608,1198 Z" fill="#6ad83a" opacity="0.45"/>')
    house.finish(None, (200, 300, 800, 1150, "#6a5e5e"), (60, 940, 270))


def rubble():
    rng = random.Random(71)
    w, h = 900, 300
    parts = [f'<ellipse cx="450" cy="290" rx="440" ry="24" fill="#000000" opacity="0.3"/>']
    heap = [(10, 300)] + [(x, 300 - 230 * (1 - ((x - 450) / 450) ** 2) * rng.uniform(0.8, 1.05)) for x in range(60, 880, 60)] + [(890, 300)]
    parts.append(f'<path d="{polygon(heap)}" fill="#6a5e56" {stroke(SW)}/>')
    parts.append(f'<path d="M{points(heap[1:-1])}" fill="none" stroke="#9a8e84" stroke-width="6" stroke-linecap="round" '
                 f'transform="translate(-6 10)" opacity="0.6"/>')
    for a, x, y, length in ((-18, 200, 160, 300), (24, 480, 130, 320), (-6, 560, 210, 260)):   # broken beams
        parts.append(f'<g transform="rotate({a} {x} {y})">{rect(x - length / 2, y - 14, length, 28, "#8a6a4a", 5, 3)}'
                     f'{line(x - length / 2 + 10, y - 6, x + length / 2 - 10, y - 6, "#b8946a", 4)}</g>')
    parts.append(f'<g transform="rotate(10 700 200)">{rect(620, 186, 170, 26, "#7a7e86", 5, 2)}'
                 f'{line(640, 199, 770, 199, "#a8acb4", 4)}</g>')
    for _ in range(26):
        x = rng.uniform(60, 840)
        top = 300 - 200 * (1 - ((x - 450) / 450) ** 2)
        y = rng.uniform(top + 20, 285)
        colour = rng.choice(("#b8643a", "#a8a098", "#8a8078", "#c87a4a"))
        parts.append(f'<path d="{blob(x, y, rng.uniform(12, 26), rng, 5, 0.3)}" fill="{colour}" {stroke(4)}/>')
    for x in (260, 620):    # bent rebar
        parts.append(f'<path d="M{x},180 Q{x + 20},120 {x + 60},110" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
                     f'<path d="M{x},180 Q{x + 20},120 {x + 60},110" fill="none" stroke="#8a5a3a" stroke-width="4" stroke-linecap="round"/>')
    write("Map/House/Art/Rubble", w, h, "\n".join(parts))


def hp_bar():
    w, h = 300, 40
    write("Map/House/Art/HPBar_Back", w, h,
          f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="#1f2630" {stroke(5)}/>'
          f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="{(h - 20) / 2}" fill="#0e1218"/>')
    defs = lit("fill", "#ff9a8a", "#e8302a", "#8a1010")
    write("Map/House/Art/HPBar_Fill", w, h,
          f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="{(h - 20) / 2}" fill="url(#fill)"/>'
          f'<path d="M20,15 H{w - 20}" stroke="#ffd0c8" stroke-width="4" stroke-linecap="round" opacity="0.8"/>', defs)


STYLES = {"Shop": shop, "Apartment": apartment, "Factory": factory, "Tower": tower, "Warehouse": warehouse,
          "Fortress": fortress}


def main():
    for draw in STYLES.values():
        for state in range(3):
            draw(state)
    rubble()
    hp_bar()

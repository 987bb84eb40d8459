"""What the function gears fire: bombs, rollers and drones in six ranks, the bomber and its bombs, the fire
ball, frost bomb, pools, flame jet, laser beam, bullet, missile and three explosion bursts (run through
make_art.py from the repository root).

The rank metals are those of the function icons (grey, green, blue, purple, red, gold), so a weapon looks
like the icon of the gear that throws it. Frost is not a picture: frozen units are tinted in the game.
"""
import random

from icon_art import RANK_METALS, frost, round_bomb, shine, spark
from scenery import blob, flame
from svgkit import OUTLINE, gear_path, lit, polar, polygon, radial, ring_band, shade, star, stroke, tint, write

SW = 4.5


# --- the rank series -----------------------------------------------------------------------------------

def bomb(rank):
    """A thrown round bomb with a lit fuse; higher ranks gain a band, rivets, spikes, a star and a glow."""
    metal = RANK_METALS[rank - 1]
    cx, cy, r = 56, 68, 36
    defs, body = round_bomb("shell", metal, cx, cy, r)
    parts = []
    if rank >= 6:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r + 16}" fill="#ffd23a" opacity="0.35"/>')
    if rank >= 4:   # sea-mine spikes
        for a in (150, 210, 270, 330, 90):
            tip = polar(cx, cy, r + 14, a)
            left, right = polar(cx, cy, r - 2, a - 12), polar(cx, cy, r - 2, a + 12)
            parts.append(f'<path d="{polygon([left, tip, right])}" fill="{tint(metal[1], 0.2)}" {stroke(3.5)}/>')
    parts.append(body)
    if rank >= 2:
        parts.append(f'<path d="M{cx - r + 2},{cy + 6} Q{cx},{cy + 22} {cx + r - 2},{cy + 6}" fill="none" stroke="{OUTLINE}" '
                     f'stroke-width="11" stroke-linecap="round"/>'
                     f'<path d="M{cx - r + 2},{cy + 6} Q{cx},{cy + 22} {cx + r - 2},{cy + 6}" fill="none" stroke="{tint(metal[0], 0.2)}" '
                     f'stroke-width="5" stroke-linecap="round"/>')
    if rank >= 3:
        parts.append("".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{OUTLINE}"/>' for x, y in ((cx - 18, cy + 11), (cx, cy + 14), (cx + 18, cy + 11))))
    if rank >= 5:
        parts.append(f'<path d="{star(cx, cy - 8, 11, 5)}" fill="#fff27a" {stroke(3)}/>')
    fx, fy = polar(cx, cy, r - 2, 45)
    parts.append(spark(fx + 27, fy - 27, 11))
    write(f"Weapon/Bomb_{rank}", 120, 120, "\n".join(parts), defs)


def rolling(rank):
    """A spiked wheel seen from the side; it is turned as it rolls, so it has no motion marks."""
    light, mid, dark = RANK_METALS[rank - 1]
    c = 70
    defs = radial("drum", ((0, tint(light, 0.3)), (0.55, mid), (1, dark)), 35, 30, 75)
    parts = []
    if rank >= 6:
        parts.append(f'<circle cx="{c}" cy="{c}" r="68" fill="#ffd23a" opacity="0.3"/>')
    spikes = 6 + rank
    for i in range(spikes):
        a = i * 360 / spikes
        tip = polar(c, c, 56 + rank * 2, a)
        left, right = polar(c, c, 38, a - 80 / spikes), polar(c, c, 38, a + 80 / spikes)
        parts.append(f'<path d="{polygon([left, tip, right])}" fill="{tint(mid, 0.35)}" {stroke(3.5)}/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="42" fill="url(#drum)" {stroke(SW + 1)}/>')
    if rank >= 3:
        parts.append(f'<circle cx="{c}" cy="{c}" r="31" fill="none" stroke="{tint(light, 0.3)}" stroke-width="4"/>')
    for a in range(0, 360, 360 // min(3 + rank, 6)):
        x0, y0 = polar(c, c, 12, a)
        x1, y1 = polar(c, c, 30, a)
        parts.append(f'<path d="M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="12" fill="{shade(mid, 0.4)}" {stroke(3.5)}/>')
    parts.append(shine(c, c, 35, 285, 340, 5))
    write(f"Weapon/Rolling_{rank}", 140, 140, "\n".join(parts), defs)


def uav(rank):
    """An attack drone seen from the side, nose to the right: a pod under two spinning rotors."""
    light, mid, dark = RANK_METALS[rank - 1]
    defs = lit("body", light, mid, dark)
    parts = []
    if rank >= 6:
        parts.append('<ellipse cx="90" cy="64" rx="70" ry="34" fill="#ffd23a" opacity="0.35"/>')
    span = 56 + rank * 3
    for side in (-1, 1):
        x = 90 + side * span
        parts.append(f'<path d="M90,56 L{x},26" stroke="{OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
                     f'<path d="M90,56 L{x},26" stroke="{shade(mid, 0.15)}" stroke-width="5" stroke-linecap="round"/>')
        parts.append(f'<rect x="{x - 5}" y="16" width="10" height="14" rx="3" fill="{dark}" {stroke(3)}/>')
        parts.append(f'<ellipse cx="{x}" cy="13" rx="{22 + rank}" ry="6" fill="#dffaff" fill-opacity="0.75" {stroke(3)}/>')
        parts.append(f'<path d="M{x - 18 - rank},13 H{x + 18 + rank}" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    if rank >= 2:   # guns under the pod, two from rank 5
        for k in range(2 if rank >= 5 else 1):
            y = 80 + k * 10
            parts.append(f'<rect x="96" y="{y - 4}" width="44" height="8" rx="3" fill="#3a4149" {stroke(3)}/>')
    if rank >= 3:
        parts.append(f'<path d="M70,44 L60,22" stroke="{OUTLINE}" stroke-width="3.5"/>'
                     f'<circle cx="60" cy="21" r="4" fill="#ff5a3a" {stroke(2)}/>')
    parts.append(f'<path d="M44,62 Q46,40 90,40 Q136,40 142,62 Q136,84 90,86 Q48,84 44,62 Z" fill="url(#body)" {stroke(SW)}/>')
    if rank >= 4:
        parts.append(f'<path d="M60,52 Q90,44 124,52" fill="none" stroke="{tint(light, 0.4)}" stroke-width="4" stroke-linecap="round"/>')
    parts.append(f'<path d="M44,62 L28,54 L28,72 Z" fill="{dark}" {stroke(3.5)}/>')     # tail fin
    parts.append(f'<circle cx="124" cy="64" r="10" fill="#1c232c" {stroke(3)}/>'
                 f'<circle cx="127" cy="62" r="4" fill="#ff5a3a"/>')
    write(f"Weapon/UAV_{rank}", 180, 110, "\n".join(parts), defs)


# --- the bomber and its bombs ----------------------------------------------------------------------------

def bomber():
    w, h = 600, 220
    defs = (lit("hull", "#e4f0b0", "#8fa043", "#46521c") + lit("wing", "#c8d890", "#6f7d32", "#353d16") +
            radial("prop", ((0, "#ffffff", 0.5), (1, "#ffffff", 0.05)), 50, 50, 50))
    parts = [
        # far wing behind the fuselage, seen edge-on and swept back
        f'<path d="{polygon([(230, 96), (340, 88), (356, 98), (250, 106)])}" fill="{shade("#6f7d32", 0.3)}" {stroke(SW + 1)}/>',
        # tail fin and tailplane
        f'<path d="{polygon([(30, 40), (76, 40), (130, 104), (40, 108)])}" fill="url(#wing)" {stroke(SW + 1)}/>',
        f'<path d="M40,98 L110,98" stroke="#c8d890" stroke-width="5" stroke-linecap="round"/>',
        # fuselage
        f'<path d="M24,110 Q30,84 110,80 L470,78 Q548,80 566,112 Q548,146 470,146 L110,144 Q34,140 24,110 Z" '
        f'fill="url(#hull)" {stroke(SW + 1.5)}/>',
        f'<path d="M100,92 L470,90" stroke="#f4ffd0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>',
        # cockpit glass
        f'<path d="M468,82 Q520,82 542,104 L470,104 Z" fill="#7ff4ff" {stroke(SW)}/>',
        f'<path d="M480,88 L506,88" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>',
        # bomb bay
        f'<rect x="230" y="134" width="140" height="22" rx="6" fill="#2e3320" {stroke(SW)}/>',
        # near wing: a long slab along the middle of the fuselage, with an engine nacelle under it
        f'<path d="{polygon([(196, 120), (372, 112), (396, 126), (380, 136), (206, 140)])}" fill="url(#wing)" {stroke(SW + 1)}/>',
        f'<path d="M214,124 L366,117" stroke="#e4f0b0" stroke-width="4" stroke-linecap="round"/>',
        f'<rect x="318" y="132" width="86" height="30" rx="14" fill="#5d6b26" {stroke(SW)}/>',
        f'<ellipse cx="410" cy="147" rx="7" ry="34" fill="url(#prop)" {stroke(2)}/>',
        # the car crew's roundel: an orange ring round a slate disc with a white gear
        f'<circle cx="180" cy="112" r="22" fill="#ff9a1f" {stroke(SW)}/>',
        f'<circle cx="180" cy="112" r="14" fill="#1f2630"/>',
        f'<path d="{gear_path(180, 112, 8, 11, 8)}" fill="#ffffff"/>',
        # nose propeller
        f'<circle cx="566" cy="112" r="9" fill="#3a3a3a" {stroke(3)}/>',
        f'<ellipse cx="574" cy="112" rx="9" ry="62" fill="url(#prop)" {stroke(2)}/>',
    ]
    write("Weapon/Bomber", w, h, "\n".join(parts), defs)


def aerial_bomb(path, w, h, paint, stripes, trefoil=False):
    """A finned bomb falling nose down: fins at the top, the nose at the bottom."""
    cx = w / 2
    defs = lit("casing", *paint)
    body_w = w * 0.72
    top, bottom = h * 0.24, h - 3
    parts = [f'<path d="{polygon([(cx - w * 0.46, 4), (cx + w * 0.46, 4), (cx + body_w * 0.3, top + 8), (cx - body_w * 0.3, top + 8)])}" '
             f'fill="{shade(paint[1], 0.25)}" {stroke(SW)}/>',
             f'<path d="M{cx - body_w / 2},{top + 6} Q{cx - body_w / 2},{top - 4} {cx},{top - 6} Q{cx + body_w / 2},{top - 4} '
             f'{cx + body_w / 2},{top + 6} L{cx + body_w / 2},{h * 0.68} Q{cx + body_w / 2},{bottom} {cx},{bottom} '
             f'Q{cx - body_w / 2},{bottom} {cx - body_w / 2},{h * 0.68} Z" fill="url(#casing)" {stroke(SW)}/>']
    for y in stripes:
        parts.append(f'<path d="M{cx - body_w / 2 + 2},{y} H{cx + body_w / 2 - 2}" stroke="{stripes[y]}" stroke-width="{h * 0.05:.1f}"/>')
    if trefoil:     # a yellow disc with the three-bladed warning sign
        ty = h * 0.5
        r = body_w * 0.36
        parts.append(f'<circle cx="{cx}" cy="{ty}" r="{r + 4}" fill="#ffd23a" {stroke(3)}/>')
        for a in (0, 120, 240):
            parts.append(f'<path d="{ring_band(cx, ty, r * 0.28, r, a - 30, a + 30)}" fill="{OUTLINE}"/>')
        parts.append(f'<circle cx="{cx}" cy="{ty}" r="{r * 0.18:.1f}" fill="{OUTLINE}"/>')
    parts.append(f'<path d="M{cx - body_w * 0.3},{top + 14} V{h * 0.7}" stroke="#ffffff" stroke-width="{max(3, w * 0.05):.1f}" '
                 f'stroke-linecap="round" opacity="0.6"/>')
    write(path, w, h, "\n".join(parts), defs)


# --- fire, frost, poison ---------------------------------------------------------------------------------

def fireball():
    w, h = 160, 100
    defs = (radial("core", ((0, "#ffffff"), (0.35, "#fff27a"), (1, "#ff7a1a")), 40, 38, 65) +
            linear_tail())
    tail = "M110,14 C80,10 50,24 4,22 C30,34 22,40 2,50 C24,60 30,66 4,78 C50,76 80,90 110,86 Z"
    inner = "M112,30 C90,28 70,36 44,38 C60,46 60,54 44,62 C70,64 90,72 112,70 Z"
    parts = [f'<circle cx="112" cy="50" r="48" fill="#ff9a1f" opacity="0.25"/>',
             f'<path d="{tail}" fill="url(#tail)"/>', f'<path d="{inner}" fill="#ffd23a" opacity="0.85"/>',
             f'<circle cx="112" cy="50" r="36" fill="url(#core)" {stroke(3, "#c8401a")}/>',
             f'<circle cx="102" cy="40" r="10" fill="#ffffff" opacity="0.85"/>']
    write("Weapon/FireBall", w, h, "\n".join(parts), defs)


def linear_tail():
    return ('<linearGradient id="tail" x1="100%" y1="0%" x2="0%" y2="0%"><stop offset="0" stop-color="#ff8a1a"/>'
            '<stop offset="0.6" stop-color="#e0401a" stop-opacity="0.85"/><stop offset="1" stop-color="#b8200f" '
            'stop-opacity="0"/></linearGradient>')


def frost_bomb():
    body, defs = frost()
    write("Weapon/FrostBomb", 120, 120, f'<g transform="scale(1.2)">{body}</g>', defs)


def pool(path, rim, mid, light, seed, extra, extra_defs=""):
    """A ground puddle seen at a low angle, its edge soft, with something on it."""
    rng = random.Random(seed)
    w, h = 400, 120
    defs = radial("pool", ((0, light), (0.6, mid), (1, rim)), 45, 40, 60) + extra_defs
    parts = [f'<ellipse cx="200" cy="66" rx="196" ry="52" fill="{rim}" opacity="0.35"/>']
    for dx in (-110, 0, 110):
        parts.append(f'<path d="{blob(200 + dx, 68, 70, rng, 9, 0.15)}" fill="url(#pool)" '
                     f'transform="translate({200 + dx} 68) scale(1 0.55) translate({-200 - dx} -68)" {stroke(3, shade(rim, 0.3))}/>')
    parts.append(extra(rng))
    write(path, w, h, "\n".join(parts), defs)


def poison_extra(rng):
    out = []
    for _ in range(9):
        x, y, r = rng.uniform(60, 340), rng.uniform(52, 84), rng.uniform(5, 11)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#c8ff7a" {stroke(2.5, "#1f6a10")}/>'
                   f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.3:.1f}" fill="#ffffff" opacity="0.8"/>')
    return "".join(out)


def fire_extra(rng):
    return "".join(flame(x, 78 + rng.uniform(-6, 6), rng.uniform(40, 60), rng.uniform(50, 70), "url(#blaze)", 3)
                   for x in (70, 130, 200, 270, 330))


def flame_cone():
    """A flame jet from the nozzle at the left edge widening to the right, hottest near the nozzle."""
    w, h = 500, 220
    defs = ('<linearGradient id="jet" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.25" stop-color="#fff27a"/><stop offset="0.6" stop-color="#ff8a1a" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#d2281a" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="outer" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ffb23a"/>'
            '<stop offset="0.55" stop-color="#e0401a" stop-opacity="0.7"/><stop offset="1" stop-color="#8a1a0a" '
            'stop-opacity="0"/></linearGradient>')
    outer = ("M0,100 C80,80 150,40 240,30 C290,10 330,30 360,18 C400,20 420,40 460,30 C500,60 490,90 500,110 "
             "C490,130 500,160 460,190 C420,180 400,200 360,202 C330,190 290,210 240,190 C150,180 80,140 0,120 Z")
    inner = ("M0,104 C70,92 130,70 210,64 C260,54 300,66 340,60 C380,76 390,96 400,110 C390,124 380,144 340,160 "
             "C300,154 260,166 210,156 C130,150 70,128 0,116 Z")
    core = "M0,106 C60,100 110,94 170,94 C200,100 210,106 214,110 C210,114 200,120 170,126 C110,126 60,120 0,114 Z"
    write("Weapon/FlameCone", w, h, f'<path d="{outer}" fill="url(#outer)"/><path d="{inner}" fill="url(#jet)"/>'
                                    f'<path d="{core}" fill="#ffffff" opacity="0.9"/>', defs)


# --- beams and shots -------------------------------------------------------------------------------------

def laser_beam():
    """Horizontal bands that run the full width, and a ripple whose period divides it, so it tiles."""
    w, h = 256, 48
    period = 64
    ripple = "M0,24 " + " ".join(f"Q{x + period / 4},{18} {x + period / 2},24 Q{x + 3 * period / 4},{30} {x + period},24"
                                 for x in range(0, w, period))
    parts = [f'<rect x="0" y="2" width="{w}" height="44" fill="#1fc8ff" opacity="0.25"/>',
             f'<rect x="0" y="10" width="{w}" height="28" fill="#3fd8ff" opacity="0.5"/>',
             f'<rect x="0" y="16" width="{w}" height="16" fill="#9ff6ff"/>',
             f'<rect x="0" y="20" width="{w}" height="8" fill="#ffffff"/>',
             f'<path d="{ripple}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>']
    write("Weapon/LaserBeam", w, h, "\n".join(parts))


def bullet():
    w, h = 40, 16
    defs = ('<linearGradient id="trace" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ff9a1f" '
            'stop-opacity="0"/><stop offset="0.6" stop-color="#ffd23a"/><stop offset="1" stop-color="#ffffff"/></linearGradient>')
    write("Weapon/Bullet", w, h, f'<rect x="1" y="3" width="38" height="10" rx="5" fill="url(#trace)"/>'
                                 f'<rect x="24" y="5" width="14" height="6" rx="3" fill="#ffffff"/>', defs)


def heavy_bullet():
    """The gatling's heavy shell: a fat white-hot slug in an orange glow with a short trace."""
    w, h = 56, 28
    defs = ('<linearGradient id="heavytrace" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ff5a1f" '
            'stop-opacity="0"/><stop offset="0.55" stop-color="#ff9a1f"/><stop offset="1" stop-color="#ffd23a"/>'
            '</linearGradient>')
    parts = ['<rect x="1" y="6" width="46" height="16" rx="8" fill="url(#heavytrace)"/>',
             '<ellipse cx="42" cy="14" rx="13" ry="10" fill="#ff9a1f" opacity="0.55"/>',
             f'<rect x="30" y="8" width="22" height="12" rx="6" fill="#ffe7a0" {stroke(2)}/>',
             '<rect x="36" y="10" width="12" height="5" rx="2.5" fill="#ffffff"/>']
    write("Weapon/HeavyBullet", w, h, "\n".join(parts), defs)


def missile():
    w, h = 90, 30
    defs = lit("tube", "#f0f4f8", "#aab4c0", "#56606c")
    parts = [f'<path d="M16,9 L2,15 L16,21 Z" fill="#ffb23a"/><path d="M16,12 L8,15 L16,18 Z" fill="#ffffff"/>',
             f'<path d="{polygon([(14, 3), (26, 8), (26, 22), (14, 27)])}" fill="#d2281a" {stroke(2.5)}/>',
             f'<rect x="16" y="8" width="56" height="14" rx="4" fill="url(#tube)" {stroke(2.5)}/>',
             f'<path d="M72,8 Q88,15 72,22 Z" fill="#d2281a" {stroke(2.5)}/>',
             f'<path d="M22,11 H66" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.8"/>']
    write("Weapon/Missile", w, h, "\n".join(parts), defs)


# --- explosions ------------------------------------------------------------------------------------------

def explosion(path, size, spikes, seed):
    """A burst: a soft flash, a spiky fire star, a hot core and smoke puffs round the rim."""
    rng = random.Random(seed)
    c = size / 2
    defs = (radial("flash", ((0, "#ffffff", 0.9), (0.5, "#fff3a0", 0.5), (1, "#ffd24a", 0)), 50, 50, 50) +
            radial("fire", ((0, "#ffffff"), (0.3, "#fff27a"), (0.7, "#ff8a1a"), (1, "#d2281a")), 50, 50, 50) +
            radial("smoke", ((0, "#6a6060", 0.85), (1, "#3a3434", 0)), 50, 50, 50))
    parts = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#flash)"/>']
    for k in range(spikes):     # smoke round the rim
        a = 360 * k / spikes + rng.uniform(-10, 10)
        x, y = polar(c, c, c * 0.66, a)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{c * rng.uniform(0.2, 0.28):.1f}" fill="url(#smoke)"/>')
    pts = []
    for k in range(spikes * 2):
        r = c * (rng.uniform(0.78, 0.92) if k % 2 == 0 else rng.uniform(0.42, 0.52))
        pts.append(polar(c, c, r, k * 180 / spikes))
    parts.append(f'<path d="{polygon(pts)}" fill="url(#fire)" {stroke(max(3, size * 0.015), "#b8300f")}/>')
    inner = [polar(c, c, c * (0.5 if k % 2 == 0 else 0.3), k * 180 / spikes + 90 / spikes) for k in range(spikes * 2)]
    parts.append(f'<path d="{polygon(inner)}" fill="#fff6c0"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="{c * 0.2:.1f}" fill="#ffffff"/>')
    for _ in range(spikes):     # flying debris
        a = rng.uniform(0, 360)
        x, y = polar(c, c, c * rng.uniform(0.8, 0.95), a)
        r = size * rng.uniform(0.012, 0.022)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#3a2a20"/>')
    write(path, size, size, "\n".join(parts), defs)


def main():
    for rank in range(1, 7):
        bomb(rank)
        rolling(rank)
        uav(rank)
    bomber()
    aerial_bomb("Weapon/BomberBomb", 60, 140, ("#c8d890", "#6f7d32", "#353d16"), {56: "#ffd23a"})
    aerial_bomb("Weapon/BigBomb", 110, 220, ("#f0f0e8", "#a8a8a0", "#54544c"), {64: "#ffd23a", 164: "#ffd23a"}, True)
    fireball()
    frost_bomb()
    pool("Weapon/PoisonPool", "#1f6a10", "#5fd82a", "#c8ff7a", 5, poison_extra)
    pool("Weapon/FirePool", "#8a1a0a", "#e0401a", "#ffb23a", 6, fire_extra,
         lit("blaze", "#fff27a", "#ff8a1a", "#d2281a"))
    flame_cone()
    laser_beam()
    bullet()
    heavy_bullet()
    missile()
    explosion("FX/Explosion_S", 192, 8, 1)
    explosion("FX/Explosion_M", 320, 10, 2)
    explosion("FX/Explosion_L", 512, 13, 3)

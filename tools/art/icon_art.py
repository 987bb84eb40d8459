"""The function icons of the function gears (run through make_art.py from the repository root).

Each icon is 100 x 100 px and stays inside a 45 px radius, so it fits the dark socket of "Icon/Gear/Gear_Func".
Icons are bright and saturated against that dark socket. The same picture is written twice: under
"Icon/GearFuncIcon/" (on the board) and "Icon/Func/" (in the panels).

The bomb, drone and roller come in six ranks (the weapon upgrades): the metal climbs grey, green, blue,
purple, red, gold, the shape gains parts, and a row of pips under the icon counts the rank.
"""
from svgkit import OUTLINE, arc, lit, piped, polar, polygon, radial, shade, star, stroke, tint, write

S = 100
C = S / 2
SW = 4

# (light, mid, dark) per rank 1..6
RANK_METALS = (
    ("#f2f5f8", "#a6b0bc", "#4f5964"),
    ("#c8f08a", "#5fa22e", "#2a5512"),
    ("#a8dcff", "#2f86d6", "#153f72"),
    ("#e2b8ff", "#8a4fd6", "#42207a"),
    ("#ffb890", "#e0502a", "#6e1c0c"),
    ("#fff4a8", "#f0b429", "#85560a"),
)


def highlight(x0, y0, x1, y1, width=3.5, colour="#ffffff", opacity=0.75):
    return (f'<path d="M{x0},{y0} L{x1},{y1}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def shine(cx, cy, r, start=285, end=345, width=4):
    return (f'<path d="{arc(cx, cy, r, start, end)}" fill="none" stroke="#ffffff" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="0.75"/>')


def spark(cx, cy, r, colour="#fff27a"):
    return f'<path d="{star(cx, cy, r, r * 0.42, 4)}" fill="{colour}" {stroke(2.5)}/>'


def pips(rank, y=93):
    """A row of rank pips under a rank icon."""
    x0 = C - (rank - 1) * 5
    return "".join(f'<circle cx="{x0 + i * 10:.1f}" cy="{y}" r="3.6" fill="#ffd25a" {stroke(2)}/>'
                   for i in range(rank))


# --- the single icons -------------------------------------------------------------------------------

def coin():
    defs = (radial("gold", ((0, "#fff6b8"), (0.55, "#f5c031"), (1, "#a86f0c")), 35, 30, 75) +
            radial("gold2", ((0, "#f6d870"), (1, "#8f5c0c")), 35, 30, 75))
    body = (f'<circle cx="62" cy="38" r="25" fill="url(#gold2)" {stroke(SW)}/>\n'
            f'<circle cx="44" cy="58" r="31" fill="url(#gold)" {stroke(SW)}/>\n'
            f'<circle cx="44" cy="58" r="22" fill="none" stroke="#c8871a" stroke-width="3.5"/>\n'
            f'<rect x="37" y="51" width="14" height="14" rx="2" fill="#b07a10" {stroke(3)}/>\n'
            f'{shine(44, 58, 26)}\n{spark(82, 66, 9, "#ffffff")}')
    return body, defs


def speed():
    defs = lit("bolt", "#fff6a0", "#ffc21f", "#e07010")
    chevron = lambda x: polygon([(x, 18), (x + 22, 18), (x + 46, 50), (x + 22, 82), (x, 82), (x + 24, 50)])
    lines = "".join(f'<path d="M4,{y} H{14 + d}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
                    f'opacity="0.9"/>' for y, d in ((34, 0), (50, 4), (66, 0)))
    body = (f'{lines}\n<path d="{chevron(16)}" fill="url(#bolt)" {stroke(SW)}/>\n'
            f'<path d="{chevron(46)}" fill="url(#bolt)" {stroke(SW)}/>\n'
            f'{highlight(24, 24, 36, 24)}{highlight(54, 24, 66, 24)}')
    return body, defs


def power():
    defs = lit("cell", "#c8fbff", "#3fd8ff", "#1570b0") + lit("case", "#eef2f6", "#a9b4c2", "#5a6574")
    bolt = polygon([(54, 30), (38, 56), (50, 56), (44, 76), (62, 46), (50, 46), (56, 30)])
    body = (f'<rect x="41" y="8" width="18" height="12" rx="4" fill="#9aa6b4" {stroke(SW)}/>\n'
            f'<rect x="24" y="16" width="52" height="78" rx="12" fill="url(#case)" {stroke(SW)}/>\n'
            f'<rect x="31" y="24" width="38" height="63" rx="7" fill="#1c232c"/>\n'
            f'<rect x="31" y="42" width="38" height="45" rx="7" fill="url(#cell)"/>\n'
            f'<path d="{bolt}" fill="#ffffff" {stroke(3.5)}/>\n'
            f'{highlight(29, 24, 29, 84, 3, "#ffffff", 0.8)}')
    return body, defs


def bomber():
    defs = lit("hull", "#eef6b8", "#9fb04a", "#4c5a1e")
    body = (f'<path d="M48,82 a9,9 0 1 0 0.1,0 Z" fill="#2e3338" {stroke(3.5)}/>\n'
            f'<path d="M44,74 L52,74" stroke="{OUTLINE}" stroke-width="4"/>\n'
            # tail fin, fuselage, wing, cockpit
            f'<path d="M8,22 L22,22 L34,42 L14,44 Z" fill="#6f7d32" {stroke(SW)}/>\n'
            f'<path d="M10,44 Q12,36 30,38 L78,38 Q96,40 96,50 Q94,60 78,62 L26,62 Q12,60 10,44 Z" '
            f'fill="url(#hull)" {stroke(SW)}/>\n'
            f'<path d="M38,50 L66,50 L54,72 L40,72 Z" fill="#5d6b26" {stroke(SW)}/>\n'
            f'<path d="M70,40 Q84,40 88,48 L70,48 Z" fill="#7ff4ff" {stroke(3)}/>\n'
            f'{highlight(26, 43, 66, 43, 3, "#f4ffd0")}\n'
            f'<circle cx="30" cy="50" r="4.5" fill="#ff5a3a" {stroke(2)}/>')
    return body, defs


def fireball():
    defs = (radial("core", ((0, "#ffffff"), (0.4, "#fff27a"), (1, "#ff7a1a")), 40, 38, 70) +
            lit("flame", "#ffd23a", "#ff7a1a", "#d2281a"))
    tail = polygon([(40, 38), (6, 8), (24, 32), (2, 30), (30, 50), (8, 60), (44, 70)])
    body = (f'<path d="{tail}" fill="url(#flame)" {stroke(SW)}/>\n'
            f'<circle cx="60" cy="60" r="26" fill="url(#core)" {stroke(SW)}/>\n'
            f'<circle cx="53" cy="52" r="7" fill="#ffffff" opacity="0.9"/>\n'
            f'{spark(88, 30, 8)}')
    return body, defs


def round_bomb(gid, metal, cx=46, cy=58, r=28):
    """A round bomb with its neck and fuse; returns (defs, body) without the spark."""
    light, mid, dark = metal
    defs = radial(gid, ((0, tint(light, 0.3)), (0.5, mid), (1, dark)), 35, 30, 75)
    nx, ny = polar(cx, cy, r - 2, 45)
    body = (f'{piped(f"M{nx:.1f},{ny:.1f} q10,-18 26,-26", "#d9c59a", 3, 7)}\n'
            f'<rect x="{nx - 9:.1f}" y="{ny - 7:.1f}" width="18" height="14" rx="3" fill="{shade(mid, 0.4)}" '
            f'transform="rotate(45 {nx:.1f} {ny:.1f})" {stroke(SW)}/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})" {stroke(SW)}/>\n'
            f'{shine(cx, cy, r - 7, 280, 340)}')
    return defs, body


def frost():
    defs, body = round_bomb("ice", ("#f0fdff", "#7fdcff", "#2a86c0"))
    flake = ""
    for a in (0, 60, 120):
        x0, y0 = polar(46, 58, 17, a)
        x1, y1 = polar(46, 58, 17, a + 180)
        flake += piped(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", "#ffffff", 3.5, 7, "#1a5a8a")
    icicles = f'<path d="M30,80 L34,94 L38,82 L46,96 L52,84 L58,92 L62,80 Z" fill="#dff8ff" {stroke(3)}/>'
    return f'{body}\n{icicles}\n{flake}\n{spark(80, 20, 9, "#bff4ff")}', defs


def poison():
    defs = lit("venom", "#d8ff8a", "#5fd82a", "#1f6a10")
    drop = "M50,8 C62,30 80,44 80,64 C80,82 66,94 50,94 C34,94 20,82 20,64 C20,44 38,30 50,8 Z"
    skull = (f'<path d="M38,60 a12,11 0 1 1 24,0 v6 h-4 v6 h-16 v-6 h-4 Z" fill="#f4f0dc" {stroke(3)}/>\n'
             f'<circle cx="45" cy="61" r="3.6" fill="{OUTLINE}"/><circle cx="55" cy="61" r="3.6" fill="{OUTLINE}"/>\n'
             f'<path d="M46,72 V68 M50,72 V68 M54,72 V68" stroke="{OUTLINE}" stroke-width="2"/>')
    bubbles = (f'<circle cx="80" cy="22" r="6" fill="#9dff5a" {stroke(3)}/>'
               f'<circle cx="88" cy="38" r="4" fill="#9dff5a" {stroke(2.5)}/>')
    body = (f'<path d="{drop}" fill="url(#venom)" {stroke(SW)}/>\n'
            f'<path d="M40,30 C34,40 28,48 27,58" fill="none" stroke="#f0ffd0" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.8"/>\n{skull}\n{bubbles}')
    return body, defs


def flame(x, base, width, height, gid):
    """One tongue of flame standing on base."""
    top = base - height
    return (f'<path d="M{x - width / 2},{base} C{x - width / 2},{base - height * 0.5} {x - width * 0.1},{top + height * 0.35} '
            f'{x},{top} C{x + width * 0.25},{top + height * 0.4} {x + width / 2},{base - height * 0.45} {x + width / 2},{base} Z" '
            f'fill="url(#{gid})" {stroke(SW)}/>')


def fire_ground():
    defs = (lit("blaze", "#fff27a", "#ff8a1a", "#d2281a", ) +
            radial("pool", ((0, "#ffb23a"), (1, "#b8200f")), 45, 40, 70))
    body = (f'<ellipse cx="50" cy="80" rx="44" ry="13" fill="url(#pool)" {stroke(SW)}/>\n'
            f'{flame(28, 82, 26, 40, "blaze")}\n{flame(72, 82, 26, 44, "blaze")}\n{flame(50, 84, 34, 66, "blaze")}\n'
            f'<path d="M44,76 C44,66 50,60 50,54 C54,62 58,68 56,76 Z" fill="#fff6c0"/>')
    return body, defs


def flamethrower():
    defs = lit("jet", "#fff6a0", "#ff9a1f", "#e0301a") + lit("pipe", "#d0d8e0", "#7d8896", "#3a424c")
    burst = ("M36,50 C46,30 62,16 92,14 C80,26 98,34 84,42 C98,50 82,58 96,70 C70,72 54,72 36,50 Z")
    body = (f'<path d="{burst}" fill="url(#jet)" {stroke(SW)}/>\n'
            f'<path d="M44,50 C54,40 66,34 80,32 C72,42 78,48 70,52 C76,58 66,60 62,62 C54,60 48,56 44,50 Z" '
            f'fill="#fff6c0"/>\n'
            f'<rect x="4" y="42" width="30" height="18" rx="4" fill="url(#pipe)" {stroke(SW)}/>\n'
            f'<rect x="28" y="38" width="12" height="26" rx="3" fill="#5d6672" {stroke(SW)}/>\n'
            f'<rect x="10" y="60" width="10" height="20" rx="3" fill="#5d6672" {stroke(SW)}/>\n'
            f'{highlight(9, 46, 26, 46, 3)}')
    return body, defs


def damage_up():
    defs = lit("blade", "#ffffff", "#c9d2dc", "#6f7a88") + lit("arrow", "#ffb0a0", "#ff3a2a", "#9a0c10")
    body = (f'{piped("M12,88 L20,80", "#8a5a2a", 5, 11)}\n'
            f'<path d="M20,80 L62,22 L70,16 L68,26 L28,86 Z" fill="url(#blade)" {stroke(SW)}/>\n'
            f'{piped("M12,68 L32,90", "#ffd25a", 5, 11)}\n'
            f'<path d="M74,12 L96,40 L84,40 L84,70 L64,70 L64,40 L52,40 Z" fill="url(#arrow)" {stroke(SW)}/>\n'
            f'{highlight(70, 44, 70, 62, 3, "#ffe0d8")}')
    return body, defs


def laser():
    defs = (lit("gun", "#c9d2dc", "#5d6876", "#262c34") +
            radial("lens", ((0, "#ffffff"), (0.5, "#7ff4ff"), (1, "#1f86d0")), 40, 40, 70))
    body = (f'<rect x="40" y="38" width="58" height="24" rx="12" fill="#1fc8ff" opacity="0.45"/>\n'
            f'<rect x="40" y="43" width="58" height="14" rx="7" fill="#7ff4ff" {stroke(3)}/>\n'
            f'<rect x="40" y="47" width="56" height="6" rx="3" fill="#ffffff"/>\n'
            f'<rect x="6" y="30" width="40" height="40" rx="10" fill="url(#gun)" {stroke(SW)}/>\n'
            f'<circle cx="40" cy="50" r="11" fill="url(#lens)" {stroke(SW)}/>\n'
            f'<rect x="12" y="70" width="14" height="18" rx="3" fill="#4a5462" {stroke(SW)}/>\n'
            f'{highlight(12, 36, 28, 36, 3)}\n{spark(92, 50, 10, "#ffffff")}')
    return body, defs


# --- the rank series ---------------------------------------------------------------------------------

def bomb_rank(rank):
    metal = RANK_METALS[rank - 1]
    defs, body = round_bomb("shell", metal)
    extras = ""
    if rank >= 4:   # spikes, sea-mine style
        for a in (200, 270, 340, 130):
            tip = polar(46, 58, 38, a)
            l, r = polar(46, 58, 26, a - 14), polar(46, 58, 26, a + 14)
            extras += f'<path d="{polygon([l, tip, r])}" fill="{tint(metal[1], 0.2)}" {stroke(3)}/>'
    band = ""
    if rank >= 2:   # a band round the belly, riveted from rank 3
        band = piped("M19,62 Q46,74 73,62", tint(metal[0], 0.2), 4, 9)
        if rank >= 3:
            band += "".join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{OUTLINE}"/>' for x, y in ((32, 66), (46, 68), (60, 66)))
    emblem = ""
    if rank >= 5:   # a star emblem
        emblem = f'<path d="{star(46, 48, 9, 4)}" fill="#fff27a" {stroke(2.5)}/>'
    glow = f'<circle cx="78" cy="22" r="13" fill="#ffd23a" opacity="0.45"/>' if rank >= 6 else ""
    body = f'{extras}\n{body}\n{band}\n{emblem}\n{glow}{spark(80, 20, 10)}\n{pips(rank)}'
    return body, defs


def uav_rank(rank):
    light, mid, dark = RANK_METALS[rank - 1]
    defs = lit("body", light, mid, dark)
    span = 30 + rank * 2                        # the arms widen with rank
    rotor_y = 30
    arms = ""
    for side in (-1, 1):
        x = C + side * span
        arms += (piped(f"M{C},54 L{x},{rotor_y + 6}", shade(mid, 0.2), 4, 9) +
                 f'<rect x="{x - 4}" y="{rotor_y}" width="8" height="10" rx="2" fill="{dark}" {stroke(2.5)}/>'
                 f'<ellipse cx="{x}" cy="{rotor_y - 3}" rx="{15 + rank}" ry="6.5" fill="#dffaff" fill-opacity="0.8" {stroke(3)}/>'
                 f'<path d="M{x - 12 - rank},{rotor_y - 3} H{x + 12 + rank}" stroke="#ffffff" stroke-width="2.5" '
                 f'stroke-linecap="round"/>')
    guns = ""
    if rank >= 2:
        offsets = (-8, 8) if rank >= 5 else (0,)
        guns = "".join(f'<rect x="{C + o - 3}" y="62" width="6" height="18" rx="2" fill="#3a4149" {stroke(2.5)}/>'
                       for o in offsets)
    antenna = ""
    if rank >= 3:
        antenna = (f'<path d="M{C},40 L{C + 6},22" stroke="{OUTLINE}" stroke-width="3"/>'
                   f'<circle cx="{C + 6}" cy="21" r="3.5" fill="#ff5a3a" {stroke(2)}/>')
    plates = ""
    if rank >= 4:
        plates = f'<path d="M{C - 20},52 Q{C},40 {C + 20},52" fill="none" stroke="{tint(light, 0.4)}" stroke-width="3"/>'
    glow = f'<ellipse cx="{C}" cy="56" rx="30" ry="20" fill="#ffd23a" opacity="0.35"/>' if rank >= 6 else ""
    body = (f'{glow}{arms}\n{guns}\n{antenna}\n'
            f'<ellipse cx="{C}" cy="56" rx="27" ry="17" fill="url(#body)" {stroke(SW)}/>\n{plates}\n'
            f'<circle cx="{C}" cy="59" r="8" fill="#1c232c" {stroke(3)}/>\n'
            f'<circle cx="{C - 2}" cy="57" r="3" fill="#7ff4ff"/>\n'
            f'{pips(rank, 92)}')
    return body, defs


def rolling_rank(rank):
    light, mid, dark = RANK_METALS[rank - 1]
    defs = radial("drum", ((0, tint(light, 0.3)), (0.55, mid), (1, dark)), 35, 30, 75)
    spikes = 6 + rank
    length = 36 + rank
    teeth = ""
    for i in range(spikes):
        a = i * 360 / spikes
        tip = polar(C, 46, length, a)
        l, r = polar(C, 46, 27, a - 10), polar(C, 46, 27, a + 10)
        teeth += f'<path d="{polygon([l, tip, r])}" fill="{tint(mid, 0.35)}" {stroke(3)}/>'
    spokes = "".join(f'<path d="M{polar(C, 46, 9, a)[0]:.1f},{polar(C, 46, 9, a)[1]:.1f} '
                     f'L{polar(C, 46, 21, a)[0]:.1f},{polar(C, 46, 21, a)[1]:.1f}" stroke="{OUTLINE}" '
                     f'stroke-width="3.5" stroke-linecap="round"/>' for a in range(0, 360, 360 // min(3 + rank, 6)))
    inner = (f'<circle cx="{C}" cy="46" r="21" fill="none" stroke="{tint(light, 0.3)}" stroke-width="3"/>'
             if rank >= 3 else "")
    glow = f'<circle cx="{C}" cy="46" r="{length + 4}" fill="#ffd23a" opacity="0.3"/>' if rank >= 6 else ""
    motion = "".join(f'<path d="M{x},{y} H{x + 12}" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
                     f'opacity="0.8"/>' for x, y in ((2, 62), (6, 74)))
    body = (f'{glow}{motion}\n{teeth}\n<circle cx="{C}" cy="46" r="29" fill="url(#drum)" {stroke(SW)}/>\n{inner}\n'
            f'{spokes}\n<circle cx="{C}" cy="46" r="9" fill="{shade(mid, 0.4)}" {stroke(3)}/>\n'
            f'{shine(C, 46, 24, 285, 340, 3.5)}\n{pips(rank)}')
    return body, defs


ICONS = {
    "Coin": coin,
    "Speed": speed,
    "Power": power,
    "Bomber": bomber,
    "FireBall": fireball,
    "Frost": frost,
    "Poison": poison,
    "FireGround": fire_ground,
    "DamageUp": damage_up,
    "Laser": laser,
    "Fire": flamethrower,
}
RANK_SERIES = {"BOMB_lv_0": bomb_rank, "UAV_0": uav_rank, "Rolling_0": rolling_rank}


def all_icons():
    """Every function icon by its picture name (the MainImage names and the rank series)."""
    icons = {name: make for name, make in ICONS.items()}
    for prefix, make in RANK_SERIES.items():
        for rank in range(1, 7):
            icons[f"{prefix}{rank}"] = (lambda m, r: lambda: m(r))(make, rank)
    return icons


def main():
    for name, make in all_icons().items():
        body, defs = make()
        for folder in ("Icon/GearFuncIcon", "Icon/Func"):
            write(f"{folder}/{name}_icon", S, S, body, defs)

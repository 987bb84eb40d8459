"""The gear board's gears, badges and board pieces (run through make_art.py from the repository root).

Gear geometry: every board gear has eight teeth, so one 45-degree drive step moves it by one tooth, and a
gear drawn turned by 22.5 degrees meshes with its neighbour one seat (140 px) away. Ordinary gears reach
74 px with their tips and 60 px at the tooth roots (74 + 60 < 140 leaves a hair of play); the main gear
is larger (80 / 66) and still meshes: 80 + 60 = 74 + 66 = 140.
"""
from svgkit import (OUTLINE, arc, gear_path, lit, piped, polar, polygon, radial, ring_band, shade, star,
                    stroke, tint, write)

GEAR = 160                     # canvas of the ordinary gears (1.6 units)
OUTER, ROOT = 74, 60
MAIN = 172                     # canvas of the main gear
MAIN_OUTER, MAIN_ROOT = 80, 66
ORANGE = "#ff9a1f"
SLATE = "#1f2630"

# (light, mid, dark) per level: bronze, silver, gold, emerald, crimson
LEVEL_METALS = {
    1: ("#ffd0a0", "#c17a3c", "#6b3a17"),
    2: ("#ffffff", "#b7c0ca", "#5f6a76"),
    3: ("#ffe890", "#e8aa28", "#8f5c0c"),
    4: ("#a8ffc8", "#1fae66", "#0b5530"),
    5: ("#ffa0a0", "#d8283c", "#6e0c1a"),
}
PURPLE = ("#e6c8ff", "#8f52d8", "#43207a")
VIOLET = ("#ffc8ff", "#b43ad8", "#561070")
STEEL_BLUE = ("#d6ecff", "#5a92d4", "#223e66")
GUNMETAL = ("#c4ccd6", "#6d7783", "#30363e")


def metal_gear(gid, c, outer, root, metal, sw=6):
    """A machined gear disc: lit body, a groove ring, a highlight on the upper left rim and a shadow on
    the lower right. Returns (defs, body)."""
    light, mid, dark = metal
    defs = lit(gid, light, mid, dark)
    body = (f'<path d="{gear_path(c, c, 8, outer, root, 0.16, 0.27)}" fill="url(#{gid})" {stroke(sw)}/>\n'
            f'<circle cx="{c}" cy="{c}" r="{root - 12}" fill="none" stroke="{shade(mid, 0.35)}" stroke-width="4"/>\n'
            f'<path d="{arc(c, c, root - 5, 275, 355)}" fill="none" stroke="{tint(light, 0.6)}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.85"/>\n'
            f'<path d="{arc(c, c, root - 5, 95, 175)}" fill="none" stroke="{shade(dark, 0.3)}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.6"/>')
    return defs, body


def plate_circle(c, r, metal):
    """The round number plate in the hub; the gear's level label is drawn on it."""
    light, mid, dark = metal
    defs = radial("plate", ((0, shade(mid, 0.45)), (1, shade(dark, 0.55))), 35, 30, 80)
    body = (f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#plate)" {stroke(4.5)}/>\n'
            f'<path d="{arc(c, c, r - 5, 280, 350)}" fill="none" stroke="{tint(light, 0.3)}" stroke-width="3" '
            f'stroke-linecap="round" opacity="0.7"/>')
    return defs, body


def stud(x, y, r, colour):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{colour}" {stroke(2.5)}/>'


def level_gear(level):
    metal = LEVEL_METALS[level]
    c = GEAR / 2
    defs, body = metal_gear("metal", c, OUTER, ROOT, metal)
    plate_defs, plate = plate_circle(c, 31, metal)
    # one stud per level on the ring around the plate, so levels differ also without colour
    studs = "".join(stud(*polar(c, c, 41, i * 360 / level), 5.5, tint(metal[0], 0.3)) for i in range(level))
    write(f"Icon/Gear/Gear_Lv_{level}", GEAR, GEAR, f"{body}\n{studs}\n{plate}", defs + plate_defs)


def cross_mark(x, y, size, colour):
    """A small raised "x": the multiplier motif on the multiple gears."""
    d = size / 2
    return piped(f"M{x - d:.1f},{y - d:.1f} L{x + d:.1f},{y + d:.1f} M{x + d:.1f},{y - d:.1f} L{x - d:.1f},{y + d:.1f}",
                 colour, 3.5, 7)


def multiple_gear(name, metal, marks, trim):
    c = GEAR / 2
    defs, body = metal_gear("metal", c, OUTER, ROOT, metal)
    defs += radial("plate", ((0, shade(metal[1], 0.4)), (1, shade(metal[2], 0.55))), 35, 30, 90)
    crosses = "".join(cross_mark(*polar(c, c, 41, a), 9, tint(metal[0], 0.4)) for a in marks)
    ring = (f'<circle cx="{c}" cy="{c}" r="{ROOT - 12}" fill="none" stroke="{trim}" stroke-width="3"/>\n'
            if trim else "")
    # a wide plate across the hub for the "x1.5" / "x2" label
    plate = (f'<rect x="{c - 44}" y="{c - 21}" width="88" height="42" rx="15" fill="url(#plate)" {stroke(4.5)}/>\n'
             f'<path d="M{c - 32},{c - 14} H{c + 20}" stroke="{tint(metal[0], 0.3)}" stroke-width="3" '
             f'stroke-linecap="round" opacity="0.6"/>')
    write(f"Icon/Gear/{name}", GEAR, GEAR, f"{body}\n{ring}{crosses}\n{plate}", defs)


def main_gear():
    c = MAIN / 2
    defs, body = metal_gear("metal", c, MAIN_OUTER, MAIN_ROOT, STEEL_BLUE, 6.5)
    defs += radial("glow", ((0, "#ffffff"), (0.45, "#9ff6ff"), (1, "#1f86d0")), 45, 40, 60)
    # four cut-outs between hub and rim: a spoked wheel, unlike the solid level gears
    windows = "".join(f'<path d="{ring_band(c, c, 33, 50, a + 12, a + 78)}" fill="#142238" {stroke(3.5)}/>\n'
                      for a in (0, 90, 180, 270))
    bolts = "".join(stud(*polar(c, c, 41.5, a), 4, "#cfe6ff") for a in (0, 90, 180, 270))
    hub = (f'<circle cx="{c}" cy="{c}" r="36" fill="#9ff6ff" opacity="0.25"/>\n'
           f'<circle cx="{c}" cy="{c}" r="27" fill="url(#glow)" {stroke(4.5)}/>\n'
           f'<circle cx="{c - 7}" cy="{c - 8}" r="7" fill="#ffffff" opacity="0.85"/>')
    write("Icon/Gear/MainGear", MAIN, MAIN, f"{body}\n{windows}{bolts}\n{hub}", defs)


def main_gear_trail():
    """Comet tails at the main gear's rim, shown while the gear is accelerated; it turns with the gear
    (counter-clockwise), so each tail tapers clockwise behind its quarter."""
    size = 220
    c = size / 2
    tails = []
    for a in (0, 90, 180, 270):
        for colour, r_out, r_in, opacity in (("#7ff4ff", 102, 84, 0.55), ("#ffffff", 96, 90, 0.9)):
            sweep = [a + i * 7 for i in range(11)]
            outer = [polar(c, c, r_out, d) for d in sweep]
            inner = [polar(c, c, r_in + (r_out - r_in) * i / 10, d) for i, d in enumerate(sweep)]
            tails.append(f'<path d="{polygon(outer + inner[::-1])}" fill="{colour}" opacity="{opacity}"/>')
    write("Icon/Gear/MainGear_Trail", size, size, "\n".join(tails))


def lightning_sprite():
    """The particle of the main gear's speed effect: a white bolt with a cyan edge (particles tint it)."""
    bolt = polygon([(30, 2), (8, 42), (22, 42), (14, 78), (42, 30), (27, 30), (38, 2)])
    write("Icon/Gear/MainGear_Lightning", 48, 80,
          f'<path d="{bolt}" fill="#ffffff" stroke="#7ff4ff" stroke-width="4" stroke-linejoin="round"/>')


def func_gear_socket():
    """The function gears' body: a gunmetal gear holding a deep dark socket; the function icon sits in it."""
    c = GEAR / 2
    defs, body = metal_gear("metal", c, OUTER, ROOT, GUNMETAL)
    defs += radial("socket", ((0, "#3c4450"), (0.7, "#171b21"), (1, "#0b0d11")), 62, 66, 70)
    ticks = "".join(f'<path d="M{polar(c, c, 52, a)[0]:.1f},{polar(c, c, 52, a)[1]:.1f} '
                    f'L{polar(c, c, 58, a)[0]:.1f},{polar(c, c, 58, a)[1]:.1f}" stroke="{ORANGE}" stroke-width="4" '
                    f'stroke-linecap="round"/>' for a in range(0, 360, 45))
    socket = (f'<circle cx="{c}" cy="{c}" r="49" fill="url(#socket)" {stroke(5)}/>\n'
              f'<path d="{arc(c, c, 44, 270, 20)}" fill="none" stroke="#000000" stroke-width="6" '
              f'stroke-linecap="round" opacity="0.55"/>\n'
              f'<path d="{arc(c, c, 45, 100, 190)}" fill="none" stroke="#6a7684" stroke-width="3" '
              f'stroke-linecap="round" opacity="0.8"/>')
    write("Icon/Gear/Gear_Func", GEAR, GEAR, f"{body}\n{ticks}\n{socket}", defs)


def lock_badge():
    w, h = 64, 72
    defs = lit("gold", "#fff0b0", "#f0b429", "#9c6614")
    body = (f'{piped("M18,36 V24 a14,14 0 0 1 28,0 V36", "#c7cdd4", 6, 13)}\n'
            f'<rect x="8" y="32" width="48" height="36" rx="8" fill="url(#gold)" {stroke(4.5)}/>\n'
            f'<path d="M14,39 H40" stroke="#fff6d0" stroke-width="3" stroke-linecap="round" opacity="0.8"/>\n'
            f'<circle cx="32" cy="48" r="5.5" fill="{OUTLINE}"/>\n'
            f'<path d="M29.5,50 L28,60 H36 L34.5,50 Z" fill="{OUTLINE}"/>')
    write("Board/Lock", w, h, body, defs)


def ad_badge():
    """The rewarded-video badge: an orange screen with a white play mark."""
    w, h = 88, 68
    defs = lit("screen", "#ffd08a", ORANGE, "#c45a00")
    body = (f'{piped("M30,10 L40,18 M58,10 L48,18", "#c7cdd4", 3, 7)}\n'
            f'<rect x="5" y="17" width="78" height="46" rx="11" fill="url(#screen)" {stroke(4.5)}/>\n'
            f'<path d="M13,25 H60" stroke="#ffe6c0" stroke-width="3" stroke-linecap="round" opacity="0.8"/>\n'
            f'<path d="M36,28 L57,40 L36,52 Z" fill="#ffffff" {stroke(4)}/>')
    write("Board/AD", w, h, body, defs)


def try_badge():
    """The trial badge: a green ribbon with a star; the "试用" label is a text laid over its right part."""
    w, h = 132, 56
    defs = lit("ribbon", "#b8f58a", "#3fb53a", "#1d6a1d")
    tail = f'<path d="M4,14 H26 V48 H4 L14,31 Z" fill="#2a8a2a" {stroke(4)}/>'
    band = f'<path d="M18,6 H118 L128,28 L118,50 H18 Z" fill="url(#ribbon)" {stroke(4.5)}/>'
    shine = '<path d="M26,14 H112" stroke="#e4ffd0" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
    badge = f'<path d="{star(40, 28, 15, 6.5)}" fill="#fff27a" {stroke(3.5)}/>'
    write("Board/Try", w, h, "\n".join((tail, band, shine, badge)), defs)


def speed_label_background():
    """The pill behind a function gear's speed label while the board is edited."""
    w, h = 128, 46
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="{SLATE}" '
            f'fill-opacity="0.88" stroke="{ORANGE}" stroke-width="3.5"/>\n'
            f'<path d="M22,11 H{w - 22}" stroke="#4a5666" stroke-width="3" stroke-linecap="round"/>')
    write("Board/SpeedBackGround", w, h, body)


def ready_seat():
    """The floor of a ready seat under the board: a slate pad with an orange ring, a little wider than a
    gear so its rim shows around the gear waiting on it."""
    s = 190
    c = s / 2
    defs = lit("pad", "#47546a", "#2a323f", "#161b22")
    octagon = polygon([polar(c, c, 92, 22.5 + i * 45) for i in range(8)])
    notches = "".join(f'<path d="{ring_band(c, c, 76, 86, a - 12, a + 12)}" fill="{ORANGE}" {stroke(2.5)}/>'
                      for a in (0, 90, 180, 270))
    body = (f'<path d="{octagon}" fill="url(#pad)" {stroke(5)}/>\n'
            f'<circle cx="{c}" cy="{c}" r="72" fill="#141920" stroke="#3a4658" stroke-width="3"/>\n'
            f'{notches}\n'
            f'<path d="{arc(c, c, 87, 290, 340)}" fill="none" stroke="#6b7a92" stroke-width="3" stroke-linecap="round"/>')
    write("Board/ReadySeat", s, s, body, defs)


def sell_area():
    """The sell area a gear is dropped on: a slate panel with a bin and a coin; the sell price is a text
    laid over its right half."""
    w, h = 320, 150
    defs = lit("bin", "#c9d2dc", "#7d8896", "#3c4450") + radial("coin", ((0, "#fff2a8"), (0.6, "#f5c031"), (1, "#b07a10")))
    panel = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="{SLATE}" {stroke(5)}/>\n'
             f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="16" fill="none" stroke="{ORANGE}" '
             f'stroke-width="4" stroke-dasharray="16 10"/>')
    can = (f'<path d="M46,58 H116 L108,126 H54 Z" fill="url(#bin)" {stroke(5)}/>\n'
           f'<path d="M66,70 L69,116 M81,70 V116 M96,70 L93,116" stroke="#4a5462" stroke-width="4" stroke-linecap="round"/>\n'
           f'<rect x="38" y="44" width="86" height="14" rx="6" fill="#a8b3c0" {stroke(4.5)}/>\n'
           f'<rect x="68" y="34" width="26" height="12" rx="5" fill="#a8b3c0" {stroke(4)}/>')
    coin = (f'<circle cx="132" cy="40" r="20" fill="url(#coin)" {stroke(4)}/>\n'
            f'<rect x="126" y="34" width="12" height="12" fill="#b07a10" {stroke(2.5)}/>')
    write("Board/Sell", w, h, f"{panel}\n{can}\n{coin}", defs)


def main():
    for level in LEVEL_METALS:
        level_gear(level)
    multiple_gear("Gear_Multiple_1.5", PURPLE, (270, 90), None)
    multiple_gear("Gear_Multiple_2", VIOLET, (315, 45, 135, 225), "#ffd25a")
    main_gear()
    main_gear_trail()
    lightning_sprite()
    func_gear_socket()
    lock_badge()
    ad_badge()
    try_badge()
    speed_label_background()
    ready_seat()
    sell_area()

"""The car's eight hulls and the board's seat tiles for each car rank (run through make_art.py from the
repository root).

Hull "Icon/Tank/Tank_0k": a chunky armoured truck seen from the side, facing right, 800 x 300 px. Its flat
deck rail (top at y = 62 px, x from 30 to 740) is where the seat grid stands. Higher ranks grow heavier (bigger wheels,
more of them, armour skirts, a ram, spikes) and brighter (the paint climbs from rust to gold).

Seat tile "Icon/Tank/Gear_Box_0k": 140 x 140 px, one seat pitch, so tiles laid edge to edge form the grid.
Edge "Icon/Tank/Gear_Box_Edge_0k": a 180 x 180 px backing plate drawn behind every seat; the plates of
neighbouring seats merge, so together they frame the grid with a 20 px rim.
"""
from svgkit import OUTLINE, lit, mix, polar, polygon, shade, stroke, tint, write

# (light, mid, dark) paint per car rank 1..8: rust, olive, desert, steel, green, orange, crimson, gold
PAINT = (
    ("#d2a47a", "#8a6240", "#45301c"),
    ("#c2cc84", "#6f7a3c", "#353d18"),
    ("#f0d898", "#b89548", "#654c1e"),
    ("#b4d0ee", "#4f78a6", "#223a58"),
    ("#b0f098", "#3fa43a", "#1a4e1c"),
    ("#ffd08a", "#ec7a1c", "#7a380a"),
    ("#ffa8a8", "#d42c3e", "#640c18"),
    ("#fff6b0", "#f0b830", "#80520a"),
)
W, H = 800, 300
F = W - 720                 # the nose is drawn from a 720 px design, moved out to the width
GROUND = 294
SEAT = 140
SLATE = "#2a313c"           # seat tiles lean toward it, so the gears on them stand out
EDGE = 180


def rivets(xs, y, r=3.5, colour="#000000"):
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{colour}" opacity="0.45"/>' for x in xs)


def wheel(x, r, paint):
    light, mid, _ = paint
    lugs = "".join(f'<circle cx="{polar(x, GROUND - r, r * 0.32, a)[0]:.1f}" '
                   f'cy="{polar(x, GROUND - r, r * 0.32, a)[1]:.1f}" r="3.5" fill="{OUTLINE}"/>' for a in range(0, 360, 72))
    y = GROUND - r
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2a2b30" {stroke(7)}/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r - 9}" fill="none" stroke="#3d3f46" stroke-width="5" '
            f'stroke-dasharray="6 7"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.5:.1f}" fill="url(#rim)" {stroke(5)}/>\n{lugs}\n'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.16:.1f}" fill="{shade(mid, 0.5)}"/>\n'
            f'<path d="M{x - r * 0.3:.1f},{y - r * 0.38:.1f} Q{x},{y - r * 0.5:.1f} {x + r * 0.3:.1f},{y - r * 0.38:.1f}" '
            f'fill="none" stroke="{tint(light, 0.4)}" stroke-width="3" stroke-linecap="round"/>')


def hull(rank):
    paint = PAINT[rank - 1]
    light, mid, dark = paint
    belly = 196 + rank * 3                      # heavier ranks sit deeper and on bigger wheels
    count = 3 if rank <= 2 else 4 if rank <= 5 else 5
    radius = 52 + 2 * rank - 4 * (count - 3)     # more wheels, none so big that they touch
    defs = (lit("paint", tint(light, 0.1), mid, dark) + lit("rim", tint(light, 0.4), light, mid) +
            lit("steel", "#e4e9ee", "#9aa4b0", "#4a525c"))
    parts = []
    # the chassis in the shadow under the body
    parts.append(f'<rect x="56" y="{belly - 20}" width="{W - 120}" height="44" rx="8" fill="#22252b" {stroke(6)}/>')
    # the body: deck, a steep armoured nose at the front (right), an angled tail
    body = polygon([(26, 78), (F + 652, 78), (F + 712, 150), (F + 706, belly - 8), (F + 664, belly), (52, belly), (16, belly - 36),
                    (16, 104)])
    parts.append(f'<path d="{body}" fill="url(#paint)" {stroke(8)}/>')
    # the upper armour strake: a sloped plate along the top of the side, lit from above
    strake = polygon([(30, 82), (F + 650, 82), (F + 676, 114), (24, 114)])
    parts.append(f'<path d="{strake}" fill="{tint(mid, 0.25)}" {stroke(5)}/>')
    parts.append(f'<path d="M40,90 H{F + 644}" stroke="{tint(light, 0.55)}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    parts.append(f'<path d="M58,{belly - 10} H{F + 656}" stroke="{shade(dark, 0.3)}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    # armour panel seams with rivets; more plates on higher ranks
    panels = 3 + rank // 2
    for i in range(1, panels):
        x = 24 + i * ((F + 640) / panels)
        parts.append(f'<path d="M{x:.1f},118 V{belly - 6}" stroke="{shade(mid, 0.45)}" stroke-width="4"/>')
        parts.append(rivets((x - 9, x + 9), 128) + rivets((x - 9, x + 9), belly - 20))
    # a side hatch near the tail and a vent grille near the nose
    parts.append(f'<rect x="54" y="124" width="62" height="{belly - 150}" rx="6" fill="{shade(mid, 0.2)}" {stroke(5)}/>')
    parts.append(f'<rect x="98" y="{(belly + 124) / 2 - 6:.1f}" width="10" height="12" rx="2" fill="{shade(dark, 0.4)}"/>')
    for j in range(4):
        parts.append(f'<path d="M{F + 560 + j * 16},128 V{belly - 30}" stroke="{shade(dark, 0.35)}" stroke-width="6" '
                     f'stroke-linecap="round"/>')
    # the deck rail the seat grid stands on
    parts.append(f'<rect x="30" y="62" width="{F + 630}" height="20" rx="6" fill="url(#steel)" {stroke(6)}/>')
    parts.append(rivets([50 + i * 60 for i in range(12)], 72, 3))
    # driver's visor on the nose, headlight, tail light
    parts.append(f'<path d="{polygon([(F + 652, 112), (F + 684, 112), (F + 700, 136), (F + 662, 136)])}" fill="#141a22" {stroke(5)}/>')
    parts.append(f'<path d="M{F + 662},118 H{F + 684}" stroke="#7ff4ff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    parts.append(f'<circle cx="{F + 698}" cy="{belly - 34}" r="10" fill="#fff27a" {stroke(4)}/>')
    parts.append(f'<rect x="8" y="{belly - 76}" width="14" height="24" rx="3" fill="#ff4a3a" {stroke(4)}/>')
    if rank >= 2:   # side exhaust pipe
        parts.append(f'<rect x="140" y="130" width="170" height="16" rx="8" fill="url(#steel)" {stroke(5)}/>')
    if rank >= 6:   # hazard stripes on the nose
        for j in range(4):
            x = F + 610 + j * 22
            parts.append(f'<path d="{polygon([(x, 146), (x + 11, 146), (x + 27, 178), (x + 16, 178)])}" fill="#1c1c1c" opacity="0.75"/>')
        parts.append(f'<path d="M{F + 606},146 H{F + 704} M{F + 606},178 H{F + 706}" stroke="#ffd23a" stroke-width="3"/>')
    # wheels, in front of the body's lower edge
    first, last = 120, F + 606
    for i in range(count):
        parts.append(wheel(first + i * (last - first) / (count - 1), radius, paint))
    if rank >= 4:   # armour skirt over the top half of the wheels
        top = GROUND - 2 * radius - 4
        depth = round(radius * 0.55)
        parts.append(f'<path d="{polygon([(64, top), (F + 660, top), (F + 676, top + depth), (80, top + depth)])}" '
                     f'fill="{shade(mid, 0.12)}" {stroke(6)}/>')
        parts.append(f'<path d="M74,{top + 8} H{F + 656}" stroke="{tint(light, 0.3)}" stroke-width="3" stroke-linecap="round"/>')
        parts.append(rivets([96 + i * 56 for i in range(12)], top + depth / 2, 4))
        if rank >= 7:   # skirt spikes
            for i in range(10):
                x = 104 + i * 64
                parts.append(f'<path d="{polygon([(x - 10, top + depth), (x, top + depth + 20), (x + 10, top + depth)])}" '
                             f'fill="url(#steel)" {stroke(3.5)}/>')
    if rank >= 3:   # a ram on the nose
        ram = polygon([(F + 688, 160), (F + 716, 176), (F + 716, belly + 22), (F + 680, belly + 30)])
        parts.append(f'<path d="{ram}" fill="url(#steel)" {stroke(6)}/>')
        if rank >= 5:
            for y in range(182, belly + 18, 22):
                parts.append(f'<path d="{polygon([(F + 716, y - 7), (F + 719, y), (F + 716, y + 7)])}" fill="#dfe6ee" {stroke(3)}/>')
    if rank == 8:   # chrome trim along the deck
        parts.append(f'<path d="M40,66 H{F + 650}" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    write(f"Icon/Tank/Tank_0{rank}", W, H, "\n".join(parts), defs)


def seat_tile(rank):
    """One board seat: a bevelled plate in the car's paint, darkened so the gears on it stand out, with a
    round well where the gear sits."""
    light, mid, dark = (mix(p, SLATE, 0.45) for p in PAINT[rank - 1])
    c = SEAT / 2
    defs = (lit("plate", shade(light, 0.1), shade(mid, 0.2), shade(dark, 0.3)) +
            lit("well", shade(dark, 0.65), shade(mid, 0.6), shade(mid, 0.45)))
    bolts = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{shade(light, 0.2)}" {stroke(2.5)}/>'
                    for x, y in ((15, 15), (125, 15), (15, 125), (125, 125)))
    body = (f'<rect x="2" y="2" width="136" height="136" rx="12" fill="url(#plate)" {stroke(4)}/>\n'
            f'<path d="M12,8 H128" stroke="{shade(light, 0.1)}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>\n'
            f'<circle cx="{c}" cy="{c}" r="56" fill="url(#well)" stroke="{shade(dark, 0.6)}" stroke-width="4"/>\n'
            f'<circle cx="{c}" cy="{c}" r="56" fill="none" stroke="{shade(light, 0.25)}" stroke-width="2" '
            f'stroke-dasharray="2 9" opacity="0.8"/>\n{bolts}')
    write(f"Icon/Tank/Gear_Box_0{rank}", SEAT, SEAT, body, defs)


def seat_edge(rank):
    """The backing plate behind a seat: flat, without outline, so neighbouring plates join seamlessly."""
    _, mid, dark = PAINT[rank - 1]
    body = f'<rect x="0" y="0" width="{EDGE}" height="{EDGE}" rx="22" fill="{shade(mid, 0.62)}"/>'
    write(f"Icon/Tank/Gear_Box_Edge_0{rank}", EDGE, EDGE, body)


def main():
    for rank in range(1, 9):
        hull(rank)
        seat_tile(rank)
        seat_edge(rank)

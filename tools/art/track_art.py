"""The car's running gear and roof piece (run through make_art.py from the repository root).

"Car/Track_Tread" 400 x 60: a strip of caterpillar links that repeats horizontally (ten 40 px links), scrolled
to show the car moving. "Car/Track_Wheel" 90 x 90: a road wheel with spokes, turned to show motion.
"Car/Top" 260 x 120: the turret hatch on the car's roof, in a neutral gunmetal that suits every hull paint.
"""
from svgkit import OUTLINE, lit, polar, polygon, shade, stroke, write

LINK = 40


def tread():
    w, h = 400, 60
    defs = lit("link", "#8a8e96", "#50545c", "#26282e")
    parts = [f'<rect x="0" y="6" width="{w}" height="{h - 12}" fill="#1e1f24"/>',
             f'<path d="M0,6 H{w} M0,{h - 6} H{w}" stroke="{OUTLINE}" stroke-width="6"/>']
    for k in range(w // LINK):
        x = k * LINK
        # a link plate with a grouser bar, the pin between links, a guide tooth on top
        parts.append(f'<rect x="{x + 3}" y="10" width="{LINK - 6}" height="{h - 20}" rx="5" fill="url(#link)" {stroke(3.5)}/>')
        parts.append(f'<path d="M{x + LINK / 2},14 V{h - 14}" stroke="#9a9ea6" stroke-width="5" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{x + LINK / 2}" cy="{h / 2}" r="4" fill="{OUTLINE}"/>')
        parts.append(f'<path d="{polygon([(x + 12, 8), (x + 16, 0), (x + 24, 0), (x + 28, 8)])}" fill="#50545c" {stroke(3)}/>')
        parts.append(f'<path d="{polygon([(x + 12, h - 8), (x + 16, h), (x + 24, h), (x + 28, h - 8)])}" fill="#3a3c42" {stroke(3)}/>')
    write("Car/Track_Tread", w, h, "\n".join(parts), defs)


def wheel():
    s, c = 90, 45
    defs = lit("rim", "#dfe4ea", "#9aa4b0", "#4a525c")
    spokes = "".join(f'<path d="M{c},{c} L{polar(c, c, 26, a)[0]:.1f},{polar(c, c, 26, a)[1]:.1f}" stroke="{OUTLINE}" '
                     f'stroke-width="9" stroke-linecap="round"/>' for a in range(0, 360, 60))
    studs = "".join(f'<circle cx="{polar(c, c, 36, a)[0]:.1f}" cy="{polar(c, c, 36, a)[1]:.1f}" r="2.5" fill="#5a5c62"/>'
                    for a in range(0, 360, 30))
    write("Car/Track_Wheel", s, s,
          f'<circle cx="{c}" cy="{c}" r="42" fill="#24252a" {stroke(5)}/>{studs}'
          f'<circle cx="{c}" cy="{c}" r="30" fill="url(#rim)" {stroke(4)}/>{spokes}'
          f'<circle cx="{c}" cy="{c}" r="11" fill="#6a727c" {stroke(4)}/>'
          f'<path d="M{c - 18},{c - 20} Q{c},{c - 30} {c + 18},{c - 20}" fill="none" stroke="#ffffff" stroke-width="3" '
          f'stroke-linecap="round" opacity="0.7"/>', defs)


def top():
    w, h = 260, 120
    defs = lit("steel", "#b8c0ca", "#6a727e", "#343a44") + lit("hatch", "#9aa2ae", "#58606c", "#2a3038")
    body = polygon([(10, 116), (22, 52), (60, 36), (200, 36), (238, 52), (250, 116)])
    rivets = "".join(f'<circle cx="{x}" cy="100" r="4" fill="{OUTLINE}" opacity="0.5"/>' for x in range(40, 230, 30))
    parts = [f'<path d="M196,38 V6" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>',   # antenna
             f'<circle cx="196" cy="6" r="5" fill="#ff4a3a" {stroke(2.5)}/>',
             f'<path d="{body}" fill="url(#steel)" {stroke(6)}/>',
             f'<path d="M30,58 L64,44 H196" stroke="#e0e6ee" stroke-width="4" stroke-linecap="round" opacity="0.8"/>',
             f'<ellipse cx="112" cy="40" rx="52" ry="14" fill="url(#hatch)" {stroke(5)}/>',
             f'<path d="M82,36 H142" stroke="{shade("#58606c", 0.4)}" stroke-width="5" stroke-linecap="round"/>',
             f'<rect x="170" y="56" width="52" height="24" rx="4" fill="#141a22" {stroke(4)}/>',   # periscope visor
             f'<path d="M178,62 H210" stroke="#7ff4ff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>',
             rivets]
    write("Car/Top", w, h, "\n".join(parts), defs)


def main():
    tread()
    wheel()
    top()

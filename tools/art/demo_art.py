#!/usr/bin/env python3
"""Writes the SVG art of the engine demo scene into assets/sprites (run from the repository root, or through make_art.py).

Flat cartoon shapes with a dark outline (#2b1d14, about 4 % of the sprite), light from the upper
left, authored at 100 px per world unit. The gear pictures the demo shows come from board_art.py.
"""
from svgkit import OUTLINE, vertical_gradient, write


def zombie():
    w, h = 110, 170
    skin, skin_dark, cloth, cloth_dark = "#8fa58a", "#64775f", "#5b4a6b", "#3f3350"
    body = (
        # back arm reaching forward
        f'<path d="M62,70 L100,82 L98,94 L58,86 Z" fill="{skin_dark}" stroke="{OUTLINE}" stroke-width="4.5" '
        f'stroke-linejoin="round"/>\n'
        # legs
        f'<path d="M38,112 L32,160 L48,162 L54,118 Z" fill="{cloth_dark}" stroke="{OUTLINE}" stroke-width="4.5" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="M58,112 L70,158 L86,156 L72,110 Z" fill="{cloth}" stroke="{OUTLINE}" stroke-width="4.5" '
        f'stroke-linejoin="round"/>\n'
        # torn shirt torso, hunched forward
        f'<path d="M30,58 Q52,46 74,56 L80,112 L70,106 L62,116 L52,106 L42,118 L32,108 Z" fill="{cloth}" '
        f'stroke="{OUTLINE}" stroke-width="4.5" stroke-linejoin="round"/>\n'
        f'<path d="M36,62 Q52,54 68,60" fill="none" stroke="#7d6a8f" stroke-width="4" stroke-linecap="round"/>\n'
        # head, tilted
        f'<ellipse cx="60" cy="36" rx="22" ry="24" fill="{skin}" stroke="{OUTLINE}" stroke-width="4.5"/>\n'
        f'<path d="M44,28 Q56,16 74,24" fill="none" stroke="#b6c8ae" stroke-width="4" stroke-linecap="round"/>\n'
        f'<circle cx="70" cy="34" r="5" fill="#f4f0c0" stroke="{OUTLINE}" stroke-width="2.5"/>\n'
        f'<path d="M62,50 L78,47" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>\n'
        # front arm reaching forward
        f'<path d="M56,66 L104,70 L104,82 L54,80 Z" fill="{skin}" stroke="{OUTLINE}" stroke-width="4.5" '
        f'stroke-linejoin="round"/>')
    write("Enemy/Zombie_Walker", w, h, body)


def street():
    w, h = 800, 160
    defs = vertical_gradient("road", ((0, "#5a5550"), (1, "#2f2b28")))
    stripes = "".join(f'<rect x="{x}" y="70" width="60" height="10" rx="4" fill="#d9b45a"/>' for x in range(30, w, 140))
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#road)"/>\n'
            f'<rect x="0" y="0" width="{w}" height="14" fill="#77706a"/>\n{stripes}')
    write("Map/Demo/Street", w, h, body, defs)


def sky():
    w, h = 400, 800
    defs = vertical_gradient("dusk", ((0, "#231a3a"), (0.6, "#7a3b52"), (1, "#e0794a")))
    skyline = ("M0,800 L0,610 L40,610 L40,560 L90,560 L90,640 L130,640 L130,520 L190,520 L190,600 L230,600 "
               "L230,580 L280,580 L280,500 L330,500 L330,620 L400,620 L400,800 Z")
    windows = "".join(f'<rect x="{x}" y="{y}" width="8" height="12" fill="#f2c063" opacity="0.8"/>'
                      for x, y in ((145, 540), (165, 570), (295, 520), (300, 560), (60, 580), (245, 600)))
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#dusk)"/>\n'
            f'<path d="{skyline}" fill="#1b1626"/>\n{windows}')
    write("Map/Demo/Sky", w, h, body, defs)


def panel():
    w, h = 200, 80
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="14" fill="#1f2630" stroke="{OUTLINE}" '
            f'stroke-width="5"/>\n<rect x="12" y="10" width="{w - 24}" height="6" rx="3" fill="#ff9a1f"/>')
    write("UI/Common/Panel", w, h, body)


def button():
    w, h = 240, 96
    defs = vertical_gradient("btn", ((0, "#ffc266"), (1, "#e07a10")))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="24" fill="url(#btn)" stroke="{OUTLINE}" '
            f'stroke-width="6"/>\n<rect x="20" y="14" width="{w - 40}" height="12" rx="6" fill="#ffe2b0" opacity="0.7"/>')
    write("UI/Common/Button_Orange", w, h, body, defs)


def main():
    zombie()
    street()
    sky()
    panel()
    button()


if __name__ == "__main__":
    main()

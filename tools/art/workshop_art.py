"""The workshop's art: the garage backdrop behind the main panel, the reward chests (locked,
ready, opened), the level arrows, the settings cog, the padlock of locked entries and the
bottom bar's plate, in the interface's metal-and-paint style."""
from svgkit import OUTLINE, gear_path, lit, radial, vertical_gradient, write

STEEL = ("#5d5a55", "#3b3834", "#24211e")


def backdrop():
    """The garage: a dusk sky over a corrugated wall, a work bench line and a lit floor."""
    w, h = 540, 1170
    defs = (vertical_gradient("sky", ((0, "#2b3550"), (0.45, "#7a5a4a"), (0.6, "#c8864a")))
            + vertical_gradient("wall", ((0, "#4a4540"), (1, "#2a2622")))
            + vertical_gradient("floor", ((0, "#5a4a38"), (1, "#2a2118"))))
    ribs = "".join(f'<rect x="{x}" y="330" width="10" height="520" fill="#3a3530" opacity="0.8"/>'
                   for x in range(0, w, 36))
    lamps = "".join(f'<circle cx="{x}" cy="360" r="16" fill="#ffd27a" opacity="0.9"/>'
                    f'<circle cx="{x}" cy="360" r="44" fill="#ffd27a" opacity="0.18"/>' for x in (90, 270, 450))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect y="320" width="{w}" height="540" fill="url(#wall)"/>' + ribs + lamps
            + f'<rect y="850" width="{w}" height="{h - 850}" fill="url(#floor)"/>'
            f'<rect y="846" width="{w}" height="10" fill="#c8864a" opacity="0.6"/>'
            + "".join(f'<rect x="{x}" y="900" width="60" height="14" rx="4" fill="#e8b64a" opacity="0.35"/>'
                      for x in range(20, w, 120)))
    write("UI/Workshop/Backdrop", w, h, body, defs)


def chest(name, lid_open, glow):
    w, h = 160, 140
    defs = (lit("wood", "#c98a4a", "#8a5a2a", "#5a3614") + radial("glow", ((0, "#fff2a8"), (1, "#ffc53a00"))))
    halo = '<circle cx="80" cy="70" r="70" fill="url(#glow)"/>' if glow else ""
    lid = ('<path d="M20,52 L40,14 L140,14 L120,52 Z" fill="url(#wood)" stroke="{o}" stroke-width="5"/>' if lid_open
           else '<rect x="18" y="34" width="124" height="36" rx="14" fill="url(#wood)" stroke="{o}" stroke-width="5"/>')
    inside = '<rect x="26" y="54" width="108" height="18" fill="#ffe27a"/>' if lid_open else ""
    body = (halo + inside
            + f'<rect x="18" y="62" width="124" height="62" rx="8" fill="url(#wood)" stroke="{OUTLINE}" stroke-width="5"/>'
            + lid.format(o=OUTLINE)
            + f'<rect x="70" y="58" width="20" height="26" rx="4" fill="#e8c05a" stroke="{OUTLINE}" stroke-width="3"/>'
            + '<rect x="18" y="92" width="124" height="8" fill="#3a2410" opacity="0.5"/>')
    write(f"UI/Workshop/{name}", w, h, body, defs)


def arrow():
    w, h = 120, 160
    defs = vertical_gradient("paint", ((0, "#ffc266"), (1, "#c8610c")))
    write("UI/Workshop/Arrow", w, h,
          f'<polygon points="96,16 24,80 96,144 96,106 62,80 96,54" fill="url(#paint)" stroke="{OUTLINE}" '
          f'stroke-width="6" stroke-linejoin="round"/>', defs)


def cog():
    w = h = 120
    defs = lit("steel", "#d9d2c4", "#9a9186", "#5d5750")
    write("UI/Workshop/Cog", w, h,
          f'<path d="{gear_path(60, 60, 8, 52, 40)}" fill="url(#steel)" stroke="{OUTLINE}" stroke-width="5"/>'
          f'<circle cx="60" cy="60" r="16" fill="#2d2a27" stroke="{OUTLINE}" stroke-width="4"/>', defs)


def padlock():
    w, h = 100, 120
    defs = lit("brass", "#ffe08a", "#d9a33a", "#8a5a10")
    write("UI/Workshop/Lock", w, h,
          f'<path d="M28,56 L28,36 A22,22 0 0 1 72,36 L72,56" fill="none" stroke="{OUTLINE}" stroke-width="14"/>'
          f'<path d="M28,56 L28,36 A22,22 0 0 1 72,36 L72,56" fill="none" stroke="#9a9186" stroke-width="7"/>'
          f'<rect x="14" y="54" width="72" height="56" rx="10" fill="url(#brass)" stroke="{OUTLINE}" stroke-width="5"/>'
          f'<circle cx="50" cy="78" r="7" fill="{OUTLINE}"/><rect x="47" y="80" width="6" height="16" fill="{OUTLINE}"/>',
          defs)


def bar_plate():
    """The bottom bar's plate (border 40 on each side)."""
    w, h = 160, 160
    defs = lit("steel", *STEEL)
    write("UI/Workshop/BarPlate", w, h,
          f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="20" fill="url(#steel)" stroke="{OUTLINE}" '
          f'stroke-width="4"/><rect x="10" y="8" width="{w - 20}" height="6" rx="3" fill="#f29a2e" opacity="0.8"/>',
          defs)


def main():
    backdrop()
    chest("Chest_Closed", False, False)
    chest("Chest_Ready", False, True)
    chest("Chest_Open", True, False)
    arrow()
    cog()
    padlock()
    bar_plate()


if __name__ == "__main__":
    main()

"""The workshop's art: the reward chests (locked, ready, opened), the level arrows, the settings
cog, the padlock of locked entries, the bottom bar's plate, the research icons and connectors and
the upgrade flash, the equipment card frame and icons, the rank-up arrow and the double badge, in
the interface's metal-and-paint style."""
import math

from svgkit import OUTLINE, gear_path, lit, radial, vertical_gradient, write

STEEL = ("#5d5a55", "#3b3834", "#24211e")


def chest(name, lid_open, glow):
    w, h = 160, 140
    defs = (lit("wood", "#c98a4a", "#8a5a2a", "#5a3614") + radial("glow", ((0, "#fff2a8", 0.9), (0.5, "#ffd76a", 0.5), (1, "#ffc53a", 0)), cx=50, cy=50, r=50))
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


def disc_icon(path, size, body, light, mid, dark):
    """A painted disc with a picture on it: the research badges and the equipment pictures."""
    c = size / 2
    defs = radial("disc", ((0, light), (0.6, mid), (1, dark)))
    write(path, size, size,
          f'<circle cx="{c:g}" cy="{c:g}" r="{c - 8:g}" fill="url(#disc)" stroke="{OUTLINE}" stroke-width="6"/>' + body, defs)


def research_icon(name, body, light, mid, dark):
    disc_icon(f"Icon/Attribute/{name}", 120, body, light, mid, dark)


def research_icons():
    white = 'fill="#fff6e0" stroke="#3b2a1a" stroke-width="4" stroke-linejoin="round"'
    research_icon("GearAttack_Scale", f'<path d="{gear_path(60, 60, 8, 34, 25)}" {white}/>'
                  '<circle cx="60" cy="60" r="9" fill="#c8610c"/>', "#ffc266", "#f29a2e", "#a8500a")
    research_icon("CarHP_Scale", f'<path d="M60,28 L88,40 L84,72 Q60,96 60,96 Q60,96 36,72 L32,40 Z" {white}/>',
                  "#c9e07a", "#8fb83e", "#4a6d12")
    research_icon("CompleReward_Scale", f'<circle cx="60" cy="60" r="26" {white}/>'
                  '<path d="M60,44 L64,56 L76,56 L66,64 L70,76 L60,68 L50,76 L54,64 L44,56 L56,56 Z" fill="#e8b64a"/>',
                  "#ffe08a", "#d9a33a", "#8a5a10")
    research_icon("CritProbability_Scale", f'<circle cx="60" cy="60" r="28" fill="none" stroke="#fff6e0" stroke-width="8"/>'
                  f'<circle cx="60" cy="60" r="10" {white}/><path d="M60,20 L60,40 M60,80 L60,100 M20,60 L40,60 M80,60 L100,60" '
                  'stroke="#fff6e0" stroke-width="8"/>', "#9ad0ff", "#4c9ad8", "#1a4f88")
    research_icon("CritAttack_Scale", f'<path d="M66,22 L38,66 L58,66 L50,98 L82,50 L62,50 Z" {white}/>',
                  "#ff9a7a", "#e0553a", "#8a1c10")


def connector():
    """The research tree's connector (border 10): a dark groove and its lit fill."""
    write("UI/Workshop/LineBack", 40, 24,
          f'<rect x="1" y="1" width="38" height="22" rx="10" fill="#24211e" stroke="{OUTLINE}" stroke-width="2"/>')
    write("UI/Workshop/LineFill", 40, 24, '<rect x="3" y="3" width="34" height="18" rx="8" fill="#ffc53a"/>')


def up_burst():
    """The upgrade flash: a golden star of rays around a bright core."""
    w = h = 200
    defs = radial("core", ((0, "#fffbe0"), (0.5, "#ffd76a", 0.85), (1, "#ffb24d", 0)), cx=50, cy=50, r=50)
    rays = "".join(f'<polygon points="{polygon_ray(a)}" fill="#ffe08a" opacity="0.85"/>' for a in range(0, 360, 30))
    write("UI/Workshop/UpBurst", w, h, rays + '<circle cx="100" cy="100" r="70" fill="url(#core)"/>', defs)


def polygon_ray(angle):
    a = math.radians(angle)
    tip = (100 + 96 * math.cos(a), 100 + 96 * math.sin(a))
    side = [(100 + 24 * math.cos(a + d), 100 + 24 * math.sin(a + d)) for d in (0.35, -0.35)]
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in (side[0], tip, side[1]))


def card_frame():
    """The equipment card (border 30): a steel plate with a lit window for the icon."""
    w, h = 240, 300
    defs = lit("steel", *STEEL) + vertical_gradient("window", ((0, "#4c6f94"), (1, "#1f3350")))
    write("UI/Workshop/Card", w, h,
          f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="22" fill="url(#steel)" stroke="{OUTLINE}" '
          f'stroke-width="5"/><rect x="18" y="18" width="{w - 36}" height="{h - 96}" rx="14" fill="url(#window)" '
          f'stroke="{OUTLINE}" stroke-width="3"/><rect x="18" y="10" width="{w - 36}" height="5" rx="2" '
          'fill="#f29a2e" opacity="0.8"/>', defs)


def up_arrow():
    """The green arrow of an item that can advance a rank."""
    w, h = 80, 90
    defs = vertical_gradient("paint", ((0, "#b8f25a"), (1, "#3f9a12")))
    write("UI/Workshop/UpArrow", w, h,
          f'<polygon points="40,6 74,46 54,46 54,84 26,84 26,46 6,46" fill="url(#paint)" stroke="{OUTLINE}" '
          'stroke-width="5" stroke-linejoin="round"/>', defs)


def double_badge():
    """The double-reward badge: a red star burst with a white 2 and cross drawn in strokes."""
    w = h = 120
    points = " ".join(f"{60 + (54 if i % 2 == 0 else 40) * math.cos(math.radians(i * 18 - 90)):.1f},"
                      f"{60 + (54 if i % 2 == 0 else 40) * math.sin(math.radians(i * 18 - 90)):.1f}" for i in range(20))
    write("UI/Workshop/Double", w, h,
          f'<polygon points="{points}" fill="#e0402a" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M30,48 L48,72 M48,48 L30,72" stroke="#fff6e0" stroke-width="8" stroke-linecap="round"/>'
          '<path d="M58,50 Q64,40 74,42 Q86,46 80,58 L60,76 L88,76" fill="none" stroke="#fff6e0" stroke-width="8" '
          'stroke-linecap="round" stroke-linejoin="round"/>')


def blue_glow():
    """The halo behind the diamond offer."""
    w = h = 200
    defs = radial("halo", ((0, "#e8f6ff"), (0.4, "#7cc8ff", 0.8), (0.72, "#4c9ae8", 0.35), (1, "#3c8ad8", 0)),
                  cx=50, cy=50, r=50)
    write("UI/Workshop/GlowBlue", w, h, '<circle cx="100" cy="100" r="98" fill="url(#halo)"/>', defs)


def equip_icon(name, body, light, mid, dark):
    disc_icon(f"Icon/EquipIcon/{name}", 160, body, light, mid, dark)


def equip_icons():
    metal = f'fill="#c9c2b6" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"'
    dark = f'fill="#4a4540" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"'
    paint = f'fill="#f29a2e" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"'
    weapon = ("#ffc266", "#c8610c", "#6a2c04")
    tactic = ("#9ad0ff", "#3c7ab8", "#143c68")
    armour = ("#c9e07a", "#6d9a2a", "#2f4d0c")
    equip_icon("Rifle", f'<path d="M24,70 L120,70 L136,62 L136,80 L104,80 L96,104 L80,104 L84,80 L24,84 Z" {dark}/>'
               f'<rect x="40" y="60" width="40" height="10" {metal}/>', *weapon)
    equip_icon("Shotgun", f'<path d="M20,66 L140,66 L140,80 L70,80 L60,108 L40,108 L48,80 L20,80 Z" {dark}/>'
               f'<rect x="84" y="80" width="36" height="12" rx="4" {paint}/>', *weapon)
    equip_icon("LaserGun", f'<path d="M30,64 L112,64 L132,72 L112,80 L80,80 L72,106 L54,106 L60,80 L30,80 Z" {metal}/>'
               '<circle cx="124" cy="72" r="8" fill="#ff5a4a"/><rect x="40" y="68" width="50" height="6" fill="#7ae0ff"/>',
               *weapon)
    equip_icon("Grenade", f'<ellipse cx="80" cy="92" rx="34" ry="38" {dark}/><rect x="68" y="42" width="24" height="16" {metal}/>'
               f'<path d="M92,48 Q116,40 112,66" fill="none" stroke="{OUTLINE}" stroke-width="6"/>'
               '<path d="M50,92 L110,92 M80,58 L80,128" stroke="#2b2622" stroke-width="4"/>', *tactic)
    equip_icon("Remote", f'<rect x="46" y="50" width="68" height="80" rx="12" {dark}/>'
               f'<path d="M98,50 L110,20" stroke="{OUTLINE}" stroke-width="6"/><circle cx="110" cy="20" r="6" fill="#ff5a4a"/>'
               '<circle cx="66" cy="96" r="10" fill="#f29a2e"/><circle cx="94" cy="96" r="10" fill="#7ae0ff"/>'
               '<rect x="58" y="62" width="44" height="16" rx="3" fill="#7ae0ff"/>', *tactic)
    equip_icon("Goggles", f'<path d="M22,78 Q80,56 138,78" fill="none" stroke="{OUTLINE}" stroke-width="10"/>'
               f'<circle cx="56" cy="82" r="24" {dark}/><circle cx="104" cy="82" r="24" {dark}/>'
               '<circle cx="56" cy="82" r="14" fill="#8aff6a"/><circle cx="104" cy="82" r="14" fill="#8aff6a"/>', *tactic)
    equip_icon("Vest", f'<path d="M48,34 L66,34 L80,52 L94,34 L112,34 L124,60 L118,128 L42,128 L36,60 Z" {dark}/>'
               f'<rect x="52" y="80" width="56" height="30" rx="6" {paint}/>', *armour)
    equip_icon("Helmet", f'<path d="M30,100 Q30,36 80,36 Q130,36 130,100 L140,108 L20,108 Z" {dark}/>'
               f'<rect x="46" y="84" width="68" height="14" rx="6" {metal}/>', *armour)
    equip_icon("PowerArmor", f'<path d="M50,30 L110,30 L126,58 L116,130 L44,130 L34,58 Z" {metal}/>'
               '<circle cx="80" cy="76" r="16" fill="#7ae0ff" stroke="#2b1d14" stroke-width="4"/>'
               f'<rect x="46" y="104" width="68" height="12" rx="4" {paint}/>', *armour)


def main():
    chest("Chest_Closed", False, False)
    chest("Chest_Ready", False, True)
    chest("Chest_Open", True, False)
    arrow()
    cog()
    padlock()
    bar_plate()
    research_icons()
    connector()
    up_burst()
    card_frame()
    up_arrow()
    double_badge()
    blue_glow()
    equip_icons()


if __name__ == "__main__":
    main()

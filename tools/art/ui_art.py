"""The interface art: frames, buttons, bars, toggles, the input box, badges and the currency icons,
in the board's warm metal-and-paint style (dark riveted steel, orange and olive paint, a brown
outline). Frames and buttons are drawn for 9-slice use: their corners stay put and the middle
stretches, so every border listed here is the one the templates give the images."""
from svgkit import OUTLINE, lit, radial, shade, star, tint, vertical_gradient, write

# Paint colours of the interface: (light, mid, dark).
PAINT = {
    "Orange": ("#ffc266", "#f29a2e", "#c8610c"),
    "Green": ("#c9e07a", "#8fb83e", "#5a7d1f"),
    "Red": ("#ff9a7a", "#e0553a", "#a22c1c"),
    "Grey": ("#c9c2b8", "#9a9186", "#6b635a"),
}
STEEL = ("#5d5a55", "#3b3834", "#24211e")


def rivets(w, h, inset, r=5):
    out = []
    for x, y in ((inset, inset), (w - inset, inset), (inset, h - inset), (w - inset, h - inset)):
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d9b98a" stroke="{OUTLINE}" stroke-width="2"/>')
        out.append(f'<circle cx="{x - 1.5}" cy="{y - 1.5}" r="{r * 0.35}" fill="#fff2d6" opacity="0.8"/>')
    return "".join(out)


def frame():
    """The panel frame: a riveted steel plate with an orange paint band (border 40 on each side)."""
    w = h = 160
    defs = lit("steel", *STEEL) + vertical_gradient("band", ((0, "#ffb24d"), (1, "#d9700f")))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="url(#steel)" stroke="{OUTLINE}" '
            f'stroke-width="6"/>'
            f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" stroke="url(#band)" '
            f'stroke-width="8"/>'
            f'<rect x="26" y="26" width="{w - 52}" height="{h - 52}" rx="10" fill="#2d2a27"/>'
            + rivets(w, h, 22))
    write("UI/Frame/Panel", w, h, body, defs)


def banner():
    """The message banner: a painted olive plate with a light rim (border 36)."""
    w, h = 160, 100
    defs = vertical_gradient("olive", ((0, "#6f7a3a"), (1, "#3f4620")))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="url(#olive)" stroke="{OUTLINE}" '
            f'stroke-width="6"/>'
            f'<rect x="16" y="12" width="{w - 32}" height="8" rx="4" fill="#e8e0a8" opacity="0.45"/>'
            + rivets(w, h, 18, 4))
    write("UI/Frame/Banner", w, h, body, defs)


def button(name, light, mid, dark):
    """A painted button (border 36 left and right, 40 top and bottom)."""
    w, h = 160, 110
    defs = vertical_gradient("paint", ((0, light), (0.55, mid), (1, dark)))
    body = (f'<rect x="4" y="10" width="{w - 8}" height="{h - 14}" rx="28" fill="{shade(dark, 0.35)}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="28" fill="url(#paint)" stroke="{OUTLINE}" '
            f'stroke-width="6"/>'
            f'<rect x="22" y="14" width="{w - 44}" height="12" rx="6" fill="{tint(light, 0.6)}" opacity="0.75"/>')
    write(f"UI/Button/{name}", w, h, body, defs)


def bar():
    """The bar's groove and its fill (border 24 left and right, 20 top and bottom)."""
    w, h = 120, 48
    defs = lit("groove", "#2a2724", "#1c1a18", "#11100f")
    write("UI/Frame/BarBack", w, h,
          f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="20" fill="url(#groove)" stroke="{OUTLINE}" '
          f'stroke-width="5"/>', defs)
    defs = vertical_gradient("fill", ((0, "#ffd37a"), (0.5, "#f29a2e"), (1, "#c8610c")))
    write("UI/Frame/BarFill", w, h,
          f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="17" fill="url(#fill)"/>'
          f'<rect x="14" y="10" width="{w - 28}" height="7" rx="3" fill="#fff0c8" opacity="0.6"/>', defs)


def knob():
    w = h = 72
    defs = radial("knob", ((0, "#fff0c8"), (0.5, "#f2b04a"), (1, "#b8620f")))
    write("UI/Frame/Knob", w, h,
          f'<circle cx="36" cy="36" r="31" fill="url(#knob)" stroke="{OUTLINE}" stroke-width="5"/>'
          f'<circle cx="36" cy="36" r="11" fill="none" stroke="{OUTLINE}" stroke-width="3" opacity="0.6"/>', defs)


def toggle():
    """A check box plate and its check mark."""
    w = h = 80
    defs = lit("box", *STEEL)
    write("UI/Frame/CheckBox", w, h,
          f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="16" fill="url(#box)" stroke="{OUTLINE}" '
          f'stroke-width="5"/><rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="8" fill="#1c1a18"/>', defs)
    write("UI/Frame/Check", w, h,
          f'<path d="M16,42 L33,58 L64,20" fill="none" stroke="{OUTLINE}" stroke-width="16" stroke-linecap="round" '
          f'stroke-linejoin="round"/><path d="M16,42 L33,58 L64,20" fill="none" stroke="#9bd13c" stroke-width="9" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')


def input_box():
    """The text entry's well (border 28)."""
    w, h = 120, 90
    write("UI/Frame/Input", w, h,
          f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="18" fill="#efe4cc" stroke="{OUTLINE}" '
          f'stroke-width="5"/><rect x="10" y="10" width="{w - 20}" height="10" rx="5" fill="#c9b996" opacity="0.7"/>')


def red_dot():
    w = h = 48
    defs = radial("dot", ((0, "#ff9a7a"), (0.6, "#e0302a"), (1, "#9a1410")))
    write("UI/Frame/RedDot", w, h,
          f'<circle cx="24" cy="24" r="20" fill="url(#dot)" stroke="#fff2d6" stroke-width="4"/>', defs)


def coin():
    w = h = 96
    defs = radial("gold", ((0, "#fff2a8"), (0.55, "#ffc53a"), (1, "#c7820c")))
    write("UI/Icon/Coin", w, h,
          f'<circle cx="48" cy="48" r="42" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="6"/>'
          f'<circle cx="48" cy="48" r="29" fill="none" stroke="#b86f0a" stroke-width="5"/>'
          f'<path d="{star(48, 48, 18, 8)}" fill="#fff2a8" stroke="#b86f0a" stroke-width="3"/>', defs)


def diamond():
    w = h = 96
    defs = vertical_gradient("gem", ((0, "#bff3ff"), (0.5, "#4cc3f0"), (1, "#1a6fa8")))
    write("UI/Icon/Diamond", w, h,
          f'<polygon points="48,8 86,36 48,90 10,36" fill="url(#gem)" stroke="{OUTLINE}" stroke-width="6" '
          f'stroke-linejoin="round"/><polygon points="48,8 62,36 48,90 34,36" fill="#e8fbff" opacity="0.45"/>'
          f'<line x1="10" y1="36" x2="86" y2="36" stroke="#1a6fa8" stroke-width="3"/>', defs)


def fight_coin():
    """The fight coin: a steel washer with an orange gear stamp."""
    w = h = 96
    defs = lit("washer", "#d9d2c4", "#9a9186", "#5d5750")
    body = (f'<circle cx="48" cy="48" r="42" fill="url(#washer)" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<path d="{star(48, 48, 26, 18, 8)}" fill="#f29a2e" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<circle cx="48" cy="48" r="8" fill="#3b3834"/>')
    write("UI/Icon/FightCoin", w, h, body, defs)


def main():
    frame()
    banner()
    for name, (light, mid, dark) in PAINT.items():
        button(name, light, mid, dark)
    bar()
    knob()
    toggle()
    input_box()
    red_dot()
    coin()
    diamond()
    fight_coin()


if __name__ == "__main__":
    main()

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
    gallery()


if __name__ == "__main__":
    main()


# ---- The widget gallery scene ("--scene Widgets"): every widget on one screen, for review. ----

def _rect(size, pos=None, anchor=None, pivot=None):
    rect = {"type": "RectTransform", "size": list(size)}
    if anchor:
        rect["anchorMin"], rect["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        rect["pivot"] = list(pivot)
    return rect


def _node(name, pos, components, children=None):
    node = {"name": name, "pos": list(pos), "components": components}
    if children:
        node["children"] = children
    return node


STRETCH = ((0, 0), (1, 1))
SLICED_BUTTON = {"imageType": "Sliced", "border": [36, 36, 40, 40]}


def _label(text, size, font=44, colour="#ffffff", pos=(0, 0), align="MiddleCenter"):
    return _node("Label", pos, [_rect(size), {"type": "Text", "text": text, "fontSize": font, "alignment": align,
                                               "outline": 3, "color": colour, "raycastTarget": False}])


def _button(name, pos, paint, text, size=(200, 100), extra=None):
    button = {"type": "Button", "pressedColor": "#c8c8c8", "disabledColor": "#ffffff", "disabledGrey": True}
    button.update(extra or {})
    return _node(name, pos, [_rect(size), dict({"type": "Image", "sprite": f"UI/Button/{paint}"}, **SLICED_BUTTON),
                             button, {"type": "ButtonHelper"}],
                 [_label(text, (size[0] - 20, size[1] - 10), 42)])


def _heading(name, y, text):
    return _node(name, (-400, y), [_rect((400, 60), pivot=(0, 0.5)),
                                   {"type": "Text", "text": text, "fontSize": 36, "alignment": "MiddleLeft",
                                    "color": "#ffb24d", "raycastTarget": False}])


def _bar(name, pos, value, interactable, handle):
    fill = _node("Fill", (0, 0), [_rect((0, 0), anchor=((0, 0), (0, 1)), pivot=(0, 0.5)),
                                  {"type": "Image", "sprite": "UI/Frame/BarFill", "imageType": "Sliced",
                                   "border": [24, 24, 20, 20], "raycastTarget": False}])
    children = [_node("Fill Area", (0, 0), [_rect((0, 0), anchor=STRETCH)], [fill])]
    if handle:
        knob = _node("Handle", (0, 0), [_rect((72, 72), anchor=((0, 0.5), (0, 0.5))),
                                        {"type": "Image", "sprite": "UI/Frame/Knob", "raycastTarget": False}])
        children.append(_node("Handle Slide Area", (0, 0), [_rect((0, 0), anchor=STRETCH)], [knob]))
    return _node(name, pos, [_rect((620, 48)), {"type": "Image", "sprite": "UI/Frame/BarBack", "imageType": "Sliced",
                                                "border": [24, 24, 20, 20]},
                             {"type": "Slider", "value": value, "interactable": interactable}], children)


def _toggle(name, x, text, on):
    check = _node("Checkmark", (0, 0), [_rect((80, 80)), {"type": "Image", "sprite": "UI/Frame/Check",
                                                           "raycastTarget": False}])
    return _node(name, (x, 0), [_rect((240, 90)), {"type": "Image", "color": "#00000000"},
                                {"type": "Toggle", "isOn": on, "targetGraphic": "Box", "graphic": "Box/Checkmark"}],
                 [_node("Box", (-70, 0), [_rect((80, 80)), {"type": "Image", "sprite": "UI/Frame/CheckBox"}], [check]),
                  _label(text, (140, 80), 40, pos=(50, 0))])


def _currency(name, icon, amount):
    return _node(name, (0, 0), [_rect((250, 96))],
                 [_node("Icon", (-80, 0), [_rect((90, 90)), {"type": "Image", "sprite": f"UI/Icon/{icon}",
                                                              "raycastTarget": False}]),
                  _label(amount, (150, 80), 44, "#ffe2b0", (50, 0))])


def _badge(count):
    dot = _node("Dot", (0, 0), [_rect((52, 52)), {"type": "Image", "sprite": "UI/Frame/RedDot", "raycastTarget": False}],
                [_node("Num", (0, 0), [_rect((70, 50)), {"type": "Text", "text": count, "fontSize": 26,
                                                         "alignment": "MiddleCenter", "outline": 2,
                                                         "raycastTarget": False}])])
    return _node("RedPoint", (90, 40), [_rect((52, 52))], [dot])


def _row(index):
    return _node(f"Row{index}", (0, 0), [_rect((820, 110)),
                                         {"type": "Image", "sprite": "UI/Frame/Banner", "imageType": "Sliced",
                                          "border": [36, 36, 36, 36], "raycastTarget": False}],
                 [_label(f"第 {index} 关", (300, 80), 42, pos=(-220, 0)),
                  _node("Coin", (250, 0), [_rect((70, 70)), {"type": "Image", "sprite": "UI/Icon/Coin",
                                                              "raycastTarget": False}]),
                  _label(str(index * 250), (160, 80), 40, "#ffe2b0", (340, 0))])


def gallery():
    import json
    import os
    top = 1010  # the panel's top edge, from its centre
    panel_children = [
        _heading("ButtonsHeading", top - 70, "按钮 · 按下 · 禁用"),
        _node("Buttons", (0, top - 160), [_rect((900, 110)), {"type": "LayoutGroup", "kind": "Horizontal",
                                                               "spacing": [20, 0], "childAlignment": "MiddleCenter"}],
              [_button("Orange", (0, 0), "Orange", "确定"), _button("Green", (0, 0), "Green", "领取"),
               _button("Red", (0, 0), "Red", "删除"), _button("Grey", (0, 0), "Grey", "取消")]),
        _node("Looks", (0, top - 290), [_rect((900, 110))],
              [_button("Disabled", (-300, 0), "Orange", "已锁定", extra={"interactable": False}),
               _node("Outlined", (-40, 0), [_rect((100, 100)), {"type": "Image", "sprite": "UI/Icon/Diamond",
                                                               "outlineColor": "#ffe27a", "outlineWidth": 5}]),
               _node("Grey", (100, 0), [_rect((100, 100)), {"type": "Image", "sprite": "UI/Icon/Diamond",
                                                           "grey": True}]),
               _node("Animated", (240, 0), [_rect((100, 100)), {"type": "Image", "sprite": "UI/Icon/Coin"},
                                            {"type": "FrameAnimator", "fps": 2,
                                             "frames": ["UI/Icon/Coin", "UI/Icon/Diamond", "UI/Icon/FightCoin"]}]),
               _button("Badged", (370, 0), "Green", "任务", size=(160, 100))]),
        _heading("CurrencyHeading", top - 400, "货币"),
        _node("Currency", (0, top - 480), [_rect((900, 100)), {"type": "LayoutGroup", "kind": "Horizontal",
                                                                "spacing": [40, 0], "childAlignment": "MiddleCenter"}],
              [_currency("Coin", "Coin", "12.5K"), _currency("Diamond", "Diamond", "350"),
               _currency("FightCoin", "FightCoin", "22")]),
        _heading("ToggleHeading", top - 590, "开关 · 滑条 · 进度"),
        _node("Toggles", (0, top - 670), [_rect((900, 100)), {"type": "ToggleGroup", "allowSwitchOff": False}],
              [_toggle("Music", -300, "音乐", True), _toggle("Sound", 0, "音效", False),
               _toggle("Shake", 300, "震动", False)]),
        _bar("Slider", (-60, top - 790), 0.6, True, True),
        _label("60%", (160, 70), 40, pos=(340, top - 790)),
        _bar("Progress", (-60, top - 880), 0.35, False, False),
        _label("35%", (160, 70), 40, pos=(340, top - 880)),
        _heading("InputHeading", top - 980, "输入框"),
        _node("Input", (0, top - 1070), [_rect((820, 100)), {"type": "Image", "sprite": "UI/Frame/Input",
                                                              "imageType": "Sliced", "border": [28, 28, 28, 28]},
                                          {"type": "InputField", "characterLimit": 12}, {"type": "InputLimitTip"}],
              [_node("Text", (0, 0), [_rect((-60, -20), anchor=STRETCH),
                                      {"type": "Text", "text": "", "fontSize": 44, "alignment": "MiddleLeft",
                                       "color": "#2b1d14", "raycastTarget": False}]),
               _node("Placeholder", (0, 0), [_rect((-60, -20), anchor=STRETCH),
                                             {"type": "Text", "text": "请输入兑换码（最多12个字）", "fontSize": 40,
                                              "alignment": "MiddleLeft", "color": "#8a7a62", "raycastTarget": False}])]),
        _heading("ScrollHeading", top - 1180, "滚动列表（遮罩）"),
        _node("Scroll", (0, top - 1500), [_rect((860, 560)), {"type": "Image", "color": "#1c1a18"},
                                           {"type": "ScrollRect"}],
              [_node("Viewport", (0, 0), [_rect((0, -20), anchor=STRETCH), {"type": "RectMask"}],
                     [_node("Content", (0, 0), [_rect((860, 0), anchor=((0, 1), (0, 1)), pivot=(0, 1)),
                                                {"type": "LayoutGroup", "kind": "Vertical", "spacing": [0, 14],
                                                 "padding": [20, 20, 10, 10], "fitContent": True}],
                            [_row(i) for i in range(1, 9)])])]),
        _heading("GridHeading", top - 1830, "网格"),
        _node("Grid", (0, top - 1930), [_rect((900, 140)), {"type": "LayoutGroup", "kind": "Grid", "cellSize": [100, 100],
                                                             "spacing": [20, 20], "constraintCount": 7,
                                                             "childAlignment": "MiddleCenter"}],
              [_node(f"Cell{i}", (0, 0), [_rect((100, 100)), {"type": "Image", "sprite": "UI/Frame/CheckBox"}],
                     [_node("Icon", (0, 0), [_rect((70, 70)), {"type": "Image", "sprite": f"UI/Icon/{icon}",
                                                               "raycastTarget": False}])])
               for i, icon in enumerate(["Coin", "Diamond", "FightCoin", "Coin", "Diamond", "FightCoin", "Coin"])]),
    ]
    # The badge sits on the "任务" button.
    for child in panel_children:
        if child["name"] == "Looks":
            for button in child["children"]:
                if button["name"] == "Badged":
                    button["children"].append(_badge("3"))
    canvas = {"name": "Widgets", "components": [{"type": "Canvas"}], "children": [
        _node("Background", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": "#2f2a36"}]),
        _node("Title", (0, -90), [_rect((1000, 110), anchor=((0.5, 1), (0.5, 1))),
                                  {"type": "Text", "text": "控件总览", "fontSize": 72, "alignment": "MiddleCenter",
                                   "outline": 5, "color": "#ff9a1f", "raycastTarget": False}]),
        _node("Panel", (0, -60), [_rect((980, 2060)), {"type": "Image", "sprite": "UI/Frame/Panel",
                                                       "imageType": "Sliced", "border": [40, 40, 40, 40]}],
              panel_children),
    ]}
    path = os.path.join("assets", "scenes", "Widgets.json")
    with open(path, "w", encoding="utf-8") as f:
        # The interface root shows the pop-ups the widgets raise (the input field's limit).
        root = {"name": "UIRoot", "components": [{"type": "UIRoot"}]}
        json.dump({"roots": [canvas, root]}, f, ensure_ascii=False, indent=1)
        f.write("\n")

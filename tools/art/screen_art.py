"""The fight screens' art and templates: the rewarded-video overlays, drawn in the interface's
metal-and-paint style (tools/art/ui_art.py makes the frames, buttons and bars reused here). The
panel templates are written to assets/templates/UI."""
import json
import os

from svgkit import OUTLINE, lit, radial, vertical_gradient, write
from ui_art import SLICED_BUTTON, STRETCH, _label, _node, _rect

SLICED_FRAME = {"imageType": "Sliced", "border": [40, 40, 40, 40]}


def video_screen():
    """The stand-in video's picture: a dark screen with film perforations and a play mark."""
    w, h = 400, 260
    defs = lit("screen", "#3a4a5e", "#1e2733", "#0e1319")
    holes = "".join(f'<rect x="{x}" y="{y}" width="22" height="14" rx="3" fill="#d9c9a8" opacity="0.55"/>'
                    for x in range(24, w - 24, 44) for y in (12, h - 26))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="18" fill="url(#screen)" stroke="{OUTLINE}" '
            f'stroke-width="6"/>{holes}'
            f'<circle cx="{w / 2}" cy="{h / 2}" r="62" fill="#000000" opacity="0.35"/>'
            f'<path d="M{w / 2 - 22},{h / 2 - 36} L{w / 2 + 40},{h / 2} L{w / 2 - 22},{h / 2 + 36} Z" fill="#ffb24d" '
            f'stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    write("UI/Fight/VideoScreen", w, h, body, defs)


def close_button():
    w = h = 110
    defs = radial("red", ((0, "#ff9a7a"), (0.6, "#e0553a"), (1, "#a22c1c")), 45, 40, 60)
    body = (f'<circle cx="55" cy="55" r="48" fill="url(#red)" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<path d="M36,36 L74,74 M74,36 L36,74" stroke="#fff4e0" stroke-width="12" stroke-linecap="round"/>')
    write("UI/Fight/Close", w, h, body, defs)


def video_badge(name, paint):
    """The play mark on an offer button: orange while a video is ready, grey while none is."""
    w = h = 64
    defs = vertical_gradient("badge", ((0, paint[0]), (1, paint[1])))
    body = (f'<rect x="4" y="10" width="56" height="44" rx="10" fill="url(#badge)" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<path d="M25,21 L44,32 L25,43 Z" fill="#fff4e0" stroke="{OUTLINE}" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    write(f"UI/Fight/Video{name}", w, h, body, defs)


def skull():
    w = h = 80
    body = (f'<path d="M40,8 C60,8 72,22 72,40 C72,52 66,58 60,61 L60,70 L20,70 L20,61 C14,58 8,52 8,40 '
            f'C8,22 20,8 40,8 Z" fill="#efe6d2" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<circle cx="28" cy="40" r="9" fill="{OUTLINE}"/><circle cx="52" cy="40" r="9" fill="{OUTLINE}"/>'
            f'<path d="M36,56 L40,48 L44,56 Z" fill="{OUTLINE}"/>'
            f'<path d="M30,62 L30,70 M40,62 L40,70 M50,62 L50,70" stroke="{OUTLINE}" stroke-width="3"/>')
    write("UI/Fight/Skull", w, h, body)


def heart():
    w = h = 80
    defs = radial("heart", ((0, "#ff9a7a"), (0.6, "#e0553a"), (1, "#a22c1c")), 30, 28, 50)
    body = (f'<path d="M40,70 C14,52 6,40 6,26 C6,14 16,6 26,6 C33,6 38,10 40,16 C42,10 47,6 54,6 '
            f'C64,6 74,14 74,26 C74,40 66,52 40,70 Z" fill="url(#heart)" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<ellipse cx="24" cy="22" rx="8" ry="5" fill="#fff0e0" opacity="0.7"/>')
    write("UI/Fight/Heart", w, h, body, defs)


def bar_fill(name, light, mid, dark):
    """A coloured bar fill (border 24 left and right, 20 top and bottom, like UI/Frame/BarFill)."""
    w, h = 120, 48
    defs = vertical_gradient("fill", ((0, light), (0.5, mid), (1, dark)))
    write(f"UI/Fight/{name}", w, h,
          f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="17" fill="url(#fill)"/>'
          f'<rect x="14" y="10" width="{w - 28}" height="7" rx="3" fill="#ffffff" opacity="0.45"/>', defs)


def bolt(name="Bolt", colour="#ffd23a"):
    w = h = 80
    body = (f'<path d="M46,4 L14,46 L36,46 L28,76 L66,30 L44,30 L54,4 Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="5" stroke-linejoin="round"/>')
    write(f"UI/Fight/{name}", w, h, body)


def energy_mote():
    """A spark of the pilot's power: a white-hot core in a cyan glow, with four short rays."""
    w = h = 64
    defs = radial("mote", ((0, "#ffffff"), (0.25, "#c8f6ff"), (0.6, "#3ab8e8"), (1, "#1a6a9a")), 32, 32, 32)
    rays = "".join(f'<path d="M32,{32 - r} L35,32 L32,{32 + r} L29,32 Z" fill="#e8fcff" opacity="0.9" '
                   f'transform="rotate({a} 32 32)"/>' for a, r in ((0, 30), (90, 30), (45, 18), (135, 18)))
    write("UI/Fight/EnergyMote", w, h, f'<circle cx="32" cy="32" r="30" fill="url(#mote)" opacity="0.6"/>{rays}'
                                       '<circle cx="32" cy="32" r="7" fill="#ffffff"/>', defs)


def energy_flame():
    """A tongue of the free power's blue fire, pointing up: pale at the root, deep blue at the tip."""
    w, h = 48, 80
    defs = vertical_gradient("blueflame", (("0", "#1a6a9a"), ("0.45", "#3ab8e8"), ("0.85", "#c8f6ff"), ("1", "#ffffff")))
    body = ('<path d="M24,2 C30,20 44,30 44,52 C44,68 35,78 24,78 C13,78 4,68 4,52 C4,36 16,28 18,14 '
            'C22,22 24,14 24,2 Z" fill="url(#blueflame)" opacity="0.9"/>'
            '<path d="M24,34 C28,44 34,50 34,60 C34,70 29,74 24,74 C19,74 14,70 14,60 C14,52 22,46 24,34 Z" '
            'fill="#ffffff" opacity="0.75"/>')
    write("UI/Fight/EnergyFlame", w, h, body, defs)


def speed():
    w = h = 80
    body = "".join(f'<path d="M{x},14 L{x + 26},40 L{x},66" fill="none" stroke="{c}" stroke-width="11" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>'
                   for x, c in ((12, "#ffd23a"), (36, "#ff9a1f")))
    write("UI/Fight/Speed", w, h, f'<g stroke="{OUTLINE}">{body}</g>')


def accelerate_button():
    """The hold-to-accelerate button: a round steel knob with an orange rim and the speed mark."""
    w = h = 200
    defs = (lit("steel", "#6d6a65", "#45423d", "#24211e")
            + radial("rim", ((0, "#ffc266"), (0.7, "#f29a2e"), (1, "#c8610c")), 80, 70, 120))
    marks = "".join(f'<path d="M{x},64 L{x + 36},100 L{x},136" fill="none" stroke="#ffe2b0" stroke-width="18" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>' for x in (62, 100))
    body = (f'<circle cx="100" cy="104" r="92" fill="#24211e" opacity="0.5"/>'
            f'<circle cx="100" cy="98" r="92" fill="url(#rim)" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<circle cx="100" cy="98" r="72" fill="url(#steel)" stroke="{OUTLINE}" stroke-width="4"/>{marks}')
    write("UI/Fight/Accelerate", w, h, body, defs)


def house_icon():
    """A building on the progress bar, and its red marker shown while it still stands."""
    w = h = 64
    body = (f'<path d="M8,58 L8,26 L32,8 L56,26 L56,58 Z" fill="#8a7a62" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linejoin="round"/><rect x="24" y="36" width="16" height="22" fill="#3b3834"/>')
    write("UI/Fight/House", w, h, body)
    write("UI/Fight/HouseMark", 40, 40, f'<circle cx="20" cy="20" r="15" fill="#e0553a" stroke="{OUTLINE}" '
                                        f'stroke-width="4"/><path d="M13,20 L27,20" stroke="#fff4e0" '
                                        f'stroke-width="5" stroke-linecap="round"/>')


def ring():
    """The death countdown's ring, drawn as a radial fill."""
    w = h = 320
    defs = radial("ring", ((0, "#ffd37a"), (0.8, "#f29a2e"), (1, "#c8610c")), 160, 160, 160)
    body = (f'<circle cx="160" cy="160" r="140" fill="none" stroke="url(#ring)" stroke-width="28"/>'
            f'<circle cx="160" cy="160" r="154" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<circle cx="160" cy="160" r="126" fill="none" stroke="{OUTLINE}" stroke-width="4"/>')
    write("UI/Fight/Ring", w, h, body, defs)


def ribbon():
    """The result title's ribbon (border 70 left and right, 30 top and bottom)."""
    w, h = 300, 110
    defs = vertical_gradient("ribbon", ((0, "#ffb24d"), (1, "#c8610c")))
    body = (f'<path d="M4,30 L40,30 L40,100 L22,86 L4,100 Z" fill="#a24c0c" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M296,30 L260,30 L260,100 L278,86 L296,100 Z" fill="#a24c0c" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<rect x="24" y="6" width="252" height="80" rx="10" fill="url(#ribbon)" stroke="{OUTLINE}" '
            f'stroke-width="5"/>'
            f'<rect x="40" y="14" width="220" height="8" rx="4" fill="#fff0c8" opacity="0.5"/>')
    write("UI/Fight/Ribbon", w, h, body, defs)


def glow():
    w = h = 200
    defs = radial("glow", ((0, "#fff2b0"), (0.5, "#ffd23a"), (1, "#ffd23a")), 100, 100, 100)
    write("UI/Fight/Glow", w, h, f'<circle cx="100" cy="100" r="98" fill="url(#glow)" opacity="0.55"/>', defs)


# ---- templates ----

def _cover(alpha):
    return _node("Cover", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, alpha]}])


def _template(name, children):
    return {"name": name, "children": [_node("Root", (0, 0), [_rect((0, 0), anchor=STRETCH)], children)]}


def _view(name, root_children, extra=None):
    """A battle screen's template: its widgets under "View/Root"."""
    view = [_node("Root", (0, 0), [_rect((0, 0), anchor=STRETCH)], root_children)] + (extra or [])
    return {"name": name, "children": [_node("View", (0, 0), [_rect((0, 0), anchor=STRETCH)], view)]}


def _text(name, text, size, box, pos=(0, 0), colour="#ffffff", anchor=None, pivot=None, align="MiddleCenter"):
    return _node(name, pos, [_rect(box, anchor=anchor, pivot=pivot),
                             {"type": "Text", "text": text, "fontSize": size, "alignment": align, "outline": 4,
                              "color": colour, "raycastTarget": False}])


def _icon(name, sprite, size, pos=(0, 0), extra=None):
    """A picture that takes no touch; an empty sprite is set by the code."""
    image = {"type": "Image", "raycastTarget": False}
    if sprite:
        image["sprite"] = sprite
    image.update(extra or {})
    return _node(name, pos, [_rect(size), image])


def _painted(name, pos, paint, size, children, anchor=None, pivot=None, extra_components=()):
    button = {"type": "Button", "pressedColor": "#c8c8c8", "disabledColor": "#ffffff", "disabledGrey": True}
    return _node(name, pos, [_rect(size, anchor=anchor, pivot=pivot),
                             dict({"type": "Image", "sprite": f"UI/Button/{paint}"}, **SLICED_BUTTON), button,
                             {"type": "ButtonHelper"}, *extra_components], children)


def _offer(name, pos, paint, size, label, anchor=None, pivot=None, extra=()):
    """A video offer: a painted button with an ADButton and its ready / not-ready marks."""
    badge = (size[0] / 2 - 30, size[1] / 2 - 20)
    return _painted(name, pos, paint, size,
                    [_icon("Active", "UI/Fight/VideoReady", (64, 64), badge),
                     _icon("UnActive", "UI/Fight/VideoNone", (64, 64), badge), *label], anchor, pivot,
                    ({"type": "ADButton"},))


def _slider(name, pos, size, back, fill_sprite, fill_path, children, anchor=None, pivot=None, value=1.0):
    parts = fill_path.split("/")
    fill = _node(parts[-1], (0, 0), [_rect((0, 0), anchor=((0, 0), (0, 1)), pivot=(0, 0.5)),
                                     {"type": "Image", "sprite": fill_sprite, "imageType": "Sliced",
                                      "border": [24, 24, 20, 20], "raycastTarget": False}])
    for part in reversed(parts[:-1]):
        fill = _node(part, (0, 0), [_rect((-8, -8), anchor=STRETCH)], [fill])
    return _node(name, pos, [_rect(size, anchor=anchor, pivot=pivot),
                             {"type": "Image", "sprite": back, "imageType": "Sliced", "border": [24, 24, 20, 20],
                              "raycastTarget": False},
                             {"type": "Slider", "value": value, "interactable": False, "fill": fill_path}],
                 [fill] + children)


TOP = ((0.5, 1), (0.5, 1))
BOTTOM = ((0.5, 0), (0.5, 0))
TOP_LEFT = ((0, 1), (0, 1))
TOP_RIGHT = ((1, 1), (1, 1))
LEFT = ((0, 0.5), (0, 0.5))
RIGHT = ((1, 0.5), (1, 0.5))
BOTTOM_RIGHT = ((1, 0), (1, 0))


def _progress(pos, anchor=None):
    """The bar through the level's areas with its building icons."""
    icons = _node("Group_Icon", (0, 0), [_rect((0, 0), anchor=STRETCH)],
                  [_node("IconItem", (0, 0), [_rect((64, 64))])])
    handle = _node("Handle Slide Area", (0, 0), [_rect((0, 0), anchor=STRETCH)],
                   [_icon("Handle", "UI/Frame/Knob", (48, 48), extra={"raycastTarget": False})])
    bar = _slider("Progress", pos, (480, 36), "UI/Frame/BarBack", "UI/Frame/BarFill", "Fill Area/Fill",
                  [icons, handle], anchor=anchor, value=0)
    bar["children"].insert(0, _node("Bg", (0, 0), [_rect((0, 0), anchor=STRETCH)]))
    return bar


def house_icon_template():
    return {"name": "HouseIcon", "pos": [0, 34], "components": [_rect((56, 56)), {"type": "Image", "sprite": "UI/Fight/House",
                                                                                 "raycastTarget": False}],
            "children": [_icon("Standing", "UI/Fight/HouseMark", (30, 30), (20, 20))]}


def currency_icon_template():
    """The pooled flying currency icon, shared by the workshop's rewards and the fight's coins (each sets its
    picture); on the interface layer, since it flies inside panels."""
    return {"name": "CurrencyIcon", "layer": 5,
            "components": [_rect((90, 90), anchor=((0.5, 0.5), (0.5, 0.5)), pivot=(0.5, 0.5)),
                           {"type": "Image", "sprite": "UI/Icon/Coin", "raycastTarget": False}]}


def power_bar():
    """The pilot's power: sparks burst from the end of the fill while the accelerate button spends it, and blue
    flames run along the whole bar during free power (both still until the fight panel plays them)."""
    sparks = {"type": "UIParticles", "sprite": "UI/Fight/EnergyMote", "additive": True, "playOnAwake": False,
              "loop": True, "rate": 45, "duration": 1, "lifetime": [0.3, 0.6], "speed": [60, 180], "spread": 180,
              "size": [44, 10], "startRotation": [0, 360], "colorStart": [0.85, 0.98, 1, 1],
              "colorEnd": [0.23, 0.72, 0.91, 0]}
    flames = {"type": "UIParticles", "sprite": "UI/Fight/EnergyFlame", "additive": True, "playOnAwake": False,
              "loop": True, "rate": 80, "duration": 1, "lifetime": [0.4, 0.8], "speed": [90, 220], "angle": 90,
              "spread": 10, "size": [72, 20], "startRotation": [-10, 10], "shape": [600, 16],
              "colorStart": [0.8, 0.96, 1, 0.95], "colorEnd": [0.1, 0.42, 0.6, 0]}
    end = _node("Energy_Normal_End_02", (0, 0), [_rect((0, 0), anchor=((0, 0.5), (0, 0.5)))],
                [_node("Ball", (0, 0), [_rect((0, 0)), sparks])])
    bar = _slider("PowerProgress", (-60, 640), (640, 48), "UI/Frame/BarBack", "UI/Fight/PowerFill", "Bg/FillArea/Fill",
                  [_icon("Bolt", "UI/Fight/Bolt", (72, 72), (-340, 0)),
                   _node("Handle", (0, 0), [_rect((0, 0), anchor=STRETCH)], [end]),
                   _node("Energy_Infinite", (0, 0), [_rect((0, 0), anchor=STRETCH)],
                         [_node("Fire", (0, 10), [_rect((0, 0)), flames])])],
                  anchor=BOTTOM, value=0.5)
    next(c for c in bar["components"] if c["type"] == "Slider")["handle"] = "Handle/Energy_Normal_End_02"
    return bar


def fight_panel():
    coin_bar = _node("CoinBar", (0, -60), [_rect((420, 120), anchor=TOP, pivot=(0.5, 1)),
                                           {"type": "Image", "sprite": "UI/Frame/Banner", "imageType": "Sliced",
                                            "border": [36, 36, 36, 36], "raycastTarget": False}],
                     [_icon("Icon", "UI/Icon/FightCoin", (90, 90), (-120, 0))])
    other = [
        _slider("HPProgress", (100, -330), (480, 56), "UI/Frame/BarBack", "UI/Fight/HPFill", "Mask/FillArea/Fill",
                [_icon("Heart", "UI/Fight/Heart", (76, 76), (-240, 0)),
                 _text("HPScale", "0/0", 36, (440, 56))], anchor=TOP_LEFT, pivot=(0, 0.5)),
        _node("Kill", (-40, -330), [_rect((260, 80), anchor=TOP_RIGHT, pivot=(1, 0.5)),
                                    {"type": "Image", "sprite": "UI/Frame/Banner", "imageType": "Sliced",
                                     "border": [36, 36, 36, 36], "raycastTarget": False}],
              [_icon("Icon_Skull", "UI/Fight/Skull", (70, 70), (-80, 0)),
               _text("KillNum", "0", 48, (150, 70), (40, 0), "#ffe2b0")]),
        # The two video offers sit high in the sky, above where the drones hover and the bomber crosses.
        _node("AccelerateBuff", (120, 640), [_rect((200, 200), anchor=LEFT)], [
            _offer("AccelerateBuff", (0, 0), "Orange", (190, 150),
                   [_icon("Icon", "UI/Fight/Speed", (70, 70), (0, 12)), _text("Label", "加速", 36, (180, 50), (0, -44))]),
            _node("AccelerateShow", (0, 0), [_rect((190, 150)), {"type": "Image", "sprite": "UI/Button/Grey",
                                                                  **SLICED_BUTTON, "raycastTarget": False}],
                  [_icon("Icon", "UI/Fight/Speed", (70, 70), (0, 16)),
                   _text("AccelerateTime", "00:00", 38, (180, 50), (0, -42), "#ffd23a")])]),
        _node("PowerBuff", (-120, 640), [_rect((200, 200), anchor=RIGHT)], [
            _offer("PowerBuff", (0, 0), "Green", (190, 150),
                   [_icon("Icon", "UI/Fight/Bolt", (70, 70), (0, 12)), _text("Label", "能量", 36, (180, 50), (0, -44))]),
            _node("PowerShow", (0, 0), [_rect((190, 150)), {"type": "Image", "sprite": "UI/Button/Grey",
                                                             **SLICED_BUTTON, "raycastTarget": False}],
                  [_icon("Icon", "UI/Fight/Bolt", (70, 70), (0, 16)),
                   _text("PowerTime", "00:30", 38, (180, 50), (0, -42), "#9fe8ff")])]),
        power_bar(),
        _node("Accelerate", (-200, 380), [_rect((200, 200), anchor=BOTTOM_RIGHT),
                                          {"type": "Image", "sprite": "UI/Fight/Accelerate"},
                                          {"type": "Button", "pressedColor": "#c8c8c8"}, {"type": "HoldButton"}],
              # The free-power time sits on top of the button, clear of the hold tip below it.
              [_node("PowerBuffShow", (0, 118), [_rect((180, 60)), {"type": "Image", "sprite": "UI/Frame/Banner",
                                                                      "imageType": "Sliced", "border": [36, 36, 36, 36],
                                                                      "raycastTarget": False}],
                     [_text("PowerTime2", "00:30", 34, (170, 50), colour="#9fe8ff")])]),
        _text("Tip", "按住加速", 36, (300, 50), (-200, 230), "#ffe2b0", anchor=BOTTOM_RIGHT),
    ]
    other[5]["scale"] = [1.5, 1.5]
    root = [
        coin_bar,
        _text("CurrencyNum", "0", 64, (200, 120), (70, -60), anchor=TOP, pivot=(0.5, 1)),
        _progress((-60, -230), TOP),
        _text("NodeInfo", "1 / 1", 40, (180, 60), (260, -230), "#ffd23a", anchor=TOP),
        _node("Other", (0, 0), [_rect((0, 0), anchor=STRETCH)], other),
        _node("Mask", (0, 0), [_rect((1850, 2400)), {"type": "Image", "color": [0.08, 0.06, 0.05, 1]}],
              [_text("Label", "齿轮战车", 96, (900, 140), colour="#ff9a1f")]),
    ]
    root[-1]["active"] = False
    return _view("FightPanel", root)


def assemble_panel():
    root = [
        _node("Clean", (0, 90), [_rect((520, 190), anchor=BOTTOM, pivot=(0.5, 0)), {"type": "Image", "sprite": "Board/Sell"},
                                 {"type": "Button"}, {"type": "UIState"}],
              # Right of the coin that the sell picture carries at its top centre.
              [_text("Label", "拖到这里出售", 36, (240, 90), (120, 30)),
               _text("CleanNum", "0", 52, (300, 70), (80, -45), "#ffd23a")]),
        # Under the ready seats' prices and above the sell area.
        _painted("FightBtn", (-40, 290), "Orange", (300, 120), [_text("Label", "开始战斗", 52, (280, 100))],
                 anchor=BOTTOM_RIGHT, pivot=(1, 0)),
        _painted("Refresh", (40, 290), "Green", (300, 120),
                 [_text("Label", "刷新", 44, (140, 60), (-60, 0)),
                  _icon("Coin", "UI/Icon/FightCoin", (54, 54), (30, 0)),
                  _text("RefreshNum", "5", 44, (90, 56), (95, 0))],
                 anchor=((0, 0), (0, 0)), pivot=(0, 0)),
        # Below the ready seats, beside the sell area, so they never cover a seat.
        _offer("FreeCoin", (20, 110), "Orange", (240, 140),
               [_icon("Coin", "UI/Icon/FightCoin", (60, 60), (-50, 0)), _text("FreeNum", "15", 48, (110, 60), (30, 0))],
               anchor=((0, 0), (0, 0)), pivot=(0, 0)),
        _offer("All", (-20, 110), "Green", (240, 140),
               [_text("Label", "全部放入", 36, (220, 56), (-10, 18)), _text("Scale", "2/2", 34, (160, 50), (-10, -32))],
               anchor=BOTTOM_RIGHT, pivot=(1, 0)),
    ]
    return _view("AssemblePanel", root)


def death_panel():
    root = [
        _cover(0.6),
        _text("Title", "战车被摧毁", 84, (900, 120), (0, 420), "#ff5a3a"),
        _icon("Value", "UI/Fight/Ring", (320, 320), (0, 120), {"fillMethod": "Radial360", "fillAmount": 1}),
        _text("Time", "10", 120, (300, 160), (0, 120), "#ffd23a"),
        _text("Hint", "观看视频即可复活", 48, (900, 80), (0, -120)),
        _offer("FreePower", (0, -300), "Green", (440, 150), [_text("Label", "复活", 56, (300, 120))]),
        _painted("Close", (0, -480), "Grey", (300, 110), [_text("Label", "放弃", 44, (260, 90))]),
    ]
    return _view("DeathPanel", root)


def _reward(name, icon, num_name):
    return _node(name, (0, 0), [_rect((240, 240))], [
        _icon("Light", "UI/Fight/Glow", (240, 240)),
        _node("Border", (0, 0), [_rect((200, 200)), {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced",
                                                     "border": [40, 40, 40, 40], "raycastTarget": False}]),
        _node("Glow", (0, 0), [_rect((0, 0))]),
        _icon("ItemIcon", f"UI/Icon/{icon}", (110, 110), (0, 20)),
        _text(num_name, "0", 48, (220, 60), (0, -60), "#ffe2b0")])


def complete_panel():
    title = _node("Label_Ribbon01_Sky", (0, 520), [_rect((760, 150)), {"type": "Image", "sprite": "UI/Fight/Ribbon",
                                                                       "imageType": "Sliced", "border": [70, 70, 30, 30],
                                                                       "raycastTarget": False}])
    root = [
        _cover(0.65),
        _node("Frame", (0, 40), [_rect((900, 1100)), {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced",
                                                     "border": [40, 40, 40, 40]}]),
        title,
        _text("Text_Title", "战斗结算", 72, (700, 110), (0, 530), "#fff4e0"),
        _node("Title_Line01", (0, 380), [_rect((700, 20))],
              [_node("TitleLine_Left", (-200, 0), [_rect((260, 6)), {"type": "Image", "color": "#ffb24d"}]),
               _node("TitleLine_Right", (200, 0), [_rect((260, 6)), {"type": "Image", "color": "#ffb24d"}])]),
        _progress((0, 300)),
        _text("NodeInfo", "0 / 1", 44, (300, 60), (0, 230), "#ffd23a"),
        _node("RewardList", (0, 20), [_rect((700, 260)), {"type": "LayoutGroup", "kind": "Horizontal", "spacing": [60, 0],
                                                          "childAlignment": "MiddleCenter"}],
              [_reward("CoinReward", "Coin", "CoinNum"), _reward("DiamondReward", "Diamond", "DiamondNum")]),
        _offer("ADButton", (0, -250), "Orange", (460, 150), [_text("Label", "双倍领取", 52, (340, 120))]),
        _painted("ReturnBtn", (0, -420), "Green", (360, 130), [_text("Label", "领取", 52, (300, 110))]),
    ]
    mask = _node("Mask", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, 0]}])
    mask["active"] = False
    return _view("CompletePanel", root, [mask])


def _frame(name, pos, size, children=(), raycast=False):
    return _node(name, pos, [_rect(size), {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced",
                                            "border": [40, 40, 40, 40], "raycastTarget": raycast}], list(children))


def _on_ui_layer(node):
    """Puts a template made at run time on the interface layer (5), the only layer the panels' ray casters see."""
    node["layer"] = 5
    for child in node.get("children", []):
        _on_ui_layer(child)
    return node


def gear_ui_item():
    """One fight gear of the fight-gear list (a button; its look follows lock and equip). The screen makes the
    entries after it opened, so the template carries the interface layer itself."""
    lock = _node("Lock", (0, 0), [_rect((220, 260)), {"type": "Image", "color": [0, 0, 0, 0.55], "raycastTarget": False}],
                 [_icon("Icon", "UI/Fight/Lock", (80, 80), (0, 30)), _text("LockInfo", "", 30, (210, 50), (0, -60))])
    equip = _node("Equip", (70, 90), [_rect((70, 70))], [_icon("Check", "UI/Frame/Check", (64, 64))])
    info = _painted("Info", (0, -100), "Orange", (160, 60), [_node("Border", (0, 0), [_rect((0, 0), anchor=STRETCH)]),
                                                            _text("Label", "详情", 30, (140, 50))])
    return _on_ui_layer({"name": "GearUIItem", "components": [_rect((220, 260)), {"type": "Image", "sprite": "UI/Frame/Panel",
                                                                      "imageType": "Sliced", "border": [40, 40, 40, 40]},
                                                  {"type": "Button", "pressedColor": "#c8c8c8"}, {"type": "GearUIItem"}],
            "children": [_node("GearUI", (0, 20), [_rect((150, 150))], [_icon("Icon", "", (140, 140))]), info, lock,
                         equip]})


def _list_title(name, text):
    return _text(name, text, 40, (900, 70), colour="#ffb24d")


def _grid(name):
    return _node(name, (0, 0), [_rect((900, 0)), {"type": "LayoutGroup", "kind": "Grid", "cellSize": [220, 260],
                                                   "spacing": [20, 20], "constraintCount": 4, "fitContent": True,
                                                   "childAlignment": "UpperCenter"}])


def gear_panel():
    slots = [_node(f"Slot_{i}", (0, 0), [_rect((180, 180)), {"type": "Image", "sprite": "UI/Frame/CheckBox",
                                                             "raycastTarget": False}],
                   [_node("Show", (0, 0), [_rect((150, 150))], [_icon("Icon", "", (140, 140))])]) for i in range(4)]
    lock = _grid("LockGear")
    lock["children"] = [_node("GearUIItem", (0, 0), [_rect((220, 260))])]
    content = _node("Content", (0, 0), [_rect((960, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)),
                                         {"type": "LayoutGroup", "kind": "Vertical", "spacing": [0, 20],
                                          "padding": [30, 30, 20, 20], "fitContent": True,
                                          "childAlignment": "UpperCenter"}],
                    [_list_title("UnlockTitle", "已解锁"), _grid("UnlockGear"), _list_title("LockTitle", "未解锁"), lock])
    scroll = _node("AllGearList", (0, -120), [_rect((980, 1500)), {"type": "Image", "color": "#1c1a18"},
                                              {"type": "ScrollRect"}],
                   [_node("Viewport", (0, 0), [_rect((0, -20), anchor=STRETCH), {"type": "RectMask"}], [content])])
    top = _node("Top", (0, 760), [_rect((1000, 400))], [
        _node("Topbar", (0, 150), [_rect((1000, 100))],
              [_text("Text_Title", "战斗齿轮", 64, (600, 100), (-150, 0), "#ff9a1f"),
               _node("Bg_Oblique", (280, 0), [_rect((240, 80)), {"type": "Image", "sprite": "UI/Frame/Banner",
                                                                 "imageType": "Sliced", "border": [36, 36, 36, 36],
                                                                 "raycastTarget": False}],
                     [_text("NumScale", "0 / 4", 44, (220, 70))])]),
        _node("EquippedList", (0, -20), [_rect((900, 200)), {"type": "LayoutGroup", "kind": "Horizontal",
                                                             "spacing": [30, 0], "childAlignment": "MiddleCenter"}],
              slots)])
    root = [_node("Back", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": "#2f2a36"}]), top,
            _node("Bottom", (0, -300), [_rect((1000, 1560))], [scroll]),
            # Below the currency bar, which stays on top of this page, and right of the equipped count.
            _painted("Close", (-70, -260), "Red", (110, 100), [_text("Label", "X", 48, (90, 80))], anchor=TOP_RIGHT)]
    return _template("GearPanel", root)


def fight_gear_info_panel():
    root_children = [
        _node("Top", (0, 330), [_rect((760, 120))], [_text("Text_Title", "", 60, (700, 100), colour="#ff9a1f")]),
        _node("GearUI", (0, 160), [_rect((200, 200))], [_icon("Icon", "", (180, 180))]),
        _node("Tip", (0, 10), [_rect((700, 70)), {"type": "Image", "sprite": "UI/Frame/Banner", "imageType": "Sliced",
                                                  "border": [36, 36, 36, 36], "raycastTarget": False}],
              [_text("TipInfo", "", 34, (680, 60), colour="#ffe2b0")]),
        _text("Info", "", 36, (700, 180), (0, -130)),
        _icon("Coin", "UI/Icon/FightCoin", (60, 60), (-50, -250)),
        _text("Num", "0", 44, (120, 60), (30, -250), "#ffe2b0"),
        _painted("OK", (0, -350), "Green", (260, 110), [_text("Label", "确定", 48, (220, 90))]),
        _painted("Close", (350, 350), "Red", (90, 90), [_text("Label", "X", 44, (70, 70))]),
    ]
    frame = _frame("Root", (0, 0), (820, 860), root_children, raycast=True)
    return {"name": "FightGearInfoPanel", "children": [
        _node("BackGround", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, 0.6]}]), frame]}


def new_gear_ui():
    """The announcement's entry template: a framed icon; the panel copies it once per gear."""
    return {"name": "GearUI", "components": [_rect((180, 180)), {"type": "Image", "sprite": "UI/Frame/CheckBox",
                                                                     "raycastTarget": False}],
            "children": [_icon("Icon", "", (150, 150))]}


def new_fight_panel():
    root_children = [
        _node("Label_Ribbon01_Sky", (0, 300), [_rect((700, 140)), {"type": "Image", "sprite": "UI/Fight/Ribbon",
                                                                   "imageType": "Sliced", "border": [70, 70, 30, 30],
                                                                   "raycastTarget": False}]),
        _text("Text_Title", "新战斗齿轮", 60, (640, 100), (0, 310), "#fff4e0"),
        _node("Title_Line01", (0, 180), [_rect((700, 20))],
              [_node("TitleLine_Left", (-200, 0), [_rect((260, 6)), {"type": "Image", "color": "#ffb24d"}]),
               _node("TitleLine_Right", (200, 0), [_rect((260, 6)), {"type": "Image", "color": "#ffb24d"}])]),
        _node("GearList", (0, 0), [_rect((760, 200)), {"type": "LayoutGroup", "kind": "Horizontal", "spacing": [20, 0],
                                                       "childAlignment": "MiddleCenter"}],
              [new_gear_ui()]),
        _painted("Close", (0, -250), "Green", (260, 110), [_icon("Icon", "UI/Frame/Check", (60, 60), (-70, 0)),
                                                           _text("Label", "好的", 46, (140, 90), (30, 0))]),
    ]
    return {"name": "NewFightPanel", "children": [_cover(0.6), _frame("Root", (0, 0), (820, 760), root_children, True)]}


def lock_icon():
    w = h = 80
    body = (f'<path d="M24,36 L24,26 C24,14 31,8 40,8 C49,8 56,14 56,26 L56,36" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="12"/><path d="M24,36 L24,26 C24,14 31,8 40,8 C49,8 56,14 56,26 L56,36" fill="none" '
            f'stroke="#c9c2b8" stroke-width="6"/>'
            f'<rect x="14" y="34" width="52" height="40" rx="8" fill="#f29a2e" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<circle cx="40" cy="52" r="6" fill="{OUTLINE}"/>')
    write("UI/Fight/Lock", w, h, body)


def ad_panel():
    return _template("ADPanel", [_cover(0.55), _label("视频加载中…", (800, 90), 52, "#ffe2b0")])


def ad_video_panel():
    return _template("ADVideoPanel", [
        _node("Back", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": "#0b0e12"}]),
        _node("Screen", (0, 120), [_rect((960, 624)), {"type": "Image", "sprite": "UI/Fight/VideoScreen",
                                                       "raycastTarget": False}]),
        _node("Title", (0, 560), [_rect((900, 100)), {"type": "Text", "text": "奖励视频", "fontSize": 64,
                                                      "alignment": "MiddleCenter", "outline": 5, "color": "#ff9a1f",
                                                      "raycastTarget": False}]),
        _node("Hint", (0, -300), [_rect((900, 80)), {"type": "Text", "text": "看完视频即可领取奖励", "fontSize": 44,
                                                     "alignment": "MiddleCenter", "outline": 3, "color": "#ffffff",
                                                     "raycastTarget": False}]),
        _node("Time", (0, -420), [_rect((400, 110)), {"type": "Text", "text": "3 秒", "fontSize": 72,
                                                      "alignment": "MiddleCenter", "outline": 5, "color": "#ffd23a",
                                                      "raycastTarget": False}]),
        _node("CloseBtn", (420, -80), [_rect((110, 110), anchor=((0.5, 1), (0.5, 1))),
                                        {"type": "Image", "sprite": "UI/Fight/Close"},
                                        {"type": "Button", "pressedColor": "#c8c8c8"}, {"type": "ButtonHelper"}]),
    ])


def templates():
    return {"UI/ADPanel": ad_panel(), "UI/ADVideoPanel": ad_video_panel(), "UI/FightPanel": fight_panel(),
            "UI/AssemblePanel": assemble_panel(), "UI/DeathPanel": death_panel(), "UI/CompletePanel": complete_panel(),
            "UI/Fight/HouseIcon": house_icon_template(), "Pool/OBJ/CurrencyIcon": currency_icon_template(),
            "UI/GearPanel": gear_panel(), "UI/Fight/GearUIItem": gear_ui_item(),
            "UI/FightGearInfoPanel": fight_gear_info_panel(), "UI/NewFightPanel": new_fight_panel()}


def main():
    video_screen()
    close_button()
    video_badge("Ready", ("#ffc266", "#c8610c"))
    video_badge("None", ("#c9c2b8", "#6b635a"))
    skull()
    heart()
    bar_fill("HPFill", "#ff9a7a", "#e0553a", "#a22c1c")
    bar_fill("PowerFill", "#b8f0ff", "#3ab8e8", "#1a6a9a")
    bolt()
    energy_mote()
    energy_flame()
    speed()
    accelerate_button()
    house_icon()
    ring()
    ribbon()
    glow()
    lock_icon()
    for rel, doc in templates().items():
        path = os.path.join("assets", "templates", rel + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

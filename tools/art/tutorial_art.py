"""The tutorial overlay's pictures and its template: the pointing hand, the banner frame and the picture that
explains the bombs' flight, drawn in the interface's outlined style; the panel template is written to
assets/templates/UI/TutorialPanel.json (run through make_art.py)."""
import json
import os

from svgkit import OUTLINE, lit, radial, vertical_gradient, write
from ui_art import STRETCH, _node, _rect

# Where the fingertip is in the hand picture (pixels from the top left of its 200 × 220 box).
HAND_W, HAND_H = 200, 220
FINGERTIP = (38, 14)


def hand():
    """A gloved hand pointing up and to the left with its index finger; the tip is at FINGERTIP."""
    defs = vertical_gradient("glove", ((0, "#fff7ea"), (1, "#e8d2b4")))
    finger = "M30,28 C26,14 44,4 54,16 L98,96"
    palm = ("M88,84 C104,70 128,74 134,90 C146,80 168,86 170,104 C184,100 198,114 194,132 L186,176 "
            "C180,204 150,216 120,212 L92,206 C70,200 58,184 54,164 L40,120 C36,104 52,96 64,104 L78,120 Z")
    body = (f'<path d="{finger}" fill="none" stroke="{OUTLINE}" stroke-width="34" stroke-linecap="round"/>'
            f'<path d="{finger}" fill="none" stroke="url(#glove)" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{palm}" fill="url(#glove)" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M112,120 L104,96 M140,120 L136,100 M166,124 L166,110" stroke="#b89a78" stroke-width="5" '
            f'stroke-linecap="round" fill="none"/>'
            f'<path d="M92,206 L86,216 L128,220 L132,212" fill="#f29a2e" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linejoin="round"/>')
    write("UI/Tutorial/Hand", HAND_W, HAND_H, body, defs)


def banner():
    """The banner's frame: a dark plate with an orange edge and rivets (sliced, border 40)."""
    w, h = 240, 120
    defs = lit("plate", "#46505c", "#2c333b", "#1b1f24")
    rivets = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#c9c2b8" stroke="{OUTLINE}" stroke-width="2"/>'
                     for x in (20, w - 20) for y in (20, h - 20))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="url(#plate)" stroke="{OUTLINE}" '
            f'stroke-width="6"/><rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="16" fill="none" '
            f'stroke="#ff9a1f" stroke-width="6"/>{rivets}')
    write("UI/Tutorial/Banner", w, h, body, defs)


def fly_tip():
    """The flight of a bomb: the car throws it in an arc over to the zombies; a finger drags the landing mark."""
    w, h = 880, 500
    defs = (vertical_gradient("sky", ((0, "#3d5a78"), (1, "#8fb3c9"))) + lit("hull", "#9aa5ae", "#6b7780", "#3f474e")
            + radial("bombshine", ((0, "#8a96a3"), (0.6, "#3a4450"), (1, "#1b2026")), 35, 30, 70))
    ground = f'<rect x="0" y="400" width="{w}" height="100" fill="#6b5a44"/><rect x="0" y="396" width="{w}" height="10" fill="#4a3d2e"/>'
    car = (f'<rect x="40" y="300" width="200" height="80" rx="14" fill="url(#hull)" stroke="{OUTLINE}" stroke-width="6"/>'
           f'<rect x="90" y="260" width="100" height="50" rx="10" fill="url(#hull)" stroke="{OUTLINE}" stroke-width="6"/>'
           f'<circle cx="90" cy="388" r="26" fill="#2b2f33" stroke="{OUTLINE}" stroke-width="5"/>'
           f'<circle cx="195" cy="388" r="26" fill="#2b2f33" stroke="{OUTLINE}" stroke-width="5"/>'
           f'<circle cx="140" cy="285" r="14" fill="#f29a2e" stroke="{OUTLINE}" stroke-width="4"/>')
    arc = ('<path d="M160,270 Q420,-40 690,380" fill="none" stroke="#fff4e0" stroke-width="8" '
           'stroke-dasharray="22 16" stroke-linecap="round"/>')
    arrow = f'<path d="M672,356 L694,388 L700,348 Z" fill="#fff4e0" stroke="{OUTLINE}" stroke-width="3"/>'
    bomb = (f'<circle cx="420" cy="118" r="34" fill="url(#bombshine)" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<rect x="408" y="74" width="24" height="16" rx="4" fill="#c9c2b8" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M420,74 C424,60 436,58 442,50" stroke="#d9a066" stroke-width="5" fill="none"/>'
            f'<circle cx="444" cy="48" r="8" fill="#ffd23a"/>')

    def zombie(x, s):
        return (f'<g transform="translate({x},{400 - 150 * s}) scale({s})">'
                f'<rect x="-26" y="40" width="52" height="80" rx="12" fill="#5c7a4a" stroke="{OUTLINE}" stroke-width="6"/>'
                f'<circle cx="0" cy="24" r="28" fill="#8fb36a" stroke="{OUTLINE}" stroke-width="6"/>'
                f'<circle cx="-9" cy="20" r="5" fill="#e0553a"/><circle cx="10" cy="20" r="5" fill="#e0553a"/>'
                f'<path d="M-26,60 L-60,74 M26,60 L-10,80" stroke="#8fb36a" stroke-width="14" stroke-linecap="round"/>'
                f'<rect x="-22" y="118" width="16" height="32" fill="#3f4a36"/><rect x="6" y="118" width="16" height="32" '
                f'fill="#3f4a36"/></g>')
    mark = (f'<ellipse cx="700" cy="404" rx="70" ry="20" fill="none" stroke="#ff5a3a" stroke-width="7"/>'
            f'<path d="M660,404 L740,404 M700,390 L700,418" stroke="#ff5a3a" stroke-width="6"/>')
    drag = (f'<path d="M560,452 L800,452" stroke="#ffd23a" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M540,452 L566,436 L566,468 Z M820,452 L794,436 L794,468 Z" fill="#ffd23a" stroke="{OUTLINE}" '
            f'stroke-width="3"/>')
    frame = f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="none" stroke="{OUTLINE}" stroke-width="6"/>'
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="url(#sky)"/>{ground}{car}'
            f'{zombie(660, 0.9)}{zombie(760, 1.0)}{mark}{arc}{arrow}{bomb}{drag}{frame}')
    write("UI/Tutorial/FlyTip", w, h, body, defs)


# ---- the panel template ----

def _hand_picture(scale=0.8, extra=()):
    """The hand picture placed so that its fingertip sits on its node's origin."""
    pivot = (FINGERTIP[0] / HAND_W, 1 - FINGERTIP[1] / HAND_H)
    return _node("Image", (0, 0), [_rect((HAND_W * scale, HAND_H * scale), pivot=pivot),
                                   {"type": "Image", "sprite": "UI/Tutorial/Hand", "raycastTarget": False}, *extra])


def _text(name, text, size, box, pos, colour="#ffffff"):
    return _node(name, pos, [_rect(box), {"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter",
                                          "outline": 4, "color": colour, "raycastTarget": False}])


def _picture(name, children, pos=(0, 0)):
    return _node(name, pos, [_rect((940, 1000))], children)


def tutorial_panel():
    mask = _node("Mask", (0, 0), [_rect((0, 0), anchor=STRETCH),
                                  {"type": "Image", "color": [0, 0, 0, 0.35], "raycastTarget": False}])
    move = _node("MoveRoot", (0, 0), [_rect((0, 0), anchor=STRETCH)],
                 [_node("MoveHand", (0, 0), [_rect((10, 10))], [_hand_picture(0.9)])])
    pulse = {"type": "TweenAnimation", "tween": "Scale", "to": [0.86, 0.86, 1], "duration": 0.45, "ease": "InOutQuad",
             "loops": -1, "loopType": "Yoyo"}
    click = _node("ClickRoot", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, 0]},
                                        {"type": "EventPermeate"}],
                  [_node("Focus", (0, 0), [_rect((0, 0), anchor=STRETCH),
                                           {"type": "FocusCover", "color": [0, 0, 0, 0.7], "radius": 1000,
                                            "feather": 36, "ringColor": "#ffb24d", "ringWidth": 10,
                                            "raycastTarget": False}]),
                   _node("Hand", (0, 0), [_rect((10, 10))], [_hand_picture(0.8, (pulse,))])])
    merge = _picture("Picture0", [
        _node("Frame", (0, 0), [_rect((900, 300)), {"type": "Image", "sprite": "UI/Tutorial/Banner", "imageType": "Sliced",
                                                    "border": [40, 40, 40, 40], "raycastTarget": False}]),
        _text("Text", "两个相同等级的齿轮\n拖到一起就能合成更高等级", 52, (820, 240), (0, 0), "#fff4e0")])
    fly = _picture("Picture1", [
        _node("Frame", (0, 40), [_rect((940, 900)), {"type": "Image", "sprite": "UI/Tutorial/Banner",
                                                     "imageType": "Sliced", "border": [40, 40, 40, 40],
                                                     "raycastTarget": False}]),
        _text("Title", "炸弹齿轮", 64, (800, 90), (0, 400), "#ffb24d"),
        _node("Picture", (0, 90), [_rect((880, 500)), {"type": "Image", "sprite": "UI/Tutorial/FlyTip",
                                                       "raycastTarget": False}]),
        _text("Line1", "炸弹会沿着弧线飞向僵尸", 50, (860, 70), (0, -220), "#fff4e0"),
        _text("Line2", "按住拖动可以调整落点", 50, (860, 70), (0, -300), "#fff4e0"),
        _text("Tap", "点击任意位置继续", 40, (860, 60), (0, -470), "#c9c2b8")])
    images = _node("ImageRoot", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, 0.6]},
                                         {"type": "Button"}], [merge, fly])
    info = _node("InfoRoot", (380, 620), [_rect((10, 10))], [
        _node("Info", (0, 0), [_rect((760, 150)), {"type": "Image", "sprite": "UI/Tutorial/Banner", "imageType": "Sliced",
                                                   "border": [40, 40, 40, 40], "raycastTarget": False}],
              [_text("Text", "", 48, (700, 120), (0, 0), "#fff4e0")])])
    return {"name": "TutorialPanel", "components": [{"type": "TutorialPanel"}],
            "children": [mask, move, click, images, info]}


def main():
    hand()
    banner()
    fly_tip()
    path = os.path.join("assets", "templates", "UI", "TutorialPanel.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tutorial_panel(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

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


def _cover(alpha):
    return _node("Cover", (0, 0), [_rect((0, 0), anchor=STRETCH), {"type": "Image", "color": [0, 0, 0, alpha]}])


def _template(name, children):
    return {"name": name, "children": [_node("Root", (0, 0), [_rect((0, 0), anchor=STRETCH)], children)]}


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
    return {"UI/ADPanel": ad_panel(), "UI/ADVideoPanel": ad_video_panel()}


def main():
    video_screen()
    close_button()
    video_badge("Ready", ("#ffc266", "#c8610c"))
    video_badge("None", ("#c9c2b8", "#6b635a"))
    for rel, doc in templates().items():
        path = os.path.join("assets", "templates", rel + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

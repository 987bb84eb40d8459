"""Writes the art review scenes assets/scenes/ArtSheet*.json (run through make_art.py from the repository
root). Each scene places the board's sprites with SpriteRenderer components at the size the game draws
them, under the battle camera's orthographic size, so a screenshot shows them as a phone shows them:

    gearcar --headless --frames 2 --scene ArtSheet --screenshot sheet.png

ArtSheet:       the board as the player sees it: seats on the rank-1 car, every gear kind, badges,
                speed labels, ready seats and the sell area.
ArtSheet_Icons: every function icon in its socket, the level, multiple and main gears, the effects and
                the badges.
ArtSheet_Cars:  the eight hulls with their seat tiles and edges (at the zoomed-out fight camera).
"""
import json
import os

from icon_art import all_icons

PITCH = 1.4
BOARD_CAMERA = 8.7      # an orthographic size that shows the whole 5-column board and the car across
ICON_CAMERA = 7.7       # the default size of the board camera
FIGHT_CAMERA = 12       # zoomed out like the fight camera, so all eight hulls fit


def sprite(name, path, pos, layer="Unit", order=0, rot=0, scale=None, extra=None, children=None):
    node = {"name": name, "pos": list(pos)}
    if rot:
        node["rot"] = rot
    if scale:
        node["scale"] = [scale, scale]
    renderer = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order}
    renderer.update(extra or {})
    node["components"] = [renderer]
    if children:
        node["children"] = children
    return node


def text(name, words, pos, size=22, colour="#ffffff", order=5):
    return {"name": name, "pos": list(pos),
            "components": [{"type": "WorldText", "text": words, "fontSize": size, "alignment": "MiddleCenter",
                            "outline": 3, "color": colour, "sortingLayer": "Front", "sortingOrder": order}]}


def camera(size, background):
    return {"name": "Main Camera", "pos": [0, 0, -18],
            "components": [{"type": "Camera", "size": size, "background": background}]}


def gear(name, picture, pos, turned, icon=None, speed=None, lock=False, ad=False):
    """A gear as the board builds it: the picture (turned by 22.5 degrees on odd-parity seats so
    neighbours mesh), the function icon over the socket, and the optional label, lock and badge."""
    children = []
    if icon:
        children.append(sprite("ShowModel", icon, (0, 0, 0), order=2))
    if speed:
        children.append(sprite("SpeedBackGround", "Board/SpeedBackGround", (0, -0.62, 0), "Front", 3))
        children.append(text("Speed", speed, (0, -0.62, 0), 30))
    if lock:
        children.append(sprite("NoMove", "Board/Lock", (0.45, 0.45, 0), "Front", 2))
    if ad:
        children.append(sprite("AD", "Board/AD", (0.42, 0.5, 0), "Front", 7))
    node = {"name": name, "pos": list(pos), "children": [
        sprite("GearModel", picture, (0, 0, 0), order=1, rot=22.5 if turned else 0)] + children}
    return node


def board_sheet():
    """The board of docs/content.md: 5 x 4 seats, the main gear on seat 7."""
    cols, rows = 5, 4
    x0, y0 = -PITCH * (cols - 1) / 2, 5.0
    seats, edges, gears = [], [], []
    layout = {
        1: ("Lv1", "Icon/Gear/Gear_Lv_1", "1", {}),
        2: ("Lv2", "Icon/Gear/Gear_Lv_2", "2", {}),
        3: ("Lv3", "Icon/Gear/Gear_Lv_3", "4", {"lock": True}),
        4: ("Lv4", "Icon/Gear/Gear_Lv_4", "8", {}),
        5: ("Lv5", "Icon/Gear/Gear_Lv_5", "16", {}),
        6: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/BOMB_lv_01_icon", "speed": "0.13"}),
        7: ("Main", "Icon/Gear/MainGear", None, {}),
        8: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/UAV_01_icon", "speed": "0.09"}),
        9: ("Lv1", "Icon/Gear/Gear_Lv_1", "1", {}),
        10: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/Laser_icon", "speed": "0.04"}),
        11: ("X15", "Icon/Gear/Gear_Multiple_1.5", "x1.5", {}),
        12: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/Coin_icon", "speed": "0.21"}),
        14: ("X2", "Icon/Gear/Gear_Multiple_2", "x2", {"ad": True}),
        15: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/Bomber_icon", "speed": "0.05"}),
        17: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/Speed_icon", "speed": "0.05"}),
        20: ("Func", "Icon/Gear/Gear_Func", None, {"icon": "Icon/GearFuncIcon/Frost_icon", "speed": "0.09"}),
    }
    for r in range(rows):
        for c in range(cols):
            pos = (x0 + c * PITCH, y0 - r * PITCH, 0)
            seat_id = r * cols + c + 1
            edges.append(sprite(f"Edge{seat_id}", "Icon/Tank/Gear_Box_Edge_01", pos, "Map", 0))
            seats.append(sprite(f"Seat{seat_id}", "Icon/Tank/Gear_Box_01", pos, "Map", 1))
            if seat_id in layout:
                kind, picture, label, options = layout[seat_id]
                # gears on seats of the main gear's parity are drawn as it is, the others turned to mesh
                node = gear(f"{kind}@{seat_id}", picture, pos, seat_id % 2 == 0, **options)
                if label:
                    node["children"].append(text("LV", label, (0, 0, 0), 40 if len(label) < 3 else 32))
                if kind == "Main":
                    node["children"].insert(0, sprite("Main_Gear_Trail", "Icon/Gear/MainGear_Trail", (0, 0, 0), "Effect", 0))
                gears.append(node)
    grid_bottom = y0 - (rows - 1) * PITCH - PITCH / 2 - 0.2
    hull = sprite("Tank_01", "Icon/Tank/Tank_01", (0.05, grid_bottom - 0.88, 0), "Map", -1)
    ready_y = grid_bottom - 4.0
    ready = []
    offers = (("Icon/Gear/Gear_Lv_2", None, "2", "12", False),
              ("Icon/Gear/Gear_Func", "Icon/GearFuncIcon/FireBall_icon", None, None, True),
              ("Icon/Gear/Gear_Multiple_1.5", None, "x1.5", "15", False))
    for i, (picture, icon, label, price, trial) in enumerate(offers):
        pos = (-2.1 + i * 2.1, ready_y, 0)
        ready.append(sprite(f"ReadySeat{i}", "Board/ReadySeat", pos, "Map", 1))
        node = gear(f"Offer{i}", picture, pos, False, icon=icon, ad=price is None)
        if label:
            node["children"].append(text("LV", label, (0, 0, 0), 40 if len(label) < 3 else 32))
        ready.append(node)
        if price:
            ready.append(text(f"Num{i}", price, (pos[0], pos[1] - 1.15, 0), 40, "#ffffff"))
        if trial:
            ready.append(sprite(f"Try{i}", "Board/Try", (pos[0], pos[1] + 1.0, 0), "Front", 3))
            ready.append(text(f"TryText{i}", "试用", (pos[0] + 0.2, pos[1] + 1.0, 0), 28, "#ffffff", 6))
    sell = [sprite("Sell", "Board/Sell", (0, -7.6, 0), "Front", 0),
            text("SellNum", "+6", (0.75, -7.6, 0), 48, "#ffd25a")]
    title = text("Title", "美术总览 · 棋盘", (0, 8.1, 0), 40, "#ff9a1f")
    return [camera(BOARD_CAMERA, "#2f2a36"), title,
            {"name": "Board", "children": edges + seats + gears + [hull] + ready + sell}]


def icons_sheet():
    nodes = []
    names = list(all_icons())
    cols = 5
    x0 = -PITCH * (cols - 1) / 2
    for i, name in enumerate(names):
        pos = (x0 + (i % cols) * PITCH, 6.1 - (i // cols) * PITCH, 0)
        nodes.append(gear(name, "Icon/Gear/Gear_Func", pos, False, icon=f"Icon/GearFuncIcon/{name}_icon"))
        nodes.append(text(f"{name}Label", name, (pos[0], pos[1] - 0.66, 0), 17))
    row = 6.1 - ((len(names) + cols - 1) // cols) * PITCH - 0.2
    for lv in range(1, 6):
        pos = (x0 + (lv - 1) * PITCH, row, 0)
        nodes.append(gear(f"Lv{lv}", f"Icon/Gear/Gear_Lv_{lv}", pos, False))
        nodes.append(text(f"Lv{lv}Label", str(2 ** (lv - 1)), pos, 40))
    row -= 1.65
    extras = (("X15", "Icon/Gear/Gear_Multiple_1.5", "x1.5"), ("X2", "Icon/Gear/Gear_Multiple_2", "x2"))
    for i, (name, picture, label) in enumerate(extras):
        pos = (x0 + i * PITCH, row, 0)
        nodes.append(gear(name, picture, pos, False))
        nodes.append(text(f"{name}Label", label, pos, 32))
    main_pos = (x0 + 2 * PITCH + 0.2, row, 0)
    nodes.append(sprite("Trail", "Icon/Gear/MainGear_Trail", main_pos, "Effect", 0))
    nodes.append(gear("Main", "Icon/Gear/MainGear", main_pos, False))
    nodes.append(gear("Socket", "Icon/Gear/Gear_Func", (x0 + 3 * PITCH + 0.3, row, 0), False))
    for j, (dx, dy, s) in enumerate(((-0.2, 0.2, 0.5), (0.15, -0.1, 0.4), (0.3, 0.3, 0.3))):
        nodes.append(sprite(f"Lightning{j}", "Icon/Gear/MainGear_Lightning", (x0 + 4 * PITCH + dx, row + dy, 0),
                            "Effect", 1, extra={"color": "#9ff6ff", "size": [s * 0.6, s]}))
    row -= 1.5
    badges = (("Lock", "Board/Lock"), ("AD", "Board/AD"), ("Try", "Board/Try"), ("SpeedBackGround", "Board/SpeedBackGround"))
    for i, (name, path) in enumerate(badges):
        nodes.append(sprite(name, path, (x0 + i * 1.55 + 0.1, row, 0), "Front", 1))
    nodes.append(text("SpeedText", "0.25", (x0 + 3 * 1.55 + 0.1, row, 0), 30))
    row -= 1.4
    nodes.append(sprite("ReadySeat", "Board/ReadySeat", (x0 + 0.3, row, 0), "Map", 1))
    nodes.append(sprite("Sell", "Board/Sell", (x0 + 3.4, row, 0), "Front", 1))
    title = text("Title", "美术总览 · 功能图标与齿轮", (0, 7.25, 0), 36, "#ff9a1f")
    return [camera(ICON_CAMERA, "#2f2a36"), title, {"name": "Icons", "children": nodes}]


def cars_sheet():
    nodes = []
    for rank in range(1, 9):
        y = 9.7 - (rank - 1) * 2.75
        nodes.append(sprite(f"Tank_0{rank}", f"Icon/Tank/Tank_0{rank}", (-2.2, y, 0), "Unit", 0, scale=0.8))
        nodes.append(text(f"Rank{rank}", f"Tank_0{rank}", (-4.6, y + 1.45, 0), 34, "#ff9a1f"))
        for j in range(2):
            pos = (2.6 + j * PITCH, y + 0.2, 0)
            nodes.append(sprite(f"Edge{rank}_{j}", f"Icon/Tank/Gear_Box_Edge_0{rank}", pos, "Map", 0))
            nodes.append(sprite(f"Seat{rank}_{j}", f"Icon/Tank/Gear_Box_0{rank}", pos, "Map", 1))
        nodes.append(gear(f"Gear{rank}", f"Icon/Gear/Gear_Lv_{(rank - 1) % 5 + 1}", (2.6, y + 0.2, 0), False))
    title = text("Title", "美术总览 · 战车与座位", (0, 11.3, 0), 56, "#ff9a1f")
    return [camera(FIGHT_CAMERA, "#2f2a36"), title, {"name": "Cars", "children": nodes}]


def write_scene(name, roots):
    path = os.path.join("assets", "scenes", name + ".json")
    lines = ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in roots)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "roots": [\n' + lines + "\n  ]\n}\n")


def main():
    write_scene("ArtSheet", board_sheet())
    write_scene("ArtSheet_Icons", icons_sheet())
    write_scene("ArtSheet_Cars", cars_sheet())

"""Writes the battle art review scene assets/scenes/ArtSheet_Street.json (run through make_art.py from the
repository root):

    gearcar --headless --frames 2 --scene ArtSheet_Street --screenshot street.png

The top half is a chapter's street as the battle lays it (Sky, Far, Mid, Road, the ground line at y = 0)
with two buildings standing on it at game size; below the road, on a dark ground, the car's track pieces,
the effect particles, the rubble and the HP bar, and the weapon pictures.
"""
from art_sheet import camera, sprite, text, write_scene

CAMERA = 14                 # the view is 28 units tall and about 12.9 wide on the portrait screen


def street(chapter):
    """The four layers of a chapter placed as the battle's map stacks them, the ground line at y = 0. Each
    layer is laid twice, edge to edge, with the joint at x = 0, so the screenshot shows whether it repeats
    without a seam."""
    base = f"Map/Street/Chapter{chapter}"
    nodes = []
    for name, width, y, layer, order in (("Sky", 10.24, 10.0, "Background", 0), ("Far", 20.48, 5.9, "Background", 1),
                                         ("Mid", 20.48, 4.4, "Background", 2), ("Road", 10.24, -1.1, "Map", 0)):
        for side in (-1, 1):
            nodes.append(sprite(f"{name}{'L' if side < 0 else 'R'}", f"{base}_{name}", (side * width / 2, y, 0), layer, order))
    return nodes


def on_ground(name, path, x, height, order=1):
    """A building whose bottom edge stands on the ground line."""
    return sprite(name, path, (x, height / 2, 0), "Map", order)


def car(x, y):
    """The rank-2 hull on its tracks, with the top piece and an exhaust puff."""
    nodes = [sprite("Hull", "Icon/Tank/Tank_02", (x, y, 0), "Unit", 2),
             sprite("Top", "Car/Top", (x - 1.2, y + 1.6, 0), "Unit", 1),
             sprite("Tread", "Car/Track_Tread", (x - 2.0, y - 1.2, 0), "Unit", 3),
             sprite("Tread2", "Car/Track_Tread", (x + 2.0, y - 1.2, 0), "Unit", 3)]
    for i in range(5):
        nodes.append(sprite(f"Wheel{i}", "Car/Track_Wheel", (x - 3.2 + i * 1.6, y - 1.2, 0), "Unit", 4, rot=i * 17))
    nodes.append(sprite("Exhaust", "Car/Exhaust", (x - 4.4, y + 0.2, 0), "Effect", 0, extra={"color": "#bfbfbf"}))
    nodes.append(sprite("Exhaust2", "Car/Exhaust", (x - 4.9, y + 0.6, 0), "Effect", 0, scale=0.7,
                        extra={"color": "#d8d8d8c0"}))
    return nodes


def effects(y):
    row = (("FX/Spark", "#fff27a"), ("FX/Smoke", "#9a9a9a"), ("FX/Flash", None), ("FX/Fire", None),
           ("FX/Debris", None), ("FX/Goo", None), ("FX/Shockwave", "#ffd9a0"), ("FX/Crack", None))
    nodes, x = [], -5.6
    widths = (0.5, 1.3, 1.6, 1.0, 0.7, 0.7, 2.6, 2.0)
    for (path, colour), w in zip(row, widths):
        extra = {"color": colour} if colour else None
        nodes.append(sprite(path.split("/")[1], path, (x + w / 2, y, 0), "Effect", 1, extra=extra))
        x += w + 0.2
    return nodes


def sheet(chapter):
    nodes = street(chapter)
    nodes.append(on_ground("Shop_1", "Map/House/Art/Shop_1", -3.3, 5.6))
    nodes.append(on_ground("Apartment_2", "Map/House/Art/Apartment_2", 3.3, 9.0))
    nodes.append(sprite("HPBar_Back", "Map/House/Art/HPBar_Back", (-3.3, 6.1, 0), "Front", 0))
    nodes.append(sprite("HPBar_Fill", "Map/House/Art/HPBar_Fill", (-3.3, 6.1, 0), "Front", 1))
    under = car(0.6, -5.6)
    under += effects(-8.6)
    under.append(sprite("Rubble", "Map/House/Art/Rubble", (-3.4, -11.9, 0), "Map", 1, scale=0.6))
    for state in range(3):     # a building's three states, shrunk to fit beside the rubble
        under.append(sprite(f"Tower_{state}", f"Map/House/Art/Tower_{state}", (1.0 + state * 1.95, -11.3, 0), "Map", 1,
                            scale=0.35))
    title = text("Title", f"美术总览 · 街道第{chapter}章", (0, 13.2, 0), 48, "#ff9a1f")
    return [camera(CAMERA, "#1b1d24"), title, {"name": "Street", "children": nodes},
            {"name": "Under", "children": under}]


def main():
    write_scene("ArtSheet_Street", sheet(1))

"""Writes the battle art review scene assets/scenes/ArtSheet_Street.json (run through make_art.py from the
repository root):

    gearcar --headless --frames 2 --scene ArtSheet_Street --screenshot street.png

The top half is a chapter's street as the battle lays it (Sky, Far, Mid, Road, the ground line at y = 0)
with two buildings standing on it at game size, the weapon rank series in the sky, pools and laser beams on
the road; below the road, on a dark ground, the car's track pieces, the effect particles, the bomber and
its bombs, the other shots, the rubble and the explosion bursts.
"""
from art_sheet import camera, sprite, text, write_scene

CAMERA = 14                 # the view is 28 units tall and about 12.9 wide on the portrait screen


def street(chapter):
    """The four layers of a chapter placed as the battle's map stacks them, the ground line at y = 0. Each
    layer is laid twice, edge to edge, with the joint at x = 0, so the screenshot shows whether it repeats
    without a seam."""
    base = f"Map/Street/Chapter{chapter}"
    nodes = []
    for name, width, y, layer, order in (("Sky", 10.24, 9.5, "Background", 0), ("Far", 20.48, 5.4, "Background", 1),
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


def row(nodes, items, y, x0=-6.2, gap=0.2, layer="Effect"):
    """Lays pictures left to right from x0: items are (path, width in units[, scale[, colour]])."""
    x = x0
    for item in items:
        path, w = item[0], item[1]
        scale = item[2] if len(item) > 2 else None
        extra = {"color": item[3]} if len(item) > 3 else None
        drawn = w * (scale or 1)
        nodes.append(sprite(path.replace("/", "_"), path, (x + drawn / 2, y, 0), layer, 1, scale=scale, extra=extra))
        x += drawn + gap


def weapons_in_the_sky():
    """The rank series above the street: bombs, rollers, drones, and the flame jet."""
    nodes = []
    row(nodes, [(f"Weapon/Bomb_{k}", 1.2) for k in range(1, 7)], 12.4, -5.9, 0.75)
    row(nodes, [(f"Weapon/Rolling_{k}", 1.4) for k in range(1, 7)], 10.95, -6.1, 0.7)
    row(nodes, [(f"Weapon/UAV_{k}", 1.8) for k in range(1, 7)], 9.65, -6.3, 0.3)
    nodes.append(sprite("FlameCone", "Weapon/FlameCone", (-3.7, 7.0, 0), "Effect", 1))
    return nodes


def on_the_road():
    """Ground decals and the laser lying on the road: two pools, and four beams edge to edge."""
    nodes = [sprite("PoisonPool", "Weapon/PoisonPool", (-3.3, -0.5, 0), "Map", 1),
             sprite("FirePool", "Weapon/FirePool", (3.3, -0.5, 0), "Map", 1)]
    for k in range(5):
        nodes.append(sprite(f"LaserBeam{k}", "Weapon/LaserBeam", (-5.12 + k * 2.56, -2.6, 0), "Effect", 1))
    return nodes


def sheet(chapter):
    nodes = street(chapter)
    nodes.append(on_ground("Shop_1", "Map/House/Art/Shop_1", -3.3, 5.6))
    nodes.append(on_ground("Apartment_2", "Map/House/Art/Apartment_2", 3.3, 9.0))
    nodes.append(sprite("HPBar_Back", "Map/House/Art/HPBar_Back", (-3.3, 6.1, 0), "Front", 0))
    nodes.append(sprite("HPBar_Fill", "Map/House/Art/HPBar_Fill", (-3.3, 6.1, 0), "Front", 1))
    nodes += weapons_in_the_sky() + on_the_road()
    under = car(0.6, -5.6)
    row(under, [("FX/Spark", 0.48, None, "#fff27a"), ("FX/Smoke", 1.28, None, "#9a9a9a"), ("FX/Flash", 1.6),
                ("FX/Fire", 0.96), ("FX/Debris", 0.64), ("FX/Goo", 0.64), ("FX/Shockwave", 2.56, 0.5, "#ffd9a0"),
                ("FX/Crack", 2.0), ("Weapon/Bullet", 0.4), ("Weapon/Missile", 0.9)], -8.2, -6.2, 0.15)
    under.append(sprite("Bomber", "Weapon/Bomber", (-3.3, -10.1, 0), "Unit", 1))
    row(under, [("Weapon/BomberBomb", 0.6), ("Weapon/BigBomb", 1.1), ("Weapon/FireBall", 1.6),
                ("Weapon/FrostBomb", 1.2)], -10.0, 0.1, 0.2)
    row(under, [("FX/Explosion_S", 1.92), ("FX/Explosion_M", 3.2), ("FX/Explosion_L", 5.12, 0.75),
                ("Map/House/Art/Rubble", 9.0, 0.36)], -12.4, -6.3, 0.1)
    title = text("Title", f"美术总览 · 街道第{chapter}章", (0, 13.55, 0), 44, "#ff9a1f")
    return [camera(CAMERA, "#1b1d24"), title, {"name": "Street", "children": nodes},
            {"name": "Under", "children": under}]


def main():
    write_scene("ArtSheet_Street", sheet(1))

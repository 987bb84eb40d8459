#!/usr/bin/env python3
"""Writes the templates of what the function gears fire: the thrown bombs ("Other/BaseBomb_<rank>",
"Other/Bomb_Frost", "Other/Bomb_Persistent_*"), the pooled ground fires, bullets, fire ball, bomber and its
bombs ("Pool/OBJ/..."), the drone and the rollers ("Other/..."), and the explosion and hit effects
("Pool/Effect/..."). The pictures come from tools/art/weapon_art.py.

Run from anywhere and commit the result:  python3 tools/battle/weapon_assets.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "templates")
RANKS = range(1, 7)


def dump(rel, doc):
    path = os.path.join(ASSETS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def sprite(path, size, order=0, layer="Effect", **extra):
    return dict({"type": "SpriteRenderer", "sprite": path, "size": size, "sortingLayer": layer,
                 "sortingOrder": order}, **extra)


def particles(picture, **values):
    doc = {"type": "ParticleEmitter", "sprite": picture, "sortingLayer": "Effect", "additive": False}
    doc.update(values)
    return doc


def recycle(seconds, pool=1):
    return {"type": "ParticleDestroySelf", "poolType": pool, "Time": seconds}


# --- thrown bombs ---------------------------------------------------------------------------------------

def bomb(name, component, picture, size=0.6, **values):
    """A solid body on the bomb layer: it meets only the ground, lands, rolls and stops."""
    return {"name": name, "layer": "PlayerBomb", "components": [
        dict({"type": component}, **values),
        {"type": "RigidBody2D", "gravityScale": 2.5, "mass": 1, "angularDrag": 0.5},
        {"type": "CircleCollider2D", "radius": size * 0.42, "friction": 0.6, "bounciness": 0.2}],
        "children": [{"name": "Model", "components": [sprite(picture, [size, size], 3, "Unit")]}]}


def ground_fire(name, picture, spark, colour):
    """A pooled patch of burning or poisoned ground; its box is where it hurts."""
    return {"name": name, "layer": "PlayerBomb", "components": [
        {"type": "Fire_Ground"},
        {"type": "BoxCollider2D", "size": [3.6, 1.4], "offset": [0, 0.55], "isTrigger": True},
        sprite(picture, [4, 1.2], 1, "Unit")],
        "children": [{"name": "Rise", "pos": [0, 0.1, 0], "components": [particles(
            spark, rate=18, loop=True, speed=[0.6, 1.6], size=[0.5, 0.1], lifetime=[0.5, 0.9], gravity=-1.0,
            spread=25, angle=90, sortingOrder=2, colorStart=colour, colorEnd=colour[:3] + [0])]}]}


# --- shots, drones and rollers -------------------------------------------------------------------------

def shot(name, component, picture, size, radius, mass, gravity=0.0, **values):
    """A pooled trigger on the shot layer, back in the pool after two seconds at the latest."""
    return {"name": name, "layer": "PlayerBullet", "components": [
        dict({"type": component}, **values),
        {"type": "RigidBody2D", "gravityScale": gravity, "mass": mass},
        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
        sprite(picture, size, 5)]}


def drone():
    """One skin per weapon rank; each holds its gun at Scale/Main/Weaapon."""
    skins = [{"name": f"UAV_{k}", "active": k == 1, "children": [{"name": "Scale", "children": [
        {"name": "Main", "components": [sprite(f"Weapon/UAV_{k}", [1.5, 0.92], 6)], "children": [
            {"name": "Weaapon", "pos": [0.1, -0.3, 0]}]}]}]} for k in RANKS]
    return {"name": "BaseUAV", "components": [{"type": "BaseUAV"}],
            "children": [{"name": "ModelList", "children": skins}]}


def roller(k):
    return {"name": f"BaseRolling_{k}", "layer": "PlayerBullet", "scale": [0.4, 0.4], "components": [
        {"type": "RollingOBJ"},
        {"type": "RigidBody2D", "gravityScale": 0, "mass": 5, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0.5], "isTrigger": True}],
        "children": [{"name": "Model", "pos": [0, 0.5, 0], "components": [sprite(f"Weapon/Rolling_{k}", [1.1, 1.1], 4, "Unit")]}]}


def bomber():
    return {"name": "Bomber", "components": [{"type": "Bomber"}, sprite("Weapon/Bomber", [4.2, 1.54], 8, "Front")],
            "children": [{"name": "AttackPoint", "pos": [0.2, -0.6, 0]}]}


def bomber_bomb():
    return {"name": "Bullet_Bomber", "layer": "PlayerBullet", "components": [
        {"type": "Bullet_Bomber", "SleepTime": 4},
        {"type": "RigidBody2D", "gravityScale": 1, "mass": 0.1},
        {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": True}],
        "children": [{"name": "Model", "children": [
            {"name": "Big", "active": False, "rot": 90, "components": [sprite("Weapon/BigBomb", [0.55, 1.1], 6, "Unit")]},
            {"name": "General", "rot": 90, "components": [sprite("Weapon/BomberBomb", [0.33, 0.77], 6, "Unit")]}]}]}


# --- the flame and laser gears -------------------------------------------------------------------------

def flame_parts():
    """The flame ("Big": a cone picture and fire particles) and its sector, pointing along the icon."""
    return [
        {"name": "Big", "active": False, "components": [particles(
            "FX/Fire", rate=70, loop=True, playOnAwake=False, speed=[9, 13], size=[0.5, 1.6], lifetime=[0.35, 0.6],
            angle=0, spread=9, gravity=-1.5, sortingOrder=9, colorStart=[1, 0.85, 0.4, 1], colorEnd=[1, 0.3, 0.1, 0])],
         "children": [{"name": "Cone", "pos": [3.3, 0, 0], "components": [
             sprite("Weapon/FlameCone", [6, 2.6], 8, "Effect", color=[1, 1, 1, 0.9])]}]},
        {"name": "ShootPoint", "components": [{"type": "SectorArea", "angles": 36, "radius": 8}]}]


def laser_parts():
    """The beam: a glowing body line, the tiled beam picture over it, sparks where it ends."""
    return [{"name": "Laser", "active": False, "scale": [0.4, 0.4], "components": [
        {"type": "LaserControl", "OtherLines": ["Beam"]}], "children": [
        {"name": "EndPoint"},
        {"name": "BackGround", "components": [{"type": "LineRenderer", "worldSpace": True,
                                               "points": [[0, 0, 0], [10, 0, 0]], "colorStart": [1, 0.35, 0.9, 0.55],
                                               "colorEnd": [1, 0.5, 1, 0.35], "sortingLayer": "Effect",
                                               "sortingOrder": 8}]},
        {"name": "Beam", "components": [sprite("Weapon/LaserBeam", [10, 1.2], 9, "Effect", tiled=True)]},
        {"name": "Small_laser", "components": [particles(
            "FX/Streak", rate=60, loop=True, speed=[2, 6], size=[1.3, 0.3], lifetime=[0.15, 0.4], spread=180,
            gravity=4, sortingOrder=10, additive=True, colorStart=[1, 0.8, 1, 1], colorEnd=[1, 0.3, 0.9, 0])],
         "children": [{"name": "Small_laser2", "components": [particles(
             "FX/Flash", rate=12, loop=True, speed=[0, 0.5], size=[1.2, 0.4], lifetime=[0.1, 0.2], spread=180,
             sortingOrder=10, additive=True, colorStart=[1, 0.9, 1, 0.9], colorEnd=[1, 0.5, 1, 0])]}]}]}]


def timed_gear(name, component, parts):
    """The board's gear template of that kind, given its behaviour and its weapon under the icon."""
    path = os.path.join(ASSETS, "Gear", name + ".json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    doc["name"] = name
    doc["components"][0]["type"] = component
    icon = next(c for c in doc["children"] if c["name"] == "ShowModel")
    keep = [c for c in icon.get("children", []) if c["name"] == "HideModel"]
    icon["children"] = keep + parts
    dump("Gear/" + name, doc)


# --- effects --------------------------------------------------------------------------------------------

def explosion(name, picture, size, seconds, debris=10, tint=(1, 0.85, 0.5)):
    """A flash of the explosion picture that grows and fades, sparks and smoke around it; the flash and the
    smoke start at a random turn, so no two blasts look alike."""
    return {"name": name, "components": [recycle(seconds)], "children": [
        {"name": "Blast", "components": [particles(
            picture, burst=1, speed=[0, 0], size=[size * 0.5, size], lifetime=[0.45, 0.45], duration=0,
            startRotation=[0, 360], sortingOrder=6, colorStart=[1, 1, 1, 1], colorEnd=[1, 1, 1, 0])]},
        {"name": "Spark", "components": [particles(
            "FX/Spark", burst=debris, speed=[size * 2, size * 5], size=[size * 0.18, 0.02], lifetime=[0.25, 0.6],
            gravity=6, spread=80, angle=90, duration=0, sortingOrder=7, additive=True,
            colorStart=list(tint) + [1], colorEnd=[1, 0.4, 0.1, 0])]},
        {"name": "Smoke", "components": [particles(
            "FX/Smoke", burst=max(3, debris // 3), speed=[0.3, size * 0.8], size=[size * 0.3, size * 0.7],
            lifetime=[0.6, 1.1], gravity=-0.5, spread=180, angle=90, duration=0, startRotation=[0, 360], sortingOrder=5,
            colorStart=[0.35, 0.32, 0.3, 0.8], colorEnd=[0.3, 0.3, 0.3, 0])]}]}


def hit(name, colour, size):
    return {"name": name, "components": [recycle(0.6)], "children": [
        {"name": "Flash", "components": [particles(
            "FX/Flash", burst=1, speed=[0, 0], size=[size, size * 0.3], lifetime=[0.15, 0.15], duration=0,
            sortingOrder=7, additive=True, colorStart=colour + [1], colorEnd=colour + [0])]},
        {"name": "Spark", "components": [particles(
            "FX/Spark", burst=5, speed=[2, 5], size=[0.18, 0.02], lifetime=[0.15, 0.35], gravity=4, spread=180,
            duration=0, sortingOrder=7, additive=True, colorStart=colour + [1], colorEnd=colour + [0])]}]}


def frost_burst():
    doc = explosion("Bomb_Frost", "FX/Shockwave", 4.2, 1.2, 14, (0.7, 0.9, 1))
    doc["children"][0]["components"][0]["colorStart"] = [0.6, 0.85, 1, 1]
    doc["children"][0]["components"][0]["colorEnd"] = [0.6, 0.85, 1, 0]
    doc["children"].append({"name": "Flake", "components": [particles(
        "FX/Flash", burst=16, speed=[1, 4], size=[0.35, 0.05], lifetime=[0.5, 1.0], gravity=1.5, spread=90,
        angle=90, duration=0, sortingOrder=7, colorStart=[0.8, 0.95, 1, 1], colorEnd=[0.6, 0.85, 1, 0])]})
    return doc


def write_all():
    for k in RANKS:
        dump(f"Other/BaseBomb_{k}", bomb(f"BaseBomb_{k}", "BaseBomb", f"Weapon/Bomb_{k}", 0.55 + 0.03 * k))
    dump("Other/Bomb_Frost", bomb("Bomb_Frost", "Bomb_Frost", "Weapon/FrostBomb", 0.65))
    dump("Other/Bomb_Persistent_Poisoned", bomb("Bomb_Persistent_Poisoned", "Bomb_Persistent", "Weapon/Bomb_3", 0.6,
                                                BombEffect="034-2_cannon_hit", GroundEffect="Fire_Ground_Poisoned"))
    dump("Other/Bomb_Persistent_Fire", bomb("Bomb_Persistent_Fire", "Bomb_Persistent", "Weapon/Bomb_5", 0.6,
                                            BombEffect="034_cannon_hit", GroundEffect="Fire_Ground_Fire"))
    dump("Pool/OBJ/Fire_Ground_Poisoned", ground_fire("Fire_Ground_Poisoned", "Weapon/PoisonPool", "FX/Goo",
                                                      [0.55, 1, 0.3, 0.9]))
    dump("Pool/OBJ/Fire_Ground_Fire", ground_fire("Fire_Ground_Fire", "Weapon/FirePool", "FX/Fire",
                                                  [1, 0.7, 0.25, 0.95]))
    dump("Pool/OBJ/Bullet_Gatling", shot("Bullet_Gatling", "Bullet_Player", "Weapon/Bullet", [0.4, 0.16], 0.1, 0.1,
                                         PlaneEffectName="034_cannon_hit"))
    # The small-blast shells: the gatling's heavy one and the missile, which trails smoke.
    dump("Pool/OBJ/Bullet_Gatling_Skill", shot("Bullet_Gatling_Skill", "Bullet_Gatling_Skill", "Weapon/HeavyBullet",
                                               [0.6, 0.3], 0.15, 0.15))
    missile = shot("Bullet_Missile", "Bullet_Missile", "Weapon/Missile", [1.1, 0.37], 0.18, 0.2)
    missile["children"] = [{"name": "Trail", "pos": [-0.55, 0, 0], "components": [particles(
        "FX/Smoke", rate=40, loop=True, duration=1, speed=[0.2, 0.6], angle=180, spread=25, size=[0.3, 0.7],
        lifetime=[0.3, 0.5], sortingOrder=4, colorStart=[0.85, 0.82, 0.78, 0.8], colorEnd=[0.5, 0.48, 0.45, 0])]}]
    dump("Pool/OBJ/Bullet_Missile", missile)
    dump("Other/BaseUAV", drone())
    dump("Pool/OBJ/Bullet_FireBall", shot("Bullet_FireBall", "Bullet_FireBall", "Weapon/FireBall", [1.3, 0.8], 0.3, 0.15,
                                          IsPenetrate=True))
    dump("Pool/OBJ/Bomber", bomber())
    dump("Pool/OBJ/Bullet_Bomber", bomber_bomb())
    for k in RANKS:
        dump(f"Other/BaseRolling_{k}", roller(k))
    dump("Pool/OBJ/Energy_Sparkle_02", {"name": "Energy_Sparkle_02", "components": [
        {"type": "RectTransform", "size": [110, 110]},
        {"type": "Image", "sprite": "FX/Flash", "color": "#7fe8ff", "raycastTarget": False}]})
    timed_gear("FuncGear_Fire", "FuncGear_Fire", flame_parts())
    timed_gear("FuncGear_Laser", "FuncGear_Laser", laser_parts())
    # The grenade's flash grows to the width of its blast (radius 2).
    dump("Pool/Effect/036_bomb_granata", explosion("036_bomb_granata", "FX/Explosion_S", 3.4, 1.0))
    dump("Pool/Effect/Explosion_02", explosion("Explosion_02", "FX/Explosion_M", 4.5, 1.2, 16))
    dump("Pool/Effect/BigBomber", explosion("BigBomber", "FX/Explosion_L", 9, 2.0, 28))
    dump("Pool/Effect/034_cannon_hit", hit("034_cannon_hit", [1, 0.8, 0.4], 0.9))
    dump("Pool/Effect/034-2_cannon_hit", hit("034-2_cannon_hit", [1, 0.45, 0.2], 1.1))
    dump("Pool/Effect/Bomb_Frost", frost_burst())
    # The crash of a breaking model (Fragment): a dusty burst of grey debris.
    dump("Pool/Effect/018_crash02", explosion("018_crash02", "FX/Smoke", 2.2, 1.2, 12, (0.75, 0.7, 0.65)))


if __name__ == "__main__":
    write_all()

#!/usr/bin/env python3
"""Writes the battle's scene data: the battle scene assets/scenes/MainScene.json (camera rig, level
controller with the workshop backdrop, the car with its hulls and tracks, the gear board riding on
it, the ground, the world labels and the pools), one street map per level ("Map/Street_<n>"), the
house templates ("Map/House/..."), the zombie templates ("Enemy/...") with their animators and
clips, and the pooled bullets, labels and effects.

Run from anywhere and commit the result:  python3 tools/battle/battle_assets.py
The zombie rigs come from tools/art/fight_art.py (run tools/art/make_art.py for their pictures).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "board"))
import board_layout  # noqa: E402
import car_art  # noqa: E402
import fight_art  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
PLANE_H = -0.26                       # the ground line: wheels and feet stand here
HULL = (-2.0, 1.5)                    # hull centre from the car's pivot (its front is 2 ahead)
BOARD_OFFSET = (-2.05, 2.48)          # the board's node from the car's pivot
FIGHT_OFFSET = [2.5, 6.4, -18]        # camera rig from the car in a fight: the street ahead
WORKSHOP_OFFSET = [BOARD_OFFSET[0], BOARD_OFFSET[1], -18]
FIGHT_SIZE, WORKSHOP_SIZE = 10, board_layout.CAMERA_SIZE
CAMERA_START = (FIGHT_OFFSET[0], PLANE_H + FIGHT_OFFSET[1])
LEVELS = 11
CHAPTER_OF_LEVEL = [1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4]
BACKGROUNDS = ["#3a2a48", "#24304a", "#2a3a44", "#1a1418"]


def dump(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def sprite(path, layer="Unit", order=0, **extra):
    return dict({"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order}, **extra)


def r3(v):
    return [round(x, 3) for x in v]


# ---------------------------------------------------------------- the street

def layer(name, path, width, height, y, weight, order, x=0.0):
    return {"name": name, "pos": r3([CAMERA_START[0] + x, y, 0]), "components": [
        sprite(path, "Background", order, tiled=True, size=[width, height]),
        {"type": "ParallaxBackground", "followWeight": weight}]}


def street(level):
    c = CHAPTER_OF_LEVEL[level - 1]
    art = f"Map/Street/Chapter{c}_"
    shift = (level * 3.7) % 10  # each level of a chapter starts at another stretch of its street
    cam_y = CAMERA_START[1]
    return {"name": f"Street_{level}", "children": [
        layer("Sky", art + "Sky", 3 * 11.7, FIGHT_SIZE * 1.6, cam_y + 2, [1, 1], -40),
        layer("Far", art + "Far", 3 * 20.48, 7, PLANE_H + 0.9 + 3.5, [0.85, 0], -30, shift),
        layer("Mid", art + "Mid", 3 * 20.48, 6, PLANE_H + 1.2 + 3, [0.55, 0], -20, -shift),
        layer("Road", art + "Road", 3 * 10.24, 5, PLANE_H + 1.4 - 2.5, [0, 0], -10, shift / 2),
    ]}


# ---------------------------------------------------------------- houses

HOUSES = {  # template: picture, width and height in world units
    "House_1": ("Shop", 6.0, 5.6), "House_2": ("Apartment", 6.2, 9.0), "House_3": ("Warehouse", 8.2, 6.0),
    "House_4": ("Tower", 5.2, 11.0), "House_Boss": ("Fortress", 10.0, 12.0),
}
HOUSE_FRONT = -3.0   # the building's left edge from the house's x (the car stops 6 before x)


def hp_bar(pos, width, layer_name="Front", label=True, art="Map/House/Art/HPBar"):
    """A bar whose pictures are <art>_Back, _Fill and the trail (_Trail, or the fill paled)."""
    h = width * (40 / 300 if label else 20 / 120)
    trail = (sprite(art + "_Fill", layer_name, 11, size=[width, h], color=[1, 0.9, 0.6, 0.8]) if label
             else sprite(art + "_Trail", layer_name, 11, size=[width, h]))
    children = [
        {"name": "Back", "components": [sprite(art + "_Back", layer_name, 10, size=[width, h])]},
        {"name": "ProgressValue", "components": [trail],
         "children": [{"name": "ProgressValue", "components": [
             sprite(art + "_Fill", layer_name, 12, size=[width, h])]}]},
    ]
    if label:
        children.append({"name": "ProgressScale", "pos": [0, 0.02, 0], "components": [
            {"type": "WorldText", "text": "", "fontSize": 30, "alignment": "MiddleCenter", "outline": 3,
             "sortingLayer": layer_name, "sortingOrder": 13}]})
    return {"name": "UI", "children": [{"name": "Progress", "pos": r3(pos), "components": [
        {"type": "ProgressUI", "IsShowFull": False}], "children": children}]}


def house(name, art, w, h):
    cx = HOUSE_FRONT + w / 2
    states = [{"name": f"State_{k}", "active": k == 0, "components": [
        sprite(f"Map/House/Art/{art}_{k}", "Map", -10)]} for k in range(3)]
    return {"name": name, "pos": [0, PLANE_H, 0], "layer": "House", "components": [
        {"type": "EnemyHouse", "IsShowHPAlways": True},
        {"type": "BoxCollider2D", "isTrigger": True, "size": r3([w - 0.4, h - 0.4]), "offset": r3([cx, h / 2])}],
        "children": [
            {"name": "Model", "pos": r3([cx, h / 2, 1]), "children": states},
            {"name": "Rubble", "active": False, "pos": r3([cx, 1.5, 1]), "components": [
                sprite("Map/House/Art/Rubble", "Map", -9)]},
            {"name": "Enemys", "pos": r3([cx, 0, 0]), "children": [{"name": "0"}, {"name": "1"}]},
            hp_bar([cx, h + 0.45, 0], 3.0),
        ]}


def house_null():
    return {"name": "House_Null", "pos": [0, PLANE_H, 0], "components": [{"type": "EnemyHouse"}],
            "children": [{"name": "Enemys", "children": [{"name": "0"}, {"name": "1"}]}]}


# ---------------------------------------------------------------- zombies

WALKERS = {  # template: class, kind, EnemyType, collider size, mass
    "CloseAttackEnemy": ("CloseAttackEnemy", "Walker", 0),
    "CloseAttackEnemy_Big": ("CloseAttackEnemy_Big", "Big", 1),
    "RemoteAttackEnemy": ("RemoteAttackEnemy", "Spitter", 2),
    "SpecialEnemy": ("SpecialEnemy", "Special", 4),
}
ATTACK_TIME = {"Walker": 1.2, "Big": 1.8, "Spitter": 2.0, "Special": 2.5}


def parts(kind, skinned=True):
    out = []
    for name, (x, y), order in fight_art.RIGS[kind]:
        comps = [sprite(f"Enemy/{kind}/{name}_1", "Unit", order)]
        if skinned:
            comps.append({"type": "SpriteResolver", "library": f"Enemy/{kind}", "category": name, "label": "1"})
        out.append({"name": name, "pos": r3([x, y, 0]), "components": comps})
    return out


def walker(template, cls, kind, enemy_type):
    k = fight_art.KINDS[kind]
    sx, sy = k["sx"], k["sy"]
    height = fight_art.HEIGHT[kind]
    width = 0.6 * sx
    special = kind == "Special"
    # The spitter's skin changes its mouth only; its other parts keep their pictures.
    model = parts(kind, skinned=True)
    if kind == "Spitter":
        for p in model[1:]:
            p["components"] = p["components"][:1]
    children = [
        {"name": "Model", "components": [{"type": "Animator", "controller": f"Enemy/{kind}"},
                                         {"type": "AttackAnimatorCB"}], "children": model},
        {"name": "Shadow", "pos": [0, 0.02, 0], "scale": [sx, 1], "components": [sprite("Enemy/Shadow", "Unit", 0)]},
        {"name": "Top", "pos": r3([0, height, 0])},
        {"name": "AttackPoint", "pos": r3([-0.45 * sx, 0.9 * sy, 0])},
        hp_bar([0, height + 0.3, 0], 1.2 * sx, "Front", False, "Enemy/HPBar"),
    ]
    if not special:
        children += [
            {"name": "Forward", "pos": r3([-(width / 2 + 0.3), 0.8 * sy, 0]),
             "components": [{"type": "BoxCollider2D", "enabled": False, "isTrigger": True, "size": [0.5, 1.0]}]},
            {"name": "Up", "pos": r3([0, height + 0.3, 0]),
             "components": [{"type": "BoxCollider2D", "enabled": False, "isTrigger": True, "size": [0.5, 0.5]}]},
            {"name": "Down", "pos": [0, -0.2, 0],
             "components": [{"type": "BoxCollider2D", "enabled": False, "isTrigger": True, "size": [0.5, 0.3]}]},
        ]
    return {"name": template, "layer": "Enemy_Special" if special else "Enemy2", "components": [
        {"type": cls, "Type": enemy_type, "HeadSprite": "Model/Head"},
        {"type": "RigidBody2D", "mass": 3 if special else 1, "gravityScale": 1, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": r3([width, 1.55 * sy]), "offset": r3([0, 0.8 * sy]), "friction": 0}],
        "children": children}


def flyer(template, cls, kind):
    model = parts(kind)
    if kind == "Robot":
        hx, hy = fight_art.ROBOT_HEAD
        laser = {"name": "Laser", "pos": [-0.3, 0.0, 0], "active": False,
                 "components": [{"type": "SmallLaserControl"}], "children": [
                     {"name": "EndPoint"},
                     {"name": "BackGround", "components": [sprite("Enemy/Robot/Beam", "Effect", 1, size=[1, 0.4])]},
                     {"name": "Light", "components": [sprite("Enemy/Robot/BeamGlow", "Effect", 2, size=[1, 0.5])]}]}
        head = {"name": "Main_Bone_1", "pos": r3([hx, hy, 0]), "components": [
            sprite("Enemy/Robot/Main_Bone_1_1", "Unit", 3),
            {"type": "SpriteResolver", "library": "Enemy/Robot", "category": "Main_Bone_1", "label": "1"}],
            "children": [laser]}
        model[1]["children"] = [head]
    comp = {"type": cls, "Type": 3}
    if kind == "Moth":
        comp["HeadSprite"] = "Model/Head"
    else:
        comp["Laser"] = "Model/Main_Bone/Main_Bone_1/Laser"
    return {"name": template, "layer": "Enemy_Fly", "components": [
        comp, {"type": "RigidBody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.1, 0.8]}],
        "children": [
            {"name": "Model", "components": [{"type": "Animator", "controller": f"Enemy/{kind}"},
                                             {"type": "AttackAnimatorCB"}], "children": model},
            {"name": "AttackPoint", "pos": [-0.5, 0, 0]},
            hp_bar([0, 0.75, 0], 1.1, "Front", False, "Enemy/HPBar"),
        ]}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def humanoid_clips(kind):
    walk = {"length": 1.0, "loop": True, "tracks": [
        track("LegF", "rotation", [[0, -24], [0.5, 24], [1, -24]]),
        track("LegB", "rotation", [[0, 24], [0.5, -24], [1, 24]]),
        track("ArmF", "rotation", [[0, 6], [0.5, -6], [1, 6]]),
        track("ArmB", "rotation", [[0, -4], [0.5, 8], [1, -4]]),
        track("Body", "rotation", [[0, 2], [0.5, -2], [1, 2]]),
        track("Head", "rotation", [[0, -4], [0.25, 3], [0.5, -4], [0.75, 5], [1, -4]]),
        track("", "position.y", [[0, 0], [0.25, 0.04], [0.5, 0], [0.75, 0.04], [1, 0]])]}
    attack = {"length": ATTACK_TIME[kind], "loop": True, "tracks": [
        track("ArmF", "rotation", [[0, 0], [0.4 * ATTACK_TIME[kind], -60], [0.5 * ATTACK_TIME[kind], 30],
                                   [ATTACK_TIME[kind], 0]]),
        track("ArmB", "rotation", [[0, 0], [0.45 * ATTACK_TIME[kind], -50], [0.55 * ATTACK_TIME[kind], 25],
                                   [ATTACK_TIME[kind], 0]]),
        track("Body", "rotation", [[0, 0], [0.4 * ATTACK_TIME[kind], -8], [0.5 * ATTACK_TIME[kind], 10],
                                   [ATTACK_TIME[kind], 0]]),
        track("Head", "rotation", [[0, 0], [0.5 * ATTACK_TIME[kind], 12], [ATTACK_TIME[kind], 0]])]}
    if kind == "Spitter":
        attack["tracks"].append(track("Zombie_2_1-3_Mouth_Spit", "scale.x", [[0, 1], [0.45 * ATTACK_TIME[kind], 1.5],
                                                                              [0.55 * ATTACK_TIME[kind], 0.8],
                                                                              [ATTACK_TIME[kind], 1]]))
    jump = {"length": 0.8, "loop": False, "tracks": [
        track("LegF", "rotation", [[0, 0], [0.2, 45], [0.7, 30], [0.8, 0]]),
        track("LegB", "rotation", [[0, 0], [0.2, -35], [0.7, -20], [0.8, 0]]),
        track("ArmF", "rotation", [[0, 0], [0.2, 55], [0.8, 10]]),
        track("ArmB", "rotation", [[0, 0], [0.2, 45], [0.8, 10]])]}
    clips = {"Walk": walk, "Attack": attack, "Jump": jump}
    if kind == "Special":
        clips["Death"] = {"length": 1.0, "loop": False, "tracks": [
            track("Body", "rotation", [[0, 0], [1, -80]]), track("Head", "rotation", [[0, 0], [1, -30]]),
            track("", "position.y", [[0, 0], [1, -0.4]])]}
    return clips


def humanoid_controller(kind):
    states = [
        {"name": "Walk", "clip": f"Enemy/{kind}_Walk", "speedParameter": "Speed"},
        {"name": "Attack", "clip": f"Enemy/{kind}_Attack", "speedParameter": "Speed",
         "behaviours": [{"type": "BaseStateBehaviour", "IsLoop": True,
                         "EnterName": {"EvtName": "OnStart", "Key": ""}, "ExitName": {"EvtName": "OnEnd", "Key": ""},
                         "Infos": [{"EvtName": "OnAttack", "Key": "", "Time": 0.5}]}]},
        {"name": "Jump", "clip": f"Enemy/{kind}_Jump", "speedParameter": "Speed",
         "behaviours": [{"type": "BaseStateBehaviour", "EnterName": {"EvtName": "CustomEvent", "Key": "JumpStart"},
                         "ExitName": {"EvtName": "CustomEvent", "Key": "JumpEnd"}}]},
    ]
    transitions = [
        {"from": "Any", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
        {"from": "Jump", "to": "Walk", "hasExitTime": True, "exitTime": 1},
        {"from": "Walk", "to": "Attack", "conditions": [{"parameter": "IsAttackRange", "mode": "If"}]},
        {"from": "Attack", "to": "Walk", "conditions": [{"parameter": "IsAttackRange", "mode": "IfNot"}]},
    ]
    params = [{"name": "IsAttackRange", "type": "Bool"}, {"name": "Jump", "type": "Trigger"},
              {"name": "Death", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}]
    if kind == "Special":
        states.append({"name": "Death", "clip": f"Enemy/{kind}_Death"})
        transitions.insert(0, {"from": "Any", "to": "Death", "conditions": [{"parameter": "Death", "mode": "If"}]})
    return {"parameters": params, "defaultState": "Walk", "states": states, "transitions": transitions}


def flyer_clips(kind):
    if kind == "Moth":
        fly = {"length": 0.4, "loop": True, "tracks": [
            track("WingF", "rotation", [[0, 30], [0.2, -35], [0.4, 30]]),
            track("WingB", "rotation", [[0, 20], [0.2, -30], [0.4, 20]]),
            track("", "position.y", [[0, 0], [0.2, 0.08], [0.4, 0]])]}
        attack = {"length": 1.0, "loop": True, "tracks": fly["tracks"][:2] + [
            track("Head", "rotation", [[0, 0], [0.4, -25], [0.55, 15], [1, 0]]),
            track("Body", "rotation", [[0, 0], [0.45, -12], [1, 0]])]}
        for t in attack["tracks"][:2]:
            t["keys"] = [[k[0] * 2.5, k[1]] for k in t["keys"]]
    else:
        fly = {"length": 1.2, "loop": True, "tracks": [
            track("", "position.y", [[0, 0], [0.6, 0.12], [1.2, 0]]),
            track("Body", "rotation", [[0, -3], [0.6, 3], [1.2, -3]])]}
        attack = {"length": 1.0, "loop": True, "tracks": [track("", "position.y", [[0, 0], [0.5, 0.05], [1, 0]])]}
    return {"Fly": fly, "Attack": attack}


def flyer_controller(kind):
    infos = ([{"EvtName": "OnAttack", "Key": "", "Time": 0.5}] if kind == "Moth"
             else [{"EvtName": "CustomEvent", "Key": "Hide", "Time": 0.8}])
    return {"parameters": [{"name": "IsAttackRange", "type": "Bool"}, {"name": "Speed", "type": "Float", "default": 1},
                           {"name": "AttackSpeed", "type": "Float", "default": 1}],
            "defaultState": "Fly",
            "states": [{"name": "Fly", "clip": f"Enemy/{kind}_Fly", "speedParameter": "Speed"},
                       {"name": "Attack", "clip": f"Enemy/{kind}_Attack", "speedParameter": "AttackSpeed",
                        "behaviours": [{"type": "BaseStateBehaviour", "IsLoop": True,
                                        "EnterName": {"EvtName": "OnStart", "Key": ""},
                                        "ExitName": {"EvtName": "OnEnd", "Key": ""}, "Infos": infos}]}],
            "transitions": [
                {"from": "Fly", "to": "Attack", "conditions": [{"parameter": "IsAttackRange", "mode": "If"}]},
                {"from": "Attack", "to": "Fly", "conditions": [{"parameter": "IsAttackRange", "mode": "IfNot"}]}]}


# ---------------------------------------------------------------- the car

def wheels(rank):
    """Turning hubs over the hull's drawn wheels (their places as car_art draws them)."""
    count = 3 if rank <= 2 else 4 if rank <= 5 else 5
    radius = 52 + 2 * rank - 4 * (count - 3)
    first, last = 120, car_art.F + 606
    out = []
    for i in range(count):
        x = first + i * (last - first) / (count - 1)
        px = (x - car_art.W / 2) / 100
        py = (car_art.H / 2 - (car_art.GROUND - radius)) / 100
        out.append({"name": f"Wheel_{i}", "pos": r3([px, py, 0]), "components": [
            sprite("Car/Track_Wheel", "Background", 2, size=r3([radius / 100, radius / 100]))]})
    return out


def car():
    hulls = [{"name": f"Tank_{k}", "active": k == 0, "pos": r3([HULL[0], HULL[1], 2]), "components": [
        sprite(f"Icon/Tank/Tank_0{k + 1}", "Background", 0), {"type": "Animator", "controller": "Car/Tank"}],
        "children": wheels(k + 1)} for k in range(8)]
    return {"name": "Car", "layer": "Car", "pos": [0, PLANE_H, 0], "components": [
        {"type": "Car", "BoardOffset": list(BOARD_OFFSET)},
        {"type": "RigidBody2D", "mass": 5, "gravityScale": 0, "freezePositionY": True, "freezeRotation": True},
        # As tall as the car with its board: the zombies pile up in front and never climb over.
        {"type": "BoxCollider2D", "size": [8, 8.4], "offset": r3([HULL[0], 4.2]), "friction": 0}],
        "children": [
            {"name": "Top", "pos": r3([HULL[0] + 1.2, 3.1, 0]), "components": [sprite("Car/Top", "Background", -1)]},
            {"name": "Other", "children": [
                {"name": "Tank", "children": hulls},
                {"name": "Track", "pos": r3([HULL[0], 0.16, 1.5]), "components": [
                    {"type": "Animator", "controller": "Car/Track"}], "children": [
                    {"name": "Tread", "components": [sprite("Car/Track_Tread", "Background", 1, tiled=True,
                                                            size=[7.0, 0.34])]}]},
                {"name": "Exhaust", "pos": r3([HULL[0] - 4.0, 1.3, 0]), "components": [
                    {"type": "ParticleEmitter", "sprite": "Car/Exhaust", "rate": 5, "loop": True, "lifetime": [0.8, 1.4],
                     "speed": [0.4, 0.9], "angle": 150, "spread": 20, "size": [0.3, 1.0],
                     "colorStart": [0.8, 0.8, 0.8, 0.7], "colorEnd": [0.5, 0.5, 0.5, 0],
                     "sortingLayer": "Background", "sortingOrder": -1}]}]},
            {"name": "Body", "layer": "Player", "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [8.6, 2.6], "offset": r3([HULL[0] + 0.3, 1.4])}]},
        ]}


# ---------------------------------------------------------------- pools

def destroy_self(pool, seconds):
    return {"type": "ParticleDestroySelf", "poolType": pool, "Time": seconds}


def burst(name, path, count, speed, size, life, colour=None, gravity=0.0, spread=180, angle=90, additive=False,
          layer_name="Effect", order=0):
    c = {"type": "ParticleEmitter", "sprite": path, "burst": count, "speed": speed, "size": size, "lifetime": life,
         "gravity": gravity, "spread": spread, "angle": angle, "additive": additive, "sortingLayer": layer_name,
         "sortingOrder": order, "duration": 0}
    if colour:
        c["colorStart"], c["colorEnd"] = colour[0], colour[1]
    return {"name": name, "components": [c]}


WHITE, WHITE_OUT = [1, 1, 1, 1], [1, 1, 1, 0]


def effects():
    return {
        "026_zombie_dead": [
            burst("Goo", "FX/Goo", 14, [2, 5], [0.35, 0.12], [0.4, 0.8], gravity=12, spread=70),
            burst("Smoke", "FX/Smoke", 4, [0.3, 0.8], [0.6, 1.4], [0.5, 0.9], [[0.6, 0.8, 0.5, 0.8], [0.5, 0.6, 0.4, 0]])],
        "027_zombie_attack": [burst("Goo", "FX/Goo", 6, [1, 3], [0.25, 0.08], [0.3, 0.5], gravity=8, spread=50)],
        "028_wagon_hit": [
            burst("Spark", "FX/Spark", 8, [2, 5], [0.35, 0.05], [0.2, 0.4], [WHITE, [1, 0.8, 0.3, 0]], additive=True),
            burst("Flash", "FX/Flash", 1, [0, 0], [0.6, 1.2], [0.15, 0.15], [WHITE, WHITE_OUT], additive=True)],
        "035_hq_hit": [
            burst("Flash", "FX/Flash", 2, [0, 0.2], [4, 8], [0.3, 0.4], [WHITE, WHITE_OUT], additive=True, order=3),
            burst("Shockwave", "FX/Shockwave", 1, [0, 0], [1, 10], [0.5, 0.5], [WHITE, WHITE_OUT], order=2),
            burst("Fire", "FX/Fire", 24, [1, 5], [1.4, 0.3], [0.5, 1.0], [WHITE, [1, 0.6, 0.2, 0]], gravity=-2, order=1),
            burst("Debris", "FX/Debris", 26, [4, 10], [0.5, 0.3], [0.8, 1.4], gravity=14, spread=70),
            burst("Smoke", "FX/Smoke", 18, [0.5, 2], [1.5, 4], [1.2, 2.2], [[0.5, 0.5, 0.5, 0.9], [0.3, 0.3, 0.3, 0]])],
        "Explosion_Car": [
            burst("Flash", "FX/Flash", 1, [0, 0], [1.5, 3], [0.25, 0.25], [WHITE, WHITE_OUT], additive=True, order=2),
            burst("Fire", "FX/Fire", 12, [1, 3], [0.9, 0.2], [0.4, 0.8], [WHITE, [1, 0.6, 0.2, 0]], gravity=-2, order=1),
            burst("Smoke", "FX/Smoke", 8, [0.4, 1.2], [0.8, 2.4], [0.9, 1.6], [[0.4, 0.4, 0.4, 0.9], [0.2, 0.2, 0.2, 0]])],
    }


def pool_templates():
    out = {
        "Pool/OBJ/UITip": {"name": "UITip", "components": [
            {"type": "Tip", "LocalH": 90, "ease": "OutQuad"}, destroy_self(0, 0.5)], "children": [
            {"name": "Tip", "children": [{"name": "Text", "components": [
                {"type": "WorldText", "text": "0", "fontSize": 44, "alignment": "MiddleCenter", "outline": 4,
                 "sortingLayer": "Front", "sortingOrder": 20}]}]}]},
        "Pool/OBJ/WorldTip": {"name": "WorldTip", "components": [destroy_self(0, 1.5)], "children": [
            {"name": "Tip", "children": [{"name": "Text", "components": [
                {"type": "WorldText", "text": "0", "fontSize": 40, "alignment": "MiddleCenter", "outline": 3,
                 "sortingLayer": "Front", "sortingOrder": 20}]}]}]},
        "Pool/OBJ/FlyHead": {"name": "FlyHead", "components": [
            {"type": "RigidBody2D", "gravityScale": 2}, destroy_self(0, 1.5)], "children": [
            {"name": "Sprite", "components": [sprite("", "Effect", 5)]}]},
        "Pool/OBJ/Bullet_Enemy": {"name": "Bullet_Enemy", "layer": "EnemyBullet", "components": [
            {"type": "Bullet_Enemy"}, {"type": "RigidBody2D", "gravityScale": 1},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.15}, sprite("Enemy/Spit", "Effect", 4)]},
        "Pool/OBJ/Bullet_Enemy_Spikes": {"name": "Bullet_Enemy_Spikes", "layer": "EnemyBullet", "components": [
            {"type": "Bullet_Enemy"}, {"type": "RigidBody2D", "gravityScale": 0},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.12}, sprite("Enemy/Moth/Spike", "Effect", 4)]},
    }
    times = {"026_zombie_dead": 1.5, "027_zombie_attack": 1, "028_wagon_hit": 1, "035_hq_hit": 3, "Explosion_Car": 2}
    for name, children in effects().items():
        out["Pool/Effect/" + name] = {"name": name, "components": [destroy_self(1, times[name])], "children": children}
    return out


# ---------------------------------------------------------------- the scene

def write_scene():
    gear_pos = r3([BOARD_OFFSET[0], PLANE_H + BOARD_OFFSET[1], 0])
    workshop = {"name": "Workshop", "children": [{"name": "Picture", "pos": r3([BOARD_OFFSET[0], PLANE_H + BOARD_OFFSET[1], 3]),
                                                  "components": [sprite("Map/Workshop", "Background", -2)]}]}
    scene = {"roots": [
        {"name": "CameraRig", "pos": r3([CAMERA_START[0], CAMERA_START[1], -18]), "components": [
            {"type": "CameraControl", "Target": "Car", "SmoothCameraFollow": False,
             "PosOffsets": [FIGHT_OFFSET, WORKSHOP_OFFSET, FIGHT_OFFSET],
             "AngleOffsets": [[0, 0, 0], [0, 0, 0], [0, 0, 0]], "CamSize": [FIGHT_SIZE, WORKSHOP_SIZE, FIGHT_SIZE]}],
         "children": [
             {"name": "MoveRoot", "children": [{"name": "Main Camera", "components": [
                 {"type": "Camera", "size": FIGHT_SIZE, "background": "#1f2630"}]}]},
             {"name": "PlayerPoint"}]},
        {"name": "MainScene", "components": [{"type": "GameControl"}], "children": [workshop]},
        car(),
        board_layout.board_root(gear_pos),
        {"name": "Ground", "layer": "Plane", "pos": [9000, PLANE_H - 0.5, 0], "components": [
            {"type": "BoxCollider2D", "size": [20000, 1], "friction": 0}]},
        {"name": "WorldCanvas", "components": [{"type": "WorldCanvas"}], "children": [{"name": "Tip"}]},
        {"template": "Pool/Pool_OBJ"},
        {"template": "Pool/Pool_Effect"},
    ]}
    dump(os.path.join("scenes", "MainScene.json"), scene)


def main():
    write_scene()
    for level in range(1, LEVELS + 1):
        dump(f"templates/Map/Street_{level}.json", street(level))
    for name, (art, w, h) in HOUSES.items():
        dump(f"templates/Map/House/{name}.json", house(name, art, w, h))
    dump("templates/Map/House/House_Null.json", house_null())
    for template, (cls, kind, enemy_type) in WALKERS.items():
        dump(f"templates/Enemy/{template}.json", walker(template, cls, kind, enemy_type))
        for clip, doc in humanoid_clips(kind).items():
            dump(f"animations/Enemy/{kind}_{clip}.json", doc)
        dump(f"animators/Enemy/{kind}.json", humanoid_controller(kind))
    for template, kind in (("FlyEnemy_Moth", "Moth"), ("FlyEnemy_Robot", "Robot")):
        dump(f"templates/Enemy/{template}.json", flyer(template, template, kind))
        for clip, doc in flyer_clips(kind).items():
            dump(f"animations/Enemy/{kind}_{clip}.json", doc)
        dump(f"animators/Enemy/{kind}.json", flyer_controller(kind))
    dump("animators/Car/Tank.json", {"parameters": [{"name": "Dead", "type": "Bool"}], "defaultState": "Drive",
                                     "states": [{"name": "Drive", "clip": "Car/Tank_Drive"},
                                                {"name": "Dead", "clip": "Car/Tank_Dead"}],
                                     "transitions": [{"from": "Any", "to": "Dead",
                                                      "conditions": [{"parameter": "Dead", "mode": "If"}]}]})
    dump("animations/Car/Tank_Drive.json", {"length": 0.5, "loop": True, "tracks": [
        track("", "position.y", [[0, HULL[1]], [0.25, HULL[1] + 0.02], [0.5, HULL[1]]])]})
    dump("animations/Car/Tank_Dead.json", {"length": 0.6, "loop": False, "tracks": [
        track("", "rotation", [[0, 0], [0.3, 4], [0.6, 2]]),
        track("", "position.y", [[0, HULL[1]], [0.3, HULL[1] + 0.3], [0.6, HULL[1] - 0.05]])]})
    dump("animators/Car/Track.json", {"parameters": [{"name": "Speed", "type": "Float", "default": 0}],
                                      "defaultState": "Run",
                                      "states": [{"name": "Run", "clip": "Car/Track_Run", "speedParameter": "Speed"}],
                                      "transitions": []})
    dump("animations/Car/Track_Run.json", {"length": 0.3, "loop": True, "tracks": [
        track("Tread", "position.y", [[0, 0], [0.15, 0.015], [0.3, 0]])]})
    for path, doc in pool_templates().items():
        dump(f"templates/{path}.json", doc)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the runner's templates under assets/resources/RunRun3/: the road pieces Road/road_00 ...
road_13 (one per row of the road generator's join table, each a surface line on the ground layer
with its soil, grass and decorations), the monsters Monster/* with their shots, drops and hit
spark, and the background layers BackGround/*.

A piece's surface starts where the piece before it ends: after a "Road" at the join table's
offset (dx, dy) a piece begins at local (17.7 - dx, -dy), and a "Road" after it begins at that
row's offset, which is where the piece ends; "TreeRoad" and "UPTnuuelRoad" run on further, to
where the other rows after them begin, so that no join leaves a hole in the ground. The table is
not additive, so after other pieces some entries would stand high above the last exit: those
entries are lowered (read from minigames/RoadJoins.cpp) until every join rises at most a STEP,
and steps climb from there to the piece's own first level.

Run from the repository root after changing a piece: python3 scripts/runner-prefabs.py
"""
import json
import math
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "RunRun3")
GROUND = 10  # the layer "PostProcessing"
ENEMY = 8
ENEMY_MOVE = 9
# Deep enough that the soil of a piece standing a few steps above the player's still reaches the
# bottom of a tall phone's view, which the camera widens downwards to keep the reference width.
BOTTOM = -24.0
END = 0.6  # the width of the block under each end of a piece

# No step of the road, inside a piece or where two join, is higher than this (the tree road's own
# steps 2.05). The player's jump rises about 3.3 (UpForce 650 over one 0.02 s physics step on a
# body of mass 1 under gravity 9.81 x 2.5), but that is not the bound: the player is carried
# forward by its position, so it stands pressed a little into any wall it meets, and where the
# top of the wall came within about 0.3 of the top of its 2.5-high box, the ground above caught
# the box's top and held it down through every jump. Steps stay well under the box's top.
STEP = 2.0
TREAD = 3.0  # the width of each step added to lower a piece's entry

# Surface lines (local x, y) of the ten kinds of piece, from the entry to the exit, as they sit
# after a "Road"; `entries` lowers an entry where other joins would stand it too high.
SURFACES = {
    "Road": [(0, 0), (17.7, 0)],
    "BreakRoad": [(0, 0), (17.7, 0)],
    "TunnelRoad": [(0, 0), (17.7, 0)],
    "UpRoad": [(0, -1.72), (5, -1.72), (13, 0.78), (17.7, 0.78)],
    "DownRoad": [(0, 0.8), (5, 0.8), (13, -1.77), (17.7, -1.77)],
    "UpStep": [(0, 0), (8, 0), (8, 1.55), (12, 1.55), (12, 3.1), (17.7, 3.1)],
    # Ramps no steeper than about 17 degrees, or the player slides back down them, each ending
    # on a tread where it can jump the step after it.
    "UPUPRoad": [(0, -5.2), (2, -5.2), (6.5, -3.8), (8, -3.8), (8, -1.9), (10, -1.9), (13, -0.98), (14, -0.98),
                 (14, 0.76), (15.5, 0.76), (15.5, 2.5), (17.7, 2.5)],
    "TreeRoad": [(-0.9, -0.5), (2.5, -0.5), (2.5, 1.55), (6, 1.55), (6, 3.6), (9.5, 3.6), (9.5, 5.65), (13, 5.65),
                 (13, 7.7), (20.5, 7.7)],
    "UpStep2": [(-2.98, 0), (8, 0), (8, 1.67), (14, 1.67), (14, 3.33), (20, 3.33), (20, 5), (26.75, 5)],
    "UPTnuuelRoad": [(-3.4, 2.5), (20.7, 2.5)],
}
# Where the tunnels' ceilings stand over their pieces.
CEILINGS = {"TunnelRoad": (5, 12), "UPTnuuelRoad": (10, 17)}


def join_table():
    """The join table's heights by row and column, read from the generator's own source."""
    path = os.path.join(os.path.dirname(__file__), "..", "minigames", "RoadJoins.cpp")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index("kJoins = {{")
    rows = []
    for m in re.finditer(r'\{"(\w+)",\s*\{(.*?)\}\}', text[start:text.index("}};", start)], re.S):
        cells = [float(c.group(2).split(",")[0 if c.group(1) == "d" else 1].strip().rstrip("f"))
                 for c in re.finditer(r"\b(d|at)\(([^)]*)\)", m.group(2))]
        rows.append((m.group(1), cells))
    return rows


def column(name):
    return COLUMNS.index("Road" if name == "BreakRoad" else name)


COLUMNS = ["Road", "TunnelRoad", "UpRoad", "DownRoad", "UpStep", "UPUPRoad", "TreeRoad", "UpStep2", "UPTnuuelRoad"]


def entries():
    """The entry height of each kind: as high as its own shape puts it, but no more than a step
    above the exit of any piece it may follow by the table (the table is not additive, so some
    joins would otherwise stand the new piece several jumps high)."""
    exits = {column(n): SURFACES[n][-1][1] for n in SURFACES}
    levels = {}
    for name, cells in join_table():
        top = min(exits[c] - dy + STEP for c, dy in enumerate(cells))
        levels[name] = min(levels.get(name, SURFACES[name][0][1]), top)
    return levels


def surface(name, entry):
    """The kind's surface with its entry at `entry`: below its own entry height, steps of at
    most STEP and TREAD wide climb from the entry to the first level."""
    points = SURFACES[name]
    (x0, y0), rest = points[0], points[1:]
    if entry >= y0 - 1e-6:
        return points
    n = math.ceil((y0 - entry) / STEP - 1e-6)
    rise = (y0 - entry) / n
    out = [(x0, entry)]
    for k in range(n):
        x = x0 + 5 + k * TREAD  # past the end of any piece it overlaps
        out += [(x, entry + k * rise), (x, entry + (k + 1) * rise)]
    return [(round(x, 3), round(y, 3)) for x, y in out] + rest


# The rows: the name a copy gets and what stands on it (sprite, x, height above the surface, size).
ROWS = [
    ("Road", [("RunRun3/flower", 4, 0.35, 0.7), ("RunRun3/bush", 12, 0.5, 1.2)]),
    ("UpRoad", [("RunRun3/flower", 2, 0.35, 0.7)]),
    ("DownRoad", [("RunRun3/bush", 15, 0.5, 1.2)]),
    ("BreakRoad", []),
    ("UpStep", [("RunRun3/flower", 15, 0.35, 0.7)]),
    ("TunnelRoad", [("RunRun3/mushroom", 3, 0.35, 0.7)]),
    ("TunnelRoad", [("RunRun3/flower", 14, 0.35, 0.7)]),
    ("UPUPRoad", [("RunRun3/bush", 1.5, 0.5, 1.2)]),
    ("TreeRoad", [("RunRun3/tree", 16, 1.9, 4.2)]),
    ("Road", [("RunRun3/tree", 9, 1.9, 4.2)]),
    ("Road", [("RunRun3/mushroom", 6, 0.35, 0.7), ("RunRun3/flower", 13, 0.35, 0.7)]),
    ("Road", [("RunRun3/bush", 3, 0.5, 1.2), ("RunRun3/bush", 10, 0.5, 1.2)]),
    ("UpStep2", [("RunRun3/flower", 22, 0.35, 0.7)]),
    ("UPTnuuelRoad", []),
]


def sprite(name, at, scale, picture, order, rotation=0.0):
    entry = {"name": name, "transform": {"position": [round(at[0], 3), round(at[1], 3), 0], "scale": [round(scale[0], 3), round(scale[1], 3), 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": picture, "sortingOrder": order}}]}
    if rotation:
        entry["transform"]["rotation"] = [0, 0, round(rotation, 3)]
    return entry


def height_at(points, x):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def soil(points):
    """Soil below the surface in slices (thin on slopes), and a grass band along each segment."""
    parts = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x1 <= x0:
            continue
        steps = 1 if y0 == y1 else max(1, math.ceil((x1 - x0) / 0.5))
        w = (x1 - x0) / steps
        for i in range(steps):
            a = x0 + i * w
            top = max(height_at(points, a), height_at(points, a + w)) - 0.1
            parts.append(sprite("soil", (a + w / 2, (top + BOTTOM) / 2), (w + 0.06, top - BOTTOM), "RunRun3/ground", 1))
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        parts.append(sprite("grass", ((x0 + x1) / 2, (y0 + y1) / 2 - 0.1), (length + 0.3, 0.4), "RunRun3/grass", 2, angle))
    return parts


def piece(row, levels):
    name, decorations = ROWS[row]
    points = surface(name, levels[name])
    # The line runs a little past both ends so that joins leave no gap.
    line = [(points[0][0] - 0.3, points[0][1])] + points + [(points[-1][0] + 0.3, points[-1][1])]
    children = [{"name": "ground", "layer": GROUND,
                 "components": [{"type": "EdgeCollider2D", "fields": {"points": [[x, y] for x, y in line]}}]}]
    # A solid block under each end, its top just below the surface: where the next piece stands
    # higher, its block stops the player, whom the surface line alone would push down and under.
    for (x, y), inward in ((line[0], 1), (line[-1], -1)):
        top = y - 0.05
        children.append({"name": "end", "layer": GROUND,
                         "transform": {"position": [round(x + inward * END / 2, 3), round((top + BOTTOM) / 2, 3), 0]},
                         "components": [{"type": "BoxCollider2D", "fields": {"size": [END, round(top - BOTTOM, 3)]}}]})
    children += soil(points)
    for picture, x, lift, size in decorations:
        children.append(sprite("decoration", (x, height_at(points, x) + lift), (size, size), picture, 3))
    if name == "BreakRoad":
        # A rock across the road that a stomp breaks.
        children.append({"name": "rock", "tag": "CanBreak", "layer": GROUND, "transform": {"position": [9, 0.9, 0]},
                         "components": [{"type": "BoxCollider2D", "fields": {"size": [1.6, 1.8]}}],
                         "children": [sprite("picture", (0, 0), (1.8, 1.8), "RunRun3/rock", 3)]})
    if name in CEILINGS:
        x0, x1 = CEILINGS[name]
        base = height_at(points, (x0 + x1) / 2)
        children.append({"name": "ceiling", "layer": GROUND, "transform": {"position": [(x0 + x1) / 2, base + 5.4, 0]},
                         "components": [{"type": "BoxCollider2D", "fields": {"size": [x1 - x0, 1.2]}}],
                         "children": [sprite("picture", (0, 0), (x1 - x0, 1.2), "RunRun3/ground", 2)]})
    return {"objects": [{"name": name, "children": children}]}



def body(kind=0, gravity=1.0, freeze=True, simulated=True):
    fields = {"bodyType": kind, "gravityScale": gravity, "constraints": 4 if freeze else 0}
    if not simulated:
        fields["simulated"] = False
    return {"type": "Rigidbody2D", "fields": fields}


def picture(path, size, order=5, at=(0, 0)):
    return sprite("picture", at, (size, size), path, order)


def effect(name, path, size):
    """A short flash: a picture that grows a little and fades."""
    return {"name": name, "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": 8}}],
            "transform": {"scale": [size, size, 1]}}


def drop(kind):
    """A monster's drop, shown at the monster and flown to the HUD's counter of its material."""
    return {"id": "drop", "name": "drop", "active": False, "transform": {"scale": [0.9, 0.9, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun3/Item/" + kind, "sortingOrder": 9}},
                           {"type": "RunRun2.ItemMove"}]}


def burst():
    return {"id": "break", "name": "break", "active": False, "transform": {"scale": [1.6, 1.6, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun3/Effect/break", "sortingOrder": 8}}]}


def hp(kind, points, number):
    return {"type": "RunRun3.EnemyHp", "fields": {"hp": points, "GetType": number, "BreakEffect": "break", "Item": "drop"}}


def shot(name, mover, path, fields, gravity=1.0, radius=0.3):
    """A monster's shot: tagged as an attack, it hurts the player it touches."""
    return {"id": name, "name": name, "tag": "EnemyAtk", "active": False, "layer": 0,
            "components": [body(gravity=gravity, freeze=False), {"type": "CircleCollider2D", "fields": {"radius": radius}},
                           {"type": mover, "fields": fields}],
            "children": [picture(path, 0.8)]}


def flyer():
    leaf = {"id": "leaf", "name": "leaf", "tag": "EnemyAtk", "active": False,
            "components": [body(gravity=0.4, freeze=False), {"type": "CircleCollider2D", "fields": {"radius": 0.3}},
                           {"type": "RunRun3.GrassAtk"}],
            "children": [picture("RunRun3/Monster/leaf", 0.7)]}
    return {"name": "GrassMonster", "layer": ENEMY,
            "components": [body(gravity=0), {"type": "CircleCollider2D", "fields": {"radius": 0.55}},
                           hp("grass", 1, 0),
                           {"type": "RunRun3.GrassMonster", "fields": {"UpPos": 3, "DownPos": -0.5, "MidPos": 1.5,
                                                                       "speed": 2.5, "ForwordSpeed": 1.5, "AtkObj": "leaf"}}],
            "children": [picture("RunRun3/Monster/grass", 1.3), leaf, drop("grass"), burst()]}


def copper():
    hat = {"id": "hat", "name": "hat", "layer": ENEMY, "transform": {"position": [0, 0.75, 0]},
           "components": [body(gravity=1, freeze=False, simulated=False),
                          {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.35}}],
           "children": [picture("RunRun3/Monster/hat", 0.8)]}
    return {"name": "CopperMonster", "layer": ENEMY_MOVE,
            "components": [body(freeze=False), hp("copper", 1, 2),
                           {"type": "RunRun3.CopperMonster", "fields": {"hat": "hat", "HatForce": [300, 300],
                                                                         "collider1": "standing", "collider2": "roll",
                                                                         "Upspeed": 0.6}}],
            "children": [{"id": "roll", "name": "roll", "layer": ENEMY_MOVE,
                          "components": [{"type": "CircleCollider2D", "fields": {"radius": 0.6}}]},
                         {"id": "standing", "name": "standing", "layer": ENEMY_MOVE,
                          "components": [{"type": "BoxCollider2D", "enabled": False, "fields": {"size": [1.0, 1.2]}}]},
                         picture("RunRun3/Monster/copper", 1.3), hat, drop("copper"), burst()]}


def wood():
    weapon = {"id": "weapon", "name": "weapon", "transform": {"position": [-0.7, 0.3, 0]},
              "components": [{"type": "Animation", "fields": {"clips": ["RunRun3/Monster/wood_swing", "RunRun3/Monster/wood_idle"],
                                                               "clip": "RunRun3/Monster/wood_idle"}},
                             {"type": "RunRun3.WoodAtkEveny"}, body(freeze=False, simulated=False),
                             {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [0.4, 1.0]}}],
              "children": [picture("RunRun3/Monster/axe", 1.0, 6, (0, 0.4))]}
    return {"name": "WoodMonster", "layer": ENEMY,
            "components": [body(), {"type": "BoxCollider2D", "fields": {"size": [1.1, 1.6]}}, hp("wood", 2, 1),
                           {"type": "RunRun3.WoodManster", "fields": {"GetAnimation": "weapon", "addpos": [-1.2, 0.3],
                                                                      "Size": [1.6, 1.8]}}],
            "children": [picture("RunRun3/Monster/wood", 1.7), weapon, drop("wood"), burst()]}


def rock():
    return {"name": "3RockMonster", "layer": ENEMY,
            "components": [body(), {"type": "BoxCollider2D", "fields": {"size": [1.3, 1.2]}}, hp("rock", 2, 4),
                           {"type": "RunRun3.RockMonster", "fields": {"JumpForce": [0, 700], "Trigger": "feet"}}],
            "children": [{"id": "feet", "name": "feet", "layer": ENEMY, "transform": {"position": [0, -0.55, 0]},
                          "components": [{"type": "BoxCollider2D", "enabled": False, "fields": {"size": [1.5, 0.3]}}]},
                         picture("RunRun3/Monster/rock", 1.5), drop("rock"), burst()]}


def shooter(name, kind, number, points, face, projectile, animated):
    """The running shooter; `animated` ones shoot from their attack state (one wooden volley)."""
    fields = {"AtkObj": projectile["id"], "Rigve": [8, 0], "JumpDownEffect": "dust", "GetCollider": "stand",
              "MoveCollider": "run", "WaitAtkMin": 2, "WaitAtkMax": 4}
    look = picture(face, 1.5)
    if animated:
        look = {"name": "look", "components": [{"type": "Animator", "fields": {"controller": "RunRun3/Monster/shooter"}}],
                "children": [picture(face, 1.5)]}
    return {"name": name, "layer": ENEMY,
            "components": [body(), hp(kind, points, number), {"type": "RunRun2.Enemy_1", "fields": fields}],
            "children": [{"id": "stand", "name": "stand", "layer": ENEMY,
                          "components": [{"type": "BoxCollider2D", "fields": {"size": [1.0, 1.4]}}]},
                         {"id": "run", "name": "run", "layer": ENEMY,
                          "components": [{"type": "CircleCollider2D", "enabled": False, "fields": {"radius": 0.6}}]},
                         look, projectile,
                         {"id": "dust", "name": "dust", "active": False, "transform": {"scale": [0.9, 0.6, 1]},
                          "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun3/Effect/dust", "sortingOrder": 4}}]},
                         drop(kind), burst()]}


def monsters():
    iron = shot("bolt", "RunRun2.IronAtk", "RunRun3/Monster/bolt",
                {"RotaSpeed": 200, "LeftRigMin": -330, "LeftRigMax": -250, "UpRigMin": 380, "UpRigMax": 520,
                 "LeftRigMin2": -250, "LeftRigMax2": -180, "UpRigMin2": 250, "UpRigMax2": 350})
    nut = shot("nut", "RunRun2.WoodAtk", "RunRun3/Monster/nut", {"Speed": -9, "StarSpeed": -2.5}, gravity=0)
    clover = shot("clover", "RunRun2.GrassAtk", "RunRun3/Monster/clover",
                  {"RotaSpeed": 90, "speed": -1, "LeftRigMin": -300, "LeftRigMax": -200, "UpRigMin": 450, "UpRigMax": 600})
    return {
        "GrassMonster": flyer(),
        "CopperMonster": copper(),
        "WoodMonster": wood(),
        "3RockMonster": rock(),
        "IronShooter": shooter("IronShooter", "iron", 3, 2, "RunRun3/Monster/iron", iron, False),
        "WoodShooter": shooter("WoodShooter", "wood", 1, 2, "RunRun3/Monster/beaver", nut, True),
        "GrassShooter": shooter("GrassShooter", "grass", 0, 1, "RunRun3/Monster/frog", clover, False),
    }


CLIPS = {
    "wood_swing": {"name": "木怪攻擊", "length": 0.6, "loop": False,
                   "curves": [{"path": "", "property": "rotation.z", "keys": [[0, 0], [0.25, 70], [0.4, -40], [0.6, 0]]}],
                   "events": [{"time": 0.35, "function": "Atk"}, {"time": 0.6, "function": "PlayIdle"}]},
    "wood_idle": {"name": "木怪武器idle", "length": 1.0, "loop": True,
                  "curves": [{"path": "", "property": "rotation.z", "keys": [[0, 0], [0.5, 8], [1.0, 0]]}]},
}

SHOOTER = {
    "parameters": [{"name": "Atk", "type": "trigger"}],
    "entry": "idle",
    "states": [
        {"name": "idle", "clip": {"length": 1, "loop": True,
                                  "curves": [{"path": "", "property": "scale.y", "keys": [[0, 1], [0.5, 1.05], [1, 1]]}]}},
        {"name": "attack", "clip": {"length": 0.4, "loop": False,
                                    "curves": [{"path": "", "property": "scale.x", "keys": [[0, 1], [0.2, 1.25], [0.4, 1]]}]},
         "behaviours": [{"type": "RunRun2.EnemyAtk", "fields": {"GetAtk": 1}}]},
    ],
    "transitions": [
        {"from": "idle", "to": "attack", "conditions": [{"parameter": "Atk", "mode": "if"}]},
        {"from": "attack", "to": "idle", "exitTime": 1.2},
    ],
}

# The hit spark, entry 0 of the scene's template registry.
EFFECTS = {
    "HitSpark": ("RunRun3/Effect/spark", 1.0),
}


# The background's layers under the camera: name, distance ahead of the camera, rate, and what
# stands on each piece (picture, x, y, size); layer "5" takes a random look per plant.
LAYERS = [
    ("1", 34, [("RunRun3/BackGround/peak", -2.5, -2.1, 7), ("RunRun3/BackGround/peak", 3.2, -2.9, 5.5)]),
    ("2", 30, [("RunRun3/BackGround/hill", -3, -2.2, 5.5), ("RunRun3/BackGround/hill", 2.5, -1.8, 6.5)]),
    ("3", 27, [("RunRun3/BackGround/cloud", -2, 6, 3), ("RunRun3/BackGround/cloud", 3.5, 4.2, 2.2)]),
    ("4", 25, [("RunRun3/BackGround/pine", -4, -2.2, 3.2), ("RunRun3/BackGround/pine", -1.2, -2.5, 2.6),
               ("RunRun3/BackGround/pine", 3, -2.1, 3.4)]),
    ("5", 23.5, [("RunRun3/BackGround/wheat", -4.5, -3.0, 1.2), ("RunRun3/BackGround/wheat", 0, -3.0, 1.2),
                 ("RunRun3/BackGround/wheat", 4, -3.0, 1.2)]),
]
PLANTS = ["RunRun3/BackGround/wheat", "RunRun3/BackGround/tulip", "RunRun3/BackGround/sunflower",
          "RunRun3/BackGround/mushroom", "RunRun3/BackGround/stone"]
PIECES = 4  # per layer, one move-on width (11.700001) apart


def background():
    pieces = []
    for order, (name, depth, things) in enumerate(LAYERS):
        for k in range(PIECES):
            children = []
            for path, x, y, size in things:
                child = sprite("look", (x, y), (size, size), path, order - 10)
                if name == "5":
                    child["components"].append({"type": "RunRun3.RandomSprite", "fields": {"sprites": PLANTS}})
                children.append(child)
            pieces.append({"name": name, "transform": {"position": [round(-11.7 + 11.7 * k, 2), 0, depth]},
                           "components": [{"type": "RunRun3.BackGroundDisSave"}], "children": children})
    return {"name": "BackGroundCreater",
            "components": [{"type": "RunRun3.BackGroundCreater",
                            "fields": {"speed1": 0.1, "speed2": 0.2, "speed3": 0.3, "speed4": 0.45, "speed5": 0.6,
                                       "Str": -1, "DisToDes": -17.55}}],
            "children": pieces}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, separators=(",", ": "))
        f.write("\n")


def main():
    levels = entries()
    for row in range(len(ROWS)):
        write(os.path.join(ROOT, "Road", "road_%02d.json" % row), piece(row, levels))
    for name, monster in monsters().items():
        write(os.path.join(ROOT, "Monster", name + ".json"), {"objects": [monster]})
    for name, clip in CLIPS.items():
        write(os.path.join(ROOT, "Monster", name + ".anim"), clip)
    write(os.path.join(ROOT, "Monster", "shooter.controller"), SHOOTER)
    write(os.path.join(ROOT, "BackGround", "BackGroundCreater.json"), {"objects": [background()]})
    for name, (path, size) in EFFECTS.items():
        write(os.path.join(ROOT, "Monster", name + ".json"), {"objects": [effect(name, path, size)]})


if __name__ == "__main__":
    main()

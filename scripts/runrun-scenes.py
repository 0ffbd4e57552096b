#!/usr/bin/env python3
"""Writes the two earlier runners' scenes and their prefabs.

"RunRunTreadmill" (assets/scenes/RunRunTreadmill.json): the treadmill road "MapCreater" with
its starting pieces and its fourteen piece templates (assets/resources/RunRun/Treadmill/<row>.json,
one prefab per row of the join table), the player (RunRun/Treadmill/Player), the run manager,
its panels and the follow view.

A piece stands with its left end at its origin, its walking surface at height 0; every piece
has a pit trigger "Dead" below it. Layer 10 ("PostProcessing") is the road and ground.

"RunRunWeapons" (assets/scenes/RunRunWeapons.json): the second runner's player with weapons
(RunRun/Weapons/Player) walking along a floor past the three weapon pickups, enemies with hit
points, drifting projectiles and a sound-wave emitter.

Run from the repository root after changing a table: python3 scripts/runrun-scenes.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "assets" / "resources"
ROAD = 10
D = 17.7


def write(path, objects):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"objects": objects}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def block(name, x0, x1, top, bottom=-15.0, sprite="RunRun/ground", tag=None, layer=ROAD):
    """A solid box from x0 to x1 between bottom and top, drawn by its picture; ground has grass."""
    h = top - bottom
    o = {"name": name, "layer": layer,
         "transform": {"position": [round((x0 + x1) / 2, 3), round((top + bottom) / 2, 3), 0],
                       "scale": [round(x1 - x0, 3), round(h, 3), 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": 2}},
                        {"type": "BoxCollider2D"}]}
    if sprite == "RunRun/ground":
        o["children"] = [{"name": "grass", "transform": {"position": [0, round(0.5 - 0.15 / h, 4), 0],
                                                         "scale": [1, round(0.3 / h, 4), 1]},
                          "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/grass", "sortingOrder": 3}}]}]
    if tag:
        o["tag"] = tag
    return o


def pit(x0=0.0, x1=D):
    return {"name": "Dead", "transform": {"position": [round((x0 + x1) / 2, 3), -20, 0], "scale": [x1 - x0 + 0.2, 2, 1]},
            "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": True}}]}


def item(x, y):
    return {"name": "Item", "transform": {"position": [x, y, 0], "scale": [0.8, 0.8, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/wood", "sortingOrder": 4}},
                           {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.5}},
                           {"type": "RunRun.Item", "fields": {"ItenName": "Wood"}}]}


def rock_pickup(x, y):
    return {"name": "Rock", "transform": {"position": [x, y, 0], "scale": [1.2, 1.2, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/rock_gold", "sortingOrder": 4}},
                           {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.5}}]}


def breakable(x, h=1.8):
    return block("BreakRock", x - 0.8, x + 0.8, h, 0, sprite="RunRun/rock", tag="CanBreak")


def ceiling(x0, x1, bottom=1.2, top=6.0):
    return block("Ceiling", x0, x1, top, bottom, sprite="RunRun/ceiling")


def tree(x, top=0.6):
    """A springy tree top: the ground ray that meets it bounces the player."""
    return {"name": "TreeStand", "transform": {"position": [x, 0, 0]}, "children": [
        {"name": "Trunk", "transform": {"position": [0, top - 2.5, 0], "scale": [0.8, 4, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/trunk", "sortingOrder": 1}}]},
        {"name": "Tree", "layer": ROAD, "transform": {"position": [0, top - 0.4, 0], "scale": [3, 0.8, 1]},
         "components": [{"type": "BoxCollider2D"}],
         "children": [
             {"name": "Crown", "transform": {"position": [0, 1.6, 0], "scale": [1.3, 4.5, 1]},
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/tree", "sortingOrder": 3}}]},
             {"name": "Leaf", "transform": {"position": [0, 1.6, 0]},
              "components": [{"type": "Animation", "fields": {"clip": "RunRun/leaf_shake", "playAutomatically": False}}]}]},
        {"name": "Falling Leaves Effect", "active": False,
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/leaves", "sortingOrder": 5}}]}]}


# Row of the join table: (prefab name, piece name, parts).
ROWS = [
    ("Road", "Road", [block("ground", 0, D, 0), item(6, 1.5), item(8, 2), item(10, 1.5)]),
    ("UpRoad", "UpRoad", [block("ground", 0, 8, 0), block("ground", 8, D, 0.78)]),
    ("DownRoad", "DownRoad", [block("ground", 0, 9, 0), block("ground", 9, D, -1.77)]),
    ("BreakRoad", "BreakRoad", [block("ground", 0, 6.5, 0), block("ground", 10, D, 0), breakable(14)]),
    ("UpStep", "UpStep", [block("ground", 0, 9, 0), block("ground", 9, D, 3.1), item(12, 4.5)]),
    ("TunnelRoad", "TunnelRoad", [block("ground", 0, D, 0), ceiling(5, 13)]),
    ("TunnelRoad2", "TunnelRoad", [block("ground", 0, D, 0), ceiling(4, 14), item(7, 0.5), item(9, 0.5), item(11, 0.5)]),
    ("UPUPRoad", "UPUPRoad", [block("ground", 0, 9, 0), block("ground", 9, D, 2.5)]),
    ("TreeRoad", "TreeRoad", [block("ground", 0, 6, 0), tree(9.5)]),
    ("Road9", "Road", [block("ground", 0, D, 0), rock_pickup(9, 1.4)]),
    ("Road10", "Road", [block("ground", 0, D, 0), item(5, 1.5), item(7, 3), item(9, 4), item(11, 3), item(13, 1.5)]),
    ("Road11", "Road", [block("ground", 0, D, 0), breakable(11)]),
    ("UpStep2", "UpStep2", [block("ground", 0, 9, 0), block("ground", 9, 18, 2.5), block("ground", 18, 26.75, 5)]),
    ("UPTnuuelRoad", "UPTnuuelRoad", [block("ground", 0, 13, 0), ceiling(4, 11), block("ground", 13, D, 2.5)]),
]


def piece(name, parts, at=(0, 0)):
    width = max(p["transform"]["position"][0] + p["transform"].get("scale", [0])[0] / 2 for p in parts)
    return {"name": name, "transform": {"position": [at[0], at[1], 0]}, "children": parts + [pit(-2, max(width, D) + 2)]}


def effect(id_, name, sprite, scale):
    return {"id": id_, "name": name, "transform": {"scale": [scale, scale, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": 6}}]}


def rect(name, size, at=(0, 0), components=(), children=(), id_=None, active=True, anchor=None):
    r = {"sizeDelta": list(size), "anchoredPosition": list(at)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = anchor, anchor
    o = {"name": name, "rect": r, "layer": 5, "components": list(components), "children": list(children)}
    if id_:
        o["id"] = id_
    if not active:
        o["active"] = False
    return o


def text(value, size, colour="#ffffff", id_=None, name="Text", box=(400, 80), at=(0, 0)):
    return rect(name, box, at, [{"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "color": colour}}], id_=id_)


def call(target, component, method):
    return {"target": target, "component": component, "method": method}


def treadmill_canvas():
    running = rect("RunningUI", (720, 1280), id_="running_ui", active=False, children=[
        rect("UI_UP", (720, 160), (0, 560), [{"type": "Image", "fields": {"color": "#00000055"}}], children=[
            text("距離", 34, name="Label", box=(160, 60), at=(-270, 30)),
            text("0", 44, id_="run_km", name="RunKM", box=(200, 60), at=(-270, -30)),
            rect("Gauge", (400, 40), (110, 0), [{"type": "Image", "fields": {"color": "#3b2a1a"}}], children=[
                rect("Fill", (392, 32), (0, 0), [{"type": "Image", "fields": {
                    "color": "#7cd35a", "type": 3, "fillMethod": 0, "fillOrigin": 0}}], id_="gauge")])]),
        rect("JumpArea", (360, 1280), (-180, 0), [
            {"type": "Image", "fields": {"color": "#ffffff00"}},
            {"type": "Button", "fields": {"onClick": [call("player", "PlayerControl", "mobile_JumpDown")]}},
            {"type": "RunRun.ControlSize"}], children=[text("跳", 60, "#ffffff99", box=(120, 120), at=(0, -480))]),
        rect("SlideArea", (360, 1280), (180, 0), [
            {"type": "Image", "fields": {"color": "#ffffff00"}},
            {"type": "EventTrigger", "fields": {"triggers": [
                {"eventID": 2, "callback": [call("player", "PlayerControl", "mobile_SlideDown")]},
                {"eventID": 3, "callback": [call("player", "PlayerControl", "mobile_SlideUp")]}]}},
            {"type": "RunRun.ControlSize"}], children=[text("滑", 60, "#ffffff99", box=(120, 120), at=(0, -480))])])
    idle = rect("NoRunUI", (720, 1280), id_="no_run_ui", children=[
        text("努嚕跑步機", 72, "#6b3d12", box=(600, 120), at=(0, 300)),
        rect("Play", (320, 120), (0, -420), [
            {"type": "Image", "fields": {"color": "#f7b733"}},
            {"type": "Button", "fields": {"onClick": [call("manager", "RunRun.RunRunManager", "StartRun")]}}],
            children=[text("開始", 56, "#6b3d12", box=(300, 100))])])
    return {"name": "Canvas", "rect": {"sizeDelta": [720, 1280]}, "layer": 5,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}], "children": [running, idle]}


def player():
    shape = lambda id_, name, size, vertical, offset, enabled: {
        "id": id_, "name": name, "transform": {"scale": [4, 4, 1]},
        "components": [{"type": "CapsuleCollider2D", "enabled": enabled,
                        "fields": {"size": size, "vertical": vertical, "offset": offset, "friction": 0}}]}
    return {"name": "Player", "transform": {"position": [-4, 1.1, 0], "scale": [0.25, 0.25, 1]},
            "components": [
                {"type": "Rigidbody2D", "fields": {"gravityScale": 3, "constraints": 4}},
                {"type": "Animator", "fields": {"controller": "RunRun/Treadmill/player"}},
                {"type": "PlayerControl", "fields": {
                    "Speed": 300, "JumpForce": 1000, "Floordis": 1.2, "Ray1Long": 0.8, "ShakeTime": 0.3,
                    "ShakeStr": 0.05, "collider2DBig": "big", "collider2DSmall": "small", "ElfMove": "elf"}}],
            "children": [
                shape("big", "BigShape", [1, 2], True, [0, 0], True),
                shape("small", "SmallShape", [1.8, 0.9], False, [0.2, -0.55], False),
                {"id": "elf", "name": "ElfMove", "transform": {"position": [2.61, 4.65, 0], "rotation": [0, 0, 20]},
                 "children": [{"name": "Nuru", "transform": {"position": [-2.6, -4.2, 0], "scale": [9, 9, 1]},
                               "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Nubu/努嚕", "sortingOrder": 5}}]}]}]}


def treadmill():
    for prefab, name, parts in ROWS:
        write(RES / "RunRun" / "Treadmill" / f"{prefab}.json", [piece(name, parts)])
    write(RES / "RunRun" / "Treadmill" / "Player.json", [player()])
    templates = [{"id": f"row{i}", "include": f"RunRun/Treadmill/{prefab}"} for i, (prefab, _, _) in enumerate(ROWS)]
    start = [piece("Road", [block("ground", 0, D, 0)], (-12 + i * D, 0)) for i in range(3)]
    start.append(piece("Road", [block("ground", 0, D, 0), item(6, 1.5), item(8, 2), item(10, 1.5)], (-12 + 3 * D, 0)))
    view = [-1, 4, -22]
    objects = [
        {"name": "Sky", "transform": {"position": [-1, 8, 30], "scale": [90, 70, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/sky", "sortingOrder": -10}}]},
        {"id": "idle_view", "name": "IdleView", "transform": {"position": view},
         "components": [{"type": "VirtualCamera", "fields": {"Priority": 0}}]},
        {"id": "run_view", "name": "RunView", "transform": {"position": view},
         "components": [{"type": "VirtualCamera", "fields": {"Priority": -1}},
                        {"type": "RunRun.MainCameraMove", "fields": {"Target": "player", "speed": 0.5, "AddCameraDis": -8}}],
         "children": [{"name": "Wood", "transform": {"position": [-4, 10, 22]}}]},
        {"id": "player", "include": "RunRun/Treadmill/Player",
         "overrides": [{"components": [{"type": "PlayerControl", "fields": {
             "JumpEffect": "fx_jump", "JumpDownEffect": "fx_land", "RockBreak": "fx_rock"}}]}]},
        {"id": "road", "name": "MapCreater",
         "components": [{"type": "RunRun.MapCreater", "fields": {"Dis": D, "SR_Road": 10,
                                                                  "Roads": [f"row{i}" for i in range(len(ROWS))]}}],
         "children": start},
        {"id": "manager", "name": "RunRunManager",
         "components": [{"type": "RunRun.RunRunManager",
                         "fields": {"GetPlayer": "player", "mapCreater": "road", "RunCamera": "run_view",
                                    "RunningUI": "running_ui", "NoRunUI": "no_run_ui", "IMG_LaveKM": "gauge",
                                    "YourKM": 3000}}]},
        {"name": "Clouds", "components": [{"type": "RunRun.InsElf", "fields": {"InsObj": ["cloud", "bird"]}}]},
        {"name": "Templates", "active": False, "children": templates + [
            effect("fx_jump", "JumpEffect", "RunRun/puff", 1.2),
            effect("fx_land", "JumpDownEffect", "RunRun/dust", 1.0),
            effect("fx_rock", "RockBreak", "RunRun/spark", 2.0),
            {"id": "cloud", "name": "Cloud", "transform": {"position": [14, 9, 6], "scale": [4, 2.5, 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/cloud", "sortingOrder": -5}},
                            {"type": "RunRun.InsSprite", "fields": {"Speed": 2}}]},
            {"id": "bird", "name": "Bird", "transform": {"position": [14, 6, 0], "scale": [1.2, 1.2, 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/bird", "sortingOrder": 5}},
                            {"type": "RunRun.InsSprite", "fields": {"Speed": 5}}]}]},
        treadmill_canvas(),
        # The rig takes the live view after the views' late updates, so the camera comes last.
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": view},
         "components": [{"type": "Camera", "fields": {"orthographic": False, "fieldOfView": 60, "backgroundColor": "#9fd7f5"}},
                        {"type": "CameraRig"}]},
    ]
    write(ROOT / "assets" / "scenes" / "RunRunTreadmill.json", objects)
    write_text(RES / "RunRun" / "Treadmill" / "player.controller", {
        "parameters": [{"name": "Runing", "type": "bool"}, {"name": "Slide", "type": "bool"}, {"name": "Dead", "type": "bool"}],
        "entry": "idle",
        "states": [{"name": "idle", "clip": {"length": 1, "loop": True}}, {"name": "run", "clip": {"length": 1, "loop": True}},
                   {"name": "slide", "clip": {"length": 1, "loop": True}}, {"name": "dead", "clip": {"length": 1, "loop": True}}],
        "transitions": [
            {"from": "any", "to": "dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
            {"from": "dead", "to": "idle", "conditions": [{"parameter": "Dead", "mode": "ifNot"}]},
            {"from": "idle", "to": "run", "conditions": [{"parameter": "Runing", "mode": "if"}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "Runing", "mode": "ifNot"}]},
            {"from": "run", "to": "slide", "conditions": [{"parameter": "Slide", "mode": "if"}]},
            {"from": "slide", "to": "run", "conditions": [{"parameter": "Slide", "mode": "ifNot"}]}]})
    write_text(RES / "RunRun" / "leaf_shake.anim", {
        "length": 0.6, "loop": False,
        "curves": [{"path": "", "property": "rotation.z", "keys": [[0, 0], [0.15, 8], [0.3, -8], [0.45, 4], [0.6, 0]]}]})


def write_text(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


ENEMY = 8


def sprite(name, picture, at, scale, order=4, active=True, id_=None, extra=()):
    o = {"name": name, "transform": {"position": list(at), "scale": [scale, scale, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": picture, "sortingOrder": order}}] + list(extra)}
    if not active:
        o["active"] = False
    if id_:
        o["id"] = id_
    return o


def weapons_player():
    # The weapons hang on a holder whose units are those of the weapon poses.
    hand = {"name": "Hand", "transform": {"position": [0, -1.5, 0], "scale": [0.0167, 0.0167, 1]}, "children": [
        sprite("BigPunchL", "RunRun/fist", (-26, 103, 0), -46.73, 6, False, "fist_l"),
        sprite("BigPunchR", "RunRun/fist", (-14, 111, 0), -46.73, 6, False, "fist_r"),
        sprite("BigKnife", "RunRun/knife", (116, 110, 0), -50.99, 6, False, "knife"),
        sprite("Gun", "RunRun/gun", (160, 150, 0), -100, 6, False, "gun")]}
    for w in hand["children"]:
        w["transform"]["scale"][1] = -w["transform"]["scale"][1]
    return {"name": "Player", "transform": {"position": [0, 1.1, 0], "scale": [0.3, 0.3, 1]},
            "components": [
                {"type": "Rigidbody2D", "fields": {"gravityScale": 3, "constraints": 4}},
                {"type": "CapsuleCollider2D", "fields": {"size": [3.3, 6.6], "vertical": True, "friction": 0}},
                {"type": "Animator", "fields": {"controller": "RunRun/Weapons/player"}},
                {"type": "RunRun2.PlayerControl", "fields": {
                    "UpForce": 900, "WalkSpeed": 3, "MaxSpeed": 10, "AddSpeed": 6, "HitForce": 300,
                    "HitForce_BIGKingh": 400, "HitSpeed": -6, "HitBackSpeed": 8, "GetStatus": 1,
                    "BigPunchL": "fist_l", "BigPunchR": "fist_r", "BigKnife": "knife", "Gun": "gun"}}],
            "children": [
                {"name": "ElfMove", "children": [sprite("Nuru", "Nubu/努嚕", (0, 0, 0), 7.5, 5)]},
                hand]}


def enemy(x, hp=5, picture="RunRun/monster"):
    return {"name": "Enemy", "layer": ENEMY, "transform": {"position": [x, 0.8, 0], "scale": [1.6, 1.6, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": picture, "sortingOrder": 4}},
                           {"type": "Rigidbody2D", "fields": {"gravityScale": 3, "constraints": 4, "mass": 2}},
                           {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.9]}},
                           {"type": "RunRun3.EnemyHp", "fields": {"hp": hp, "GetType": 4, "BreakEffect": "fx_hit"}}]}


def pickup(name, picture, x):
    return sprite(name, picture, (x, 1.4, 0), 1.1, 4, extra=[{"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.45}}])


def shot(x, y):
    return {"name": "Shot", "tag": "EnemyAtk", "transform": {"position": [x, y, 0], "scale": [0.8, 0.8, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/shot", "sortingOrder": 5}},
                           {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": 0.4}},
                           {"type": "RunRun2.AtkItemMove", "fields": {"speed": -1.5, "DMG": 8, "RotaSpeed": 120}}]}


def weapons():
    write(RES / "RunRun" / "Weapons" / "Player.json", [weapons_player()])
    floor = {"name": "Floor", "layer": ROAD, "transform": {"position": [140, -7.5, 0], "scale": [320, 15, 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/ground", "sortingOrder": 2}},
                            {"type": "BoxCollider2D"}],
             "children": [{"name": "grass", "transform": {"position": [0, 0.49, 0], "scale": [1, 0.02, 1]},
                           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/grass", "sortingOrder": 3}}]}]}
    number = {"id": "dmg_ui", "name": "PlayerDMG", "rect": {"sizeDelta": [300, 120]},
              "transform": {"scale": [0.03, 0.03, 1]},
              "components": [{"type": "Canvas", "fields": {"renderMode": 2, "sortingOrder": 40}}, {"type": "RunRun2.PlayerDMG"}],
              "children": [{"name": "Text", "rect": {"sizeDelta": [300, 120]}, "layer": 5,
                            "components": [{"type": "Text", "fields": {"text": "-0", "fontSize": 90, "alignment": 4, "color": "#e8322b"}}]}]}
    thunder = {"id": "fx_thunder", "name": "ThunderEffect",
               "components": [{"type": "LineRenderer", "fields": {
                   "positions": [[0, 0, 0]] * 8, "startWidth": 0.25, "endWidth": 0.1, "sortingOrder": 7,
                   "colorGradient": {"color": [[0, "#fffbe0"], [1, "#ffd23f"]], "alpha": [[0, 1], [1, 1]]}}},
                   {"type": "RunRun2.Thunder", "fields": {"target": "thunder_end", "zapTime": 0.05}}],
               "children": [{"id": "thunder_end", "name": "End", "transform": {"position": [6, 0, 0]}}]}
    wave = sprite("SoundImg", "RunRun/wave", (0, 0, 0), 1.2, 5, id_="wave")
    objects = [
        {"name": "Sky", "transform": {"position": [0, 8, 30], "scale": [90, 70, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "RunRun/sky", "sortingOrder": -10}}]},
        {"id": "player", "include": "RunRun/Weapons/Player",
         "overrides": [{"components": [{"type": "RunRun2.PlayerControl", "fields": {
             "HitEffect": "fx_hit", "ThunderEffect": "fx_thunder", "DMG_UI": "dmg_ui"}}]}]},
        floor,
        pickup("BigPunch", "RunRun/fist", 4), enemy(9),
        pickup("BigKnife", "RunRun/knife", 15), enemy(21, 8), shot(26, 1.2),
        pickup("Gun", "RunRun/gun", 30), enemy(36, 12), enemy(38, 12), shot(44, 1.4),
        {"name": "SoundAtk", "transform": {"position": [56, 1.1, 0], "rotation": [0, 180, 0]},
         "components": [{"type": "RunRun2.SoundAtk", "fields": {"MaxDis": 12, "IMG_Dis": 1, "Speed": 0.4, "SoundImg": "wave"}}]},
        {"name": "Templates", "active": False, "children": [
            sprite("HitEffect", "RunRun/spark", (0, 0, 0), 1.2, 8, id_="fx_hit"), thunder, number, wave]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [3, 4, -20]},
         "components": [{"type": "Camera", "fields": {"orthographic": False, "fieldOfView": 60, "backgroundColor": "#9fd7f5"}},
                        {"type": "RunRun2.MainCameraMove", "fields": {"Target": "player", "speed": 2, "AddCameraDis": -6}}]},
    ]
    write(ROOT / "assets" / "scenes" / "RunRunWeapons.json", objects)
    clip = lambda length, events=(): {"length": length, "loop": False, "events": list(events)}
    ev = lambda t, f, text=None: dict({"time": t, "function": f}, **({"text": text} if text else {}))
    write_text(RES / "RunRun" / "Weapons" / "player.controller", {
        "parameters": [{"name": "NowSpeed", "type": "float"}, {"name": "DEF", "type": "bool"},
                       {"name": "Gun", "type": "bool"}, {"name": "BigKnight", "type": "bool"},
                       {"name": "Punch1", "type": "trigger"}, {"name": "Punch2", "type": "trigger"},
                       {"name": "GetHit", "type": "trigger"}, {"name": "Dead", "type": "trigger"}],
        "entry": "idle",
        "states": [
            {"name": "idle", "clip": {"length": 1, "loop": True}},
            {"name": "run", "clip": {"length": 1, "loop": True}},
            {"name": "def", "clip": {"length": 1, "loop": True}},
            {"name": "punchL", "clip": clip(0.4, [ev(0.1, "BigPunchSet_Big", "L"), ev(0.3, "BigPunchSet_Small")]),
             "behaviours": [{"type": "PunchAni"}]},
            {"name": "punchR", "clip": clip(0.4, [ev(0.1, "BigPunchSet_Big", "R"), ev(0.3, "BigPunchSet_Small")]),
             "behaviours": [{"type": "PunchAni"}]},
            {"name": "knife", "clip": clip(0.5, [ev(0.15, "BigknightSet_Big")]), "behaviours": [{"type": "BigKnight"}]},
            {"name": "gun", "clip": clip(0.4, [ev(0.1, "InsThunderEffect")])},
            {"name": "hit", "clip": clip(0.3)},
            {"name": "dead", "clip": {"length": 1, "loop": True}}],
        "transitions": [
            {"from": "any", "to": "dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
            {"from": "any", "to": "hit", "conditions": [{"parameter": "GetHit", "mode": "if"}]},
            {"from": "any", "to": "gun", "conditions": [{"parameter": "Punch1", "mode": "if"}, {"parameter": "Gun", "mode": "if"}]},
            {"from": "any", "to": "knife", "conditions": [{"parameter": "Punch1", "mode": "if"}, {"parameter": "BigKnight", "mode": "if"}]},
            {"from": "any", "to": "knife", "conditions": [{"parameter": "Punch2", "mode": "if"}, {"parameter": "BigKnight", "mode": "if"}]},
            {"from": "any", "to": "punchL", "conditions": [{"parameter": "Punch1", "mode": "if"}]},
            {"from": "any", "to": "punchR", "conditions": [{"parameter": "Punch2", "mode": "if"}]},
            {"from": "idle", "to": "run", "conditions": [{"parameter": "NowSpeed", "mode": "greater", "threshold": 0.1}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "NowSpeed", "mode": "less", "threshold": 0.1}]},
            {"from": "run", "to": "def", "conditions": [{"parameter": "DEF", "mode": "if"}]},
            {"from": "def", "to": "run", "conditions": [{"parameter": "DEF", "mode": "ifNot"}]},
            {"from": "punchL", "to": "run", "exitTime": 1}, {"from": "punchR", "to": "run", "exitTime": 1},
            {"from": "knife", "to": "run", "exitTime": 1}, {"from": "gun", "to": "run", "exitTime": 1},
            {"from": "hit", "to": "run", "exitTime": 1}]})


if __name__ == "__main__":
    treadmill()
    weapons()

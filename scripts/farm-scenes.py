#!/usr/bin/env python3
"""Writes the eleven farm map scenes assets/scenes/<map code>.json.

Every map includes the farm layout "farm/layout"; a map differs by its code and by where its
field lies: the camera's fly-to viewpoint of each map (get_map_name) looks at the field from
the same offset as on "tpe_1", so the field, its ground, the creature and the rain are moved to
that place and the camera starts in front of it. Maps with scenery add their own objects.

Run from the repository root after changing the table: python3 scripts/farm-scenes.py
"""
import json
import pathlib

# Map code: fly-to viewpoint (x, y); keep in step with farm/get_map_name.cpp.
VIEWPOINTS = {
    "tpe_1": (-0.23, 2), "tph_1": (10, 5.5), "txg_1": (0.2, -19), "khh_1": (0.764084, -18.27382),
    "iuh_1": (0.1877601, -19.02239), "cwh_1": (-0.05521181, -19.98), "tnn_1": (-0.122862, -19.00775),
    "chy_1": (0.2538654, -18.30363), "tyc_1": (0.07047629, -19.17294), "cwh_2": (0.07047629, -13.25),
    "mal_1": (0.07047629, -13.25),
}
# The field's centre seen from the viewpoint, as on "tpe_1" (field at the origin).
FIELD_FROM_VIEW = (0.23, -2)
# Objects of the layout placed with the field: their position on "tpe_1".
WITH_FIELD = {
    "farm_ground": (0, 0, 1), "notian_dry": (0, 0, 0), "earth_pos": (0, 0, 0), "Feet": (0, -5.4, 0),
    "seasonal": (0, 0, 0),
    "creature": (0, 0, 0), "particle_rain_v1": (0, 8, -1)
}
CAMERA_Z = -20


def r(v):
    return round(v, 6) + 0.0


def scene(code):
    vx, vy = VIEWPOINTS[code]
    fx, fy = r(vx + FIELD_FROM_VIEW[0]), r(vy + FIELD_FROM_VIEW[1])
    overrides = [
        {"path": "Game_manager", "components": [
            {"type": "print_Etc", "fields": {"map_code": code}},
            {"type": "get_map_name", "fields": {"map_code": code}},
            {"type": "background_judge", "fields": {"map_code": code}}]},
        {"path": "Main Camera", "transform": {"position": [fx, fy, CAMERA_Z]}},
    ]
    for name, (x, y, z) in WITH_FIELD.items():
        overrides.append({"path": name, "transform": {"position": [r(x + fx), r(y + fy), z]}})
    # Snowflakes appear along a line above the field.
    overrides.append({"path": "seasonal/season_templates/snow", "components": [{"type": "SnowflakeMaker", "fields": {
        "R": [r(fx + 5.5), r(fy + 12), 0], "L": [r(fx - 5.5), r(fy + 12), 0]}}]})
    lines = ['{ "objects": [', '  { "include": "farm/layout",', '    "overrides": [']
    body = [json.dumps(o, ensure_ascii=False) for o in overrides]
    lines += ["      " + b + ("," if i + 1 < len(body) else "") for i, b in enumerate(body)]
    lines.append("    ] }")
    for extra in SCENERY.get(code, []):
        lines[-1] += ","
        lines.append("  " + json.dumps(extra(fx, fy), ensure_ascii=False))
    for extra in EVERY_FARM:
        lines[-1] += ","
        lines.append("  " + json.dumps(extra, ensure_ascii=False))
    lines.append("] }")
    return "\n".join(lines) + "\n"


def windmill(fx, fy):
    return {"name": "windmill", "transform": {"position": [r(fx - 4.2), r(fy + 6.4), 0.5], "scale": [2.4, 2.4, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "scenery/windmill", "sortingOrder": 1}},
                           {"type": "txg_windmill", "fields": {"speed": 40, "lerp_float": 120}}]}


def flowers(fx, fy):
    def flower(i, x):
        return {"name": f"flower_{i}", "transform": {"position": [x, 0, 0]},
                "children": [{"name": "flower", "transform": {"position": [0, 0.5, 0]},
                              "components": [{"type": "SpriteRenderer",
                                              "fields": {"sprite": "scenery/flower", "sortingOrder": 1}}]}]}
    return {"name": "flowers", "transform": {"position": [r(fx + 3.2), r(fy + 5.6), 0.5]},
            "components": [{"type": "tpx_flower_con"}],
            "children": [flower(1, -0.8), flower(2, 0), flower(3, 0.8)]}


def temple(fx, fy):
    """The temple: a hall, the censer with its three sticks, the divination blocks (templates that
    fall onto the floor when copied), the donation box and the censer's icons."""
    def stick(i, x):
        return {"name": f"Xin_{i}", "transform": {"position": [x, 0.55, 0]},
                "components": [{"type": "SpriteRenderer", "fields": {
                                   "sprite": "scenery/xin", "sortingOrder": 10 + i, "maskInteraction": 1}},
                               {"type": "XinXin", "fields": {"Head": f"xin_head_{i}", "HeadMoveValue": -1.0}}],
                "children": [{"id": f"xin_head_{i}", "name": "head", "transform": {"position": [0, 0.68, -0.01]},
                              "components": [{"type": "SpriteRenderer",
                                              "fields": {"sprite": "scenery/xin_head", "sortingOrder": 20}}],
                              # The stick shows below its glowing head only, so it shortens as it burns.
                              "children": [{"name": "burnt", "transform": {"position": [0, -1.5, 0]},
                                            "components": [{"type": "SpriteMask", "fields": {
                                                "sprite": "scenery/xin_mask", "isCustomRangeActive": True,
                                                "backSortingOrder": 9 + i, "frontSortingOrder": 10 + i}}]}]}]}

    def block(name, x, turn, flip):
        return {"id": name, "name": name, "active": False, "transform": {"position": [x, 0.9, -0.2], "rotation": [0, 0, turn]},
                "components": [{"type": "SpriteRenderer",
                                "fields": {"sprite": "scenery/jiao", "sortingOrder": 16, "flipX": flip}},
                               {"type": "Rigidbody2D"},
                               {"type": "PolygonCollider2D", "fields": {"points": [[-0.34, -0.16], [0.34, -0.16], [0.34, 0.16], [-0.34, 0.16]]}},
                               {"type": "Banana", "fields": {"sprites": ["scenery/jiao", "scenery/jiao_flat"], "StopRange": 5,
                                                             "Ask1": "sound/exe_get", "Ask2": "sound/use"}}]}

    def icon(name, x, text, extra, press):
        comps = [{"type": "Image", "fields": {"sprite": "ui/prop_time_bg"}}] + extra
        if press:
            comps.append({"type": "button_ani_public"})
        return {"id": name, "name": name, "rect": {"sizeDelta": [150, 90], "anchoredPosition": [x, 0]},
                "components": comps,
                "children": [{"name": "label", "rect": {"sizeDelta": [150, 90]}, "components": [
                    {"type": "Text", "fields": {"text": text, "fontSize": 40, "alignment": 4, "color": "#7a2a1e",
                                                "raycastTarget": False}}]}]}

    def call(method, component="Censer", target="censer"):
        return {"target": target, "component": component, "method": method}

    # Close enough together that the row ends left of the map button in the heads-up display's corner.
    ask = icon("ask_god", -170, "擲筊", [{"type": "Button", "fields": {"onClick": [call("ClickAskGod")]}}], True)
    give = icon("give_money", 0, "香油錢", [{"type": "Button", "fields": {"onClick": [call("InsUI_GiveGodMoney")]}}], True)
    xin = icon("xin_icon", 170, "插香", [
        {"type": "AddXinXinICon", "fields": {"Xin": "xin_drag", "DisOfXinlu": 0.5, "AddSound": "sound/use",
                                              "KiKonKing": "sound/exe_get", "ScaleOfXinxin": 10}},
        {"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": 2, "callback": [call("StopMoveCamera", "AddXinXinICon", "xin_icon")]},
            {"eventID": 3, "callback": [call("GoMoveCamera", "AddXinXinICon", "xin_icon")]}]}}], False)
    tip = {"id": "temple_tip", "name": "tip", "rect": {"sizeDelta": [560, 80], "anchoredPosition": [0, 130]},
           "transform": {"scale": [0, 0, 0]},
           "components": [{"type": "Image", "fields": {"color": "#fff3d6", "raycastTarget": False}}],
           "children": [{"name": "label", "rect": {"sizeDelta": [560, 80]}, "components": [
               {"type": "Text", "fields": {"text": "請先插滿三炷香", "fontSize": 40, "alignment": 4, "color": "#7a2a1e",
                                           "raycastTarget": False}}]}]}
    return {"name": "temple", "transform": {"position": [r(fx), r(fy + 9.5), 0.6]}, "children": [
        {"name": "hall", "transform": {"position": [0, 1.6, 0.3], "scale": [2.2, 2.2, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "scenery/temple", "sortingOrder": 1}}]},
        {"name": "floor", "transform": {"position": [0, -2.3, 0], "scale": [2.3, 2.3, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "scenery/temple_floor", "sortingOrder": 2}},
                        {"type": "BoxCollider2D", "fields": {"size": [3, 0.3]}}]},
        {"name": "donation_box", "transform": {"position": [2.3, -1.5, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "scenery/donation_box", "sortingOrder": 3}}]},
        {"id": "censer", "name": "censer", "rect": {"sizeDelta": [180, 120]},
         "transform": {"position": [0, -1.3, 0], "scale": [0.01, 0.01, 1]},
         "components": [{"type": "Canvas", "fields": {"renderMode": 2, "sortingOrder": 15}},
                        {"type": "Image", "fields": {"sprite": "scenery/censer"}},
                        {"type": "Button", "fields": {"onClick": [call("ClickCenser")]}},
                        {"type": "Censer", "fields": {
                            "ControSize": ["ask_god", "give_money", "xin_icon"], "UI_GiveGodMoney": "ui/UI_GiveGodMoney",
                            "Tip": "temple_tip", "SHowIConDis": 15, "banana1": "banana1", "banana2": "banana2",
                            "Smoke": "temple_smoke", "MovePos": [0, 1.75, -12.5]}}]},
        {"name": "CenserTrigger", "transform": {"position": [0, -1.3, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [2, 1.4, 0.4], "isTrigger": True}}]},
        {"id": "temple_smoke", "name": "smoke", "transform": {"position": [0, 0.1, -0.1]},
         "components": [{"type": "ParticleSystem", "fields": {
             "playOnAwake": False, "looping": True, "rateOverTimeMultiplier": 3, "maxParticles": 30,
             "startLifetime": [2.5, 3.5], "startSpeed": [0.4, 0.7], "startSize": [0.15, 0.35],
             "startColor": [0.9, 0.9, 0.9, 0.35], "shapeAngle": 12, "shapeRadius": 0.3, "sprite": "effect/smoke",
             "sortingOrder": 14}}]},
        {"name": "XinXinClub", "transform": {"position": [0, -0.75, -0.05]},
         "children": [stick(1, -0.35), stick(2, 0), stick(3, 0.35)]},
        block("banana1", -1.3, 20, False), block("banana2", 1.3, -20, True),
        {"id": "xin_drag", "name": "xin_drag", "active": False,
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "scenery/xin_bundle", "sortingOrder": 40}}]},
        # Above the window mask (129), which the key tip of a still locked farm raises over the
        # world, and below the panels (145).
        {"name": "temple_icons", "rect": {"sizeDelta": [700, 120]},
         "transform": {"position": [0, -3.3, -0.1], "scale": [0.01, 0.01, 1]},
         "components": [{"type": "Canvas", "fields": {"renderMode": 2, "sortingOrder": 130}}],
         "children": [ask, give, xin, tip]}]}


def rock(fx, fy):
    # There in one scene start out of ten, beside the field's upper edge.
    return {"id": "rock", "name": "ROCKKKKKK", "transform": {"position": [r(fx - 1.6), r(fy + 6.7), -0.1], "scale": [1.4, 1.4, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "season/rock", "sortingOrder": 22}},
                           {"type": "Animation", "fields": {"clips": ["season/rock_wobble"], "clip": "season/rock_wobble",
                                                            "playAutomatically": False}},
                           {"type": "ROCKKKKKK", "fields": {"GetAnimation": "rock"}}]}


SCENERY = {"txg_1": [windmill, flowers], "cwh_2": [temple], "tyc_1": [rock]}
# Objects of every farm map that the layout does not carry: the wait for a new creature.
EVERY_FARM = [{"name": "getNewNubu", "components": [{"type": "getNewNubu"}]}]
# The first log-in of the day: the daily budgets and the free-gold panel.
EVERY_FARM.append({"name": "LoginGetGoldCoin", "components": [{"type": "LoginGetGoldCoin"}]})
# The local notifications scheduled when the app goes to the background.
EVERY_FARM.append({"name": "pushpush_test", "components": [{"type": "pushpush_test"}]})


def hidden_switch():
    """The hidden button at the top of the screen and the access-code box it opens."""
    def label(words, size=30, color="#ffffff"):
        return {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": 4, "color": color,
                                           "raycastTarget": False}}

    def button(ident, words, x, method):
        return {"id": ident, "name": ident, "rect": {"sizeDelta": [180, 72], "anchoredPosition": [x, -80]},
                "components": [{"type": "Image", "fields": {"color": "#f2b630"}},
                               {"type": "Button", "fields": {"onClick": [
                                   {"target": "code_box", "component": "ScrectCodeBut", "method": method}]}}],
                "children": [{"name": "label", "rect": {"sizeDelta": [180, 72]}, "components": [label(words)]}]}
    code_input = {"id": "code_input", "name": "InputField", "rect": {"sizeDelta": [420, 72], "anchoredPosition": [0, 20]},
                  "components": [{"type": "Image", "fields": {"color": "#ffffff"}},
                                 {"type": "InputField", "fields": {"textComponent": "code_text",
                                                                   "placeholder": "code_hint", "contentType": 0}}],
                  "children": [{"id": "code_hint", "name": "hint", "rect": {"sizeDelta": [400, 64]},
                                "components": [label("輸入代碼", 28, "#b0a090")]},
                               {"id": "code_text", "name": "text", "rect": {"sizeDelta": [400, 64]},
                                "components": [label("", 30, "#4a3320")]}]}
    box = {"id": "code_box", "name": "ScrectCodeBut", "active": False,
           "rect": {"sizeDelta": [520, 300], "anchoredPosition": [0, 200]},
           "components": [{"type": "Image", "fields": {"color": "#fff8e8"}},
                          {"type": "ScrectCodeBut", "fields": {"Input": "code_input"}}],
           "children": [code_input, button("code_send", "確定", 110, "SendCode"),
                        button("code_close", "取消", -110, "Close")]}
    hidden = {"id": "hidden_button", "name": "ScrectButton",
              "rect": {"sizeDelta": [120, 70], "anchoredPosition": [0, 605]},
              "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
                             {"type": "ScrectButton", "fields": {"CodeBox": "code_box"}},
                             {"type": "Button", "fields": {"onClick": [
                                 {"target": "hidden_button", "component": "ScrectButton", "method": "ButtonPerss"}]}}]}
    return {"name": "hidden_switch", "rect": {"sizeDelta": [720, 1280]}, "layer": 5,
            "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 140}}],
            "children": [hidden, box]}


EVERY_FARM.append(hidden_switch())

if __name__ == "__main__":
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"
    for code in VIEWPOINTS:
        (root / f"{code}.json").write_text(scene(code), encoding="utf-8")

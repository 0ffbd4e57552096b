#!/usr/bin/env python3
"""Writes the runner's HUD and run services, RunRun3/Lifecycle: the HUD "Canvas" (idle panel,
run panel with hearts, counters and touch controls, tutorial pages, tally templates), the play
counter, the rewarded video, slow motion, the sound manager, the running sound and the player's
creation."""
import json
import pathlib

out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "resources" / "RunRun3" / "Lifecycle.json"
BROWN = "#4a3320"
# A rectangle filling its parent.
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
MATERIALS = [("grass", "草"), ("wood", "木"), ("iron", "鐵"), ("copper", "銅"), ("rock", "石")]


def rect(size, at=(0, 0), anchor=None):
    r = {"sizeDelta": list(size), "anchoredPosition": list(at)}
    if anchor:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    return r


def text(name, value, size, at, box=(200, 60), colour=BROWN, ident=None, anchor=None, align=4):
    o = {"name": name, "rect": rect(box, at, anchor), "layer": 5,
         "components": [{"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align,
                                                     "color": colour, "raycastTarget": False}}]}
    if ident:
        o["id"] = ident
    return o


def image(name, sprite, size, at=(0, 0), ident=None, colour="#ffffff", anchor=None, extra=None, children=None):
    o = {"name": name, "rect": rect(size, at, anchor), "layer": 5,
         "components": [{"type": "Image", "fields": ({"sprite": sprite} if sprite else {}) | {"color": colour}}] + (extra or [])}
    if ident:
        o["id"] = ident
    if children:
        o["children"] = children
    return o


def button(name, label, at, call, colour="#f2b630"):
    return image(name, "Message/button_ok", (220, 90), at, colour=colour,
                 extra=[{"type": "Button", "fields": {"onClick": [dict(target="hud", component="RunRun3.UI_Update", method=call)]}}],
                 children=[text("label", label, 36, (0, 0), (220, 90), "#ffffff")])


idle_entries = []
for i, (code, label) in enumerate(MATERIALS):
    idle_entries.append(image(code, f"RunRun3/UI/{code}", (96, 96), (-240 + 120 * i, 0), ident=f"icon_{code}",
                              children=[text("count", "0", 30, (0, -76), (120, 44), ident=f"total_{code}")]))
run_counters = []
for i, (code, label) in enumerate(MATERIALS):
    run_counters.append(image(code, f"RunRun3/UI/{code}", (64, 64), (-250 + 120 * i, 0),
                              children=[text("count", "0", 30, (48, 0), (70, 44), ident=f"run_{code}", align=3)]))
    # A drop arriving at its counter makes it pop.
    run_counters[-1]["children"][0]["components"].append({"type": "RunRun2.ImgSizeAni"})
hearts = [image(f"heart_{n}", "RunRun3/UI/heart", (64, 64), (-175 + 70 * n, 0)) for n in range(6)]

pages = []
for n, line in enumerate(["跑跑努嚕會自己往前跑！\n按「跳」可以跳兩次，\n落下時踩扁怪物。",
                          "按「攻擊」讓努嚕出拳，\n打倒怪物會掉出素材。\n兩個一起按住可以防禦。",
                          "收集草、木、鐵、銅、石，\n拿去部落蓋房子吧！"]):
    pages.append({"id": f"page{n}", "name": f"Page{n}", "active": n == 0, "rect": rect((600, 520), (0, 60)), "layer": 5,
                  "components": [{"type": "Image", "fields": {"color": "#fff8e8"}}],
                  "children": [text("text", line, 34, (0, 60), (540, 300)),
                               image("next", "Message/button_ok", (220, 90), (0, -180), colour="#f2b630",
                                     extra=[{"type": "Button", "fields": {"onClick": [
                                         dict(target="teach", component="RunRun3.TeachObj", method="Click", text=f"Page{n}")]}}],
                                     children=[text("label", "知道了", 34, (0, 0), (220, 90), "#ffffff")])]})

# The HUD draws above the world, the player's avatar included (its parts sort at 40-60).
hud = {
    "id": "hud", "name": "Canvas", "rect": {"sizeDelta": [720, 1280]}, "layer": 5,
    "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 100}},
        {"type": "RunRun3.UI_Update", "fields": {
            "ItemSave": {"Hearts": "hearts", "Grass": "run_grass", "Wood": "run_wood", "Iron": "run_iron",
                         "Copper": "run_copper", "Rock": "run_rock",
                         "Grass_Spr": "RunRun3/UI/grass", "Wood_Spr": "RunRun3/UI/wood", "Iron_Spr": "RunRun3/UI/iron",
                         "Copper_Spr": "RunRun3/UI/copper", "Rock_Spr": "RunRun3/UI/rock",
                         "INRunning": "running", "NoRunning": "idle", "TeachYouLa": "teach"},
            "ItemAddObj": "flyer", "ItemEffect": "burst", "PlayerHead": "head", "RollAudio": "roll",
            "GetNoRuningsUI": [{"m_Image": f"icon_{c}", "m_text": f"total_{c}"} for c, _ in MATERIALS]}},
        {"type": "AudioSource", "fields": {"loop": True, "volume": 0}}],
    "children": [
        # The idle panel and the tutorial shrink whole on a screen narrower than 720 units; the
        # tutorial's dimming reaches past the reference frame so that it still covers the screen.
        {"id": "idle", "name": "NoRunUI", "rect": {"sizeDelta": [720, 1280]}, "layer": 5,
         "components": [{"type": "UI_AutoSizeVer002"}], "children": [
            image("board", None, (660, 560), (0, 210), colour="#fff4dce6"),
            text("title", "跑跑努嚕", 56, (0, 440), (500, 80)),
            {"name": "UI_Player", "rect": rect((600, 160), (0, 330)), "layer": 5, "children": [
                image("head", "HeadImg/A0", (140, 140), (-200, 0), ident="head"),
                text("PlayerName", "", 40, (60, 0), (360, 70), align=3)]},
            {"name": "Items", "rect": rect((640, 160), (0, 190)), "layer": 5, "children": idle_entries},
            text("plays_label", "剩餘次數", 32, (-60, 40), (200, 50)),
            text("plays", "0", 40, (80, 40), (80, 50), ident="playcount"),
            text("countdown", "", 28, (0, -10), (500, 44), ident="countdown"),
            button("Back", "返回", (-150, -330), "Back", "#9a8a7a"),
            button("Play", "開始", (150, -330), "ClickPlay")]},
        # The run panel and its controls keep to the screen's edges; the counter strip, wider than
        # a tall screen, shrinks in place.
        {"id": "running", "name": "RunningUI", "active": False, "rect": FULL, "layer": 5, "children": [
            {"id": "hearts", "name": "Hearts", "rect": rect((440, 70), (250, -60), (0, 1)), "layer": 5, "children": hearts},
            {"name": "Counters", "rect": rect((640, 70), (0, -150), (0.5, 1)), "layer": 5,
             "components": [{"type": "UI_AutoSizeVer002"}], "children": run_counters},
            text("plays", "0", 30, (-60, -60), (100, 50), ident="runcount", anchor=(1, 1)),
            {"name": "Control", "rect": FULL, "layer": 5, "children": [
                image("JUMPIMG", "RunRun3/UI/jump", (180, 180), (130, 140), anchor=(0, 0), colour="#ffffffcc",
                      extra=[{"type": "EventTrigger"}]),
                image("ATKIMG", "RunRun3/UI/attack", (180, 180), (-130, 140), anchor=(1, 0), colour="#ffffffcc",
                      extra=[{"type": "EventTrigger"}])]}]},
        {"id": "teach", "name": "TeachYouLa", "active": False, "rect": {"sizeDelta": [740, 1600]}, "layer": 5,
         "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.55]}}, {"type": "UI_AutoSizeVer002"},
                        {"type": "RunRun3.TeachObj", "fields": {"gameObjects": [f"page{n}" for n in range(3)]}}],
         "children": pages},
        {"id": "flyer", "name": "ItemAddObj", "active": False, "rect": rect((120, 120)), "layer": 5, "children": [
            image("image", "RunRun3/UI/grass", (96, 96)),
            text("text", "0", 40, (0, -70), (140, 56), "#ffffff")]},
        image("ItemEffect", "effect/plane_spark", (200, 200), ident="burst"),
        {"id": "roll", "name": "RollAudio", "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0}}]}]}
hud["children"][-2]["active"] = False

objects = [
    {"name": "RunInit", "components": [{"type": "RunRun3.InitPlayer"}]},
    hud,
    {"name": "PlayCountCheck", "components": [{"type": "PlayCountCheck", "fields": {
        "GetTimeText": "countdown", "GetCountText": "playcount", "GetRunCountText": "runcount"}}]},
    {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
    {"name": "TimeScale", "components": [{"type": "RunRun3.TimeScalControl", "fields": {"SlowTime": 0.3}}]},
    {"name": "RunSoundEffect", "components": [{"type": "AudioSource", "fields": {"loop": True, "volume": 0}}]},
    {"name": "SoundManager", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]},
]
root = {"name": "RunServices", "children": objects}
out.write_text(json.dumps({"objects": [root]}, ensure_ascii=False, indent=1) + "\n")

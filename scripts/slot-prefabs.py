#!/usr/bin/env python3
"""Writes the slot machine panel assets/resources/Work/solt3x3.json (nine reels of five tiles,
the grid's code texts, the pay table, the bet controls, the tallies, the light chase bulbs and
the templates of the win presentation)."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources")
SYMBOLS = 5
CELL = 130  # cells 130 apart, the reel window 110 across
GRID_Y = 150


def rect(size, at=(0, 0), **extra):
    r = {"sizeDelta": list(size), "anchoredPosition": list(at)}
    r.update(extra)
    return r


def text(value, size, color="#4a3320", align=4, **fields):
    f = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    f.update(fields)
    return {"type": "Text", "fields": f}


def image(color=None, sprite=None, **fields):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    f.update(fields)
    return {"type": "Image", "fields": f}


def call(method, component="Solt3x3"):
    return {"target": "root", "component": component, "method": method}


def button(obj_id, name, size, at, label, color, method):
    return {"id": obj_id, "name": name, "rect": rect(size, at),
            "components": [image(color), {"type": "Button", "fields": {"onClick": [call(method)]}}],
            "children": [{"name": "label", "rect": rect(size), "components": [text(label, 30, "#ffffff")]}]}


def hold_button(name, size, at, label, down, up):
    return {"name": name, "rect": rect(size, at),
            "components": [image("#f0a030"),
                           {"type": "EventTrigger", "fields": {"triggers": [
                               {"eventID": 2, "callback": [call(down)]}, {"eventID": 3, "callback": [call(up)]}]}}],
            "children": [{"name": "label", "rect": rect(size), "components": [text(label, 40, "#ffffff")]}]}


def cells():
    out = []
    for i in range(9):
        x, y = (i % 3 - 1) * CELL, (1 - i // 3) * CELL
        tiles = [{"name": "tile", "rect": rect((100, 100), (0, -200 + 100 * k)),
                  "components": [image(sprite="Work/solt3x3/sym_1", raycastTarget=False), {"type": "CodeSave"}]}
                 for k in range(5)]
        out.append({"id": f"reel{i}", "name": f"reel{i}", "rect": rect((110, 110), (x, y)),
                    "components": [image("#fffdf4"), {"type": "RectMask2D"},
                                   {"type": "Animation", "fields": {"clips": ["Work/solt3x3/shake"],
                                                                    "clip": "Work/solt3x3/shake",
                                                                    "playAutomatically": False}},
                                   {"type": "AniTest", "fields": {"Maxspeed": 40, "ReSpeed": 30,
                                                                  "AddMove": [0, -200, 0], "WaitShakeTime": 0.2}}],
                    "children": [{"name": "Club", "rect": rect((110, 110)), "children": tiles}]})
    return out


def code_texts():
    return [{"id": f"code{i}", "name": f"code{i}", "rect": rect((110, 110), ((i % 3 - 1) * CELL, (1 - i // 3) * CELL)),
             "components": [text("1", 20, "#00000000")]} for i in range(9)]


PAY_ROWS = ["1 線 ×2", "2 線 ×3", "3 線 ×4", "4 線 ×6", "5 線 ×9", "6 線 ×14", "8 線 ×25", "全部「💎」 +1,000,000"]


def pay_table():
    rows = [{"name": f"row{k + 1}", "rect": rect((300, 32), (0, 125 - 35 * k)), "components": [text(t, 22, align=3)]}
            for k, t in enumerate(PAY_ROWS)]
    return {"name": "pay_table", "rect": rect((320, 300), (-160, -360)),
            "children": [{"id": "text_light", "name": "TextLight", "active": False, "rect": rect((310, 34), (0, 125)),
                          "components": [image("#ffd84080")]}] + rows}


def bulbs():
    out = []
    w, h = 430, 430
    points = []
    for k in range(5):
        points.append((-w / 2 + k * w / 4, h / 2))
    for k in range(1, 5):
        points.append((w / 2, h / 2 - k * h / 4))
    for k in range(1, 5):
        points.append((w / 2 - k * w / 4, -h / 2))
    for k in range(1, 4):
        points.append((-w / 2, -h / 2 + k * h / 4))
    for n, (x, y) in enumerate(points):
        out.append({"name": f"bulb{n}", "rect": rect((22, 22), (x, y + GRID_Y)),
                    "components": [image("#fff2b0", sprite="Work/solt3x3/bulb", raycastTarget=False)]})
    return out


def tally(obj_id, label, at):
    return [{"name": f"{obj_id}_label", "rect": rect((150, 30), (at[0] - 70, at[1])),
             "components": [text(label, 20, align=5)]},
            {"id": obj_id, "name": obj_id, "rect": rect((130, 30), (at[0] + 75, at[1])),
             "components": [text("0", 20, "#8a4a10", align=3)]}]


def effect(obj_id, name, color, size):
    return {"id": obj_id, "name": name, "active": False, "rect": rect((10, 10)),
            "components": [{"type": "ParticleSystem", "fields": {
                "playOnAwake": False, "looping": True, "startLifetime": [0.6, 1.0], "startSpeed": [120, 260],
                "startSize": [size, size * 1.6], "startColor": color, "rateOverTimeMultiplier": 40,
                "shapeRadius": 40, "sortingOrder": 5}}]}


def panel():
    grid = {"id": "ani_father", "name": "AniFather", "rect": rect((420, 420), (0, GRID_Y)), "children": cells()}
    text_father = {"id": "text_father", "name": "TextFather", "rect": rect((420, 420), (0, GRID_Y)),
                   "children": code_texts() + [
                       {"id": "m_line", "name": "m_line", "active": False, "rect": rect((10, 10)),
                        "components": [{"type": "LineRenderer", "fields": {
                            "useWorldSpace": False, "startWidth": 8, "endWidth": 8, "sortingOrder": 6,
                            "colorGradient": {"color": [[0, "#ff3030"], [1, "#ffb000"]]}}}]}]}
    templates = [
        {"id": "red_panal", "name": "RedPanal", "active": False, "rect": rect((110, 110)),
         "components": [image("#ff404055", raycastTarget=False)]},
        {"id": "bingo", "name": "BingoEffect", "active": False, "rect": rect((130, 130)),
         "components": [image(sprite="Work/solt3x3/bingo", raycastTarget=False)]},
        {"id": "bonus_text", "name": "InsBounsText", "active": False, "rect": rect((300, 60)),
         "components": [text("", 40, "#ffb000")]},
        {"id": "jackpot", "name": "Ins1000000Obj", "active": False, "rect": rect((600, 160), (0, -300)),
         "components": [image("#ffd840")],
         "children": [{"name": "label", "rect": rect((600, 160)), "components": [text("1,000,000 豆幣！", 56, "#c0302a")]}]},
        {"id": "no_coin", "name": "NotiNocoin", "active": False, "rect": rect((520, 300)),
         "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 260}},
                        image("#fff8e8"), {"type": "button_ani_public", "fields": {"touch": True}},
                        {"type": "Message_Pub", "fields": {"Body": "no_coin_body", "SetMassk": True,
                                                           "Message": "豆幣不足 10 個，\n無法下注喔！"}}],
         "children": [
             {"id": "no_coin_body", "name": "Body", "rect": rect((480, 160), (0, 40)), "components": [text("", 32)]},
             {"name": "ok_button", "rect": rect((200, 70), (0, -95)),
              "components": [image("#f2b630"), {"type": "Button", "fields": {"onClick": [
                  {"target": "no_coin", "component": "Message_Pub", "method": "ButtonClick"}]}}],
              "children": [{"name": "label", "rect": rect((200, 70)), "components": [text("確定", 30, "#ffffff")]}]}]},
        effect("effect0", "TextEffect0", "#ffe060", 10),
        effect("effect1", "TextEffect1", "#ffc040", 12),
        effect("effect2", "TextEffect2", "#ff9030", 14),
        effect("effect3", "TextEffect3", "#ff6060", 16),
        effect("effect4", "TextEffect4", "#ff40c0", 18),
    ]
    coin_jump = {"id": "coin_jump", "name": "CoinJump", "active": False, "rect": rect((10, 10), (0, GRID_Y)),
                 "components": [{"type": "ParticleSystem", "fields": {
                     "playOnAwake": False, "looping": False, "duration": 1, "startLifetime": [1.5, 2],
                     "startSpeed": [300, 600], "startSize": [30, 40], "gravityModifier": 60, "rateOverTimeMultiplier": 0,
                     "bursts": [[0, 30]], "sprites": ["Work/solt3x3/bean"], "sortingOrder": 7}}]}
    fire = {"id": "fire", "name": "FireEffect", "rect": rect((10, 10), (0, GRID_Y + 200)),
            "components": [{"type": "ParticleSystem", "fields": {
                "playOnAwake": False, "looping": True, "startLifetime": [0.8, 1.2], "startSpeed": [200, 400],
                "startSize": [8, 14], "startColor": "#ffd040", "rateOverTimeMultiplier": 60, "sortingOrder": 8}}]}
    light = {"id": "light", "name": "LightEffect", "rect": rect((10, 10), (0, GRID_Y)),
             "components": [{"type": "ParticleSystem", "fields": {
                 "playOnAwake": True, "looping": True, "startLifetime": [1, 2], "startSpeed": [20, 60],
                 "startSize": [2, 2], "startColor": "#fff6c0", "rateOverTimeMultiplier": 20, "shapeRadius": 200,
                 "sortingOrder": 4}}]}
    sounds = [{"id": "sound_effect", "name": "SoundEffect", "components": [
                  {"type": "AudioSource", "fields": {"playOnAwake": False}}]},
              {"id": "sound_music", "name": "SoundBackGround", "components": [
                  {"type": "AudioSource", "fields": {"clip": "sound/slot/背景音樂", "loop": True, "playOnAwake": True}}]}]
    clips = ["按鍵", "按下注", "開始轉", "轉盤停", "噴豆幣1", "獎顯示", "獎飛出", "背景音樂中獎1-2線",
             "背景音樂中獎3-8線AllGoodInTheWood"]
    controls = [
        {"name": "bet_label", "rect": rect((120, 50), (-260, -110)), "components": [text("下注", 30)]},
        hold_button("reduce", (70, 70), (-165, -110), "−", "b_ReduceCoin_Down", "b_ReduceCoin_Up"),
        {"id": "bet", "name": "Input_AddCoin", "rect": rect((190, 70), (-35, -110)),
         "components": [image("#ffffff"),
                        {"type": "InputField", "fields": {
                            "textComponent": "bet_text", "contentType": 8, "characterLimit": 10, "text": "10",
                            "onValueChanged": [call("CoinEdit")], "onEndEdit": [call("CoinEndEdit")]}}],
         "children": [{"id": "bet_text", "name": "Text", "rect": rect((180, 70)), "components": [text("10", 34)]}]},
        hold_button("add", (70, 70), (95, -110), "+", "b_AddCoin_Down", "b_AddCoin_Up"),
        {"id": "start", "name": "start_button", "rect": rect((170, 110), (170, -250)),
         "components": [image(sprite="Work/solt3x3/start"), {"type": "Button", "fields": {"onClick": [call("GoPlay")]}}]},
        {"id": "auto", "name": "auto_button", "rect": rect((120, 80), (170, -360)),
         "components": [image(sprite="Work/solt3x3/auto_off"), {"type": "Button", "fields": {"onClick": [call("AutoPlay_")]}}]},
        {"name": "close_button", "rect": rect((80, 80), (290, 470)),
         "components": [image("#c0302a"), {"type": "Button", "fields": {"onClick": [call("CloseButton")]}}],
         "children": [{"name": "label", "rect": rect((80, 80)), "components": [text("✕", 40, "#ffffff")]}]},
        {"name": "bonus_label", "rect": rect((120, 40), (220, -110)), "components": [text("獲得", 24)]},
        {"id": "get_bonus", "name": "GetBonus", "rect": rect((200, 50), (220, -150)),
         "components": [text("0", 34, "#c0302a")]},
    ]
    tallies = (tally("addtotal", "總下注", (150, -440)) + tally("addcoun", "次數", (150, -470))
               + tally("totalbonus", "總獲得", (-150, -510)) + tally("totolcoin", "莊家", (150, -500))
               + tally("getline", "連線", (150, -530)))
    mascot = {"name": "mascot", "rect": rect((140, 140), (-250, -200)),
              "components": [image(sprite="Nubu/努嚕"), {"type": "Animation", "fields": {
                                 "clips": [f"Work/solt3x3/NuruMove{n}" for n in range(1, 5)], "playAutomatically": False}},
                             {"type": "Solt3x3MoveNuru"}]}
    children = ([{"name": "title", "rect": rect((400, 70), (0, 470)), "components": [text("努嚕拉霸", 48, "#8a3a10")]},
                 {"name": "frame", "rect": rect((460, 460), (0, GRID_Y)), "components": [image("#8a3a10")]},
                 {"name": "BackGroundLight", "rect": rect((10, 10)), "children": bulbs()},
                 grid,
                 {"id": "panal_father", "name": "PanalFather", "rect": rect((420, 420), (0, GRID_Y))},
                 text_father, pay_table(), mascot, light, coin_jump, fire] + controls + tallies + templates + sounds)
    root = {"id": "root", "name": "solt3x3", "rect": rect((700, 1100)), "layer": 5,
            "transform": {"position": [900, 0, 0]},
            "components": [
                {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 150}},
                image("#fff0d8"),
                {"type": "lerp_move_ani_public", "fields": {"o_localpos": [900, 0, 0], "t_localpos": [0, 0, 0],
                                                            "speed": 0.2}},
                {"type": "Solt3x3", "fields": {
                    "GetAllText": [f"code{i}" for i in range(9)], "aniTests": [f"reel{i}" for i in range(9)],
                    "sprites": [f"Work/solt3x3/sym_{n}" for n in range(1, SYMBOLS + 1)],
                    "Min": 1, "Max": SYMBOLS + 1, "AniPlayTime": 1.6,
                    "TextFather": "text_father", "AniFather": "ani_father", "Input_AddCoin": "bet",
                    "Addtotal": "addtotal", "ADDCoun": "addcoun", "TotalBonus": "totalbonus", "TotolCoin": "totolcoin",
                    "t_GetLine": "getline", "GetBonus": "get_bonus", "LightEffect": "light",
                    "Ins1000000Obj": "jackpot", "NotiNocoin": "no_coin", "m_line": "m_line", "BingoEffect": "bingo",
                    "RedPanal": "red_panal", "PanalFather": "panal_father", "CoinJump": "coin_jump",
                    "InsBounsText": "bonus_text", "TextLight": "text_light",
                    "TextEffect": [f"effect{k}" for k in range(5)], "BackGroundLight": "#ff3030",
                    "BackGroundLight2": "#30a0ff", "RotaSpeed": 0.05, "FireEffect": "fire"}},
                {"type": "Solt3x3ButtonJudge", "fields": {
                    "b_Start": "start", "b_Auto": "auto",
                    "StartImg": ["Work/solt3x3/start", "Work/solt3x3/wait", "Work/solt3x3/stop"],
                    "AutoImg": ["Work/solt3x3/auto_off", "Work/solt3x3/auto_on"]}},
                {"type": "Solt3x3SoundSave", "fields": {
                    "AllClip": [f"sound/slot/{c}" for c in clips], "SoundEffect": "sound_effect",
                    "SoundBackGround": "sound_music"}}],
            "children": children}
    return {"objects": [root]}


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


CLIPS = {
    # The reel's shake as it snaps into place.
    "Work/solt3x3/shake": {"length": 0.2, "curves": [
        {"path": "Club", "property": "position.y", "keys": [[0, 0], [0.05, -10], [0.1, 6], [0.15, -3], [0.2, 0]]}]},
    # The mascot's four idle moves: a hop, a wobble, a squash and a turn.
    "Work/solt3x3/NuruMove1": {"length": 0.6, "curves": [
        {"path": "", "property": "position.y", "keys": [[0, -200], [0.3, -160], [0.6, -200]]}]},
    "Work/solt3x3/NuruMove2": {"length": 0.8, "curves": [
        {"path": "", "property": "rotation.z", "keys": [[0, 0], [0.2, 12], [0.4, -12], [0.6, 8], [0.8, 0]]}]},
    "Work/solt3x3/NuruMove3": {"length": 0.5, "curves": [
        {"path": "", "property": "scale.y", "keys": [[0, 1], [0.15, 0.8], [0.35, 1.15], [0.5, 1]]}]},
    "Work/solt3x3/NuruMove4": {"length": 0.8, "curves": [
        {"path": "", "property": "scale.x", "keys": [[0, 1], [0.2, -1], [0.6, -1], [0.8, 1]]}]},
}


def write_clip(path, clip):
    full = os.path.join(ROOT, path + ".anim")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(clip, f, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Work/solt3x3", panel())
    for clip_path, clip in CLIPS.items():
        write_clip(clip_path, clip)

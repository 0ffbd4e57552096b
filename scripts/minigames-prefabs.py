#!/usr/bin/env python3
"""Writes the mini-game panels: the slot machine assets/resources/Work/solt3x3.json (nine reels of
five tiles, the grid's code texts, the pay table, the bet controls, the tallies, the light chase
bulbs and the templates of the win presentation) with its clips, and the daily prize wheel
ui/everyday_gift_Fix.json with its animator controllers and the prize popup ui/prop_get.json."""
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


PAY_ROWS = ["1 線 ×2", "2 線 ×3", "3 線 ×4", "4 線 ×6", "5 線 ×9", "6 線 ×14", "8 線 ×25", "九格寶石 +1,000,000"]


def pay_table():
    rows = [{"name": f"row{k + 1}", "rect": rect((300, 32), (0, 125 - 35 * k)), "components": [text(t, 22, align=3)]}
            for k, t in enumerate(PAY_ROWS)]
    return {"name": "pay_table", "rect": rect((320, 300), (-150, -390)),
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
                "shapeRadius": 40, "sprite": "Work/solt3x3/dot", "sortingOrder": 157}}]}


def panel():
    grid = {"id": "ani_father", "name": "AniFather", "rect": rect((420, 420), (0, GRID_Y)), "children": cells()}
    text_father = {"id": "text_father", "name": "TextFather", "rect": rect((420, 420), (0, GRID_Y)),
                   "children": code_texts() + [
                       {"id": "m_line", "name": "m_line", "active": False, "rect": rect((10, 10)),
                        "components": [{"type": "LineRenderer", "fields": {
                            "useWorldSpace": False, "startWidth": 8, "endWidth": 8, "sortingOrder": 156,
                            "colorGradient": {"color": [[0, "#ff3030"], [1, "#ffb000"]]}}}]}]}
    templates = [
        {"id": "red_panal", "name": "RedPanal", "active": False, "rect": rect((110, 110)),
         "components": [image("#ff404055", raycastTarget=False)]},
        {"id": "bingo", "name": "BingoEffect", "active": False, "rect": rect((56, 56)),
         "components": [image("#ffffffc0", sprite="Work/solt3x3/bingo", raycastTarget=False)]},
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
                     "bursts": [[0, 30]], "sprite": "Work/solt3x3/bean", "sortingOrder": 158}}]}
    fire = {"id": "fire", "name": "FireEffect", "rect": rect((10, 10), (0, GRID_Y + 200)),
            "components": [{"type": "ParticleSystem", "fields": {
                "playOnAwake": False, "looping": True, "startLifetime": [0.8, 1.2], "startSpeed": [200, 400],
                "startSize": [8, 14], "startColor": "#ffd040", "rateOverTimeMultiplier": 60, "sprite": "Work/solt3x3/dot",
                "sortingOrder": 159}}]}
    light = {"id": "light", "name": "LightEffect", "rect": rect((10, 10), (0, GRID_Y)),
             "components": [{"type": "ParticleSystem", "fields": {
                 "playOnAwake": True, "looping": True, "startLifetime": [1, 2], "startSpeed": [20, 60],
                 "startSize": [2, 2], "startColor": "#fff6c0", "rateOverTimeMultiplier": 20, "shapeRadius": 200,
                 "sprite": "Work/solt3x3/dot",
                 "sortingOrder": 154}}]}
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
                            "textComponent": "bet_text", "contentType": 2, "characterLimit": 10, "text": "10",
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
    tallies = (tally("addtotal", "總下注", (150, -420)) + tally("addcoun", "次數", (150, -450))
               + tally("totalbonus", "總獲得", (150, -480)) + tally("totolcoin", "莊家", (150, -510))
               + tally("getline", "連線", (150, -540)))
    mascot = {"name": "mascot", "rect": rect((120, 120), (-250, -190)),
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
        {"path": "", "property": "position.y", "keys": [[0, -190], [0.3, -160], [0.6, -190]]}]},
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


def hub(method, target):
    return {"target": target, "component": "animation_evnt", "method": method}


def wheel_panel():
    nubu_frames = ["Nubu/努嚕", "Nubu/努嚕坐著", "Nubu/努嚕想睡", "Nubu/努嚕生氣"]
    figure = {"id": "figure", "name": "gift_nubu", "rect": rect((170, 170), (0, -150)),
              "components": [image(sprite="Nubu/努嚕", raycastTarget=False),
                             {"type": "gift_rota_nubu", "fields": {"spr": nubu_frames, "max_x": 60}}]}
    figure_template = dict(figure, id="figure_template", name="gift_nubu_template", active=False)
    children = [
        {"name": "title", "rect": rect((400, 70), (0, 440)), "components": [text("努嚕轉轉", 48, "#8a3a10")]},
        {"id": "close", "name": "close_button", "rect": rect((80, 80), (290, 440)),
         "components": [image("#c0302a"), {"type": "animation_evnt"},
                        {"type": "Button", "fields": {"onClick": [hub("close_nubu_rota_rota", "close")]}}],
         "children": [{"name": "label", "rect": rect((80, 80)), "components": [text("✕", 40, "#ffffff")]}]},
        {"name": "scenery", "rect": rect((680, 120), (0, -20)),
         "children": [{"name": f"cloud_{k}", "rect": rect((110, 70), (x, 0)),
                       "components": [image(sprite="ui/gift_cloud", raycastTarget=False),
                                      {"type": "gift_obj_move", "fields": {"speed": 30, "big_x": 380, "small_x": -380}}]}
                      for k, x in (("a", -190), ("b", 190))]},
        {"id": "wheel", "name": "gift_wheel", "rect": rect((420, 420), (0, 190)),
         "components": [image(sprite="ui/gift_wheel", raycastTarget=False),
                        {"type": "gift_big_wheel", "fields": {"speed": 0.5, "l_speed": 16}},
                        {"type": "AudioSource", "fields": {"clip": "sound/wheel/tick", "playOnAwake": False}}]},
        {"name": "audio_pipon", "components": [{"type": "AudioSource", "fields": {"clip": "sound/wheel/pipon",
                                                                                  "playOnAwake": False}}]},
        {"name": "pointer", "rect": rect((60, 60), (0, 410)),
         "components": [image(sprite="ui/gift_pointer", raycastTarget=False)]},
        {"name": "gear", "rect": rect((110, 110), (-250, 60)),
         "components": [image(sprite="ui/gift_gear", raycastTarget=False),
                        {"type": "gift_rota_grea", "fields": {"speed": 1, "m_wait": 0.5, "audio_t": 0.02}},
                        {"type": "AudioSource", "fields": {"clip": "sound/wheel/gear", "playOnAwake": False}}]},
        figure, figure_template,
        {"id": "dizzy", "name": "nubu_dizziness", "active": False, "rect": rect((170, 170)),
         "components": [image(sprite="ui/nubu_dizzy", raycastTarget=False)]},
        {"name": "pow_back", "rect": rect((420, 36), (0, -290)), "components": [image("#6a5a4a")]},
        {"name": "pow_bar", "rect": rect((410, 26), (0, -290)),
         "components": [image("#ffd040", type=3, fillMethod=0, fillAmount=0, raycastTarget=False),
                        {"type": "nubu_rota_pow_strip", "fields": {"o_color": "#ffd040", "color": "#ff5030"}}]},
        {"id": "tip", "name": "game_tip", "rect": rect((600, 50), (0, -340)),
         "components": [text("左右滑動畫面，讓努嚕跑起來！", 30, "#c0302a")]},
        {"id": "desc", "name": "rota_nubu_desc", "rect": rect((600, 90), (0, -400)),
         "components": [text("", 26),
                        {"type": "text_type_write_pro", "fields": {
                            "string_": "努嚕跑得夠快，大轉盤就會轉起來，</n>停下來時會掉出一顆扭蛋喔！"}}]},
        {"id": "manager", "name": "gift_manager",
         "components": [{"type": "gift_rota", "fields": {
                            "power_down": 3, "max_pow": 30, "Capsule": "capsule", "gift_nubu": "figure_template",
                            "nubu_dizziness": "dizzy", "CloseBut": "close"}},
                        {"type": "prop_get"},
                        {"type": "AudioSource", "fields": {"clip": "sound/wheel/slowing", "playOnAwake": False}}]},
        {"name": "plane_1", "rect": rect((660, 20), (0, -470)),
         "components": [image("#8a6a42"), {"type": "BoxCollider2D", "fields": {"size": [660, 20]}},
                        {"type": "audio_play_capsule"}]},
        {"name": "plane_2", "rect": rect((20, 700), (-330, -120)),
         "components": [image("#8a6a42"), {"type": "BoxCollider2D", "fields": {"size": [20, 700]}},
                        {"type": "audio_play_capsule"}]},
        {"id": "burst", "name": "capsule_burst", "active": False, "rect": rect((10, 10)),
         "components": [{"type": "ParticleSystem", "fields": {
             "looping": False, "duration": 0.5, "startLifetime": [0.5, 0.9], "startSpeed": [150, 350],
             "startSize": [10, 18], "startColor": "#ffd040", "rateOverTimeMultiplier": 0, "bursts": [[0, 40]],
             "sprite": "Work/solt3x3/dot",
             "sortingOrder": 146}}],
         "children": [{"name": "shell", "rect": rect((90, 90)), "components": [image(sprite="ui/gift_capsule_open")]}]},
        {"id": "capsule", "name": "gifi_capsule", "active": False, "rect": rect((80, 80)),
         "components": [image(sprite="ui/gift_capsule", raycastTarget=False),
                        {"type": "Rigidbody2D", "fields": {"gravityScale": 60}},
                        {"type": "CircleCollider2D", "fields": {"radius": 40}},
                        {"type": "gift_capsule", "fields": {"particle": "burst"}}]},
    ]
    gift = {"id": "gift", "name": "everyday_gift", "rect": rect((680, 1000)),
            "components": [image("#fff4dc"),
                           {"type": "Animator", "fields": {"controller": "ui/everyday_gift"}},
                           {"type": "animation_evnt"},
                           {"type": "nubu_rota_tip", "fields": {"game_tip": "tip"}}],
            "children": children}
    root = {"id": "root", "name": "everyday_gift_Fix", "rect": rect((720, 1280)), "layer": 5,
            "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 140}},
                           image("#00000066"),
                           {"type": "lerp_move_ani_public", "fields": {"o_localpos": [0, -1400, 0],
                                                                       "t_localpos": [0, 0, 0], "speed": 0.2}},
                           {"type": "Animator", "fields": {"controller": "ui/everyday_gift_Fix"}},
                           {"type": "animation_evnt"}],
            "children": [gift]}
    return {"objects": [root]}


def prize_popup():
    return {"objects": [{
        "id": "root", "name": "prop_get", "rect": rect((520, 560)), "layer": 5,
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 300}},
                       image("#fff8e8"), {"type": "animation_evnt"}],
        "children": [
            {"name": "title", "rect": rect((480, 60), (0, 230)), "components": [text("恭喜獲得", 40, "#8a3a10")]},
            {"name": "prop_get_manager", "components": [{"type": "gift_sprite_change"}]},
            {"name": "prop_sprite", "rect": rect((180, 180), (0, 90)),
             "components": [image(sprite="prop/prop_1", raycastTarget=False)]},
            {"name": "prop_name", "rect": rect((460, 50), (0, -30)), "components": [text("", 34)]},
            {"name": "prop_desc", "rect": rect((460, 120), (0, -120)), "components": [text("", 24)]},
            {"name": "ok_button", "rect": rect((200, 70), (0, -230)),
             "components": [image("#f2b630"),
                            {"type": "Button", "fields": {"onClick": [hub("prop_close", "root")]}}],
             "children": [{"name": "label", "rect": rect((200, 70)), "components": [text("收下", 30, "#ffffff")]}]}]}]}


# The wheel's own animation: the panel pops in and types its description, the player drags, the
# creature turns dizzy and the slow phase begins, and the prize follows the capsule.
WHEEL_CONTROLLER = {
    "parameters": [{"name": "go", "type": "trigger"}],
    "entry": "New State",
    "states": [
        {"name": "New State", "clip": {"length": 1, "loop": True}},
        {"name": "open", "clip": {"length": 0.6, "curves": [
            {"path": "", "property": "scale.x", "keys": [[0, 0.2], [0.3, 1.05], [0.6, 1]]},
            {"path": "", "property": "scale.y", "keys": [[0, 0.2], [0.3, 1.05], [0.6, 1]]}],
            "events": [{"time": 0, "function": "black_massk"}, {"time": 0.6, "function": "go_rota"}]}},
        {"name": "drag", "clip": {"length": 1, "loop": True}},
        {"name": "slow", "clip": {"length": 0.3, "events": [{"time": 0.1, "function": "wheel_go_slow"}]}},
        {"name": "wait_capsule", "clip": {"length": 1, "loop": True}},
        {"name": "prize", "clip": {"length": 1.5, "events": [{"time": 1.5, "function": "colon_dis"}]}},
    ],
    "transitions": [
        {"from": "New State", "to": "open", "conditions": [{"parameter": "go", "mode": "if"}]},
        {"from": "open", "to": "drag", "exitTime": 1},
        {"from": "drag", "to": "slow", "conditions": [{"parameter": "go", "mode": "if"}]},
        {"from": "slow", "to": "wait_capsule", "exitTime": 1},
        {"from": "wait_capsule", "to": "prize", "conditions": [{"parameter": "go", "mode": "if"}]},
    ]}

# The panel's closing by its close button: it shrinks away and goes.
PANEL_CONTROLLER = {
    "parameters": [{"name": "close", "type": "trigger"}],
    "entry": "idle",
    "states": [
        {"name": "idle", "clip": {"length": 1, "loop": True}},
        {"name": "close", "clip": {"length": 0.3, "curves": [
            {"path": "", "property": "scale.x", "keys": [[0, 1], [0.3, 0]]},
            {"path": "", "property": "scale.y", "keys": [[0, 1], [0.3, 0]]}],
            "events": [{"time": 0.3, "function": "godie"}]}},
    ],
    "transitions": [{"from": "idle", "to": "close", "conditions": [{"parameter": "close", "mode": "if"}]}]}


def write_controller(path, controller):
    with open(os.path.join(ROOT, path + ".controller"), "w", encoding="utf-8") as f:
        json.dump(controller, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("Work/solt3x3", panel())
    for clip_path, clip in CLIPS.items():
        write_clip(clip_path, clip)
    write("ui/everyday_gift_Fix", wheel_panel())
    write("ui/prop_get", prize_popup())
    write_controller("ui/everyday_gift", WHEEL_CONTROLLER)
    write_controller("ui/everyday_gift_Fix", PANEL_CONTROLLER)

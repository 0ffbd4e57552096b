#!/usr/bin/env python3
"""Writes the newcomer tutorial's resources assets/resources/obj/TeachPlayer/: the message panel
TeachMessage, the step objects Teachobj0 ... Teachobj13 (their hints, hint images, cover and
the controls that call step1Img and step2Img), the invitation-code prompt InviteCodeCheck and the
older practice mode's hands, texts and blockers PracticeGuide with their motions.

Run from the repository root after changing a step: python3 scripts/tutorial-prefabs.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "obj", "TeachPlayer")
BROWN = "#4a3320"


def rect(size, at=(0, 0)):
    return {"sizeDelta": list(size), "anchoredPosition": list(at)}


def text(value, size, color=BROWN):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "color": color,
                                       "raycastTarget": False}}


def hand(ident, at, point="down", follows=None):
    """A pointing hand that shakes between two ends beside its place; on the named object when
    `follows` names one."""
    x, y = at
    parts = [{"type": "Image", "fields": {"sprite": "TeachPlayer/hand_" + point, "raycastTarget": False}},
             {"type": "shakeAni", "fields": {"RightPos": [x, y, 0], "LeftPos": [x, y + 24, 0], "ShakeSpeed": 0.15}}]
    if not follows:
        return {"id": ident, "name": ident, "rect": rect((90, 90), at), "components": parts}
    # The holder sits on the object; the hand shakes inside it, above the object's centre.
    parts[1]["fields"].update({"RightPos": [0, 60, 0], "LeftPos": [0, 84, 0]})
    return {"id": ident, "name": ident, "rect": rect((90, 90), at),
            "components": [{"type": "teachPosSet", "fields": {"ObjName": follows}}],
            "children": [{"name": "hand", "rect": rect((90, 90), (0, 60)), "components": parts}]}


def bubble(ident, words, at, size=(420, 110)):
    return {"id": ident, "name": ident, "rect": rect(size, at),
            "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/bubble", "raycastTarget": False}}],
            "children": [{"name": "text", "rect": rect((size[0] - 30, size[1] - 20)), "components": [text(words, 28)]}]}


def control(ident, label, method, at):
    return {"id": ident, "name": ident, "rect": rect((230, 84), at),
            "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/control", "color": "#f2b630"}},
                           {"type": "Button", "fields": {"onClick": [{"target": "root", "method": method}]}}],
            "children": [{"name": "label", "rect": rect((230, 84)), "components": [text(label, 30, "#ffffff")]}]}


# Per step: (hints as (kind, args)), (hint images as (text, position)), cover?, controls, extra fields.
# Hints are hands ("hand", position, direction) and bubbles ("bubble", text, position).
STEPS = {
    0: ([("hand", (80, 420)), ("bubble", "點一下努嚕，打開牠的舞台", (0, 60)),
         ("hand", (-250, 420)), ("bubble", "點「狀態」看看努嚕的狀態", (0, 300))],
        [("認識你的努嚕", (0, -420)), ("看看牠的狀態", (0, -420))], True,
        [("step1", "打開努嚕", "step1Img", (-140, -540)), ("step2", "狀態", "step2Img", (140, -540))], {}),
    1: ([], [], False, [], {}),
    2: ([("hand", (-250, -420)), ("bubble", "點「種子」打開種子欄", (-100, -300)),
         ("hand", (-250, -420)), ("bubble", "回到農場", (-100, -300))],
        [("打開種子欄", (0, 420)), ("回到農場", (0, 420))], True,
        [("step1", "回到農場", "step1Img", (140, -540)), ("step2", "種子", "step2Img", (-140, -540))], {}),
    # The seed bar lies open along the bottom: the buttons sit above it and the hand on its first bag.
    3: ([("hand", (-125, -485), "down"), ("bubble", "把種子拖到第一塊田上", (0, 380))], [], True,
        [("step1", "回到農場", "step1Img", (140, -400)), ("step2", "種子", "step2Img", (-140, -400))], {}),
    4: ([("bubble", "點一下剛種好的田", (0, 380)), ("world_hand",),
         ("bubble", "這裡是作物的生長資訊", (0, 380)), ("hand", (250, 200), "up"),
         ("bubble", "看完後關掉資訊面板", (0, 260))],
        [("點田地看看", (0, 460))], True,
        [("step1", "回到農場", "step1Img", (140, -540)), ("step2", "種子", "step2Img", (-140, -540))], {}),
    5: ([], [], True,
        [("step1", "道具", "step1Img", (-140, -540)), ("step2", "種子", "step2Img", (140, -540))], {}),
    6: ([("hand", (0, -380), "down", "UI_prop"), ("bubble", "把生長道具拖到田上", (0, 380))], [], True,
        [("step1", "回到農場", "step1Img", (140, -540)), ("step2", "種子", "step2Img", (-140, -540))],
        {"Ins2DMask1": "obj/TeachPlayer/Cover1", "Ins2DMask2": "obj/TeachPlayer/Cover2"}),
    7: ([("bubble", "成熟後用鐮刀收成第一塊田", (0, 380))], [], False,
        [("step1", "回到農場", "step1Img", (140, -540)), ("step2", "種子", "step2Img", (-140, -540))], {}),
    8: ([("hand", (0, -60)), ("bubble", "點一下努嚕", (0, 60)),
         ("hand", (-80, 420)), ("bubble", "點「餵食」把果實餵給努嚕", (0, 300))],
        [("來餵努嚕", (0, -420)), ("選一個果實", (0, -420))], False,
        [("step1", "打開努嚕", "step1Img", (-140, -540)), ("step2", "餵食", "step2Img", (140, -540))], {}),
    9: ([], [], False, [("step1", "兌換", "step1Img", (0, -540))], {}),
    10: ([], [], False, [], {}),
    11: ([], [], False, [("step1", "兌換禮物", "step1Img", (0, -540))], {}),
    12: ([], [], False, [], {}),
    13: ([], [], False, [], {}),
}


INTRO_PAGES = ["努嚕是你的好夥伴，一起照顧農場吧", "種下種子，等作物成熟", "用鐮刀收成果實", "把果實餵給努嚕，牠會長大"]


def intro_pages():
    """The first step's strip of pages about the farm: swiped or turned with its arrows; the
    arrows move in on tall screens, the swipe hint shows while there are more than three pages
    and an arrow points at the creature's name on the first page."""
    def page(i, words):
        kids = [{"id": f"page_{i}_text", "name": "text", "rect": rect((300, 150), (0, 10)),
                 "components": [text(words, 28)]}]
        if i == 0:
            kids.append({"id": "name_arrow", "name": "name_arrow", "rect": rect((36, 36)),
                         "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/hand_down",
                                                                     "raycastTarget": False}},
                                        {"type": "ArrowPosSet", "fields": {"PlayerName": "page_0_text",
                                                                           "Spacing": 14}}]})
        return {"name": f"page_{i}", "rect": rect((320, 200)), "children": kids}

    def arrow(ident, x, turn, label):
        return {"id": ident, "name": ident, "rect": rect((60, 60), (x, 0)),
                "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/control", "color": "#f2b630"}},
                               {"type": "SetPos_Arrow"},
                               {"type": "Button", "fields": {"onClick": [{"target": "intro", "component": "PageClub_drag",
                                                                          "method": "GetTouchBut", "arg": turn}]}}],
                "children": [{"name": "label", "rect": rect((60, 60)), "components": [text(label, 30, "#ffffff")]}]}

    def on(event, method):
        return {"eventID": event, "callback": [{"target": "intro", "component": "PageClub_drag", "method": method}]}

    strip = {"id": "intro_strip", "name": "pages", "rect": rect((340, 220)),
             "children": [page(i, words) for i, words in enumerate(INTRO_PAGES)]}
    window = {"name": "window", "rect": rect((340, 220)), "components": [{"type": "RectMask2D"}],
              "children": [strip]}
    swipe = {"name": "swipe_hint", "rect": rect((44, 44), (0, -118)),
             "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/hand_up", "raycastTarget": False}},
                            {"type": "ArrowShow", "fields": {"ItemView": "intro_strip"}}]}
    return {"id": "intro", "name": "intro_pages", "rect": rect((480, 280), (0, -190)),
            "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/message_bg"}},
                           {"type": "lerp_move_ani_public", "fields": {"go_move": True}},
                           {"type": "PageClub_drag", "fields": {"pageClub": "intro_strip", "arrow1": "intro_prev",
                                                                "arrow2": "intro_next"}},
                           {"type": "EventTrigger", "fields": {"triggers": [on(2, "GetTouchDown"), on(5, "GetDrag"),
                                                                            on(3, "GetTouchUp")]}}],
            "children": [window, swipe, arrow("intro_prev", -205, 0, "<"), arrow("intro_next", 205, 1, ">")]}


def step(number):
    hints, images, covered, controls, extra = STEPS[number]
    children, hint_ids, image_ids = [], [], []
    if covered:
        children.append({"id": "mask", "name": "Mask", "rect": rect((720, 1280)),
                         "active": False, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.25], "raycastTarget": False}}]})
    for i, h in enumerate(hints):
        ident = f"hint_{i}"
        if h[0] == "hand":
            children.append(hand(ident, *h[1:]))
        elif h[0] == "bubble":
            children.append(bubble(ident, *h[1:]))
        else:
            # A hand that leaves the step object for the field: a sprite in the world.
            children.append({"id": ident, "name": "field_hand", "transform": {"scale": [0.5, 0.5, 0.5]},
                             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "TeachPlayer/hand_down",
                                                                                 "sortingOrder": 40}},
                                            {"type": "shakeAni", "fields": {"ShakeSpeed": 0.15}},
                                            {"type": "teachPosSetHand", "fields": {"shakeAni": ident}}]})
        hint_ids.append(ident)
    for i, (words, at) in enumerate(images):
        ident = f"img_{i}"
        children.append({"id": ident, "name": ident, "rect": rect((560, 90), at),
                         "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/banner"}}],
                         "children": [{"name": "text", "rect": rect((520, 80)), "components": [text(words, 32)]}]})
        image_ids.append(ident)
    for ident, label, method, at in controls:
        children.append(control(ident, label, method, at))
    if number == 0:
        children.append(intro_pages())
    fields = {"TeachUI": hint_ids, "IMG": image_ids}
    if covered:
        fields["Mask"] = "mask"
    fields.update(extra)
    root = {"id": "root", "name": f"Teachobj{number}", "rect": rect((720, 1280)), "layer": 5,
            "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 160}},
                           {"type": f"Teachobj{number}", "fields": fields},
                           {"type": "animation_evnt"}],
            "children": children}
    return {"objects": [root]}


def message():
    """The message card, narrow enough for the gap between the heads-up display's side columns
    on a tall phone and low enough for the gap between the field and the bar that opens along
    the bottom. It starts below the field; TeachMessage moves it over the stat rows while the
    creature stage is open. It is drawn at the stage's order, so over a stage opened before
    it and under every panel opened after it."""
    panel = {"id": "panel", "name": "message", "rect": rect((310, 96), (0, -410)), "transform": {"scale": [0, 0, 0]},
             "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/message_bg"}},
                            {"type": "ui_message", "fields": {"size1": [0, 0, 0], "size2": [1, 1, 1], "speed": 0.3}},
                            {"type": "Button", "fields": {"onClick": [{"target": "root", "component": "TeachMessage",
                                                                       "method": "touch_pro"}]}}],
             "children": [
                 {"name": "mascot", "rect": rect((40, 40), (-140, 38)),
                  "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/guide", "raycastTarget": False}}]},
                 {"id": "text", "name": "text", "rect": rect((286, 66), (0, 8)),
                  "components": [text("", 18)]},
                 {"name": "touch_hint", "rect": rect((120, 18), (90, -36)),
                  "components": [text("點一下繼續", 14, "#8a6a40")]}]}
    cancel = {"id": "cancel", "name": "cancel_canvas", "rect": rect((720, 1280)), "active": False,
              "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 149}},
                             {"type": "Image", "fields": {"color": [0, 0, 0, 0.3], "raycastTarget": False}}]}
    root = {"id": "root", "name": "TeachMessage", "rect": rect((720, 1280)), "layer": 5,
            "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 130}},
                           {"type": "TeachMessage", "fields": {"message_text": "text", "cancel_canvas": "cancel",
                                                               "ui_Message": "panel"}}],
            "children": [cancel, panel]}
    return {"objects": [root]}


def cover(number, at):
    """The growth-prop step's covers: a light frame around the prop bar and the first plot."""
    return {"objects": [{"id": "root", "name": f"Cover{number}", "transform": {"position": [at[0], at[1], -1],
                                                                               "scale": [2.4, 2.4, 1]},
                         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "TeachPlayer/cover",
                                                                             "sortingOrder": 39}}]}]}


def yes_no_box(ident, words, at, extra=(), yes=None, no=None, shown=False):
    """A yes/no box of the prompt; `yes` and `no` are the methods its buttons call, if any."""
    def button(kind, label, x, method):
        entries = [{"eventID": 3, "callback": [{"target": "root", "component": "InviteCodeCheck", "method": method}]}] \
            if method else []
        return {"id": f"{ident}_{kind}", "name": kind, "rect": rect((200, 80), (x, -115)),
                "components": [{"type": "Image", "fields": {"sprite": "ui/button_" + kind,
                                                            "color": "#f2b630" if kind == "yes" else "#9a8a7a"}},
                               {"type": "EventTrigger", "fields": {"triggers": entries}}],
                "children": [{"name": "label", "rect": rect((200, 80)), "components": [text(label, 32, "#ffffff")]}]}
    return {"id": ident, "name": ident, "rect": rect((580, 360), at),
            "transform": {"scale": [1, 1, 1] if shown else [0, 0, 0]},
            "components": [{"type": "Image", "fields": {"sprite": "ui/ui_messageYesNoVer002_bg", "color": "#fff8e8"}},
                           {"type": "ui_message", "fields": {"size1": [0, 0, 0], "size2": [1, 1, 1],
                                                             "touch": shown}},
                           {"type": "ui_messageYesNoVer002", "fields": {"Body": f"{ident}_body",
                                                                        "m_EventTrigger": f"{ident}_yes",
                                                                        "m_EventTrigger_No": f"{ident}_no"}}],
            "children": [{"id": f"{ident}_body", "name": "Body", "rect": rect((520, 120), (0, 100)),
                          "components": [text(words, 32)]}, *extra,
                         button("yes", "是" if yes else "確定", 120, yes), button("no", "否" if no else "沒有", -120, no)]}


def invite():
    code_input = {"id": "input", "name": "InputField", "rect": rect((460, 72), (0, 10)),
                  "components": [{"type": "Image", "fields": {"color": "#ffffff"}},
                                 {"type": "InputField", "fields": {"textComponent": "input_text",
                                                                   "placeholder": "input_hint", "contentType": 0}}],
                  "children": [{"id": "input_hint", "name": "hint", "rect": rect((440, 64)),
                                "components": [text("輸入好友的ID", 28, "#b0a090")]},
                               {"id": "input_text", "name": "text", "rect": rect((440, 64)),
                                "components": [text("", 30)]}]}
    ask = yes_no_box("AskInvite", "你有好友的邀請碼嗎？", (0, 0), yes="YesButton", no="NoButton", shown=True)
    # The code box's buttons get their entries from the hub when it offers the prompt.
    send = yes_no_box("SendInviteCode", "請輸入邀請碼", (0, 0), extra=(code_input,))
    root = {"id": "root", "name": "InviteCodeCheck", "rect": rect((720, 1280)), "layer": 5,
            "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 155}},
                           {"type": "Image", "fields": {"color": [0, 0, 0, 0.3]}},
                           {"type": "AddAction"},
                           {"type": "InviteCodeCheck", "fields": {"AskInvite": "AskInvite",
                                                                  "SendInviteCode": "SendInviteCode",
                                                                  "Input": "input"}}],
            "children": [ask, send]}
    return {"objects": [root]}


PRACTICE_TEXTS = ["把畫面拉近一點，看看你的田地", "點一塊田地，選好要種的地方", "把種子拖到選好的田上",
                  "點一下種好的田，看看作物的資訊", "點「加速」讓作物馬上成熟", "用鐮刀把成熟的作物收成"]


def motion(name, prop, keys, loop=True):
    """A controller of one state that moves its object along `prop` (a hint hand's motion)."""
    return {"entry": name, "states": [{"name": name, "clip": {"length": keys[-1][0], "loop": loop,
                                                               "curves": [{"path": "", "property": prop,
                                                                           "keys": keys}]}}]}


def practice():
    """The practice mode's guide: two hands on the field (come closer, touch a plot), and on a
    canvas the cover, three blockers, the hands to the seed bar, the panel's speed-up, the
    sickle and the panel swipe, the texts and the finish image. teachYou on "Game_manager"
    shows and hides them."""
    def field_hand(ident, at):
        return {"id": ident, "name": ident, "transform": {"position": [at[0], at[1], -1], "scale": [0.6, 0.6, 0.6]},
                "children": [{"id": ident + "_sprite", "name": "sprite", "active": False,
                              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "TeachPlayer/hand_down",
                                                                                  "sortingOrder": 41}}]}]}

    def picture(ident, at, point="down", extra=()):
        return {"id": ident, "name": "sprite", "active": False, "rect": rect((90, 90), at),
                "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/hand_" + point,
                                                            "raycastTarget": False}}], "children": list(extra)}

    def blocker(ident, size, at=(0, 0)):
        return {"id": ident, "name": ident, "active": False, "rect": rect(size, at),
                "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0]}}]}

    def animated(ident, name, controller, children, on=True):
        return {"id": ident, "name": name, "rect": rect((90, 90)),
                "components": [{"type": "Animator", "enabled": on, "fields": {"controller": "obj/TeachPlayer/" + controller}}],
                "children": children}

    texts = [bubble(f"text_{i + 1}", words, (0, 420), (460, 110)) for i, words in enumerate(PRACTICE_TEXTS)]
    for t in texts:
        t["active"] = False
    swipe_text = bubble("text_7", "左右滑動，看看其他田地", (0, 140), (420, 100))
    canvas = {"name": "practice_canvas", "rect": rect((720, 1280)), "layer": 5,
              "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 125}}],
              "children": [
                  {"id": "mask", "name": "teachyou_mask", "active": False, "rect": rect((720, 1280)),
                   "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.15]}}]},
                  blocker("block_club", (170, 1280), (275, 0)),
                  blocker("block", (720, 1280)),
                  blocker("block_notian", (720, 760), (0, 60)),
                  animated("hand_3", "ui_hand_3", "handpapa3", [picture("hand_3_sprite", (-300, 0))], on=False),
                  {"id": "hand_4", "name": "ui_hand_4", "rect": rect((90, 90)),
                   "children": [picture("hand_4_sprite", (250, -330), "up")]},
                  animated("hand_5_club", "hand_5", "hand_5",
                           [{"id": "hand_5", "name": "ui_hand_5", "rect": rect((90, 90)),
                             "children": [picture("hand_5_sprite", (0, 250))]}], on=False),
                  animated("hand_6_3_club", "hand_6_3", "hand_6_3",
                           [animated("hand_6_3", "ui_handpapa_6-3", "handpapa_6-3",
                                     [picture("hand_6_3_sprite", (0, 0), "up", [swipe_text])], on=False)]),
                  {"id": "text_img", "name": "text_img", "active": False, "rect": rect((100, 135), (-250, 420)),
                   "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/guide", "raycastTarget": False}}]},
                  *texts,
                  {"id": "finish", "name": "finish_img", "active": False, "rect": rect((420, 200)),
                   "components": [{"type": "Image", "fields": {"sprite": "TeachPlayer/banner"}}, {"type": "Button"}],
                   "children": [{"name": "text", "rect": rect((380, 160)), "components": [text("練習完成！", 40)]}]}]}
    root = {"name": "PracticeGuide", "children": [field_hand("hand_1", (0, 3)), field_hand("hand_2", (0, 0)), canvas]}
    return {"objects": [root]}


def write(name, content):
    path = os.path.join(ROOT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(ROOT, exist_ok=True)
    write("TeachMessage", message())
    for number in STEPS:
        write(f"Teachobj{number}", step(number))
    write("Cover1", cover(1, (-2.5, -0.5)))
    write("Cover2", cover(2, (0, -5.5)))
    write("InviteCodeCheck", invite())
    write("PracticeGuide", practice())
    motions = {"handpapa3": motion("handpapa3", "position.y", [[0, -500], [0.5, -470], [1, -500]]),
               "hand_5": motion("hand_5", "position.x", [[0, 270], [0.6, 200], [1.2, 270]]),
               "hand_6_3": motion("hand_6_3", "position.y", [[0, -40], [0.3, 0]], loop=False),
               "handpapa_6-3": motion("handpapa_6-3", "position.x", [[0, 120], [0.8, -120], [1.2, 120]])}
    for name, controller in motions.items():
        with open(os.path.join(ROOT, name + ".controller"), "w", encoding="utf-8") as f:
            json.dump(controller, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

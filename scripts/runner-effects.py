#!/usr/bin/env python3
"""Writes the runner player's effect templates RunRun3/Effects/* (the registry's entries for the
player and its power-ups) and the road's pickups RunRun3/Pickups/* (named as the player collects
them, each kept on one piece in its Probability)."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "resources" / "RunRun3"


def write(folder, name, components, scale=1.0, children=None, file=None):
    o = {"name": name, "transform": {"scale": [scale, scale, 1]}, "components": components}
    if children:
        o["children"] = children
    (root / folder).mkdir(parents=True, exist_ok=True)
    (root / folder / f"{file or name}.json").write_text(json.dumps({"objects": [o]}, ensure_ascii=False, indent=1) + "\n")


def picture(p, order=50):
    return {"type": "SpriteRenderer", "fields": {"sprite": p, "sortingOrder": order}}


trigger = {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}}
write("Effects", "JumpDownEffect", [picture("RunRun3/Effects/dust", 45)], 0.8)
write("Effects", "BlockEffect", [picture("effect/plane_spark", 60)], 1.2)
write("Effects", "BananaEffect", [picture("RunRun3/Effects/flash", 60)], 0.9)
write("Effects", "BananaBreak", [picture("ui/gift_capsule_open", 60)], 1.1)
write("Effects", "NaNi!", [picture("RunRun3/Effects/nani", 70)], 1.3, file="NaNi")
write("Effects", "FruitDef", [picture("RunRun3/Pickups/banana", 55),
                              {"type": "Rigidbody2D", "fields": {"bodyType": 1}}, trigger,
                              {"type": "FruitDef", "fields": {"dis": 1.6, "wadd": 4}}], 0.7)
write("Effects", "FruitAtk", [picture("RunRun3/Pickups/banana", 55), {"type": "Rigidbody2D"},
                              {"type": "CircleCollider2D", "fields": {"radius": 0.3}}], 0.6)
write("Effects", "BananaMeteor", [picture("RunRun3/Effects/meteor", 55),
                                  {"type": "Rigidbody2D", "fields": {"bodyType": 1}}, trigger,
                                  {"type": "RunRun3.BananaMeteor", "fields": {"MoveDirect": [0.35, -1, 0]}}], 1.2)
for name, pic, chance in [("Banana", "banana", 3), ("BananaDef", "shield", 4), ("BananaFire", "fire", 5), ("Heart", "heart", 3)]:
    write("Pickups", name, [picture(f"RunRun3/Pickups/{pic}", 30), trigger,
                            {"type": "RunRun3.BananaIns", "fields": {"Probability": chance}}], 0.8)

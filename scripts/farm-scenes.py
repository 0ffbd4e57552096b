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


SCENERY = {"txg_1": [windmill, flowers]}
# Objects of every farm map that the layout does not carry: the wait for a new creature.
EVERY_FARM = [{"name": "getNewNubu", "components": [{"type": "getNewNubu"}]}]

if __name__ == "__main__":
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"
    for code in VIEWPOINTS:
        (root / f"{code}.json").write_text(scene(code), encoding="utf-8")

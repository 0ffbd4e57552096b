#!/usr/bin/env python3
"""Writes the runner's road pieces assets/resources/RunRun3/Road/road_00 ... road_13: one
template per row of the road generator's join table, each a surface line on the ground layer
with its soil, grass and decorations.

A piece's surface starts where the piece before it ends: after a "Road" at the join table's
offset (dx, dy) a piece begins at local (17.7 - dx, -dy), and a "Road" after it begins at that
row's offset, which is where the piece ends; "TreeRoad" and "UPTnuuelRoad" run on further, to
where the other rows after them begin, so that no join leaves a hole in the ground.

Run from the repository root after changing a piece: python3 scripts/runner-prefabs.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "RunRun3")
GROUND = 10  # the layer "PostProcessing"
BOTTOM = -14.0

# Surface lines (local x, y) of the ten kinds of piece, from the entry to the exit.
SURFACES = {
    "Road": [(0, 0), (17.7, 0)],
    "BreakRoad": [(0, 0), (17.7, 0)],
    "TunnelRoad": [(0, 0), (17.7, 0)],
    "UpRoad": [(0, -1.72), (5, -1.72), (13, 0.78), (17.7, 0.78)],
    "DownRoad": [(0, 0.8), (5, 0.8), (13, -1.77), (17.7, -1.77)],
    "UpStep": [(0, 0), (11, 0), (11, 3.1), (17.7, 3.1)],
    "UPUPRoad": [(0, -5), (3, -5), (14, 2.5), (17.7, 2.5)],
    "TreeRoad": [(-0.9, -0.5), (3, -0.5), (3, 2), (8, 2), (8, 4.5), (13, 4.5), (13, 7.7), (20.5, 7.7)],
    "UpStep2": [(-2.98, 0), (8, 0), (8, 2.5), (17, 2.5), (17, 5), (26.75, 5)],
    "UPTnuuelRoad": [(-3.4, 2.5), (20.7, 2.5)],
}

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


def piece(row):
    name, decorations = ROWS[row]
    points = SURFACES[name]
    # The line runs a little past both ends so that joins leave no gap.
    line = [(points[0][0] - 0.3, points[0][1])] + points + [(points[-1][0] + 0.3, points[-1][1])]
    children = [{"name": "ground", "layer": GROUND,
                 "components": [{"type": "EdgeCollider2D", "fields": {"points": [[x, y] for x, y in line]}}]}]
    children += soil(points)
    for picture, x, lift, size in decorations:
        children.append(sprite("decoration", (x, height_at(points, x) + lift), (size, size), picture, 3))
    if name == "BreakRoad":
        # A rock across the road that a stomp breaks.
        children.append({"name": "rock", "tag": "CanBreak", "layer": GROUND, "transform": {"position": [9, 0.9, 0]},
                         "components": [{"type": "BoxCollider2D", "fields": {"size": [1.6, 1.8]}}],
                         "children": [sprite("picture", (0, 0), (1.8, 1.8), "RunRun3/rock", 3)]})
    if name in ("TunnelRoad", "UPTnuuelRoad"):
        base = points[0][1]
        x0, x1 = (5, 12) if name == "TunnelRoad" else (3, 11)
        children.append({"name": "ceiling", "layer": GROUND, "transform": {"position": [(x0 + x1) / 2, base + 5.4, 0]},
                         "components": [{"type": "BoxCollider2D", "fields": {"size": [x1 - x0, 1.2]}}],
                         "children": [sprite("picture", (0, 0), (x1 - x0, 1.2), "RunRun3/ground", 2)]})
    return {"objects": [{"name": name, "children": children}]}


def main():
    os.makedirs(os.path.join(ROOT, "Road"), exist_ok=True)
    for row in range(len(ROWS)):
        with open(os.path.join(ROOT, "Road", "road_%02d.json" % row), "w", encoding="utf-8") as f:
            json.dump(piece(row), f, ensure_ascii=False, separators=(",", ": "))
            f.write("\n")


if __name__ == "__main__":
    main()

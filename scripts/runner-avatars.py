#!/usr/bin/env python3
"""Writes the avatar templates PlayerBody/A0 … PlayerBody/A17: each is the runner's player
PlayerBody/PlayerBody wearing the head picture of its avatar code."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "resources" / "PlayerBody"
for n in range(18):
    doc = {"objects": [{"include": "PlayerBody/PlayerBody", "name": f"A{n}", "overrides": [
        {"path": "Root Unit 0/head", "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"HeadImg/A{n}"}}]}]}]}
    (root / f"A{n}.json").write_text(json.dumps(doc, ensure_ascii=False) + "\n")

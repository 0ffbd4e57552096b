/*
 * Keeps this object beside a player's name: start looks up the canvas, and update measures the
 * text on it and moves the object there.
 */
#include "shell/ArrowPosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/TextSpacing.h"

void ArrowPosSet::start() {
    // Both names are tried, so "Canvas" wins when both have one; if neither does, the bound
    // MainCanvas stays.
    for (const char* name : {"main_canvas", "Canvas"})
        if (engine::GameObject* g = engine::GameObject::find(name))
            if (auto* canvas = g->getComponent<engine::Canvas>()) MainCanvas = canvas;
}

void ArrowPosSet::update() {
    engine::Text* name = PlayerName.get();
    if (!name) return;
    TextSpacing finder;
    engine::Vector3 at = finder.GetPosAtText(MainCanvas.get(), name, 1);
    // Shifts sideways only: x 120 with a Spacing of 10 gives 130.
    at.x += Spacing;
    transform()->setPosition(at);
}

void ArrowPosSet::bind(engine::TypeBuilder<ArrowPosSet>& type) {
    type.field("PlayerName", &ArrowPosSet::PlayerName)
        .field("Spacing", &ArrowPosSet::Spacing)
        .field("OPos", &ArrowPosSet::OPos)
        .field("MainCanvas", &ArrowPosSet::MainCanvas);
}

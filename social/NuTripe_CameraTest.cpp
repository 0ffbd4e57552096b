/*
 * Slides the named children of "BackGround" against the camera's sideways movement. The start
 * position and one record per layer are taken in start; update then computes each place from that
 * record instead of adding up steps. A layer that passes the limit is replaced by a shifted copy
 * with a fresh record.
 */
#include "social/NuTripe_CameraTest.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace NuTripe {

void CameraTest::start() {
    O_Pos = transform()->position();
    if (engine::Transform* background = transform()->find("BackGround"))
        for (engine::Transform* child : background->children())
            layers.push_back({engine::Ref<engine::GameObject>(child->gameObject()), 0, child->localPosition()});
}

// Finds the object's record, or makes one that starts from its present place and camera distance.
// The pointer lasts only until layers next grows or shrinks.
CameraTest::Layer* CameraTest::layerOf(engine::GameObject& object) {
    for (Layer& l : layers)
        if (l.object.get() == &object) return &l;
    layers.push_back({engine::Ref<engine::GameObject>(&object), NowDis, object.transform()->localPosition()});
    return &layers.back();
}

void CameraTest::update() {
    NowDis = transform()->position().x - O_Pos.x;
    engine::Transform* background = transform()->find("BackGround");
    if (!background) return;
    // A copy of the list, because the loop adds children to the same parent.
    const std::vector<engine::Transform*> children = background->children();
    for (engine::Transform* child : children) {
        engine::GameObject* g = child->gameObject();
        // A replaced layer may still be listed here; sliding it again could make a second copy.
        if (g->isBeingDestroyed()) continue;
        const std::string name = g->name();
        float rate = 0;
        if (name == "Tree1")
            rate = Speed1;
        else if (name == "Tree2")
            rate = Speed2;
        else if (name == "Tree3")
            rate = Speed3;
        else if (name == "Clound")
            rate = Speed4;
        else
            continue;
        Layer* layer = layerOf(*g);
        // With Str 1, rate 0.5 and a start at x 16, a camera 10 further right puts the layer at
        // 11.
        child->setLocalPosition(layer->O_Pos - engine::Vector3{(NowDis - layer->NowDis) * Str * rate, 0, 0});
        const engine::Vector3 at = child->localPosition();
        if (std::fabs(at.x) <= MaxDis) continue;
        engine::GameObject* copy = engine::instantiate(*g, background);
        if (!copy) continue;
        // Layers are picked by exact name, so a copy named otherwise would stand still.
        copy->setName(name);
        // With MaxDis 20, a layer at -20.5 comes back at 14.51.
        const engine::Vector3 moved{at.x < 0 ? at.x + kSceneryWidth : at.x - kSceneryWidth, at.y, at.z};
        copy->transform()->setLocalPosition(moved);
        layers.push_back({engine::Ref<engine::GameObject>(copy), NowDis, moved});
        std::erase_if(layers, [g](const Layer& l) { return l.object.get() == g; });
        engine::destroy(g);
    }
}

void CameraTest::bind(engine::TypeBuilder<CameraTest>& type) {
    type.field("Speed1", &CameraTest::Speed1)
        .field("Speed2", &CameraTest::Speed2)
        .field("Speed3", &CameraTest::Speed3)
        .field("Speed4", &CameraTest::Speed4)
        .field("Str", &CameraTest::Str)
        .field("MaxDis", &CameraTest::MaxDis);
}

}  // namespace NuTripe

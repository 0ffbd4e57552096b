#pragma once
// NuTripe.CameraTest: the street's background layers under its child "BackGround" (trees in
// three rows and clouds) slide at their own rates as the camera moves, and a layer that has
// moved past MaxDis comes back a scenery width further on. Each layer's own distance and start
// are kept here (the runner's scenery record lives in a layer above the village).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class CameraTest : public engine::Component {
public:
    static void bind(engine::TypeBuilder<CameraTest>& type);

    static constexpr float kSceneryWidth = 35.01f;

    float NowDis = 0;
    engine::Vector3 O_Pos;
    float Speed1 = 0, Speed2 = 0, Speed3 = 0, Speed4 = 0;
    float Str = 1;
    float MaxDis = 20;

    struct Layer {
        engine::Ref<engine::GameObject> object;
        float NowDis = 0;
        engine::Vector3 O_Pos;
    };
    std::vector<Layer> layers;

protected:
    void start() override;
    void update() override;

private:
    Layer* layerOf(engine::GameObject& object);
};

}  // namespace NuTripe

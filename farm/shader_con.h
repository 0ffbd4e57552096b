#pragma once
// shader_con (on a soil meter): hands the meter's gradient to its material each frame and
// turns the meter red while its gauge is out of range (water below 50 or above 100,
// fertiliser below 50; the unrounded shown values of the soil gauge).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class earth_info_con;

class shader_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<shader_con>& type);

    bool muck = false;
    bool water = false;
    std::vector<engine::Color> color;
    std::vector<float> color_pos;
    engine::MaterialPtr GetMaterial;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color o_color;
    engine::Ref<earth_info_con> GetInfo_Con;

    // Whether a meter of that kind shows red at these shown values.
    static bool outOfRange(bool muckMeter, float realWater, float realMuck);

protected:
    void start() override;
    void update() override;
};

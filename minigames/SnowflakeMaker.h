#pragma once
// SnowflakeMaker: lets a snowflake appear now and then along the line from R to L, unless it
// rains or the winter event is over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class weather_manager;

class SnowflakeMaker : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SnowflakeMaker>& type);

    std::vector<engine::SpritePtr> sprites;
    engine::Ref<engine::GameObject> R_Snowflake;
    float size = 0.5f;
    engine::Vector3 R;
    engine::Vector3 L;
    float insTime = 0;
    engine::Ref<weather_manager> GetManager;

    void insSnowflake();

protected:
    void start() override;
    void update() override;
};

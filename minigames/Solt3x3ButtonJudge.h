#pragma once
// Solt3x3ButtonJudge: shows the machine's state on its start/stop and auto buttons, keeps the
// farm's status bar drawn above the panel while it is open, and locks the farm camera while the
// panel exists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class Canvas;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine
class Solt3x3;

class Solt3x3ButtonJudge : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Solt3x3ButtonJudge>& type);

    static constexpr int kRaise = 50;

    engine::Ref<engine::Image> b_Start;
    engine::Ref<engine::Image> b_Auto;
    std::vector<engine::SpritePtr> StartImg;
    std::vector<engine::SpritePtr> AutoImg;
    engine::Ref<Solt3x3> GetSolt;
    engine::Ref<engine::Canvas> UI_Status;
    engine::Ref<engine::Canvas> MainBackGround;
    int OrderSave1 = 0;
    int OrderSave2 = 0;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void order(int lowered);
};

#pragma once
// Zongzi: the rice dumpling of the Dragon Boat Festival, shown only from 25 to 27 June 2020. It
// stays in place and only turns; a tap spins it and, once per 1.5 s, opens its information panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

class Zongzi : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Zongzi>& type);

    static constexpr const char* kPanel = "ui/Zongzi_Info";
    static constexpr float kPanelDelay = 1.5f;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    float moverota = 50;
    engine::Vector3 pos;
    bool Open = false;

    void Click();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine InsUI();
};

#pragma once
// NuSun_Shop (the stall "ui/NuSun_Shop"): the fruit trader's greeting and the trade button,
// which opens the fruit market "ui/NusumExchange" over the stall, one at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class text_type_write_pro;

class NuSun_Shop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NuSun_Shop>& type);

    static constexpr const char* kLineFile = "/NuSun_Shop.txt";

    engine::Ref<text_type_write_pro> BossSay;
    engine::Ref<engine::GameObject> SaySomething_1;
    engine::Ref<engine::GameObject> TitleBackGround;
    engine::Ref<engine::GameObject> GroUI;

    void CallNuSun();

protected:
    void awake() override;

private:
    engine::Routine LoadTxt();
};

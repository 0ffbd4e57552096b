#pragma once
// scenes_change: the farm scene's scene changes (the pest battle and the further scene at
// build index 4), the record of the farm scene a battle returns to, and the daily spin of
// the current farm with the sparkle "EasterEggEffect" that announces it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
class Animator;
class AudioSource;
class Image;
}  // namespace engine

class scenes_change : public engine::Component {
public:
    static void bind(engine::TypeBuilder<scenes_change>& type);

    static constexpr int kBattleScene = 5;
    static constexpr int kFurtherScene = 4;
    static constexpr const char* kSpunToday = "無法使用\n今天已經努嚕轉轉過了喔!";
    static constexpr const char* kNothingPlanted = "無法使用\n有種植才可以轉喔!";
    static constexpr const char* kSpinPanel = "ui/everyday_gift_Fix";

    engine::Ref<engine::Animator> ani_b;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Image> EasterEgg;
    std::int32_t FarmCount = 0;

    void every_gift_ani();
    void load_s();
    void load_battle();
    void scale_12();
    void scale_1() {}
    void GiftTest();
    // The sparkle shows while the current farm has not spun today and has a planted plot.
    void CheckEasterEgg();

protected:
    void start() override;
    void update() override { CheckEasterEgg(); }

private:
    void openSpinPanel();
    engine::Routine scaleTowards(float target);
    engine::Routine press();
};

#pragma once
// UI_elf_exe: the creature's level badge ("12級", the percentage and a filled bar), drawn
// once when it is created; on very tall screens it is made a little smaller and moved.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_elf_exe : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_elf_exe>& type);

    // Screens taller than this (height over width) get the smaller badge.
    static constexpr float kTallScreen = 2.1f;

    engine::Ref<engine::Text> LV;
    engine::Ref<engine::Text> ExePercent;
    engine::Ref<engine::Image> ExeImg;

protected:
    void awake() override;
};

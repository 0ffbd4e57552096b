#pragma once
// UI_NewNubuTip (the card "ui/UI_NewNubuTip"): introduces a new creature's kind, the first one
// and each one after a death. Its button closes the card and sends the creature's picture
// flying home to the farm creature, which then shows again as it rests.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Sys_Mascot.h"
#include "state/ports/UI_NewNubuTipPort.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_NewNubuTip : public engine::Component, public UI_NewNubuTipPort {
public:
    static void bind(engine::TypeBuilder<UI_NewNubuTip>& type);

    Sys_Mascot Mascot;
    engine::Ref<engine::Text> StyleName, VIT, STR, MP, DESC;
    engine::Ref<engine::GameObject> ani;
    engine::Ref<engine::GameObject> elf_obj;

    void setMascot(const Sys_Mascot& kind) override { Mascot = kind; }
    void ButtonClick();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine NubuGOHome();
    bool closing_ = false;
};

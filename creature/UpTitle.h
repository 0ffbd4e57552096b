#pragma once
// UpTitle (the title bar of the creature stage, a child of the panel root): shows the creature
// kind's name and character, closes the stage and opens the character description.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventTrigger;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class NuruStage_manager;

class UpTitle : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UpTitle>& type);

    engine::Ref<engine::EventTrigger> NuruStatus;
    engine::Ref<engine::EventTrigger> Close;
    engine::Ref<engine::Text> StyleText;
    engine::Ref<engine::Text> StyleName;

    // Closes the stage: music stops unsaved, the farm creature comes back, the panel slides
    // out and leaves the open-window stack (and the village's screen mask goes off).
    void CloseBut();
    // The character description pop-up.
    void LookStatus();

protected:
    void start() override;

private:
    // The second-layout controller on the sibling "find_nubu_manager", if that is what it holds.
    NuruStage_manager* stage() const;
};

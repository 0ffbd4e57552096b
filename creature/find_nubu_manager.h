#pragma once
// find_nubu_manager (on "find_nubu_manager" of the first stage layout "ui/find_nubu"): the
// stage's operations (creature/CreatureStage.h) over the first layout's panel. The creature is a mood
// object spawned from "obj/<mood key>", the tabs are panels parked off screen and moved in,
// and stroking goes through the mood object's NoneMood_AddAni (each step written into the
// creature record).
#include <cstdint>
#include <string>

#include "creature/CreatureStage.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class NoneMood_AddAni;
class elf_eat_managerV2;

class find_nubu_manager : public CreatureStage {
public:
    static void bind(engine::TypeBuilder<find_nubu_manager>& type);

    std::string nuruStyleDetail;
    engine::Ref<engine::GameObject> ui_nubu_tombstone;
    engine::Vector3 O_hearPos;
    engine::Ref<engine::Text> StyleTitle;
    engine::Ref<elf_eat_managerV2> elf_Eat_;

    // Item strip (creature/find_nubu_manager_strips.cpp): builds it on top of what the holder
    // holds (the caller removes old items), clears the holder, opens the prop bag in creature mode.
    void ins_prop() override;
    void desProp();
    void open_prop_ui();
    void get_intimate() override;
    void nubu_tombstoneApear() override;
    void update_from_eat() {}
    // Tabs: the chosen panel moves in, the others are parked off screen.
    void but_ui_hotoon() { openTab(ui_hotoon.get()); }
    void but_ui_property() override { openTab(ui_property.get()); }
    void but_ui_belly();
    void but_ui_FalseToTrue() { openTab(ui_FalseToTrue.get()); }
    void nubuBossMove();
    void dragNubuBoss();
    void stopDragNubuBoss();
    void NubuBackScenes() override;
    void BugFixSleep1_3();
    void ButNuruStyle();

protected:
    void start() override;
    void update() override;

private:
    NoneMood_AddAni* moodStroke() const;
    engine::Routine FixSprite();
    engine::Routine PlaySound(std::string ObjName);
    engine::Routine SetOutTag() override;
    void openTab(engine::GameObject* chosen);
    void placeWash();
    Enum_am_status statusCode();
    void showCreature(bool shown) override;
    bool creatureShown() const override;
    engine::GameObject* placeMusicObject(const engine::Prefab& templ) override;
    // The scene's "heart_text_effect".
    engine::ParticleSystem* risingEffect() override;
    // The creature jumps.
    void answerOrder() override;

    engine::Ref<engine::GameObject> styleBox_;
};

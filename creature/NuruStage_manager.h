#pragma once
// NuruStage_manager (on "find_nubu_manager" of the stage panel "ui/find_nubuV2"): the creature
// close up. At its creation it takes the farm creature off the field, shows the face, voice
// and spoken line that its intimacy, talk level and status choose, the intimacy heart, the
// grave of a dead creature and the tag of one on an outing. The first tab button moves it
// from the large layout to the small one with the tab under the creature; the closing
// sequence puts the farm creature back.
#include <cstdint>
#include <string>

#include "creature/CreatureStage.h"
#include "engine/core/Ref.h"
#include "model/Sys_Mascot.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class NuruStage_manager : public CreatureStage {
public:
    static void bind(engine::TypeBuilder<NuruStage_manager>& type);

    // The controller of the stage created last; null once that stage is gone.
    static engine::Ref<NuruStage_manager> NewSript;

    engine::Ref<engine::GameObject> UI_BackGround, interface_Club;
    engine::Ref<engine::GameObject> Nuru_Info, Nuru_Eat, Nuru_HooToon, Nuru_FalseToTrue;
    engine::Ref<engine::GameObject> NowUI;
    engine::Ref<engine::GameObject> nubu_tombstone, NuruBackground;
    engine::Ref<engine::GameObject> UI_Status;
    Sys_Mascot GetMascot;
    engine::Ref<engine::GameObject> NuruObj;
    engine::Ref<engine::GameObject> NuruStyle;
    bool InitSkin = false;

    // Tabs: status, feeding, exchange, interaction.
    void but_ui_property() override { openTab(Nuru_Info.get(), false); }
    void but_ui_belly() { openTab(Nuru_Eat.get(), false); }
    void but_ui_FalseToTrue() { openTab(Nuru_FalseToTrue.get(), false); }
    void but_ui_hotoon() { openTab(Nuru_HooToon.get(), true); }

    void get_intimate() override;
    void nubu_tombstoneApear() override;
    void update_from_eat();
    void ButNuruStyle();
    void NubuBackScenes() override;
    // Music off saving, and the status bar back.
    void Closemusic() override;
    // Item and skin strips (creature/NuruStage_manager_strips.cpp): rebuilds the item strip,
    // clears its holder, opens the prop bag in creature mode, slides the skin strip (built once).
    void ins_prop() override;
    void desProp();
    void open_prop_ui();
    void NuruClick();
    void dragNubuBoss() {}
    void stopDragNubuBoss() {}

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void GetAllFace();
    engine::Routine PlaySound(float WT, std::string ObjName);
    void openTab(engine::GameObject* root, bool showAtOnce);
    void nubuBossMove();
    void placeWash();
    // In the village "NuTribe" every order is refused with a message box.
    bool placeRefusal() override;
    // Music mode is on while "nubu_music(Clone)" stands in the scene.
    bool musicPlaying() const override;
    // The creature flies off.
    void answerOrder() override;
    engine::Routine SetOutTag() override;
    Enum_am_status statusCode();
    // On the farm, the errand of the farm creature's body; elsewhere the stored errand.
    bool creatureOut() const override;
    void showCreature(bool shown) override;
    bool creatureShown() const override;
    engine::GameObject* placeMusicObject(const engine::Prefab& templ) override;

    bool firstFrame_ = true;
};

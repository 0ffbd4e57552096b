/*
 * Reads the HUD's references from scene data and takes a run from the idle panel through play and
 * back again. The totals live in a shared materials record, which start either shows or requests
 * and without which ClickPlay begins nothing. When a run ends, UIChange turns the run counters
 * into GetMoves, adds them to the record and sends it off, and the tally routine then animates the
 * same numbers onto the panel. GetMoves, GetNoRuningsUI and the index helpers all go by grass,
 * wood, iron, copper, rock, so one index means one material throughout.
 */
#include "minigames/RunRun3_UI_Update.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "engine/tween/TweenWait.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "state/earth_sql.h"
#include "ui/SoundManager.h"

namespace engine {

// The HUD's references as the scene writes them: an object of the record's field names.
template <> struct FieldCodec<RunRun3::ItemSave> {
    static bool read(const nlohmann::json& j, RunRun3::ItemSave& out, const FieldContext& ctx, std::string& error) {
        if (!j.is_object()) return error = "expected an object", false;
        auto ref = [&](const char* key, auto& field) {
            // A missing key counts as success and leaves the field at its default; the first key
            // that fails to read ends the chain below, and the keys after it are not read.
            return !j.contains(key) || FieldCodec<std::decay_t<decltype(field)>>::read(j[key], field, ctx, error);
        };
        return ref("Player", out.Player) && ref("Hearts", out.Hearts) && ref("Grass", out.Grass) &&
               ref("Wood", out.Wood) && ref("Copper", out.Copper) && ref("Iron", out.Iron) && ref("Rock", out.Rock) &&
               ref("Grass_Spr", out.Grass_Spr) && ref("Wood_Spr", out.Wood_Spr) && ref("Copper_Spr", out.Copper_Spr) &&
               ref("Iron_Spr", out.Iron_Spr) && ref("Rock_Spr", out.Rock_Spr) && ref("INRunning", out.INRunning) &&
               ref("NoRunning", out.NoRunning) && ref("TeachYouLa", out.TeachYouLa);
    }
    // Only the references to objects and their components are remapped; the sprites are assets and
    // stay as they were read.
    static void remap(RunRun3::ItemSave& s, const RefRemap& map) {
        for (Ref<GameObject>* r : {&s.Player, &s.Hearts, &s.INRunning, &s.NoRunning, &s.TeachYouLa})
            FieldCodec<Ref<GameObject>>::remap(*r, map);
        for (Ref<Text>* r : {&s.Grass, &s.Wood, &s.Copper, &s.Iron, &s.Rock}) FieldCodec<Ref<Text>>::remap(*r, map);
    }
};

template <> struct FieldCodec<RunRun3::NoRuningUI> {
    static bool read(const nlohmann::json& j, RunRun3::NoRuningUI& out, const FieldContext& ctx, std::string& error) {
        if (!j.is_object()) return error = "expected an object", false;
        return (!j.contains("m_Image") || FieldCodec<Ref<Image>>::read(j["m_Image"], out.m_Image, ctx, error)) &&
               (!j.contains("m_text") || FieldCodec<Ref<Text>>::read(j["m_text"], out.m_text, ctx, error));
    }
    static void remap(RunRun3::NoRuningUI& e, const RefRemap& map) {
        FieldCodec<Ref<Image>>::remap(e.m_Image, map);
        FieldCodec<Ref<Text>>::remap(e.m_text, map);
    }
};

}  // namespace engine

namespace RunRun3 {

namespace {

void sound(int clip) {
    if (SoundManager* s = SoundManager::m_soundmanager.get()) s->PlaySoundEffect(clip);
}
void music(float volume) {
    if (SoundManager* s = SoundManager::m_soundmanager.get())
        if (engine::AudioSource* m = s->BackGroundMusic.get()) m->volume = volume;
}
void roll(engine::AudioSource* source, float volume) {
    if (source) source->volume = volume;
}
void show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->setActive(on);
}
// The size bounce of an interface element, when it has one.
void pop(engine::GameObject* g) {
    if (g) engine::sendMessage(*g, "ChangeSize");
}
PlayerControl* controller(const RunRun3::ItemSave& items) {
    return items.Player ? items.Player->getComponent<PlayerControl>() : nullptr;
}
// The materials in the order of the idle panel and the tally.
std::int32_t total(const Member_Item& m, int index) {
    const std::int32_t totals[] = {m.mi_grass, m.mi_wood, m.mi_iron, m.mi_copper, m.mi_rock};
    return totals[index];
}
// Must list the materials in the same order as total, because UIChange adds the loot through this
// index and tally reads the sum back through the other.
std::int32_t& totalRef(Member_Item& m, int index) {
    std::int32_t* totals[] = {&m.mi_grass, &m.mi_wood, &m.mi_iron, &m.mi_copper, &m.mi_rock};
    return *totals[index];
}
// A null, non-numeric or too large text counts as 0. std::stoi stops at the first character that
// is not a digit, so a shortened text such as 1.05k would read as 1; the texts passed here have to
// hold plain digits.
int number(const engine::Text* t) {
    try {
        return t ? std::stoi(t->text) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
// Also serves as the mark of a lost heart: HeartImgSet compares an icon's colour with this exact
// value to decide whether it has to be restored.
constexpr engine::Color kPale{1, 1, 1, 0.23f};

}  // namespace

std::string UI_Update::IntToK(int t) {
    const int a = t / 1000;
    const int r = t % 1000;
    if (t <= 1000) return std::to_string(t);
    if (t <= 100000) {
        if (r <= 9) return std::to_string(a) + "k";
        // Digits are cut, not rounded: 1999 gives h 99 and shows 1.99k. The padding zero matters
        // for a single digit: 2050 gives h 5 and must show 2.05k, not 2.5k.
        const int h = r / 10;
        return std::to_string(a) + "." + (h < 10 ? "0" : "") + std::to_string(h) + "k";
    }
    // Above 100000 one decimal is left: 250050 has a rest of 50 and shows 250k, while 250150 shows
    // 250.1k.
    if (r < 100) return std::to_string(a) + "k";
    return std::to_string(a) + "." + std::to_string(r / 100) + "k";
}

void UI_Update::start() {
    // An object found by this name takes precedence over the reference from the scene, which stays
    // as the fallback.
    if (engine::GameObject* p = engine::GameObject::find("Player")) ItemSave.Player = p;
    if (NuTripe::GetPlayerData::M_Item)
        showTotals();
    else
        askForMaterials();
    // Without a manager the pointer is null, and the name and head picture stay as the scene has
    // them.
    const Member_DataInfo* member =
        QelPhoton_Manager::instance() ? &QelPhoton_Manager::instance()->CurrentMemberData : nullptr;
    if (member) {
        if (engine::Transform* name = transform()->find("NoRunUI/UI_Player/PlayerName"))
            if (auto* text = name->gameObject()->getComponent<engine::Text>()) text->text = member->mbr_alias;
        // A record without a picture code keeps the panel's own head rather than a stand-in.
        engine::Image* head = PlayerHead.get();
        if (head && !member->mbr_sys_img.empty())
            head->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + member->mbr_sys_img);
    }
}

void UI_Update::askForMaterials() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) return;
    // Each call sends a request, but the listener is added just once, as long as materials_ holds
    // its subscription. ClickPlay comes here again on every press while the record is missing.
    if (!materials_) {
        // The listener captures a Ref instead of the bare pointer, so that an event arriving after
        // the HUD is gone can be recognised and dropped.
        engine::Ref<UI_Update> me(this);
        materials_ = link->QelEventCallBack.add([me](Enum_QelEvent e, Enum_EventStatus s, const std::string&) {
            UI_Update* hud = me.get();
            if (!hud) return;
            // A request sent while the link was down is lost: the room joined again, ask again.
            if (e == Enum_QelEvent::QelConnect && s == Enum_EventStatus::Success) {
                if (QelPhoton_Manager* l = QelPhoton_Manager::instance(); l && !NuTripe::GetPlayerData::M_Item)
                    l->GetMemberitem();
                return;
            }
            if (e != Enum_QelEvent::GetMemberItem || s != Enum_EventStatus::Success) return;
            // An answer without a record: the server holds none, so a new one starts from nothing,
            // as the village makes it.
            if (!NuTripe::GetPlayerData::M_Item) {
                Member_Item item;
                Guid::parse(earth_sql::mbr_gu_id, item.mbr_gu_id);
                item.mi_house = NuTripe::GetPlayerData::kStarterHouse;
                NuTripe::GetPlayerData::M_Item = item;
                if (QelPhoton_Manager* l = QelPhoton_Manager::instance()) l->WriteMemberItem({item});
            }
            hud->showTotals();
            // One answer is enough. The handle goes back to 0, which stands for no subscription,
            // so onDestroy does not remove it a second time.
            if (QelPhoton_Manager* l = QelPhoton_Manager::instance()) l->QelEventCallBack.remove(hud->materials_);
            hud->materials_ = 0;
        });
    }
    // Sent after the listener is in place, so the answer cannot arrive before something is there
    // to hear it.
    link->GetMemberitem();
}

void UI_Update::onDestroy() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance(); link && materials_)
        link->QelEventCallBack.remove(materials_);
    materials_ = 0;
}

// Dereferences M_Item without a check, so a caller has to make sure first that the record is
// there.
void UI_Update::showTotals() {
    const Member_Item& m = *NuTripe::GetPlayerData::M_Item;
    std::int32_t sum = 0;
    for (int i = 0; i < 5; ++i) {
        sum += total(m, i);
        // The sum takes in all five materials even when the panel has fewer slots, because it
        // decides below whether the tutorial opens.
        if (i < static_cast<int>(GetNoRuningsUI.size()))
            if (engine::Text* t = GetNoRuningsUI[static_cast<std::size_t>(i)].m_text.get())
                t->text = IntToK(total(m, i));
    }
    if (sum <= 0) show(ItemSave.TeachYouLa, true);
}

void UI_Update::update() { HeartImgSet(); }

void UI_Update::HeartImgSet() {
    const PlayerControl* player = controller(ItemSave);
    engine::GameObject* hearts = ItemSave.Hearts.get();
    if (!player || !hearts) return;
    int k = 0;
    for (engine::Transform* icon : hearts->transform()->children()) {
        auto* image = icon->gameObject()->getComponent<engine::Image>();
        if (!image) continue;
        // Counts only children that carry an Image, starting at 1: with NowHP at 4, icons 5 and 6
        // turn pale.
        ++k;
        if (k > player->NowHP) {
            image->color = kPale;
        } else if (image->color == kPale) {
            // Only a pale icon is restored, so the bounce plays once when a heart comes back and
            // not on every frame.
            image->color = engine::Color::white();
            pop(icon->gameObject());
        }
    }
}

void UI_Update::ClickPlay() {
    sound(11);
    // The loot of a run is added to the totals, so none starts before they are known.
    if (!NuTripe::GetPlayerData::M_Item) {
        askForMaterials();
        return;
    }
    engine::GameObject* counter = engine::GameObject::find("PlayCountCheck");
    auto* check = counter ? counter->getComponent<PlayCountCheck>() : nullptr;
    // Nothing about the run has changed up to here, so a refusal leaves the idle panel as it was.
    // The counter is asked only after the record is known, so a press that just requests materials
    // never reaches it.
    if (!check || !check->PlayClick()) return;
    PlayerControl* player = controller(ItemSave);
    if (player) player->GetStatus = PlayerControl::PlayerStatus::Run;
    show(ItemSave.INRunning, true);
    show(ItemSave.NoRunning, false);
    if (engine::GameObject* spawner = engine::GameObject::find("EnemyCreater"))
        engine::sendMessage(*spawner, "StarInsEnemy");
    // Louder for the run; tally brings it down to 0.3 when it finishes.
    music(0.7f);
    running_ = true;
}

void UI_Update::Back() {
    const std::string& map = earth_sql::nowMapCode;
    engine::SceneManager::loadScene(map.empty() ? "tpe_1" : map);
}

// Ends a run in an order that matters: the counters are read before they are zeroed, and the loot
// is in the record before the tally starts. The animation therefore only displays a result that is
// already settled, and cutting it short changes no total.
void UI_Update::UIChange() {
    if (PlayerControl* player = controller(ItemSave)) {
        player->GetStatus = PlayerControl::PlayerStatus::idle;
        player->NowHP = 6;
        player->DeadReSetting();
    }
    running_ = false;
    show(ItemSave.INRunning, false);
    show(ItemSave.NoRunning, true);
    // Back and Play stay hidden until the end of tally, so no new run can be started from the
    // panel while step and GetMoves are still in use.
    if (engine::GameObject* panel = ItemSave.NoRunning.get())
        for (const char* control : {"Back", "Play"})
            if (engine::Transform* c = panel->transform()->find(control)) c->gameObject()->setActive(false);
    // The spawner's monsters go with the run.
    if (engine::GameObject* spawner = engine::GameObject::find("EnemyCreater"))
        engine::sendMessage(*spawner, "StopInsEnemy");
    step = 0;
    GetMoves.clear();
    const std::vector<engine::Text*> runCounters = counters();
    // Iron comes before copper here, unlike in the struct, so that each picture meets the count of
    // the same material from counters().
    const engine::SpritePtr pictures[] = {ItemSave.Grass_Spr, ItemSave.Wood_Spr, ItemSave.Iron_Spr, ItemSave.Copper_Spr,
                                          ItemSave.Rock_Spr};
    for (int i = 0; i < 5; ++i) GetMoves.push_back({pictures[i], number(runCounters[static_cast<std::size_t>(i)])});
    engine::Log::info("AddItem Start");
    if (std::optional<Member_Item>& m = NuTripe::GetPlayerData::M_Item) {
        for (int i = 0; i < 5; ++i) totalRef(*m, i) += GetMoves[static_cast<std::size_t>(i)].Value;
        if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteMemberItem({*m});
    }
    // The next run counts from 0 again; the finished run's numbers live on in GetMoves.
    for (engine::Text* t : runCounters)
        if (t) t->text = "0";
    startRoutine(tally());
}

std::vector<engine::Text*> UI_Update::counters() const {
    return {ItemSave.Grass.get(), ItemSave.Wood.get(), ItemSave.Iron.get(), ItemSave.Copper.get(), ItemSave.Rock.get()};
}

// Copper is 2 and iron 3 here, the reverse of the panel's order, so a kind must not be used as an
// index into GetMoves or GetNoRuningsUI.
engine::GameObject* UI_Update::RunCounter(int kind) const {
    // The monsters' kinds: grass 0, wood 1, copper 2, iron 3, rock 4.
    const engine::Ref<engine::Text>* byKind[] = {&ItemSave.Grass, &ItemSave.Wood, &ItemSave.Copper, &ItemSave.Iron,
                                                 &ItemSave.Rock};
    if (kind < 0 || kind > 4) return nullptr;
    const engine::Text* t = byKind[kind]->get();
    return t ? t->gameObject() : nullptr;
}

engine::Routine UI_Update::tally() {
    engine::Transform* panel = transform()->find("NoRunUI");
    while (step <= 4 && panel) {
        // Taken as a copy, so it does not depend on the vector staying unchanged across the waits
        // below.
        const m_TextMove entry = GetMoves[static_cast<std::size_t>(step)];
        // A material that was not gathered is passed over without a flyer or a wait: with grass 3,
        // wood 0 and iron 2, only steps 0 and 2 are animated.
        if (entry.Value == 0) {
            step += 1;
            continue;
        }
        engine::GameObject* flyer = ItemAddObj ? engine::instantiate(*ItemAddObj, panel) : nullptr;
        if (!flyer) break;
        flyer->setActive(true);
        flyer->transform()->setLocalPosition({0, 66.4f, 0});
        if (auto* picture = flyer->getComponentInChildren<engine::Image>()) picture->sprite = entry.sprite;
        if (engine::GameObject* burst = ItemEffect ? engine::instantiate(*ItemEffect, transform()) : nullptr) {
            burst->setActive(true);
            burst->transform()->setPosition(flyer->transform()->position());
            engine::destroy(burst, 2);
        }
        roll(RollAudio.get(), 1);
        engine::Text* text = flyer->getComponentInChildren<engine::Text>();
        const std::string target = std::to_string(entry.Value);
        // Counts up by one per frame, so 120 pieces take 120 frames, about two seconds at 60
        // frames a second. The loop ends only on equality, so the template's text must start no
        // higher than the target.
        while (text && text->text != target) {
            text->text = std::to_string(number(text) + 1);
            pop(text->gameObject());
            co_await engine::nextFrame();
        }
        roll(RollAudio.get(), 0);
        co_await engine::waitSeconds(0.5);
        const NoRuningUI* slot =
            step < static_cast<int>(GetNoRuningsUI.size()) ? &GetNoRuningsUI[static_cast<std::size_t>(step)] : nullptr;
        engine::Image* icon = slot ? slot->m_Image.get() : nullptr;
        if (icon) {
            engine::Vector3 to = icon->transform()->position();
            // The panel's scale turns the offset into world units, which keeps the landing point
            // at the same place below the icon on every canvas size: at a scale of 0.5 it is 14.9.
            to.y -= 29.8f * panel->lossyScale().y;
            auto move = engine::TweenSystem::of(*engine::Engine::current()).move(*flyer->transform(), to, 0.2f);
            co_await engine::tweenDone(move);
        }
        if (slot) {
            pop(icon ? icon->gameObject() : nullptr);
            if (engine::Text* totalText = slot->m_text.get()) {
                pop(totalText->gameObject());
                // UIChange has already added the loot, so the new total is only written out here
                // and nothing is added again.
                if (NuTripe::GetPlayerData::M_Item)
                    totalText->text = IntToK(total(*NuTripe::GetPlayerData::M_Item, step));
            }
        }
        sound(12);
        engine::destroy(flyer);
        step += 1;
    }
    // Reached after a full tally and also when the panel or the flyer is missing, so the controls
    // hidden by UIChange come back in each of these cases.
    if (engine::GameObject* idle = ItemSave.NoRunning.get())
        for (const char* control : {"Back", "Play"})
            if (engine::Transform* c = idle->transform()->find(control)) c->gameObject()->setActive(true);
    roll(RollAudio.get(), 0);
    music(0.3f);
}

void UI_Update::bind(engine::TypeBuilder<UI_Update>& type) {
    type.field("ItemSave", &UI_Update::ItemSave)
        .field("ItemAddObj", &UI_Update::ItemAddObj)
        .field("ItemEffect", &UI_Update::ItemEffect)
        .field("GetNoRuningsUI", &UI_Update::GetNoRuningsUI)
        .field("PlayerHead", &UI_Update::PlayerHead)
        .field("RollAudio", &UI_Update::RollAudio)
        .method("ClickPlay", &UI_Update::ClickPlay)
        .method("Back", &UI_Update::Back)
        .method("UIChange", &UI_Update::UIChange)
        .method("HeartImgSet", &UI_Update::HeartImgSet);
}

}  // namespace RunRun3

/*
 * Picks one of two title bar prefabs by device model, creates it under UI_Father and keeps it in
 * m_UI. TriggerSetting then connects clicks on the bar to AddEvent, which runs CloseAction. It
 * works on m_UI, so it has to be called after start has created the bar.
 */
#include "ui/TitleCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Screen.h"
#include "engine/ui/EventTrigger.h"

bool TitleCheck::notchedModel(const std::string& model) {
    static constexpr std::array<std::string_view, 12> kNotched = {
        "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone12,1", "iPhone12,3",
        "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4", "iPhone11,6"};
    // Only a complete match counts, so a model that is not listed gets the short bar.
    return std::find(kNotched.begin(), kNotched.end(), model) != kNotched.end();
}

bool TitleCheck::IphoneXR_Up() {
    UseLongSize = notchedModel(engine::Screen::deviceModel());
    return UseLongSize;
}

void TitleCheck::start() {
    // The call also stores its result in UseLongSize.
    const std::string& resource = IphoneXR_Up() ? UI_Long : UI_Short;
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    engine::GameObject* father = UI_Father.get();
    // On failure m_UI stays unset, and a later TriggerSetting only logs that it found no trigger.
    if (!prefab || !father) {
        engine::Log::error("TitleCheck: cannot create the title bar ", resource);
        return;
    }
    engine::GameObject* bar = engine::instantiate(*prefab, father->transform());
    if (!bar) return;
    // The new name lets other code find the bar under UI_Name whichever prefab was used.
    bar->setName(UI_Name);
    m_UI = bar;
}

void TitleCheck::TriggerSetting() {
    engine::GameObject* bar = m_UI.get();
    auto* trigger = bar ? bar->getComponentInChildren<engine::EventTrigger>(true) : nullptr;
    if (!trigger) {
        engine::Log::info("Title Get EventTrigger Fail");
        return;
    }
    // The handler can outlive this component, so it holds a Ref and checks it on each click. Every
    // call to TriggerSetting adds another handler.
    engine::Ref<TitleCheck> self(this);
    trigger->add(engine::EventTriggerType::PointerClick, [self](engine::PointerEventData& d) {
        if (TitleCheck* t = self.get()) t->AddEvent(d);
    });
}

void TitleCheck::AddEvent(engine::PointerEventData&) {
    // CloseAction is read at click time and may be assigned after the trigger is bound. The check
    // matters because calling an empty std::function throws.
    if (CloseAction) CloseAction();
}

void TitleCheck::bind(engine::TypeBuilder<TitleCheck>& type) {
    type.field("UI_Short", &TitleCheck::UI_Short)
        .field("UI_Long", &TitleCheck::UI_Long)
        .field("UI_Father", &TitleCheck::UI_Father)
        .field("UI_Name", &TitleCheck::UI_Name)
        .method("TriggerSetting", &TitleCheck::TriggerSetting);
}

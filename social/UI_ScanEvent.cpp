/*
 * Turns the children of "MaskClub" into a list of areas and uncovers those whose object name
 * matches a stored code. `start` fills `GetDatas`, which `CheckImg` relies on: it reloads
 * `SaveCode` from `ScanCamera` and starts the `reveal` routine over those areas. `QRcodeClick`
 * separately opens the scan panel, using the same event code taken from `Camera`.
 */
#include "social/UI_ScanEvent.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "social/ScanCamera.h"
#include "state/HubContext.h"

std::vector<std::string> UI_ScanEvent::AllCode;
std::vector<std::string> UI_ScanEvent::SaveCode;

void UI_ScanEvent::start() {
    // `AllCode` is static and outlives the map, so codes from an earlier one are dropped first.
    AllCode.clear();
    engine::Transform* club = transform()->find("MaskClub");
    for (int i = 0; club && i < club->childCount(); ++i) {
        engine::GameObject* area = club->child(i)->gameObject();
        GetDatas.push_back(
            {area->getComponent<engine::SpriteMask>(), area->getComponent<engine::SpriteRenderer>(), area->name()});
        AllCode.push_back(area->name());
    }
}

void UI_ScanEvent::update() {
    if (Test) ProTest();
}

// Takes what follows the last slash: "Work/abc" gives "abc", and a path without a slash is
// returned whole.
std::string UI_ScanEvent::eventCode() const {
    const std::size_t slash = Camera.rfind('/');
    return slash == std::string::npos ? Camera : Camera.substr(slash + 1);
}

void UI_ScanEvent::QRcodeClick() {
    // One scan panel at a time: the click does nothing while `InsCamera` still refers to one.
    if (InsCamera) return;
    const std::string code = eventCode();
    if (!ScanCamera::validCode(code)) return;
    auto prefab = engine::Resources::load<engine::Prefab>(Camera);
    if (!prefab) return;
    engine::GameObject* panel = engine::instantiate(*prefab);
    if (!panel) return;
    panel->setName(code);
    InsCamera = panel;
}

void UI_ScanEvent::CheckImg() {
    // The map shows where the player has scanned: the codes its event's panel keeps.
    SaveCode = ScanCamera::storedCodes(eventCode());
    startRoutine(reveal());
}

// Runs as a routine so that areas open one by one, in the order of `GetDatas` rather than the
// order of scanning.
engine::Routine UI_ScanEvent::reveal() {
    for (const ScanData& area : GetDatas)
        for (const std::string& code : SaveCode) {
            engine::SpriteMask* mask = area.GetSpriteMasks.get();
            // An area whose mask is already off is passed over without a wait, so a repeated code
            // or a later run spends its second on newly opened areas alone.
            if (area.CodeName != code || !mask || !mask->enabled()) continue;
            mask->setEnabled(false);
            if (engine::GameObject* fx = OpenEffect.get()) {
                engine::GameObject* made = engine::instantiate(*fx, mask->transform());
                made->setActive(true);
                made->transform()->setLocalPosition({0, 0, 0});
                made->transform()->setLocalScale({1, 1, 1});
            }
            co_await engine::waitSeconds(1);
        }
    co_await engine::nextFrame();
}

void UI_ScanEvent::CloseBut() { engine::destroy(gameObject()); }

// Clears `Test` first, so setting it once gives one random draw, in which each mask is on with a
// chance of about one half.
void UI_ScanEvent::ProTest() {
    Test = false;
    engine::Random& random = HubContext::random();
    for (const ScanData& area : GetDatas)
        if (engine::SpriteMask* mask = area.GetSpriteMasks.get()) mask->setEnabled(random.value() < 0.5f);
}

void UI_ScanEvent::bind(engine::TypeBuilder<UI_ScanEvent>& type) {
    type.field("Test", &UI_ScanEvent::Test)
        .field("Camera", &UI_ScanEvent::Camera)
        .field("OpenEffect", &UI_ScanEvent::OpenEffect)
        .method("QRcodeClick", &UI_ScanEvent::QRcodeClick)
        .method("CheckImg", &UI_ScanEvent::CheckImg)
        .method("CloseBut", &UI_ScanEvent::CloseBut);
}

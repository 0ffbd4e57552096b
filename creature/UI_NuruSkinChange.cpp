/*
 * Swaps the image's sprite whenever the skin broadcast names a new code; the code is the last part
 * of the resource path, and without an Image the call does nothing.
 */
#include "creature/UI_NuruSkinChange.h"

#include "creature/NuruSkinChange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"

void UI_NuruSkinChange::awake() {
    listener_ = NuruSkinChange::ChangeSkin.addListener([this](const std::string& code) { SkinChange(code); });
}

// The listener captures this, so it must go before the object does.
void UI_NuruSkinChange::onDestroy() { NuruSkinChange::ChangeSkin.removeListener(listener_); }

void UI_NuruSkinChange::SkinChange(const std::string& code) {
    if (auto* image = getComponent<engine::Image>())
        image->sprite = engine::Resources::load<engine::Sprite>("Nuru_Skin/Shop/" + code);
}

void UI_NuruSkinChange::bind(engine::TypeBuilder<UI_NuruSkinChange>& type) {
    type.method("SkinChange", &UI_NuruSkinChange::SkinChange);
}

#include "shell/option_new.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "platform/services/Services.h"

namespace {

engine::Vector3 toward(engine::Vector3 from, engine::Vector3 to) { return from + (to - from) * option_new::kStep; }

void moveIcon(engine::GameObject* icon, engine::Vector3 to) {
    if (icon) icon->transform()->setLocalPosition(toward(icon->transform()->localPosition(), to));
}

}  // namespace

void option_new::start() {
    direct = Direct::Left;
    const engine::Vector3 arrow = Arrowobj ? Arrowobj->transform()->localPosition() : engine::Vector3{};
    for (const auto& icon : IconUp)
        if (icon) icon->transform()->setLocalPosition(arrow);
}

void option_new::ArrowBut() {
    direct = direct == Direct::Left ? Direct::Up : Direct::Left;
    if (Arrowobj) Arrowobj->transform()->setLocalEulerAngles({0, 0, direct == Direct::Up ? -90.0f : 0.0f});
}

void option_new::update() {
    const bool iphone = platform::Services::current().device.platformKind() == platform::PlatformKind::IPhone;
    if (Exit && iphone) Exit->setActive(false);
    if (FalseToTrue) FalseToTrue->setActive(false);
    const engine::Vector3 arrow = Arrowobj ? Arrowobj->transform()->localPosition() : engine::Vector3{};
    const bool exitHidden = Exit && !Exit->activeSelf();
    for (std::size_t i = 0; i < IconLeft.size(); ++i)
        moveIcon(IconLeft[i].get(), direct == Direct::Left && i < POS_IconLeft.size() ? POS_IconLeft[i] : arrow);
    for (std::size_t i = 0; i < IconUp.size(); ++i) {
        // With the quit entry hidden, the icons after the first close up its place.
        const std::size_t slot = exitHidden && i > 0 ? i - 1 : i;
        moveIcon(IconUp[i].get(), direct == Direct::Up && slot < POS_IconUp.size() ? POS_IconUp[slot] : arrow);
    }
    for (const auto* row : {&IconLeft, &IconUp})
        for (const auto& ref : *row)
            if (engine::GameObject* icon = ref.get())
                if (engine::Transform* img = icon->transform()->find("img"))
                    img->gameObject()->setActive(engine::Vector3::distance(icon->transform()->localPosition(), arrow) >=
                                                 dispear_Dis);
}

void option_new::bind(engine::TypeBuilder<option_new>& type) {
    type.field("IconLeft", &option_new::IconLeft)
        .field("IconUp", &option_new::IconUp)
        .field("POS_IconLeft", &option_new::POS_IconLeft)
        .field("POS_IconUp", &option_new::POS_IconUp)
        .field("Arrowobj", &option_new::Arrowobj)
        .field("Exit", &option_new::Exit)
        .field("FalseToTrue", &option_new::FalseToTrue)
        .field("dispear_Dis", &option_new::dispear_Dis)
        .method("ArrowBut", &option_new::ArrowBut);
}

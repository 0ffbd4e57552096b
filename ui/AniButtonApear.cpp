#include "ui/AniButtonApear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "ui/Easing.h"
#include "ui/go_die_in_3ss.h"

void AniButtonApear::start() {
    transform()->setLocalScale({0, 0, 0});
    Open = true;
}

void AniButtonApear::update() {
    transform()->setLocalScale(
        ui::easeToward(transform()->localScale(), Open ? engine::Vector3{1, 1, 1} : engine::Vector3{}, 0.7f));
}

void AniButtonApear::CloseBut() {
    Open = false;
    gameObject()->addComponent<go_die_in_3ss>();
}

void AniButtonApear::bind(engine::TypeBuilder<AniButtonApear>& type) {
    type.field("Content", &AniButtonApear::Content)
        .method("OpenBut", &AniButtonApear::OpenBut)
        .method("CloseBut", &AniButtonApear::CloseBut);
}

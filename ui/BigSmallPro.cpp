#include "ui/BigSmallPro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/TweenSystem.h"
#include "ui/SceneObjects.h"

void BigSmallPro::start() {
    startRoutine(begin());
    if (engine::GameObject* t = target.get())
        transform()->setPosition(t->transform()->position() + PosAdd * (1.77f / ui::screenRatio()));
}

engine::Routine BigSmallPro::begin() {
    co_await engine::nextFrame();
    o_size = transform()->localScale();
    b_size = o_size * size;
    pulse(true);
}

void BigSmallPro::pulse(bool toBig) {
    engine::TweenSystem* tweens = engine::TweenSystem::current();
    if (!tweens) return;
    engine::Ref<BigSmallPro> self(this);
    tweens->scale(*transform(), toBig ? b_size : o_size, speed)->onComplete([self, toBig] {
        if (BigSmallPro* p = self.get()) p->pulse(!toBig);
    });
}

void BigSmallPro::update() {
    if (!set) return;
    set = false;
    b_size = o_size * size;
    if (engine::GameObject* t = target.get()) transform()->setPosition(t->transform()->position() + PosAdd);
}

void BigSmallPro::bind(engine::TypeBuilder<BigSmallPro>& type) {
    type.field("PosAdd", &BigSmallPro::PosAdd)
        .field("speed", &BigSmallPro::speed)
        .field("size", &BigSmallPro::size)
        .field("target", &BigSmallPro::target)
        .field("set", &BigSmallPro::set);
}

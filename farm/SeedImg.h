#pragma once
// SeedImg: an image under the seed bar's moving frame. The frame eases 0.3 of the way per
// frame to OPos while the harvest tray ("sickle_club", flag "go") is out, else to NPos.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "ui/ports/SeedImgPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SeedImg : public engine::Component, public SeedImgPort {
public:
    static void bind(engine::TypeBuilder<SeedImg>& type);

    engine::Vector3 OPos_;
    engine::Vector3 NPos_;
    engine::Ref<engine::Animator> ani;

    engine::Vector3 OPos() const override { return OPos_; }
    engine::Vector3 NPos() const override { return NPos_; }
    void setNPos(engine::Vector3 position) override { NPos_ = position; }

protected:
    void start() override;
    void update() override;
};

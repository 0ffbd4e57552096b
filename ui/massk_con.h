#pragma once
// massk_con: on a screen-mask image. It switches its image off when it starts, and keeps the
// 2D box collider of its first child and the 3D box collider of its second child enabled
// exactly while the image shows, so world touches are caught under the mask.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "state/ports/block_masskPort.h"

class massk_con : public engine::Component, public block_masskPort {
public:
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::BoxCollider2D> collider2D;
    engine::Ref<engine::Image> img;

    bool imageEnabled() const override;
    void setImageEnabled(bool enabled) override;

protected:
    void start() override;
    void update() override;
};

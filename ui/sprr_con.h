#pragma once
// sprr_con: switches its sprite renderer by the renderer's visibility reports: off when it is
// reported seen by a camera, on when reported unseen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"

class sprr_con : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void start() override { sprite = getComponent<engine::SpriteRenderer>(); }
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

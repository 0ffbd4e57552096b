#pragma once
// sprr_con: switches its sprite renderer by the renderer's visibility reports: off when it is
// reported seen by a camera, on when reported unseen.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

class sprr_con : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void start() override { sprite = getComponent<engine::SpriteRenderer>(); }
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

#pragma once
// block_massk_can: on the mask canvas "block_massk_can", whose first child is the screen mask
// image. While the mask is off it keeps the canvas at the idle sorting order 129, so a raised
// order lasts only while the mask shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "state/ports/block_massk_canPort.h"

class block_massk_can : public engine::Component, public block_massk_canPort {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Canvas> canvas;

    int sortingOrder() const override;
    void setSortingOrder(int order) override;

protected:
    void start() override;
    void update() override;
};

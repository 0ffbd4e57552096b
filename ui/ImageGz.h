#pragma once
// ImageGz: an authoring mark that only takes its image when it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ImageGz : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void start() override { image = getComponent<engine::Image>(); }
};

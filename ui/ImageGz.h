#pragma once
// ImageGz: an authoring mark that only takes its image when it starts.
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class ImageGz : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void start() override { image = getComponent<engine::Image>(); }
};

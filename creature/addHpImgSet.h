#pragma once
// addHpImgSet: an image beside a health percentage, shown while the health is not full; a
// percentage of four digits or more is shown as "100%" with the image hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class addHpImgSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<addHpImgSet>& type);

    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Image> img;

protected:
    void awake() override;
    void update() override;
};

#pragma once
// NuTripe.Save: the done control of edit mode, shown with its texts while edit mode is on; it
// switches edit mode off (the places reach the server when the room is left).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class Save : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Save>& type);

    engine::Ref<engine::Image> GetImage;
    std::vector<engine::Ref<engine::Text>> GetText;

    void Click();

protected:
    void update() override;
};

}  // namespace NuTripe

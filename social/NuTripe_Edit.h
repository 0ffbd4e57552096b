#pragma once
// NuTripe.Edit: the own room's edit control, shown while the room is open and not in edit
// mode; it switches edit mode on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class Edit : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Edit>& type);

    engine::Ref<engine::Image> GetImage;

    void EditItem();

protected:
    void update() override;
};

}  // namespace NuTripe

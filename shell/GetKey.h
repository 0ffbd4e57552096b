#pragma once
// GetKey: the key panel "ui/GetKey" that hands the player a level key. It shows when the
// next key comes; its button takes the key, slides the panel out and uploads the key record.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

class GetKey : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GetKey>& type);

    // The panel goes once it has slid out.
    static constexpr double kSlideOutSeconds = 3;

    engine::Ref<engine::Text> NextLv;

    void GetKeyBut();

protected:
    void start() override;

private:
    bool taken_ = false;
};

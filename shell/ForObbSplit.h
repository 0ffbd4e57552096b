#pragma once
// ForObbSplit: the first scene. On Android it waits until the app's main expansion file is on
// the device, bringing up its message meanwhile; then (at once elsewhere) it loads "Opening".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ForObbSplit : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ForObbSplit>& type);

    bool ObbOk = false;
    engine::Ref<engine::GameObject> Message;

    void Frichobb();

protected:
    void start() override;
    void update() override;

private:
    bool onAndroid() const;
    bool expansionPresent() const;
};

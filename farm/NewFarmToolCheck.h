#pragma once
// NewFarmToolCheck (on "main_canvas" of a farm map): places the fertiliser tool "prop_14" and
// the water tools "prop_15" / "prop_16" on the current farm (one of each kind, the two water
// tools excluding each other) and keeps their creatures on the field.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "model/Guid.h"

namespace engine {
template <class T> class TypeBuilder;
}

class NewFarmToolCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NewFarmToolCheck>& type);

    static constexpr const char* kMumu = "prop_14";
    static constexpr const char* kRainrain = "prop_15";
    static constexpr const char* kDirtydirty = "prop_16";

    engine::Ref<engine::GameObject> mumuPro;
    engine::Ref<engine::GameObject> RainrainPro;

    // True when refused (the farm already holds such a tool, or the code is unknown); false
    // when the tool was placed and uploaded.
    bool CheckTool(const std::string& code);
    void InsMumu();
    void InsRainrain();
    void InsDirtydirty();

    // The catalogue code of a placed tool (empty when its prop is not in the catalogue).
    static std::string codeOf(const Guid& toolGuid);

protected:
    void start() override;

private:
    void create(engine::Ref<engine::GameObject>& slot, const char* resource);
};

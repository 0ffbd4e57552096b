#pragma once
// RunRun3.AssetsSave: the scene's registry of object templates (effects, meteors, shield
// fruits, the village's avatar parts and panels), copied on request by name or by index. The
// registry of the running scene is m_AssetsSave, set when a registry starts (the last one wins).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class AssetsSave : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AssetsSave>& type);

    std::vector<engine::Ref<engine::GameObject>> Assets;
    static engine::Ref<AssetsSave> m_AssetsSave;

    // A copy without parent of the first entry named exactly `ObjName`; nullptr when none is.
    engine::GameObject* InsObj(const std::string& ObjName);
    // The same as a child of `parent`, the template's position taken as its local position.
    engine::GameObject* InsObj(const std::string& ObjName, engine::Transform* parent);
    // A copy without parent of Assets[Obj]; nullptr for an index outside the array.
    engine::GameObject* InsObj(int Obj);
    engine::GameObject* InsObj(int i, engine::Transform* parent);

protected:
    void start() override;

private:
    const engine::GameObject* named(const std::string& name) const;
};

}  // namespace RunRun3

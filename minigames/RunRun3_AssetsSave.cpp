/*
 * Keeps a list of template objects and makes copies of them by name or by index, optionally under
 * a parent. The object that starts registers itself in a static reference, through which other
 * code can reach the list.
 */
#include "minigames/RunRun3_AssetsSave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"

namespace RunRun3 {

engine::Ref<AssetsSave> AssetsSave::m_AssetsSave;

// With several instances, the last one to start is the one found.
void AssetsSave::start() { m_AssetsSave = this; }

const engine::GameObject* AssetsSave::named(const std::string& name) const {
    // Empty entries are skipped and the first match wins, so a later duplicate name can be reached
    // only by index.
    for (const auto& entry : Assets)
        if (const engine::GameObject* g = entry.get(); g && g->name() == name) return g;
    return nullptr;
}

engine::GameObject* AssetsSave::InsObj(const std::string& ObjName) {
    const engine::GameObject* t = named(ObjName);
    return t ? engine::instantiate(*t) : nullptr;
}

engine::GameObject* AssetsSave::InsObj(const std::string& ObjName, engine::Transform* parent) {
    const engine::GameObject* t = named(ObjName);
    return t ? engine::instantiate(*t, parent) : nullptr;
}

engine::GameObject* AssetsSave::InsObj(int Obj) {
    // The negative test must come before the cast below, which would turn -1 into a huge index.
    if (Obj < 0 || Obj >= static_cast<int>(Assets.size())) return nullptr;
    const engine::GameObject* t = Assets[static_cast<std::size_t>(Obj)].get();
    return t ? engine::instantiate(*t) : nullptr;
}

engine::GameObject* AssetsSave::InsObj(int i, engine::Transform* parent) {
    if (i < 0 || i >= static_cast<int>(Assets.size())) return nullptr;
    const engine::GameObject* t = Assets[static_cast<std::size_t>(i)].get();
    return t ? engine::instantiate(*t, parent) : nullptr;
}

void AssetsSave::bind(engine::TypeBuilder<AssetsSave>& type) { type.field("Assets", &AssetsSave::Assets); }

}  // namespace RunRun3

#pragma once
// Monster: one row of the runner spawner's list, a monster template and its weight (set in the
// scene; the spawner's draws are uniform and do not use it).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class GameObject;
}

struct Monster {
    engine::Ref<engine::GameObject> MonsterObj;
    int CreatProbability = 0;
};

namespace engine {

// {"MonsterObj": <object id>, "CreatProbability": <int>}
template <> struct FieldCodec<Monster> {
    static bool read(const nlohmann::json& j, Monster& out, const FieldContext& ctx, std::string& error);
    static void remap(Monster& m, const RefRemap& map) { FieldCodec<Ref<GameObject>>::remap(m.MonsterObj, map); }
};

}  // namespace engine

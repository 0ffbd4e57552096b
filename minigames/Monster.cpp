/*
 * Reads one spawner row from JSON, refusing unknown keys so that a misspelled one is reported.
 */
#include "minigames/Monster.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<Monster>::read(const nlohmann::json& j, Monster& out, const FieldContext& ctx, std::string& error) {
    // The comma sets the error text first and then returns false.
    if (!j.is_object()) return error = "a monster row is an object", false;
    for (const auto& [key, value] : j.items())
        if (key != "MonsterObj" && key != "CreatProbability") return error = "unknown key \"" + key + "\"", false;
    if (j.contains("MonsterObj") && !FieldCodec<Ref<GameObject>>::read(j["MonsterObj"], out.MonsterObj, ctx, error))
        return false;
    // Both keys are optional, and an absent one leaves its field unchanged. A value such as 2.5 is
    // refused, by which time MonsterObj may already be set.
    if (j.contains("CreatProbability")) {
        if (!j["CreatProbability"].is_number_integer())
            return error = "CreatProbability: expected a whole number", false;
        out.CreatProbability = j["CreatProbability"].get<int>();
    }
    return true;
}

}  // namespace engine

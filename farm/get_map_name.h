#pragma once
// get_map_name: the map code of a farm scene, on its object "Game_manager". When it starts it
// remembers the code as the map loaded last and points the farm camera's fly-to viewpoint at
// this map's field, lowered on tall screens so the whole field stays in view.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "state/ports/get_map_namePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class get_map_name : public engine::Component, public get_map_namePort {
public:
    static void bind(engine::TypeBuilder<get_map_name>& type);

    // The scene's map code (data field "map_code").
    std::string map_code_;
    // The map code of the farm scene loaded last; kept across scene loads.
    static std::string Map_code;

    std::string map_code() const override { return map_code_; }

    // The fly-to viewpoint of a map at a screen ratio (height / width); none for a map
    // outside the table.
    static std::optional<engine::Vector3> viewpoint(const std::string& mapCode, float aspectRatio);

protected:
    void start() override;
};

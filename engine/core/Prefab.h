#pragma once
// Prefab: a template of objects read from assets/resources/<path>.json. It holds the data,
// not live objects: engine::instantiate() builds a fresh copy from it each time. The root of
// a prefab is named after its file ("ui/loading_v3" -> "loading_v3") unless it sets "name".
//
// File format (scenes under assets/scenes/ use the same one; a prefab has exactly one root):
//   { "objects": [
//       { "id": "panel", "name": "panel", "tag": "Untagged", "layer": 5, "active": true,
//         "rect": true,                                  // RectTransform (or an object of its fields)
//         "transform": { "position": [0,0,0], "rotation": [0,0,90], "scale": [1,1,1] },
//         "components": [ { "type": "lerp_move_ani_public", "enabled": true,
//                           "fields": { "speed": 0.2, "move_obj": "panel" } } ],
//         "children": [ ... ] },
//       { "include": "farm/layout", "name": "farm",      // a copy of another prefab ...
//         "overrides": [ { "path": "map", "active": false,          // ... with changes below it
//                          "components": [ { "type": "map_info", "fields": { "code": "tpe_2" } } ] } ] }
//   ] }
// Handles in fields name objects by their "id" in the same file (ids of an included prefab
// stay inside it; override values use the including file's ids). An object inside an
// included prefab is named by a path of names below an object of this file:
//   "fields": { "bar": { "id": "farm", "path": "map/bar" } }
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources;

class Prefab {
public:
    std::string path;                                // the resource path
    std::string file;                                // the file it came from (for error messages)
    std::shared_ptr<const nlohmann::json> document;  // never null once loaded

    std::string defaultRootName() const;
    // About what the parsed document takes in memory: its values, their containers and their
    // texts. The first call for a document walks it whole (the memory view asks every frame).
    std::size_t heldBytes() const;
    // nullptr when missing; a file that is not valid JSON is logged and reads as missing.
    static std::shared_ptr<Prefab> loadResource(const Resources& resources, std::string_view path);

private:
    mutable const nlohmann::json* measured_ = nullptr;  // the document heldBytes_ was counted for
    mutable std::size_t heldBytes_ = 0;
};

}  // namespace engine

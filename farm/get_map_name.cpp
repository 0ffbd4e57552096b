/*
 * Publishes a farm scene's map code and sets the camera's close-up point from a table. start()
 * stores Map_code first, so it is updated even for a map outside the table. If the table entry,
 * main camera or FarmCamera is missing, the close-up point isn't touched.
 */
#include "farm/get_map_name.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "farm/FarmCamera.h"
#include "state/earth_sql.h"

std::string get_map_name::Map_code;

namespace {

struct Viewpoint {
    std::string_view code;
    engine::Vector3 at;
};

constexpr std::array<Viewpoint, 11> kViewpoints{{
    {"tpe_1", {-0.23f, 2, -17}},
    {"tph_1", {10, 5.5f, -17}},
    {"txg_1", {0.2f, -19, -17}},
    {"khh_1", {0.764084f, -18.27382f, -17}},
    {"iuh_1", {0.1877601f, -19.02239f, -17.15988f}},
    {"cwh_1", {-0.05521181f, -19.98f, -16}},
    {"tnn_1", {-0.122862f, -19.00775f, -17}},
    {"chy_1", {0.2538654f, -18.30363f, -17.4905f}},
    {"tyc_1", {0.07047629f, -19.17294f, -15.69054f}},
    {"cwh_2", {0.07047629f, -13.25f, -19.5724f}},
    {"mal_1", {0.07047629f, -13.25f, -19.5724f}},
}};

}  // namespace

std::optional<engine::Vector3> get_map_name::viewpoint(const std::string& mapCode, float aspectRatio) {
    for (const Viewpoint& v : kViewpoints) {
        if (v.code != mapCode) continue;
        // Works on a copy, as the table is constant. For "tpe_1", z is -17 at a ratio of 1.78, -19
        // at 2.0 and -20 at 2.2.
        engine::Vector3 at = v.at;
        if (aspectRatio > 1.9f && aspectRatio < 2.1f)
            at.z -= 2;
        else if (aspectRatio > 2.1f)
            at.z -= 3;
        return at;
    }
    return std::nullopt;
}

void get_map_name::start() {
    Map_code = map_code_;
    std::optional<engine::Vector3> at = viewpoint(map_code_, earth_sql::Aspectratio);
    if (!at) return;
    engine::Camera* camera = engine::Camera::main();
    if (FarmCamera* farmCamera = camera ? camera->gameObject()->getComponent<FarmCamera>() : nullptr)
        farmCamera->come_close_pos = *at;
}

// The data name has no trailing underscore; the member needs one because map_code() is already the
// port's method.
void get_map_name::bind(engine::TypeBuilder<get_map_name>& type) { type.field("map_code", &get_map_name::map_code_); }

#pragma once
// The growth stage of a plot object as the pager's texts need it, from the plot's times and
// fruit: 0 bare, 1 growing, 5 ripe, 6 withering (harvest window over), 7 withered (withering
// time passed, or no fruit left).
#include <cstdint>

namespace engine {
class GameObject;
}

namespace farm {

std::int32_t cropStatusOf(const engine::GameObject* plot);

}  // namespace farm

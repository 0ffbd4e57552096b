#pragma once
// StarPos: the creature's stars (one every ten levels) drawn as one of three star groups;
// when a star is earned it opens the star message and adds the new stars' bonuses. When it
// is created it also makes sure the bonuses of all stars held were counted in this run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class StarPos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<StarPos>& type);

    // The star picture for a count of stars: copper for 1 to 3, silver for 4 to 6, gold for
    // 7 to 9; empty for none.
    static std::string starSprite(std::int32_t stars);

    std::int32_t nowLv = 0;
    std::int32_t starLv = 0;
    std::int32_t o_starLv = 0;
    // Group 0 holds one star image, group 1 two, group 2 three.
    std::vector<engine::Ref<engine::GameObject>> StarPosObj;

protected:
    void awake() override;
    void update() override;

private:
    void draw();
};

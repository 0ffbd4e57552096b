/*
 * Keeps the star display in step with the creature's level and pays out bonuses when the count
 * rises. Both awake and update derive the stars from the level; o_starLv marks the count already
 * handled, and the gap between it and starLv is what update rewards.
 */
#include "creature/StarPos.h"

#include "creature/LvAdditionJudge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

std::string StarPos::starSprite(std::int32_t stars) {
    if (stars >= 1 && stars <= 3) return "img/copperStar";
    if (stars >= 4 && stars <= 6) return "img/silverStar";
    if (stars >= 7 && stars <= 9) return "img/goldStar";
    return {};
}

void StarPos::draw() {
    // All groups are hidden first, so the previous one goes even when there is nothing new to
    // draw.
    for (auto& group : StarPosObj)
        if (engine::GameObject* object = group.get()) object->setActive(false);
    // Past the ninth star (the curve's end) the display stays at nine.
    const std::int32_t shown = starLv > 9 ? 9 : starLv;
    const std::string sprite = starSprite(shown);
    if (sprite.empty()) return;
    // The metal changes every three stars and the group gives the place within it: 5 stars give
    // index 1, two silver stars; 7 give index 0, one gold star.
    const std::size_t index = static_cast<std::size_t>((shown - 1) % 3);
    engine::GameObject* group = index < StarPosObj.size() ? StarPosObj[index].get() : nullptr;
    if (!group) return;
    group->setActive(true);
    const engine::SpritePtr picture = engine::Resources::load<engine::Sprite>(sprite);
    for (engine::Transform* child : group->transform()->children())
        if (auto* image = child->gameObject()->getComponent<engine::Image>()) image->sprite = picture;
}

void StarPos::awake() {
    nowLv = earth_sql_creature::NubuLV();
    // Both counts start equal, so stars already held are not announced as new by the first update.
    starLv = o_starLv = LvAdditionJudge::stars(nowLv);
    draw();
    LvAdditionJudge::recompute(starLv);
}

void StarPos::update() {
    const std::int32_t level = earth_sql_creature::NubuLV();
    if (level != nowLv) {
        nowLv = level;
        starLv = LvAdditionJudge::stars(nowLv);
        draw();
    }
    if (starLv > o_starLv) {
        earth_sql::InsUI("ui/LvUpMessage");
        // A count that jumps by several stars adds each of their bonuses.
        LvAdditionJudge::addStars(o_starLv, starLv);
        o_starLv = starLv;
    } else if (starLv < o_starLv) {
        // A drop lowers the mark without a message, so a star earned back is announced again.
        o_starLv = starLv;
    }
}

void StarPos::bind(engine::TypeBuilder<StarPos>& type) {
    type.field("nowLv", &StarPos::nowLv)
        .field("starLv", &StarPos::starLv)
        .field("o_starLv", &StarPos::o_starLv)
        .field("StarPosObj", &StarPos::StarPosObj);
}

#pragma once
// battlt_game_manager: the pest battle's set-up ("game_manager"). When the scene is made it
// takes the farm and the player from the hand-over and the app record, the creature's values
// from its record and a pest drawn from the pest catalogue with its pictures; 0.1 s after the
// start it picks the ripe or withering plot copy to defend and moves it in front of the pest,
// and when that plot's fruit is gone the next plot with fruit steps up. With an empty pest
// catalogue there is nothing to fight and the battle leaves for the farm it came from.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}
struct Sys_Bug;

class battlt_game_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battlt_game_manager>& type);

    static constexpr float kChooseDelay = 0.1f;
    static constexpr float kSecondDelay = 3;
    static constexpr float kOutOfReach = 9999999;
    inline static const engine::Vector3 kBossAt{7, 10, 19};
    inline static const engine::Vector3 kStrikeAt{8, 1, 0};
    static constexpr const char* kDefendedPlace = "earth_3";

    std::string map_code;
    std::string sb_code;
    std::int32_t mm_vit = 0;
    std::int32_t mm_level = 0;
    float mm_hp = 0;
    double bug_hp_ = 0;
    double bug_atk_ = 0;
    std::string crop_name;
    engine::Ref<engine::GameObject> bug_target_crop;
    engine::Ref<engine::GameObject> bugBoss;

    // The member GUID of the token in the local member table, through a bound statement;
    // empty when no row holds it or the table cannot be read.
    static std::string memberOfToken(const std::string& token);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void readPlayer();
    void readCreature();
    // False when the catalogue has no pest.
    bool drawPest();
    void showPest(const Sys_Bug& bug);
    void chooseDefended();
    // The defended plot's fruit is gone: a plot with fruit left steps up to its place.
    void stepUp();
    void defend(engine::GameObject& plot, engine::GameObject& place);

    float time = 0;
    float time_2 = 0;
    std::vector<std::string> candidates_;
};

#pragma once
// battle_bug_info: the pest's state in the battle ("bug_info"): its attack and current hit
// points, shown on its bar. When they reach 0 it plays the pest's death, clears the battle
// controls away and puts the death picture where that pest stands.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_bug_info : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_bug_info>& type);

    // The pests that have a death picture; the member's name is the pest code.
    enum class sb_pos { b001 = 0, b002, b003, b004, b005, b006 };

    double atk = 0;
    double hp = 0;

    // Removes the pest's large picture and, for a pest of sb_pos, puts its death picture at
    // that pest's place.
    void bugDiePosSet(sb_pos sbCode, const std::string& strsbCode);
    // The death picture's place of a pest code; false for a code outside sb_pos.
    static bool diePosition(const std::string& code, sb_pos& pest);

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Image> hpImg;
    engine::Ref<engine::Animator> bugAnimator;
    bool die = false;
};

#pragma once
// The creature stage's item and skin strips, shared by both stage layouts: the item strip
// "FmPropPos/ItiemPos" shows one button per owned creature item (the player's rows merged per
// tool in catalogue order) and a shortcut to the grocery stall; the skin strip
// "m_skin_pos/ItiemPos" one button per owned creature skin.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "model/Member_Tool.h"

namespace engine {
class GameObject;
}

namespace creature {

struct MergedTool {
    std::string st_gu_id;
    std::int64_t count = 0;
};

// One entry per owned tool of the catalogue, in catalogue order, with the counts of all its
// rows summed; tools outside the catalogue are left out. The rows are not changed.
std::vector<MergedTool> mergeTools(const std::vector<Member_Tool>& rows, const std::vector<std::string>& catalogue);

// Builds the item strip under `root`; `clearFirst` removes the old items (all but "music").
void buildItemStrip(engine::GameObject* root, bool clearFirst);
// Removes every child of "FmPropPos" but the shortcut, "close_seed_but" and "music".
void clearItemHolder(engine::GameObject* root);
// Opens the prop bag in creature mode above the stage panel `root` and hides the bag's tab
// buttons.
void openPropBag(engine::GameObject* root, std::vector<engine::Ref<engine::GameObject>>& bookmark);
// Slides the skin strip; builds it on the first call (`built` false, then set). Returns the
// button made last (null when none was made).
engine::GameObject* slideSkinStrip(engine::GameObject* root, bool& built);

}  // namespace creature

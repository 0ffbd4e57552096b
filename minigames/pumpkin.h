#pragma once
// pumpkin: a pumpkin on the farm through the winter event's last day. A tap on an unlocked map
// may draw a creature prop within the day's pumpkin budget and shows it in the prize pop-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Sys_Tool.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class pumpkin : public engine::Component {
public:
    static void bind(engine::TypeBuilder<pumpkin>& type);

    static constexpr const char* kLockedText = "地圖尚未解鎖！";

    std::vector<Sys_Tool> stData;
    engine::Ref<engine::GameObject> PropUI;

    void GetItem();
    // False (and the locked-map notice shown) when a farm of the current map is still locked.
    bool MapIsopen();

protected:
    void start() override;

private:
    // The grant of one `code`; false when the catalogue has no such tool (nothing granted).
    bool grant(const std::string& code, std::string& name, std::string& desc);
};

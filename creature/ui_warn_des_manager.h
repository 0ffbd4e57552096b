#pragma once
// ui_warn_des_manager (on "ui_warn_des_manager" of the warning panel "ui/ui_warn_des"): explains
// a need of the field or the creature by the mode its warning icon set (0 water too low, 1 water
// too high, 2 fertiliser too low), and for the creature's own water (3) or fertiliser (4) lets
// the player give it up to ten bottles or bags from the bag. The hub gives them and spends the
// stock; nothing is given to a dead creature or one that is out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "farm/ports/ui_warn_des_managerPort.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ui_warn_des_manager : public engine::Component, public ui_warn_des_managerPort {
public:
    static void bind(engine::TypeBuilder<ui_warn_des_manager>& type);

    static constexpr std::int32_t kMostAtOnce = 10;
    static constexpr double kEffectSeconds = 7;

    engine::Ref<engine::GameObject> UseProp, IknowBut, closeBut, ToolImg;
    engine::Ref<engine::Text> titleText, LittleTitleText;
    engine::Ref<engine::Text> desc1, desc2, desc3;
    engine::Ref<engine::Text> descLine1, descLine2, descLine3;
    engine::Ref<engine::Text> ui_count;
    engine::Ref<engine::Image> PropImg;
    std::vector<std::string> title, LittleTitle, des_1, des_2;
    engine::Ref<engine::Text> titleT, des_1T, des_2T;
    std::int32_t mode = 0;
    std::int32_t MaxCount = 0;
    std::string stGuid;

    void setMode(int m) override { mode = m; }

    void addBut();
    void ReduceBut();
    void ConfirmUse();
    // The description line of a prop; sets MaxCount to what may be given (0 with none owned).
    std::string CallDesc(const std::string& st_code);
    // True when the creature is not shown on the farm (no rest picture, no standing sprite).
    static bool OnMainStage();

protected:
    void start() override;

private:
    std::int32_t count() const;
    void showCount(std::int32_t n);
    std::string propCode() const { return mode == 4 ? "prop_6" : "prop_5"; }
};

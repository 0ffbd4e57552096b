#pragma once
// ShowPropInfo: the information panel "prop/ShowPropInfo" of a farm water or fertiliser tool,
// opened by the tool's creature on the field. It names the tool, describes it and, while it is
// open, shows what the tool still holds; its camera is on exactly while the panel is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "farm/ports/ShowPropInfoPort.h"
#include "model/Member_Farm_Tool.h"

namespace engine {
class Camera;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;

class ShowPropInfo : public engine::Component, public ShowPropInfoPort {
public:
    static void bind(engine::TypeBuilder<ShowPropInfo>& type);

    engine::Ref<engine::Camera> PropCamemra;
    Member_Farm_Tool GetToolInfo;
    engine::Ref<engine::Text> ShowInfo;
    engine::Ref<engine::Text> Info_2;
    engine::Ref<engine::Text> Name;
    engine::Ref<lerp_move_ani_public> lerp_;

    // ShowPropInfoPort: the tool shown; a camera given by the opener takes the panel's place.
    void setTool(const Member_Farm_Tool& tool, engine::Camera* camera) override;

    void GetName_GetInfo2();
    void CheckLerp();

    // "剩餘肥量： 12%" while the tool holds fertiliser, else "剩餘水量： 43%" while it holds water;
    // empty when it holds neither.
    static std::string remaining(const Member_Farm_Tool& tool);

protected:
    void start() override;
    void update() override;
};

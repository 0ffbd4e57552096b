#pragma once
// NuTripe.UpdateHomeUI: the house upgrade panel. It shows the catalogue's houses one at a time
// with their picture, description and six costs against what the player owns, and one confirm
// control: an owned house (the starter house always) is put on, another is bought when the
// amounts owned at the moment of confirming cover all six costs. Without the materials record
// the costs show nothing and nothing can be bought or put on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace NuTripe {

class UpdateHomeUI : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UpdateHomeUI>& type);

    // One house of the catalogue.
    struct DataList {
        std::string HomeName;
        std::string Desc;
        std::string sprite;
        std::int32_t Grass = 0, Wood = 0, Copper = 0, Iron = 0, Rock = 0, BeanCoin = 0;
    };
    // The runner's thousands formatter, which lives above this layer.
    struct Neighbours {
        std::function<std::string(int)> IntToK;
    };
    static Neighbours neighbours;

    std::vector<DataList> DataLists;
    engine::Ref<engine::Image> UpImg;
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Text> UI_Grass, UI_Wood, UI_Copper, UI_Iron, UI_Rock, UI_BeanCoin;
    engine::Ref<engine::Image> CheckGrass, CheckWood, CheckCopper, CheckIron, CheckRock, CheckBeanCoin;
    std::string UI_OK;
    std::string UI_NO;
    engine::Ref<engine::GameObject> ChangeButtno;
    DataList NowData;
    bool PutOn = false;

    void UIChange();
    void ClickChangeButton(int Mode);
    void ClickConfirmChange();
    void CloseBut();

protected:
    void start() override;

private:
    static std::string k(int t);
    // Every owned amount now covers its cost.
    bool affordable() const;
};

}  // namespace NuTripe

namespace engine {
template <> struct FieldCodec<NuTripe::UpdateHomeUI::DataList> {
    static bool read(const nlohmann::json& j, NuTripe::UpdateHomeUI::DataList& out, const FieldContext& ctx,
                     std::string& error);
};
}  // namespace engine

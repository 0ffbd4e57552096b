#pragma once
// NuTripe.PlayerRoom: the room shown in front of an entered house: the background picture of
// the house, the furniture at its stored positions and the creature. The camera pans within
// the room's range; in the own room a press on a piece in edit mode drags it (its record takes
// the new place on release) and a press on the creature opens its panel. Drawing order
// follows height: lower pieces in front. A visited room only looks and pans.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "model/Member_House_Item.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Tween;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class PlayerRoom : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerRoom>& type);

    enum class Mode { MyRoom = 0, AnotherRoom = 1 };

    static constexpr const char* kTemplate = "NutribeObj/PlayerRoom";
    static constexpr const char* kFurnitureFolder = "NutribeObj/Furniture/";
    static constexpr const char* kPictureFolder = "NutribeObj/Img/";
    static constexpr const char* kCreaturePanel = "ui/MT_find_nubuV2";

    static engine::Ref<PlayerRoom> m_PlayerRoom;

    std::string HouseCode;
    engine::Ref<engine::SpriteRenderer> BackGround;
    float MoveRange = 0;
    engine::Ref<engine::GameObject> m_Camera;
    engine::Vector3 o_pos;
    std::vector<engine::Ref<engine::GameObject>> Furnitures;
    engine::Ref<engine::GameObject> R_Block;
    engine::Ref<engine::GameObject> L_Block;
    engine::Vector3 RB_Pos;
    engine::Vector3 LB_Pos;
    std::shared_ptr<engine::Tween> tweener;
    engine::Ref<engine::GameObject> Nuru;
    bool InEditMode = false;
    Mode RoomMode = Mode::MyRoom;
    std::vector<Member_House_Item> HouseData;
    std::string NuruSkin;
    float Move = 0;
    engine::Ref<engine::GameObject> HitObj;
    engine::Ref<engine::GameObject> Obj;

    // Copies every active piece's local position into its record.
    void SaveSetting();
    // Ends the drag when `piece` is the one being dragged.
    void CollisionCheck(engine::GameObject* piece);
    // The position of a position text "x,y,z"; nothing when it does not hold three numbers.
    static std::optional<engine::Vector3> RoomPos(std::string_view text);
    // The position text the room writes: x + "," + y + ",0".
    static std::string PosText(engine::Vector3 local);
    // The village canvas "Canvas" takes touches, or not while a room is open.
    static void canvasTakesTouches(bool on);
    // The furniture records the room shows: the own list, or the visited player's.
    std::vector<Member_House_Item>* records();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setUp();
    void place(const std::vector<Member_House_Item>& pieces);
    void showCreature();
    void sortFurniture();
    void panCamera();
    void pressAndDrag();
    void shake(engine::GameObject& target);
    void openCreaturePanel();
};

}  // namespace NuTripe

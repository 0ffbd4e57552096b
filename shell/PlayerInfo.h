#pragma once
// PlayerInfo: the profile card "ui/PlayerInfo". It shows the player's level, alias, member id
// and avatar, pages through three top-10 rankings, and sells a new avatar (5 gold coins) and a
// new alias (10 gold coins, checked free by the back end). An alias is confirmed only once the
// server took the member upload; a failed upload gives the coins and the old alias back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/BindingUpload.h"
#include "ui/BoxMsgJump.h"

class lerp_move_ani_public;
namespace engine {
template <class T> class TypeBuilder;
}

class PlayerInfo : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerInfo>& type);

    static constexpr int kAvatarPrice = 5;
    static constexpr int kAliasPrice = 10;
    static constexpr std::size_t kAliasBig5Bytes = 18;
    static constexpr float kSpring = 0.3f;
    static constexpr float kListY = 69.3f;
    static constexpr const char* kAnalyticsEvent = "點擊玩家資訊";
    static constexpr const char* kAvatarQuestion = "更換頭貼\n將花費5枚金幣";
    static constexpr const char* kAvatarNoGold = "金幣不足唷";
    static constexpr const char* kAliasEmpty = "名稱為空";
    static constexpr const char* kAliasTooLong = "中文最多9字元\n英文18字元";
    static constexpr const char* kAliasNoGold = "金幣不足";
    static constexpr const char* kAliasTaken = "已被使用";
    static constexpr const char* kAliasDone = "更換完成！";
    static constexpr const char* kAliasFailed = "更換失敗\n請稍後再試";
    static constexpr const char* kSocialPicture = "/Pic.png";

    engine::Ref<engine::Text> LV;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> ID;
    engine::Ref<engine::RawImage> Image;
    // Ranking pager.
    engine::Ref<engine::GameObject> GiftPos;
    float Target_X = 0;
    float dis = 340;
    float min_x = -680;
    float ChangeDis = 50;
    bool Intouch = false;
    engine::Vector3 downPos;
    float ListPos_x = 1;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    engine::Ref<lerp_move_ani_public> lerp_;
    // Avatar grid.
    engine::Ref<engine::GameObject> HeadParend;
    engine::Ref<engine::GameObject> HeadObj;
    float HeadDis = 68;
    std::vector<engine::SpritePtr> sprites;
    float Min_Y = 0;
    float Max_Y = 0;
    bool HeadTouch = false;
    engine::Ref<BoxMsgJump> HeadPanal;
    engine::Ref<engine::GameObject> HeadBackGround;
    engine::Ref<engine::GameObject> Select_Effect;
    engine::Ref<engine::GameObject> UI_SelectEffect;
    std::string ChooseHeadCode;
    engine::Ref<engine::GameObject> LastClickImg;
    engine::Ref<engine::GameObject> Confinm_Img;
    engine::SpritePtr Player_Texture;
    engine::SpritePtr fB_Texture;
    // Alias.
    engine::Ref<engine::InputField> Name;
    engine::Ref<engine::Text> RepeatText;
    bool ChangeName = false;
    engine::Ref<engine::GameObject> ChangeNameLoading;
    engine::Ref<BoxMsgJump> NameChange;
    engine::Ref<engine::GameObject> NameBackGround;

    PlayerInfo();
    ~PlayerInfo() override;

    void CloseBut();
    void CopyFunction2(const std::string& text);
    void GetTouchDown();
    void GetTouchUp();
    void GetDrag();
    void GetTouchBut(int i);
    void setTargetPos();
    void HeadBut(engine::GameObject* tile);
    void HeadDown();
    void HeadUp();
    void GetDrag_Head();
    void ChangeConfirm();
    void CheckFBImg();
    void NameCheck();

    // "ID:" and the member id split after its fourth character; a shorter id unsplit.
    static std::string idText(const std::string& memberId);

protected:
    void start() override;
    void update() override;

private:
    void GetAllHeadImg();
    engine::GameObject* addTile(std::size_t index, const engine::SpritePtr& picture, const std::string& code);
    void purchaseAvatar();
    void box(const std::string& text, bool withCancel, std::function<void()> confirmed = {});
    void aliasUploaded(bool accepted, std::int32_t goldBefore, const std::string& aliasBefore);

    BindingUpload aliasUpload_;
};

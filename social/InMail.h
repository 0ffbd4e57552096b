#pragma once
// InMail: the opened mail, grown out of its row into place. It shows the date, the claim
// deadline, the text, the picture from the picture host and the web link, and the attachments
// (three or fewer fixed, more on a strip that scrolls sideways). A letter is marked read and
// uploaded the moment it opens; a mail with attachments is claimed once: the goods are added,
// the mark and the player's member record and prop, seed and farm-skin lists are uploaded under
// the loading overlay, which ends when each of the five writes is acknowledged with success, or
// with a failure notice on a failed write or after a time-out. A system mail's work code turns
// its layout's button into "開啟".
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"
#include "model/Enum_QelEvent.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"

namespace engine {
class Image;
class Text;
struct PointerEventData;
template <class T> class TypeBuilder;
}  // namespace engine

class InMail : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InMail>& type);

    enum class ItemType : std::int32_t { seed = 0, tool = 1, coin_gold = 2, coin_farm = 3, farm_skin = 4 };
    // One attachment of either mail kind.
    struct Attachment {
        std::string kind, name, code;
        std::int32_t count = 0;
    };

    static constexpr float kSpring = 0.3f;
    // Seconds (engine clock) the claim waits for its five acknowledgements.
    static constexpr float kClaimTimeout = 15;
    static constexpr const char* kNoTool = "無此Code(Tool)";
    static constexpr const char* kNoSeed = "無此Code(Seed)";
    static constexpr const char* kClaimed = "領取完成";
    static constexpr const char* kClaimFailed = "領取失敗，請稍後再試";

    std::optional<Sys_Mail> GetSys;
    std::optional<Mbr_Mail> GetMbr;
    engine::Ref<engine::Text> Date;
    engine::Ref<engine::Text> LeftDate;
    engine::Ref<engine::Text> Body;
    engine::Ref<engine::Image> Tag;
    engine::SpritePtr GiftImg;
    engine::Ref<engine::GameObject> Mode1, Mode2, Mode3, Mode4;
    std::vector<engine::Ref<engine::GameObject>> ImageSize;
    engine::Ref<engine::GameObject> GetBotton;
    engine::Ref<engine::GameObject> GetedText;
    engine::Ref<engine::GameObject> CloseButton;
    std::string WWW_path;
    bool WorkCode = false;
    engine::Ref<engine::GameObject> BottonGet;
    engine::Ref<engine::GameObject> MoveTarget;
    float Dis = 85;
    float inti_x = 0;
    float inti_y = 0;
    float Min_x = 0;
    bool Intouch = false;
    engine::Vector3 downPos;
    engine::Ref<engine::GameObject> P000;
    engine::Ref<engine::GameObject> Gold_Coin;
    engine::Ref<engine::GameObject> Farm_Coin;

    // The panels opened by work codes, one live panel per code.
    static std::map<std::string, engine::Ref<engine::GameObject>> workPanels;
    static constexpr const char* kSlotCode = "solt3x3";
    // The slot machine's one panel, from `panel` under "main_canvas" sliding in, unless one is
    // live already, whether a mail or the farm's button opened it; the live panel or null.
    static engine::GameObject* openSlot(const std::string& panel = "Work/solt3x3");

    static std::vector<Attachment> attachmentsOf(const Sys_Mail& mail);
    static std::vector<Attachment> attachmentsOf(const Mbr_Mail& mail);
    // "領取期限：還有d天" for a claim window of a day or more, else empty.
    static std::string deadlineLine(const DateTime& start, const DateTime& end, const DateTime& now);
    // "prop_1_50" → "prop_1"; empty for a code of fewer than two pieces.
    static std::string firstTwoParts(const std::string& code);
    // Letters, digits, "_" and "-" only, and not empty.
    static bool validWorkCode(const std::string& code);

    std::string GetToolGu(const std::string& code) const;
    std::string GetSeedGu(const std::string& code) const;
    Guid GetSkinGu(const std::string& code) const;
    // The tile template for an attachment kind (its picture set on P000), or null for an unknown kind.
    engine::GameObject* InsPropCheck(const std::string& kind, const std::string& code);

    // The mail shown is read (a letter) or taken (attachments).
    bool taken() const;
    void InitMail();
    void InsProp();
    void GetButton();
    void CloseBut();
    void OpenURl();
    void GetTouchDown();
    void GetTouchUp();
    void GetDrag();
    void GetTouchBut(int) {}
    void WorkCodeAdd();
    void OpenWorkUI();
    // The claim still waits for acknowledgements.
    bool claiming() const { return subscription_ != 0; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    std::int32_t kind() const;
    std::vector<Attachment> attachments() const;
    void markTaken();
    void grant(const Attachment& a);
    void showButtons();
    void chooseLayout(const std::string& content, const std::string& picture);
    void watchClaim();
    void heard(Enum_QelEvent event, bool success);
    void endClaim(bool success);

    std::uint64_t subscription_ = 0;
    std::set<Enum_QelEvent> acknowledged_;
    float claimDeadline_ = 0;
};

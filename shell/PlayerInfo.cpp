/*
 * Fills the profile card from the current member at start, then runs the ranking pager, the avatar
 * grid and two purchases. Touch handlers set flags and goals, and update does the spring motion
 * from them. An avatar goes from HeadBut through ChangeConfirm and its question box to
 * purchaseAvatar; an alias goes from NameCheck to aliasUploaded. Both purchases change the member
 * data locally before WriteMemberData, but the alias keeps the old values until the upload is
 * answered, so that it can be rolled back.
 */
#include "shell/PlayerInfo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "model/Big5.h"
#include "model/Member_DataInfo.h"
#include "model/Web_Rank.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/ports/PlayerExePort.h"
#include "shell/print_Etc.h"
#include "shell/CurrentMember.h"
#include "ui/MessageBoxVer002.h"
#include "ui/PointerDrag.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// One step of the motion, meant to be repeated each update: it covers kSpring of the remaining
// distance on all three axes.
engine::Vector3 spring(engine::Vector3 from, engine::Vector3 to) { return from + (to - from) * PlayerInfo::kSpring; }

// Finds the avatar picture by object name across the scene. The card copies its texture at start
// and writes a bought avatar back to it.
engine::RawImage* bigHead() {
    engine::GameObject* g = engine::GameObject::find("big_head");
    return g ? g->getComponent<engine::RawImage>() : nullptr;
}

engine::SpritePtr pictureOf(engine::GameObject* tile) {
    if (!tile) return nullptr;
    if (auto* raw = tile->getComponent<engine::RawImage>()) return raw->texture;
    if (auto* image = tile->getComponent<engine::Image>()) return image->sprite;
    return nullptr;
}

// Sets whichever picture component the tile has, so the template may use either kind. The tile
// must not be null here; addTile checks that first.
void showIn(engine::GameObject* tile, const engine::SpritePtr& picture) {
    if (auto* raw = tile->getComponent<engine::RawImage>()) raw->texture = picture;
    if (auto* image = tile->getComponent<engine::Image>()) image->sprite = picture;
}

// Drops blanks everywhere in the text, not just at its ends. NameCheck uses the result to detect
// an empty entry; the alias itself keeps its inner spaces.
std::string trimmedOfSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

PlayerInfo::PlayerInfo() = default;
PlayerInfo::~PlayerInfo() = default;

// "12345678" becomes "ID:1234 5678", and "1234" stays "ID:1234".
std::string PlayerInfo::idText(const std::string& memberId) {
    if (memberId.size() <= 4) return "ID:" + memberId;
    return "ID:" + memberId.substr(0, 4) + " " + memberId.substr(4);
}

void PlayerInfo::start() {
    if (engine::Transform* list = transform()->find("ListPos")) GiftPos = list->gameObject();
    if (!lerp_) lerp_ = getComponent<lerp_move_ani_public>();
    const Member_DataInfo& member = shell::currentMember();
    // Level 1 is shown when no PlayerExe port is set.
    const std::int32_t level =
        print_Etc::neighbours.PlayerExe ? print_Etc::neighbours.PlayerExe->Player_Exe() : std::int32_t{1};
    if (engine::Text* t = LV.get()) t->text = std::to_string(level) + "級";
    if (engine::Text* t = name.get()) t->text = member.mbr_alias;
    if (engine::Text* t = ID.get()) t->text = idText(member.mbr_id);
    // Keeps the avatar worn when the card opened; purchaseAvatar falls back to it when the chosen
    // tile is gone.
    if (engine::RawImage* head = bigHead()) Player_Texture = head->texture;
    if (engine::RawImage* image = Image.get()) image->texture = Player_Texture;
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) {
        link->GetRanking(Enum_RankItem::Rank_FarmCoin);
        link->GetRanking(Enum_RankItem::Rank_MemberLevel);
        link->GetRanking(Enum_RankItem::Rank_MemberHarvest);
    }
    GetAllHeadImg();
    if (engine::GameObject* wait = ChangeNameLoading.get()) wait->setActive(false);
    platform::Services::current().analytics.logEvent(kAnalyticsEvent);
}

void PlayerInfo::update() {
    if (engine::GameObject* list = GiftPos.get()) {
        engine::Transform* t = list->transform();
        // Without a slide component the list stays active; with one it follows go_move.
        list->setActive(!lerp_ || lerp_->go_move);
        if (!Intouch) {
            engine::Vector3 p = t->localPosition();
            // An overshoot past either end is corrected before Target_X counts, and the next line
            // also pulls the height back to kListY.
            const float x = p.x > 0 ? 0 : p.x < min_x ? min_x : Target_X;
            t->setLocalPosition(spring(p, {x, kListY, 0}));
        }
        if (engine::GameObject* a = arrow2.get()) a->setActive(Target_X > min_x);
        if (engine::GameObject* a = arrow1.get()) a->setActive(Target_X < 0);
        const float scaleX = t->localScale().x;
        if (scaleX != ListPos_x) {
            ListPos_x = scaleX;
            dis *= scaleX;
            min_x *= scaleX;
        }
    }
    // Unlike the pager, the grid has no goal of its own: within Min_Y and Max_Y it rests where the
    // finger left it.
    if (engine::GameObject* grid = HeadParend.get(); grid && !HeadTouch) {
        engine::Vector3 p = grid->transform()->localPosition();
        // With Min_Y at 0, a grid released at -50 moves to -35 on this update.
        if (p.y < Min_Y) grid->transform()->setLocalPosition(spring(p, {p.x, Min_Y, 0}));
        if (p.y > Max_Y) grid->transform()->setLocalPosition(spring(p, {p.x, Max_Y, 0}));
    }
    // Each backdrop mirrors its panel's JumpOut, and a panel that is not set keeps it hidden.
    if (engine::GameObject* g = HeadBackGround.get()) g->setActive(HeadPanal && HeadPanal->JumpOut);
    if (engine::GameObject* g = NameBackGround.get()) g->setActive(NameChange && NameChange->JumpOut);
}

void PlayerInfo::GetTouchDown() {
    Intouch = true;
    if (engine::GameObject* list = GiftPos.get()) downPos = list->transform()->localPosition();
}

void PlayerInfo::GetDrag() { ui::dragSideways(GiftPos.get()); }

void PlayerInfo::GetTouchUp() {
    // Cleared before the list is checked, so the easing resumes even when this returns early.
    Intouch = false;
    engine::GameObject* list = GiftPos.get();
    if (!list) return;
    const float moved = list->transform()->localPosition().x - downPos.x;
    // Right is back, left is forward. A drag from 0 to -80 exceeds 50, so the goal goes from 0 to
    // -340; min and max keep it between min_x and 0.
    if (moved > ChangeDis) Target_X = std::min(Target_X + dis, 0.0f);
    if (moved < -ChangeDis) Target_X = std::max(Target_X - dis, min_x);
}

void PlayerInfo::GetTouchBut(int i) {
    if (i == 1) Target_X = std::max(Target_X - dis, min_x);
    if (i == 0) Target_X = std::min(Target_X + dis, 0.0f);
}

void PlayerInfo::setTargetPos() { Target_X = 0; }

// Clones the template into the grid cell for the index and returns null when the template or the
// grid is not set.
engine::GameObject* PlayerInfo::addTile(std::size_t index, const engine::SpritePtr& picture, const std::string& code) {
    engine::GameObject* templ = HeadObj.get();
    engine::GameObject* grid = HeadParend.get();
    if (!templ || !grid) return nullptr;
    engine::GameObject* tile = engine::instantiate(*templ, grid->transform());
    if (!tile) return nullptr;
    // Lets a template that is kept inactive still give visible tiles.
    tile->setActive(true);
    // The object name carries the avatar code: HeadBut reads it back, and purchaseAvatar stores it
    // in the member data.
    tile->setName(code);
    // Three tiles to a row, filled downwards: index 7 is column 1, row 2, which at 68 apart lies
    // at (68, -136).
    const float column = static_cast<float>(index % 3), row = static_cast<float>(index / 3);
    tile->transform()->setLocalPosition({HeadDis * column, -HeadDis * row, 0});
    showIn(tile, picture);
    // Each tile tells the card which tile it is.
    if (auto* button = tile->getComponent<engine::Button>()) {
        engine::Ref<engine::GameObject> self(tile);
        // The listener holds a plain pointer to the card, so a tile must not be clicked after the
        // card is gone.
        button->onClick.addListener([this, self] { HeadBut(self.get()); });
    }
    return tile;
}

// Pictures that fail to load are left out of the vector, so the grid has no gaps.
void PlayerInfo::GetAllHeadImg() {
    sprites.clear();
    if (engine::Resources* resources = engine::Resources::current())
        for (const std::string& path : resources->listFolder("HeadImg", {".png"}))
            if (auto sprite = engine::Resources::load<engine::Sprite>(path)) sprites.push_back(sprite);
    // The grid's starting height is its lower limit, so it has to be read before any scrolling.
    if (engine::GameObject* grid = HeadParend.get()) Min_Y = grid->transform()->localPosition().y;
    for (std::size_t i = 0; i < sprites.size(); ++i) addTile(i, sprites[i], sprites[i]->name());
    // Scrolls far enough to bring the last row to the first row's place: 10 pictures give (10 - 1)
    // / 3 = 3 rows, or 204 above Min_Y. Three or fewer leave no room to scroll, and the empty case
    // avoids an unsigned wrap in size() - 1.
    Max_Y = Min_Y + HeadDis * static_cast<float>(sprites.empty() ? 0 : (sprites.size() - 1) / 3);
}

void PlayerInfo::HeadDown() { HeadTouch = true; }
void PlayerInfo::HeadUp() { HeadTouch = false; }
void PlayerInfo::GetDrag_Head() { ui::dragUpright(HeadParend.get()); }

// Adds the social-network picture as one more tile, reading it from the cached file and asking the
// service when that file does not exist.
void PlayerInfo::CheckFBImg() {
    const std::string fbId = shell::currentMember().fb_id;
    if (fbId.empty()) return;
    const std::string file = platform::Services::current().folders.persistentDataPath() + kSocialPicture;
    std::error_code ignored;
    // The error_code form does not throw on a file system error; it answers false, which leads to
    // a download.
    if (!std::filesystem::exists(file, ignored)) {
        const std::string bytes = platform::Services::current().socialSignIn.profilePicture(fbId);
        if (bytes.empty()) {
            engine::Log::error("profile card: no social-network picture for the account");
            return;
        }
        // The stream's scope ends with this block, so the file is flushed and closed before
        // fromPng opens it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Catches a failed open as well, since writing to a stream that did not open leaves it
        // failed.
        if (!out) {
            engine::Log::error("profile card: the social-network picture was not cached");
            return;
        }
    }
    fB_Texture = engine::Sprite::fromPng("fb", file);
    if (!fB_Texture) {
        engine::Log::error("profile card: the social-network picture is not a readable picture");
        return;
    }
    // sprites.size() is the first free cell after the folder's pictures, so GetAllHeadImg must
    // have filled the vector before this runs.
    addTile(sprites.size(), fB_Texture, "fb");
}

// Previews a choice without paying: it records the code and the tile, marks the tile and shows its
// picture on the card.
void PlayerInfo::HeadBut(engine::GameObject* tile) {
    if (!tile) return;
    ChooseHeadCode = tile->name();
    // A single marker is created on the first choice and moved from tile to tile afterwards.
    if (!UI_SelectEffect && Select_Effect) {
        UI_SelectEffect = engine::instantiate(*Select_Effect, tile->transform());
        if (UI_SelectEffect) UI_SelectEffect->setActive(true);
    }
    if (engine::GameObject* marker = UI_SelectEffect.get()) {
        marker->transform()->setParent(tile->transform());
        // Puts the marker on the tile's origin, whatever offset it had under its former parent.
        marker->transform()->setLocalPosition({});
    }
    if (engine::RawImage* image = Image.get()) image->texture = pictureOf(tile);
    LastClickImg = tile;
}

// Opens a message box as a child of the card. The optional callback is handed to the OK trigger
// and runs on pointer up; without one, no listener is added here.
void PlayerInfo::box(const std::string& text, bool withCancel, std::function<void()> confirmed) {
    auto prefab = engine::Resources::load<engine::Prefab>("Message/MessageBoxVer002");
    engine::GameObject* made = prefab ? engine::instantiate(*prefab, transform()) : nullptr;
    auto* message = made ? made->getComponent<MessageBoxVer002>() : nullptr;
    if (!message) {
        engine::Log::error("profile card: no message box resource");
        return;
    }
    message->ShowText = text;
    if (engine::GameObject* cancel = message->Cancel.get()) cancel->setActive(withCancel);
    if (engine::EventTrigger* ok = message->ButtonTrigger.get(); ok && confirmed)
        ok->add(engine::EventTriggerType::PointerUp,
                [confirmed = std::move(confirmed)](engine::PointerEventData&) { confirmed(); });
}

void PlayerInfo::ChangeConfirm() {
    // Nothing chosen yet: nothing to buy.
    if (ChooseHeadCode.empty() || !LastClickImg) return;
    // Exactly 5 coins are enough. This check picks the message, and purchaseAvatar repeats it
    // because the balance may change while the question is open.
    if (shell::currentMember().mbr_gold_coin >= kAvatarPrice)
        box(kAvatarQuestion, true, [this] { purchaseAvatar(); });
    else
        box(kAvatarNoGold, false);
}

void PlayerInfo::purchaseAvatar() {
    Member_DataInfo& member = shell::currentMember();
    if (ChooseHeadCode.empty() || member.mbr_gold_coin < kAvatarPrice) return;
    // Tested first, so that a panel already put away is not switched again.
    if (BoxMsgJump* panel = HeadPanal.get(); panel && panel->JumpOut) panel->SwichJumpOut();
    Confinm_Img = LastClickImg;
    // WriteMemberData takes no arguments, so both the new balance and the avatar code have to be
    // in the member data before it is called.
    member.mbr_gold_coin -= kAvatarPrice;
    member.mbr_sys_img = ChooseHeadCode;
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteMemberData();
    // Falls back to the avatar from start when there is no tile; in that case the scene's own
    // avatar is left as it is.
    const engine::SpritePtr shown = Confinm_Img ? pictureOf(Confinm_Img.get()) : Player_Texture;
    if (engine::RawImage* image = Image.get()) image->texture = shown;
    if (engine::RawImage* head = bigHead(); head && Confinm_Img) head->texture = shown;
}

// Runs the local checks first, so an empty or overlong alias never reaches the server. Coins are
// taken after the server has answered "pass".
void PlayerInfo::NameCheck() {
    const std::string typed = Name ? Name->text : std::string();
    if (trimmedOfSpaces(typed).empty()) {
        box(kAliasEmpty, false);
        return;
    }
    // A Chinese character takes two bytes in Big5, so nine of them make 18 and fit, while ten make
    // 20 and are refused.
    if (big5ByteCount(typed) > kAliasBig5Bytes) {
        box(kAliasTooLong, false);
        return;
    }
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    // One upload at a time: a second purchase while the first is pending would save the reduced
    // balance and the unconfirmed alias as its rollback values.
    if (!link || aliasUpload_.pending()) return;
    // The server is asked with a copy, so the real member keeps its old alias until the purchase
    // goes ahead.
    Member_DataInfo check = link->CurrentMemberData;
    check.mbr_alias = typed;
    std::string answer;
    link->GetMemberToken(Enum_ApiCode::CheckMemberAlias, check, answer);
    Member_DataInfo& member = link->CurrentMemberData;
    if (answer == "pass" && member.mbr_gold_coin >= kAliasPrice) {
        // Saved before the change and captured by value, because the callback runs after this
        // method's locals are gone.
        const std::int32_t goldBefore = member.mbr_gold_coin;
        const std::string aliasBefore = member.mbr_alias;
        member.mbr_gold_coin -= kAliasPrice;
        member.mbr_alias = typed;
        ChangeName = true;
        if (engine::GameObject* wait = ChangeNameLoading.get()) wait->setActive(true);
        // Started before WriteMemberData, so the callback is in place before the upload is sent.
        aliasUpload_.start(*link, [this, goldBefore, aliasBefore](bool accepted) {
            aliasUploaded(accepted, goldBefore, aliasBefore);
        });
        link->WriteMemberData();
    } else if (answer == "pass" || answer == "repeat") {
        // Reached with "pass" but fewer than 10 coins, or with "repeat" for a taken alias. Any
        // other answer leaves the card unchanged.
        if (engine::Text* t = RepeatText.get()) {
            t->text = answer == "pass" ? kAliasNoGold : kAliasTaken;
            t->color = engine::Color::red();
        }
    }
}

void PlayerInfo::aliasUploaded(bool accepted, std::int32_t goldBefore, const std::string& aliasBefore) {
    // The waiting state ends on both outcomes, before success and failure part ways.
    ChangeName = false;
    if (engine::GameObject* wait = ChangeNameLoading.get()) wait->setActive(false);
    if (!accepted) {
        if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) {
            // Restores the saved values instead of adding the price back: 25 coins became 15
            // during the upload and return to 25.
            link->CurrentMemberData.mbr_gold_coin = goldBefore;
            link->CurrentMemberData.mbr_alias = aliasBefore;
        }
        box(kAliasFailed, false);
        return;
    }
    const std::string alias = shell::currentMember().mbr_alias;
    // The name plate is looked up by object name in the scene, and it changes with the card's own
    // text once the upload is accepted.
    if (engine::GameObject* plate = engine::GameObject::find("user_name"))
        if (auto* t = plate->getComponent<engine::Text>()) t->text = alias;
    if (engine::Text* t = name.get()) t->text = alias;
    box(kAliasDone, false);
    // Reached on success alone, so after a failure the alias panel stays open for another try.
    if (BoxMsgJump* panel = NameChange.get(); panel && panel->JumpOut) panel->SwichJumpOut();
}

// Ignores its argument and copies the raw member id, without the "ID:" prefix or the space that
// idText adds for display.
void PlayerInfo::CopyFunction2(const std::string&) {
    platform::Services::current().clipboard.setText(shell::currentMember().mbr_id);
}

void PlayerInfo::CloseBut() {
    // The go_die_in_3ss component added below doubles as the closing mark, so a repeated tap does
    // not trigger the slide a second time.
    if (gameObject()->getComponent<go_die_in_3ss>()) return;
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    gameObject()->addComponent<go_die_in_3ss>();
}

// GiftPos is not bound because start finds it as the child "ListPos", and HeadBut is not because
// addTile connects it to each tile. Note that `name` is the displayed alias and `Name` the input
// field.
void PlayerInfo::bind(engine::TypeBuilder<PlayerInfo>& type) {
    type.field("LV", &PlayerInfo::LV)
        .field("name", &PlayerInfo::name)
        .field("ID", &PlayerInfo::ID)
        .field("Image", &PlayerInfo::Image)
        .field("dis", &PlayerInfo::dis)
        .field("min_x", &PlayerInfo::min_x)
        .field("ChangeDis", &PlayerInfo::ChangeDis)
        .field("arrow1", &PlayerInfo::arrow1)
        .field("arrow2", &PlayerInfo::arrow2)
        .field("lerp_", &PlayerInfo::lerp_)
        .field("HeadParend", &PlayerInfo::HeadParend)
        .field("HeadObj", &PlayerInfo::HeadObj)
        .field("HeadDis", &PlayerInfo::HeadDis)
        .field("HeadPanal", &PlayerInfo::HeadPanal)
        .field("HeadBackGround", &PlayerInfo::HeadBackGround)
        .field("Select_Effect", &PlayerInfo::Select_Effect)
        .field("Name", &PlayerInfo::Name)
        .field("RepeatText", &PlayerInfo::RepeatText)
        .field("ChangeNameLoading", &PlayerInfo::ChangeNameLoading)
        .field("NameChange", &PlayerInfo::NameChange)
        .field("NameBackGround", &PlayerInfo::NameBackGround)
        .method("CloseBut", &PlayerInfo::CloseBut)
        .method("CopyFunction2", &PlayerInfo::CopyFunction2)
        .method("GetTouchDown", &PlayerInfo::GetTouchDown)
        .method("GetTouchUp", &PlayerInfo::GetTouchUp)
        .method("GetDrag", &PlayerInfo::GetDrag)
        .method("GetTouchBut", &PlayerInfo::GetTouchBut)
        .method("setTargetPos", &PlayerInfo::setTargetPos)
        .method("HeadDown", &PlayerInfo::HeadDown)
        .method("HeadUp", &PlayerInfo::HeadUp)
        .method("GetDrag_Head", &PlayerInfo::GetDrag_Head)
        .method("ChangeConfirm", &PlayerInfo::ChangeConfirm)
        .method("CheckFBImg", &PlayerInfo::CheckFBImg)
        .method("NameCheck", &PlayerInfo::NameCheck);
}

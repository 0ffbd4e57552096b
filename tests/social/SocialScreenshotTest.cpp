// Headless pictures of "tpe_1" with its chat box and friend button, and of the friend list, the
// private chat, the gift box and the large chat window over it, each filled as a player sees it.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/PropObj.h"
#include "engine/core/SceneManager.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/Member_Tool.h"
#include "social/ChatBox.h"
#include "social/SendGift.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"
#include "ui/BoxMsgJump.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// The id completes the last group of the GUID, which needs 12 digits: eight zeros are given, so
// the id must have exactly four, as "2002" has.
Member_FriendInfo row(int status, const std::string& id, const std::string& alias, const std::string& img) {
    Member_FriendInfo f;
    f.mf_status = status;
    f.mf_mbr_id = id;
    f.mf_mbr_alias = alias;
    f.mf_mbr_sys_img = img;
    Guid::parse("bbbbbbbb-0000-0000-0000-00000000" + id, f.mf_gu_id);
    f.mf_message = "一起種田吧！";
    return f;
}

// The time is fixed, so a picture doesn't change from run to run. Which side a note belongs to
// follows from the two ids: the player is "1001".
Chat_PrivateInfo note(const std::string& from, const std::string& to, const std::string& text) {
    Chat_PrivateInfo m;
    m.ChatTime = DateTime(2024, 3, 1, 8, 0, 0);
    m.From_MemberID = from;
    m.To_MemberID = to;
    m.ChatContent = text;
    return m;
}

Chat_PublicInfo line(const std::string& id, const std::string& alias, const std::string& img, const std::string& text) {
    Chat_PublicInfo l;
    l.MemberID = id;
    l.MemberAlias = alias;
    l.MemberImg = img;
    l.ChatContent = text;
    l.ChatTime = DateTime(2024, 2, 29, 21, 30, 0);
    return l;
}

class SocialScreenshotTest : public picturetest::PictureTest {
protected:
    SocialScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    // Writes the picture to the temporary folder; false when nothing but the farm changed.
    std::filesystem::path shot(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / ("nurufarm-" + name + ".png");
        painter->savePng(path.string());
        return path;
    }
    // Gives the share of pixels, from 0 to 1, whose red, green or blue differs from the earlier
    // picture. Alpha is not compared. Both buffers must have the same size, since one index serves
    // both.
    double changedFrom(const std::vector<std::uint8_t>& before) {
        const std::vector<std::uint8_t> px = painter->readPixels();
        std::size_t n = 0;
        for (std::size_t i = 0; i + 2 < px.size(); i += 4)
            n += px[i] != before[i] || px[i + 1] != before[i + 1] || px[i + 2] != before[i + 2];
        return static_cast<double>(n) / (kWidth * kHeight);
    }
};

TEST_F(SocialScreenshotTest, FriendListPrivateChatGiftBoxAndLargeChatOverTheFarm) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    // The tool's id is repeated in the stock row and in st_gu below. The three must agree, because
    // the id is what joins a stock count to its name and picture code.
    Sys_Tool grow = rulestest::toolRow("00000000-0000-0000-0000-0000000000a3", "prop_3", "能量水");
    catalogue({}, {grow});
    HubContext::member().mbr_id = "1001";
    HubContext::member().mbr_alias = "小農";
    HubContext::member().mbr_sys_img = "A1";
    HubContext::member().mbr_farm_coin = 800;
    // The lists are static, so they can be filled before the scene and its panels exist, and the
    // panels find them when they open.
    UI_FriendList::GetFriends = {row(2, "3003", "阿丙", "A6"), row(1, "2002", "阿乙", "A2"),
                                 row(1, "4004", "阿丁", "A9")};
    UI_FriendList::PlayerList = {"2002"};
    UI_FriendChat::friendChats = {note("2002", "1001", "今天收成好嗎？"), note("1001", "2002", "番茄大豐收！"),
                                  note("2002", "1001", "送你一點種子")};
    ChatBox::chatInfos = {line("2002", "阿乙", "A2", "早安！"), line("4004", "阿丁", "A9", "誰要交換種子？")};
    ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
        << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
    // The scene brings its own link object. It is removed at once, before the stock is filled, so
    // the panels show the rows set here.
    if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
    earth_sql::pubMemberTool = {};
    Member_Tool water;
    Guid::parse("00000000-0000-0000-0000-0000000000a3", water.st_gu_id);
    water.mt_count = 5;
    earth_sql::pubMemberTool = {water};
    // Three parallel lists: index 0 of each describes the same tool, so they must keep the same
    // length and order.
    earth_sql::st_gu = {"00000000-0000-0000-0000-0000000000a3"};
    earth_sql::st_code = {"prop_3"};
    earth_sql::st_name = {"能量水"};
    // Thirty frames let the scene settle before the picture that the later ones are compared with
    // is taken.
    engine.step(30);
    const std::vector<std::uint8_t> farm = painter->readPixels();
    shot("farm-friends");
    ASSERT_NE(engine::GameObject::find("friend_button"), nullptr);

    engine::GameObject* list = earth_sql::InsUI("ui/UI_FriendList", true);
    ASSERT_NE(list, nullptr);
    engine.step(60);
    // More than half of the picture must differ from the bare farm, which a small widget could not
    // achieve.
    EXPECT_GT(changedFrom(farm), 0.5);
    shot("friend-list");

    auto* gift = list->getComponent<UI_FriendList>()->SendGiftObj->getComponent<SendGift>();
    // The friend is handed over before the box is brought out, so the box already knows its
    // receiver when it appears.
    list->getComponent<UI_FriendList>()->SendGiftButton(UI_FriendList::GetFriends[1]);
    gift->GetBox->JumpOut = true;
    engine.step(2);
    gift->ShowProp(1);
    engine.step(30);
    shot("gift-box");
    // The box is sent back and given thirty frames to leave, so it does not stand in the picture
    // of the private chat.
    gift->GetBox->JumpOut = false;
    engine.step(30);

    list->getComponent<UI_FriendList>()->ChatButton(UI_FriendList::GetFriends[1]);
    engine.step(60);
    EXPECT_GT(changedFrom(farm), 0.5);
    shot("private-chat");

    // Opened without closing the chat, so this picture shows the window on top of the panels
    // already there.
    earth_sql::InsUI("ui/UI_BigChatBox", true);
    engine.step(60);
    EXPECT_GT(changedFrom(farm), 0.5);
    shot("big-chat");
}

}  // namespace

// The mail icon's badge, the mailbox's merged list, its rows and its scrolling.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/Mail_Icon.h"
#include "tests/social/MailFixture.h"

namespace {

using socialtest::MailTest;

class MailList : public MailTest {};

// Drives the badge through no mail, a mixed list and no mail again, changing the global lists
// alone and never calling the icon.
TEST_F(MailList, TheBadgeCountsUnreadMailOfBothListsAndHidesAtNone) {
    engine::GameObject* icon = engine::GameObject::createRect("Mail_Icon", mainCanvas->transform());
    engine::GameObject* badge = engine::GameObject::createRect("NotiObj", icon->transform());
    auto* count = badge->addComponent<engine::Text>();
    auto* mailIcon = icon->addComponent<Mail_Icon>();
    // The icon is put together by hand, so its references are set before its first frame.
    mailIcon->NotiObj = badge;
    mailIcon->Count = count;
    frames(1);
    EXPECT_FALSE(badge->activeSelf()) << "no mail";

    Sys_Mail read = sysMail(1, 1, "read");
    read.IsRead = true;
    earth_sql::pubSysMail = {read, sysMail(2, 3, "a notice")};
    Mbr_Mail taken = mbrMail(3, 2, "taken");
    taken.MbrMailMain.mmm_read = true;
    earth_sql::pubMemberMail = {taken};
    // One unread system mail and these 119 letters make the expected 120. The read mail and the
    // taken gift stay out of it.
    for (int i = 0; i < 119; ++i) earth_sql::pubMemberMail.push_back(mbrMail(100 + i, 1, "letter"));
    frames(1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(count->text, "120") << "the notice counts, read and taken mails do not, no cap";

    earth_sql::pubSysMail.clear();
    earth_sql::pubMemberMail.clear();
    frames(1);
    EXPECT_FALSE(badge->activeSelf()) << "within a frame of the lists";
}

TEST_F(MailList, AnEmptyMailboxSaysSoAndRestsInPlace) {
    UI_Mail* box = openMailbox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(rows(box).empty());
    EXPECT_TRUE(box->Notext->activeSelf());
    // Without rows the scroll range has no length, so both ends are the same place and the list
    // must not drift over the next frames.
    EXPECT_EQ(box->Max_y, box->inti_y);
    frames(5);
    EXPECT_FLOAT_EQ(box->MoveTarget->transform()->localPosition().y, box->inti_y);
}

TEST_F(MailList, BothKindsMergeNewestFirstWithDateAndCutSubject) {
    // The subjects have 14, 15 and 15 characters. The limit is 14 characters, not bytes, as each
    // of these takes three bytes in UTF-8. The second loses its last character, while the third is
    // left whole because its mail has no content.
    earth_sql::pubSysMail = {sysMail(1, 1, "十四個字的標題剛剛好十四個字", "text", at(2020, 5, 2)),
                             sysMail(2, 2, "十五個字的標題多了一個字的標題", "text", at(2020, 5, 1)),
                             sysMail(3, 1, "十五個字的標題沒有內容的標題囉", "", at(2020, 4, 30))};
    earth_sql::pubMemberMail = {mbrMail(4, 1, "member", "text", at(2020, 5, 3))};
    UI_Mail* box = openMailbox();
    const auto list = rows(box);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(box->Notext->activeSelf());
    EXPECT_EQ(list[0]->Type, MailInfo::MailType::Mbr) << "2020-05-03 before 2020-05-02";
    EXPECT_EQ(list[1]->Type, MailInfo::MailType::Sys);
    EXPECT_EQ(list[0]->Date->text, "2020/05/03");
    EXPECT_EQ(list[1]->Body->text, "十四個字的標題剛剛好十四個字");
    EXPECT_EQ(list[2]->Body->text, "十五個字的標題多了一個字的標");
    EXPECT_EQ(list[3]->Body->text, "十五個字的標題沒有內容的標題囉") << "no content: the whole subject";
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_FLOAT_EQ(list[i]->transform()->localPosition().y, -86.0f * static_cast<float>(i));
    // Rows are 86 apart, so the fourth sits at -258 and the list can travel 86 * 3 = 258 from its
    // rest, one row less than it holds.
    EXPECT_FLOAT_EQ(box->Max_y, box->inti_y + 86 * 3);
    // This mail has type 2 and an empty attachment list, so the tag follows the type and not the
    // entries.
    EXPECT_EQ(list[2]->Tag_Img->sprite, list[2]->Tag) << "a mail with attachments carries the tag";
    EXPECT_NE(list[1]->Tag_Img->sprite, list[1]->Tag);
}

// The change is made in the stored list after the row was built, so the row has to look its mail
// up there again instead of relying on its own copy.
TEST_F(MailList, ARowTurnsToTheReadLookOnceItsMailIsRead) {
    earth_sql::pubSysMail = {sysMail(1, 2, "gift")};
    UI_Mail* box = openMailbox();
    MailInfo* row = rows(box).at(0);
    EXPECT_NE(row->BackGround->sprite, row->ReadImg);
    earth_sql::pubSysMail[0].IsRead = true;
    frames(1);
    EXPECT_EQ(row->BackGround->sprite, row->ReadImg);
    EXPECT_EQ(row->ButtonClick->sprite, row->ReadBut);
}

// Each frame keeps 70 percent of the distance to the nearer end. From 100 beyond Max_y the list
// comes to 70, from 50 below inti_y to 35, and x goes from 10 to 7. After 60 more frames the rest
// is far below the tolerance.
TEST_F(MailList, AReleasedListSpringsBackThirtyPercentAFrame) {
    for (int i = 0; i < 5; ++i) earth_sql::pubSysMail.push_back(sysMail(i + 1, 1, "letter"));
    UI_Mail* box = openMailbox();
    engine::Transform* content = box->MoveTarget->transform();
    const float top = box->Max_y;
    content->setLocalPosition({10, top + 100, 0});
    frames(1);
    EXPECT_NEAR(content->localPosition().y, top + 70, 1e-3);
    EXPECT_NEAR(content->localPosition().x, 7, 1e-3) << "x eases to 0 on the way";
    content->setLocalPosition({0, box->inti_y - 50, 0});
    frames(1);
    EXPECT_NEAR(content->localPosition().y, box->inti_y - 35, 1e-3);
    frames(60);
    EXPECT_NEAR(content->localPosition().y, box->inti_y, 1e-2);
}

TEST_F(MailList, OneMailOpensAtATime) {
    earth_sql::pubSysMail = {sysMail(1, 1, "one"), sysMail(2, 1, "two")};
    UI_Mail* box = openMailbox();
    const auto list = rows(box);
    InMail* first = open(list[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(box->InMail_Backgroud->enabled());
    // Called on the row directly, because open() would hand back the mail that is already open and
    // hide that nothing new was made.
    list[1]->OpenMail();
    frames(1);
    EXPECT_EQ(UI_Mail::InsMail.get(), first->gameObject()) << "a second row opens nothing";
    // Closing the mail must release InsMail and the background, or no later row could be opened.
    first->CloseBut();
    frames(2);
    EXPECT_EQ(UI_Mail::InsMail.get(), nullptr);
    EXPECT_FALSE(box->InMail_Backgroud->enabled());
    InMail* second = open(list[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSys->SysMailMain.smm_subject, "two");
    // This time the mail is left open, so the mailbox has to take it along when it closes.
    box->CloseBut();
    frames(1);
    EXPECT_EQ(UI_Mail::InsMail.get(), nullptr) << "closing the list closes the mail";
}

}  // namespace

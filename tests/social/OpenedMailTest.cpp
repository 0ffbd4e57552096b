// The opened mail: its deadline line, its four layouts and picture frames, the read mark of a
// letter, and the attachment tiles.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/social/MailFixture.h"

namespace {

using socialtest::MailTest;
using socialtest::Sub;

// Opens mails from a hand-filled mailbox and checks what the opened panel shows and what it sends.
// A mail without attachments is a letter: it takes Mode2 or Mode4 and is marked read and uploaded
// on opening. A mail with attachments takes Mode1 and is left unmarked until it is claimed. The
// link in the fixture keeps the uploaded mails in sysMails and mbrMails, where the tests count
// them. Loops destroy the opened mail's parent before the next case.
class OpenedMail : public MailTest {};

TEST_F(OpenedMail, TheDeadlineLineCountsWholeDaysLeft) {
    struct Case {
        DateTime start, end, now;
        const char* line;
    };
    const DateTime unset = QelShare::DefaultTime;
    // Days are cut toward zero, not rounded down: 2.5 days left reads 2, half a day reads 0, and
    // 2.5 days past the end reads -2. A span of only twelve hours from start to end gives no line,
    // and neither do unset dates.
    for (const Case& c :
         {Case{at(2020, 6, 1), at(2020, 6, 8), at(2020, 6, 5, 12), "領取期限：還有2天"},
          Case{at(2020, 6, 1), at(2020, 6, 8), at(2020, 6, 7, 12), "領取期限：還有0天"},
          Case{at(2020, 6, 1), at(2020, 6, 8), at(2020, 6, 10, 12), "領取期限：還有-2天"},
          Case{at(2020, 6, 1), at(2020, 6, 1, 12), at(2020, 6, 1), ""}, Case{unset, unset, at(2020, 6, 1), ""}})
        EXPECT_EQ(InMail::deadlineLine(c.start, c.end, c.now), c.line) << c.line;
}

TEST_F(OpenedMail, ALetterTakesTheLayoutAndFrameOfItsTextPictureAndLink) {
    struct Case {
        const char* content;
        const char* picture;
        const char* link;
        const char* layout;
        int frame;  // -1: none
        bool more;
    };
    for (const Case& c :
         {Case{"", "pic/a.png", "https://example.org/", "Mode2", 0, true}, Case{"", "pic/a.png", "", "Mode2", 4, false},
          Case{"一行字", "", "", "Mode4", -1, false}, Case{"一行字", "", "https://example.org/", "Mode4", -1, true},
          Case{"一行字", "pic/a.png", "", "Mode2", 1, false},
          Case{"一\n二\n三\n四\n五\n六\n七\n八", "pic/a.png", "", "Mode2", 4, false},
          Case{"", "", "", "Mode2", 0, false}}) {
        SCOPED_TRACE(std::string(c.content) + "|" + c.picture + "|" + c.link);
        Sys_Mail m = sysMail(1, 1, "letter", c.content);
        m.SysMailMain.smm_img = c.picture;
        m.SysMailMain.smm_www = c.link;
        InMail* in = openOnly(m);
        ASSERT_NE(in, nullptr);
        engine::GameObject* mode2 = in->Mode2.get();
        engine::GameObject* mode4 = in->Mode4.get();
        // Converted to std::string because == on two const char pointers would compare addresses.
        engine::GameObject* layout = std::string(c.layout) == "Mode2" ? mode2 : mode4;
        EXPECT_TRUE(layout->activeSelf());
        EXPECT_FALSE((layout == mode2 ? mode4 : mode2)->activeSelf());
        EXPECT_FALSE(in->Mode1->activeSelf());
        EXPECT_EQ(textOf(layout->transform()->find("Body")->gameObject()), c.content);
        EXPECT_EQ(layout->transform()->find("More")->gameObject()->activeSelf(), c.more);
        // Checks the whole list, so a second active frame fails too. A case with frame -1 matches
        // no index and expects all of them hidden.
        for (int k = 0; k < static_cast<int>(in->ImageSize.size()); ++k)
            EXPECT_EQ(in->ImageSize[static_cast<std::size_t>(k)]->activeSelf(), k == c.frame) << k;
        engine.destroyImmediate(in->transform()->parent()->gameObject());
        frames(1);
    }
}

TEST_F(OpenedMail, ALetterIsMarkedReadAndUploadedEachTimeItOpens) {
    // Set before opening, because the uploaded system mail is later expected to carry this
    // member's ID.
    earth_sql::mbr_gu_id = testsupport::kMember;
    earth_sql::pubSysMail = {sysMail(1, 3, "notice")};
    earth_sql::pubMemberMail = {mbrMail(2, 1, "letter")};
    UI_Mail* box = openMailbox();
    const auto list = rows(box);
    // The member's letter stands in row 0 and the system notice in row 1. The rows are fetched
    // once and used again after the opened mail is closed.
    InMail* letter = open(list[0]);
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(earth_sql::pubMemberMail[0].MbrMailMain.mmm_read);
    ASSERT_EQ(link.mbrMails.size(), 1u);
    EXPECT_TRUE(link.mbrMails[0].MbrMailMain.mmm_read);
    EXPECT_EQ(overlay(), nullptr) << "no overlay for a read mark";
    letter->CloseBut();
    frames(1);
    // The letter is already read by now, yet opening it uploads it again, taking the count from 1
    // to 2.
    open(list[0])->CloseBut();
    frames(1);
    EXPECT_EQ(link.mbrMails.size(), 2u) << "sent again";

    open(list[1]);
    EXPECT_TRUE(earth_sql::pubSysMail[0].IsRead);
    // A system mail's mark goes to the other list, and it has to name the member because the mail
    // itself belongs to nobody in particular.
    ASSERT_EQ(link.sysMails.size(), 1u);
    EXPECT_EQ(link.sysMails[0].MemberID, testsupport::guid(testsupport::kMember));
    EXPECT_EQ(link.sysMails[0].MemberName, "小農");
}

TEST_F(OpenedMail, AMailWithAttachmentsOffersTheClaimUntilTaken) {
    InMail* in = openOnly(sysMail(1, 2, "gift", "for you", at(2020, 5, 2), {{"coin_gold", "金幣", "", 10}}));
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->Mode1->activeSelf());
    EXPECT_TRUE(in->GetBotton->activeSelf());
    EXPECT_FALSE(in->GetedText->activeSelf());
    EXPECT_FALSE(in->CloseButton->activeSelf()) << "left only by claiming or closing the list";
    EXPECT_EQ(in->Body->text, "for you");
    EXPECT_EQ(in->Date->text, "2020/05/02");
    EXPECT_EQ(in->Tag->sprite, in->GiftImg);
    EXPECT_TRUE(link.sysMails.empty()) << "not marked by opening";

    Sys_Mail taken = sysMail(2, 2, "taken", "x", at(2020, 5, 2), {{"coin_gold", "金幣", "", 10}});
    // For a mail with attachments IsRead means taken: it swaps the claim button for the taken text
    // and brings back the close button that was hidden before.
    taken.IsRead = true;
    engine.destroyImmediate(in->transform()->parent()->gameObject());
    in = openOnly(taken);
    EXPECT_FALSE(in->GetBotton->activeSelf());
    EXPECT_TRUE(in->GetedText->activeSelf());
    EXPECT_TRUE(in->CloseButton->activeSelf());
}

TEST_F(OpenedMail, AttachmentTilesStandFixedUpToThreeAndOnTheStripBeyond) {
    // xs holds the expected local x of the tiles in child order; onStrip tells whether they hang
    // on the movable strip or on its parent.
    struct Case {
        std::vector<Sub> subs;
        std::vector<float> xs;
        bool onStrip;
    };
    const Sub gold{"coin_gold", "金幣", "", 10}, beans{"coin_farm", "豆幣", "", 5},
        banana{"seed", "香蕉", "Seed_Banana", 3}, grape{"seed", "葡萄", "Seed_Grape", 2},
        tool{"tool", "肥料", "prop_1_50", 1}, odd{"hat", "帽子", "h_1", 1};
    // One tile stands at 0, two at -45 and 45, three at -85, 0 and 85. From four attachments on,
    // tiles start at 0 on the strip and follow 85 apart. Positions are shared out by the number of
    // attachments, so gold beside an unknown kind still stands at -45 and not at 0.
    for (const Case& c : {Case{{gold}, {0}, false}, Case{{gold, banana}, {-45, 45}, false},
                          Case{{gold, banana, tool}, {-85, 0, 85}, false},
                          Case{{gold, odd}, {-45}, false},  // an unknown kind gets no tile
                          Case{{tool, banana, gold, grape}, {0, 85, 170, 255}, true},
                          Case{{beans, gold, tool, gold, banana}, {0, 85, 170, 255}, true}}) {
        SCOPED_TRACE(c.subs.size());
        InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2), c.subs));
        ASSERT_NE(in, nullptr);
        engine::Transform* strip = in->MoveTarget->transform();
        engine::Transform* holder = c.onStrip ? strip : strip->parent();
        std::vector<float> xs;
        std::vector<std::string> names;
        for (engine::Transform* t : holder->children()) {
            // The strip is itself a child of the holder of the fixed tiles, so it must not be
            // counted as one.
            if (t == strip) continue;
            xs.push_back(t->localPosition().x);
            names.push_back(textOf(t->find("Name")->gameObject()));
        }
        // Exact comparison works here because small whole numbers are exact in a float.
        EXPECT_EQ(xs, c.xs);
        if (c.onStrip) {
            // The left limit moves 85 for each attachment after the first: four attachments give
            // inti_x - 255, five give inti_x - 340.
            EXPECT_FLOAT_EQ(in->Min_x, in->inti_x - 85.0f * static_cast<float>(c.subs.size() - 1));
            EXPECT_EQ(names.front(), "金幣") << "gold first";
        }
        engine.destroyImmediate(in->transform()->parent()->gameObject());
        frames(1);
    }
}

TEST_F(OpenedMail, StripTilesShowTheirPicturesNamesAndCounts) {
    InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2),
                                  {{"coin_gold", "金幣", "", 10},
                                   {"seed", "香蕉", "Seed_Banana", 3},
                                   {"seed", "葡萄", "Seed_Grape", 2},
                                   {"tool", "肥料", "prop_1_50", 1}}));
    const auto& tiles = in->MoveTarget->transform()->children();
    // Fatal, because the lines below index up to tiles[3].
    ASSERT_EQ(tiles.size(), 4u);
    // A seed's name gains the ending 種子 on its tile, and a count of 3 is written as X3.
    EXPECT_EQ(textOf(tiles[1]->find("Name")->gameObject()), "香蕉種子");
    EXPECT_EQ(textOf(tiles[1]->find("Text")->gameObject()), "X3");
    EXPECT_EQ(tiles[1]->find("Img")->gameObject()->getComponent<engine::Image>()->sprite->path, "100x100/Seed_Banana");
    // A tool's picture is found by the first two parts of its code, so prop_1_50 uses prop_1. A
    // code with only two parts, such as prop_3, stays whole.
    EXPECT_EQ(tiles[3]->find("Img")->gameObject()->getComponent<engine::Image>()->sprite->path, "prop/prop_1");
    EXPECT_EQ(InMail::firstTwoParts("prop_1_50"), "prop_1");
    EXPECT_EQ(InMail::firstTwoParts("prop_3"), "prop_3");
}

}  // namespace

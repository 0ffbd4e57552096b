/*
 * Fixes the rules by which JsonReader, JsonWriter and JsonSettings turn records into JSON text and
 * back. Strict reading refuses unknown, mistyped and repeated members and puts a default record in
 * place of a refused one, while lenient reading skips such members. Further tests cover the text
 * forms of dates, GUIDs, decimals and counts, and round trips through nested records. The last
 * test compares the reader's view of well-formed JSON with that of nlohmann::json on fixed and
 * randomly damaged texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "model/Sys_Mail.h"
#include "model/Sys_Weather.h"
#include "model/TestJsonFrom.h"
#include "model/FriendChat.h"
#include "model/Web_Rank.h"

namespace {

// One refused text. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The JSON is a std::string because one case contains a NUL byte, and
// errorKind is matched as a part of the message.
struct Refusal {
    const char* name;
    std::string json;
    const char* errorKind;
};

class StrictRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(StrictRefusal, LeavesDefaultRecordAndFalse) {
    const Refusal& r = GetParam();
    JsonSettings settings;
    Member_Tool tool;
    tool.mt_source = 99;  // must be replaced by the default record
    EXPECT_FALSE(settings.readRecord(r.json, tool));
    EXPECT_EQ(tool, Member_Tool());
    // One fault gives one message; the reader must not add follow-on errors for the same text.
    ASSERT_EQ(settings.JsonErrors.size(), 1u) << settings.JsonErrors.front();
    EXPECT_NE(settings.JsonErrors.front().find(r.errorKind), std::string::npos) << settings.JsonErrors.front();
}

// The cases sit close to the limits. 5.0 is refused for an integer although its value is whole,
// 4294967296 is 2^32, and 2147483648 is one more than a 32-bit signed integer holds. 2024 is a
// leap year, so the date with the "T" fails on its form alone, while 30 February fails on its
// value. The NUL case passes a length so that the text does not end at that byte.
INSTANTIATE_TEST_SUITE_P(
    JsonRules, StrictRefusal,
    ::testing::Values(Refusal{"Undeclared", R"({"mt_source":2,"mt_colour":1})", "undeclared member"},
                      Refusal{"TextIntoInteger", R"({"mt_source":"2"})", "type error"},
                      Refusal{"FractionInInteger", R"({"mt_source":5.7})", "type error"},
                      Refusal{"WholeFractionInInteger", R"({"mt_source":5.0})", "type error"},
                      Refusal{"IntegerOutOfRange", R"({"mt_source":4294967296})", "type error"},
                      Refusal{"CountOutOfRange", R"({"mt_count":"2147483648"})", "type error"},
                      Refusal{"CountFraction", R"({"mt_count":"7.0"})", "type error"},
                      Refusal{"CountEmpty", R"({"mt_count":""})", "type error"},
                      Refusal{"CountNumberFraction", R"({"mt_count":12.5})", "type error"},
                      Refusal{"MalformedGuid", R"({"gu_id":"not-a-guid"})", "type error"},
                      Refusal{"MalformedDate", R"({"add_time":"2024-02-30 10:00:00"})", "type error"},
                      Refusal{"IsoDate", R"({"add_time":"2024-02-29T10:00:00"})", "type error"},
                      Refusal{"BoolFromNumber", R"({"Non_SysTool":{"IsSaveToMember":1}})", "type error"},
                      Refusal{"Duplicate", R"({"mt_source":1,"mt_source":2})", "duplicate member"},
                      Refusal{"DuplicateByCase", R"({"mt_source":1,"MT_SOURCE":2})", "duplicate member"},
                      Refusal{"NulByte", std::string("{\"mt_source\":1}\0{\"x\":1}", 24), "NUL byte"},
                      Refusal{"Unbalanced", R"({"mt_source":1)", "malformed JSON"},
                      Refusal{"Empty", "", "malformed JSON"}, Refusal{"Blank", " \r\n\t ", "malformed JSON"},
                      Refusal{"TrailingText", R"({"mt_source":1} x)", "malformed JSON"},
                      Refusal{"TopLevelArray", R"([{"mt_source":1}])", "type error"},
                      Refusal{"EscapedNulInText", R"({"Non_SysTool":{"st_name":"a\u0000b"}})", "type error"},
                      Refusal{"ObjectForText", R"({"Non_SysTool":{"st_name":{"a":1}}})", "type error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRules, ErrorTextsNameKindPathAndPositionButNoValue) {
    JsonSettings settings;
    Member_DataInfo m;
    // Reading goes on after the first fault, so both are reported. The text up to the last digit
    // of 9876 is 43 bytes long, which is the position in the first message.
    settings.read(R"({"qeltoken":"secret-token-1","mbr_pwd":9876,"Rank":{"x":1}})", m);
    ASSERT_EQ(settings.JsonErrors.size(), 2u);
    EXPECT_EQ(settings.JsonErrors[0], "type error at $.mbr_pwd (byte 43): expected a text");
    EXPECT_EQ(settings.JsonErrors[1].rfind("undeclared member at $.Rank (byte", 0), 0u);
    // Messages may name a member but must not repeat its value, because tokens and passwords pass
    // through these records.
    for (const auto& e : settings.JsonErrors) {
        EXPECT_EQ(e.find("secret"), std::string::npos);
        EXPECT_EQ(e.find("9876"), std::string::npos);
    }
}

TEST(JsonRules, NullMembersKeepDefaultsAndNullTextIsNoRecord) {
    JsonSettings settings;
    Member_Tool tool;
    // A null member counts as absent, even for a nested record, and is no type error.
    EXPECT_TRUE(settings.read(R"({"gu_id":null,"mt_count":null,"Non_SysTool":null})", tool));
    EXPECT_TRUE(settings.JsonErrors.empty());
    EXPECT_EQ(tool, Member_Tool());

    Member_Tool t;
    // False with no errors means that there was no record; false with errors means that the text
    // was refused.
    EXPECT_FALSE(settings.read("null", t));
    EXPECT_TRUE(settings.JsonErrors.empty());
}

TEST(JsonRules, ABlankDeviceFileIsNoRecordWhenLenient) {
    for (const char* nothing : {"", "  \n"}) {
        Member_Tool t;
        std::vector<std::string> errors;
        // The strict reader calls the same blank texts malformed. Here they are well-formed
        // without a record, so a caller must look at both flags.
        const JsonReader::Outcome o = JsonReader::read(nothing, t, errors, JsonReader::Mode::Lenient);
        EXPECT_FALSE(o.record);
        EXPECT_TRUE(o.wellFormed);
        EXPECT_TRUE(errors.empty());
    }
}

TEST(JsonRules, MemberNamesMatchExactlyElseWithoutCase) {
    JsonSettings settings;
    Member_Tool tool;
    // The fallback without case is also why mt_source and MT_SOURCE in one object count as
    // duplicates.
    EXPECT_TRUE(settings.read(R"({"MT_Source":3,"Mt_Count":"4"})", tool));
    EXPECT_TRUE(settings.JsonErrors.empty());
    EXPECT_EQ(tool.mt_source, 3);
    EXPECT_EQ(tool.mt_count, 4);
}

TEST(JsonRules, NotInJsonMembersArePassedOver) {
    JsonSettings settings;
    Member_DataInfo m;
    // These members are known but not taken from JSON: they raise no undeclared error, and the 3
    // does not reach Non_LoginMethod, which stays None.
    EXPECT_TRUE(
        settings.read(R"({"Non_LoginMethod":3,"enum_mbr_use_invite":1,"Non_LoginMethodDesc":{"desc":"x"}})", m));
    EXPECT_TRUE(settings.JsonErrors.empty());
    EXPECT_EQ(m.Non_LoginMethod, Member_DataInfo::Enum_LoginMethod::None);
    EXPECT_EQ(m.mbr_invite_use, 0);
}

TEST(JsonRules, DatesGuidsAndDecimalsKeepTheirTextForms) {
    JsonSettings settings;
    Member_Farm_Tool t;
    ASSERT_TRUE(settings.readRecord(
        R"({"gu_id":"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9","add_time":"2024-02-29 23:59:59","mft_water":37.5,"mft_muck":0.10})",
        t));
    // Decimal(375, 1) is 375 with one decimal place, 37.5.
    EXPECT_EQ(t.mft_water, Decimal(375, 1));
    EXPECT_EQ(t.mft_water.toString(), "37.5");
    EXPECT_EQ(t.add_time, DateTime(2024, 2, 29, 23, 59, 59));
    std::string out = settings.write(t);
    EXPECT_NE(out.find(R"("gu_id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")"), std::string::npos);
    // The input has no mod_time, so the default date is written for it.
    EXPECT_NE(out.find(R"("add_time":"2024-02-29 23:59:59","mod_time":"1900-01-01 00:00:00")"), std::string::npos);
    // The decimal keeps its scale, so 0.10 is not shortened to 0.1. GUIDs, in contrast, change to
    // lower case on the way out.
    EXPECT_NE(out.find(R"("mft_water":37.5,"mft_muck":0.10,)"), std::string::npos);
}

TEST(JsonRules, AsTextCountsTravelAsStrings) {
    struct Case {
        const char* json;
        std::int32_t expected;
    };
    // A count may arrive as a number or as text, with a sign and with spaces around it. The lowest
    // value is written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
    for (const Case& c :
         {Case{R"({"mt_count":7})", 7}, Case{R"({"mt_count":"7"})", 7}, Case{R"({"mt_count":" -3 "})", -3},
          Case{R"({"mt_count":"+12"})", 12}, Case{R"({"mt_count":"-2147483648"})", -2147483647 - 1}}) {
        JsonSettings settings;
        Member_Tool tool;
        ASSERT_TRUE(settings.readRecord(c.json, tool)) << c.json;
        EXPECT_EQ(tool.mt_count, c.expected) << c.json;
    }
    Member_Tool tool;
    tool.mt_count = 120;
    EXPECT_NE(JsonWriter::write(tool).find(R"("mt_count":"120")"), std::string::npos);
}

TEST(TestJsonFrom, AcceptsSignedDecimalIntegersOnly) {
    std::int32_t v = 0;
    // Spaces are accepted around a number but not inside it, so "- 1" and "1 2" fail, and spaces
    // alone are no number.
    for (const char* bad : {"", " ", "12.5", "1e3", "abc", "0x10", "--1", "2147483648", "- 1", "1 2"})
        EXPECT_FALSE(TestJsonFrom::parse(bad, v)) << bad;
    EXPECT_TRUE(TestJsonFrom::parse("\t2147483647\n", v));
    EXPECT_EQ(v, 2147483647);
    EXPECT_EQ(TestJsonFrom::text(-5), "-5");
}

TEST(JsonRules, NestedRecordsListsAndTables) {
    Sys_Mail mail;
    mail.SysMailMain.smm_subject = "公告";
    // The first sub-record stays at its defaults, so the round trip covers an untouched element as
    // well as a filled one.
    mail.SysMailSubList.resize(2);
    mail.SysMailSubList[1].sms_item = "coin_gold";
    mail.SysMailSubList[1].sms_item_count = 10;
    mail.IsRead = true;
    std::string text = JsonWriter::write(mail);
    JsonSettings settings;
    Sys_Mail back;
    ASSERT_TRUE(settings.readRecord(text, back)) << settings.JsonErrors.front();
    EXPECT_EQ(back, mail);

    Sys_Weather w;
    w.sw_cycle = 1;
    w.sw_time = 6;
    w.setNonData();
    Sys_Weather wBack;
    ASSERT_TRUE(settings.readRecord(JsonWriter::write(w), wBack));
    EXPECT_EQ(wBack, w);

    Sys_Weather twice;
    // The table's keys are compared as numbers, and "6" and "06" are both 6.
    EXPECT_FALSE(settings.readRecord(R"({"Non_WeatherTimeDic":{"6":"a","06":"b"}})", twice));
    EXPECT_NE(settings.JsonErrors.back().find("duplicate member"), std::string::npos);

    Web_Rank rank;
    // A null inside a list is refused, unlike a null member, which keeps its default. The path
    // counts from 0, so the second element is [1].
    EXPECT_FALSE(settings.readRecord(R"({"Rank_List":[{"Rank_Sort":1},null]})", rank));
    EXPECT_NE(settings.JsonErrors.back().find("$.Rank_List[1]"), std::string::npos);
}

TEST(JsonRules, AbsentTextsAreLeftOutAndNewRecordsWriteEveryText) {
    // A new record writes mbr_id as an empty text, but google_id is absent and is left out until
    // it has a value.
    Member_DataInfo m;
    EXPECT_EQ(JsonWriter::write(m).find("google_id"), std::string::npos);
    m.google_id = "g-1";
    EXPECT_NE(JsonWriter::write(m).find(R"("mbr_id":"","google_id":"g-1")"), std::string::npos);
}

TEST(JsonRules, LenientModeIgnoresUnknownAndMistypedMembers) {
    std::vector<std::string> errors;
    Member_Tool tool;
    // The mistyped mt_source keeps its 0, colour is skipped, and of the two counts the first wins,
    // giving 5. None of this is reported as an error.
    auto o = JsonReader::read(R"({"mt_source":"x","colour":1,"mt_count":5,"mt_count":6})", tool, errors,
                              JsonReader::Mode::Lenient);
    EXPECT_TRUE(o.record);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(tool.mt_source, 0);
    EXPECT_EQ(tool.mt_count, 5);
    // Lenient reading forgives members, not syntax: the missing brace still makes the text
    // malformed and is reported.
    o = JsonReader::read(R"({"mt_count":5)", tool, errors, JsonReader::Mode::Lenient);
    EXPECT_FALSE(o.wellFormed);
    EXPECT_EQ(errors.size(), 1u);

    // The lenient writer gives absent texts as empty strings, while the default mode leaves them
    // out. Read is a bool without an absent state, so both write it.
    FriendChat chat;
    EXPECT_EQ(JsonWriter::write(chat, JsonWriter::Mode::Lenient),
              R"({"SendID":"","FriendID":"","Contant":"","Read":false})");
    EXPECT_EQ(JsonWriter::write(chat), R"({"Read":false})");
}

TEST(JsonRules, DeepNestingIsRefusedWithoutExhaustingMemory) {
    // The reader must return with an error at 100000 levels. A parser that calls itself for each
    // level without a limit could run out of stack here.
    std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    JsonSettings settings;
    Member_Tool tool;
    EXPECT_FALSE(settings.readRecord(deep, tool));
    EXPECT_FALSE(settings.JsonErrors.empty());
}

TEST(JsonWriter, EscapesControlCharactersAndRepairsInvalidUtf8) {
    std::string out;
    // The length is needed because 0xFF is a byte of its own: seven single bytes, three for 努 and
    // the 0xFF make 11.
    JsonWriter::appendString(out, std::string("a\"b\\c\n\x01努\xff", 11));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001努\xEF\xBF\xBD\"");
}

}  // namespace

// The reader decides what is well-formed JSON on its own; it must agree with a second, strict
// parser on texts of every shape, including escapes, byte-order marks, bad UTF-8 and numbers at
// the edges of their types, and on thousands of random damages of them.
TEST(JsonRules, WellFormedExactlyWhereAStrictParserAgrees) {
    // The seeds mix good and bad texts: integers around the 64-bit limits, numbers too large or
    // too small for a double, lone surrogates, overlong UTF-8, a leading zero and a trailing
    // comma.
    const std::vector<std::string> seeds = {
        R"({"mail":{"SysMailMain":{"smm_subject":"公告"},"SysMailSubList":[{"sms_item":"coin","sms_item_count":10}]}})",
        R"({"a":[1,-0,0.5,-1.25e-3,1E+2,18446744073709551615,18446744073709551616,-9223372036854775809],"b":true})",
        R"({"t":"\u00e9\ud83d\ude00\/\b\f\n\r\t\\\"","n":null,"m":{"6":"x","-1":"y"},"e":[],"o":{}})",
        "\xEF\xBB\xBF{\"bom\":1}",
        R"({"lone":"\udc00"})",
        R"({"high":"\ud800x"})",
        "{\"overlong\":\"\xC0\xAF\"}",
        "{\"surrogate\":\"\xED\xA0\x80\"}",
        "{\"four\":\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"}",
        R"({"huge":1e999})",
        R"({"tiny":1e-999})",
        R"([[[{"deep":[[]]}]]])",
        R"("text")",
        "01",
        "{\"a\":1,}",
        " \t\r\n{} ",
    };
    // Besides JSON's own characters the alphabet has UTF-8 lead and continuation bytes and 0xFF,
    // so edits can break or form multi-byte characters.
    const std::string alphabet = "{}[]:,\"\\/u0123456789.eE+-tfnrlsa xD\xC0\xE0\xED\xF0\x80\xBF\xFF\t\n";
    // Only wellFormed is compared. Most of these texts do not fit Sys_Mail, and the errors about
    // members play no part in the verdict.
    auto agrees = [](const std::string& text) {
        Sys_Mail record;
        std::vector<std::string> errors;
        const bool ours = JsonReader::read(text, record, errors).wellFormed;
        const bool theirs = !text.empty() && nlohmann::json::accept(text);
        return ours == theirs;
    };
    for (const std::string& seed : seeds) EXPECT_TRUE(agrees(seed)) << seed;

    // The fixed seed gives the same sequence on each run, so a disagreement can be repeated.
    std::mt19937 random(7);
    int disagreements = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            // An empty text has no position to draw, and a remainder by 0 is undefined; 0 is still
            // a valid place to insert.
            const std::size_t at = text.empty() ? 0 : random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    text.insert(at, 1, c);
                    break;
                case 1:
                    if (!text.empty()) text.erase(at, 1);
                    break;
                default:
                    if (!text.empty()) text[at] = c;
            }
        }
        // All disagreements are counted, but the first five alone are printed, so a broad fault
        // does not flood the log.
        if (!agrees(text) && ++disagreements <= 5) ADD_FAILURE() << "disagree on: " << text;
    }
    EXPECT_EQ(disagreements, 0);
}

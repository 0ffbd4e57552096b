/*
 * Checks how CatalogueFile cuts an array into the texts of its records, and how read turns those
 * texts into typed rows or refuses the whole file. The read test writes its own files into a
 * temporary folder, so it does not depend on the shipped catalogues.
 */
#include "model/CatalogueFile.h"
#include "model/Sys_Bug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(CatalogueFileTest, SplitsAnArrayOfRecords) {
    const struct {
        std::string text;
        std::vector<std::string> elements;
    } cases[] = {
        {"[]", {}},
        {" \n[ ]\n", {}},
        {R"([{"a":1}])", {R"({"a":1})"}},
        {"[\n  {\"a\": \"}]\\\"{\"},\n  {\"b\": [1, {\"c\": 2}]}\n]\n",
         {R"({"a": "}]\"{"})", R"({"b": [1, {"c": 2}]})"}},
    };
    // Elements come back as their source text, inner spaces included. The last case puts brackets
    // and an escaped quote inside a string, where they must not count as structure.
    for (const auto& c : cases) {
        std::vector<std::string> elements;
        std::string error;
        ASSERT_TRUE(CatalogueFile::split(c.text, elements, error)) << c.text << ": " << error;
        EXPECT_EQ(elements, c.elements) << c.text;
    }
}

TEST(CatalogueFileTest, RefusesWhatIsNotAnArrayOfRecords) {
    // The explicit length 5 keeps the NUL byte in the text. In the last case the escaped quote
    // leaves the string open, so the closing brackets belong to it.
    for (const std::string& text :
         std::vector<std::string>{"", "{}", "[1]", "[{}", "[{},]", "[{}] x", "[{} {}]", std::string("[{}]\0", 5),
                                  std::string("[{\"a\":\"x\\\"}]")}) {
        std::vector<std::string> elements;
        std::string error;
        EXPECT_FALSE(CatalogueFile::split(text, elements, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(CatalogueFileTest, ARecordThatFailsTheStrictReadFailsTheFile) {
    TempFolder folder;
    const std::string file = folder.file("Sys_Bug.json");
    std::ofstream(file) << R"([{"sb_code":"b001","sb_atk":8},{"sb_code":"b002","sb_colour":"red"}])";
    std::vector<Sys_Bug> rows;
    std::string error;
    EXPECT_FALSE(CatalogueFile::read(file, rows, error));
    // Records are counted from 1 in the message; the second one has the undeclared sb_colour.
    EXPECT_NE(error.find("Sys_Bug.json: record 2"), std::string::npos) << error;

    // The temporary stream closes at the end of the statement, so the text is on disk before read
    // opens the file.
    std::ofstream(file, std::ios::trunc) << R"([{"sb_code":"b001","sb_atk":8,"sb_hp":40.5}])";
    ASSERT_TRUE(CatalogueFile::read(file, rows, error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sb_atk, 8);
    EXPECT_EQ(rows[0].sb_hp, Decimal(405, 1));
    EXPECT_FALSE(CatalogueFile::read(folder.file("missing.json"), rows, error));
}

}  // namespace

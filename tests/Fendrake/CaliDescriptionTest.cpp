/*
 * Exercises loading and saving of the calibration descriptions through a real XML file in the test
 * settings folder. A test writes the file as raw bytes, loads it into a Serialize_CaliDescription
 * and looks at the records. The round trips then delete the file, save, and load the result into a
 * second object to compare. The failure cases check that Deserialize returns false and look at
 * what the object or the folder holds afterwards. The tests work on one file path, so each has to
 * start from a reset folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsTestSupport.h"
#include "ELanguageType.h"
#include "Serialize_CaliDescription.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
class CaliDescription : public ::testing::Test
{
protected:
    // Runs before each test of the fixture; a file left by an earlier test would otherwise be
    // loaded by AbsentFileGivesDefaultRecords, which relies on there being none.
    void SetUp() override { SettingsFolder_Reset(); }
    fs::path FilePath() const { return SettingsFolder() / "CaliDescription.xml"; }
};

// Builds one record with a single plain-text entry: Key("A", "b") gives
// <A><Description>b</Description></A>. The text goes in unescaped, so it must not hold markup
// characters.
std::string Key(const std::string& key, const std::string& text)
{
    return "<" + key + "><Description>" + text + "</Description></" + key + ">";
}
} // namespace

// A missing file counts as success: the records stay empty, and loading must not create the file
// as a side effect.
TEST_F(CaliDescription, AbsentFileGivesDefaultRecords)
{
    Serialize_CaliDescription descriptions;
    EXPECT_TRUE(descriptions.Deserialize());
    EXPECT_TRUE(descriptions.description_Cali_CheckNozzle().description_list().empty());
    EXPECT_TRUE(descriptions.description_Cali_M_SurfaceParallel_FB().description_list().empty());
    EXPECT_FALSE(fs::exists(FilePath()));
}

TEST_F(CaliDescription, RoundTripInFileOrder)
{
    const std::string gbk = "\xC5\xE7\xCD\xB7"; // two Chinese characters, as the GBK file holds them
    // The records are put in a different order from the one the save uses: headVerPos stands
    // before M_HeadVertical here and after it in the saved text. StepPrepare is left out on
    // purpose, as the save has to write records that were never loaded too.
    File_Write(FilePath(), SettingsXml(Key("Description_Cali_CheckNozzle", "check " + gbk) +
                                       Key("Description_Cali_headVerPos", "pos") +
                                       Key("Description_Cali_M_HeadVertical", "vertical") +
                                       Key("Description_Cali_M_SurfaceParallel_FB", "parallel")));
    Serialize_CaliDescription descriptions;
    ASSERT_TRUE(descriptions.Deserialize());
    ASSERT_EQ(descriptions.description_Cali_CheckNozzle().description_list().size(), 1u);
    // The four GBK bytes must arrive as the two characters U+55B7 and U+5934; taken byte by byte
    // they would give four characters.
    EXPECT_EQ(descriptions.description_Cali_CheckNozzle().description_list()[0].label_str().String_Get(ELanguageType::English),
              L"check \u55B7\u5934");
    EXPECT_EQ(descriptions.description_Cali_headVerPos().description_list()[0].label_str().String_Get(ELanguageType::Japanese), L"pos");

    // With the input gone, the text read below can only come from Serialize.
    fs::remove(FilePath());
    ASSERT_TRUE(descriptions.Serialize());
    const std::string text = File_Read(FilePath());
    // The left search leaves off the closing bracket, so it matches however the empty element is
    // written. A name missing on the left gives npos, the largest value, and fails the comparison.
    EXPECT_LT(text.find("<Description_Cali_StepPrepare"), text.find("<Description_Cali_M_HeadVertical>"));
    EXPECT_LT(text.find("<Description_Cali_M_HeadVertical>"), text.find("<Description_Cali_headVerPos>"));
    EXPECT_LT(text.find("<Description_Cali_headVerPos>"), text.find("<Description_Cali_M_SurfaceParallel_FB>"));

    Serialize_CaliDescription loaded;
    ASSERT_TRUE(loaded.Deserialize());
    EXPECT_EQ(loaded.description_Cali_CheckNozzle(), descriptions.description_Cali_CheckNozzle());
    EXPECT_EQ(loaded.description_Cali_M_HeadVertical(), descriptions.description_Cali_M_HeadVertical());
}

TEST_F(CaliDescription, UnreadableRecordStopsTheLoad)
{
    // The third record, unidir, holds an element where an entry has text or known parts. It stands
    // between good records, so the test can tell what was read before the failure from what was
    // never reached.
    File_Write(FilePath(), SettingsXml(Key("Description_Cali_CheckNozzle", "one") + Key("Description_Cali_bidir", "two") +
                                       "<Description_Cali_unidir><Description><b>x</b></Description></Description_Cali_unidir>" +
                                       Key("Description_Cali_unidir_H", "four") + Key("Description_Cali_headVerPos", "p")));
    CErrorLogMark log;
    Serialize_CaliDescription descriptions;
    EXPECT_FALSE(descriptions.Deserialize());
    EXPECT_TRUE(log.Has("failure"));
    // A failed load is not rolled back: bidir keeps the entry read before the bad record, while
    // the good records behind it stay empty. Callers must not take false to mean that the object
    // is unchanged.
    EXPECT_EQ(descriptions.description_Cali_bidir().description_list().size(), 1u);
    EXPECT_TRUE(descriptions.description_Cali_unidir_H().description_list().empty());
    EXPECT_TRUE(descriptions.description_Cali_headVerPos().description_list().empty());
}

TEST_F(CaliDescription, BrokenFilesFailAndAreKeptAside)
{
    for (const auto& broken : BrokenFiles(Key("Description_Cali_bidir", "two")))
    {
        SCOPED_TRACE(broken.name);
        File_Write(FilePath(), broken.bytes);
        Serialize_CaliDescription descriptions;
        EXPECT_FALSE(descriptions.Deserialize());
        // The folder is not reset between rounds, so the copy kept aside must hold the bytes of
        // the current round, replacing the copy of the round before.
        EXPECT_EQ(File_Read(SettingsFolder() / "CaliDescription.xml.unreadable"), broken.bytes);
    }
}

// The two forms of an entry: a plain text (every language, enabled, no title, no picture, written back
// as it was) and its parts, read strictly.
TEST_F(CaliDescription, PlainAndNestedEntries)
{
    const std::string gbk = "\xC5\xE7\xCD\xB7";
    File_Write(FilePath(),
               SettingsXml("<Description_Cali_unidir>"
                           "<Description>plain</Description>"
                           "<Description><Title><English>Step 1</English><Chinese_Simplified>" + gbk +
                           "</Chinese_Simplified></Title><Text><English>Print it</English></Text>"
                           "<ImagePath>Calibration/one.png</ImagePath><Enable>false</Enable></Description>"
                           "<Description><Text><Turkish>yaz</Turkish></Text></Description>"
                           "</Description_Cali_unidir>"));
    Serialize_CaliDescription descriptions;
    ASSERT_TRUE(descriptions.Deserialize());
    const auto& list = descriptions.description_Cali_unidir().description_list();
    // The three entries cover plain text, all four parts together, and a text part alone.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].enable());
    EXPECT_TRUE(list[0].groupBox_str().Strings_Get().empty());
    EXPECT_TRUE(list[0].image_path().empty());
    for (const ELanguageType language : {ELanguageType::English, ELanguageType::Chinese_Simplified, ELanguageType::Turkish})
        EXPECT_EQ(list[0].label_str().String_Get(language), L"plain");

    EXPECT_FALSE(list[1].enable());
    EXPECT_EQ(list[1].groupBox_str().String_Get(ELanguageType::English), L"Step 1");
    EXPECT_EQ(list[1].groupBox_str().String_Get(ELanguageType::Chinese_Simplified), L"\u55B7\u5934");
    EXPECT_EQ(list[1].label_str().String_Get(ELanguageType::English), L"Print it");
    EXPECT_EQ(list[1].label_str().String_Get(ELanguageType::Japanese), L""); // no entry: empty
    EXPECT_EQ(list[1].image_path(), L"Calibration/one.png");
    EXPECT_TRUE(list[2].enable()); // the flag left out: enabled
    EXPECT_EQ(list[2].label_str().String_Get(ELanguageType::Turkish), L"yaz");

    fs::remove(FilePath());
    ASSERT_TRUE(descriptions.Serialize());
    // The plain entry must keep its short form; expanding it into parts would load the same but
    // change the user's file.
    EXPECT_NE(File_Read(FilePath()).find("<Description>plain</Description>"), std::string::npos);
    Serialize_CaliDescription loaded;
    ASSERT_TRUE(loaded.Deserialize());
    EXPECT_EQ(loaded.description_Cali_unidir(), descriptions.description_Cali_unidir());
}

TEST_F(CaliDescription, UnreadablePartsAreRefused)
{
    // Each entry breaks one rule and is otherwise well-formed XML, so the refusal comes from
    // reading the entry and not from parsing the file.
    const struct
    {
        const char* name;
        const char* entry;
    } cases[] = {
        {"flag that is no boolean", "<Description><Enable>maybe</Enable></Description>"},
        {"unknown language", "<Description><Text><Klingon>x</Klingon></Text></Description>"},
        {"unknown part", "<Description><Picture>a.png</Picture></Description>"},
        {"language text with elements", "<Description><Title><English><b>x</b></English></Title></Description>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        File_Write(FilePath(), SettingsXml(Key("Description_Cali_bidir", "kept") + "<Description_Cali_unidir>" +
                                           c.entry + "</Description_Cali_unidir>"));
        CErrorLogMark log;
        Serialize_CaliDescription descriptions;
        EXPECT_FALSE(descriptions.Deserialize());
        EXPECT_TRUE(log.Has("failure"));
        // The refused entry must not be added half read, for instance as an enabled entry with
        // empty texts.
        EXPECT_TRUE(descriptions.description_Cali_unidir().description_list().empty());
    }
}

#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsTestSupport.h"
#include "Serialize_CaliDescription.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
class CaliDescription : public ::testing::Test
{
protected:
    void SetUp() override { SettingsFolder_Reset(); }
    fs::path FilePath() const { return SettingsFolder() / "CaliDescription.xml"; }
};

std::string Key(const std::string& key, const std::string& text)
{
    return "<" + key + "><Description>" + text + "</Description></" + key + ">";
}
} // namespace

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
    File_Write(FilePath(), SettingsXml(Key("Description_Cali_CheckNozzle", "check " + gbk) +
                                       Key("Description_Cali_headVerPos", "pos") +
                                       Key("Description_Cali_M_HeadVertical", "vertical") +
                                       Key("Description_Cali_M_SurfaceParallel_FB", "parallel")));
    Serialize_CaliDescription descriptions;
    ASSERT_TRUE(descriptions.Deserialize());
    ASSERT_EQ(descriptions.description_Cali_CheckNozzle().description_list().size(), 1u);
    EXPECT_EQ(descriptions.description_Cali_CheckNozzle().description_list()[0].text, "check " + gbk);
    EXPECT_EQ(descriptions.description_Cali_headVerPos().description_list()[0].text, "pos");

    fs::remove(FilePath());
    ASSERT_TRUE(descriptions.Serialize());
    const std::string text = File_Read(FilePath());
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
    File_Write(FilePath(), SettingsXml(Key("Description_Cali_CheckNozzle", "one") + Key("Description_Cali_bidir", "two") +
                                       "<Description_Cali_unidir><Description><b>x</b></Description></Description_Cali_unidir>" +
                                       Key("Description_Cali_unidir_H", "four") + Key("Description_Cali_headVerPos", "p")));
    CErrorLogMark log;
    Serialize_CaliDescription descriptions;
    EXPECT_FALSE(descriptions.Deserialize());
    EXPECT_TRUE(log.Has("failure"));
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
        EXPECT_EQ(File_Read(SettingsFolder() / "CaliDescription.xml.unreadable"), broken.bytes);
    }
}

// The colour density pages: one colour's record read (its entry, else the default) and written only
// through its own colour, the carriage's colours each once, the colour names, and the custom colour
// page's operation names in the page's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "GC_Helper.h"
#include "Info_ColorDensity.h"
#include "Info_ColorDensity_Single.h"
#include "Info_CustomColorConfig.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class ColorDensityPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Densities of three colours; the others take the default.
        SColorDensitySettings settings;
        settings.DefaultDensity = 90;
        settings.Densities = {{EColorCode::C, 80, 0, 1}, {EColorCode::M, 70, 0, 1}, {EColorCode::Y, 60, 0, 1}};
        ASSERT_TRUE(GC_Helper::ColorDensityParam().Settings_Set(settings, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        GC_Helper::Store_Reload();
    }
    static bool DensityFile() { return std::filesystem::exists(settingstest::SettingsFolder() / "ColorDensity.xml"); }
};

Info_ColorDensity_Single::SCommonData ColorDensity_Record(EColorCode colour, int32_t density)
{
    Info_ColorDensity_Single::SCommonData record;
    record.ColorCode = colour;
    record.Density = density;
    return record;
}

TEST_F(ColorDensityPage, ReadsTheColoursEntryElseTheDefault)
{
    Info_ColorDensity_Single::SCommonData data;
    ASSERT_TRUE(Info_ColorDensity_Single::CommonData_get(EColorCode::M, data));
    EXPECT_EQ(data.ColorCode, EColorCode::M);
    EXPECT_EQ(data.Density, 70);
    ASSERT_TRUE(Info_ColorDensity_Single::CommonData_get(EColorCode::K, data));
    EXPECT_EQ(data.ColorCode, EColorCode::K);
    EXPECT_EQ(data.Density, 90);

    // A negative default: a colour without an entry has no density.
    SColorDensitySettings settings = GC_Helper::ColorDensityParam().Settings();
    settings.DefaultDensity = -1;
    ASSERT_TRUE(GC_Helper::ColorDensityParam().Settings_Set(settings, false));
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_ColorDensity_Single::CommonData_get(EColorCode::K, data));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(data.ColorCode, EColorCode::K);
    EXPECT_TRUE(Info_ColorDensity_Single::CommonData_get(EColorCode::Y, data));
}

TEST_F(ColorDensityPage, WritesReplaceOrAddTheColoursEntryAndSave)
{
    ASSERT_TRUE(Info_ColorDensity_Single::CommonData_set(EColorCode::M, ColorDensity_Record(EColorCode::M, 55)));
    ASSERT_TRUE(Info_ColorDensity_Single::CommonData_set(EColorCode::K, ColorDensity_Record(EColorCode::K, 45)));
    GC_Helper::Store_Reload();
    const SColorDensitySettings& stored = GC_Helper::ColorDensityParam().Settings();
    ASSERT_EQ(stored.Densities.size(), 4u);
    EXPECT_EQ(stored.Densities[1].ColorCode, EColorCode::M);
    EXPECT_EQ(stored.Densities[1].Density, 55);
    EXPECT_EQ(stored.Densities[3].ColorCode, EColorCode::K);
    EXPECT_EQ(stored.Densities[3].Density, 45);
    EXPECT_EQ(stored.DefaultDensity, 90);
}

TEST_F(ColorDensityPage, AnotherColoursRecordOrARefusalStoresNothing)
{
    const SColorDensitySettings before = GC_Helper::ColorDensityParam().Settings();
    {
        // The record of Y through the operation for M.
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_ColorDensity_Single::CommonData_set(EColorCode::M, ColorDensity_Record(EColorCode::Y, 10)));
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    }
    {
        wendlecot_test::RecordSet_Refuse("SColorDensitySettings");
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_ColorDensity_Single::CommonData_set(EColorCode::M, ColorDensity_Record(EColorCode::M, 10)));
        EXPECT_TRUE(mark.Has("failure: colour density record")) << mark.Text();
        wendlecot_test::RecordSet_Refuse("");
    }
    EXPECT_EQ(GC_Helper::ColorDensityParam().Settings(), before);
    EXPECT_FALSE(DensityFile());
}

TEST_F(ColorDensityPage, CarriageColoursEachOnceInUnitOrder)
{
    std::vector<SCartUnit> units;
    for (const EColorCode colour : {EColorCode::C, EColorCode::M, EColorCode::C, EColorCode::K, EColorCode::M})
    {
        SCartUnit unit;
        unit.unitId = static_cast<int32_t>(units.size()) + 1;
        unit.colorCode = colour;
        units.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    Info_ColorDensity::SDisplayData display;
    display.colorCodes = {EColorCode::W};
    ASSERT_TRUE(Info_ColorDensity::DisplayData_get(display));
    EXPECT_EQ(display.colorCodes, (std::vector<EColorCode>{EColorCode::C, EColorCode::M, EColorCode::K}));
    EXPECT_FALSE(display.title.empty());
    std::vector<EColorCode> every;
    ASSERT_TRUE(GC_Helper::CartUnit().ColorCode_list(every, true));
    EXPECT_EQ(every.size(), 5u);
}

TEST_F(ColorDensityPage, ColourNamesAndCustomOperationsInThePagesOrder)
{
    const struct
    {
        int code;
        const wchar_t* name;
    } names[] = {{29, L"Ks"}, {80, L"S9"}, {0, L"None"}, {4, L"C"}};
    for (const auto& c : names)
    {
        Info_ColorDensity_Single::SDisplayData display;
        ASSERT_TRUE(Info_ColorDensity_Single::DisplayData_get(static_cast<EColorCode>(c.code), display));
        EXPECT_EQ(display.colorName, c.name) << c.code;
        EXPECT_TRUE(display.title.empty());
    }

    Info_CustomColorConfig::SDisplayData custom;
    custom.dotSizes = {{9, L"stale"}};
    ASSERT_TRUE(Info_CustomColorConfig::DisplayData_get(custom));
    EXPECT_EQ(custom.operationFFText, L"FF");
    EXPECT_EQ(custom.operationOrText, L"Or");
    EXPECT_EQ(custom.operationNotText, L"Not");
    EXPECT_EQ(custom.operationAndText, L"And");
    EXPECT_EQ(custom.dotSizes, (Info_OptionList{{1, L"_1_Small"}, {2, L"_2_Middle"}, {3, L"_3_Big"}}));
}
} // namespace

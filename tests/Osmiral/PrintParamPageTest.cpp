// The print-parameter page: the resolutions, the options words, the basic lengths in the operator's
// unit and the data-processing record written in their order; the print-data server variant never
// written; a refusal keeping what was stored before it.
#include <gtest/gtest.h>

#include "BandEnums.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"
#include "Info_PrintParam_1.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class PrintParamPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.HeadExtraLength_mm = 25.4f;
        basic.TailExtraLength_mm = 12.5f;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintDataServer_Variant = 2;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }
    static Info_PrintParam_1::SCommonData Page()
    {
        return {600, 2880, 9200, 0, 10.0f, 20.0f, 2, 2, 3};
    }
};

TEST_F(PrintParamPage, ValuesReachTheirRecordsAndTheVariantStays)
{
    const CErrorLogMark mark;
    ASSERT_TRUE(Info_PrintParam_1::CommonData_set(Page()));
    GC_Helper::Store_Reload(); // each record saved at once
    EXPECT_EQ(GC_Helper::Resolution().Raster_Dpi_Get(), 600);
    EXPECT_EQ(GC_Helper::Resolution().XPrinterResolution_Max_Get(), 2880);
    const SDPOption_Common& options = GC_Helper::DPOption().Common();
    EXPECT_EQ(options.Words[SDPOption_Common::Word_PrintDataServerPort], 9200);
    EXPECT_EQ(options.Words[SDPOption_Common::Word_DotSizeMode], 3);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().HeadExtraLength_mm, 10.0f);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().TailExtraLength_mm, 20.0f);
    EXPECT_EQ(GC_Helper::DPConfig().CommonData_2().JobTaskRemove, EJobTaskRemove::Remove_KeepFile);
    EXPECT_EQ(GC_Helper::DPConfig().CommonData_2().BidirRule, 2);
    EXPECT_EQ(GC_Helper::DPConfig().CommonData().PrintDataServer_Variant, 2); // the page's 0 never written

    Info_PrintParam_1::SCommonData back;
    ASSERT_TRUE(Info_PrintParam_1::CommonData_get(back));
    EXPECT_EQ(back.rasterDpi, 600);
    EXPECT_EQ(back.xPrinterResolutionMax, 2880);
    EXPECT_EQ(back.onlinePort, 9200);
    EXPECT_EQ(back.onlineRipMode, 2);
    EXPECT_EQ(back.jobTaskRemove, 2);
    EXPECT_EQ(back.xPrintStartPositionMode, 2);
    EXPECT_EQ(back.dotSizeMode, 3);
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();
}

TEST_F(PrintParamPage, LengthsInEachUnitOverTheStoredMillimetres)
{
    const struct
    {
        EGeneralUnit unit;
        float headLength;
    } rows[] = {{EGeneralUnit::Millimeter, 25.4f}, {EGeneralUnit::Inch, 1.0f}, {EGeneralUnit::Centimeter, 2.54f}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.unit));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(row.unit));
        Info_PrintParam_1::SCommonData data;
        ASSERT_TRUE(Info_PrintParam_1::CommonData_get(data));
        EXPECT_NEAR(data.basicLengthA, row.headLength, 1e-4f);
        EXPECT_EQ(data.onlineRipMode, 2);
        data.onlineRipMode = 0;
        ASSERT_TRUE(Info_PrintParam_1::CommonData_set(data));
        EXPECT_NEAR(GC_Helper::BasicConfig().BasicCommonParam().HeadExtraLength_mm, 25.4f, 1e-4f);
        EXPECT_NEAR(GC_Helper::BasicConfig().BasicCommonParam().TailExtraLength_mm, 12.5f, 1e-4f);
        EXPECT_EQ(GC_Helper::DPConfig().CommonData().PrintDataServer_Variant, 2);
    }
}

TEST_F(PrintParamPage, RefusedBasicRecordKeepsTheResolutionsAndOptions)
{
    wendlecot_test::RecordSet_Refuse("SBasicCommonParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_PrintParam_1::CommonData_set(Page()));
    EXPECT_TRUE(mark.Has("failure: basic common record")) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::Resolution().Raster_Dpi_Get(), 600);
    EXPECT_EQ(GC_Helper::Resolution().XPrinterResolution_Max_Get(), 2880);
    EXPECT_EQ(GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_PrintDataServerPort], 9200);
    EXPECT_EQ(GC_Helper::DPConfig().CommonData_2().BidirRule, SDPConfig_Common2{}.BidirRule); // not reached
}

TEST_F(PrintParamPage, ListsOfferTheirValues)
{
    Info_PrintParam_1::SDisplayData data;
    data.xResolutionList = {{1, L"old"}};
    ASSERT_TRUE(Info_PrintParam_1::DisplayData_get(data));
    EXPECT_EQ(data.xResolutionList, (Info_OptionList{{720, L"720"}, {1440, L"1440"}}));
    EXPECT_EQ(data.onlineRipModeList, (Info_OptionList{{1, L"Normal"}}));
    EXPECT_EQ(data.jobTaskRemoveList.size(), 3u);
    EXPECT_EQ(data.xStartPositionModeList.size(), 2u);
    EXPECT_EQ(data.dotSizeModeList, (Info_OptionList{{1, L"_1_Small"}, {2, L"_2_Middle"}, {3, L"_3_Big"}}));

    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_list_Set({}, false));
    ASSERT_TRUE(Info_PrintParam_1::DisplayData_get(data));
    EXPECT_TRUE(data.xResolutionList.empty());
    EXPECT_FALSE(data.title.empty());
    EXPECT_FALSE(data.dotSizeModeLabel.empty());
}
} // namespace
